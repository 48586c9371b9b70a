#pragma once

#include "speech/AudioOutput.h"

#include <QList>

/// An audio output for tests: keeps what it is asked to play, plays until told to finish, and
/// can be without a device.
class FakeAudioOutput : public AudioOutput
{
public:
    bool HasDevice() override { return hasDevice; }
    void Play(const Pcm &pcm) override
    {
        played.append(pcm);
        playing = true;
    }
    void Stop() override
    {
        if (playing)
            FinishPlaying();
    }
    /// The speech played out.
    void FinishPlaying()
    {
        playing = false;
        TellFinished();
    }

    bool hasDevice = true;
    bool playing = false;
    QList<Pcm> played;
};
