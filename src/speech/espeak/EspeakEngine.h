#pragma once

#include "speech/SpeechEngine.h"

/// The espeak-ng library as a speech engine. The library keeps one global state, so every
/// engine of a process must be used from one thread at a time; the library starts on first use.
class EspeakEngine : public SpeechEngine
{
public:
    SpeechProblem ProblemFor(const SpeechVoice &voice) override;
    QString EngineIpa(const QString &text, const SpeechVoice &voice) override;
    Pcm Synthesize(const QString &text, const SpeechVoice &voice, const std::atomic_bool &cancel) override;

private:
    /// Starts the library once; false when its data cannot be found.
    bool Start();
    /// Starts the library and chooses the voice; the problem when either fails.
    SpeechProblem Choose(const SpeechVoice &voice);

    struct Library;
    static Library &TheLibrary();
};
