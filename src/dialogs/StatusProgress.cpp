#include "dialogs/StatusProgress.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QStatusBar>

StatusProgress::StatusProgress(QStatusBar *bar, QObject *parent) : QObject(parent), bar_(bar)
{
    delay_.setSingleShot(true);
    delay_.setInterval(kDelayMs);
    connect(&delay_, &QTimer::timeout, this, &StatusProgress::Show);
}

StatusProgress::~StatusProgress()
{
    End();
}

void StatusProgress::Begin(const QString &caption, int range)
{
    caption_ = caption;
    range_ = range;
    value_ = 0;
    if (shown_)
        Show();
    else
        delay_.start();
}

void StatusProgress::Advance(int value)
{
    value_ = value;
    if (progress_ && shown_)
        progress_->setValue(value);
}

void StatusProgress::End()
{
    delay_.stop();
    if (!shown_)
        return;
    shown_ = false;
    if (progress_)
        progress_->hide();
    QGuiApplication::restoreOverrideCursor();
}

void StatusProgress::Show()
{
    if (!progress_ && bar_) {
        progress_ = new QProgressBar(bar_);
        progress_->setObjectName(QStringLiteral("StatusProgress"));
        progress_->setTextVisible(true);
        progress_->setFixedWidth(220);
        bar_->addPermanentWidget(progress_);
    }
    if (progress_) {
        progress_->setRange(0, range_);
        progress_->setValue(value_);
        // A bar without a figure shows the caption alone.
        progress_->setFormat(range_ > 0 ? caption_ + QStringLiteral(" %p%") : caption_);
        progress_->show();
    }
    if (!shown_)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    shown_ = true;
}
