#pragma once

#include <QPointer>
#include <QStatusBar>
#include <QStringList>

class FolderStatusLabel;
class QLabel;
class QProgressBar;
class StatusProgress;

/// The main window's status bar (StatusBar1): the title panel (the open book's title, or the
/// window's size on the training page), the folder panel (the book folder and its total), and
/// the caption of long work with a moving bar, which takes the panels' room while it shows.
/// It shows what the pages, the open book and the search announce; none of them knows it.
class MainStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit MainStatusBar(QWidget *parent);

    void ShowTitle(const QString &text);
    /// The training page's status: the window's width and height in the title panel.
    void ShowWindowSize(QSize size);
    void ShowFolder(const QString &text);
    /// Shows the caption of the progress's work while its sign shows.
    void Follow(StatusProgress *progress);

    /// Long work's caption shows, the latest on top; when it ends the caption of work still
    /// running comes back.
    void ShowLongWork(const QString &caption);
    void EndLongWork(const QString &caption);

private:
    static QString WindowSizeText(QSize size);

    QLabel *titlePanel_;
    FolderStatusLabel *folderPanel_;
    QPointer<QProgressBar> progress_;
    QStringList captions_;  ///< of the long work shown now, the latest last
};
