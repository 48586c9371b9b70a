#pragma once

#include "pads/TIPAboard.h"
#include "wordbook/BookListModel.h"
#include "wordbook/OpenBook.h"
#include "wordbook/WordBook.h"
#include "wordbook/WordBookCommands.h"

#include <QWidget>

#include <functional>
#include <optional>

class BookPanel;
class BookTextExchange;
class CompositionEngine;
class LanguageState;
class SettingsStore;
class SpeechPlayer;
class StatusProgress;
class WordListView;
struct AppPaths;
struct Settings;

/// The word-book page: the word list (WordListView) beside the book panel (BookPanel), over
/// the open book, with the 単語帳 menu's commands (WordBookCommands). It lays them out, follows
/// the settings it shows and forwards between them: the book chosen in the panel opens in the
/// list, the folder chosen is listed. The current folder is the setting CurrentFolderIndex. It
/// announces the open book's title, the folder and its total, and long work, for the window's
/// status bar.
class WordBookPage : public QWidget
{
    Q_OBJECT

public:
    /// The page follows the settings it shows: the word list's row height and fonts, the
    /// folders' names.
    WordBookPage(SettingsStore &store, const AppPaths &paths, WordBookActions actions, QWidget *parent);
    ~WordBookPage() override;

    /// Sets the captions and the state the settings give (at start-up).
    void InitCaptions(const LanguageState &language);
    /// The language changed: the word-order captions follow and the folder is chosen again.
    void ShowLanguage(const LanguageState &language);
    /// The first show: the book list is filled.
    void FormShow();

    /// Chooses the folder 0 (bookA), 1 (bookG) or 2 (bookS) and lists its books.
    void SelectFolder(int kind);
    int CurrentFolder() const;
    QString CurrentFolderPath() const;
    /// The folder buttons' captions; bookG is called 辞書 with DicNameFlg.
    void CaptionFolderButtons();

    void RefreshBookList();
    void ShowFolderTotal(qsizetype total);
    /// The open book's word count into the rows of that file, and the folder total.
    void UpdateBookCount(const QString &fileName);
    /// Chooses the first book of that file name in the book list; false when it has none.
    bool SelectBookByFileName(const QString &fileName);

    const WordBook &Book() const { return book_; }
    /// The language's display name for the word list's captions.
    void SetLanguageName(const QString &languageName);
    /// The word list's rows take the height LV1LNHeight says (at least a line of its font);
    /// on a hidden page, when it shows.
    void ApplyRowHeight();
    /// Widens the word list's number column to the book's largest number when it needs more room.
    void FitNumberColumn();
    /// The word list is drawn again (its font sizes changed).
    void RepaintWordList();
    /// The word list's column widths into ColWidth0..ColWidth5 (the program ends).
    void SaveColumnWidths();
    /// The selected word's row (0-based), if any.
    std::optional<int> SelectedWord() const;
    /// What the word dialog's pads need.
    void SetWordDialogServices(CompositionEngine *engine, TIPAboard::Context phonetic);
    /// Who speaks the words and suggests their IPA, and the open book's language code ("E" …
    /// "G"); without it the word list has no speech and the word dialog no speech buttons.
    void SetSpeech(SpeechPlayer *speech, std::function<QString()> languageCode);
    /// 単語の登録: the word dialog, with the main window's input area and second field.
    void RegWordExecute(const QString &memo, const QString &edit);
    /// 単語の編集: the word dialog for the selected word.
    void ModWordExecute();
    /// A search hit to edit: its folder is chosen (0 bookA, 1 bookG, 2 bookS), its book file
    /// opened without the panel slide, and the word dialog run for word number (1-based).
    /// Returns whether the book had that word and the dialog ran.
    bool EditSearchHit(int folder, const QString &fileName, qsizetype number);
    /// Slides an open book panel shut without reading the book again when the slide ends.
    void CloseBookPanelOnce();
    /// The training took a book: it is the open book by its header, without its words.
    void TakeTrainingBook(const QString &fileName, const QString &title, const QString &group, const QString &typeName);
    /// No book of the book list is selected.
    void ClearBookSelection();
    /// While opensAtOnce says so, choosing a book opens it at once instead of sliding the panel.
    void SetBookOpensAtOnce(std::function<bool()> opensAtOnce) { opensAtOnce_ = std::move(opensAtOnce); }
    /// The mastered share of each book of a folder (0 bookA, 1 bookG, 2 bookS), parallel to its
    /// rows; empty for a book without record.
    using MasteredShares = std::function<QList<std::optional<int>>(int folderKind, const QList<BookRow> &rows)>;
    /// The book list's 習得 column asks this whenever the list is filled; without it the
    /// column stays empty.
    void SetMasteredShares(MasteredShares shares);
    /// The 習得 column asks for the shares again (a training set changed the record).
    void RefreshMasteredShares();
    /// The 単語帳 menu's commands, whose announcements of changed words and books others follow.
    WordBookCommands *Commands() const { return commands_; }
    /// The rows of the word list.
    qsizetype WordRows() const { return book_.Entries.size(); }
    /// Selects a word (0-based) and scrolls it into view, as a click does.
    void ChooseWord(qsizetype row);
    /// The type of the open book; none while no book is open.
    std::optional<QuestionType> OpenBookType() const;
    bool FillInBookOpen() const { return OpenBookType() == QuestionType::B; }
    /// The open book as a document (its changes, undo and redo).
    const OpenBook &Document() const { return openBook_; }
    /// Waits until the open book's changes are in its file: for whoever reads the file next
    /// (the training, the search).
    void FinishWrites();

signals:
    /// The user switched the word order (the word list exchanges its first and fifth column).
    void WordOrderSwitched(bool foreignFirst);
    /// A double click hands a word to the input areas: the second field's text and the
    /// foreign text (empty: the input area is left as it is).
    void TakeOverRequested(const QString &secondField, const QString &foreign);
    /// A word was registered with RegClearFlg on: the input areas are emptied.
    void ClearInputAreasRequested();
    /// Another book (or none) is open now.
    void OpenBookChanged();
    /// The open book's title as the status bar shows it (empty: no book is open).
    void BookTitleAnnounced(const QString &text);
    /// The current folder and its total of words as the status bar shows them.
    void FolderAnnounced(const QString &text);
    /// Reading, sorting or writing a large book has lasted long enough to be shown, and has ended.
    void LongWorkShown(const QString &caption);
    void LongWorkEnded(const QString &caption);
    /// A book was chosen: the keys go back to the input area.
    void InputFocusRequested();

private:
    /// The book panel's choice of a book: it opens at once or after the panel's slide.
    void BookChosen();
    /// The slide has ended: the selected book opens, unless it is open already.
    void SlideEnded();
    void InitWBExecute();
    void OpenWBExecute();
    /// The user closed the open book: the panel slides and no book is chosen.
    void CloseBook();
    /// The generated sets' folder bookG is shown.
    void ShowSetsFolder();
    BookTextExchange &Exchange();
    void WordOrderClicked(bool foreignFirst);
    /// The book list reads the current folder's books and their shares; the status bar its total.
    void FillBookList();
    /// Reads a book of the current folder into the list; tellUnreadLines: says how many of its
    /// lines are no word (when the user opens it, not when it is read again).
    void ReadBook(QString fileName, bool tellUnreadLines);
    /// Reads the open book again from its file (another program's save was kept).
    void RereadOpenBook();
    /// The list, the captions and the status bar show the book just read; a failure is told.
    void ShowReadBook(const WordBookReadResult &result, bool tellUnreadLines);
    /// The book list and the status bar show the open book's changed title, group and type.
    void ShowChangedHeader();
    void ShowOpenBookTitle();
    /// A StatusProgress whose signals the page announces as long work.
    StatusProgress *MakeProgress();

    SettingsStore &store_;
    const Settings &settings_;
    const AppPaths &paths_;
    WordBookActions actions_;
    OpenBook openBook_;
    const WordBook &book_ = openBook_.Book();
    std::function<bool()> opensAtOnce_;
    MasteredShares masteredShares_;
    QString languageName_;
    BookTextExchange *exchange_ = nullptr;  ///< made at its first use
    bool shown_ = false;

    WordListView *ListView1 = nullptr;
    BookPanel *Panel8 = nullptr;
    WordBookCommands *commands_ = nullptr;
    StatusProgress *writeProgress_ = nullptr;
    StatusProgress *busyProgress_ = nullptr;  ///< reading and sorting a large book
};
