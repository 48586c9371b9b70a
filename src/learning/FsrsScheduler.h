#pragma once

#include <QDateTime>

#include <array>
#include <optional>

/// How well a word was recalled, from a missed answer (Again) to a quick right one (Easy).
enum class ReviewGrade { Again = 1, Hard, Good, Easy };

/// The memory model's view of a word after its reviews: the two numbers it carries from one
/// review to the next.
struct Memory {
    double stability = 0;   ///< days until the chance of recall falls to 90 %
    double difficulty = 0;  ///< 1 (easy) … 10 (hard)
};

/// One word's schedule: its memory, when it was last judged and when it is due again. A word
/// never judged has no last review.
struct MemoryState {
    Memory memory;
    QDateTime lastReview;
    QDateTime due;

    bool IsNew() const { return !lastReview.isValid(); }
};

/// The model's nineteen weights.
using FsrsParameters = std::array<double, 19>;

/// The model's published default weights (FSRS-5).
inline constexpr FsrsParameters DefaultFsrsParameters = {
    0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046,  1.54575, 0.1192,
    1.01925, 1.9395,  0.11,  0.29605,  2.2698, 0.2315, 2.9898, 0.51655, 0.6621,
};

/// The FSRS-5 memory model ("Free Spaced Repetition Scheduler", version 5, with the default
/// weights above; its public reference is the open-spaced-repetition project): each word has a
/// difficulty and a stability, the stability being the number of days after which the chance of
/// recalling the word has fallen to 90 %. A review moves both by its grade and by how likely the
/// word still was to be recalled; the next review is due when that chance falls to the desired
/// retention.
///
/// Days are calendar days of the local clock, as the learner counts them: a word judged in the
/// evening and again the next morning was judged one day later. A word's first judgement of a
/// day schedules it; later ones the same day leave it where it is, so that repeating a word
/// within one session cannot carry it far into the future.
class FsrsScheduler
{
public:
    static constexpr double DefaultRetention = 0.90;
    static constexpr double MinRetention = 0.70;
    static constexpr double MaxRetention = 0.97;
    /// No interval is longer than a hundred years.
    static constexpr int MaxIntervalDays = 36500;

    explicit FsrsScheduler(double desiredRetention = DefaultRetention,
                           const FsrsParameters &parameters = DefaultFsrsParameters);

    double DesiredRetention() const { return retention_; }
    /// Sets the chance of recall at which a word falls due, clamped to 70 … 97 %.
    void SetDesiredRetention(double retention);

    /// The chance of recalling a word of this stability after so many days (none below 0).
    static double Retrievability(double elapsedDays, double stability);
    /// The chance of recalling the word at a time; 0 for a word never judged.
    double Retrievability(const MemoryState &state, const QDateTime &at) const;

    /// The memory after a review: the first (no prior memory), a review the same day as the
    /// last (elapsed below 1: the model's short-term rule) or a later one.
    Memory Step(const std::optional<Memory> &prior, ReviewGrade grade, double elapsedDays) const;

    /// The days until a word of this stability falls to the desired retention, unrounded.
    double IntervalDays(double stability) const;
    /// The interval in whole days: rounded, at least 1 and at most MaxIntervalDays.
    int WholeIntervalDays(double stability) const;

    /// A word's schedule after a judgement at when: the first judgement of a calendar day moves
    /// it, a later one the same day leaves it as it is. A judgement dated after now counts as
    /// made now, and one dated before the last review (a clock set back) counts as no time
    /// elapsed and becomes the last review; so the due time is never before the last review
    /// and never further from now than the word's interval. A word whose memory is not a valid
    /// number starts again as new.
    MemoryState Schedule(const MemoryState &state, ReviewGrade grade, const QDateTime &when,
                         const QDateTime &now) const;
    /// The same, now being the current time.
    MemoryState Schedule(const MemoryState &state, ReviewGrade grade, const QDateTime &when) const;

    /// Calendar days from one time to another on the local clock (negative when to is earlier).
    static qint64 CalendarDaysBetween(const QDateTime &from, const QDateTime &to);

    /// The model's formulas, one by one. A first review's stability and difficulty:
    double InitialStability(ReviewGrade grade) const;
    double InitialDifficulty(ReviewGrade grade) const;
    /// The difficulty after a review, drawn a little back towards an easy word's.
    double NextDifficulty(double difficulty, ReviewGrade grade) const;
    /// The stability after a recalled word (Hard, Good, Easy) or a forgotten one (Again).
    double RecallStability(const Memory &memory, double retrievability, ReviewGrade grade) const;
    double ForgetStability(const Memory &memory, double retrievability) const;
    /// The stability after a review the same day as the last one.
    double ShortTermStability(double stability, ReviewGrade grade) const;

private:
    FsrsParameters w_;
    double retention_ = DefaultRetention;
};
