/*
 * Turns one word of IPA into Phone records and groups them into syllables. ParsePhones first
 * splits precomposed nasal vowels into vowel plus tilde, then walks the text: a stress mark waits
 * for the next vowel, while length, nasal tilde and other marks attach to the phone before them,
 * and affricate pairs merge only as the Affricates flags allow. Syllabify then places one syllable
 * at each nucleus, asking two language callbacks which vowels join a diphthong and which consonant
 * runs may begin a syllable. Phone::Text writes a phone back out.
 */
#include "speech/IpaPhones.h"

namespace {

// Primary and secondary stress, length, half length and the combining tilde.
constexpr char16_t kPrimary = 0x02C8, kSecondary = 0x02CC, kLong = 0x02D0, kHalfLong = 0x02D1, kTilde = 0x0303;

bool IsTieBar(char16_t c)
{
    // The tie bar above, the tie bar below, and the undertie.
    return c == 0x0361 || c == 0x035C || c == 0x203F;
}

/// Combining diacritics and the modifier letters after a symbol (ʲ ʰ ʷ …) belong to it.
bool IsMark(char16_t c)
{
    // The modifier range also holds the stress and length marks and the tilde, so ParsePhones must
    // test for those before it calls this.
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x02B0 && c <= 0x02FF) || (c >= 0x1D2C && c <= 0x1D6A) ||
           (c >= 0x1D9B && c <= 0x1DBF);
}

}  // namespace

QString Phone::Text() const
{
    // The tilde comes before the other marks and the length comes last, so a long nasal "o"
    // without marks is written "õː".
    return base + (nasal ? QString(QChar(kTilde)) : QString()) + marks + (isLong ? QString(QChar(kLong)) : QString());
}

bool IsVowelSymbol(QStringView symbol)
{
    // Only one-character symbols can count, so a merged affricate such as "tʃ" is never a vowel.
    static const QString vowels = QStringLiteral("aeiouyæɑɒɐɔəɛɜɞɘɚɝɤɨɪɯɵɶʉʊʌʏøœᵻ");
    return symbol.size() == 1 && vowels.contains(symbol[0]);
}

Phones ParsePhones(const QString &word, Affricates affricates)
{
    // A precomposed nasal vowel (õ, ã …) becomes the vowel and the combining tilde; other
    // letters stay whole (ç is one symbol of the pad).
    QString text;
    for (QChar c : word) {
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        text += parts.size() == 2 && parts[1].unicode() == kTilde ? parts : QString(c);
    }
    Phones phones;
    int pendingStress = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == kPrimary || c == kSecondary) {
            pendingStress = c == kPrimary ? 1 : 2;
        } else if (c == kLong) {
            // A length mark before any phone has nothing to attach to and is dropped, as is a
            // tilde or mark in the same place.
            if (!phones.empty())
                phones.back().isLong = true;
        } else if (c == kHalfLong || IsTieBar(c)) {
            // half length is finer than the books write; affricates are one phone already
        } else if (c == kTilde) {
            if (!phones.empty())
                phones.back().nasal = true;
        } else if (IsMark(c)) {
            if (!phones.empty())
                phones.back().marks += QChar(c);
        } else {
            Phone phone;
            // The ASCII g becomes the IPA script ɡ, so both spellings give the same base.
            phone.base = QChar(c == u'g' ? char16_t(0x0261) : c);
            // an affricate, possibly written with a tie bar between its parts
            qsizetype next = i + 1;
            // Tie bars are skipped to reach the second part: in "t͡ʃ" the second part is "ʃ".
            while (next < text.size() && IsTieBar(text[next].unicode()))
                ++next;
            const QChar second = next < text.size() ? text[next] : QChar();
            const bool postalveolar =
                affricates.postalveolar && ((c == u't' && second == u'ʃ') || (c == u'd' && second == u'ʒ'));
            const bool alveolar =
                affricates.alveolar && ((c == u't' && second == u's') || (c == u'd' && second == u'z'));
            if (postalveolar || alveolar) {
                phone.base += second;
                // The loop's ++i then steps past the second part. When the pair does not merge, i
                // stays put and the later tie bars are dropped on their own.
                i = next;
            }
            phone.vowel = IsVowelSymbol(phone.base);
            if (phone.vowel) {
                // Only a vowel takes the pending stress, and consonants leave it waiting: in
                // "ˈtʃao" the "a" gets stress 1.
                phone.stress = pendingStress;
                pendingStress = 0;
            }
            phones.push_back(phone);
        }
    }
    return phones;
}

std::vector<Syllable> Syllabify(const Phones &phones,
                                const std::function<bool(const Phone &, const Phone &)> &joinsNucleus,
                                const std::function<bool(const Phones &, int, int)> &legalOnset)
{
    std::vector<Syllable> syllables;
    const int count = int(phones.size());
    for (int i = 0; i < count; ++i) {
        if (!phones[i].vowel)
            continue;
        // Because the first vowel always opens a syllable, a vowel after a vowel either joins that
        // nucleus here or opens a new syllable with no onset.
        if (i > 0 && phones[i - 1].vowel && !syllables.empty() && joinsNucleus(phones[i - 1], phones[i]))
            continue;
        Syllable syllable;
        syllable.nucleus = i;
        if (syllables.empty()) {
            // The first syllable also takes any consonants that start the word.
            syllable.start = 0;
        } else {
            // the consonants after the previous nucleus: the longest legal tail starts this syllable
            int first = i;
            while (first > 0 && !phones[first - 1].vowel)
                --first;
            int start = i;
            // The tail is tried from the longest down, so the first legal one is kept. In p a s t
            // a, if legalOnset rejects "st" but accepts "t", start is 3 and the split is
            // "pas"+"ta". If no tail is legal, start stays i and every consonant closes the
            // syllable before.
            for (int s = first; s < i; ++s) {
                if (legalOnset(phones, s, i)) {
                    start = s;
                    break;
                }
            }
            syllable.start = start;
            // Ending the previous syllable where this one starts keeps the syllables tiling the
            // phones with no gaps.
            syllables.back().end = start;
        }
        syllables.push_back(syllable);
    }
    if (!syllables.empty())
        syllables.back().end = count;
    return syllables;
}
