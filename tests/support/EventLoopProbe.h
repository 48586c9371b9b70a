#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

/// The longest time between two turns of the window's event loop, from Reset on: a window
/// whose loop does not turn does not answer. A timer on the loop marks each turn.
class EventLoopProbe : public QObject
{
public:
    EventLoopProbe()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, [this] { Beat(); });
        clock_.start();
        timer_.start();
    }
    void Reset()
    {
        last_ = clock_.elapsed();
        longest_ = 0;
    }
    /// The longest stretch so far, the one that ends now included.
    qint64 LongestMs()
    {
        Beat();
        return longest_;
    }

private:
    void Beat()
    {
        const qint64 now = clock_.elapsed();
        longest_ = qMax(longest_, now - last_);
        last_ = now;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};
