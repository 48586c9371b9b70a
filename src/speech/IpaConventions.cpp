#include "speech/IpaConventions.h"

#include "speech/IpaLanguageRules.h"
#include "speech/IpaPhones.h"
#include "symbols/PhoneticCatalogue.h"

#include <QRegularExpression>
#include <QSet>

namespace {

/// The code units the phonetic pad can enter, and the space between words.
const QSet<char16_t> &PadSymbols()
{
    static const QSet<char16_t> symbols = [] {
        QSet<char16_t> set{u' '};
        for (const PhoneticSymbol &symbol : PhoneticCatalogue())
            set.insert(symbol.code);
        return set;
    }();
    return symbols;
}

/// One word in the books' form. The stress mark goes before the whole syllable; the books
/// write no secondary stress and none on a word of one syllable. French words carry no stress
/// marks, and since the engine stresses the last syllable of every French word, a stressed
/// syllable before the last ends a word (a hyphenated "excusez-moi" is two words); not so in
/// a word the engine reads in another language (splitAtStress false).
QString WordText(const QString &engineWord, const SpeechVoice &voice, bool splitAtStress)
{
    Phones phones = ParsePhones(engineWord, ipa_rules::AffricatesOf(voice));
    ipa_rules::RewritePhones(phones, voice);
    const auto joins = [&voice](const Phone &a, const Phone &b) { return ipa_rules::JoinsNucleus(voice, a, b); };
    const auto legal = [&voice](const Phones &p, int from, int to) {
        return ipa_rules::LegalOnset(voice, p, from, to);
    };
    const std::vector<Syllable> syllables = Syllabify(phones, joins, legal);
    ipa_rules::RewriteSyllables(phones, syllables, voice);

    const bool french = voice.languageCode == u"F";
    // the syllable that bears the word's stress; a secondary stress alone counts as the stress
    int stressed = -1;
    for (int level : {1, 2}) {
        for (int s = 0; s < int(syllables.size()) && stressed < 0; ++s)
            if (phones[syllables[s].nucleus].stress == level)
                stressed = s;
    }
    QString text;
    int s = 0;
    for (int i = 0; i < int(phones.size()); ++i) {
        while (s < int(syllables.size()) && syllables[s].end <= i)
            ++s;
        const bool startsSyllable = s < int(syllables.size()) && syllables[s].start == i;
        if (startsSyllable && french && splitAtStress && s > 0 && phones[syllables[s - 1].nucleus].stress == 1)
            text += u' ';
        if (startsSyllable && !french && s == stressed && syllables.size() > 1)
            text += QChar(0x02C8);
        text += phones[i].Text();
    }
    return text;
}

}  // namespace

QString CatalogueIpa(const QString &engineIpa, const SpeechVoice &voice)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // the engine marks where it reads a word in another language: "(en)wiːkˈɛnd(fr)"
    static const QRegularExpression languageSwitch(QStringLiteral("\\(([a-z]+)(-[a-z]+)?\\)"));
    const QString ownLanguage = EngineVoiceName(voice).section(u'-', 0, 0);
    QStringList words;
    bool foreign = false;
    qsizetype from = 0;
    auto addSegment = [&](qsizetype to) {
        for (const QString &word : engineIpa.mid(from, to - from).split(space, Qt::SkipEmptyParts))
            words.append(WordText(word, voice, !foreign));
    };
    for (QRegularExpressionMatchIterator it = languageSwitch.globalMatch(engineIpa); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        addSegment(match.capturedStart());
        foreign = match.captured(1) != ownLanguage;
        from = match.capturedEnd();
    }
    addSegment(engineIpa.size());
    QString ipa = words.join(u' ');
    const QSet<char16_t> &pad = PadSymbols();
    ipa.removeIf([&pad](QChar c) { return !pad.contains(c.unicode()); });
    return ipa.simplified();
}

QString PadTypedForm(const QString &ipa)
{
    QString out;
    for (QChar c : ipa) {
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        out += parts.size() == 2 && parts[1] == QChar(0x0303) ? parts : QString(c);
    }
    return out;
}
