#pragma once

#include "speech/AudioOutput.h"

#include <QBuffer>
#include <QObject>

#include <memory>

class QAudioSink;

/// Plays speech through the desktop's default audio output with Qt Multimedia.
class QtAudioOutput : public QObject, public AudioOutput
{
    Q_OBJECT

public:
    QtAudioOutput();
    ~QtAudioOutput() override;

    bool HasDevice() override;
    void Play(const Pcm &pcm) override;
    void Stop() override;

private:
    /// Ends the sink and its buffer; tells when something was playing.
    void Release(bool tell);

    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
};
