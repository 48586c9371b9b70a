// The learning record's writes: a judgement with its box and memory moves, and a set's score.
#include "learning/LearningRecordImpl.h"
#include "learning/StoredText.h"

#include <QUuid>

#include <algorithm>

using namespace learning_record;

namespace {

/// The memory model's grade of a judgement: from the typed answer against the expected one
/// when the caller knows it, else from the verdict alone. The judge's verdict stands: a right
/// answer is never graded below Good, a wrong one never above Hard.
ReviewGrade GradeOf(const JudgementRecord &judgement)
{
    if (judgement.expected.isEmpty())
        return judgement.correct ? ReviewGrade::Good : ReviewGrade::Again;
    const ReviewGrade grade = GradeOfAnswer(judgement.answer, judgement.expected, judgement.answerMilliseconds,
                                            judgement.medianMsPerCharacter);
    if (judgement.correct)
        return std::max(grade, ReviewGrade::Good);
    return grade == ReviewGrade::Hard ? ReviewGrade::Hard : ReviewGrade::Again;
}

/// A box goes up on a right answer only once per calendar day: repeats within a review of a few
/// words would otherwise carry a word missed a minute ago to the top box. A clock set back
/// (the last raise dated later) counts as another day, so it never holds a word back for long.
int NextBox(int box, bool correct, const std::optional<qint64> &raisedMs, const QDateTime &at, bool &raised)
{
    raised = false;
    if (!correct)
        return 0;
    if (raisedMs && FsrsScheduler::CalendarDaysBetween(FromMillis(*raisedMs), at) == 0)
        return box;
    raised = true;
    return std::min(box + 1, TopBox);
}

}  // namespace

bool LearningRecord::Impl::LookUpBook(const BookKey &book)
{
    QSqlQuery &query = statements->findBook;
    query.bindValue(0, book.language);
    query.bindValue(1, book.folder);
    query.bindValue(2, book.fileName);
    return Run(query);
}

bool LearningRecord::Impl::LookUpWord(qint64 bookId, const WordKey &word)
{
    QSqlQuery &query = statements->findWord;
    query.bindValue(0, bookId);
    query.bindValue(1, ToStored(word.foreign));
    query.bindValue(2, ToStored(word.japanese));
    return Run(query);
}

bool LearningRecord::Impl::WriteBook(const BookKey &book, qint64 &bookId)
{
    Statements &s = *statements;
    if (!LookUpBook(book))
        return false;
    if (s.findBook.next()) {
        bookId = s.findBook.value(0).toLongLong();
        const bool renamed = s.findBook.value(1).toString() != ToStored(book.title);
        s.findBook.finish();
        if (!renamed)
            return true;
        s.retitleBook.bindValue(0, ToStored(book.title));
        s.retitleBook.bindValue(1, bookId);
        return Run(s.retitleBook);
    }
    s.findBook.finish();
    s.insertBook.bindValue(0, book.language);
    s.insertBook.bindValue(1, book.folder);
    s.insertBook.bindValue(2, book.fileName);
    s.insertBook.bindValue(3, ToStored(book.title));
    if (!Run(s.insertBook))
        return false;
    bookId = s.insertBook.lastInsertId().toLongLong();
    return true;
}

bool LearningRecord::Impl::WriteWord(qint64 bookId, const WordKey &word, qint64 &wordId, int &box,
                                     std::optional<qint64> &raisedMs)
{
    Statements &s = *statements;
    if (!LookUpWord(bookId, word))
        return false;
    if (s.findWord.next()) {
        wordId = s.findWord.value(0).toLongLong();
        box = s.findWord.value(1).toInt();
        raisedMs = s.findWord.value(2).isNull() ? std::nullopt : std::optional(s.findWord.value(2).toLongLong());
        s.findWord.finish();
        return true;
    }
    s.findWord.finish();
    s.insertWord.bindValue(0, bookId);
    s.insertWord.bindValue(1, ToStored(word.foreign));
    s.insertWord.bindValue(2, ToStored(word.japanese));
    if (!Run(s.insertWord))
        return false;
    wordId = s.insertWord.lastInsertId().toLongLong();
    box = 0;
    raisedMs.reset();
    return true;
}

bool LearningRecord::Impl::WriteMemory(qint64 bookId, qint64 wordId, const MemoryState &state)
{
    QSqlQuery &query = statements->writeMemory;
    query.bindValue(0, bookId);
    query.bindValue(1, wordId);
    query.bindValue(2, state.memory.difficulty);
    query.bindValue(3, state.memory.stability);
    query.bindValue(4, state.lastReview.toMSecsSinceEpoch());
    query.bindValue(5, state.due.toMSecsSinceEpoch());
    return Run(query);
}

bool LearningRecord::Impl::ScheduleWord(qint64 bookId, qint64 wordId, ReviewGrade grade, const QDateTime &when,
                                        const QDateTime &now)
{
    Statements &s = *statements;
    s.findMemory.bindValue(0, wordId);
    if (!Run(s.findMemory))
        return false;
    MemoryState state;
    if (s.findMemory.next()) {
        state.memory = Memory{s.findMemory.value(1).toDouble(), s.findMemory.value(0).toDouble()};
        state.lastReview = FromMillis(s.findMemory.value(2).toLongLong());
        state.due = FromMillis(s.findMemory.value(3).toLongLong());
    }
    s.findMemory.finish();
    const MemoryState next = scheduler.Schedule(state, grade, when, now);
    if (!state.IsNew() && next.memory.stability == state.memory.stability &&
        next.memory.difficulty == state.memory.difficulty && next.lastReview == state.lastReview &&
        next.due == state.due)
        return true;  // a repeat the same day: nothing to write
    return WriteMemory(bookId, wordId, next);
}

bool LearningRecord::RecordJudgement(const JudgementRecord &judgement)
{
    if (!impl_->available)
        return false;
    // A line that is no word, or a book without a name, has nothing to be known by.
    if (judgement.word.foreign.isEmpty() || !judgement.book.IsValid())
        return true;
    const qint64 time = Millis(judgement.time);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime when = std::min(FromMillis(time), now);
    return impl_->Write([&] {
        qint64 bookId = 0;
        qint64 wordId = 0;
        int box = 0;
        std::optional<qint64> raisedMs;
        if (!impl_->WriteBook(judgement.book, bookId) ||
            !impl_->WriteWord(bookId, judgement.word, wordId, box, raisedMs))
            return false;
        Impl::Statements &s = *impl_->statements;
        s.insertJudgement.bindValue(0, bookId);
        s.insertJudgement.bindValue(1, wordId);
        s.insertJudgement.bindValue(2, ToStored(judgement.answer));
        s.insertJudgement.bindValue(3, judgement.correct ? 1 : 0);
        s.insertJudgement.bindValue(4, judgement.first ? 1 : 0);
        s.insertJudgement.bindValue(5, time);
        s.insertJudgement.bindValue(6, QUuid::createUuid().toString(QUuid::WithoutBraces));
        if (!impl_->Run(s.insertJudgement))
            return false;
        if (!judgement.first)
            return true;  // a second try at the same question moves neither box nor memory
        bool raised = false;
        s.moveBox.bindValue(0, NextBox(box, judgement.correct, raisedMs, when, raised));
        s.moveBox.bindValue(1, time);
        const std::optional<qint64> raisedNow = raised ? std::optional(when.toMSecsSinceEpoch()) : raisedMs;
        s.moveBox.bindValue(2, raisedNow ? QVariant(*raisedNow) : QVariant(QMetaType::fromType<qint64>()));
        s.moveBox.bindValue(3, wordId);
        return impl_->Run(s.moveBox) && impl_->ScheduleWord(bookId, wordId, GradeOf(judgement), when, now);
    });
}

bool LearningRecord::RecordSet(const BookKey &book, const SetRecord &set)
{
    if (!impl_->available)
        return false;
    if (!book.IsValid())
        return true;
    return impl_->Write([&] {
        qint64 bookId = 0;
        if (!impl_->WriteBook(book, bookId))
            return false;
        Impl::Statements &s = *impl_->statements;
        s.insertSet.bindValue(0, bookId);
        s.insertSet.bindValue(1, std::clamp(set.score, 0, 100));
        s.insertSet.bindValue(2, set.review ? 1 : 0);
        s.insertSet.bindValue(3, Millis(set.finished));
        return impl_->Run(s.insertSet);
    });
}
