// The quiz's side of the learning record, without windows: judgements and set scores written
// under the loaded book's key, the words due for review counted per book and chosen lowest box
// first, 【今日の復習】 gathered, offered and loaded across books, and a record that is missing or
// refuses a write.
#include "learning/LearningRecord.h"
#include "training/DueReview.h"
#include "training/QuizRandom.h"
#include "training/QuizRecorder.h"
#include "training/TodaysReview.h"
#include "wordbook/WordBook.h"

#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

BookKey KeyOf(const QString &fileName, const QString &title)
{
    return BookKey{QStringLiteral("E"), QStringLiteral("bookS"), fileName, title};
}

/// A book's lines as the training reader returns them: the words "w0" … with meanings "語0" ….
QStringList BookLines(int words)
{
    QStringList lines{"Title", "G", "単語理解"};
    for (int i = 0; i < words; ++i)
        lines << QStringLiteral("\"w%1\",\"\",\"\",\"語%1\",\"\",\"\"").arg(i);
    return lines;
}

WordEntry Word(int i)
{
    WordEntry word;
    word.Foreign = QStringLiteral("w%1").arg(i);
    word.Japanese = QStringLiteral("語%1").arg(i);
    return word;
}

QuizSession::Judgement Judged(bool correct, bool first = true, bool setOver = false)
{
    QuizSession::Judgement judgement;
    judgement.judged = true;
    judgement.correct = correct;
    judgement.first = first;
    judgement.setOver = setOver;
    judgement.answer = correct ? QStringLiteral("w") : QStringLiteral("x");
    return judgement;
}

/// The record as the windows hand it over, counting the failed writes it is told of.
class OwnRecord : public LearningRecordProvider
{
public:
    explicit OwnRecord(const QString &path) { problem_ = record_.Open(path); }
    bool Opened() const { return !problem_; }
    LearningRecord *Record() override { return record_.Available() ? &record_ : nullptr; }
    void WriteFailed() override { ++failures; }
    int failures = 0;

private:
    LearningRecord record_;
    std::optional<RecordProblem> problem_;
};

/// A quiz frontend that shows nothing and answers every question yes.
class SilentFrontend : public QuizFrontend
{
public:
    void ShowRemainingSets(int) override {}
    void ShowQuestion(int, const WordEntry &) override {}
    void ShowProgress(int) override {}
    void ShowScore(int) override {}
    void ShowAnswerFeedback(bool) override {}
    void StartVerdict() override {}
    void BeginSet() override {}
    void EnableJudge() override {}
    bool ConfirmNextSet() override { return true; }
    bool ConfirmReshuffle() override { return true; }
};

}  // namespace

class tst_QuizRecorder : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path() const { return dir_.filePath(QStringLiteral("learning.db")); }

    /// A recorder over record whose books are read from books by file name; reads counts them.
    QuizRecorder Recorder(LearningRecordProvider *record, const QHash<QString, QStringList> &books,
                          QStringList *reads = nullptr)
    {
        return QuizRecorder(record, KeyOf, [books, reads](const QString &fileName) {
            if (reads)
                *reads << fileName;
            return books.value(fileName);
        });
    }

private slots:
    void init() { QFile::remove(Path()); }

    void judgementsGoUnderTheLoadedBook_data()
    {
        QTest::addColumn<bool>("correct");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("setOver");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("setWritten");
        QTest::addRow("first right") << true << true << false << 1 << false;
        QTest::addRow("first wrong") << false << true << false << 0 << false;
        QTest::addRow("right again leaves the box") << true << false << false << 0 << false;
        QTest::addRow("set's last question") << true << true << true << 1 << true;
    }
    void judgementsGoUnderTheLoadedBook()
    {
        QFETCH(bool, correct);
        QFETCH(bool, first);
        QFETCH(bool, setOver);
        QFETCH(int, box);
        QFETCH(bool, setWritten);
        OwnRecord record(Path());
        QVERIFY(record.Opened());
        QuizRecorder recorder = Recorder(&record, {});
        recorder.SetBook(QStringLiteral("a.utx"), QStringLiteral("A"));
        QCOMPARE(recorder.Book().fileName, QStringLiteral("a.utx"));

        QVERIFY(!recorder.RecordJudgement(Word(0), Judged(false), 0, false));  // box 0
        QCOMPARE(recorder.RecordJudgement(Word(0), Judged(correct, first, setOver), 70, true), setWritten);

        QCOMPARE(record.Record()->Boxes(KeyOf("a.utx", "A")).value({"w0", "語0"}, -1), box);
        QVERIFY(record.Record()->Boxes(KeyOf("b.utx", "A")).isEmpty());
        const QList<SetRecord> sets = record.Record()->SetScores(KeyOf("a.utx", "A"));
        QCOMPARE(sets.size(), setWritten ? 1 : 0);
        if (setWritten)
            QVERIFY(sets[0].score == 70 && sets[0].review);
        QCOMPARE(record.failures, 0);
    }

    void aMissOnlyByAccentsIsGradedHarderThanOtherMisses()
    {
        OwnRecord record(Path());
        QVERIFY(record.Opened());
        QuizRecorder recorder = Recorder(&record, {});
        recorder.SetBook(QStringLiteral("a.utx"), QStringLiteral("A"));
        // The word's first review sets its stability by its grade: Again < Hard.
        for (const auto &[row, answer] : {std::pair{0, QStringLiteral("cafe")}, std::pair{1, QStringLiteral("tea")}}) {
            QuizSession::Judgement judgement = Judged(false);
            judgement.answer = answer;
            judgement.expected = QStringLiteral("café");
            recorder.RecordJudgement(Word(row), judgement, 0, false);
        }
        const auto states = record.Record()->MemoryStates(KeyOf("a.utx", "A"));
        const double accentsOnly = states.value({"w0", "語0"}).memory.stability;
        const double otherMiss = states.value({"w1", "語1"}).memory.stability;
        QVERIFY2(otherMiss > 0 && accentsOnly > otherMiss,
                 qPrintable(QStringLiteral("%1 against %2").arg(accentsOnly).arg(otherMiss)));
    }

    void refusedSetScoreIsToldAndEndsTheRecord()
    {
        {
            OwnRecord record(Path());
            QVERIFY(record.Opened());
        }
        {
            // Another program's trigger refuses the set's score after its last judgement.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            db.setDatabaseName(Path());
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(
                "CREATE TRIGGER refuse BEFORE INSERT ON sets BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        OwnRecord record(Path());
        QVERIFY(record.Opened());
        QuizRecorder recorder = Recorder(&record, {});
        recorder.SetBook(QStringLiteral("a.utx"), QStringLiteral("A"));
        QVERIFY(!recorder.RecordJudgement(Word(0), Judged(true, true, true), 100, false));
        QCOMPARE(record.failures, 1);
        QVERIFY(!recorder.Record());
        QCOMPARE(recorder.WordsToReview({{"a.utx", "A", {}}}), QList<int>{0});
    }

    void wordsDueForReview_data()
    {
        QTest::addColumn<int>("bookWords");
        QTest::addColumn<int>("daysLater");
        QTest::addColumn<int>("due");
        QTest::addRow("nothing is due the day of the misses") << 4 << 0 << 0;
        QTest::addRow("the missed words are due the next day") << 4 << 1 << 2;
        QTest::addRow("a word gone from the book is not due") << 3 << 1 << 1;
    }
    void wordsDueForReview()
    {
        QFETCH(int, bookWords);
        QFETCH(int, daysLater);
        QFETCH(int, due);
        OwnRecord record(Path());
        QVERIFY(record.Opened());
        QStringList reads;
        QuizRecorder recorder = Recorder(&record, {{"a.utx", BookLines(bookWords)}, {"b.utx", BookLines(4)}}, &reads);
        recorder.SetBook(QStringLiteral("a.utx"), QStringLiteral("A"));
        // w0 right (due in days), w1 and w3 wrong (due the next day), w2 never asked.
        for (auto [word, correct] : {std::pair{0, true}, std::pair{1, false}, std::pair{3, false}})
            recorder.RecordJudgement(Word(word), Judged(correct), 0, false);
        recorder.SetClock([daysLater] { return QDateTime::currentDateTime().addDays(daysLater); });

        const TrainingBookItem a{"a.utx", "A", {}}, b{"b.utx", "B", {}};
        QCOMPARE(recorder.WordsToReview({a, b}), (QList<int>{due, 0}));
        // Only a book with due words is read.
        QCOMPARE(reads, daysLater ? QStringList{"a.utx"} : QStringList{});

        // A review set asks the due words, the missed ones, and nothing else.
        QList<int> rows = recorder.ReviewChooserFor(a, BookLines(bookWords))();
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows, (QList<int>{1, 3}).first(due));
    }

    void todaysReviewGathersTheDueWordsOfTheLanguagesBooks_data()
    {
        QTest::addColumn<int>("daysLater");
        QTest::addColumn<int>("aWords");  // a.utx as it is read back: fewer words drop the last
        QTest::addColumn<QStringList>("asked");
        QTest::addRow("nothing due") << 0 << 4 << QStringList{};
        // Equal memories (plain misses) come the longest overdue first.
        QTest::addRow("due in two books, weakest first") << 1 << 4 << QStringList{"A:w1", "A:w3", "B:w2", "B:w0"};
        QTest::addRow("a word removed from its book") << 1 << 3 << QStringList{"A:w1", "B:w2", "B:w0"};
        QTest::addRow("a week on, the right answer too")
            << 7 << 4 << QStringList{"A:w1", "A:w3", "B:w2", "B:w0", "A:w0"};
    }
    void todaysReviewGathersTheDueWordsOfTheLanguagesBooks()
    {
        QFETCH(int, daysLater);
        QFETCH(int, aWords);
        QFETCH(QStringList, asked);
        OwnRecord record(Path());
        QVERIFY(record.Opened());
        QuizRecorder recorder = Recorder(&record, {});
        // a: w0 right (due in three days), w1 and w3 wrong; b: w2 wrong, w0 wrong only by accents
        // (a stronger memory than a plain miss, due the next day too: it comes after them).
        recorder.SetBook(QStringLiteral("a.utx"), QStringLiteral("A"));
        for (auto [word, correct] : {std::pair{0, true}, std::pair{1, false}, std::pair{3, false}})
            recorder.RecordJudgement(Word(word), Judged(correct), 0, false);
        recorder.SetBook(QStringLiteral("b.utx"), QStringLiteral("B"));
        recorder.RecordJudgement(Word(2), Judged(false), 0, false);
        QuizSession::Judgement accentsOnly = Judged(false);
        accentsOnly.answer = QStringLiteral("cafe");
        accentsOnly.expected = QStringLiteral("café");
        recorder.RecordJudgement(Word(0), accentsOnly, 0, false);
        // A word of another language is never in this language's review.
        QuizRecorder other(&record,
                           [](const QString &file, const QString &title) {
                               return BookKey{QStringLiteral("F"), QStringLiteral("bookS"), file, title};
                           },
                           {});
        other.SetBook(QStringLiteral("a.utx"), QStringLiteral("A"));
        other.RecordJudgement(Word(1), Judged(false), 0, false);

        const QDateTime now = QDateTime::currentDateTime().addDays(daysLater);
        recorder.SetClock([now] { return now; });
        const QHash<QString, QStringList> files{{"a.utx", BookLines(aWords)}, {"b.utx", BookLines(4)}};
        auto review = std::make_shared<const DueReviewBook>(
            recorder.DueReview(QStringLiteral("今日"), QStringLiteral("E"), EndOfLocalDay(now),
                               [&files](const BookKey &book) { return files.value(book.fileName); }));
        QStringList got;
        for (int row = 0; row < review->WordCount(); ++row)
            got << review->rowBooks[row].title + u':' + review->words[row].word.foreign;
        if (daysLater == 0) {
            // w0 of b was missed: its stability is low, yet it is due tomorrow, not today.
            QVERIFY(got.isEmpty());
            QCOMPARE(recorder.CountDue(QStringLiteral("E"), EndOfLocalDay(now)), 0);
            const std::optional<QDateTime> next = recorder.NextDue(QStringLiteral("E"), EndOfLocalDay(now));
            QVERIFY(next.has_value());
            QCOMPARE(next->toLocalTime().date(), now.date().addDays(1));
            return;
        }
        QCOMPARE(got, asked);
        // The count reads no book: a word removed from its book outside the program is in it.
        QCOMPARE(recorder.CountDue(QStringLiteral("E"), EndOfLocalDay(now)), got.size() + 4 - aWords);
        // The lines are the words' own lines, under the title given.
        QCOMPARE(review->lines.size(), 3 + got.size());
        QCOMPARE(review->lines[0], QStringLiteral("今日"));
        QCOMPARE(review->lines[3], QStringLiteral("\"%1\",\"\",\"\",\"語%2\",\"\",\"\"")
                                       .arg(review->words[0].word.foreign, review->words[0].word.foreign.mid(1)));

        // A set asks the due words in that order; its judgements go to each word's own book.
        const QList<int> rows = recorder.DueReviewChooser(review, QStringLiteral("E"), EndOfLocalDay(now))();
        QCOMPARE(rows.size(), got.size());
        recorder.SetRowBooks(review->rowBooks);
        const int row = got.indexOf(QStringLiteral("B:w2"));
        const WordEntry w2 = Word(2);
        QuizSession::Judgement judged = Judged(true, true, true);
        judged.row = row;
        QVERIFY(recorder.RecordJudgement(w2, judged, 100, true));
        QVERIFY(record.Record()->SetScores(KeyOf("b.utx", "B")).isEmpty());  // a set of no one book
        QCOMPARE(record.Record()->Boxes(KeyOf("b.utx", "B")).value({"w2", "語2"}), 1);
        QVERIFY(!record.Record()->Boxes(KeyOf("a.utx", "A")).contains({"w2", "語2"}));
        QCOMPARE(record.failures, 0);
    }

    void todaysReviewEntryCountsOrTellsTheNextDayAndLoads_data()
    {
        QTest::addColumn<int>("daysLater");
        QTest::addColumn<bool>("early");  // the answer to reviewing the next words early
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("loaded");
        const QString tomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("M月d日"));
        QTest::addRow("due today") << 1 << false << QStringLiteral("　【今日の復習】英語　・・・　（2語）") << true;
        QTest::addRow("none today, early declined")
            << 0 << false << QStringLiteral("　【今日の復習】なし　・・・　次は ") + tomorrow << false;
        QTest::addRow("none today, early taken")
            << 0 << true << QStringLiteral("　【今日の復習】なし　・・・　次は ") + tomorrow << true;
    }
    void todaysReviewEntryCountsOrTellsTheNextDayAndLoads()
    {
        QFETCH(int, daysLater);
        QFETCH(bool, early);
        QFETCH(QString, caption);
        QFETCH(bool, loaded);
        OwnRecord record(Path());
        QVERIFY(record.Opened());
        QuizRecorder recorder = Recorder(&record, {});
        recorder.SetBook(QStringLiteral("a.utx"), QStringLiteral("A"));
        for (int word : {1, 3})  // missed: due the next day
            recorder.RecordJudgement(Word(word), Judged(false), 0, false);
        const QDateTime now = QDateTime::currentDateTime().addDays(daysLater);
        recorder.SetClock([now] { return now; });
        QuizRandom random;
        SilentFrontend frontend;
        QuizSession session(frontend, random);
        TodaysReview review(recorder, session,
                            {[] { return QStringLiteral("E"); }, [] { return QStringLiteral("英語"); },
                             [](const BookKey &) { return BookLines(4); }});

        QCOMPARE(review.EntryCaption(), std::optional<QString>(caption));
        QList<QDate> asked;
        const TodaysReview::Loading loading = review.Load([&](const QDate &day) {
            asked << day;
            return early;
        });
        QCOMPARE(loading.loaded, loaded);
        QCOMPARE(review.Loaded(), loaded);
        QVERIFY(!loading.nothingLeft);
        // Asked only when nothing is due today, with the day the next words are.
        QCOMPARE(asked, daysLater ? QList<QDate>{} : QList<QDate>{now.date().addDays(1)});
        // With every due word read, the count is the words the books still hold.
        QCOMPARE(loading.caption.has_value(), daysLater > 0);
        if (loaded) {
            QCOMPARE(session.WordCount(), 2);
            QVERIFY(recorder.Book().fileName.isEmpty());  // each row's judgements go to its own book
        }
        // More are due while today's words are unasked; nothing once another book is loaded.
        QCOMPARE(review.MoreDue(), loaded && daysLater > 0);
        review.Forget();
        QVERIFY(!review.MoreDue());
    }

    void todaysReviewEntryNeedsRecordedWordsOfTheLanguage()
    {
        OwnRecord record(Path());
        QVERIFY(record.Opened());
        QuizRecorder recorder = Recorder(&record, {});
        QuizRandom random;
        SilentFrontend frontend;
        QuizSession session(frontend, random);
        TodaysReview review(recorder, session,
                            {[] { return QStringLiteral("E"); }, [] { return QStringLiteral("英語"); }, {}});
        QCOMPARE(review.EntryCaption(), std::nullopt);
        QuizRecorder without = Recorder(nullptr, {});
        TodaysReview none(without, session, {[] { return QString(); }, [] { return QString(); }, {}});
        QCOMPARE(none.EntryCaption(), std::nullopt);
    }

    void withoutRecordNothingIsWrittenOrDue()
    {
        QStringList reads;
        QuizRecorder recorder = Recorder(nullptr, {{"a.utx", BookLines(4)}}, &reads);
        QVERIFY(!recorder.Record());
        QVERIFY(!recorder.RecordJudgement(Word(0), Judged(true, true, true), 100, false));
        QCOMPARE(recorder.WordsToReview({{"a.utx", "A", {}}}), QList<int>{0});
        QVERIFY(recorder.ReviewChooserFor({"a.utx", "A", {}}, BookLines(4))().isEmpty());
        QCOMPARE(recorder.CountDue(QStringLiteral("E"), QDateTime::currentDateTime()), 0);
        QVERIFY(reads.isEmpty());
        // Without a way to name books, a book has no key in the record.
        QuizRecorder unnamed(nullptr, {}, {});
        unnamed.SetBook(QStringLiteral("a.utx"), QStringLiteral("A"));
        QVERIFY(!unnamed.Book().IsValid());
    }
};

QTEST_GUILESS_MAIN(tst_QuizRecorder)
#include "tst_QuizRecorder.moc"
