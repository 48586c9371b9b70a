#pragma once

#include "speech/SpeechEngine.h"

#include <QObject>
#include <QThread>

#include <memory>

/// Runs an engine on a thread of its own: the engine keeps global state and may take a while
/// to start, so every call goes to that one thread. Short questions (a voice's problem, a
/// word's IPA) wait for the answer; speech comes back as a signal on the caller's thread.
class SpeechService : public QObject
{
    Q_OBJECT

public:
    explicit SpeechService(std::unique_ptr<SpeechEngine> engine, QObject *parent = nullptr);
    ~SpeechService() override;

    SpeechProblem ProblemFor(const SpeechVoice &voice);
    /// Ends a synthesis still running first, so that the answer comes at once.
    QString EngineIpa(const QString &text, const SpeechVoice &voice);
    /// Starts speaking text into PCM; a later request or Cancel() ends the one running. Returns
    /// the request's number, which Synthesized() carries.
    quint64 Synthesize(const QString &text, const SpeechVoice &voice);
    void Cancel();

signals:
    /// The speech of request id; empty when it was cancelled or failed.
    void Synthesized(quint64 id, const Pcm &pcm);

private:
    QThread thread_;
    std::unique_ptr<SpeechEngine> engine_;
    QObject *worker_ = nullptr;  ///< lives on thread_
    std::shared_ptr<std::atomic_bool> cancel_;
    quint64 lastId_ = 0;
};
