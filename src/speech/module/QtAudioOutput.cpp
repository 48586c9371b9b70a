/*
 * Plays one 16-bit mono PCM utterance at a time through the default audio output. Play first drops
 * any sink still playing without reporting it, then loads the samples into the QBuffer and starts
 * a fresh QAudioSink on it. When the sink goes idle or stops with an error, Release(true) runs
 * later from the event loop and reports the word finished. Stop reports at once.
 */
#include "speech/module/QtAudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

QtAudioOutput::QtAudioOutput() = default;

QtAudioOutput::~QtAudioOutput()
{
    Release(false);
}

bool QtAudioOutput::HasDevice()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void QtAudioOutput::Play(const Pcm &pcm)
{
    // A new word cuts off the previous one without reporting it, so the only word reported
    // finished is the one that ends.
    Release(false);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // If there is nothing to play or no device, the word is still reported finished, so the caller
    // is not left waiting.
    if (pcm.IsEmpty() || device.isNull()) {
        TellFinished();
        return;
    }
    QAudioFormat format;
    format.setSampleRate(pcm.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    buffer_.setData(reinterpret_cast<const char *>(pcm.samples.data()), qsizetype(pcm.samples.size() * sizeof(qint16)));
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    // Release is queued rather than called inside the sink's own signal, because it destroys that
    // sink.
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // Idle: the buffer is played out; Stopped with an error: the device went away.
        if (state == QAudio::IdleState || (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError))
            QMetaObject::invokeMethod(
                this, [this] { Release(true); }, Qt::QueuedConnection);
    });
    sink_->start(&buffer_);
}

void QtAudioOutput::Stop()
{
    Release(true);
}

void QtAudioOutput::Release(bool tell)
{
    if (!sink_)
        return;
    // Moving sink_ out leaves it null first, so a second Release returns at once.
    auto sink = std::move(sink_);
    sink->disconnect(this);
    sink->stop();
    buffer_.close();
    buffer_.setData(QByteArray());
    if (tell)
        TellFinished();
}
