// The grade of a typed answer: wrong, wrong only by marks, right, right and quick.
#include "learning/ReviewGrading.h"

#include <QTest>

#include <optional>

// Registering these types with the meta-type system lets QTest columns hold them and QFETCH read
// them back; an empty optional stands for no time or no median.
Q_DECLARE_METATYPE(ReviewGrade)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<double>)

class TestReviewGrading : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills a table of rows, and QtTest runs the same-named slot once per row.
    void Grades_data();
    void Grades();
    void MarksRemoved_data();
    void MarksRemoved();
};

void TestReviewGrading::Grades_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<std::optional<qint64>>("milliseconds");
    QTest::addColumn<std::optional<double>>("medianPerCharacter");
    QTest::addColumn<ReviewGrade>("grade");

    // These empty optionals give the rows where the grade must not depend on speed.
    const std::optional<qint64> noTime;
    const std::optional<double> noMedian;
    // "café": 4 characters at a median of 500 ms each: quick means at most 1 200 ms.
    const std::optional<double> median = 500.0;
    // The rows show the quick limit is 0.6 × characters × median: 4 × 500 × 0.6 = 1200, so 1200 ms
    // is Easy and 1201 ms is Good.
    QTest::newRow("wrong") << "cage"
                           << "café" << std::optional<qint64>(900) << median << ReviewGrade::Again;
    QTest::newRow("empty") << ""
                           << "café" << std::optional<qint64>(100) << median << ReviewGrade::Again;
    QTest::newRow("blanks only") << " \t"
                                 << "café" << noTime << median << ReviewGrade::Again;
    // A difference of marks alone gives Hard even at a quick 900 ms, so speed never lifts a wrong
    // answer.
    QTest::newRow("accent missed") << "cafe"
                                   << "café" << std::optional<qint64>(900) << median << ReviewGrade::Hard;
    QTest::newRow("wrong accent") << "cafè"
                                  << "café" << noTime << noMedian << ReviewGrade::Hard;
    QTest::newRow("accent too many") << "né"
                                     << "ne" << noTime << noMedian << ReviewGrade::Hard;
    // Typed decomposed but expected precomposed is still Hard, so the exact match does not
    // normalise the two forms first.
    QTest::newRow("decomposed accent typed, not equal")
        << QString::fromUtf16(u"cafe\u0301") << "café" << noTime << noMedian << ReviewGrade::Hard;
    QTest::newRow("cedilla and umlaut missed") << "Francais uber"
                                               << "Français über" << noTime << noMedian << ReviewGrade::Hard;
    // Hard needs the texts to match once marks are gone: "cafi" against "cafe" still differs, so
    // it is Again.
    QTest::newRow("marks and a wrong letter") << "cafi"
                                              << "cafè" << noTime << noMedian << ReviewGrade::Again;
    // Case is compared exactly and is not removed like a mark.
    QTest::newRow("case is no mark") << "Café"
                                     << "café" << noTime << noMedian << ReviewGrade::Again;
    QTest::newRow("ss for sharp s is a wrong letter") << "Strasse"
                                                      << "Straße" << noTime << noMedian << ReviewGrade::Again;
    QTest::newRow("right, no median yet") << "café"
                                          << "café" << std::optional<qint64>(100) << noMedian << ReviewGrade::Good;
    QTest::newRow("right, no time") << "café"
                                    << "café" << noTime << median << ReviewGrade::Good;
    // Blanks around the answer are trimmed before comparing, and 5000 ms is far past the 1200 ms
    // limit, so the grade is Good.
    QTest::newRow("right, blanks around") << " café\n"
                                          << "café" << std::optional<qint64>(5000) << median << ReviewGrade::Good;
    QTest::newRow("right at the quick limit") << "café"
                                              << "café" << std::optional<qint64>(1200) << median << ReviewGrade::Easy;
    QTest::newRow("right just slower") << "café"
                                       << "café" << std::optional<qint64>(1201) << median << ReviewGrade::Good;
    // Length counts characters: 20 letters may take 6 s and still be quick.
    QTest::newRow("long word quick for its length")
        << "internationalisation"
        << "internationalisation" << std::optional<qint64>(6000) << median << ReviewGrade::Easy;
    // Two code points, though three UTF-16 units: the limit is 2 × 500 × 0.6 = 600 ms, so 601 ms
    // is Good; counting units would allow 900 ms and make it Easy.
    QTest::newRow("a character beyond the basic plane counts once")
        << QString::fromUtf16(u"\U0001D400b") << QString::fromUtf16(u"\U0001D400b") << std::optional<qint64>(601)
        << median << ReviewGrade::Good;
    QTest::newRow("quick but wrong") << "cafe"
                                     << "café" << std::optional<qint64>(10) << median << ReviewGrade::Hard;
    // A zero median counts as no median, so even 0 ms cannot make the answer Easy.
    QTest::newRow("a median of zero is none")
        << "café"
        << "café" << std::optional<qint64>(0) << std::optional<double>(0.0) << ReviewGrade::Good;
}

void TestReviewGrading::Grades()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(std::optional<qint64>, milliseconds);
    QFETCH(std::optional<double>, medianPerCharacter);
    QFETCH(ReviewGrade, grade);
    QCOMPARE(GradeOfAnswer(typed, expected, milliseconds, medianPerCharacter), grade);
}

void TestReviewGrading::MarksRemoved_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bare");
    QTest::newRow("Latin accents") << "àéîõüçñ"
                                   << "aeioucn";
    QTest::newRow("Vietnamese stacked marks") << "Việt"
                                              << "Viet";
    QTest::newRow("Greek tonos") << "άέή"
                                 << "αεη";
    // Letters that are not a base letter plus a mark have nothing to strip and stay unchanged.
    QTest::newRow("letters of their own stay") << "ßøæœł"
                                               << "ßøæœł";
    // The voiced marks on kana are removed like accents, leaving the plain kana.
    QTest::newRow("Japanese voiced marks go, kana stay") << "がぱ"
                                                         << "かは";
    QTest::newRow("empty") << ""
                           << "";
}

void TestReviewGrading::MarksRemoved()
{
    QFETCH(QString, text);
    QFETCH(QString, bare);
    QCOMPARE(WithoutMarks(text), bare);
}

// No application object is created, since the graded functions need no event loop.
QTEST_APPLESS_MAIN(TestReviewGrading)
#include "tst_ReviewGrading.moc"
