#pragma once

#include "speech/AudioOutput.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <memory>

class QThread;

/// Plays speech through the desktop's sound server (PulseAudio, or PipeWire's PulseAudio
/// service) on a connection of its own for each utterance, written out on a thread of its own.
/// A server restarted while the program runs is thus found again on the next word, where one
/// connection kept for the program's life would stay lost and every word after it silent.
class PulseAudioOutput : public QObject, public AudioOutput
{
    Q_OBJECT

public:
    PulseAudioOutput();
    ~PulseAudioOutput() override;

    /// Whether the sound server answers (asked again after a short while, and after a failure).
    bool HasDevice() override;
    void Play(const Pcm &pcm) override;
    void Stop() override;

    struct Playback;

private:
    void Ended(QThread *thread, const std::shared_ptr<Playback> &playback);

    std::shared_ptr<Playback> current_;
    QList<QThread *> threads_;  ///< the utterance playing and any still flushing after a stop
    QElapsedTimer lastAsked_;
    bool serverAnswered_ = false;
};
