#pragma once

#include "speech/SpeechTypes.h"

#include <functional>

/// Where speech is heard: the desktop's audio, or a stand-in in tests. Used on the window's
/// thread only. (A plain interface rather than a QObject, since the real one lives in the
/// speech module, a library of its own.)
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
    /// Whether a device is there to play through.
    virtual bool HasDevice() = 0;
    /// Plays pcm, replacing whatever plays.
    virtual void Play(const Pcm &pcm) = 0;
    virtual void Stop() = 0;
    /// Called when the last Play() ended, played out or stopped.
    void OnFinished(std::function<void()> finished) { finished_ = std::move(finished); }

protected:
    void TellFinished()
    {
        if (finished_)
            finished_();
    }

private:
    std::function<void()> finished_;
};
