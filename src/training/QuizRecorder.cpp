/*
 * Connects the quiz to the learning record supplied by a provider. Each query asks the provider
 * for the record again and returns an empty or zero result while there is none. Book names come
 * from the bookKey function and book text from bookLines, and the record's due words are matched
 * to current rows by word key. The two chooser factories return closures that query the record
 * again each time a pass begins. RecordJudgement writes under the loaded book or, in a review of
 * several books, under each row's own book.
 */
#include "training/QuizRecorder.h"

#include "learning/LearningRecord.h"
#include "training/ReviewChoice.h"
#include "wordbook/WordBook.h"

#include <QDateTime>
#include <QSet>
#include <QTime>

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

QDateTime QuizRecorder::Now() const
{
    // A test clock replaces the current time in every calculation of "today", but RecordJudgement
    // stamps judgements with the real UTC clock.
    return clock_ ? clock_() : QDateTime::currentDateTime();
}

QList<int> QuizRecorder::WordsToReview(const QList<TrainingBookItem> &books) const
{
    QList<int> due(books.size(), 0);
    LearningRecord *record = Record();
    if (!record)
        return due;
    // All the books share one cut-off: the end of the local day of Now().
    const QDateTime by = EndOfLocalDay(Now());
    for (qsizetype i = 0; i < books.size(); ++i)
        due[i] = WordsToReview(*record, books[i], by);
    return due;
}

int QuizRecorder::WordsToReview(LearningRecord &record, const TrainingBookItem &book, const QDateTime &by) const
{
    const QList<DueWord> due = record.DueWords(KeyOf(book.fileName, book.title), by);
    // Returning early here skips reading the book's lines when none of its words is due.
    if (due.isEmpty())
        return 0;
    // Due words are matched to rows through the keys of the book's current lines, so only words
    // the book still holds are counted.
    return int(RowsOfDueWords(due, WordKeysOfLines(bookLines_(book.fileName))).size());
}

QuizSession::ReviewChooser QuizRecorder::ReviewChooserFor(const TrainingBookItem &book, const QStringList &lines) const
{
    // The keys are built once and shared with the closure, so each new pass reuses them without
    // parsing the lines again.
    auto keys = std::make_shared<const QList<WordKey>>(WordKeysOfLines(lines));
    // The closure captures this, so the recorder must outlive any session that holds the chooser.
    return [this, key = KeyOf(book.fileName, book.title), keys] {
        LearningRecord *record = Record();
        if (!record)
            return QList<int>{};
        // Due words are ordered weakest first before they are matched to rows; when more rows than
        // ReviewChoiceSize result, only that many from the front are kept.
        return RowsOfDueWords(WeakestFirst(record->DueWords(key, EndOfLocalDay(Now()))), *keys)
            .mid(0, ReviewChoiceSize);
    };
}

DueReviewBook QuizRecorder::DueReview(const QString &title, const QString &language, const QDateTime &by,
                                      const DueBookLines &bookLines) const
{
    LearningRecord *record = Record();
    // An empty language gives an empty review without the record being read.
    if (!record || language.isEmpty())
        return {};
    return BuildDueReviewBook(title, record->WeakestDueWords(by, language, DueReviewSize), bookLines);
}

int QuizRecorder::CountDue(const QString &language, const QDateTime &by) const
{
    LearningRecord *record = Record();
    if (!record || language.isEmpty())
        return 0;
    return record->CountDueWords(by, language);
}

std::optional<QDateTime> QuizRecorder::NextDue(const QString &language, const QDateTime &after) const
{
    LearningRecord *record = Record();
    if (!record || language.isEmpty())
        return std::nullopt;
    return record->NextDueAfter(after, language);
}

namespace {

/// A word of a book, as one string: the review's words are told apart by it.
QString DueWordId(const DueWord &word)
{
    // Language, folder, file and both word fields together tell words apart across books; the
    // separator keeps fields such as "ab" + "c" apart from "a" + "bc".
    return QStringList{word.book.language, word.book.folder, word.book.fileName, word.word.foreign, word.word.japanese}
        .join(QChar(0x1f));
}

}  // namespace

QuizSession::ReviewChooser QuizRecorder::DueReviewChooser(std::shared_ptr<const DueReviewBook> review,
                                                          const QString &language, const QDateTime &by) const
{
    // Moving the shared review into the closure keeps the built review alive for as long as the
    // chooser is held.
    return [this, review = std::move(review), language, by] {
        LearningRecord *record = Record();
        if (!record)
            return QList<int>{};
        // The review holds the weakest due words, and only its own are judged while it runs:
        // those of them still due are still among as many weakest, so no other is read.
        QSet<QString> stillDue;
        for (const DueWord &word : record->WeakestDueWords(by, language, DueReviewSize))
            stillDue.insert(DueWordId(word));
        QList<int> rows;
        // Rows keep the review's own order and stop once ReviewChoiceSize rows are found.
        for (qsizetype i = 0; i < review->words.size() && rows.size() < ReviewChoiceSize; ++i)
            if (stillDue.contains(DueWordId(review->words[i])))
                rows.append(int(i));
        return rows;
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
    const BookKey book = rowBooks_.isEmpty() ? book_ : rowBooks_.value(judgement.row);
    JudgementRecord entry(book, {word.Foreign, word.Japanese}, judgement.answer, judgement.correct, judgement.first,
                          now);
    entry.expected = judgement.expected;
    bool written = record->RecordJudgement(entry);
    // A set score is written only when the judgement was written, and never in a review of several
    // books.
    if (written && judgement.setOver && rowBooks_.isEmpty())
        written = record->RecordSet(book_, {setScore, review, now});
    // provider_ cannot be null here, because Record() returns null without a provider.
    if (!written)
        provider_->WriteFailed();
    // A mid-set judgement returns false even when written; true needs the set's end and every
    // write to succeed.
    return written && judgement.setOver;
}
