#include "dialogs/StatusProgress.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>
#include <vector>

namespace {

/// The progresses shown now, the latest last: when one ends, the status bar shows the caption
/// of work still running on it.
std::vector<StatusProgress *> &ShownProgresses()
{
    static std::vector<StatusProgress *> shown;
    return shown;
}

}  // namespace

StatusProgress::StatusProgress(QStatusBar *bar, QObject *parent) : QObject(parent), bar_(bar)
{
    delay_.setSingleShot(true);
    delay_.setInterval(kDelayMs);
    connect(&delay_, &QTimer::timeout, this, &StatusProgress::Show);
}

StatusProgress::~StatusProgress()
{
    End();
    delete progress_;  // the status bar would keep it, hidden, for as long as the window lives
}

void StatusProgress::Begin(const QString &caption)
{
    caption_ = caption;
    if (shown_)
        Show();
    else
        delay_.start();
}

void StatusProgress::End()
{
    delay_.stop();
    if (!shown_)
        return;
    shown_ = false;
    std::vector<StatusProgress *> &shown = ShownProgresses();
    shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
    if (progress_)
        progress_->hide();
    if (bar_ && bar_->currentMessage() == caption_) {
        const auto other =
            std::find_if(shown.rbegin(), shown.rend(), [this](const StatusProgress *p) { return p->bar_ == bar_; });
        if (other != shown.rend())
            bar_->showMessage((*other)->caption_);
        else
            bar_->clearMessage();
    }
    QGuiApplication::restoreOverrideCursor();
}

void StatusProgress::Show()
{
    if (!progress_ && bar_) {
        progress_ = new QProgressBar(bar_);
        progress_->setObjectName(QStringLiteral("StatusProgress"));
        progress_->setTextVisible(false);
        progress_->setRange(0, 0);
        progress_->setFixedWidth(100);
        bar_->addPermanentWidget(progress_);
    }
    if (progress_)
        progress_->show();
    if (bar_)
        bar_->showMessage(caption_);
    if (!shown_) {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        ShownProgresses().push_back(this);
    }
    shown_ = true;
}
