#pragma once

#include "speech/IpaPhones.h"
#include "speech/SpeechTypes.h"

/// What each language's books do differently from the engine: the symbols they write for a
/// sound, which clusters may start a syllable, which vowel pairs are one nucleus, and the
/// habits that depend on syllables (Italian long vowels).
namespace ipa_rules {

/// Which consonant pairs are one sound that may start a syllable: "ts" in Italian and German;
/// "tʃ" everywhere but in German, where "t" and "ʃ" meet at the joins of words ("ɛntˈʃʊldɪɡʊŋ").
Affricates AffricatesOf(const SpeechVoice &voice);

/// The engine's symbols turned into the books' symbols, sound by sound.
void RewritePhones(Phones &phones, const SpeechVoice &voice);

/// Whether vowel b right after vowel a is the second part of a's diphthong.
bool JoinsNucleus(const SpeechVoice &voice, const Phone &a, const Phone &b);

/// Whether phones [from, to) may start a syllable of the language.
bool LegalOnset(const SpeechVoice &voice, const Phones &phones, int from, int to);

/// The habits that need the syllables: a stressed Italian vowel is long in an open syllable.
void RewriteSyllables(Phones &phones, const std::vector<Syllable> &syllables, const SpeechVoice &voice);

}  // namespace ipa_rules
