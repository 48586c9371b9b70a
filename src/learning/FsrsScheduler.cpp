#include "learning/FsrsScheduler.h"

#include <algorithm>
#include <cmath>

namespace {

// The forgetting curve R(t) = (1 + Factor · t / S) ^ Decay, its factor chosen so that R(S) = 90 %.
constexpr double Decay = -0.5;
constexpr double Factor = 19.0 / 81.0;
// The stability's bounds, as the model's reference keeps them.
constexpr double MinStability = 0.01;
constexpr double MaxStability = 36500;

int GradeValue(ReviewGrade grade)
{
    return static_cast<int>(grade);
}

double ClampStability(double stability)
{
    return std::clamp(stability, MinStability, MaxStability);
}

double ClampDifficulty(double difficulty)
{
    return std::clamp(difficulty, 1.0, 10.0);
}

bool IsSound(const Memory &memory)
{
    return std::isfinite(memory.stability) && std::isfinite(memory.difficulty) && memory.stability > 0 &&
           memory.difficulty > 0;
}

}  // namespace

FsrsScheduler::FsrsScheduler(double desiredRetention, const FsrsParameters &parameters) : w_(parameters)
{
    SetDesiredRetention(desiredRetention);
}

void FsrsScheduler::SetDesiredRetention(double retention)
{
    retention_ = std::isfinite(retention) ? std::clamp(retention, MinRetention, MaxRetention) : DefaultRetention;
}

double FsrsScheduler::Retrievability(double elapsedDays, double stability)
{
    return std::pow(1 + Factor * std::max(0.0, elapsedDays) / stability, Decay);
}

double FsrsScheduler::Retrievability(const MemoryState &state, const QDateTime &at) const
{
    if (state.IsNew() || !IsSound(state.memory))
        return 0;
    return Retrievability(double(std::max<qint64>(0, CalendarDaysBetween(state.lastReview, at))),
                          state.memory.stability);
}

double FsrsScheduler::InitialStability(ReviewGrade grade) const
{
    return ClampStability(w_[GradeValue(grade) - 1]);
}

double FsrsScheduler::InitialDifficulty(ReviewGrade grade) const
{
    return ClampDifficulty(w_[4] - std::exp(w_[5] * (GradeValue(grade) - 1)) + 1);
}

double FsrsScheduler::NextDifficulty(double difficulty, ReviewGrade grade) const
{
    // The step shrinks as the difficulty nears 10 ("linear damping"), then a small share of an
    // easy first answer's difficulty is mixed back in ("mean reversion").
    const double delta = -w_[6] * (GradeValue(grade) - 3);
    const double damped = difficulty + (10 - difficulty) * delta / 9;
    return ClampDifficulty(w_[7] * InitialDifficulty(ReviewGrade::Easy) + (1 - w_[7]) * damped);
}

double FsrsScheduler::RecallStability(const Memory &memory, double retrievability, ReviewGrade grade) const
{
    const double hardPenalty = grade == ReviewGrade::Hard ? w_[15] : 1;
    const double easyBonus = grade == ReviewGrade::Easy ? w_[16] : 1;
    return memory.stability * (1 + std::exp(w_[8]) * (11 - memory.difficulty) * std::pow(memory.stability, -w_[9]) *
                                       (std::exp((1 - retrievability) * w_[10]) - 1) * hardPenalty * easyBonus);
}

double FsrsScheduler::ForgetStability(const Memory &memory, double retrievability) const
{
    const double longTerm = w_[11] * std::pow(memory.difficulty, -w_[12]) *
                            (std::pow(memory.stability + 1, w_[13]) - 1) * std::exp((1 - retrievability) * w_[14]);
    // A lapse never leaves the word more stable than an Again the same day would.
    const double shortTermBound = memory.stability / std::exp(w_[17] * w_[18]);
    return std::min(longTerm, shortTermBound);
}

double FsrsScheduler::ShortTermStability(double stability, ReviewGrade grade) const
{
    return stability * std::exp(w_[17] * (GradeValue(grade) - 3 + w_[18]));
}

Memory FsrsScheduler::Step(const std::optional<Memory> &prior, ReviewGrade grade, double elapsedDays) const
{
    if (!prior || !IsSound(*prior))
        return Memory{InitialStability(grade), InitialDifficulty(grade)};
    double stability = 0;
    if (elapsedDays < 1) {
        stability = ShortTermStability(prior->stability, grade);
    } else {
        const double retrievability = Retrievability(elapsedDays, prior->stability);
        stability = grade == ReviewGrade::Again ? ForgetStability(*prior, retrievability)
                                                : RecallStability(*prior, retrievability, grade);
    }
    return Memory{ClampStability(stability), NextDifficulty(prior->difficulty, grade)};
}

double FsrsScheduler::IntervalDays(double stability) const
{
    return stability / Factor * (std::pow(retention_, 1 / Decay) - 1);
}

int FsrsScheduler::WholeIntervalDays(double stability) const
{
    const double days = IntervalDays(stability);
    if (!std::isfinite(days))
        return days > 0 ? MaxIntervalDays : 1;
    return int(std::clamp(std::round(days), 1.0, double(MaxIntervalDays)));
}

qint64 FsrsScheduler::CalendarDaysBetween(const QDateTime &from, const QDateTime &to)
{
    return from.toLocalTime().date().daysTo(to.toLocalTime().date());
}

MemoryState FsrsScheduler::Schedule(const MemoryState &state, ReviewGrade grade, const QDateTime &when,
                                    const QDateTime &now) const
{
    // A judgement from the future counts as made now, so it cannot push the word past now plus
    // its interval.
    QDateTime at = when.isValid() ? when : now;
    if (now.isValid() && at > now)
        at = now;

    MemoryState next;
    if (state.IsNew() || !IsSound(state.memory)) {
        next.memory = Step(std::nullopt, grade, 0);
    } else {
        QDateTime last = state.lastReview;
        if (now.isValid() && last > now)
            last = now;
        const qint64 days = CalendarDaysBetween(last, at);
        if (days == 0) {
            // A repeat the same day: the word stays where the day's first judgement put it, its
            // times only brought back within its interval if they were stored from the future.
            MemoryState same = state;
            same.lastReview = last;
            same.due = std::clamp(state.due.isValid() ? state.due : last, last,
                                  last.addDays(WholeIntervalDays(state.memory.stability)));
            return same;
        }
        // A judgement dated before the last review (a clock set back) counts as no time elapsed,
        // the model's same-day rule, and becomes the last review itself.
        next.memory = Step(state.memory, grade, double(std::max<qint64>(0, days)));
    }
    next.lastReview = at;
    next.due = at.addDays(WholeIntervalDays(next.memory.stability));
    return next;
}

MemoryState FsrsScheduler::Schedule(const MemoryState &state, ReviewGrade grade, const QDateTime &when) const
{
    return Schedule(state, grade, when, QDateTime::currentDateTimeUtc());
}
