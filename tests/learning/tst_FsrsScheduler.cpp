// The memory model against the values its public reference implementations publish in their
// own tests, and the scheduling rules around it: a word moves once a day, intervals stay whole
// days within bounds, and a clock set back or a judgement from the future never makes a word
// due before its last review nor hides it beyond its interval.
//
// Where the reference values come from (open-spaced-repetition on GitHub):
// - fsrs-rs 2.0.4 (FSRS-5), src/model.rs tests `forward`, `next_difficulty`, `next_stability`,
//   `power_forgetting_curve` (default weights) and src/inference.rs tests `test_memo_state`,
//   `next_states`, `test_next_interval` (its fitted weights `PARAMETERS`, copied below);
// - py-fsrs 4.1.2 (FSRS-5), tests/test_fsrs.py tests `test_review_card`, `test_memo_state`,
//   `test_repeated_correct_reviews` (default weights; their 10-minute learning steps appear
//   here as reviews the same day, elapsed 0, whose own intervals are not compared).
#include "learning/FsrsScheduler.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// fsrs-rs 2.0.4, src/inference.rs, tests' `PARAMETERS`.
constexpr FsrsParameters kFittedParameters = {
    0.6845422, 1.6790825, 4.7349424, 10.042885, 7.4410233, 0.64219797, 1.071918, 0.0025195254, 1.432437,    0.1544,
    0.8692766, 2.0696752, 0.0953,    0.2975,    2.4691248, 0.19542035, 3.201072, 0.18046261,   0.121442534,
};

bool Near(double actual, double expected)
{
    return std::abs(actual - expected) <= 0.001 * std::abs(expected);
}

#define QCOMPARE_NEAR(actual, expected)                                                                                \
    QVERIFY2(Near((actual), (expected)), qPrintable(QStringLiteral("%1 is %2, expected %3")                            \
                                                        .arg(QStringLiteral(#actual))                                  \
                                                        .arg((actual), 0, 'g', 9)                                      \
                                                        .arg((expected), 0, 'g', 9)))

ReviewGrade GradeOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'A': return ReviewGrade::Again;
    case 'H': return ReviewGrade::Hard;
    case 'G': return ReviewGrade::Good;
    default: return ReviewGrade::Easy;
    }
}

/// Local noon of a day counted from a fixed start: clear of midnight on any clock.
QDateTime Day(int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(2025, 3, 3).addDays(day), QTime(hour, minute));
}

}  // namespace

class TestFsrsScheduler : public QObject
{
    Q_OBJECT

private slots:
    void ReferenceSequences_data();
    void ReferenceSequences();
    void ReferenceFormulas();
    void ReferenceNextStates();
    void IntervalsByRetention_data();
    void IntervalsByRetention();
    void ScheduleSequences_data();
    void ScheduleSequences();
    void IntervalsStayWithinBounds();
    void ClockFaults();
    void UnsoundMemoryStartsAgain();
};

void TestFsrsScheduler::ReferenceSequences_data()
{
    // A sequence: grade letters, each with the days since the previous review ("G@3"); the
    // interval after each review (-1 where the reference shows a learning step instead); the
    // final stability (-1: not published to this precision) and difficulty.
    QTest::addColumn<bool>("fitted");
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QList<int>>("intervals");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");

    // fsrs-rs model.rs `forward`: a first review and a second one or two days later.
    const QList<int> any{-1, -1};
    QTest::newRow("rs forward Again Again") << false << "A@0 A@1" << any << 0.2619 << 8.0827;
    QTest::newRow("rs forward Hard Hard") << false << "H@0 H@1" << any << 1.7074 << 7.0405;
    QTest::newRow("rs forward Good Good") << false << "G@0 G@1" << any << 5.8691 << 5.2729;
    QTest::newRow("rs forward Easy Easy") << false << "E@0 E@1" << any << 25.0124 << 2.1301;
    QTest::newRow("rs forward Again Again 2 days") << false << "A@0 A@2" << any << 0.2859 << 8.0827;
    QTest::newRow("rs forward Hard Hard 2 days") << false << "H@0 H@2" << any << 2.1482 << 7.0405;
    // fsrs-rs inference.rs `test_memo_state`, fitted weights.
    QTest::newRow("rs memory state") << true << "A@0 G@1 G@3 G@8 G@21" << QList<int>{-1, -1, -1, -1, 32} << 31.722975
                                     << 7.382128;
    // py-fsrs `test_review_card`: learning steps the same day, five reviews, a lapse relearned
    // the same day, five more.
    QTest::newRow("py review card") << false << "G@0 G@0 G@4 G@14 G@44 G@125 A@328 A@0 G@0 G@7 G@16 G@34 G@71"
                                    << QList<int>{-1, 4, 14, 44, 125, 328, -1, -1, 7, 16, 34, 71, 142} << -1.0 << -1.0;
    // py-fsrs `test_memo_state`: published as round(stability) = 49 and difficulty 7.0866.
    QTest::newRow("py memo state") << false << "A@0 G@0 G@0 G@1 G@3 G@8 G@21" << QList<int>{} << -1.0 << 7.0866;
    // py-fsrs `test_repeated_correct_reviews`: Easy again and again the same day reaches the
    // lowest difficulty.
    QTest::newRow("py repeated Easy") << false << "E@0 E@0 E@0 E@0 E@0 E@0 E@0 E@0 E@0 E@0" << QList<int>{} << -1.0
                                      << 1.0;
}

void TestFsrsScheduler::ReferenceSequences()
{
    QFETCH(bool, fitted);
    QFETCH(QString, sequence);
    QFETCH(QList<int>, intervals);
    QFETCH(double, stability);
    QFETCH(double, difficulty);

    const FsrsScheduler scheduler(0.9, fitted ? kFittedParameters : DefaultFsrsParameters);
    std::optional<Memory> memory;
    const QStringList steps = sequence.split(u' ');
    for (int i = 0; i < steps.size(); ++i) {
        const double elapsed = steps[i].mid(2).toDouble();
        memory = scheduler.Step(memory, GradeOf(steps[i][0]), elapsed);
        if (i < intervals.size() && intervals[i] >= 0)
            QVERIFY2(scheduler.WholeIntervalDays(memory->stability) == intervals[i],
                     qPrintable(QStringLiteral("after %1: %2 days, expected %3")
                                    .arg(steps[i])
                                    .arg(scheduler.WholeIntervalDays(memory->stability))
                                    .arg(intervals[i])));
    }
    if (stability >= 0)
        QCOMPARE_NEAR(memory->stability, stability);
    if (QByteArray(QTest::currentDataTag()) == "py memo state")
        QCOMPARE(std::lround(memory->stability), 49L);
    if (difficulty >= 0)
        QCOMPARE_NEAR(memory->difficulty, difficulty);
}

void TestFsrsScheduler::ReferenceFormulas()
{
    // fsrs-rs model.rs tests with the default weights.
    const FsrsScheduler scheduler;
    const double elapsed[] = {0, 1, 2, 3, 4, 5};
    const double stabilities[] = {1, 2, 3, 4, 4, 2};
    const double recall[] = {1.0, 0.946059, 0.9299294, 0.9221679, 0.90000004, 0.79394597};
    for (int i = 0; i < 6; ++i)
        QCOMPARE_NEAR(FsrsScheduler::Retrievability(elapsed[i], stabilities[i]), recall[i]);

    const double nextDifficulty[] = {6.607035, 5.7994337, 4.9918327, 4.1842318};
    const double retrievability[] = {0.9, 0.8, 0.7, 0.6};
    const double afterRecall[] = {25.77614, 14.121894, 60.40441, 208.97597};
    const double afterLapse[] = {1.7028502, 1.9798818, 2.3759942, 2.8885393};
    const double shortTerm[] = {2.5051427, 4.199207, 7.038856, 11.798775};
    for (int i = 0; i < 4; ++i) {
        const auto grade = ReviewGrade(i + 1);
        const Memory memory{5.0, double(i + 1)};
        QCOMPARE_NEAR(scheduler.NextDifficulty(5.0, grade), nextDifficulty[i]);
        // The reference computes the recall formula for Again too (neither penalty nor bonus).
        QCOMPARE_NEAR(scheduler.RecallStability(memory, retrievability[i], grade), afterRecall[i]);
        QCOMPARE_NEAR(scheduler.ForgetStability(memory, retrievability[i]), afterLapse[i]);
        QCOMPARE_NEAR(scheduler.ShortTermStability(5.0, grade), shortTerm[i]);
        QCOMPARE(scheduler.InitialStability(grade), DefaultFsrsParameters[i]);
    }
}

void TestFsrsScheduler::ReferenceNextStates()
{
    // fsrs-rs inference.rs `next_states` and `test_memo_state`, fitted weights: each grade
    // 21 days after "A@0 G@1 G@3 G@8", and Good from a given memory.
    const FsrsScheduler scheduler(0.9, kFittedParameters);
    std::optional<Memory> memory;
    for (const auto &[grade, days] : {std::pair{ReviewGrade::Again, 0.0},
                                      {ReviewGrade::Good, 1.0},
                                      {ReviewGrade::Good, 3.0},
                                      {ReviewGrade::Good, 8.0}})
        memory = scheduler.Step(memory, grade, days);
    const struct {
        ReviewGrade grade;
        double stability, difficulty, interval;
    } next[] = {
        {ReviewGrade::Again, 2.969144, 8.000659, 2.9691453},
        {ReviewGrade::Hard, 17.091442, 7.6913934, 17.09145},
        {ReviewGrade::Good, 31.722975, 7.382128, 31.722988},
        {ReviewGrade::Easy, 71.75015, 7.0728626, 71.75018},
    };
    for (const auto &expected : next) {
        const Memory after = scheduler.Step(memory, expected.grade, 21);
        QCOMPARE_NEAR(after.stability, expected.stability);
        QCOMPARE_NEAR(after.difficulty, expected.difficulty);
        QCOMPARE_NEAR(scheduler.IntervalDays(after.stability), expected.interval);
    }
    const Memory good = scheduler.Step(Memory{20.925528, 7.005062}, ReviewGrade::Good, 21);
    QCOMPARE_NEAR(good.stability, 40.874535);
    QCOMPARE_NEAR(good.difficulty, 6.9913807);
    QCOMPARE_NEAR(scheduler.IntervalDays(121.01552), 121.01557);
}

void TestFsrsScheduler::IntervalsByRetention_data()
{
    // fsrs-rs inference.rs `test_next_interval`: a stability of one day at each retention
    // (those within the setting's range, and the clamped ends).
    QTest::addColumn<double>("retention");
    QTest::addColumn<double>("stability");
    QTest::addColumn<int>("days");
    QTest::newRow("70 %") << 0.7 << 1.0 << 4;
    QTest::newRow("80 %") << 0.8 << 1.0 << 2;
    QTest::newRow("90 %: the interval is the stability") << 0.9 << 30.0 << 30;
    QTest::newRow("60 % clamps to 70 %") << 0.6 << 1.0 << 4;
    QTest::newRow("99 % clamps to 97 %: 100 days of stability") << 0.99 << 100.0 << 27;
    QTest::newRow("not a number is 90 %") << std::nan("") << 30.0 << 30;
}

void TestFsrsScheduler::IntervalsByRetention()
{
    QFETCH(double, retention);
    QFETCH(double, stability);
    QFETCH(int, days);
    FsrsScheduler scheduler;
    scheduler.SetDesiredRetention(retention);
    QVERIFY(scheduler.DesiredRetention() >= FsrsScheduler::MinRetention);
    QVERIFY(scheduler.DesiredRetention() <= FsrsScheduler::MaxRetention);
    QCOMPARE(scheduler.WholeIntervalDays(stability), days);
}

void TestFsrsScheduler::ScheduleSequences_data()
{
    // Judgements as "day:hour:minute:grade"; the word's stability and due day after the last.
    QTest::addColumn<QString>("judgements");
    QTest::addColumn<double>("stability");
    QTest::addColumn<int>("dueDay");

    // A first Good: 3.173 days of stability, due in 3 days.
    QTest::newRow("first Good") << "0:9:0:G" << 3.173 << 3;
    QTest::newRow("first Again: due the next day") << "0:9:0:A" << 0.40255 << 1;
    // The first judgement of the day schedules; repeats the same day, right or wrong, do not.
    QTest::newRow("same-day repeats leave the word") << "0:9:0:G 0:9:1:G 0:9:2:E 0:21:0:A 0:23:59:G" << 3.173 << 3;
    QTest::newRow("missed then right the same day") << "0:9:0:A 0:9:5:G 0:9:6:G 0:9:7:G" << 0.40255 << 1;
    // Late evening and early next morning are two days: the second judgement moves the word
    // (as the reference's "Good Good" a day apart: 5.8691).
    QTest::newRow("next calendar day moves") << "0:23:0:G 1:7:0:G" << 5.8691 << 7;
    // Reviewed when due, then forgotten after a long gap: the lapse brings the word back within
    // days. A year's gap remembered multiplies the stability some thirtyfold.
    QTest::newRow("due reviews then a lapse") << "0:9:0:G 3:9:0:G 14:9:0:G 500:9:0:A" << 9.82805 << 510;
    QTest::newRow("long gap remembered") << "0:9:0:G 365:9:0:G" << 98.5137 << 365 + 99;
}

void TestFsrsScheduler::ScheduleSequences()
{
    QFETCH(QString, judgements);
    QFETCH(double, stability);
    QFETCH(int, dueDay);

    const FsrsScheduler scheduler;
    MemoryState state;
    for (const QString &judgement : judgements.split(u' ')) {
        const QStringList parts = judgement.split(u':');
        const QDateTime when = Day(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
        state = scheduler.Schedule(state, GradeOf(parts[3][0]), when, when.addSecs(1));
        QVERIFY(state.due > state.lastReview);
    }
    QCOMPARE_NEAR(state.memory.stability, stability);
    QCOMPARE(Day(0).date().daysTo(state.due.date()), qint64(dueDay));
}

void TestFsrsScheduler::IntervalsStayWithinBounds()
{
    const FsrsScheduler scheduler;
    QCOMPARE(scheduler.WholeIntervalDays(0.01), 1);
    QCOMPARE(scheduler.WholeIntervalDays(1e9), FsrsScheduler::MaxIntervalDays);
    QCOMPARE(scheduler.WholeIntervalDays(std::numeric_limits<double>::infinity()), FsrsScheduler::MaxIntervalDays);

    // Easy each time it falls due: the stability and the interval stop at a hundred years.
    MemoryState state;
    QDateTime when = Day(0);
    for (int i = 0; i < 12; ++i) {
        state = scheduler.Schedule(state, ReviewGrade::Easy, when, when);
        when = state.due;
    }
    QCOMPARE(state.lastReview.daysTo(state.due), qint64(FsrsScheduler::MaxIntervalDays));
    QVERIFY(state.memory.stability <= FsrsScheduler::MaxIntervalDays);
}

void TestFsrsScheduler::ClockFaults()
{
    const FsrsScheduler scheduler;
    const QDateTime now = Day(100);
    const MemoryState known = scheduler.Schedule(MemoryState{}, ReviewGrade::Good, Day(90), now);

    // A judgement dated in the future counts as made now.
    const MemoryState future = scheduler.Schedule(known, ReviewGrade::Good, Day(5000), now);
    QCOMPARE(future.lastReview, now);
    QCOMPARE(future.due, now.addDays(scheduler.WholeIntervalDays(future.memory.stability)));
    const MemoryState firstFromFuture = scheduler.Schedule(MemoryState{}, ReviewGrade::Good, Day(5000), now);
    QCOMPARE(firstFromFuture.lastReview, now);
    QCOMPARE(firstFromFuture.due, now.addDays(3));

    // The clock set back below the last review: that day counts as the last review's, so the
    // word stays as it was, due no later than its interval from now; the next day moves it.
    const MemoryState last = scheduler.Schedule(known, ReviewGrade::Good, Day(95), now);
    const MemoryState setBack = scheduler.Schedule(last, ReviewGrade::Easy, Day(92), Day(92));
    QCOMPARE(setBack.memory.stability, last.memory.stability);
    QCOMPARE(setBack.lastReview, Day(92));
    QCOMPARE(setBack.due, Day(92).addDays(scheduler.WholeIntervalDays(last.memory.stability)));
    QVERIFY(scheduler.Schedule(setBack, ReviewGrade::Good, Day(93), Day(93)).memory.stability > last.memory.stability);
    // A judgement dated before the last review, recorded later: no time elapsed (the model's
    // same-day rule), and it becomes the last review, due after it and not beyond its interval.
    const MemoryState older = scheduler.Schedule(last, ReviewGrade::Good, Day(92), now);
    QCOMPARE(older.lastReview, Day(92));
    QCOMPARE_NEAR(older.memory.stability, scheduler.ShortTermStability(last.memory.stability, ReviewGrade::Good));
    QCOMPARE(older.due, Day(92).addDays(scheduler.WholeIntervalDays(older.memory.stability)));
    // A repeat that day leaves it.
    QCOMPARE(scheduler.Schedule(older, ReviewGrade::Easy, Day(92, 18), now).memory.stability, older.memory.stability);

    // A state stored from the future (its last review and due years ahead): a judgement today
    // brings it back within its interval from now.
    MemoryState stored = known;
    stored.lastReview = Day(3000, 9);
    stored.due = Day(9000);
    const MemoryState repaired = scheduler.Schedule(stored, ReviewGrade::Good, now, now);
    QVERIFY(repaired.lastReview <= now);
    QVERIFY(repaired.due >= repaired.lastReview);
    QVERIFY(repaired.due <= now.addDays(scheduler.WholeIntervalDays(repaired.memory.stability)));
    // A state stored with its due before its last review is due at its last review.
    stored = known;
    stored.due = known.lastReview.addDays(-10);
    QCOMPARE(scheduler.Schedule(stored, ReviewGrade::Good, known.lastReview.addSecs(60), now).due, known.lastReview);

    // Retrievability never rises above 1 for a last review in the future.
    QCOMPARE(scheduler.Retrievability(known, Day(10)), 1.0);
    QCOMPARE(scheduler.Retrievability(MemoryState{}, now), 0.0);
}

void TestFsrsScheduler::UnsoundMemoryStartsAgain()
{
    const FsrsScheduler scheduler;
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 0.0, -3.0}) {
        MemoryState state;
        state.memory = Memory{bad, 5};
        state.lastReview = Day(0);
        state.due = Day(1);
        const MemoryState next = scheduler.Schedule(state, ReviewGrade::Good, Day(0, 13), Day(0, 13));
        QCOMPARE(next.memory.stability, DefaultFsrsParameters[2]);
        QCOMPARE(next.due, Day(3, 13));
    }
}

QTEST_APPLESS_MAIN(TestFsrsScheduler)
#include "tst_FsrsScheduler.moc"
