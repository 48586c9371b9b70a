#include "dialogs/BusyWork.h"

#include "dialogs/StatusProgress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// Drops the user's input (keys, mouse, wheel, touch, a request to close) while work runs.
class InputBlocker : public QObject
{
public:
    InputBlocker() : modalAtStart_(QApplication::activeModalWidget())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputBlocker() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A message box opened meanwhile (a write that failed) takes its answer: Qt keeps
        // the input from every other window while it is open.
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != modalAtStart_)
            return false;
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

private:
    QPointer<QWidget> modalAtStart_;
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
#ifdef __GLIBC__
    // Long work on a large book frees tens of megabytes the allocator would otherwise keep.
    malloc_trim(0);
#endif
    if (progress)
        progress->End();
}
