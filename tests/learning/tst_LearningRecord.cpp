// The learning record: what it writes reads back, the box rules and the memory states, the
// review choice and the due words (counted, and the weakest alone), an older record brought up
// to date, and the files it refuses (damaged, newer, locked) left as they were; a killed writer
// loses nothing it had committed.
#include "learning/LearningRecord.h"

#include "learning/DatabaseReasons.h"
#include "learning/LearningSchema.h"
#include "learning/RecordFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

Q_DECLARE_METATYPE(RecordProblem::Kind)
Q_DECLARE_METATYPE(ReviewGrade)
Q_DECLARE_METATYPE(StabilityBand)

namespace {

using namespace record_fixture;

const QRegularExpression kUuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

JudgementRecord Judged(const WordKey &word, bool correct, bool first, const QDateTime &time = kStart,
                       const BookKey &book = Book())
{
    return JudgementRecord{book, word, correct ? word.foreign : QStringLiteral("x"), correct, first, time};
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Four words judged at the start, each due by its first judgement: "right" (Good, due three
/// days later) and "missed" of the book, "other" of another book of the same language, and
/// "mot" of a French book; missed words share the lowest stability and are due the next day.
bool RecordDueWords(LearningRecord &record)
{
    const BookKey french{QStringLiteral("F"), QStringLiteral("bookS"), QStringLiteral("fr.utx"), "仏"};
    return record.RecordJudgement(Judged(Word("right"), true, true, kStart)) &&
           record.RecordJudgement(Judged(Word("missed"), false, true, kStart.addSecs(60))) &&
           record.RecordJudgement(Judged(Word("other"), false, true, kStart, Book("other.utx"))) &&
           record.RecordJudgement(Judged(Word("mot"), false, true, kStart, french));
}

/// Each due word as "file name/foreign text", in order.
QStringList Names(const QList<DueWord> &due)
{
    QStringList names;
    for (const DueWord &word : due)
        names.append(word.book.fileName + '/' + word.word.foreign);
    return names;
}

/// The child of killedWriterLosesNothing: records one word after another and prints each
/// word's number once its transaction is committed, until it is killed.
int RecordUntilKilled(const QString &path, int from)
{
    LearningRecord record;
    if (record.Open(path))
        return 2;
    for (int i = from;; ++i) {
        if (!record.RecordJudgement(Judged(Word(QString::number(i)), true, true, kStart.addSecs(i))))
            return 3;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}

}  // namespace

class tst_LearningRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path() const { return dir_.filePath(QStringLiteral("Learning.sqlite")); }

private slots:
    void init()
    {
        QFile::remove(Path());
        QFile::remove(Path() + "-wal");
        QFile::remove(Path() + "-shm");
        // A connection still held when the record removes it is a fault Qt only warns about.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("still in use")));
    }

    void writesAndReadsBackAfterReopening()
    {
        {
            LearningRecord record;
            QVERIFY(!record.Open(Path()));
            QVERIFY(record.Available());
            QVERIFY(record.RecordJudgement(Judged(Word("a"), true, true)));
            QVERIFY(record.RecordJudgement(Judged(Word("b"), false, true)));
            // A word without Japanese text is still a word, matched by its empty text.
            QVERIFY(record.RecordJudgement(Judged(WordKey{"c", QString()}, true, true)));
            // A line that is no word is not recorded, and that is no failure.
            QVERIFY(record.RecordJudgement(Judged(WordKey{}, true, true)));
            // Another book with the same words keeps its own boxes.
            QVERIFY(record.RecordJudgement(Judged(Word("a"), false, true, kStart, Book("other.utx"))));
            QVERIFY(record.RecordSet(Book(), SetRecord{70, false, kStart.addSecs(60)}));
            QVERIFY(record.RecordSet(Book(), SetRecord{100, true, kStart.addSecs(30)}));
            // A score out of range is kept at its bound rather than stopping the record.
            QVERIFY(record.RecordSet(Book("other.utx"), SetRecord{130, false, kStart}));
        }
        LearningRecord record;
        QVERIFY(!record.Open(Path()));
        // The title is no part of a book's identity.
        const BookKey renamed = Book("words.utx", "新しい題名");
        const QHash<WordKey, int> expected{{Word("a"), 1}, {Word("b"), 0}, {WordKey{"c", ""}, 1}};
        QCOMPARE(record.Boxes(renamed), expected);
        QCOMPARE(record.Boxes(Book("other.utx")), (QHash<WordKey, int>{{Word("a"), 0}}));
        QCOMPARE(record.SetScores(Book("other.utx")).value(0).score, 100);
        QVERIFY(record.HasWordsBelowTop(renamed));
        QVERIFY(!record.HasWordsInTop(renamed));
        QVERIFY(record.Boxes(Book("never.utx")).isEmpty());
        QVERIFY(record.KnowsBook(renamed) && !record.KnowsBook(Book("never.utx")));

        const QList<SetRecord> sets = record.SetScores(renamed);
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets[0].score, 100);  // oldest first
        QVERIFY(sets[0].review);
        QCOMPARE(sets[0].finished, kStart.addSecs(30));
        QCOMPARE(sets[1].score, 70);
        QVERIFY(!sets[1].review);
        QCOMPARE(sets[1].finished, kStart.addSecs(60));
    }

    void anyUtf16TextIsAKey()
    {
        // Through UTF-8 a lone surrogate would be paired with the next character or lost: each
        // of these words is counted and reviewed as its own, also after reopening.
        const QString high(QChar(0xD83D)), low(QChar(0xDE00)), escape(QChar(0xFDEF)), nonCharacter(QChar(0xFFFF));
        const QList<WordKey> words{
            {high + "a", "j"},      {"a" + low, "j"},           {high, "j"},
            {escape + "D83D", "j"}, {QStringLiteral("😀"), "j"}, {"b", high + low + high},
            {"b", "j" + escape},    {nonCharacter, "j"},        {QChar(0xFFFE) + nonCharacter, "j"},
        };
        {
            LearningRecord record;
            QVERIFY(!record.Open(Path()));
            for (const WordKey &word : words)
                QVERIFY(record.RecordJudgement(Judged(word, true, true)));
        }
        LearningRecord record;
        QVERIFY(!record.Open(Path()));
        const QHash<WordKey, int> boxes = record.Boxes(Book());
        QCOMPARE(boxes.size(), words.size());
        for (const WordKey &word : words)
            QVERIFY2(boxes.value(word, -1) == 1, qPrintable(word.foreign));
        QCOMPARE(record.ReviewWords(Book(), words, 100).size(), words.size());
    }

    void boxAndMemoryMoves_data()
    {
        // Each step: the day, F first judgement in a question or L a later one, + right, - wrong.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("box");
        QTest::addRow("right at its first question") << QStringList{"0F+"} << 1;
        QTest::addRow("wrong at its first question") << QStringList{"0F-"} << 0;
        QTest::addRow("four days right reach the top") << QStringList{"0F+", "1F+", "2F+", "3F+"} << TopBox;
        QTest::addRow("the top is the last box") << QStringList{"0F+", "1F+", "2F+", "3F+", "4F+", "5F+"} << TopBox;
        QTest::addRow("wrong drops from the top to 0") << QStringList{"0F+", "1F+", "2F+", "3F+", "4F-"} << 0;
        QTest::addRow("up again the next day after a drop") << QStringList{"0F+", "1F+", "2F-", "3F+"} << 1;
        // A review of a few words asks each again and again within minutes: one box a day.
        QTest::addRow("same-day repeats go up once") << QStringList{"0F+", "0F+", "0F+", "0F+", "0F+"} << 1;
        QTest::addRow("same-day repeats, then the next day") << QStringList{"0F+", "0F+", "0F+", "1F+", "1F+"} << 2;
        QTest::addRow("a lapse the same day counts") << QStringList{"0F+", "1F+", "1F-"} << 0;
        QTest::addRow("right again after a same-day lapse") << QStringList{"0F+", "1F+", "1F-", "1F+"} << 0;
        QTest::addRow("missed, then right the same day") << QStringList{"0F-", "0F+", "0F+"} << 1;
        QTest::addRow("a long gap") << QStringList{"0F+", "400F+"} << 2;
        QTest::addRow("a lapse after a long gap") << QStringList{"0F+", "1F+", "400F-"} << 0;
        QTest::addRow("later wrong never moves it down") << QStringList{"0F+", "1F+", "1L-", "2L-"} << 2;
        QTest::addRow("later right never moves it up") << QStringList{"0F-", "0L+", "1L+"} << 0;
        QTest::addRow("first seen at a later one: box 0") << QStringList{"0L+"} << 0;
        // A clock set back counts as another day: the word is not held back until it catches up.
        QTest::addRow("a clock set back") << QStringList{"5F+", "2F+"} << 2;
    }
    void boxAndMemoryMoves()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, box);
        LearningRecord record;
        QVERIFY(!record.Open(Path()));
        // The memory follows the scheduler's rule: each first judgement in a question reaches it
        // with its verdict's grade, later ones never.
        const FsrsScheduler scheduler;
        MemoryState expected;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString &step = steps[i];
            const QDateTime time = kStart.addDays(step.chopped(2).toInt()).addSecs(60 * i);
            const bool correct = step.endsWith('+');
            const bool first = step[step.size() - 2] == 'F';
            QVERIFY(record.RecordJudgement(Judged(Word("w"), correct, first, time)));
            if (first)
                expected = scheduler.Schedule(expected, correct ? ReviewGrade::Good : ReviewGrade::Again, time);
        }
        QCOMPARE(record.Boxes(Book()).value(Word("w"), -1), box);
        QCOMPARE(record.HasWordsInTop(Book()), box == TopBox);
        QCOMPARE(record.HasWordsBelowTop(Book()), box < TopBox);

        const QHash<WordKey, MemoryState> states = record.MemoryStates(Book());
        QCOMPARE(states.size(), expected.IsNew() ? 0 : 1);
        if (expected.IsNew())
            return;
        const MemoryState state = states.value(Word("w"));
        QCOMPARE(state.memory.stability, expected.memory.stability);
        QCOMPARE(state.memory.difficulty, expected.memory.difficulty);
        QCOMPARE(state.lastReview, expected.lastReview);
        QCOMPARE(state.due, expected.due);
    }

    void gradeComesFromTheAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QString>("expected");  // empty: the caller knows only the verdict
        QTest::addColumn<int>("milliseconds");  // -1: not known
        QTest::addColumn<ReviewGrade>("grade");
        QTest::addRow("verdict only, right") << "café" << true << "" << -1 << ReviewGrade::Good;
        QTest::addRow("verdict only, wrong") << "cafe" << false << "" << -1 << ReviewGrade::Again;
        QTest::addRow("wrong") << "thé" << false << "café" << -1 << ReviewGrade::Again;
        QTest::addRow("wrong only by its accent") << "cafe" << false << "café" << -1 << ReviewGrade::Hard;
        QTest::addRow("right") << "café" << true << "café" << -1 << ReviewGrade::Good;
        QTest::addRow("right and quick") << "café" << true << "café" << 500 << ReviewGrade::Easy;
        QTest::addRow("right and slow") << "café" << true << "café" << 4000 << ReviewGrade::Good;
        // The judge's verdict stands where the texts would say otherwise.
        QTest::addRow("judged right, texts differ") << "cafe" << true << "café" << 500 << ReviewGrade::Good;
        QTest::addRow("judged wrong, texts equal") << "café" << false << "café" << 500 << ReviewGrade::Again;
    }
    void gradeComesFromTheAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(bool, correct);
        QFETCH(QString, expected);
        QFETCH(int, milliseconds);
        QFETCH(ReviewGrade, grade);
        LearningRecord record;
        QVERIFY(!record.Open(Path()));
        JudgementRecord judgement(Book(), Word("café"), answer, correct, true, kStart);
        judgement.expected = expected;
        if (milliseconds >= 0)
            judgement.answerMilliseconds = milliseconds;
        judgement.medianMsPerCharacter = 500;  // four letters: 2 s is usual, 1.2 s quick
        QVERIFY(record.RecordJudgement(judgement));
        // A first review's stability is the model's weight for its grade.
        QCOMPARE(record.MemoryStates(Book()).value(Word("café")).memory.stability,
                 FsrsScheduler().InitialStability(grade));
    }

    void retentionSetsTheDueTime()
    {
        // A higher desired retention makes a word due sooner.
        QList<QDateTime> due;
        for (double retention : {0.80, 0.97}) {
            QFile::remove(Path());
            LearningRecord record(retention);
            QCOMPARE(record.DesiredRetention(), retention);
            QVERIFY(!record.Open(Path()));
            QVERIFY(record.RecordJudgement(Judged(Word("w"), true, true, kStart)));
            QVERIFY(record.RecordJudgement(Judged(Word("w"), true, true, kStart.addDays(3))));
            due.append(record.MemoryStates(Book()).value(Word("w")).due);
        }
        QCOMPARE_GT(due[0], due[1]);
        QCOMPARE_GT(due[1], kStart.addDays(3));
    }

    void dueWordsByBookAndLanguage()
    {
        LearningRecord record;
        QVERIFY(!record.Open(Path()));
        // Missed words are due the next day, right ones (Good) three days later.
        QVERIFY(RecordDueWords(record));
        QVERIFY(record.DueWords(Book(), kStart.addSecs(3600)).isEmpty());
        QCOMPARE(Names(record.DueWords(Book(), kStart.addDays(1).addSecs(60))), QStringList{"words.utx/missed"});
        QCOMPARE(Names(record.DueWords(Book(), kStart.addDays(3))),
                 (QStringList{"words.utx/missed", "words.utx/right"}));
        // Across the books of a language, longest overdue first; all languages without one.
        QCOMPARE(Names(record.DueWords(kStart.addDays(1).addSecs(60), "E")),
                 (QStringList{"other.utx/other", "words.utx/missed"}));
        QCOMPARE(record.DueWords(kStart.addDays(1).addSecs(60)).size(), 3);
        QCOMPARE(record.DueWords(kStart.addDays(1), "F").value(0).book.title, QStringLiteral("仏"));
        QVERIFY(record.DueWords(Book("never.utx"), kStart.addDays(9)).isEmpty());
        QCOMPARE(record.MemoryStates(Book()).size(), 2);

        // A judgement dated in the future counts as made now: due within its interval from now.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY(record.RecordJudgement(Judged(Word("future"), false, true, now.addYears(5))));
        const MemoryState future = record.MemoryStates(Book()).value(Word("future"));
        QCOMPARE_LE(future.lastReview, QDateTime::currentDateTimeUtc());
        QCOMPARE_LE(future.due, QDateTime::currentDateTimeUtc().addDays(1));

        // Both reads are one range of an index.
        OtherConnection other(Path());
        QSqlQuery plan(QSqlDatabase::database("other program"));
        for (const char *where : {"due_ms <= 5", "book_id = 1 AND due_ms <= 5"}) {
            QVERIFY(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT word_id FROM memory WHERE %1").arg(where)));
            QString steps;
            while (plan.next())
                steps += plan.value(3).toString();
            QVERIFY2(steps.contains("USING INDEX") || steps.contains("USING COVERING INDEX"), qPrintable(steps));
        }
    }

    void countAndWeakestOfTheDueWords()
    {
        LearningRecord record;
        QVERIFY(!record.Open(Path()));
        // Missed words share the lowest stability and are due the next day; the right one is
        // stronger and due later.
        QVERIFY(RecordDueWords(record));
        const QDateTime by = kStart.addDays(3);
        QCOMPARE(record.CountDueWords(by, "E"), 3);
        QCOMPARE(record.CountDueWords(by), 4);
        QCOMPARE(record.CountDueWords(kStart.addDays(1).addSecs(30), "E"), 1);
        // Lowest stability first, the longest overdue first among equals, at most limit words.
        QCOMPARE(Names(record.WeakestDueWords(by, "E", 10)),
                 (QStringList{"other.utx/other", "words.utx/missed", "words.utx/right"}));
        QCOMPARE(Names(record.WeakestDueWords(by, "E", 2)), (QStringList{"other.utx/other", "words.utx/missed"}));
        QVERIFY(record.WeakestDueWords(by, "E", 0).isEmpty());
        QCOMPARE(Names(record.WeakestDueWords(by, "F", 10)), QStringList{"fr.utx/mot"});
        QCOMPARE(record.WeakestDueWords(by, "F", 10).value(0).state.memory.stability,
                 record.DueWords(by, "F").value(0).state.memory.stability);

        // The next due time after a moment: the first that DueWords would give after it.
        const QList<DueWord> dueE = record.DueWords(kStart.addYears(1), "E");
        QCOMPARE(record.NextDueAfter(kStart, "E"), dueE.first().state.due);
        const QDateTime last = dueE.last().state.due;
        QVERIFY(!record.NextDueAfter(last, "E"));
        QCOMPARE(record.NextDueAfter(kStart, "F"), record.DueWords(kStart.addYears(1), "F").value(0).state.due);

        // A detached book's words are due nowhere, as for DueWords.
        QVERIFY(record.DetachBook(Book("other.utx")));
        QCOMPARE(record.NextDueAfter(kStart, "E"), record.DueWords(kStart.addYears(1), "E").first().state.due);
        QCOMPARE(record.CountDueWords(by, "E"), 2);
        QCOMPARE(record.CountDueWords(by, "E"), record.DueWords(by, "E").size());
        QCOMPARE(Names(record.WeakestDueWords(by, "E", 10)), (QStringList{"words.utx/missed", "words.utx/right"}));
    }

    void olderRecordIsBroughtUpToDate()
    {
        // A record as the first version wrote it: "a" right on two days (box 2), "b" missed.
        {
            OtherConnection other(Path());
            QVERIFY(!learning_schema::Upgrade(QSqlDatabase::database("other program"), 0, 1).isValid());
            const qint64 day0 = kStart.toMSecsSinceEpoch(), day1 = kStart.addDays(1).toMSecsSinceEpoch();
            for (const QString &sql :
                 {QStringLiteral("INSERT INTO books VALUES (1, 'E', 'bookS', 'words.utx', '単語')"),
                  QStringLiteral("INSERT INTO words VALUES (1, 1, 'a', 'ja', 2, %1), (2, 1, 'b', 'jb', 0, %1)")
                      .arg(day1),
                  QStringLiteral("INSERT INTO judgements VALUES (1, 1, 1, 'a', 1, 1, %1), (2, 1, 1, 'a', 1, 1, %2),"
                                 " (3, 1, 1, 'a', 1, 0, %2), (4, 1, 1, 'a', 1, 0, %2), (5, 1, 2, 'x', 0, 1, %2)")
                      .arg(day0)
                      .arg(day1)})
                QVERIFY(other.Run(sql));
        }
        {
            LearningRecord record;
            QVERIFY(!record.Open(Path()));
            QCOMPARE(record.Boxes(Book()), (QHash<WordKey, int>{{Word("a"), 2}, {Word("b"), 0}}));
            // The memory states come from the log's first judgements.
            const FsrsScheduler scheduler;
            const MemoryState a = scheduler.Schedule(scheduler.Schedule({}, ReviewGrade::Good, kStart),
                                                     ReviewGrade::Good, kStart.addDays(1));
            const QHash<WordKey, MemoryState> states = record.MemoryStates(Book());
            QCOMPARE(states.value(Word("a")).memory.stability, a.memory.stability);
            QCOMPARE(states.value(Word("a")).due, a.due);
            QCOMPARE(states.value(Word("b")).memory.stability, scheduler.InitialStability(ReviewGrade::Again));
            // "a" went up on its last day already: not again that day, the next day it does.
            QVERIFY(record.RecordJudgement(Judged(Word("a"), true, true, kStart.addDays(1).addSecs(60))));
            QCOMPARE(record.Boxes(Book()).value(Word("a")), 2);
            QVERIFY(record.RecordJudgement(Judged(Word("a"), true, true, kStart.addDays(2))));
            QCOMPARE(record.Boxes(Book()).value(Word("a")), 3);
        }
        OtherConnection other(Path());
        QSqlQuery query(QSqlDatabase::database("other program"));
        QVERIFY(query.exec("PRAGMA user_version") && query.next());
        QCOMPARE(query.value(0).toInt(), learning_schema::CurrentVersion());
        // Every judgement, the old and the new, has its own id; equal rows too.
        QVERIFY(query.exec("SELECT uid FROM judgements ORDER BY id"));
        QSet<QString> ids;
        while (query.next()) {
            QVERIFY2(kUuid.match(query.value(0).toString()).hasMatch(), qPrintable(query.value(0).toString()));
            ids.insert(query.value(0).toString());
        }
        QCOMPARE(ids.size(), 7);
        // The same id twice is refused, so a merged log cannot count a judgement twice.
        QVERIFY(query.exec("SELECT uid FROM judgements LIMIT 1") && query.next());
        const QString uid = query.value(0).toString();
        QVERIFY(!query.exec(QStringLiteral("INSERT INTO judgements (book_id, word_id, answer, correct, first, time_ms,"
                                           " uid) VALUES (1, 1, 'a', 1, 1, 0, '%1')")
                                .arg(uid)));
    }

    void reviewChoosesLowestBoxesOldestFirst_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<int>>("boxes");
        // Book rows: 0 top, 1 box 1 (judged 10:00), 2 box 0 (11:00), 3 deleted from the book's
        // list, 4 box 1 (09:30), 5 box 0 (08:00), 6 never asked, 7 a second "e" (row 2's word).
        QTest::addRow("all") << 10 << QList<int>{5, 2, 4, 1} << QList<int>{0, 0, 1, 1};
        QTest::addRow("limit") << 3 << QList<int>{5, 2, 4} << QList<int>{0, 0, 1};
        QTest::addRow("none") << 0 << QList<int>{} << QList<int>{};
    }
    void reviewChoosesLowestBoxesOldestFirst()
    {
        QFETCH(int, limit);
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, boxes);
        LearningRecord record;
        QVERIFY(!record.Open(Path()));
        const auto at = [](int hour, int minute = 0) {
            return QDateTime(QDate(2024, 4, 1), QTime(hour, minute), Qt::UTC);
        };
        for (int i = 0; i < TopBox; ++i)  // one box a day
            QVERIFY(record.RecordJudgement(Judged(Word("top"), true, true, at(7).addDays(i - TopBox))));
        QVERIFY(record.RecordJudgement(Judged(Word("b"), true, true, at(10))));
        QVERIFY(record.RecordJudgement(Judged(Word("e"), false, true, at(11))));
        QVERIFY(record.RecordJudgement(Judged(Word("gone"), false, true, at(6))));
        QVERIFY(record.RecordJudgement(Judged(Word("d"), true, true, at(9, 30))));
        QVERIFY(record.RecordJudgement(Judged(Word("a"), false, true, at(8))));
        // A later judgement changes neither the box nor the time of the first one.
        QVERIFY(record.RecordJudgement(Judged(Word("a"), true, false, at(12))));

        const QList<WordKey> book{Word("top"), Word("b"), Word("e"),   WordKey{},
                                  Word("d"),   Word("a"), Word("new"), Word("e")};
        QList<int> gotRows;
        QList<int> gotBoxes;
        for (const ReviewWord &word : record.ReviewWords(Book(), book, limit)) {
            gotRows.append(word.row);
            gotBoxes.append(word.box);
        }
        QCOMPARE(gotRows, rows);
        QCOMPARE(gotBoxes, boxes);
    }

    void reviewTiesGoByRow()
    {
        LearningRecord record;
        QVERIFY(!record.Open(Path()));
        for (const char *foreign : {"c", "a", "b"})
            QVERIFY(record.RecordJudgement(Judged(Word(foreign), false, true, kStart)));
        const QList<ReviewWord> chosen = record.ReviewWords(Book(), {Word("a"), Word("b"), Word("c")}, 10);
        QCOMPARE(chosen.size(), 3);
        QCOMPARE(chosen[0].row, 0);
        QCOMPARE(chosen[1].row, 1);
        QCOMPARE(chosen[2].row, 2);
    }

    void countBoxesCountsEveryWordRow()
    {
        LearningRecord record;
        QVERIFY(!record.Open(Path()));
        QVERIFY(record.RecordJudgement(Judged(Word("a"), true, true)));
        QVERIFY(record.RecordJudgement(Judged(Word("b"), false, true)));
        QVERIFY(record.RecordJudgement(Judged(Word("gone"), true, true)));
        // Rows: a, a line that is no word, b, a again, two never asked.
        const BoxCounts counts =
            record.CountBoxes(Book(), {Word("a"), WordKey{}, Word("b"), Word("a"), Word("n1"), Word("n2")});
        QCOMPARE(counts.inBox[0], 1);
        QCOMPARE(counts.inBox[1], 2);
        QCOMPARE(counts.notAsked, 2);
        QCOMPARE(counts.Total(), 5);
        // A book never recorded: every word not asked.
        QCOMPARE(record.CountBoxes(Book("never.utx"), {Word("a"), Word("b")}).notAsked, 2);
    }

    void bandsOfStability_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<StabilityBand>("band");
        QTest::addRow("a missed word") << 0.4 << StabilityBand::UnderADay;
        QTest::addRow("just below a day") << 0.999 << StabilityBand::UnderADay;
        QTest::addRow("a day") << 1.0 << StabilityBand::UnderAWeek;
        QTest::addRow("right once") << 3.173 << StabilityBand::UnderAWeek;
        QTest::addRow("a week") << 7.0 << StabilityBand::UnderThreeWeeks;
        QTest::addRow("just below mastery") << 20.99 << StabilityBand::UnderThreeWeeks;
        QTest::addRow("three weeks: mastered") << 21.0 << StabilityBand::Mastered;
        QTest::addRow("years") << 900.0 << StabilityBand::Mastered;
        QTest::addRow("no number") << std::nan("") << StabilityBand::UnderADay;
        QTest::addRow("infinite") << std::numeric_limits<double>::infinity() << StabilityBand::UnderADay;
    }
    void bandsOfStability()
    {
        QFETCH(double, days);
        QFETCH(StabilityBand, band);
        QCOMPARE(BandOfStability(days), band);
    }

    /// A word's band after its judgements: "d+" right and "d-" wrong at its first judgement on
    /// day d, "d~" a later (not first) judgement that day.
    void countBandsFollowsTheMemory_data()
    {
        QTest::addColumn<QStringList>("judgements");
        QTest::addColumn<StabilityBand>("band");
        QTest::addRow("never judged") << QStringList{} << StabilityBand::NotAsked;
        QTest::addRow("right once: about three days, not mastered") << QStringList{"0+"} << StabilityBand::UnderAWeek;
        QTest::addRow("right three times the same day: still not mastered")
            << QStringList{"0+", "0+", "0+"} << StabilityBand::UnderAWeek;
        QTest::addRow("missed") << QStringList{"0-"} << StabilityBand::UnderADay;
        QTest::addRow("only a later judgement: recorded, never scheduled")
            << QStringList{"0~"} << StabilityBand::UnderADay;
        QTest::addRow("right after three days: about eleven")
            << QStringList{"0+", "3+"} << StabilityBand::UnderThreeWeeks;
        QTest::addRow("right on days 0, 3 and 14: mastered")
            << QStringList{"0+", "3+", "14+"} << StabilityBand::Mastered;
        QTest::addRow("mastered, then forgotten")
            << QStringList{"0+", "3+", "14+", "100-"} << StabilityBand::UnderAWeek;
    }
    void countBandsFollowsTheMemory()
    {
        QFETCH(QStringList, judgements);
        QFETCH(StabilityBand, band);
        LearningRecord record;
        QVERIFY(!record.Open(Path()));
        QVERIFY(record.RecordJudgement(Judged(Word("other"), false, true)));  // the book is known
        for (const QString &judgement : judgements) {
            const QDateTime at = kStart.addDays(judgement.chopped(1).toInt());
            QVERIFY(record.RecordJudgement(Judged(Word("w"), judgement.endsWith(u'+'), !judgement.endsWith(u'~'), at)));
        }
        const BandCounts counts = record.CountBands(Book(), {Word("w"), WordKey{}, Word("w")});
        QCOMPARE(counts.Total(), 2);  // the word held twice counts twice, the empty line never
        QCOMPARE(counts[band], 2);
        // A book never recorded: every word not asked.
        QCOMPARE(record.CountBands(Book("never.utx"), {Word("w")}).NotAsked(), 1);
    }

    void emptyFileGetsTheSchema()
    {
        QFile empty(Path());
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        {
            LearningRecord record;
            QVERIFY(!record.Open(Path()));
            QVERIFY(record.RecordJudgement(Judged(Word("a"), true, true)));
        }
        OtherConnection other(Path());
        QSqlQuery query(QSqlDatabase::database("other program"));
        QVERIFY(query.exec("PRAGMA user_version") && query.next());
        QCOMPARE(query.value(0).toInt(), learning_schema::CurrentVersion());
        QVERIFY(query.exec("PRAGMA journal_mode") && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
        QVERIFY(query.exec("SELECT count(*), min(uid) FROM judgements") && query.next());
        QCOMPARE(query.value(0).toInt(), 1);
        QVERIFY(kUuid.match(query.value(1).toString()).hasMatch());
    }

    void refusedFilesStayUntouched_data()
    {
        QTest::addColumn<QByteArray>("bytes");        // the file's bytes, or
        QTest::addColumn<QStringList>("statements");  // what another program wrote into it
        QTest::addColumn<RecordProblem::Kind>("kind");
        QByteArray noise(8192, '\0');
        QRandomGenerator generator(7);
        generator.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        QTest::addRow("random bytes") << noise << QStringList{} << RecordProblem::Kind::Damaged;
        QTest::addRow("text") << QByteArray("SQLite format 3 is what I am not\n") << QStringList{}
                              << RecordProblem::Kind::Damaged;
        QTest::addRow("another program's tables")
            << QByteArray()
            << QStringList{"CREATE TABLE notes (id INTEGER, text TEXT)", "INSERT INTO notes VALUES (1, 'x')"}
            << RecordProblem::Kind::Damaged;
        // Of the current version, and of an older one that is not brought up to date.
        for (int version : {1, learning_schema::CurrentVersion()}) {
            const QString pragma = QStringLiteral("PRAGMA user_version = %1").arg(version);
            QTest::addRow("version %d without our tables", version)
                << QByteArray() << QStringList{"CREATE TABLE books (id INTEGER)", pragma}
                << RecordProblem::Kind::Damaged;
            QTest::addRow("version %d, our tables with other columns", version)
                << QByteArray()
                << QStringList{"CREATE TABLE books (id INTEGER)", "CREATE TABLE words (id INTEGER)",
                               "CREATE TABLE judgements (id INTEGER)", "CREATE TABLE sets (id INTEGER)", pragma}
                << RecordProblem::Kind::Damaged;
        }
        QTest::addRow("a newer version")
            << QByteArray()
            << QStringList{"CREATE TABLE books (id INTEGER)",
                           QStringLiteral("PRAGMA user_version = %1").arg(learning_schema::CurrentVersion() + 1)}
            << RecordProblem::Kind::NewerSchema;
    }
    void refusedFilesStayUntouched()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, statements);
        QFETCH(RecordProblem::Kind, kind);
        if (statements.isEmpty()) {
            QFile file(Path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        } else {
            OtherConnection other(Path());
            for (const QString &statement : statements)
                QVERIFY(other.Run(statement));
        }
        const QByteArray before = Bytes(Path());
        QVERIFY(!before.isEmpty());
        {
            LearningRecord record;
            const std::optional<RecordProblem> problem = record.Open(Path());
            QVERIFY(problem);
            QCOMPARE(problem->kind, kind);
            QCOMPARE(problem->path, Path());
            QVERIFY(!record.Available());
            QCOMPARE(record.Problem()->kind, kind);
            QVERIFY(!record.RecordJudgement(Judged(Word("a"), true, true)));
            QVERIFY(!record.RecordSet(Book(), SetRecord{50, false, kStart}));
            QVERIFY(record.Boxes(Book()).isEmpty());
            QVERIFY(record.ReviewWords(Book(), {Word("a")}, 10).isEmpty());
        }
        QCOMPARE(Bytes(Path()), before);
        QVERIFY(!QFile::exists(Path() + "-wal") || Bytes(Path() + "-wal").isEmpty());
    }

    void unusablePathsCannotOpen_data()
    {
        QTest::addColumn<QString>("name");  // in a folder holding the regular file "file"
        QTest::addRow("a folder") << ".";
        QTest::addRow("under a file") << "file/Learning.sqlite";
    }
    void unusablePathsCannotOpen()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QFile file(folder.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        LearningRecord record;
        const std::optional<RecordProblem> problem = record.Open(folder.filePath(name));
        QVERIFY(problem);
        QCOMPARE(problem->kind, RecordProblem::Kind::CannotOpen);
        QVERIFY(!record.RecordJudgement(Judged(Word("a"), true, true)));
    }

    void lockedFileAnswersAtOnce_data()
    {
        QTest::addColumn<QString>("journal");  // the journal mode the other program holds it in
        QTest::addColumn<bool>("lockedOnOpen");
        // With a rollback journal the other program's lock keeps readers out: the open fails.
        QTest::addRow("rollback journal") << "DELETE" << true;
        // In WAL mode reads go on; the first write finds the lock.
        QTest::addRow("WAL") << "WAL" << false;
    }
    void lockedFileAnswersAtOnce()
    {
        QFETCH(QString, journal);
        QFETCH(bool, lockedOnOpen);
        {
            LearningRecord record;
            QVERIFY(!record.Open(Path()));
            QVERIFY(record.RecordJudgement(Judged(Word("kept"), true, true)));
        }
        {
            OtherConnection other(Path());
            QVERIFY(other.Run("PRAGMA journal_mode = " + journal));
            QVERIFY(other.Run("BEGIN EXCLUSIVE"));
            QVERIFY(other.Run("INSERT INTO sets (book_id, score, review, finished_ms) VALUES (1, 0, 0, 0)"));

            LearningRecord record;
            QElapsedTimer clock;
            clock.start();
            std::optional<RecordProblem> problem = record.Open(Path());
            QCOMPARE(bool(problem), lockedOnOpen);
            if (!problem) {
                QVERIFY(record.Available());
                QCOMPARE(record.Boxes(Book()).value(Word("kept"), -1), 1);
                QVERIFY(!record.RecordJudgement(Judged(Word("a"), true, true)));
                problem = record.Problem();
                QVERIFY(problem);
            }
            QCOMPARE(problem->kind, RecordProblem::Kind::Locked);
            // The driver's words are among those told in Japanese.
            QVERIFY2(!DatabaseReasonInJapanese(problem->systemText).isEmpty(), qPrintable(problem->systemText));
            QVERIFY(!record.Available());
            QVERIFY(!record.RecordSet(Book(), SetRecord{50, false, kStart}));
            QVERIFY(record.Boxes(Book()).isEmpty());
            QCOMPARE_LT(clock.elapsed(), 2000);
            QVERIFY(other.Run("ROLLBACK"));
        }
        LearningRecord record;
        QVERIFY(!record.Open(Path()));
        QCOMPARE(record.Boxes(Book()), (QHash<WordKey, int>{{Word("kept"), 1}}));
    }

    void failedWriteLeavesNothingHalfDone()
    {
        {
            LearningRecord record;
            QVERIFY(!record.Open(Path()));
            QVERIFY(record.RecordJudgement(Judged(Word("a"), true, true)));
        }
        {
            // Another program's trigger makes the box's move fail, after the new word's row
            // and its judgement were written in the same transaction.
            OtherConnection other(Path());
            QVERIFY(other.Run("CREATE TRIGGER refuse BEFORE UPDATE OF box ON words BEGIN SELECT RAISE(ABORT, 'disk "
                              "full'); END"));
        }
        {
            LearningRecord record;
            QVERIFY(!record.Open(Path()));
            QVERIFY(!record.RecordJudgement(Judged(Word("b"), true, true)));
            QVERIFY(!record.Available());
            QCOMPARE(record.Problem()->kind, RecordProblem::Kind::WriteFailed);
            QVERIFY(record.Problem()->systemText.contains("disk full"));
            // Unavailable from then on, even for writes that would not touch a box.
            QVERIFY(!record.RecordSet(Book(), SetRecord{50, false, kStart}));
            QVERIFY(!record.RecordJudgement(Judged(Word("c"), false, false)));
        }
        {
            OtherConnection other(Path());
            QVERIFY(other.Run("DROP TRIGGER refuse"));
        }
        LearningRecord record;
        QVERIFY(!record.Open(Path()));
        QCOMPARE(record.Boxes(Book()), (QHash<WordKey, int>{{Word("a"), 1}}));
        QVERIFY(record.SetScores(Book()).isEmpty());
        OtherConnection other(Path());
        QSqlQuery query(QSqlDatabase::database("other program"));
        QVERIFY(query.exec("SELECT count(*) FROM judgements") && query.next());
        QCOMPARE(query.value(0).toInt(), 1);
    }

    void killedWriterLosesNothing()
    {
        QSet<int> printed;
        for (int round = 0; round < 3; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {"--record-until-killed", Path(), QString::number(round * 100000)});
            QVERIFY(child.waitForStarted());
            QByteArray output;
            // Killed at a moment it is writing: after some hundreds of commits.
            QTRY_VERIFY_WITH_TIMEOUT((output += child.readAllStandardOutput()).count('\n') >= 200 + round * 150, 20000);
            child.kill();
            QVERIFY(child.waitForFinished());
            output += child.readAllStandardOutput();
            for (const QByteArray &line : output.split('\n'))
                if (line.size())
                    printed.insert(line.toInt());
        }
        LearningRecord record;
        QVERIFY(!record.Open(Path()));
        const QHash<WordKey, int> boxes = record.Boxes(Book());
        for (int number : printed)
            QVERIFY2(boxes.value(Word(QString::number(number)), -1) == 1, qPrintable(QString::number(number)));
        QVERIFY(boxes.size() >= printed.size());
        // The record goes on after the kills.
        QVERIFY(record.RecordJudgement(Judged(Word("after"), true, true)));
    }
};

int main(int argc, char *argv[])
{
    // Calendar days are the local clock's: the same days wherever the test runs.
    qputenv("TZ", "UTC");
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--record-until-killed") == 0)
        return RecordUntilKilled(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    tst_LearningRecord test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LearningRecord.moc"
