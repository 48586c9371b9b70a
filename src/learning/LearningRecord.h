#pragma once

#include "learning/LearningTypes.h"
#include "learning/StabilityBands.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QSqlDatabase;

/// The learning record: every judged question and each word's box, kept in one SQLite file
/// beside the program's other system files. Word books stay untouched: a word is known by its
/// book and its foreign and Japanese texts, so rows may move and books may be copied.
///
/// Each write is one short transaction in WAL mode on the calling thread; a write that fails
/// (the file locked by another program, the disk full) leaves the record unavailable for the
/// rest of the run, and the quiz goes on without it.
class LearningRecord
{
public:
    /// desiredRetention: the chance of recall at which a word falls due (see FsrsScheduler).
    explicit LearningRecord(double desiredRetention = FsrsScheduler::DefaultRetention);
    ~LearningRecord();
    LearningRecord(const LearningRecord &) = delete;
    LearningRecord &operator=(const LearningRecord &) = delete;

    /// Opens the record file, creating it (or the tables of an empty file) when needed and
    /// bringing an older schema up to date. None when the record can be kept; otherwise why
    /// not, and the record stays unavailable (the file is left as it is).
    std::optional<RecordProblem> Open(const QString &path);
    bool Available() const;
    /// Why the record is not kept: the open's problem, or the first write that failed.
    std::optional<RecordProblem> Problem() const;

    /// The chance of recall at which a word falls due, clamped to the model's range; it
    /// applies to the judgements recorded from then on.
    void SetDesiredRetention(double retention);
    double DesiredRetention() const;

    /// Writes a judgement under a new unique id. On its word's first judgement in a question:
    /// - the box: wrong drops it to 0 at any time; right moves it one box up (at most TopBox)
    ///   only if it has not gone up yet that calendar day, so repeats within a day never carry
    ///   a word up more than one box, while a lapse the same day still counts;
    /// - the memory state: scheduled by FsrsScheduler with the grade of the answer (only the
    ///   word's first judgement of a calendar day moves it).
    /// A judgement dated after now counts as made now for both. False when it could not be
    /// written (the record is unavailable from then on).
    bool RecordJudgement(const JudgementRecord &judgement);
    /// Writes the score of a finished set.
    bool RecordSet(const BookKey &book, const SetRecord &set);

    /// A word's texts were edited in its book: its box, memory state and judgements go to the
    /// new texts in one transaction. When the new texts already have a record (two words made
    /// one by the edit), the judgements of both are kept under the new texts, and the box and
    /// memory state are those of the word with more judgements (the edited one on a tie).
    /// True also when there was nothing to carry; false when the write failed.
    bool RenameWord(const BookKey &book, const WordKey &oldWord, const WordKey &newWord);
    /// Words moved from one book to another: each carries its record as RenameWord does.
    bool MoveWords(const BookKey &fromBook, const BookKey &toBook, const QList<WordKey> &words);
    /// Deletes everything recorded of a book: its words, judgements, sets and memory states.
    bool ForgetBook(const BookKey &book);
    /// Keeps a book's record but under a key no book file can have (its file name followed by
    /// "/" and a unique id; a file name holds no "/"), so that a new book of the same name
    /// starts without it. The record stays in the file, with its title.
    bool DetachBook(const BookKey &book);
    /// A book renamed or moved (its language, folder or file name, or only its title): its
    /// record follows. A record already under the new key is not the book's own and is
    /// detached first.
    bool RenameBook(const BookKey &oldKey, const BookKey &newKey);

    /// The box of each recorded word of a book.
    QHash<WordKey, int> Boxes(const BookKey &book) const;
    /// Whether anything of a book is recorded (one indexed look-up; no book needs reading).
    bool KnowsBook(const BookKey &book) const;
    /// Whether a book has recorded words below the top box (cheap: no book needs reading).
    bool HasWordsBelowTop(const BookKey &book) const;
    /// Whether a book has recorded words in the top box.
    bool HasWordsInTop(const BookKey &book) const;

    /// The rows of words (parallel to the book's rows) to review: recorded words below the top
    /// box that are still in the book, lowest box first, the longest unasked first within a
    /// box; at most limit rows.
    QList<ReviewWord> ReviewWords(const BookKey &book, const QList<WordKey> &words, int limit) const;
    /// How many words of the book stand in each box, and how many were never asked.
    BoxCounts CountBoxes(const BookKey &book, const QList<WordKey> &words) const;
    /// How many words of the book stand in each band of memory stability (one indexed query):
    /// a word without a record is not asked, a recorded word without a memory state is below a
    /// day. The mastered share and the learning chart count these.
    BandCounts CountBands(const BookKey &book, const QList<WordKey> &words) const;
    /// The scores of a book's finished sets, oldest first.
    QList<SetRecord> SetScores(const BookKey &book) const;

    /// The memory state of each scheduled word of a book.
    QHash<WordKey, MemoryState> MemoryStates(const BookKey &book) const;
    /// The words of a book due at or before a time, the longest overdue first (one indexed
    /// range; no book needs reading).
    QList<DueWord> DueWords(const BookKey &book, const QDateTime &by) const;
    /// The same across all books, or across the books of one language when it is given.
    QList<DueWord> DueWords(const QDateTime &by, const QString &language = QString()) const;
    /// How many words DueWords(by, language) would give, counted without reading them (one
    /// COUNT over the same range); 0 while the record is unavailable.
    int CountDueWords(const QDateTime &by, const QString &language = QString()) const;
    /// The weakest limit words of DueWords(by, language), in WeakestFirst's order (lowest
    /// stability, then the longest overdue), read without the others.
    QList<DueWord> WeakestDueWords(const QDateTime &by, const QString &language, int limit) const;
    /// When the first word of the language (all languages when empty) falls due after a time,
    /// read as one MIN over the due index; none when no word does or the record is unavailable.
    std::optional<QDateTime> NextDueAfter(const QDateTime &after, const QString &language = QString()) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
