#pragma once

#include "learning/LearningTypes.h"
#include "training/DueReview.h"
#include "training/QuizSession.h"
#include "training/TrainingBook.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class LearningRecord;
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
/// many words of each book are due today, the rows of a review set, and today's review across
/// the books of a language.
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
    void SetBook(const QString &fileName, const QString &title)
    {
        book_ = KeyOf(fileName, title);
        rowBooks_.clear();
    }
    /// A review of words of several books is loaded: each row's judgements are recorded under
    /// the book it came from (rowBooks parallel to its word rows), and no set score is written, since
    /// the set belongs to no one book.
    void SetRowBooks(QList<BookKey> rowBooks)
    {
        book_ = {};
        rowBooks_ = std::move(rowBooks);
    }
    const BookKey &Book() const { return book_; }

    /// The time "today" is measured from; the clock by default (a test sets its own).
    using Clock = std::function<QDateTime()>;
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    QDateTime Now() const;

    /// How many words of each book are due by the end of today and still in the book: 0 for
    /// every book while no record is kept.
    QList<int> WordsToReview(const QList<TrainingBookItem> &books) const;
    /// The rows of each review set of a book (whose lines are given): its words due by the end
    /// of today, weakest first, at most ReviewChoiceSize, chosen again when a pass begins; none
    /// while no record is kept.
    QuizSession::ReviewChooser ReviewChooserFor(const TrainingBookItem &book, const QStringList &lines) const;

    /// How many words of a language's books are due by a time, counted without reading them: a
    /// word its book no longer holds is counted too (see DueReview); 0 while no record is kept.
    int CountDue(const QString &language, const QDateTime &by) const;
    /// The weakest DueReviewSize words of a language's books due by a time, weakest first,
    /// gathered into a book of their own (see BuildDueReviewBook), only their books read;
    /// empty while no record is kept.
    DueReviewBook DueReview(const QString &title, const QString &language, const QDateTime &by,
                            const DueBookLines &bookLines) const;
    /// When the language's next word falls due after a time; none when none ever does. Looks a
    /// week ahead, then a year, then for ever, so that the usual case reads few rows.
    std::optional<QDateTime> NextDue(const QString &language, const QDateTime &after) const;
    /// The rows of each set of a review built by DueReview: those of its words still due by
    /// then, in its order, at most ReviewChoiceSize; words judged since are left out. None
    /// once all of them are asked, though others may be due: a new review gathers those.
    QuizSession::ReviewChooser DueReviewChooser(std::shared_ptr<const DueReviewBook> review, const QString &language,
                                                const QDateTime &by) const;

    /// Writes a judgement of word (the loaded book's, or its row's own book in a review of
    /// several books), and, when it was the set's last question, the set's score. True when the
    /// set ended with everything written, so that the books' reviews may have changed; a failed
    /// write is told to the provider.
    bool RecordJudgement(const WordEntry &word, const QuizSession::Judgement &judgement, int setScore,
                         bool review) const;

private:
    /// How many of a book's words are due; the record names few books, and only those are read.
    int WordsToReview(LearningRecord &record, const TrainingBookItem &book, const QDateTime &by) const;

    LearningRecordProvider *provider_;
    BookKeyOf bookKey_;
    BookLines bookLines_;
    BookKey book_;
    QList<BookKey> rowBooks_;
    Clock clock_;
};
