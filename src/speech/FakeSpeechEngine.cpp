/*
 * A test engine: a voice has a problem when it has no engine voice name or one is set for its
 * language, and otherwise IPA comes from the table and speech is a 440 Hz tone.
 */
#include "speech/FakeSpeechEngine.h"

#include <chrono>
#include <cmath>
#include <thread>

SpeechProblem FakeSpeechEngine::ProblemFor(const SpeechVoice &voice)
{
    if (EngineVoiceName(voice).isEmpty())
        return SpeechProblem::NoVoice;
    return problems.value(voice.languageCode, SpeechProblem::None);
}

QString FakeSpeechEngine::EngineIpa(const QString &text, const SpeechVoice &voice)
{
    if (ProblemFor(voice) != SpeechProblem::None)
        return {};
    return ipa.value(text);
}

Pcm FakeSpeechEngine::Synthesize(const QString &text, const SpeechVoice &voice, const std::atomic_bool &cancel)
{
    if (ProblemFor(voice) != SpeechProblem::None || cancel)
        return {};
    spoken.append(text);
    // The text is noted before the wait; the wait polls cancel every 5 ms, up to 20 s.
    for (int waited = 0; speaksUntilCancelled && !cancel && waited < 20000; waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Pcm pcm;
    pcm.sampleRate = 22050;
    // 80 ms per letter: five letters give 5 × 22050 × 80 / 1000 = 8820 samples.
    const qsizetype count = qsizetype(text.size()) * pcm.sampleRate * 80 / 1000;
    pcm.samples.resize(size_t(count));
    for (qsizetype i = 0; i < count; ++i)
        pcm.samples[size_t(i)] = qint16(8000 * std::sin(2 * M_PI * 440 * double(i) / pcm.sampleRate));
    return pcm;
}
