#pragma once

#include <QString>

#include <array>

/// A word's memory stability is the number of days after which the chance of recalling it has
/// fallen to 90 % (see FsrsScheduler). The learning chart and the mastered share group a book's
/// words by it, so they say how long the words are remembered rather than how often they were
/// answered right.
///
/// The bands: never judged, then below 1 day, 1 to 7 days, 7 to 21 days and 21 days or more.
/// A word in the last band is mastered (習得). A word judged right once is at about 3 days (one
/// judged right and quickly at about 16), so a single good set never masters a word.
enum class StabilityBand { NotAsked, UnderADay, UnderAWeek, UnderThreeWeeks, Mastered };

inline constexpr int StabilityBandCount = 5;

/// The stability, in days, from which a word is mastered.
inline constexpr double MasteredStabilityDays = 21.0;

/// The band of a judged word of this stability; a stability that is no valid number counts as
/// none (the lowest judged band).
StabilityBand BandOfStability(double stabilityDays);

/// The band's name in the chart's legend: "未学習", "〜1日", "〜7日", "〜21日", "21日〜".
QString StabilityBandName(StabilityBand band);

/// How many words of a book stand in each band. A word the book holds twice counts twice.
struct BandCounts {
    std::array<int, StabilityBandCount> inBand{};

    int &operator[](StabilityBand band) { return inBand[size_t(band)]; }
    int operator[](StabilityBand band) const { return inBand[size_t(band)]; }
    int NotAsked() const { return (*this)[StabilityBand::NotAsked]; }
    int Mastered() const { return (*this)[StabilityBand::Mastered]; }
    int Total() const
    {
        int total = 0;
        for (int count : inBand)
            total += count;
        return total;
    }
};
