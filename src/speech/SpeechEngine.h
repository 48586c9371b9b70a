#pragma once

#include "speech/SpeechTypes.h"

#include <atomic>

/// A text-to-speech engine. Calls come from one thread at a time (the speech worker's);
/// Synthesize ends early when cancel turns true.
class SpeechEngine
{
public:
    virtual ~SpeechEngine() = default;

    /// What keeps the voice from being used; None when it can speak.
    virtual SpeechProblem ProblemFor(const SpeechVoice &voice) = 0;
    /// The engine's own IPA of text (its marks and habits, words separated by spaces);
    /// empty when it cannot say.
    virtual QString EngineIpa(const QString &text, const SpeechVoice &voice) = 0;
    /// Text spoken as PCM; empty when it cannot speak or was cancelled.
    virtual Pcm Synthesize(const QString &text, const SpeechVoice &voice, const std::atomic_bool &cancel) = 0;
};
