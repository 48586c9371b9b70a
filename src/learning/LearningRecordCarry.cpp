// The learning record carried along with the program's edits: a word's texts edited, words
// moved to another book, a book forgotten, detached or renamed.
#include "learning/LearningRecordImpl.h"
#include "learning/StoredText.h"

#include <QUuid>

using namespace learning_record;

// Prepares, binds by position and runs one statement. Any failure is stored in failure, so the
// enclosing Write can report it and roll back.
bool LearningRecord::Impl::Exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        failure = query.lastError();
        return false;
    }
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    return Run(query);
}

bool LearningRecord::Impl::FindBook(const BookKey &book, std::optional<qint64> &bookId)
{
    Statements &s = *statements;
    if (!LookUpBook(book))
        return false;
    // A missing row is not an error; false comes only from a failed look-up. finish() releases the
    // shared prepared statement so that it can be run again within the same transaction.
    bookId = s.findBook.next() ? std::optional(s.findBook.value(0).toLongLong()) : std::nullopt;
    s.findBook.finish();
    return true;
}

bool LearningRecord::Impl::FindWord(qint64 bookId, const WordKey &word, std::optional<qint64> &wordId)
{
    Statements &s = *statements;
    if (!LookUpWord(bookId, word))
        return false;
    wordId = s.findWord.next() ? std::optional(s.findWord.value(0).toLongLong()) : std::nullopt;
    s.findWord.finish();
    return true;
}

bool LearningRecord::Impl::CarryWord(qint64 wordId, qint64 toBookId, const WordKey &newWord)
{
    std::optional<qint64> targetId;
    if (!FindWord(toBookId, newWord, targetId))
        return false;
    // The new texts already name this very row, so there is nothing to move.
    if (targetId == wordId)
        return true;
    // No row has the new texts yet, so the row itself moves. Judgements and memory rows keep their
    // own copies of book_id, so they must follow.
    if (!targetId)
        return Exec(QStringLiteral("UPDATE words SET book_id = ?, foreign_text = ?, japanese = ? WHERE id = ?"),
                    {toBookId, ToStored(newWord.foreign), ToStored(newWord.japanese), wordId}) &&
               Exec(QStringLiteral("UPDATE judgements SET book_id = ? WHERE word_id = ?"), {toBookId, wordId}) &&
               Exec(QStringLiteral("UPDATE memory SET book_id = ? WHERE word_id = ?"), {toBookId, wordId});

    // Two words made one: the whole log stays, under the row of the new texts; the box and the
    // memory state are those of the word the log knows better.
    QSqlQuery counts(db);
    if (!Exec(counts,
              QStringLiteral("SELECT (SELECT COUNT(*) FROM judgements WHERE word_id = ?),"
                             " (SELECT COUNT(*) FROM judgements WHERE word_id = ?)"),
              {wordId, *targetId}) ||
        !counts.next())
        return false;
    // For example, 3 judgements on the edited word against 5 on the target lets the target win. A
    // 4–4 tie goes to the edited word because the comparison uses >=.
    const bool editedWins = counts.value(0).toLongLong() >= counts.value(1).toLongLong();
    counts.finish();
    // When the edited word wins, its box fields are copied onto the target row, and its memory
    // replaces the target's. Otherwise its own memory is dropped and the target keeps its box and
    // memory.
    if (editedWins) {
        if (!Exec(QStringLiteral("UPDATE words SET (box, first_judged_ms, raised_ms) ="
                                 " (SELECT box, first_judged_ms, raised_ms FROM words WHERE id = ?) WHERE id = ?"),
                  {wordId, *targetId}) ||
            !Exec(QStringLiteral("DELETE FROM memory WHERE word_id = ?"), {*targetId}) ||
            !Exec(QStringLiteral("UPDATE memory SET word_id = ?, book_id = ? WHERE word_id = ?"),
                  {*targetId, toBookId, wordId}))
            return false;
    } else if (!Exec(QStringLiteral("DELETE FROM memory WHERE word_id = ?"), {wordId})) {
        return false;
    }
    // The edited row is deleted only after every judgement and memory row has left it, since the
    // foreign keys are checked.
    return Exec(QStringLiteral("UPDATE judgements SET word_id = ?, book_id = ? WHERE word_id = ?"),
                {*targetId, toBookId, wordId}) &&
           Exec(QStringLiteral("DELETE FROM words WHERE id = ?"), {wordId});
}

// For example, a file name "words.csv" becomes "words.csv/" followed by a fresh id without braces.
bool LearningRecord::Impl::Detach(qint64 bookId)
{
    return Exec(QStringLiteral("UPDATE books SET file_name = file_name || '/' || ? WHERE id = ?"),
                {QUuid::createUuid().toString(QUuid::WithoutBraces), bookId});
}

bool LearningRecord::Impl::CarryWords(const BookKey &from, const BookKey &to,
                                      const QList<std::pair<WordKey, WordKey>> &moves)
{
    // A book without a name or a word without text has no record to carry or to take.
    if (!to.IsValid())
        return available;
    // Everything below runs in one transaction. Any false rolls it back and leaves the record
    // unavailable.
    return WriteRecordedBook(from, [&](qint64 fromId) {
        std::optional<qint64> toId;
        for (const auto &[oldWord, newWord] : moves) {
            // A word without foreign text can have no record, so it is skipped rather than failing
            // the move.
            if (oldWord.foreign.isEmpty() || newWord.foreign.isEmpty())
                continue;
            std::optional<qint64> wordId;
            if (!FindWord(fromId, oldWord, wordId))
                return false;
            if (!wordId)
                continue;
            // The other book's row is made only when a word brings a record to it.
            if (!toId) {
                qint64 id = 0;
                if (!WriteBook(to, id))
                    return false;
                toId = id;
            }
            if (!CarryWord(*wordId, *toId, newWord))
                return false;
        }
        return true;
    });
}

bool LearningRecord::RenameWord(const BookKey &book, const WordKey &oldWord, const WordKey &newWord)
{
    // Identical keys carry nothing; the result only tells whether the record is open.
    if (oldWord == newWord)
        return impl_->available;
    return impl_->CarryWords(book, book, {{oldWord, newWord}});
}

bool LearningRecord::MoveWords(const BookKey &fromBook, const BookKey &toBook, const QList<WordKey> &words)
{
    // Each word is paired with itself: its texts stay the same and only its book changes.
    QList<std::pair<WordKey, WordKey>> moves;
    moves.reserve(words.size());
    for (const WordKey &word : words)
        moves.append({word, word});
    return impl_->CarryWords(fromBook, toBook, moves);
}

bool LearningRecord::ForgetBook(const BookKey &book)
{
    // A book without a record makes this return true without deleting anything.
    return impl_->WriteRecordedBook(book, [&](qint64 bookId) {
        // The rows that point at others go first: the foreign keys are checked.
        for (const QString &sql :
             {QStringLiteral("DELETE FROM memory WHERE book_id = ?"),
              QStringLiteral("DELETE FROM judgements WHERE book_id = ?"),
              QStringLiteral("DELETE FROM sets WHERE book_id = ?"),
              QStringLiteral("DELETE FROM words WHERE book_id = ?"), QStringLiteral("DELETE FROM books WHERE id = ?")})
            if (!impl_->Exec(sql, {bookId}))
                return false;
        return true;
    });
}

bool LearningRecord::DetachBook(const BookKey &book)
{
    return impl_->WriteRecordedBook(book, [&](qint64 bookId) { return impl_->Detach(bookId); });
}

bool LearningRecord::RenameBook(const BookKey &oldKey, const BookKey &newKey)
{
    // A new key with no name writes nothing, as in CarryWords.
    if (!newKey.IsValid())
        return impl_->available;
    return impl_->WriteRecordedBook(oldKey, [&](qint64 oldId) {
        std::optional<qint64> newId;
        if (!impl_->FindBook(newKey, newId))
            return false;
        // A record already under the new key is not this book's own.
        if (newId && *newId != oldId && !impl_->Detach(*newId))
            return false;
        return impl_->Exec(
            QStringLiteral("UPDATE books SET language = ?, folder = ?, file_name = ?, title = ? WHERE id = ?"),
            {newKey.language, newKey.folder, newKey.fileName, ToStored(newKey.title), oldId});
    });
}
