#include "training/QuizRecorder.h"

#include "learning/LearningRecord.h"
#include "training/QuizRandom.h"
#include "training/ReviewChoice.h"
#include "wordbook/WordBook.h"

#include <QDateTime>

#include <limits>
#include <memory>
#include <utility>

QuizRecorder::QuizRecorder(LearningRecordProvider *provider, BookKeyOf bookKey, BookLines bookLines)
    : provider_(provider), bookKey_(std::move(bookKey)), bookLines_(std::move(bookLines))
{
}

LearningRecord *QuizRecorder::Record() const
{
    return provider_ ? provider_->Record() : nullptr;
}

BookKey QuizRecorder::KeyOf(const QString &fileName, const QString &title) const
{
    return bookKey_ ? bookKey_(fileName, title) : BookKey{};
}

QList<int> QuizRecorder::WordsToReview(const QList<TrainingBookItem> &books) const
{
    QList<int> due(books.size(), 0);
    LearningRecord *record = Record();
    if (!record)
        return due;
    for (qsizetype i = 0; i < books.size(); ++i)
        due[i] = WordsToReview(*record, books[i]);
    return due;
}

int QuizRecorder::WordsToReview(LearningRecord &record, const TrainingBookItem &book) const
{
    const BookKey key = KeyOf(book.fileName, book.title);
    if (!record.HasWordsBelowTop(key))
        return 0;
    const QStringList lines = bookLines_(book.fileName);
    return int(record.ReviewWords(key, WordKeysOfLines(lines), std::numeric_limits<int>::max()).size());
}

QuizSession::ReviewChooser QuizRecorder::ReviewChooserFor(const TrainingBookItem &book, const QStringList &lines,
                                                          QuizRandom &random) const
{
    auto keys = std::make_shared<const QList<WordKey>>(WordKeysOfLines(lines));
    return [this, key = KeyOf(book.fileName, book.title), keys, &random] {
        LearningRecord *record = Record();
        if (!record)
            return QList<int>{};
        return ReviewRowsInBoxOrder(record->ReviewWords(key, *keys, ReviewChoiceSize), random);
    };
}

bool QuizRecorder::RecordJudgement(const WordEntry &word, const QuizSession::Judgement &judgement, int setScore,
                                   bool review) const
{
    LearningRecord *record = Record();
    if (!record)
        return false;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The expected text lets the record tell a miss only by accents (graded Hard) from others.
    JudgementRecord entry(book_, {word.Foreign, word.Japanese}, judgement.answer, judgement.correct, judgement.first,
                          now);
    entry.expected = judgement.expected;
    bool written = record->RecordJudgement(entry);
    if (written && judgement.setOver)
        written = record->RecordSet(book_, {setScore, review, now});
    if (!written)
        provider_->WriteFailed();
    return written && judgement.setOver;
}
