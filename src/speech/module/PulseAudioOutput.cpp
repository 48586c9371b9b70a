#include "speech/module/PulseAudioOutput.h"

#include <QThread>

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>

namespace {

constexpr size_t kChunkSamples = 1024;     // about 46 ms at 22 050 Hz: how soon a stop is heard
constexpr qint64 kAnswerKeptMs = 2000;     // how long the server's answer holds
constexpr pa_usec_t kBufferUsec = 200000;  // what the server holds ahead, and so plays after a stop

pa_simple *Connect(int sampleRate)
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, uint32_t(sampleRate), 1};
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(pa_usec_to_bytes(kBufferUsec, &spec));
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    int error = 0;
    return pa_simple_new(nullptr, "Quillmaren", PA_STREAM_PLAYBACK, nullptr, "speech", &spec, nullptr, &buffer, &error);
}

}  // namespace

struct PulseAudioOutput::Playback {
    Pcm pcm;
    std::atomic<bool> stop{false};
    std::atomic<bool> failed{false};

    /// Writes the samples out on the calling thread, a chunk at a time so that a stop is
    /// heard soon.
    void Run()
    {
        pa_simple *stream = Connect(pcm.sampleRate);
        if (!stream) {
            failed = true;
            return;
        }
        int error = 0;
        const qint16 *next = pcm.samples.data();
        size_t left = pcm.samples.size();
        while (left > 0 && !stop) {
            const size_t count = std::min(left, kChunkSamples);
            if (pa_simple_write(stream, next, count * sizeof(qint16), &error) < 0) {
                failed = true;
                break;
            }
            next += count;
            left -= count;
        }
        if (stop || failed)
            pa_simple_flush(stream, &error);
        else if (pa_simple_drain(stream, &error) < 0)
            failed = true;
        pa_simple_free(stream);
    }
};

PulseAudioOutput::PulseAudioOutput() = default;

PulseAudioOutput::~PulseAudioOutput()
{
    if (current_)
        current_->stop = true;
    for (QThread *thread : std::as_const(threads_)) {
        thread->disconnect(this);
        thread->wait();
        delete thread;
    }
}

bool PulseAudioOutput::HasDevice()
{
    if (!lastAsked_.isValid() || lastAsked_.elapsed() > kAnswerKeptMs) {
        pa_simple *stream = Connect(22050);
        serverAnswered_ = stream != nullptr;
        if (stream)
            pa_simple_free(stream);
        lastAsked_.start();
    }
    return serverAnswered_;
}

void PulseAudioOutput::Play(const Pcm &pcm)
{
    if (current_) {
        current_->stop = true;  // replaced: its end is not told
        current_.reset();
    }
    if (pcm.IsEmpty() || pcm.sampleRate <= 0) {
        TellFinished();
        return;
    }
    auto playback = std::make_shared<Playback>();
    playback->pcm = pcm;
    current_ = playback;
    QThread *thread = QThread::create([playback] { playback->Run(); });
    connect(thread, &QThread::finished, this, [this, thread, playback] { Ended(thread, playback); });
    threads_ << thread;
    thread->start();
}

void PulseAudioOutput::Stop()
{
    if (!current_)
        return;
    current_->stop = true;
    current_.reset();
    TellFinished();
}

void PulseAudioOutput::Ended(QThread *thread, const std::shared_ptr<Playback> &playback)
{
    threads_.removeOne(thread);
    thread->deleteLater();
    if (playback->failed)
        lastAsked_.invalidate();  // the server went away: ask it again before the next word
    if (current_ != playback)
        return;
    current_.reset();
    TellFinished();
}
