/*
 * Begin starts a single-shot timer, and only when it fires does Show set the busy cursor and emit
 * Shown. End stops the timer and undoes the cursor only if it was shown, so work that ends early
 * shows nothing.
 */
#include "dialogs/StatusProgress.h"

#include <QCursor>
#include <QGuiApplication>

StatusProgress::StatusProgress(QObject *parent) : QObject(parent)
{
    delay_.setSingleShot(true);
    delay_.setInterval(kDelayMs);
    connect(&delay_, &QTimer::timeout, this, &StatusProgress::Show);
}

StatusProgress::~StatusProgress()
{
    // Leaves no busy cursor behind.
    End();
}

void StatusProgress::Begin(const QString &caption)
{
    if (shown_) {
        emit Ended(caption_);  // the same work goes on under a new caption
        caption_ = caption;
        emit Shown(caption_);
        return;
    }
    caption_ = caption;
    delay_.start();
}

void StatusProgress::End()
{
    delay_.stop();
    if (!shown_)
        return;
    shown_ = false;
    QGuiApplication::restoreOverrideCursor();
    emit Ended(caption_);
}

void StatusProgress::Show()
{
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    shown_ = true;
    emit Shown(caption_);
}
