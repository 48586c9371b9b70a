#pragma once

#include "speech/SpeechEngine.h"

#include <QHash>
#include <QStringList>

/// An engine for tests: IPA from a table, a tone of 80 ms per letter as speech, and the
/// problems it is told to have. It notes every text it was asked to speak.
class FakeSpeechEngine : public SpeechEngine
{
public:
    SpeechProblem ProblemFor(const SpeechVoice &voice) override;
    QString EngineIpa(const QString &text, const SpeechVoice &voice) override;
    Pcm Synthesize(const QString &text, const SpeechVoice &voice, const std::atomic_bool &cancel) override;

    QHash<QString, QString> ipa;             ///< text → engine IPA
    QHash<QString, SpeechProblem> problems;  ///< language code → its problem
    QStringList spoken;                      ///< every text synthesized, in order
    /// Speaking takes until it is cancelled (at most 20 s), as a very long word does.
    bool speaksUntilCancelled = false;
};
