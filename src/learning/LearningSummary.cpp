/*
 * Turns a book's band counts and its finished sets into the learning dialog's figures.
 * MasteredPercent feeds both RecordedMasteredPercent and the summary line, and the average is
 * added to that line only when there are sets.
 */
#include "learning/LearningSummary.h"

int MasteredPercent(const BandCounts &counts)
{
    const qint64 total = counts.Total();
    if (total <= 0)
        return 0;
    // The count is widened to 64 bits before the multiplication, and the integer division rounds
    // down: 12 of 120 gives 10, and 119 of 120 gives 99.
    return int(qint64(counts.Mastered()) * 100 / total);
}

std::optional<int> RecordedMasteredPercent(const BandCounts &counts)
{
    if (counts.Total() - counts.NotAsked() <= 0)
        return std::nullopt;
    return MasteredPercent(counts);
}

std::optional<int> AverageScore(const QList<SetRecord> &sets)
{
    if (sets.isEmpty())
        return std::nullopt;
    qint64 sum = 0;
    for (const SetRecord &set : sets)
        sum += set.score;
    return qRound(double(sum) / double(sets.size()));
}

QString LearningSummaryText(const BandCounts &counts, const QList<SetRecord> &sets)
{
    QString text = QStringLiteral("習得 %1 / %2 語（%3%）・勝負 %4 回")
                       .arg(counts.Mastered())
                       .arg(counts.Total())
                       .arg(MasteredPercent(counts))
                       .arg(sets.size());
    if (const std::optional<int> average = AverageScore(sets))
        text += QStringLiteral("・平均 %1 点").arg(*average);
    return text;
}
