#include "speech/IpaLanguageRules.h"

namespace ipa_rules {
namespace {

bool In(const Phone &phone, QStringView set)
{
    return phone.base.size() == 1 && set.contains(phone.base[0]);
}

bool At(const Phones &phones, int i, QStringView set)
{
    return i >= 0 && i < int(phones.size()) && In(phones[i], set);
}

bool VowelAt(const Phones &phones, int i)
{
    return i >= 0 && i < int(phones.size()) && phones[i].vowel;
}

bool ConsonantAt(const Phones &phones, int i)
{
    return i >= 0 && i < int(phones.size()) && !phones[i].vowel;
}

Phone Consonant(const QString &symbol)
{
    Phone phone;
    phone.base = symbol;
    return phone;
}

Phone Vowel(const QString &symbol, bool isLong = false)
{
    Phone phone;
    phone.base = symbol;
    phone.vowel = true;
    phone.isLong = isLong;
    return phone;
}

/// Makes a vowel a consonant glide (Italian "i" before a vowel is "j").
void MakeGlide(Phone &phone, const QString &glide)
{
    phone = Consonant(glide);
}

int PrimaryStress(const Phones &phones)
{
    for (int i = 0; i < int(phones.size()); ++i)
        if (phones[i].vowel && phones[i].stress == 1)
            return i;
    return -1;
}

const QString kVelars = QStringLiteral("kɡxɣ");

/// "n" before a velar is "ŋ", and "ŋ" before anything else is "n" (Italian, Spanish).
void AssimilateNasals(Phones &phones)
{
    for (int i = 0; i + 1 < int(phones.size()); ++i) {
        if (phones[i].Is(u"n") && At(phones, i + 1, kVelars))
            phones[i].base = QStringLiteral("ŋ");
        else if (phones[i].Is(u"ŋ") && !At(phones, i + 1, kVelars) && !phones[i + 1].vowel)
            phones[i].base = QStringLiteral("n");
    }
}

// ---- English: r as "r", r-coloured vowels spelt out, American vowels before r long --------

void RewriteEnglish(Phones &p, bool british)
{
    for (int i = 0; i < int(p.size()); ++i) {
        Phone &phone = p[i];
        if (phone.Is(u"ɹ")) {
            phone.base = QStringLiteral("r");
        } else if (phone.Is(u"ɾ") || phone.Is(u"ʔ")) {
            phone.base = QStringLiteral("t");  // the flapped or glottal t of American speech
        } else if (phone.Is(u"ᵻ")) {
            phone.base = QStringLiteral("ɪ");
        } else if (phone.Is(u"ɐ")) {
            phone.base = QStringLiteral("ə");
        } else if (phone.Is(u"a") && !At(p, i + 1, u"ɪʊ")) {
            phone.base = QStringLiteral("æ");  // the British voice's "a" of "black", outside "aɪ" and "aʊ"
        } else if (phone.Is(u"ɚ") || phone.Is(u"ɝ")) {
            const bool stressedR = phone.Is(u"ɝ");
            phone.base = stressedR ? QStringLiteral("ɜ") : QStringLiteral("ə");
            phone.isLong = stressedR;
            // Its r is written once: the engine writes "ɚɹ" where the r also begins the next
            // syllable ("history", "arrive").
            if (!At(p, i + 1, u"ɹr"))
                p.insert(p.begin() + i + 1, Consonant(QStringLiteral("r")));
        } else if (phone.marks.contains(QChar(0x0329))) {
            // a syllabic consonant is written with its schwa: "bʌtn̩" as "bʌtən"
            phone.marks.remove(QChar(0x0329));
            p.insert(p.begin() + i, Vowel(QStringLiteral("ə")));
            ++i;
        }
    }
    if (british)
        return;
    for (int i = 0; i < int(p.size()); ++i) {
        Phone &phone = p[i];
        if (!phone.vowel)
            continue;
        const bool beforeR = At(p, i + 1, u"r");
        if (phone.Is(u"ɜ")) {
            // American "ɜː" is always r-coloured: "wɜːrk"
            phone.isLong = true;
            if (!beforeR)
                p.insert(p.begin() + i + 1, Consonant(QStringLiteral("r")));
        } else if (beforeR && (phone.Is(u"ɔ") || phone.Is(u"o"))) {
            phone.base = QStringLiteral("ɔ");
            phone.isLong = true;
        } else if (beforeR && phone.Is(u"ɑ")) {
            phone.isLong = true;
        }
    }
}

// ---- Italian: doubled consonants, glides, r ------------------------------------------------

/// The first part of a doubled consonant: "t" of "ttʃ", "k" of "kk".
QString GeminateHead(const QString &base)
{
    return base.size() == 2 ? base.left(1) : base;
}

void RewriteItalian(Phones &p)
{
    for (int i = 0; i < int(p.size()); ++i) {
        Phone &phone = p[i];
        if (phone.Is(u"ɪ"))
            phone.base = QStringLiteral("i");
        else if (phone.Is(u"ʊ"))
            phone.base = QStringLiteral("u");
        else if (phone.Is(u"ɾ"))
            phone.base = QStringLiteral("r");
    }
    // unstressed i and u before a vowel are glides
    for (int i = 0; i + 1 < int(p.size()); ++i) {
        if (p[i].vowel && p[i].stress == 0 && p[i + 1].vowel && ConsonantAt(p, i - 1)) {
            if (p[i].Is(u"i"))
                MakeGlide(p[i], QStringLiteral("j"));
            else if (p[i].Is(u"u"))
                MakeGlide(p[i], QStringLiteral("w"));
        }
    }
    // the engine's long consonant is written doubled: "kː" as "kk", "tʃː" as "ttʃ"
    for (int i = 0; i < int(p.size()); ++i) {
        if (!p[i].vowel && p[i].isLong) {
            p[i].isLong = false;
            p.insert(p.begin() + i, Consonant(GeminateHead(p[i].base)));
            ++i;
        }
    }
    // ts, dz, ʃ, ʎ and ɲ are always double between vowels
    for (int i = 1; i + 1 < int(p.size()); ++i) {
        const bool always = p[i].Is(u"ts") || p[i].Is(u"dz") || In(p[i], u"ʃʎɲ");
        if (always && p[i - 1].vowel && (p[i + 1].vowel || At(p, i + 1, u"jw"))) {
            p.insert(p.begin() + i, Consonant(GeminateHead(p[i].base)));
            ++i;
        }
    }
    AssimilateNasals(p);
}

// ---- Spanish --------------------------------------------------------------------------------

void RewriteSpanish(Phones &p)
{
    for (int i = 0; i < int(p.size()); ++i) {
        Phone &phone = p[i];
        if (phone.Is(u"ɪ"))
            phone.base = QStringLiteral("i");
        else if (phone.Is(u"ʊ"))
            phone.base = QStringLiteral("u");
        else if (phone.Is(u"d") && i == int(p.size()) - 1 && i > 0)
            phone.base = QStringLiteral("ð");  // a final d is soft: "θjuˈðað"
    }
    AssimilateNasals(p);
}

// ---- Portuguese: r, nasal vowels, the vowels of unstressed syllables -----------------------

void RewritePortuguese(Phones &p, bool european)
{
    // the engine's strong r is "x"; its coda r carries a schwa before a consonant ("vˌeɾəmˈeljʊ")
    for (int i = 0; i < int(p.size()); ++i) {
        if (p[i].Is(u"x"))
            p[i].base = QStringLiteral("ʁ");
        if (In(p[i], u"ɾr") && At(p, i + 1, u"ə") && p[i + 1].stress == 0 && ConsonantAt(p, i + 2) && VowelAt(p, i - 1))
            p.erase(p.begin() + i + 1);
    }
    for (int i = 0; i < int(p.size()); ++i) {
        if (!In(p[i], u"rɾɹ"))
            continue;
        if (ConsonantAt(p, i - 1) && !At(p, i - 1, u"ʁ"))
            p[i].base = QStringLiteral("ɾ");  // the tap after a consonant: "bɾ", "tɾ"
        else if (i == 0)
            p[i].base = QStringLiteral("ʁ");
        else if (!VowelAt(p, i + 1))
            p[i].base = european ? QStringLiteral("ɾ") : QStringLiteral("ʁ");  // at a syllable's end
        else
            p[i].base = QStringLiteral("ɾ");
    }
    // second parts of diphthongs are glides: "aʊ" as "aw", "eɪ" as "ej", "ɐ̃ʊ̃" as "ɐ̃w", and
    // Brazil's "ɐ̃y" as "ɐ̃j"
    const QStringView offGlides = european ? u"ɪʊ" : u"ɪʊy";
    for (int i = 1; i < int(p.size()); ++i) {
        if (p[i].vowel && p[i].stress == 0 && p[i - 1].vowel && In(p[i], offGlides))
            MakeGlide(p[i], p[i].Is(u"ʊ") ? QStringLiteral("w") : QStringLiteral("j"));
    }
    // a vowel before a nasal at a syllable's end is a nasal vowel: "tˈeɪmpʊ" as "ˈtẽpu"
    for (int i = 1; i < int(p.size()); ++i) {
        if (!In(p[i], u"mnŋ") || VowelAt(p, i + 1))
            continue;
        int vowel = i - 1;
        const bool glide = At(p, vowel, u"j") && VowelAt(p, vowel - 1);
        if (glide)
            --vowel;
        if (!VowelAt(p, vowel))
            continue;
        p[vowel].nasal = true;
        const bool final = i == int(p.size()) - 1;
        p.erase(p.begin() + i);
        if (glide && !final)
            p.erase(p.begin() + vowel + 1);  // "ẽ" before a consonant, "ẽj" at the end
        i = vowel;
    }
    // a nasal vowel before a nasal consonant is written plain: "seˈmɐnɐ"
    for (int i = 0; i + 1 < int(p.size()); ++i) {
        if (p[i].vowel && p[i].nasal && In(p[i + 1], u"mnɲ"))
            p[i].nasal = false;
    }
    const int stressed = PrimaryStress(p);
    for (int i = 0; i < int(p.size()); ++i) {
        Phone &phone = p[i];
        if (phone.Is(u"ʊ")) {
            phone.base = QStringLiteral("u");
        } else if (phone.Is(u"ɪ")) {
            phone.base = QStringLiteral("i");
        } else if (!european && phone.Is(u"y")) {
            phone.base = QStringLiteral("i");  // the engine's final unstressed e of Brazil
        } else if (!european && phone.Is(u"æ")) {
            // the engine's unstressed a: open before the stress, "ɐ" after it
            phone.base = stressed >= 0 && i > stressed ? QStringLiteral("ɐ") : QStringLiteral("a");
        }
    }
    // Brazil says an unstressed initial "es" before a consonant as "is": "isˈkɔlɐ"
    if (!european && p.size() > 2 && p[0].Is(u"e") && p[0].stress != 1 && p[1].Is(u"s") && ConsonantAt(p, 2))
        p[0].base = QStringLiteral("i");
}

// ---- French: ɥ, no length -------------------------------------------------------------------

void RewriteFrench(Phones &p)
{
    for (int i = 0; i < int(p.size()); ++i) {
        p[i].isLong = false;
        if (p[i].Is(u"y") && VowelAt(p, i + 1) && p[i].stress == 0)
            MakeGlide(p[i], QStringLiteral("ɥ"));
    }
}

// ---- German: r and its vowel, long vowels only under stress ---------------------------------

void RewriteGerman(Phones &p)
{
    for (int i = 0; i < int(p.size()); ++i) {
        Phone &phone = p[i];
        if (phone.Is(u"ɜ")) {
            phone.base = QStringLiteral("ɐ");
        } else if (In(phone, u"rɾ")) {
            // after a long vowel, before a consonant or at the end, r is the vowel "ɐ": "jaːɐ"
            if (i > 0 && p[i - 1].vowel && p[i - 1].isLong && !VowelAt(p, i + 1))
                phone = Vowel(QStringLiteral("ɐ"));
            else
                phone.base = QStringLiteral("ʁ");
        } else if (phone.Is(u"ɑ")) {
            phone.base = QStringLiteral("a");
            if (phone.stress == 0)
                phone.isLong = false;  // the unstressed long a of the engine: "ˈmoːnat"
        } else if (phone.Is(u"ɪ") && VowelAt(p, i + 1)) {
            phone.base = QStringLiteral("i");
        } else if (phone.Is(u"y") && !phone.isLong && ConsonantAt(p, i + 1)) {
            phone.base = QStringLiteral("ʏ");
        } else if (phone.Is(u"ø") && At(p, i - 1, u"ɔ")) {
            phone.base = QStringLiteral("ʏ");  // "ɔʏ", written "ɔø" by the engine
        } else if (phone.Is(u"n") && At(p, i + 1, u"kɡ") && VowelAt(p, i - 1) && !p[i - 1].isLong &&
                   !VowelAt(p, i - 2)) {
            phone.base = QStringLiteral("ŋ");
        }
    }
    // a final unstressed vowel is short: "ˈaʊto"
    if (!p.empty() && p.back().vowel && p.back().stress == 0)
        p.back().isLong = false;
    // an obstruent at the end of a word or before a voiceless consonant is voiceless: "ˈfluːktsɔʏk"
    static const QString voiced = QStringLiteral("bdɡvzʒ"), voiceless = QStringLiteral("ptkfsʃ");
    for (int i = 0; i < int(p.size()); ++i) {
        const qsizetype k = p[i].base.size() == 1 ? voiced.indexOf(p[i].base[0]) : -1;
        if (k < 0)
            continue;
        const bool last = i == int(p.size()) - 1;
        const bool beforeVoiceless =
            !last && !p[i + 1].vowel && (In(p[i + 1], u"ptkfsʃçxh") || p[i + 1].Is(u"ts") || p[i + 1].Is(u"tʃ"));
        if (last || beforeVoiceless)
            p[i].base = voiceless[k];
    }
}

/// Consonants that may stand before a liquid at the start of a syllable.
bool BeforeLiquid(const Phone &phone)
{
    return In(phone, u"pbtdkɡfvθðβɣʃx");
}

}  // namespace

Affricates AffricatesOf(const SpeechVoice &voice)
{
    Affricates affricates;
    affricates.alveolar = voice.languageCode == u"I" || voice.languageCode == u"G";
    affricates.postalveolar = voice.languageCode != u"G";
    return affricates;
}

void RewritePhones(Phones &phones, const SpeechVoice &voice)
{
    const QString &code = voice.languageCode;
    if (code == u"E")
        RewriteEnglish(phones, voice.otherVariety);
    else if (code == u"I")
        RewriteItalian(phones);
    else if (code == u"S")
        RewriteSpanish(phones);
    else if (code == u"P")
        RewritePortuguese(phones, voice.otherVariety);
    else if (code == u"F")
        RewriteFrench(phones);
    else if (code == u"G")
        RewriteGerman(phones);
}

bool JoinsNucleus(const SpeechVoice &voice, const Phone &a, const Phone &b)
{
    if (b.stress != 0)
        return false;
    const QString &code = voice.languageCode;
    if (code == u"E")
        return In(b, u"ɪʊ") || (b.Is(u"ə") && a.stress != 0 && In(a, u"iɪʊɛe"));
    if (code == u"G")
        return In(b, u"ɪʊʏɐ");
    if (code == u"S" || code == u"I")
        return In(b, u"iu");
    return false;
}

bool LegalOnset(const SpeechVoice &voice, const Phones &phones, int from, int to)
{
    const QString &code = voice.languageCode;
    const int n = to - from;
    if (n <= 0)
        return true;
    auto at = [&](int k) -> const Phone & { return phones[from + k]; };
    if (n == 1)
        return !(at(0).Is(u"ŋ") && (code == u"E" || code == u"G"));
    int k = 0;
    // English and German put s (German ʃ) before a stop, a nasal or l: "ɪkˈskjuːz"
    const QStringView sibilant = code == u"E" ? u"s" : code == u"G" ? u"ʃs" : u"";
    if (In(at(0), sibilant) && In(at(1), u"ptkmnlwvfr"))
        k = 1;
    const Phone &first = at(k);
    ++k;
    if (k < n && In(at(k), u"rɾɹʁl") && BeforeLiquid(first) && !(In(first, u"tdð") && at(k).Is(u"l")))
        ++k;
    else if (k < n && code == u"G" && ((In(first, u"kɡ") && at(k).Is(u"n")) || (first.Is(u"ts") && at(k).Is(u"v"))))
        ++k;
    if (k < n && In(at(k), u"jwɥ"))
        ++k;
    return k == n;
}

void RewriteSyllables(Phones &phones, const std::vector<Syllable> &syllables, const SpeechVoice &voice)
{
    if (voice.languageCode != u"I")
        return;
    // a stressed vowel is long in an open syllable that does not end the word: "ˈkaːsa"
    for (size_t s = 0; s + 1 < syllables.size(); ++s) {
        Phone &nucleus = phones[syllables[s].nucleus];
        if (nucleus.stress == 1 && syllables[s].end == syllables[s].nucleus + 1)
            nucleus.isLong = true;
    }
}

}  // namespace ipa_rules
