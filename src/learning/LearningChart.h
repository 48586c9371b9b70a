#pragma once

#include "learning/LearningTypes.h"
#include "learning/StabilityBands.h"

#include <QList>
#include <QWidget>

class QPainter;

/// Two charts of a book's learning: "勝負の得点", the scores of its finished sets in their
/// order as a line with points (review sets as diamonds), and "記憶の安定度ごとの単語数", a bar
/// per band of memory stability (StabilityBands) with its number and, below, the bands' names
/// and a line saying what the days mean. Drawn with QPainter; with more
/// sets than pixel columns, a column shows the mean and the range of its sets.
class LearningChart : public QWidget
{
    Q_OBJECT

public:
    explicit LearningChart(QWidget *parent = nullptr);

    void ShowRecord(QList<SetRecord> sets, BandCounts counts);

    /// Draws both charts into area, on whatever the painter paints (the widget, an image).
    void Paint(QPainter &painter, const QRect &area) const;

    /// The bars' colours, one per StabilityBand: grey for the words never asked, then from red
    /// (below a day) to green (mastered).
    static QColor BarColor(int bar);
    static QColor ScoreColor();
    static QColor ReviewColor();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void PaintScores(QPainter &painter, const QRect &area) const;
    void PaintBands(QPainter &painter, const QRect &area) const;
    /// The chart's caption on its first line; returns the height it takes.
    int PaintCaption(QPainter &painter, const QRect &area, const QString &caption) const;

    QList<SetRecord> sets_;
    BandCounts counts_;
};
