/*
 * Checks the learning record view at several levels: the summary line and mastered share derived
 * from band counts and set scores, the grouping of many sets into chart columns, the choice of
 * axis ticks, the dialog that frames the chart, and the chart's own painting. Set lists are built
 * by Sets and band counts by Counts, then passed either to the free functions or to
 * LearningChart::ShowRecord. Painting tests render offscreen through Paint into a QImage, so no
 * window is needed. They judge the result by counting pixels of the chart's own colours with
 * PixelsOf and TallestRun.
 */
#include "learning/LearningChart.h"
#include "learning/LearningChartDialog.h"
#include "learning/LearningSummary.h"
#include "learning/ScoreSeries.h"
#include "support/WidgetLookup.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <optional>

// Makes band counts and optional shares known to the meta-type system, which QTest data columns
// and QFETCH need for these types.
Q_DECLARE_METATYPE(BandCounts)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

/// The words never asked, then those below a day, a week, three weeks and the mastered ones.
BandCounts Counts(int notAsked, std::array<int, StabilityBandCount - 1> judged)
{
    BandCounts counts;
    counts[StabilityBand::NotAsked] = notAsked;
    // The copy starts one past the first band, so judged[0] lands in the band after NotAsked.
    // Counts(60, {10, 20, 18, 12}) thus holds 120 words, 12 of them in the last band.
    std::copy(judged.begin(), judged.end(), counts.inBand.begin() + 1);
    return counts;
}

// Builds one set per score, each an hour after the one before, from a fixed start. Review flags
// beyond the given list count as false, so Sets({50}) is one set that is not a review.
QList<SetRecord> Sets(const QList<int> &scores, const QList<bool> &review = {})
{
    QList<SetRecord> sets;
    const QDateTime start(QDate(2026, 3, 1), QTime(9, 0));
    for (int i = 0; i < scores.size(); ++i)
        sets << SetRecord{scores[i], i < review.size() && review[i], start.addSecs(3600LL * i)};
    return sets;
}

// Renders offscreen through the same Paint call the widget uses, at 800 by 600 unless another size
// is given.
QImage Render(const LearningChart &chart, QSize size = {800, 600})
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    chart.Paint(painter, image.rect());
    return image;
}

/// The tallest run of pixels of that colour in any column of the region.
int TallestRun(const QImage &image, const QColor &color, const QRect &region)
{
    int tallest = 0;
    for (int x = region.left(); x <= region.right(); ++x) {
        int run = 0;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            // A run restarts at every pixel of another colour, so the result is the longest
            // unbroken vertical stretch of that exact colour, not a total of scattered matches.
            run = image.pixel(x, y) == color.rgb() ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
    }
    return tallest;
}

int PixelsOf(const QImage &image, const QColor &color, const QRect &region)
{
    // Counts exact RGB matches inside the inclusive region, with no tolerance for antialiased
    // edges.
    int found = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            found += image.pixel(x, y) == color.rgb();
    return found;
}

}  // namespace

class tst_LearningChart : public QObject
{
    Q_OBJECT

private slots:
    // Worked first row: 60 + 10 + 20 + 18 + 12 = 120 words with 12 mastered, and 12 / 120 = 10%.
    // The average is (70 + 80 + 60 + 75) / 4 = 71.25, shown as 71. The share is cut down, so 199 /
    // 200 = 99.5% shows 99 and 2 / 3 shows 66, while the average rounds to nearest, so 50.5 shows
    // 51. With no sets the average part is left out, and a book with no words shows 0%.
    void summaryText_data()
    {
        QTest::addColumn<BandCounts>("counts");
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QString>("summary");
        QTest::addRow("sets and mastered words") << Counts(60, {10, 20, 18, 12}) << QList<int>{70, 80, 60, 75}
                                                 << "習得 12 / 120 語（10%）・勝負 4 回・平均 71 点";
        QTest::addRow("no set yet: no average") << Counts(30, {}) << QList<int>{} << "習得 0 / 30 語（0%）・勝負 0 回";
        QTest::addRow("rounded down: all but one of 200 is not all")
            << Counts(0, {0, 0, 1, 199}) << QList<int>{100} << "習得 199 / 200 語（99%）・勝負 1 回・平均 100 点";
        QTest::addRow("two thirds") << Counts(1, {0, 0, 0, 2}) << QList<int>{50, 51}
                                    << "習得 2 / 3 語（66%）・勝負 2 回・平均 51 点";
        QTest::addRow("a book without words")
            << Counts(0, {}) << QList<int>{40} << "習得 0 / 0 語（0%）・勝負 1 回・平均 40 点";
    }
    void summaryText()
    {
        QFETCH(BandCounts, counts);
        QFETCH(QList<int>, scores);
        QFETCH(QString, summary);
        QCOMPARE(LearningSummaryText(counts, Sets(scores)), summary);
    }

    // The share is absent while no word has been asked or the book is empty. Once any word has
    // left the not-asked band it is a number, possibly 0; two mastered words of five give 40.
    void theBookListShowsAShareOnlyForARecordedBook_data()
    {
        QTest::addColumn<BandCounts>("counts");
        QTest::addColumn<std::optional<int>>("share");
        QTest::addRow("never asked") << Counts(40, {}) << std::optional<int>();
        QTest::addRow("no words") << Counts(0, {}) << std::optional<int>();
        QTest::addRow("asked, none mastered") << Counts(39, {1, 0, 0, 0}) << std::optional<int>(0);
        QTest::addRow("two of five") << Counts(0, {1, 1, 1, 2}) << std::optional<int>(40);
    }
    void theBookListShowsAShareOnlyForARecordedBook()
    {
        QFETCH(BandCounts, counts);
        QFETCH(std::optional<int>, share);
        QCOMPARE(RecordedMasteredPercent(counts), share);
    }

    void bucketsCoverEverySetOnceWithinTheColumns_data()
    {
        QTest::addColumn<int>("sets");
        QTest::addColumn<int>("columns");
        QTest::addRow("fewer sets than columns") << 5 << 100;
        QTest::addRow("as many") << 7 << 7;
        QTest::addRow("uneven") << 10 << 3;
        QTest::addRow("ten thousand sets in 700 columns") << 10000 << 700;
    }
    // Each bucket must start right after the one before, so together the buckets cover sets 0 to
    // sets − 1 with no gap or overlap. 10 sets in 3 columns give three buckets; 10000 sets in 700
    // columns give exactly 700. The scores (i * 37) % 101 vary over 0..100, and each bucket's
    // mean, lowest and highest are checked against a recount over its range.
    void bucketsCoverEverySetOnceWithinTheColumns()
    {
        QFETCH(int, sets);
        QFETCH(int, columns);
        QList<int> scores;
        for (int i = 0; i < sets; ++i)
            scores << (i * 37) % 101;
        const QList<SetRecord> records = Sets(scores);
        const QList<ScoreBucket> buckets = BucketScores(records, columns);
        QCOMPARE(buckets.size(), std::min(sets, columns));
        int next = 0;
        for (const ScoreBucket &bucket : buckets) {
            QCOMPARE(bucket.firstSet, next);
            QVERIFY(bucket.lastSet >= bucket.firstSet);
            double sum = 0;
            int lowest = 100, highest = 0;
            for (int s = bucket.firstSet; s <= bucket.lastSet; ++s) {
                sum += scores[s];
                lowest = std::min(lowest, scores[s]);
                highest = std::max(highest, scores[s]);
            }
            QCOMPARE(bucket.mean, sum / bucket.Count());
            QCOMPARE(bucket.lowest, lowest);
            QCOMPARE(bucket.highest, highest);
            next = bucket.lastSet + 1;
        }
        QCOMPARE(next, sets);
    }

    // Six sets in two columns split three and three. The first bucket holds two review sets of
    // three and counts as a review point; the second holds one of three and does not.
    void aBucketIsAReviewPointWhenMostOfItsSetsAre()
    {
        const QList<ScoreBucket> buckets =
            BucketScores(Sets({10, 20, 30, 40, 50, 60}, {true, true, false, true, false, false}), 2);
        QCOMPARE(buckets.size(), 2);
        QVERIFY(buckets[0].Review());
        QVERIFY(!buckets[1].Review());
        QVERIFY(BucketScores(Sets({150, -5}), 5)[0].highest <= 100);  // a damaged score stays on the chart
        QVERIFY(BucketScores({}, 10).isEmpty());
    }

    // Ticks include both ends and are spread evenly. 101 sets with 5 ticks step by (101 − 1) / 4 =
    // 25, and 10 sets with 4 ticks step by 9 / 3 = 3. With fewer sets than ticks each set gets a
    // tick, and with room for a single tick only the first set is kept.
    void axisTicks_data()
    {
        QTest::addColumn<int>("sets");
        QTest::addColumn<int>("maxTicks");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addRow("no sets") << 0 << 5 << QList<int>{};
        QTest::addRow("one set") << 1 << 5 << QList<int>{0};
        QTest::addRow("fewer sets than ticks") << 3 << 5 << QList<int>{0, 1, 2};
        QTest::addRow("spread with both ends") << 101 << 5 << QList<int>{0, 25, 50, 75, 100};
        QTest::addRow("uneven") << 10 << 4 << QList<int>{0, 3, 6, 9};
        QTest::addRow("room for one") << 50 << 1 << QList<int>{0};
    }
    void axisTicks()
    {
        QFETCH(int, sets);
        QFETCH(int, maxTicks);
        QFETCH(QList<int>, ticks);
        QCOMPARE(AxisTickSets(sets, maxTicks), ticks);
    }

    void theDialogShowsTheBookAndItsSummary()
    {
        // The book has 2 + 1 + 0 + 0 + 2 = 5 words, 2 of them mastered (40%), and two sets
        // averaging (60 + 90) / 2 = 75.
        LearningChartDialog dialog("Vocabulaire <b>1</b>", Sets({60, 90}, {false, true}), Counts(2, {1, 0, 0, 2}));
        QCOMPARE(dialog.objectName(), QString("LearningChartDialog"));
        QCOMPARE(dialog.windowTitle(), QString("学習の記録"));
        QCOMPARE(Find<QLabel>(&dialog, "TitleLabel")->text(), QString("Vocabulaire <b>1</b>（5 語）"));
        // Plain text keeps the markup in the book's name from being rendered as rich text.
        QCOMPARE(Find<QLabel>(&dialog, "TitleLabel")->textFormat(), Qt::PlainText);
        QCOMPARE(Find<QLabel>(&dialog, "SummaryLabel")->text(), QString("習得 2 / 5 語（40%）・勝負 2 回・平均 75 点"));
        QCOMPARE(Find<QPushButton>(&dialog, "CloseButton")->text(), QString("閉じる"));
        Find<LearningChart>(&dialog, "LearningChart");

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Once shown on a real screen, the dialog must fit that screen's available area, and its
        // minimum size must stay within 740 by 730.
        const QRect room = dialog.screen()->availableGeometry();
        QVERIFY(dialog.frameGeometry().width() <= room.width());
        QVERIFY(dialog.frameGeometry().height() <= room.height());
        QVERIFY(dialog.minimumSizeHint().width() <= 740 && dialog.minimumSizeHint().height() <= 730);
        QTest::mouseClick(Find<QPushButton>(&dialog, "CloseButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void theDialogWithoutRecord()
    {
        // With no sets and twelve words never asked, the summary drops its average part.
        LearningChartDialog dialog("Neu", {}, Counts(12, {}));
        QCOMPARE(Find<QLabel>(&dialog, "TitleLabel")->text(), QString("Neu（12 語）"));
        QCOMPARE(Find<QLabel>(&dialog, "SummaryLabel")->text(), QString("習得 0 / 12 語（0%）・勝負 0 回"));
    }

    void barsAreAsTallAsTheirCounts()
    {
        LearningChart chart;
        // The bars stand for 10 words never asked, then 40, 0, 5 and 80 in the judged bands. The
        // tallest run of each bar colour in the lower half is taken as that bar's height, so the
        // pixels must show the order 80 > 40 > 10 > 5 > 0.
        chart.ShowRecord(Sets({50}), Counts(10, {40, 0, 5, 80}));
        const QImage image = Render(chart);
        const QRect lowerHalf(0, 300, 800, 300);
        std::array<int, StabilityBandCount> heights{};
        for (int bar = 0; bar < StabilityBandCount; ++bar)
            heights[bar] = TallestRun(image, LearningChart::BarColor(bar), lowerHalf);
        QCOMPARE(heights[2], 0);  // nothing between a day and a week
        QVERIFY(heights[4] > heights[1] && heights[1] > heights[0] && heights[0] > heights[3] && heights[3] > 0);
        // The largest bar must use more than a third of the 300-pixel region, so the scale fills
        // the space.
        QVERIFY(heights[4] > 100);
        QVERIFY(qAbs(heights[4] - 2 * heights[1]) <= 2);  // 80 words against 40
    }

    /// The bands' names and the legend under the bars stay inside the chart, from its smallest
    /// size to a wide one: nothing is painted beyond the area it was given.
    void theBandLegendStaysInsideTheChart_data()
    {
        QTest::addColumn<QSize>("size");
        // The chart's own minimum size hint is the smallest case, so the legend must fit even
        // there.
        QTest::addRow("smallest") << LearningChart().minimumSizeHint();
        QTest::addRow("the dialog's") << QSize(640, 440);
        QTest::addRow("wide") << QSize(1200, 500);
    }
    void theBandLegendStaysInsideTheChart()
    {
        QFETCH(QSize, size);
        LearningChart chart;
        // Four-digit counts give the band names and the legend their widest numbers.
        chart.ShowRecord(Sets({40, 90}), Counts(1234, {2345, 3456, 4567, 5678}));
        const QColor outside(0x12, 0x34, 0x56);
        // A 40-pixel frame of a colour the chart does not paint surrounds the area on every side.
        QImage image(size + QSize(80, 80), QImage::Format_RGB32);
        image.fill(outside);
        const QRect area(QPoint(40, 40), size);
        {
            QPainter painter(&image);
            chart.Paint(painter, area);
        }
        // No frame colour left inside the area means the chart covered every pixel it was given.
        // The frame colour filling everything outside the area means it painted nothing beyond it.
        QCOMPARE(PixelsOf(image, outside, area), 0);
        QCOMPARE(PixelsOf(image, outside, image.rect()), image.width() * image.height() - size.width() * size.height());
        // The legend is drawn: the area's last lines of text hold ink.
        const QRect bottom(area.left(), area.bottom() - 2 * QFontMetrics(chart.font()).height(), area.width(),
                           2 * QFontMetrics(chart.font()).height());
        QVERIFY(PixelsOf(image, chart.palette().color(QPalette::Base), bottom) < bottom.width() * bottom.height());
    }

    void scoresDrawAsALineWithReviewPointsApart()
    {
        LearningChart chart;
        // Three sets scoring 20, 60 and 100, the middle one a review set. The line must appear in
        // the score colour and the review marker in its own colour.
        chart.ShowRecord(Sets({20, 60, 100}, {false, true, false}), Counts(3, {}));
        const QImage image = Render(chart);
        const QRect plot(60, 40, 720, 240);  // below the caption and the legend, above the dates
        QVERIFY(PixelsOf(image, LearningChart::ScoreColor(), plot) > 50);
        QVERIFY(PixelsOf(image, LearningChart::ReviewColor(), plot) > 10);
    }

    void noRecordSaysSoInTheScoreChart()
    {
        LearningChart chart;
        chart.ShowRecord({}, Counts(5, {}));
        const QImage image = Render(chart);
        const QRect upperHalf(0, 0, 800, 300);
        QCOMPARE(PixelsOf(image, LearningChart::ScoreColor(), upperHalf), 0);
        QCOMPARE(PixelsOf(image, LearningChart::ReviewColor(), upperHalf), 0);  // no legend either
        // The text stands in the middle of the plot, where a chart with sets has only grid lines.
        const QRgb background = image.pixel(400, 100);
        int inked = 0;
        for (int y = 140; y < 190; ++y)
            for (int x = 300; x < 500; ++x)
                inked += qGray(image.pixel(x, y)) < qGray(background) - 100;
        QVERIFY(inked > 50);
    }

    void thousandsOfSetsDrawQuickly()
    {
        // Ten thousand sets with every third one a review set: far more points than the 720-pixel
        // plot has columns.
        QList<int> scores;
        QList<bool> review;
        for (int i = 0; i < 10000; ++i) {
            scores << (i * 53) % 101;
            review << (i % 3 == 0);
        }
        LearningChart chart;
        chart.ShowRecord(Sets(scores, review), Counts(2000, {1000, 2000, 4000, 1000}));
        Render(chart);  // fonts loaded once
        // Only the second render is timed, and the failure message carries the measured
        // milliseconds.
        QElapsedTimer timer;
        timer.start();
        const QImage image = Render(chart);
        QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
        // The points are too close for markers: the plot holds no review diamonds.
        QCOMPARE(PixelsOf(image, LearningChart::ReviewColor(), QRect(60, 40, 720, 240)), 0);
    }
};

QTEST_MAIN(tst_LearningChart)
#include "tst_LearningChart.moc"
