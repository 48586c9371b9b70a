#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QLabel;
class QProgressBar;
class QStatusBar;

/// The sign of long work in the main window: a progress bar with a caption at the right of the
/// status bar and the busy cursor, shown only once the work has lasted longer than 300 ms, so
/// that quick work shows nothing. Begin and End pair up; the bar is made at its first show.
/// Without a status bar only the cursor tells.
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
    QPointer<QWidget> box_;  ///< the caption and the bar; the status bar owns it
    QLabel *captionLabel_ = nullptr;
    QProgressBar *progress_ = nullptr;
    QString caption_;
    bool shown_ = false;
};
