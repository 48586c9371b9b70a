#pragma once

// The learning record's private side, shared by its files: LearningRecord.cpp opens the file
// and brings it up to date, LearningRecordWrites.cpp records judgements and sets,
// LearningRecordReads.cpp reads boxes, bands, review words and due words, and
// LearningRecordCarry.cpp carries a record to edited words and renamed, forgotten or detached
// books.

#include "learning/LearningLogging.h"
#include "learning/LearningRecord.h"
#include "learning/LearningSchema.h"
#include "learning/RecordErrors.h"
#include "learning/ReviewGrading.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <optional>
#include <utility>

namespace learning_record {

/// A time as the record stores it: milliseconds since the epoch; an invalid time is now.
inline qint64 Millis(const QDateTime &time)
{
    return (time.isValid() ? time : QDateTime::currentDateTimeUtc()).toMSecsSinceEpoch();
}

inline QDateTime FromMillis(qint64 millis)
{
    return QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC);
}

}  // namespace learning_record

struct LearningRecord::Impl {
    /// The statements of every write, prepared once at the open.
    struct Statements {
        explicit Statements(const QSqlDatabase &db)
            : findBook(db), insertBook(db), retitleBook(db), findWord(db), insertWord(db), insertJudgement(db),
              moveBox(db), insertSet(db), findMemory(db), writeMemory(db)
        {
        }
        QSqlQuery findBook, insertBook, retitleBook, findWord, insertWord, insertJudgement, moveBox, insertSet,
            findMemory, writeMemory;
    };
    /// Why an open leaves the file alone: the kind and the database's words.
    using Refused = std::pair<RecordProblem::Kind, QString>;

    explicit Impl(double desiredRetention) : scheduler(desiredRetention) {}

    FsrsScheduler scheduler;
    QString connection;
    QString path;
    QSqlDatabase db;
    std::unique_ptr<Statements> statements;
    bool available = false;
    std::optional<RecordProblem> problem;
    /// The error of the statement that failed inside a write.
    QSqlError failure;

    ~Impl() { Close(); }

    // The open (LearningRecord.cpp).

    /// Every query goes before the connection is removed, as Qt requires.
    void Close();
    std::optional<RecordProblem> FailOpen(RecordProblem::Kind kind, const QString &text);
    std::optional<RecordProblem> OpenFile();
    /// Why a file must be left as it is, from what its inspection found.
    static std::optional<Refused> Refusal(const learning_schema::Inspection &inspection);
    QSqlError SetConnectionPragmas();
    /// Brings an empty or older file up to date in one transaction, or says why not.
    std::optional<Refused> UpgradeUnderLock();
    bool Prepare();
    /// Each word's memory state from the first judgements of its log, as RecordJudgement would
    /// have moved it: for a record from before the states were kept. Runs after Prepare.
    bool ReplayMemory();

    bool Run(QSqlQuery &query)
    {
        if (query.exec())
            return true;
        failure = query.lastError();
        return false;
    }
    bool Run(const QString &sql)
    {
        QSqlQuery query(db);
        if (query.exec(sql))
            return true;
        failure = query.lastError();
        return false;
    }

    /// Runs work in one write transaction. On any failure the transaction is rolled back and
    /// the record becomes unavailable: later writes return false at once.
    template <typename Work> bool Write(Work work)
    {
        if (!available)
            return false;
        if (Run(QStringLiteral("BEGIN IMMEDIATE")) && work() && Run(QStringLiteral("COMMIT")))
            return true;
        const QSqlError error = failure;
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));  // nothing to roll back when BEGIN failed
        Close();
        problem = RecordProblem{learning_record::KindOnWrite(error), path, learning_record::SystemText(error)};
        qCWarning(lcLearning) << "The learning record stops:" << path << learning_record::SystemText(error);
        return false;
    }

    // Judgements and sets (LearningRecordWrites.cpp).

    /// Runs the look-up of a book's row (id, title) or of a word's row (id, box, last raise);
    /// the caller steps to the row and finishes the statement.
    bool LookUpBook(const BookKey &book);
    bool LookUpWord(qint64 bookId, const WordKey &word);
    /// The book's row, made on its first write; its title follows the book's.
    bool WriteBook(const BookKey &book, qint64 &bookId);
    /// The word's row, box and last raise, made at box 0 on its first write.
    bool WriteWord(qint64 bookId, const WordKey &word, qint64 &wordId, int &box, std::optional<qint64> &raisedMs);
    /// Moves the word's memory state by a judgement.
    bool ScheduleWord(qint64 bookId, qint64 wordId, ReviewGrade grade, const QDateTime &when, const QDateTime &now);
    /// Writes a word's memory state.
    bool WriteMemory(qint64 bookId, qint64 wordId, const MemoryState &state);

    // The reads (LearningRecordReads.cpp).

    std::optional<qint64> BookId(const BookKey &book) const;
    /// Whether a book has a recorded word whose box meets condition (against TopBox).
    bool HasWordsWhere(const BookKey &book, const QString &condition) const;
    /// The due words where condition holds, in order (an ORDER BY with an optional LIMIT).
    QList<DueWord> Due(const QString &condition, const QVariantList &values,
                       const QString &order = QStringLiteral("m.due_ms, m.word_id")) const;
    /// The condition of the due words by a time, of one language when it is given.
    static QString DueCondition(const QDateTime &by, const QString &language, QVariantList &values);
    QSqlQuery Select(const QString &sql) const
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(sql);
        return query;
    }
    bool RunRead(QSqlQuery &query) const
    {
        if (query.exec())
            return true;
        qCWarning(lcLearning) << "A read of the learning record failed:"
                              << learning_record::SystemText(query.lastError());
        return false;
    }

    // Carrying a record (LearningRecordCarry.cpp).

    /// Runs one statement with bound values inside a write.
    bool Exec(QSqlQuery &query, const QString &sql, const QVariantList &values);
    bool Exec(const QString &sql, const QVariantList &values)
    {
        QSqlQuery query(db);
        return Exec(query, sql, values);
    }
    /// The row of a book or of a word of a book inside a write; none when it has no record.
    bool FindBook(const BookKey &book, std::optional<qint64> &bookId);
    bool FindWord(qint64 bookId, const WordKey &word, std::optional<qint64> &wordId);
    /// Runs work on the row of a book the record knows, in one write transaction: false while
    /// the record is unavailable, true without writing when the book has no name or no record.
    template <typename Work> bool WriteRecordedBook(const BookKey &book, Work work)
    {
        if (!available)
            return false;
        if (!book.IsValid())
            return true;
        return Write([&] {
            std::optional<qint64> bookId;
            if (!FindBook(book, bookId))
                return false;
            return !bookId || work(*bookId);
        });
    }
    /// Moves a word's row to a book and texts; when a row of those texts is there already,
    /// the two become one (see RenameWord).
    bool CarryWord(qint64 wordId, qint64 toBookId, const WordKey &newWord);
    /// Carries each (old, new) word's record from one book to the other (or the same) in one
    /// transaction.
    bool CarryWords(const BookKey &from, const BookKey &to, const QList<std::pair<WordKey, WordKey>> &moves);
    /// Moves a book's row to a key that no book file can have.
    bool Detach(qint64 bookId);
};
