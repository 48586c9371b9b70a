// The memory model's scheduler: 1 000 000 judgements over 100 000 words, each word judged about
// ten times at a few days' distance with mixed grades, and the time per judgement.
#include "learning/FsrsScheduler.h"

#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

constexpr int kWords = 100000;
constexpr int kJudgements = 1000000;

}  // namespace

int main()
{
    const FsrsScheduler scheduler;
    std::vector<MemoryState> words(kWords);
    // Grades drawn from a fixed mix (most right, some missed), known before the clock starts.
    std::vector<ReviewGrade> grades(kJudgements);
    quint32 seed = 12345;
    for (ReviewGrade &grade : grades) {
        seed = seed * 1664525u + 1013904223u;
        const quint32 roll = (seed >> 16) % 100;
        grade = roll < 15   ? ReviewGrade::Again
                : roll < 25 ? ReviewGrade::Hard
                : roll < 85 ? ReviewGrade::Good
                            : ReviewGrade::Easy;
    }
    const QDateTime start(QDate(2025, 1, 6), QTime(8, 0));
    const QDateTime now = start.addDays(400);

    QElapsedTimer clock;
    clock.start();
    qint64 dueDays = 0;
    for (int i = 0; i < kJudgements; ++i) {
        // Round i judges every word once, each round some three days after the last.
        const int round = i / kWords;
        const QDateTime when = start.addSecs(qint64(round) * 3 * 86400 + (i % kWords) / 4);
        MemoryState &state = words[i % kWords];
        state = scheduler.Schedule(state, grades[i], when, now);
        dueDays += state.lastReview.daysTo(state.due);
    }
    const double totalMs = clock.nsecsElapsed() / 1e6;
    std::printf("fsrs: %d judgements over %d words in %.0f ms, %.2f µs per judgement (mean interval %.1f days)\n",
                kJudgements, kWords, totalMs, totalMs * 1000 / kJudgements, double(dueDays) / kJudgements);

    // The model's step alone, without the calendar: what the time above spends on the formulas.
    std::vector<Memory> memories(kWords);
    clock.restart();
    for (int i = 0; i < kJudgements; ++i) {
        Memory &memory = memories[i % kWords];
        const bool first = i < kWords;
        memory = scheduler.Step(first ? std::nullopt : std::optional<Memory>(memory), grades[i], 3);
    }
    const double stepMs = clock.nsecsElapsed() / 1e6;
    std::printf("fsrs: the model's step alone %.3f µs per judgement\n", stepMs * 1000 / kJudgements);
    return 0;
}
