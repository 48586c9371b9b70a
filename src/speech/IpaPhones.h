#pragma once

#include <QString>

#include <functional>
#include <vector>

/// One sound of a transcription: a symbol (an affricate such as "tʃ" counts as one) with its
/// length, nasality and, on vowels, the stress of its syllable.
struct Phone {
    QString base;
    bool vowel = false;
    bool isLong = false;
    bool nasal = false;
    int stress = 0;  ///< 0 none, 1 primary, 2 secondary; vowels only
    QString marks;   ///< other diacritics and modifier letters, kept in order

    bool Is(QStringView symbol) const { return base == symbol; }
    /// The symbol with its marks as the pad writes it: nasal tilde, then length.
    QString Text() const;
};

using Phones = std::vector<Phone>;

/// Whether a symbol is a vowel of the engine's or the books' inventory.
bool IsVowelSymbol(QStringView symbol);

/// The phones of one word of IPA. A stress mark goes to the next vowel, wherever it stood;
/// tie bars are dropped, since an affricate is one phone anyway. Which pairs are affricates
/// depends on the language: "tʃ" and "dʒ" where they start syllables, "ts" and "dz" likewise.
struct Affricates {
    bool postalveolar = true;  ///< "tʃ", "dʒ"
    bool alveolar = false;     ///< "ts", "dz"
};
Phones ParsePhones(const QString &word, Affricates affricates);

/// The phone index where each syllable starts, one per nucleus. A vowel right after a vowel
/// joins its nucleus when joinsNucleus says so (the second part of a diphthong); the
/// consonants between two nuclei go to the second syllable as far as legalOnset allows, the
/// longest legal tail of them (onset maximisation). A word's first syllable starts at 0.
struct Syllable {
    int start = 0;    ///< first phone of the syllable
    int nucleus = 0;  ///< first vowel
    int end = 0;      ///< one past the last phone
};
std::vector<Syllable> Syllabify(const Phones &phones,
                                const std::function<bool(const Phone &, const Phone &)> &joinsNucleus,
                                const std::function<bool(const Phones &, int, int)> &legalOnset);
