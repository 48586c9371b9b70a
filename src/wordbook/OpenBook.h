#pragma once

#include "lib/FileError.h"
#include "wordbook/BookWriter.h"
#include "wordbook/WordBook.h"
#include "wordbook/WordBookFile.h"
#include "wordbook/WordList.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// The word book that is open: the book, its file and the file's stamp, and the lists of
/// changes that can be undone and redone. Every change is held at once and written to the file
/// in the background (BookWriter), in the order of the changes; when a write fails, every
/// change not yet written is taken back, newest first, so that the book, the file and the lists
/// agree again. Nothing is shown from here: each change returns what it came to, and the
/// signals tell the word list which rows changed and the page how the writes went.
class OpenBook : public QObject
{
    Q_OBJECT

public:
    /// What a change to the book is, as the undo captions name it.
    enum class ChangeKind { Register, Insert, Edit, Delete, Move, Sort, Properties };

    /// What a change came to.
    enum class Outcome {
        Saving,         ///< the book holds the change and its write is under way; a failure
                        ///< comes as WriteFailed, the change taken back
        ChangedOnDisk,  ///< the book holds it, unwritten: another program changed the file
                        ///< since it was read; Overwrite or Reread decides
        Refused,        ///< nothing to change (no book open, a row out of range, nothing to undo)
    };
    struct ChangeResult {
        Outcome outcome = Outcome::Refused;
        /// The row the change left the word at (to be selected); none when no single word is
        /// concerned (a word deleted, a sort).
        std::optional<qsizetype> row;
        bool Saving() const { return outcome == Outcome::Saving; }
    };

    /// Work on a large book that the user waits for.
    enum class LongWork { Reading, Sorting };
    /// Runs work and returns when it is done.
    using LongWorkRunner = std::function<void(LongWork kind, const std::function<void()> &work)>;
    /// Books of at least this many bytes are read, and of this many words sorted, by the runner.
    static constexpr qint64 kLongReadBytes = qint64(4) << 20;
    static constexpr qsizetype kLongSortWords = 20000;

    explicit OpenBook(QObject *parent = nullptr);
    /// Waits for the writes under way: a change is never lost by closing.
    ~OpenBook() override;

    const WordBook &Book() const { return book_; }

    /// Reads folder/fileName as the open book. A missing file changes nothing; any other
    /// outcome replaces the book (see ReadWordBook). The undo and redo lists of a book stay with
    /// its file while the file is as this book left it: opening it again (after another book,
    /// the training or another folder) brings them back; a file changed by another program since
    /// drops them (HistoryDropped).
    WordBookReadResult Open(const QString &folder, const QString &fileName);
    /// Reads the open book's file again, dropping a change waiting for Overwrite.
    WordBookReadResult Reread();
    /// No book is open.
    void Close();
    /// The book is only a header (the training took it): no words, nothing to undo.
    void OpenHeader(const QString &folder, const QString &fileName, const QString &title, const QString &group,
                    const QString &typeName);
    /// The open book is only its header: it takes no change (writing it would leave its file
    /// without its words) until its words are read (Reread).
    bool HeaderOnly() const { return headerOnly_; }

    /// A word before row (row == the number of words: after the last, a registration).
    ChangeResult Insert(qsizetype row, const WordEntry &word);
    ChangeResult Replace(qsizetype row, const WordEntry &word);
    ChangeResult Remove(qsizetype row);
    /// The word at from so that it stands at to afterwards (both 0-based).
    ChangeResult Move(qsizetype from, qsizetype to);
    ChangeResult Sort(WordField field, int direction);
    ChangeResult SetProperties(const QString &title, const QString &group, const QString &typeName);
    ChangeResult Undo();
    ChangeResult Redo();
    /// After ChangedOnDisk: writes the waiting change over the other program's.
    ChangeResult Overwrite();
    /// After ChangedWhileWriting: writes the book, with every change not yet written, over the
    /// other program's save.
    void OverwriteOtherSave();
    /// Whether a write found another program's save and waits for OverwriteOtherSave or a
    /// reread (which drops the unwritten changes).
    bool OtherSaveWaiting() const { return otherSaveWaiting_; }
    /// Drops the undo and redo lists (the user was told, as when answering a reread).
    void ForgetHistory();

    std::optional<ChangeKind> UndoKind() const;
    std::optional<ChangeKind> RedoKind() const;

    /// Who runs the long work; without one it runs at once on the caller's thread. The work
    /// reads only its own copies, so a runner may hand it to another thread.
    void SetLongWorkRunner(LongWorkRunner runner) { longWork_ = std::move(runner); }

    /// Whether changes wait to be written or are being written.
    bool Writing() const { return !unwritten_.empty(); }
    /// Waits until every change is written (or taken back after a failed write, with
    /// WriteFailed): for whoever reads the book's file next.
    void FinishWrites();

signals:
    void RowsAboutToBeInserted(qsizetype first, qsizetype last);
    void RowsInserted();
    void RowsAboutToBeRemoved(qsizetype first, qsizetype last);
    void RowsRemoved();
    /// The word at from comes to stand at to.
    void RowAboutToMove(qsizetype from, qsizetype to);
    void RowMoved();
    void RowChanged(qsizetype row);
    void OrderAboutToChange();
    /// The words were put into a new order: newRow[k] is where the word of row k stands now.
    void OrderChanged(const std::vector<qsizetype> &newRow);
    /// Title, group or type changed.
    void HeaderChanged();
    void BookAboutToBeReplaced();
    /// Another book (or none, or the same read again) is open.
    void BookReplaced();
    /// What can be undone or redone changed.
    void UndoStateChanged();
    /// Writing() changed.
    void WritingChanged(bool writing);
    /// A write failed: every change it held is taken back (the rows told as for an undo), and
    /// the book and the lists are as the file holds them.
    void WriteFailed(const FileError &error);
    /// Another program saved the file while changes were being written: nothing was written
    /// over it, the book still holds the changes, and OverwriteOtherSave or a reread decides.
    void ChangedWhileWriting();
    /// A file opened again had been changed by another program, so the undo and redo lists made
    /// on it are gone.
    void HistoryDropped();

private:
    struct Command {
        ChangeKind kind = ChangeKind::Edit;
        qsizetype row = 0;
        qsizetype to = 0;                ///< Move: where the word goes
        WordEntries::Held held;          ///< Insert/Delete: the word; Edit: the other version
        std::vector<qsizetype> order;    ///< Sort: order[k] is the row the k-th word comes from
        std::vector<qsizetype> inverse;  ///< Sort: inverse[k] is the row the k-th word goes to
        /// Sort: the words already in the order the next apply puts them in, made beside the
        /// window's thread.
        std::optional<WordEntries> sorted;
        std::array<QString, 3> header;  ///< Properties: the other title, group and type
    };
    /// Where a command, once applied, is filed: a new change, an undo or a redo.
    enum class Direction { New, Undo, Redo };

    /// Applies a command (forward) or takes it back, telling the rows; returns the row to select.
    std::optional<qsizetype> Apply(Command &command, bool forward);
    /// Applies a command and has the book written; files it as its direction says.
    ChangeResult Run(Command command, Direction direction);
    /// Files the applied pending command and hands a copy of the book to the writer.
    ChangeResult WritePending(bool overwriteChanges = false);
    /// Takes the writer's outcomes: a written copy confirms its changes and brings the file's
    /// stamp; a failed one takes back every unwritten change.
    void TakeWriteOutcomes();
    /// Takes back the unwritten changes, newest first, each to the list it came from.
    void TakeBackUnwritten();
    /// Before a large sort of list is undone or redone: the writes end, so that none is taken
    /// back while the sort runs beside the window's thread.
    void SettleBeforeLongSort(const std::vector<Command> &list);
    void ReplaceBook(WordBook book);

    WordBook book_;
    bool headerOnly_ = false;
    std::vector<Command> undo_;
    std::vector<Command> redo_;
    /// A change the book holds while the caller decides about another program's change.
    struct Pending {
        Command command;
        Direction direction;
        std::optional<qsizetype> row;
    };
    std::optional<Pending> pending_;
    /// A change held and filed but not yet confirmed written, and what filing it undid.
    struct Unwritten {
        std::uint64_t sequence = 0;
        Direction direction = Direction::New;
        std::vector<Command> droppedRedo;  ///< New: the redo list it cleared
    };
    std::vector<Unwritten> unwritten_;
    bool otherSaveWaiting_ = false;
    /// The last book put aside with a history, kept whole while its file stays as it was:
    /// its commands refer to the lines of the text it read, so they go with the book itself.
    struct ParkedBook {
        WordBook book;
        WordBookReadResult read;
        std::vector<Command> undo;
        std::vector<Command> redo;
    };
    std::optional<ParkedBook> parked_;
    /// A book of at most this many bytes keeps its history while put aside; a larger one would
    /// hold its memory beside the next book's.
    static constexpr qint64 kParkedBookBytes = qint64(4) << 20;
    /// What reading the open book came to.
    WordBookReadResult lastRead_;
    /// Whether the open book is all its file holds, nothing waiting to be written.
    bool FileHoldsBook() const;
    /// Whether book's file is still as book was read or last written.
    static bool FileAsLeft(const WordBook &book);
    std::uint64_t sequence_ = 0;
    /// Bumped when unwritten changes are taken back or another book opens: the writer refuses
    /// copies of an older generation after a failure.
    std::uint64_t generation_ = 0;
    std::unique_ptr<BookWriter> writer_;
    LongWorkRunner longWork_;
    /// Counts the changes applied to the book, taken back ones included.
    std::uint64_t changeCount_ = 0;
    /// Counts the books opened (or closed) here.
    std::uint64_t bookSerial_ = 0;
    void RunLong(bool isLong, LongWork kind, const std::function<void()> &work);
};
