#include "dialogs/BusyWork.h"

#include "dialogs/StatusProgress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

#include <thread>

namespace {

/// Drops the user's input (keys, mouse, wheel, touch, a request to close) while work runs.
class InputBlocker : public QObject
{
public:
    InputBlocker() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputBlocker() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
        case QEvent::Close: event->ignore(); return true;
        default: return false;
        }
    }
};

}  // namespace

void RunBusy(StatusProgress *progress, const QString &caption, const std::function<void()> &work)
{
    InputBlocker blocker;
    if (progress)
        progress->Begin(caption);
    QEventLoop loop;
    std::thread worker([&work, &loop] {
        work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    if (progress)
        progress->End();
}
