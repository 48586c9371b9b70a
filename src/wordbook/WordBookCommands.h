#pragma once

#include "pads/TIPAboard.h"
#include "wordbook/OpenBook.h"
#include "wordbook/TRegFrm.h"
#include "wordbook/WordBook.h"
#include "wordbook/WordBookFile.h"

#include <QObject>

#include <array>
#include <functional>

class CompositionEngine;
class QAction;
class QWidget;
class SettingsStore;
class SpeechPlayer;
class WordListView;
struct AppPaths;
struct FileError;
struct Settings;

/// The main window's actions that the word-book page enables and runs.
struct WordBookActions {
    QAction *NewWordBook, *ChangeProp, *DelWB, *CloseWB, *InitWB, *OpenWB;
    QAction *RegWord, *ModWord, *DelWord, *MoveWord;
    QAction *N501, *bookG1;            ///< the dictionary and the grammar set
    QAction *ExportText, *ImportText;  ///< the exchange with flash-card programs
    QAction *UndoWord, *RedoWord;      ///< undo and redo of the open book's changes
};

/// The 単語帳 menu's commands on the open book and the current folder: register, edit, delete,
/// move and sort words, undo and redo, the book's properties, a new book, closing and deleting
/// a book, the generated sets. Each asks its questions; a change goes through OpenBook, and a
/// file that another program saved meanwhile is overwritten only when the user says so. A
/// failed write is told and its changes are taken back; the dialogs that typed a change wait
/// for its write. What the book list and the status bar must show afterwards is announced.
class WordBookCommands : public QObject
{
    Q_OBJECT

public:
    /// folderPath: the current folder, where books are made, deleted and read. page: the parent
    /// of the questions and dialogs.
    WordBookCommands(OpenBook &openBook, SettingsStore &store, const AppPaths &paths, WordBookActions actions,
                     WordListView *list, std::function<QString()> folderPath, QWidget *page);

    /// What the word dialog's pads need.
    void SetWordDialogServices(CompositionEngine *engine, TIPAboard::Context phonetic);
    /// Who speaks the words and suggests their IPA in the word dialog, and the book's language.
    void SetSpeech(SpeechPlayer *speech, std::function<QString()> languageCode);

    /// 単語の登録: the word dialog, with the main window's input area and second field.
    void RegWordExecute(const QString &memo, const QString &edit);
    /// 単語の編集: the word dialog for the selected word.
    void ModWordExecute();
    /// Sorts the book by a column of the word list, after asking; each click turns the order.
    void SortByColumn(int column);
    /// A new book through the new-book dialog: empty, or holding words (taken from a text file).
    bool NewBook(const QList<WordEntry> &words, const QString &proposedTitle);
    /// Waits until the open book's changes are in its file, asking first about another
    /// program's save that a write found.
    void FinishWrites();

signals:
    /// A word was registered with RegClearFlg on: the input areas are emptied.
    void ClearInputAreasRequested();
    /// The words of a book the training took by its header alone were read before a change.
    void WordsRead(const WordBookReadResult &result);
    /// The user kept another program's save of the open book: it is to be read again from its
    /// file (its history is gone).
    void RereadWanted();
    /// The open book's word count may have changed.
    void CountChanged();
    /// The open book's title, group or type changed, and the change is in its file.
    void HeaderChanged();
    /// A new book file was made in the current folder.
    void BookCreated(const QString &fileName);
    /// The open book's file was deleted.
    void BookDeleted(const QString &fileName, const QString &title);
    /// A word of the open book took other texts (the word dialog's edit, or its undo or redo),
    /// and the change is in its file: whoever keeps what is known of the word follows it.
    /// Not announced while the book still holds the old texts in another row.
    void WordTextsChanged(const QString &fileName, const WordEntry &before, const WordEntry &after);
    /// The user closed the open book.
    void BookClosed();
    /// The generated sets were made in bookG (or failed, told): that folder is to be shown.
    void SetsGenerated();

private:
    void CloseWBExecute();
    void DelWBExecute();
    void ChangePropExecute();
    void GenerateSet(bool dictionary);
    void DelWordExecute();
    void MoveWordExecute();
    /// Undoes (or redoes) the last change of the open book and selects the word it concerns.
    void UndoWordExecute(bool undo);
    /// The undo and redo actions say what they would undo or redo.
    void ShowUndoState();

    /// What the word dialog needs of the page.
    TRegFrm::Context WordDialogContext() const;
    /// Whether a book is open to take a change; tells the user when none is.
    bool MayChangeBook();
    /// The word dialog's register and insert; false keeps the dialog open.
    bool RegisterWord(const TRegFrm::Result &result);
    /// The word dialog's edit of the word at row, which showed original; false keeps it open.
    bool EditWord(qsizetype row, const WordEntry &original, WordEntry word);
    /// Settles the result of a change to the open book: when another program changed the file
    /// since it was read, asks whether to overwrite it, and reads the book again when the user
    /// keeps that change. True when the book holds the change and its write is under way (a
    /// failure is told by ShowWriteFailure).
    bool Settle(OpenBook::ChangeResult &result);
    /// The question about another program's save of the open book: true to overwrite it.
    bool AskOverwriteOtherSave();
    /// Reads the book again after another program's save, dropping the history made before it.
    void RereadAfterOtherSave();
    /// Asks about another program's save that a write found, if one waits.
    void SettleOtherSave();
    /// Whether word still stands at row (a failed write taken back meanwhile moves words);
    /// tells the user when not.
    bool StillAt(qsizetype row, const WordEntry &word);
    /// Waits, with the window answering, until the open book's writes have ended; false when
    /// one failed (its changes are taken back). For the dialogs that stay open on a failure.
    bool WaitForWrite();
    /// A background write failed and its changes were taken back: the list shows the book as
    /// its file holds it, and the user is told why.
    void ShowWriteFailure(const FileError &error);
    /// Announces WordTextsChanged when the foreign or Japanese text of a word changed.
    void AnnounceWordEdit(const WordEntry &before, const WordEntry &after);
    /// The open book's title and file name, as the questions about it begin.
    QString BookLines() const;

    OpenBook &openBook_;
    const WordBook &book_ = openBook_.Book();
    SettingsStore &store_;
    const Settings &settings_;
    const AppPaths &paths_;
    WordBookActions actions_;
    WordListView *list_;
    std::function<QString()> folderPath_;
    QWidget *page_;
    CompositionEngine *engine_ = nullptr;
    TIPAboard::Context phoneticContext_;
    SpeechPlayer *speech_ = nullptr;
    std::function<QString()> languageCode_;
    std::array<int, 7> sortDirections_{1, 1, 1, 1, 1, 1, 1};
};
