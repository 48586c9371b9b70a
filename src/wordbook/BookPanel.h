#pragma once

#include "wordbook/BookListModel.h"

#include <QFrame>

#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QRadioButton;
class QTimer;
class QToolButton;
class QTreeView;

/// The word-book page's book panel (Panel8): the menu row with 新規作成, the three folder
/// buttons, the book list of the current folder with its 習得 column, the word order and the
/// slide that narrows the panel to its button. It shows what it is told and says what the user
/// chose; the page decides what follows.
class BookPanel : public QFrame
{
    Q_OBJECT

public:
    /// newBook: shown by the 新規作成 button; deleteBook: the book list's context menu.
    BookPanel(QAction *newBook, QAction *deleteBook, QWidget *parent);

    /// The book list's rows, their counts and their 習得 shares.
    BookListModel &Books() { return books_; }
    const BookListModel &Books() const { return books_; }
    /// The selected book's row (0-based), if any.
    std::optional<int> SelectedBook() const;
    /// Makes a row current and selected, scrolls it into view and announces it as a click does.
    void ChooseBook(int row);
    /// No book is selected (the current row stays).
    void ClearSelection();
    /// No book is selected nor current.
    void ClearChoice();

    /// The folder buttons' captions: 会話, 辞書 or 文法 (dictionaryName), 語彙.
    void CaptionFolderButtons(bool dictionaryName);
    /// The button of folder kind (0 bookA, 1 bookG, 2 bookS) is down, the others up.
    void ShowFolder(int kind);
    bool FolderShown(int kind) const;

    /// The word order's captions and which of the two is chosen.
    void CaptionWordOrder(const QString &forward, const QString &backward);
    void ShowWordOrder(bool foreignFirst);

    /// Whether choosing a book slides the panel shut before the book opens (CheckBox2).
    bool SlidesOnChoice() const;
    void SetSlidesOnChoice(bool slides);

    /// Whether the panel is open (wide) rather than closed to its button; during a slide, the
    /// state it leaves.
    bool IsOpen() const { return open_; }
    /// Starts the slide shut (when open) or open (when closed).
    void Slide();
    /// Slides an open panel shut without announcing the slide's end.
    void SlideShutQuietly();

signals:
    /// A book of the list was chosen (by a click or ChooseBook); also a click beside the rows.
    void BookChosen();
    /// A folder button went down.
    void FolderChosen(int kind);
    /// A word order was clicked: true for foreign first.
    void WordOrderChosen(bool foreignFirst);
    /// A slide has ended (not one started by SlideShutQuietly).
    void SlideEnded();

private:
    void FolderButtonClicked(int kind);
    void DoorTimerTimer();
    /// The closed panel is a strip with its button alone: the book list, the folder buttons and
    /// the word order would show there only as cut fragments.
    void ShowContents(bool shown);

    BookListModel books_;
    bool open_ = true;
    bool quietSlide_ = false;  ///< the running slide's end is not announced

    QLabel *Label1 = nullptr;
    QToolButton *SpeedButton9 = nullptr;           ///< 新規作成
    QToolButton *SpeedButton13 = nullptr;          ///< the slide: "→" while open, "←" while closed
    std::array<QToolButton *, 3> FolderButtons{};  ///< SpeedButton10..12
    QTreeView *ListView2 = nullptr;
    QMenu *PopupMenu3 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QTimer *DoorTimer = nullptr;
};
