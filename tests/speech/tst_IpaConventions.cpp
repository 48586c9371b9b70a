/*
 * Checks CatalogueIpa, which rewrites the engine's IPA for a voice into the word books'
 * transcription: where stress marks go, which marks and ties are kept, and each language's own
 * symbols. The table rows feed fixed engine strings so the conversion is tested alone;
 * realEngineWords runs the real engine on words, so a change in its output shows up here. Expected
 * strings go through PadTypedForm before the comparison.
 */
#include "speech/IpaConventions.h"
#include "speech/espeak/EspeakEngine.h"

#include <QTest>

namespace {

SpeechVoice VoiceOf(const QString &code, bool otherVariety = false)
{
    SpeechVoice voice;
    voice.languageCode = code;
    voice.otherVariety = otherVariety;
    return voice;
}

}  // namespace

class tst_IpaConventions : public QObject
{
    Q_OBJECT

private slots:
    void engineIpaBecomesTheBooksIpa_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("otherVariety");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("expected");
        // Codes are plain ASCII, so Latin-1 is enough; engine and expected strings hold IPA and
        // are read as UTF-8.
        auto row = [](const char *name, const char *code, bool other, const char *engine, const char *expected) {
            QTest::newRow(name) << QString::fromLatin1(code) << other << QString::fromUtf8(engine)
                                << QString::fromUtf8(expected);
        };
        // stress before the syllable's onset, as long as the onset is legal
        row("E stress before the onset", "E", false, "həlˈoʊ", "həˈloʊ");
        // s k j may all begin a syllable, so the mark moves before all three: "ɪkˈskjuːz".
        row("E s-cluster onset", "E", false, "ɪkskjˈuːz", "ɪkˈskjuːz");
        // Secondary stress ˌ is removed and ɚ is written ər.
        row("E no secondary stress", "E", false, "jˈɛstɚdˌeɪ", "ˈjɛstərdeɪ");
        // A one-syllable word loses its stress mark, and the plain g becomes the IPA ɡ.
        row("E monosyllable unstressed, ɡ", "E", false, "gˈʊd", "ɡʊd");
        row("E tie bar dropped", "E", false, "t͡ʃˈɜːt͡ʃ", "tʃɜːrtʃ");
        row("E American r", "E", false, "mˈɔːɹnɪŋ", "ˈmɔːrnɪŋ");
        row("E flap and ɚ", "E", false, "wˈɔːɾɚ", "ˈwɔːtər");
        row("E ɔ long before r", "E", false, "ˈɔɹɪndʒ", "ˈɔːrɪndʒ");
        row("E ɚ before ɹ, one r", "E", false, "hˈɪstɚɹi", "ˈhɪstəri");
        row("E ɚ before a stressed ɹ", "E", false, "ɚɹˈaɪv", "əˈraɪv");
        row("E ᵻ", "E", false, "ɹˈoʊzᵻz", "ˈroʊzɪz");
        row("E syllabic n", "E", false, "bˈʌʔn̩", "ˈbʌtən");
        row("E British ɜː without r", "E", true, "wˈɜːk", "wɜːk");
        row("E British ɐ", "E", true, "ɐbˈaʊt", "əˈbaʊt");
        row("E British a", "E", true, "blˈak", "blæk");
        row("E British centring diphthong", "E", true, "jˈiə", "jiə");
        // A stressed vowel in an open syllable gains ː: kˈaza becomes ˈkaːza.
        row("I long vowel in open syllable", "I", false, "kˈaza", "ˈkaːza");
        row("I obstruent and liquid onset", "I", false, "lˈibro", "ˈliːbro");
        row("I s-cluster closes the syllable", "I", false, "pˈasta", "ˈpasta");
        row("I vowel pair", "I", false, "tʃˈao", "ˈtʃaːo");
        // A long tː is written as a doubled t split across the syllables, with the stress mark
        // between the two.
        row("I doubled consonant, final stress", "I", false, "tʃitːˈa", "tʃitˈta");
        row("I doubled affricate", "I", false, "ˈɔdʒːɪ", "ˈɔddʒi");
        row("I ts between vowels, glide", "I", false, "kolatsiˈone", "kolatˈtsjoːne");
        row("I ʎ between vowels", "I", false, "famˈiʎa", "faˈmiʎʎa");
        row("I ŋ before k", "I", false, "bjˈanko", "ˈbjaŋko");
        row("I n before dz", "I", false, "prˈaŋdzo", "ˈprandzo");
        row("I ɾ and ʊ", "I", false, "bʊondʒˈɔɾno", "bwonˈdʒɔrno");
        // Every stress mark is dropped in the French rows.
        row("F no stress marks", "F", false, "ɡʁənˈuj", "ɡʁənuj");
        row("F nasal vowels", "F", false, "bɔ̃ʒˈuʁ", "bɔ̃ʒuʁ");
        // The engine gives a hyphenated pair as one string with a stress mark on each part; the
        // result separates the parts with a space.
        row("F hyphenated words", "F", false, "ɛkskyzˈemwˈa", "ɛkskyze mwa");
        row("F ɥ", "F", false, "nyˈi", "nɥi");
        // The language-switch markers in parentheses go, along with the stress and the length mark
        // of the borrowed word.
        row("F language switch marks", "F", false, "(en)fˈʊtbɔːl(fr)", "fʊtbɔl");
        row("S stress before the onset", "S", false, "peɾðˈon", "peɾˈðon");
        // Unlike English, s plus consonant does not begin the syllable here, so the mark lands
        // after s: estaˈθjon.
        row("S no s-cluster onset", "S", false, "estaθjˈon", "estaˈθjon");
        row("S ŋ before k", "S", false, "blˈanko", "ˈblaŋko");
        row("S final ð", "S", false, "θjuðˈad", "θjuˈðað");
        row("S diphthong", "S", false, "ˈoɪ", "oi");
        // The dental mark under s is dropped, leaving a plain s.
        row("S mark outside the pad", "S", false, "kˈas̪a", "ˈkasa");
        row("P r at syllable end", "P", false, "vˌeɾəmˈeljʊ", "veʁˈmelju");
        row("P tap after consonant, nasal vowel", "P", false, "brˈɐ̃ŋkʊ", "ˈbɾɐ̃ku");
        row("P nasal diphthong", "P", false, "tˈeɪmpʊ", "ˈtẽpu");
        row("P final nasal diphthong", "P", false, "ˈoŋteɪŋ", "ˈõtẽj");
        row("P ão", "P", false, "pˈɐ̃ʊ̃", "pɐ̃w");
        row("P strong r", "P", false, "maxˈoŋ", "maˈʁõ");
        row("P oral before nasal consonant", "P", false, "sˌemˈɐ̃næ", "seˈmɐnɐ");
        row("P unstressed a", "P", false, "ˌæmaɾˈɛlʊ", "amaˈɾɛlu");
        row("P initial es", "P", false, "ˌeskˈɔlæ", "isˈkɔlɐ");
        row("P final e", "P", false, "sˌidˈadʒy", "siˈdadʒi");
        row("P European r", "P", true, "tɹˌɐbˈaʎʊ", "tɾɐˈbaʎu");
        row("P European final r", "P", true, "kumˈeɹ", "kuˈmeɾ");
        row("G ʁ", "G", false, "ɡɾˈyːn", "ɡʁyːn");
        row("G vocalic r", "G", false, "jˈɑːɾ", "jaːɐ");
        row("G ɐ", "G", false, "vˈasɜ", "ˈvasɐ");
        row("G unstressed a short", "G", false, "mˈoːnɑːt", "ˈmoːnat");
        row("G final vowel short", "G", false, "ˈaʊtoː", "ˈaʊto");
        row("G ʏ and onset", "G", false, "frˈyːʃtyk", "ˈfʁyːʃtʏk");
        row("G ɔʏ", "G", false, "fɾˈɔønt", "fʁɔʏnt");
        row("G t and ʃ across a join", "G", false, "ɛntʃˈʊldɪɡˌʊŋ", "ɛntˈʃʊldɪɡʊŋ");
        // Final devoicing writes ɡ before ts as k, and ɔø becomes ɔʏ.
        row("G devoicing", "G", false, "flˈuːɡtsɔøk", "ˈfluːktsɔʏk");
        row("G ŋ before k", "G", false, "kɾˈankənhˌaʊs", "ˈkʁaŋkənhaʊs");
    }
    void engineIpaBecomesTheBooksIpa()
    {
        QFETCH(QString, code);
        QFETCH(bool, otherVariety);
        QFETCH(QString, engine);
        QFETCH(QString, expected);
        // Both sides are in the typed form, so a match means the conversion gave the expected
        // transcription.
        QCOMPARE(CatalogueIpa(engine, VoiceOf(code, otherVariety)), PadTypedForm(expected));
    }

    void wordsAreConvertedOneByOne()
    {
        // Space-separated words are converted one at a time: ɡʊd stays unmarked as a monosyllable
        // and mˈɔːɹnɪŋ gets the English rules.
        QCOMPARE(CatalogueIpa(QStringLiteral("ɡʊd mˈɔːɹnɪŋ"), VoiceOf("E")), QStringLiteral("ɡʊd ˈmɔːrnɪŋ"));
        // Empty input gives empty output.
        QCOMPARE(CatalogueIpa(QString(), VoiceOf("E")), QString());
    }

    // The real engine: a change in its output for these words shows here.
    void realEngineWords_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *code, const char *word, const char *expected) {
            // Each row is named after its word.
            QTest::newRow(word) << QString::fromLatin1(code) << QString::fromUtf8(word) << QString::fromUtf8(expected);
        };
        row("E", "hello", "həˈloʊ");
        row("E", "water", "ˈwɔːtər");
        row("I", "grazie", "ˈɡrattsje");
        row("I", "città", "tʃitˈta");
        row("F", "bonjour", "bɔ̃ʒuʁ");
        row("F", "aujourd'hui", "oʒuʁdɥi");
        row("S", "ciudad", "θjuˈðað");
        row("S", "blanco", "ˈblaŋko");
        row("P", "verde", "ˈveʁdʒi");
        row("P", "estação", "istaˈsɐ̃w");
        row("G", "Frühstück", "ˈfʁyːʃtʏk");
        row("G", "Jahr", "jaːɐ");
    }
    void realEngineWords()
    {
        if (qEnvironmentVariableIsSet("ESPEAK_DATA_PATH"))
            QSKIP("the engine's data is redirected");
        QFETCH(QString, code);
        QFETCH(QString, word);
        QFETCH(QString, expected);
        EspeakEngine engine;
        const SpeechVoice voice = VoiceOf(code);
        // The engine's IPA goes through the same conversion as the table rows.
        QCOMPARE(CatalogueIpa(engine.EngineIpa(word, voice), voice), PadTypedForm(expected));
    }
};

QTEST_GUILESS_MAIN(tst_IpaConventions)
#include "tst_IpaConventions.moc"
