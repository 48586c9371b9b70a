/*
 * Maps a stability in days to its band and names each band for the legend; each limit (1, 7 and
 * MasteredStabilityDays) is the lowest value of the next band.
 */
#include "learning/StabilityBands.h"

#include <cmath>

StabilityBand BandOfStability(double stabilityDays)
{
    // NaN and the infinities land here, so even an infinite stability never counts as mastered.
    if (!std::isfinite(stabilityDays) || stabilityDays < 1.0)
        return StabilityBand::UnderADay;
    if (stabilityDays < 7.0)
        return StabilityBand::UnderAWeek;
    if (stabilityDays < MasteredStabilityDays)
        return StabilityBand::UnderThreeWeeks;
    return StabilityBand::Mastered;
}

QString StabilityBandName(StabilityBand band)
{
    switch (band) {
    case StabilityBand::NotAsked: return QStringLiteral("未学習");
    case StabilityBand::UnderADay: return QStringLiteral("〜1日");
    case StabilityBand::UnderAWeek: return QStringLiteral("〜7日");
    case StabilityBand::UnderThreeWeeks: return QStringLiteral("〜21日");
    case StabilityBand::Mastered: break;
    }
    return QStringLiteral("21日〜");
}
