#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

/// The sign of long work: the busy cursor, and Shown with the work's caption once the work
/// has lasted longer than 300 ms, so that quick work shows nothing; Ended when it ends. Whoever
/// shows the window's status bar follows these signals (the window's bar shows the caption and
/// a moving bar); the work's owner needs to know no window. Begin and End pair up.
class StatusProgress : public QObject
{
    Q_OBJECT

public:
    explicit StatusProgress(QObject *parent);
    ~StatusProgress() override;

    /// Work starts: caption names it.
    void Begin(const QString &caption);
    void End();
    /// Whether the work's sign shows.
    bool Showing() const { return shown_; }

    static constexpr int kDelayMs = 300;

signals:
    void Shown(const QString &caption);
    void Ended(const QString &caption);

private:
    void Show();

    QTimer delay_;
    QString caption_;
    bool shown_ = false;
};
