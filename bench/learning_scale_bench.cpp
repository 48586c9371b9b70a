// The learning record at full size: 100 books of one language with 1 000 words each (100 000
// words), 1 000 000 judgements and every word's memory state due within 60 days either side of
// now. It times what the windows read: 【今日の復習】's entry and its words when chosen (and,
// for scale, every due word's review), the 学習の記録 dialog's figures of one book, and one
// judgement's write. Each figure is the median of repeated runs; the goals are 50 ms for a
// read and 5 ms for a write. The query plans of the due-word reads follow.
// The record is built once, in one transaction, straight into its tables.
#include "MedianTime.h"
#include "learning/LearningRecord.h"
#include "training/BookLearning.h"
#include "training/DueReview.h"
#include "training/TrainingBook.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kBooks = 100;
constexpr int kWordsPerBook = 1000;
constexpr int kWords = kBooks * kWordsPerBook;
constexpr int kJudgementsPerWord = 10;
constexpr int kSetsPerBook = 50;
constexpr qint64 kDayMs = 86400000;
constexpr int kReadRuns = 21;
constexpr int kWriteRuns = 501;
constexpr double kReadGoalMs = 50;
constexpr double kWriteGoalMs = 5;

const QString kLanguage = QStringLiteral("F");

/// The record's due-word read, as it builds it, and its condition for one language.
const QString kDueSql = QStringLiteral(
    "SELECT b.language, b.folder, b.file_name, b.title, w.foreign_text, w.japanese, m.difficulty, m.stability,"
    " m.last_review_ms, m.due_ms FROM memory m JOIN words w ON w.id = m.word_id JOIN books b ON b.id = m.book_id"
    " WHERE %1 AND instr(b.file_name, '/') = 0 ORDER BY m.due_ms, m.word_id");
const QString kDueInLanguage = QStringLiteral("m.due_ms <= ? AND b.language = ?");

qint64 Millis(const QDateTime &time)
{
    return time.toMSecsSinceEpoch();
}

BookKey Book(int b)
{
    return BookKey{kLanguage, QStringLiteral("bookS"), QStringLiteral("book%1.utx").arg(b, 3, 10, QChar(u'0')),
                   QStringLiteral("単語帳 %1").arg(b)};
}

WordKey Word(int i)
{
    return WordKey{QStringLiteral("gouvernement%1").arg(i), QStringLiteral("政府%1").arg(i)};
}

bool Exec(QSqlQuery &query)
{
    if (query.exec())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
    return false;
}

/// Fills the record's tables in one transaction: the books, their words spread over the boxes,
/// ten judgements a word over the last 115 days, the sets, and each word's memory state with a
/// stability of half a day to 200 days and a due time spread evenly over now ± 60 days.
bool Fill(const QString &path, qint64 nowMs)
{
    const QString name = QStringLiteral("bench fill");
    bool filled = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open() || !db.transaction())
            return false;
        QSqlQuery query(db);
        query.prepare("INSERT INTO books (id, language, folder, file_name, title) VALUES (?, ?, ?, ?, ?)");
        for (int b = 0; filled && b < kBooks; ++b) {
            const BookKey book = Book(b);
            query.bindValue(0, b + 1);
            query.bindValue(1, book.language);
            query.bindValue(2, book.folder);
            query.bindValue(3, book.fileName);
            query.bindValue(4, book.title);
            filled = Exec(query);
        }
        query.prepare("INSERT INTO words (id, book_id, foreign_text, japanese, box, first_judged_ms, raised_ms) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (int w = 0; filled && w < kWords; ++w) {
            const qint64 judged = nowMs - qint64(w) * 7919 % (115 * kDayMs);
            query.bindValue(0, w + 1);
            query.bindValue(1, w / kWordsPerBook + 1);
            query.bindValue(2, Word(w % kWordsPerBook).foreign);
            query.bindValue(3, Word(w % kWordsPerBook).japanese);
            query.bindValue(4, w % (TopBox + 1));
            query.bindValue(5, judged);
            query.bindValue(6, judged);
            filled = Exec(query);
        }
        query.prepare("INSERT INTO memory (word_id, book_id, difficulty, stability, last_review_ms, due_ms) "
                      "VALUES (?, ?, ?, ?, ?, ?)");
        for (int w = 0; filled && w < kWords; ++w) {
            const double stability = 0.5 + (qint64(w) * 7919 % 19951) / 100.0;
            const qint64 due = nowMs - 60 * kDayMs + qint64(w) * 104729 % (120 * kDayMs);
            query.bindValue(0, w + 1);
            query.bindValue(1, w / kWordsPerBook + 1);
            query.bindValue(2, 1.0 + (w * 37 % 900) / 100.0);
            query.bindValue(3, stability);
            query.bindValue(4, due - qint64(stability * kDayMs));
            query.bindValue(5, due);
            filled = Exec(query);
        }
        query.prepare("INSERT INTO judgements (book_id, word_id, answer, correct, first, time_ms, uid) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (int j = 0; filled && j < kWords * kJudgementsPerWord; ++j) {
            const int w = j % kWords;
            query.bindValue(0, w / kWordsPerBook + 1);
            query.bindValue(1, w + 1);
            query.bindValue(2, Word(w % kWordsPerBook).foreign);
            query.bindValue(3, j % 3 ? 1 : 0);
            query.bindValue(4, j % 2);
            query.bindValue(5, nowMs - 115 * kDayMs + qint64(j) * 10000);
            query.bindValue(6, QStringLiteral("bench-%1").arg(j));
            filled = Exec(query);
        }
        query.prepare("INSERT INTO sets (book_id, score, review, finished_ms) VALUES (?, ?, ?, ?)");
        for (int s = 0; filled && s < kBooks * kSetsPerBook; ++s) {
            query.bindValue(0, s % kBooks + 1);
            query.bindValue(1, s * 37 % 101);
            query.bindValue(2, s % 4 == 0 ? 1 : 0);
            query.bindValue(3, nowMs - 115 * kDayMs + qint64(s) * 1900000);
            filled = Exec(query);
        }
        query.finish();
        filled = filled && db.commit();
    }
    QSqlDatabase::removeDatabase(name);
    return filled;
}

/// A book's lines as the program writes them (header, then one quoted line a word).
QStringList BookLines(int b)
{
    QStringList lines{Book(b).title, QStringLiteral("01語彙"), QStringLiteral("単語理解")};
    for (int i = 0; i < kWordsPerBook; ++i)
        lines.append(QStringLiteral("\"%1\",\"\",\"\",\"%2\",\"\",\"\"").arg(Word(i).foreign, Word(i).japanese));
    return lines;
}

/// The book's file: FF FE, UTF-16 LE, CR LF.
bool WriteBook(const QString &path, const QStringList &lines)
{
    const QString text = QChar(0xFEFF) + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char *>(text.utf16()), text.size() * 2) == text.size() * 2;
}

void Report(const char *what, double ms, int runs, double goalMs)
{
    std::printf("%-58s %8.2f ms  (median of %d)  %s\n", what, ms, runs,
                goalMs <= 0    ? ""
                : ms <= goalMs ? "ok"
                               : "OVER GOAL");
}

QString LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(u' ', 0, 2) : QString();
}

/// SQLite's plan for the record's due-word read (the text as the record builds it).
void PrintPlan(const QString &path, const QString &condition, const QVariantList &values)
{
    const QString name = QStringLiteral("bench plan");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return;
        QSqlQuery query(db);
        query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + kDueSql.arg(condition));
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            std::printf("no plan: %s\n", qPrintable(query.lastError().text()));
        std::printf("plan of the due words where %s:\n", qPrintable(condition));
        while (query.next())
            std::printf("  %s\n", qPrintable(query.value(3).toString()));
    }
    QSqlDatabase::removeDatabase(name);
}

/// The median time of a read alone, its rows stepped through QSqlQuery on a
/// connection of its own, without turning them into the record's types.
double SqlOnlyMs(const QString &path, const QString &sql, const QVariantList &values)
{
    const QString name = QStringLiteral("bench sql");
    double ms = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return -1;
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(sql);
        for (const QVariant &value : values)
            query.addBindValue(value);
        qsizetype rows = 0;
        ms = MedianMs(kReadRuns, [&] {
            query.exec();
            while (query.next())
                ++rows;
        });
        if (rows == 0)
            std::printf("no rows: %s\n", qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(name);
    return ms;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("load average at start: %s\n", qPrintable(LoadAverage()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Learning.sqlite"));
    {
        LearningRecord schema;
        if (const auto problem = schema.Open(path)) {
            std::fprintf(stderr, "cannot open: %s\n", qPrintable(problem->systemText));
            return 1;
        }
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QElapsedTimer fillClock;
    fillClock.start();
    if (!Fill(path, now.toMSecsSinceEpoch()))
        return 1;
    std::printf("built %d books, %d words, %d judgements, %d sets in one transaction: %.0f ms\n", kBooks, kWords,
                kWords * kJudgementsPerWord, kBooks * kSetsPerBook, fillClock.nsecsElapsed() / 1e6);

    QHash<QString, QStringList> bookLines;
    for (int b = 0; b < kBooks; ++b) {
        bookLines.insert(Book(b).fileName, BookLines(b));
        if (!WriteBook(dir.filePath(Book(b).fileName), bookLines[Book(b).fileName]))
            return 1;
    }

    LearningRecord record;
    if (record.Open(path))
        return 1;
    const QDateTime by = EndOfLocalDay(now);
    std::printf("words due by the end of today: %lld of %d\n", qlonglong(record.DueWords(by, kLanguage).size()),
                kWords);
    qsizetype sink = 0;

    // 【今日の復習】: the language's due words, weakest first, and the review book built from
    // their books' lines; first from lines already in memory, then reading the 100 files as the
    // training page does.
    Report("DueWords(end of today, language)",
           MedianMs(kReadRuns, [&] { sink += record.DueWords(by, kLanguage).size(); }), kReadRuns, 0);
    Report("  the query alone, rows stepped through QSqlQuery",
           SqlOnlyMs(path, kDueSql.arg(kDueInLanguage), {Millis(by), kLanguage}), kReadRuns, 0);
    // What a list built as needed would read instead: the count for the caption, and only the
    // weakest words a review asks first.
    Report("  the count alone (SELECT COUNT(*))",
           SqlOnlyMs(path,
                     QStringLiteral("SELECT COUNT(*) FROM memory m JOIN books b ON b.id = m.book_id"
                                    " WHERE %1 AND instr(b.file_name, '/') = 0")
                         .arg(kDueInLanguage),
                     {Millis(by), kLanguage}),
           kReadRuns, 0);
    Report("  the 200 weakest alone (ORDER BY stability LIMIT 200)",
           SqlOnlyMs(path,
                     QString(kDueSql.arg(kDueInLanguage))
                         .replace(QStringLiteral("ORDER BY m.due_ms, m.word_id"),
                                  QStringLiteral("ORDER BY m.stability, m.due_ms, m.word_id LIMIT 200")),
                     {Millis(by), kLanguage}),
           kReadRuns, 0);
    Report("DueWords + WeakestFirst",
           MedianMs(kReadRuns, [&] { sink += WeakestFirst(record.DueWords(by, kLanguage)).size(); }), kReadRuns, 0);
    const DueBookLines inMemory = [&](const BookKey &book) { return bookLines.value(book.fileName); };
    Report("every due word's review (book lines in memory)",
           MedianMs(kReadRuns,
                    [&] {
                        sink += BuildDueReviewBook(QStringLiteral("【今日の復習】"),
                                                   WeakestFirst(record.DueWords(by, kLanguage)), inMemory)
                                    .WordCount();
                    }),
           kReadRuns, 0);
    // What the training page reads: the book list's entry only counts the due words; choosing
    // it (and each new set of it) reads the DueReviewSize weakest and their books.
    Report("【今日の復習】 entry of the book list (CountDueWords)",
           MedianMs(kReadRuns, [&] { sink += record.CountDueWords(by, kLanguage); }), kReadRuns, kReadGoalMs);
    Report("【今日の復習】 chosen: WeakestDueWords + their book files",
           MedianMs(kReadRuns,
                    [&] {
                        sink += BuildDueReviewBook(QStringLiteral("【今日の復習】"),
                                                   record.WeakestDueWords(by, kLanguage, DueReviewSize),
                                                   [&](const BookKey &book) {
                                                       return ReadTrainingBook(dir.filePath(book.fileName)).lines;
                                                   })
                                    .WordCount();
                    }),
           kReadRuns, kReadGoalMs);
    Report("  a new set's choice (WeakestDueWords)",
           MedianMs(kReadRuns, [&] { sink += record.WeakestDueWords(by, kLanguage, DueReviewSize).size(); }), kReadRuns,
           kReadGoalMs);
    // The same with a day's worth of due words (those due by 59 days ago): the cost follows the
    // number of due words and of books holding them.
    const QDateTime dayAgo = now.addDays(-59);
    std::printf("words due by 59 days ago: %lld\n", qlonglong(record.DueWords(dayAgo, kLanguage).size()));
    Report("every due word's review, a day's worth (lines in memory)",
           MedianMs(kReadRuns,
                    [&] {
                        sink += BuildDueReviewBook(QStringLiteral("【今日の復習】"),
                                                   WeakestFirst(record.DueWords(dayAgo, kLanguage)), inMemory)
                                    .WordCount();
                    }),
           kReadRuns, 0);
    const DueBookLines fromFiles = [&](const BookKey &book) {
        return ReadTrainingBook(dir.filePath(book.fileName)).lines;
    };
    Report("every due word's review (reading the 100 book files)",
           MedianMs(kReadRuns,
                    [&] {
                        sink += BuildDueReviewBook(QStringLiteral("【今日の復習】"),
                                                   WeakestFirst(record.DueWords(by, kLanguage)), fromFiles)
                                    .WordCount();
                    }),
           kReadRuns, 0);

    // 学習の記録 of one book of 1 000 words: the dialog reads its sets and counts the book file's
    // words per band of stability (as the 習得 column does). The next 30 days' due words would add
    // the rest.
    const BookKey chartBook = Book(kBooks / 2);
    const QString chartPath = dir.filePath(chartBook.fileName);
    Report("chart: SetScores + CountBookBands (book file)",
           MedianMs(kReadRuns,
                    [&] {
                        sink +=
                            record.SetScores(chartBook).size() + CountBookBands(record, chartBook, chartPath).Total();
                    }),
           kReadRuns, kReadGoalMs);
    Report("chart, would add: MemoryStates + DueWords(next 30 days)",
           MedianMs(kReadRuns,
                    [&] {
                        sink +=
                            record.MemoryStates(chartBook).size() + record.DueWords(chartBook, by.addDays(30)).size();
                    }),
           kReadRuns, 0);

    // One first judgement of a recorded word of any book: its book, word, judgement, box and
    // memory state in one committed transaction. Each run takes another word, judged now.
    int next = 0;
    Report("RecordJudgement",
           MedianMs(kWriteRuns,
                    [&] {
                        const int w = int(qint64(next) * 7919 % kWords);
                        ++next;
                        sink += record.RecordJudgement(JudgementRecord{Book(w / kWordsPerBook), Word(w % kWordsPerBook),
                                                                       QStringLiteral("answer"), next % 3 != 0, true,
                                                                       QDateTime::currentDateTimeUtc()});
                    }),
           kWriteRuns, kWriteGoalMs);

    PrintPlan(path, kDueInLanguage, {Millis(by), kLanguage});
    PrintPlan(path, QStringLiteral("m.book_id = ? AND m.due_ms <= ?"), {kBooks / 2 + 1, Millis(by)});
    std::printf("load average at end: %s\n(%lld)\n", qPrintable(LoadAverage()), qlonglong(sink));
    return record.Available() ? 0 : 1;
}
