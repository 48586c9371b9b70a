#pragma once

#include <QString>

#include <QtGlobal>
#include <vector>

/// Which voice speaks a word, and how: the book's language (a language code "E" … "G") with
/// the learner's choice of variety, speed and pitch.
struct SpeechVoice {
    QString languageCode;
    /// English: British instead of American; Portuguese: European instead of Brazilian.
    bool otherVariety = false;
    int rate = 140;  ///< words per minute, 80 … 300
    int pitch = 50;  ///< 0 … 100
};

/// Speech as 16-bit signed mono samples.
struct Pcm {
    int sampleRate = 0;
    std::vector<qint16> samples;

    bool IsEmpty() const { return samples.empty(); }
    qint64 DurationMs() const { return sampleRate > 0 ? qint64(samples.size()) * 1000 / sampleRate : 0; }
};

/// What keeps the engine from serving a voice.
enum class SpeechProblem {
    None,
    NoEngine,      ///< the speech library or its module could not be loaded
    NoData,        ///< the engine's data files are missing
    NoVoice,       ///< no voice for the language (or the variety)
    NoDictionary,  ///< the voice is there but its pronunciation dictionary is not: it says nothing
    NoAudio,       ///< no audio device to play through (speaking only)
};

/// The engine's name of the voice: "en-us", "en" (British), "it", "fr", "es", "pt-br", "pt" (European),
/// "de"; empty for an unknown language.
QString EngineVoiceName(const SpeechVoice &voice);
