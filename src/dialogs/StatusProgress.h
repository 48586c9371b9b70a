#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QProgressBar;
class QStatusBar;

/// The sign of long work in the main window: its caption as the status bar's message (the
/// window gives the message the room of its panels), a progress bar at the bar's right and the
/// busy cursor, shown only once the work has lasted longer than 300 ms, so that quick work
/// shows nothing. Begin and End pair up; the progress bar is made at its first show. Without a
/// status bar only the cursor tells.
class StatusProgress : public QObject
{
    Q_OBJECT

public:
    StatusProgress(QStatusBar *bar, QObject *parent);
    ~StatusProgress() override;

    /// Work starts: caption names it; the bar moves without a figure.
    void Begin(const QString &caption);
    void End();
    /// Whether the bar and the busy cursor show.
    bool Shown() const { return shown_; }

    static constexpr int kDelayMs = 300;

private:
    void Show();

    QStatusBar *bar_;
    QTimer delay_;
    QPointer<QProgressBar> progress_;  ///< the status bar owns it
    QString caption_;
    bool shown_ = false;
};
