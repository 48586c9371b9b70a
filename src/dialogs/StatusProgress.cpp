#include "dialogs/StatusProgress.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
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
    delete box_;  // the status bar would keep it, hidden, for as long as the window lives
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
    if (box_)
        box_->hide();
    QGuiApplication::restoreOverrideCursor();
}

void StatusProgress::Show()
{
    if (!box_ && bar_) {
        // The caption beside the bar: a moving bar without a figure draws no text.
        box_ = new QWidget(bar_);
        box_->setObjectName(QStringLiteral("StatusProgress"));
        auto *row = new QHBoxLayout(box_);
        row->setContentsMargins(0, 0, 0, 0);
        captionLabel_ = new QLabel(box_);
        captionLabel_->setObjectName(QStringLiteral("StatusProgressCaption"));
        progress_ = new QProgressBar(box_);
        progress_->setObjectName(QStringLiteral("StatusProgressBar"));
        progress_->setTextVisible(false);
        progress_->setRange(0, 0);
        progress_->setFixedWidth(100);
        row->addWidget(captionLabel_);
        row->addWidget(progress_);
        bar_->addPermanentWidget(box_);
    }
    if (box_) {
        captionLabel_->setText(caption_);
        box_->show();
    }
    if (!shown_)
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    shown_ = true;
}
