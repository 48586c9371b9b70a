#include "speech/SpeechService.h"

#include <QMetaObject>

SpeechService::SpeechService(std::unique_ptr<SpeechEngine> engine, QObject *parent)
    : QObject(parent), engine_(std::move(engine)), cancel_(std::make_shared<std::atomic_bool>(false))
{
    qRegisterMetaType<Pcm>("Pcm");
    thread_.setObjectName(QStringLiteral("speech"));
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

SpeechService::~SpeechService()
{
    Cancel();
    // The engine is torn down on its own thread, where it was started.
    QMetaObject::invokeMethod(
        worker_, [this] { engine_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

SpeechProblem SpeechService::ProblemFor(const SpeechVoice &voice)
{
    SpeechProblem problem = SpeechProblem::NoEngine;
    QMetaObject::invokeMethod(
        worker_, [&] { problem = engine_->ProblemFor(voice); }, Qt::BlockingQueuedConnection);
    return problem;
}

QString SpeechService::EngineIpa(const QString &text, const SpeechVoice &voice)
{
    // The answer is waited for: a long word still being turned into speech would keep the
    // window waiting behind it, so the user's newer request ends that one.
    Cancel();
    QString ipa;
    QMetaObject::invokeMethod(
        worker_, [&] { ipa = engine_->EngineIpa(text, voice); }, Qt::BlockingQueuedConnection);
    return ipa;
}

quint64 SpeechService::Synthesize(const QString &text, const SpeechVoice &voice)
{
    Cancel();
    // Each request has a flag of its own, so cancelling one never touches the next.
    cancel_ = std::make_shared<std::atomic_bool>(false);
    const quint64 id = ++lastId_;
    QMetaObject::invokeMethod(worker_, [this, id, text, voice, cancel = cancel_] {
        Pcm pcm = engine_->Synthesize(text, voice, *cancel);
        if (*cancel)
            pcm = Pcm{};
        QMetaObject::invokeMethod(
            this, [this, id, pcm = std::move(pcm)] { emit Synthesized(id, pcm); }, Qt::QueuedConnection);
    });
    return id;
}

void SpeechService::Cancel()
{
    *cancel_ = true;
}
