#include "mainwindow/MainStatusBar.h"

#include "dialogs/StatusProgress.h"
#include "mainwindow/FolderStatusLabel.h"

#include <QLabel>
#include <QProgressBar>

MainStatusBar::MainStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    // The folder panel takes the rest of the bar and shortens the middle of a long path.
    // The title panel is wide enough for the largest window size it shows.
    titlePanel_ = new QLabel(this);
    titlePanel_->setFixedWidth(
        qMax(160, titlePanel_->fontMetrics().horizontalAdvance(QStringLiteral("画面の幅・高さ(99999,99999)")) + 8));
    folderPanel_ = new FolderStatusLabel(this);
    QLabel *panels[] = {titlePanel_, folderPanel_};
    for (int i = 0; i < 2; ++i) {
        QLabel *panel = panels[i];
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // A fixed height: Japanese text (shown only later) must not make the bar grow.
        panel->setFixedHeight(20);
        addWidget(panel, i);
    }
    // A message (the caption of long work) takes the panels' room. They are hidden explicitly:
    // the bar's own hiding lets its next layout show them again under the message.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString &message) {
        titlePanel_->setVisible(message.isEmpty());
        folderPanel_->setVisible(message.isEmpty());
    });
}

void MainStatusBar::ShowTitle(const QString &text)
{
    titlePanel_->setText(text);
}

QString MainStatusBar::WindowSizeText(QSize size)
{
    return QStringLiteral("画面の幅・高さ(%1,%2)").arg(size.width()).arg(size.height());
}

void MainStatusBar::ShowWindowSize(QSize size)
{
    titlePanel_->setText(WindowSizeText(size));
}

void MainStatusBar::ShowFolder(const QString &text)
{
    folderPanel_->setText(text);
}

void MainStatusBar::Follow(StatusProgress *progress)
{
    connect(progress, &StatusProgress::Shown, this, &MainStatusBar::ShowLongWork);
    connect(progress, &StatusProgress::Ended, this, &MainStatusBar::EndLongWork);
}

void MainStatusBar::ShowLongWork(const QString &caption)
{
    if (!progress_) {
        progress_ = new QProgressBar(this);
        progress_->setObjectName(QStringLiteral("StatusProgress"));
        progress_->setTextVisible(false);
        progress_->setRange(0, 0);
        progress_->setFixedWidth(100);
        addPermanentWidget(progress_);
    }
    captions_.append(caption);
    progress_->show();
    showMessage(caption);
}

void MainStatusBar::EndLongWork(const QString &caption)
{
    const qsizetype at = captions_.lastIndexOf(caption);
    if (at < 0)
        return;
    captions_.removeAt(at);
    if (captions_.isEmpty())
        progress_->hide();
    // A message of its own (a menu item's tip) stays until it goes by itself.
    if (currentMessage() != caption)
        return;
    if (captions_.isEmpty())
        clearMessage();
    else
        showMessage(captions_.last());
}
