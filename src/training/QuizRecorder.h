#pragma once

#include "learning/LearningTypes.h"
#include "training/QuizSession.h"
#include "training/TrainingBook.h"

#include <QList>
#include <QStringList>

#include <functional>

class LearningRecord;
class QuizRandom;
struct WordEntry;

/// Where the quiz finds the learning record. The windows open it when first needed and tell the
/// user when it cannot be kept; a test hands over a record of its own.
class LearningRecordProvider
{
public:
    virtual ~LearningRecordProvider() = default;
    /// The record when it is kept; null otherwise.
    virtual LearningRecord *Record() = 0;
    /// A write to the record just failed.
    virtual void WriteFailed() = 0;
};

/// The quiz's side of the learning record: the judgements and set scores of the loaded book, how
/// many words of each book are due for review, and the rows of a review set.
class QuizRecorder
{
public:
    /// The record's name for a book of the current folder.
    using BookKeyOf = std::function<BookKey(const QString &fileName, const QString &title)>;
    /// The lines of a book of the current folder (header included).
    using BookLines = std::function<QStringList(const QString &fileName)>;

    /// Without a provider no record is kept and no review offered; without bookKey no book
    /// has a name in the record.
    QuizRecorder(LearningRecordProvider *provider, BookKeyOf bookKey, BookLines bookLines);

    /// The record when it is kept; null otherwise.
    LearningRecord *Record() const;
    /// The record's name for a book of the current folder; none without a way to name it.
    BookKey KeyOf(const QString &fileName, const QString &title) const;
    /// The loaded book: its judgements are recorded under its key.
    void SetBook(const QString &fileName, const QString &title) { book_ = KeyOf(fileName, title); }
    const BookKey &Book() const { return book_; }

    /// How many words of each book the record has below the top box that the book still holds:
    /// 0 for every book while no record is kept.
    QList<int> WordsToReview(const QList<TrainingBookItem> &books) const;
    /// The rows of each review set of a book (whose lines are given), chosen from the record
    /// lowest box first when a pass begins; none while no record is kept.
    QuizSession::ReviewChooser ReviewChooserFor(const TrainingBookItem &book, const QStringList &lines,
                                                QuizRandom &random) const;
    /// Writes a judgement of word in the loaded book, and, when it was the set's last question,
    /// the set's score. True when a set's score was written, so that the books' reviews may have
    /// changed; a failed write is told to the provider.
    bool RecordJudgement(const WordEntry &word, const QuizSession::Judgement &judgement, int setScore,
                         bool review) const;

private:
    /// How many of a book's words are due; the record names few books, and only those are read.
    int WordsToReview(LearningRecord &record, const TrainingBookItem &book) const;

    LearningRecordProvider *provider_;
    BookKeyOf bookKey_;
    BookLines bookLines_;
    BookKey book_;
};
