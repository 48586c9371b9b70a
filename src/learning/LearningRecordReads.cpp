// The learning record's reads: a book's boxes, bands of stability, review words, set scores and
// memory states, and the words due by a time with their count.
#include "learning/LearningRecordImpl.h"
#include "learning/StoredText.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

using namespace learning_record;

namespace {

/// The word whose foreign and Japanese texts stand in two columns from column on.
WordKey StoredWord(const QSqlQuery &query, int column)
{
    // Both texts pass through FromStored, so a key read here can be looked up against the caller's
    // WordKeys in a QHash.
    return WordKey{FromStored(query.value(column).toString()), FromStored(query.value(column + 1).toString())};
}

/// The memory state in four columns from column on: difficulty, stability, last review, due.
MemoryState StoredMemory(const QSqlQuery &query, int column)
{
    // Memory is built with the stability column (column + 1) first and the difficulty column
    // second. The two times are stored as milliseconds since the epoch and turned back with
    // FromMillis.
    return MemoryState{Memory{query.value(column + 1).toDouble(), query.value(column).toDouble()},
                       FromMillis(query.value(column + 2).toLongLong()),
                       FromMillis(query.value(column + 3).toLongLong())};
}

}  // namespace

// Every failure comes back as nullopt: the record being unavailable, an invalid key, a failed
// read, or no matching row. Callers therefore treat them all as an unknown book. A book gets its
// row only when a judgement or a set for it is written.
std::optional<qint64> LearningRecord::Impl::BookId(const BookKey &book) const
{
    if (!available || !book.IsValid())
        return std::nullopt;
    QSqlQuery query =
        Select(QStringLiteral("SELECT id FROM books WHERE language = ? AND folder = ? AND file_name = ?"));
    query.bindValue(0, book.language);
    query.bindValue(1, book.folder);
    query.bindValue(2, book.fileName);
    if (!RunRead(query) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

// The condition is pasted in as SQL text and must hold exactly one placeholder. That placeholder
// becomes value 1, after the book id, and is always bound to TopBox. An unknown book answers false
// without querying.
bool LearningRecord::Impl::HasWordsWhere(const BookKey &book, const QString &condition) const
{
    const std::optional<qint64> bookId = BookId(book);
    if (!bookId)
        return false;
    QSqlQuery query =
        Select(QStringLiteral("SELECT EXISTS (SELECT 1 FROM words WHERE book_id = ? AND %1)").arg(condition));
    query.bindValue(0, *bookId);
    query.bindValue(1, TopBox);
    return RunRead(query) && query.next() && query.value(0).toBool();
}

// The words table is unique on book, foreign text and Japanese text, so each stored word appears
// once as a key. An unknown book or a failed read gives an empty hash, just as a book with no
// stored words does.
QHash<WordKey, int> LearningRecord::Boxes(const BookKey &book) const
{
    QHash<WordKey, int> boxes;
    const std::optional<qint64> bookId = impl_->BookId(book);
    if (!bookId)
        return boxes;
    QSqlQuery query = impl_->Select(QStringLiteral("SELECT foreign_text, japanese, box FROM words WHERE book_id = ?"));
    query.bindValue(0, *bookId);
    if (!impl_->RunRead(query))
        return boxes;
    while (query.next())
        boxes.insert(StoredWord(query, 0), query.value(2).toInt());
    return boxes;
}

bool LearningRecord::KnowsBook(const BookKey &book) const
{
    return impl_->BookId(book).has_value();
}

bool LearningRecord::HasWordsBelowTop(const BookKey &book) const
{
    return impl_->HasWordsWhere(book, QStringLiteral("box < ?"));
}

bool LearningRecord::HasWordsInTop(const BookKey &book) const
{
    return impl_->HasWordsWhere(book, QStringLiteral("box = ?"));
}

QList<ReviewWord> LearningRecord::ReviewWords(const BookKey &book, const QList<WordKey> &words, int limit) const
{
    QList<ReviewWord> chosen;
    // A limit of zero or less returns an empty list before the book is even looked up.
    const std::optional<qint64> bookId = limit > 0 ? impl_->BookId(book) : std::nullopt;
    if (!bookId)
        return chosen;
    // Each word's first row: walking backwards, an earlier row overwrites a later one.
    QHash<WordKey, int> firstRow;
    firstRow.reserve(words.size());
    // Rows whose foreign text is empty are not words and can never be chosen.
    for (qsizetype row = words.size() - 1; row >= 0; --row)
        if (!words[row].foreign.isEmpty())
            firstRow.insert(words[row], int(row));

    QSqlQuery query = impl_->Select(
        QStringLiteral("SELECT foreign_text, japanese, box, first_judged_ms FROM words WHERE book_id = ? AND box < ?"));
    query.bindValue(0, *bookId);
    query.bindValue(1, TopBox);
    if (!impl_->RunRead(query))
        return chosen;
    // Box, then the time of the last first judgement (never judged first counts as oldest), then row.
    std::vector<std::tuple<int, qint64, int>> candidates;
    while (query.next()) {
        const auto row = firstRow.constFind(StoredWord(query, 0));
        if (row == firstRow.cend())
            continue;  // deleted from the book: kept in the record, no longer asked
        // A null first_judged_ms becomes the smallest qint64, so a word never judged first sorts
        // ahead of every judged word in the same box.
        const qint64 time = query.value(3).isNull() ? std::numeric_limits<qint64>::min() : query.value(3).toLongLong();
        candidates.emplace_back(query.value(2).toInt(), time, *row);
    }
    // If fewer words qualify than the limit allows, every candidate is returned, sorted.
    const auto end = candidates.begin() + std::min<qsizetype>(limit, qsizetype(candidates.size()));
    // Tuples compare by box, then time, then row. For example, take (1, 500, 3), (0, 900, 7) and
    // (0, min, 2) with a limit of 2. The result is (0, min, 2) then (0, 900, 7), which means rows
    // 2 and 7, both from box 0.
    std::partial_sort(candidates.begin(), end, candidates.end());
    for (auto it = candidates.begin(); it != end; ++it)
        chosen.append(ReviewWord{std::get<2>(*it), std::get<0>(*it)});
    return chosen;
}

BoxCounts LearningRecord::CountBoxes(const BookKey &book, const QList<WordKey> &words) const
{
    BoxCounts counts;
    // An unknown book gives an empty hash, so every nonempty row is then counted as not asked.
    const QHash<WordKey, int> boxes = Boxes(book);
    // Every row counts: a word the book holds twice is counted twice, in its one box.
    for (const WordKey &word : words) {
        if (word.foreign.isEmpty())
            continue;
        const auto box = boxes.constFind(word);
        if (box == boxes.cend())
            ++counts.notAsked;
        else
            ++counts.inBox[std::clamp(*box, 0, TopBox)];
    }
    return counts;
}

BandCounts LearningRecord::CountBands(const BookKey &book, const QList<WordKey> &words) const
{
    QHash<WordKey, StabilityBand> bands;
    // On an unknown book or a failed read, bands stays empty and each nonempty row falls to
    // NotAsked. The counts are still returned.
    if (const std::optional<qint64> bookId = impl_->BookId(book)) {
        QSqlQuery query =
            impl_->Select(QStringLiteral("SELECT w.foreign_text, w.japanese, m.stability"
                                         " FROM words w LEFT JOIN memory m ON m.word_id = w.id WHERE w.book_id = ?"));
        query.bindValue(0, *bookId);
        if (impl_->RunRead(query)) {
            while (query.next()) {
                const QVariant stability = query.value(2);
                bands.insert(StoredWord(query, 0), BandOfStability(stability.isNull() ? 0.0 : stability.toDouble()));
            }
        }
    }
    BandCounts counts;
    // Every row counts: a word the book holds twice is counted twice, in its one band.
    for (const WordKey &word : words) {
        if (word.foreign.isEmpty())
            continue;
        // NotAsked is kept for words the record has no row for at all.
        ++counts[bands.value(word, StabilityBand::NotAsked)];
    }
    return counts;
}

QList<SetRecord> LearningRecord::SetScores(const BookKey &book) const
{
    QList<SetRecord> sets;
    const std::optional<qint64> bookId = impl_->BookId(book);
    if (!bookId)
        return sets;
    QSqlQuery query = impl_->Select(
        QStringLiteral("SELECT score, review, finished_ms FROM sets WHERE book_id = ? ORDER BY finished_ms, id"));
    query.bindValue(0, *bookId);
    if (!impl_->RunRead(query))
        return sets;
    while (query.next())
        sets.append(
            SetRecord{query.value(0).toInt(), query.value(1).toBool(), FromMillis(query.value(2).toLongLong())});
    return sets;
}

QHash<WordKey, MemoryState> LearningRecord::MemoryStates(const BookKey &book) const
{
    QHash<WordKey, MemoryState> states;
    const std::optional<qint64> bookId = impl_->BookId(book);
    if (!bookId)
        return states;
    QSqlQuery query = impl_->Select(
        QStringLiteral("SELECT w.foreign_text, w.japanese, m.difficulty, m.stability, m.last_review_ms, m.due_ms"
                       " FROM memory m JOIN words w ON w.id = m.word_id WHERE m.book_id = ?"));
    query.bindValue(0, *bookId);
    if (!impl_->RunRead(query))
        return states;
    while (query.next())
        states.insert(StoredWord(query, 0), StoredMemory(query, 2));
    return states;
}

/// A detached book (its file name holds "/", which no file name does) has no words due: its
/// file is gone or belongs to another book now.
QList<DueWord> LearningRecord::Impl::Due(const QString &condition, const QVariantList &values,
                                         const QString &order) const
{
    QList<DueWord> due;
    // Condition and order are both pasted into the SQL text. The values are bound by position from
    // 0, so their order must match the placeholders in condition.
    if (!available)
        return due;
    QSqlQuery query =
        Select(QStringLiteral("SELECT b.language, b.folder, b.file_name, b.title, w.foreign_text, w.japanese,"
                              " m.difficulty, m.stability, m.last_review_ms, m.due_ms"
                              " FROM memory m JOIN words w ON w.id = m.word_id JOIN books b ON b.id = m.book_id"
                              " WHERE %1 AND instr(b.file_name, '/') = 0 ORDER BY %2")
                   .arg(condition, order));
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    if (!RunRead(query))
        return due;
    while (query.next())
        due.append(DueWord{BookKey{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                                   FromStored(query.value(3).toString())},
                           StoredWord(query, 4), StoredMemory(query, 6)});
    return due;
}

QList<DueWord> LearningRecord::DueWords(const BookKey &book, const QDateTime &by) const
{
    const std::optional<qint64> bookId = impl_->BookId(book);
    if (!bookId)
        return {};
    // The comparison is inclusive, so a word due exactly at by is included. An unknown book
    // returns an empty list.
    return impl_->Due(QStringLiteral("m.book_id = ? AND m.due_ms <= ?"), {*bookId, Millis(by)});
}

QString LearningRecord::Impl::DueCondition(const QDateTime &by, const QString &language, QVariantList &values)
{
    // values is replaced, not appended to, so a reused list carries no stale bindings. The due
    // time always comes first and the language second, matching the order of the placeholders.
    values = {Millis(by)};
    // An empty language matches books of every language.
    if (language.isEmpty())
        return QStringLiteral("m.due_ms <= ?");
    values.append(language);
    return QStringLiteral("m.due_ms <= ? AND b.language = ?");
}

QList<DueWord> LearningRecord::DueWords(const QDateTime &by, const QString &language) const
{
    QVariantList values;
    const QString condition = Impl::DueCondition(by, language, values);
    return impl_->Due(condition, values);
}

int LearningRecord::CountDueWords(const QDateTime &by, const QString &language) const
{
    // It uses the same condition and detached-book filter as Due, so the count equals the length
    // of DueWords(by, language). A failed read also gives 0, which cannot be told apart from
    // nothing being due.
    if (!impl_->available)
        return 0;
    QVariantList values;
    QSqlQuery query = impl_->Select(QStringLiteral("SELECT COUNT(*) FROM memory m JOIN books b ON b.id = m.book_id"
                                                   " WHERE %1 AND instr(b.file_name, '/') = 0")
                                        .arg(Impl::DueCondition(by, language, values)));
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    if (!impl_->RunRead(query) || !query.next())
        return 0;
    return query.value(0).toInt();
}

std::optional<QDateTime> LearningRecord::NextDueAfter(const QDateTime &after, const QString &language) const
{
    if (!impl_->available)
        return std::nullopt;
    QVariantList values{Millis(after)};
    // Unlike DueCondition, this test is strictly after, so a word due exactly at after is not
    // counted.
    QString condition = QStringLiteral("m.due_ms > ?");
    if (!language.isEmpty()) {
        condition += QStringLiteral(" AND b.language = ?");
        values.append(language);
    }
    QSqlQuery query = impl_->Select(QStringLiteral("SELECT MIN(m.due_ms) FROM memory m JOIN books b ON b.id = m.book_id"
                                                   " WHERE %1 AND instr(b.file_name, '/') = 0")
                                        .arg(condition));
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    // MIN over no rows still returns one row holding NULL, which means nothing is due later. That
    // case gives nullopt.
    if (!impl_->RunRead(query) || !query.next() || query.value(0).isNull())
        return std::nullopt;
    return FromMillis(query.value(0).toLongLong());
}

QList<DueWord> LearningRecord::WeakestDueWords(const QDateTime &by, const QString &language, int limit) const
{
    // A limit of zero or less returns nothing instead of putting LIMIT 0 or a negative LIMIT into
    // the SQL; SQLite reads a negative LIMIT as no limit.
    if (limit <= 0)
        return {};
    QVariantList values;
    const QString condition = Impl::DueCondition(by, language, values);
    // The order of WeakestFirst, so that the first few are those it would put first.
    return impl_->Due(condition, values, QStringLiteral("m.stability, m.due_ms, m.word_id LIMIT %1").arg(limit));
}
