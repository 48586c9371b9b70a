#pragma once

#include "speech/SpeechTypes.h"

/// Turns the engine's IPA into the conventions of the phonetic pad and the sample books:
/// the stress mark before the syllable rather than before the vowel, ɡ (U+0261), ː for
/// length, no marks only the engine uses, only symbols the phonetic pad can enter. The voice
/// says which language (and variety) the text is in.
QString CatalogueIpa(const QString &engineIpa, const SpeechVoice &voice);

/// Text as the phonetic pad types it: a nasal vowel as the vowel followed by the combining
/// tilde, whichever form it was written in (to compare a suggestion with a book's IPA).
QString PadTypedForm(const QString &ipa);
