#include "training/TodaysReview.h"

#include "training/QuizRecorder.h"
#include "training/QuizSession.h"

#include <memory>
#include <utility>

namespace {

/// The entry's caption when words are due.
QString DueCaption(const QString &languageName, int words)
{
    return QStringLiteral("　【今日の復習】%1　・・・　（%2語）").arg(languageName).arg(words);
}

}  // namespace

TodaysReview::TodaysReview(QuizRecorder &recorder, QuizSession &session, Context context)
    : recorder_(recorder), session_(session), context_(std::move(context))
{
}

QString TodaysReview::Language() const
{
    return context_.languageCode ? context_.languageCode() : QString();
}

QDateTime TodaysReview::EndOfToday() const
{
    return EndOfLocalDay(recorder_.Now());
}

std::optional<QString> TodaysReview::EntryCaption()
{
    nextDue_.reset();
    const QString language = Language();
    if (language.isEmpty() || !recorder_.Record())
        return std::nullopt;
    const QDateTime by = EndOfToday();
    // The list is built at every set's end, so the words are only counted here and read when the
    // entry is chosen. The count takes in a word deleted from its book outside the program
    // (edits made here carry the record along), a rare case the caption shows until then.
    if (const int due = recorder_.CountDue(language, by); due > 0)
        return DueCaption(context_.languageName(), due);
    if ((nextDue_ = recorder_.NextDue(language, by))) {
        const QDate day = nextDue_->toLocalTime().date();
        return QStringLiteral("　【今日の復習】なし　・・・　次は %1月%2日").arg(day.month()).arg(day.day());
    }
    return std::nullopt;  // nothing recorded in this language yet
}

TodaysReview::Loading TodaysReview::Load(const std::function<bool(const QDate &day)> &askEarly)
{
    loaded_ = false;
    Loading loading;
    const QString language = Language();
    const QString title = QStringLiteral("【今日の復習】") + context_.languageName();
    QDateTime by = EndOfToday();
    auto review = std::make_shared<const DueReviewBook>(recorder_.DueReview(title, language, by, context_.bookLines));
    if (review->WordCount() > 0 && recorder_.CountDue(language, by) <= DueReviewSize) {
        // Every due word was read: the caption's count now leaves out those no book holds.
        loading.caption = DueCaption(context_.languageName(), review->WordCount());
    }
    if (review->WordCount() == 0) {
        if (!nextDue_)
            nextDue_ = recorder_.NextDue(language, by);
        if (!nextDue_ || !askEarly(nextDue_->toLocalTime().date()))
            return loading;
        by = EndOfLocalDay(*nextDue_);
        review = std::make_shared<const DueReviewBook>(recorder_.DueReview(title, language, by, context_.bookLines));
    }
    if (!session_.LoadBook(review->lines, recorder_.DueReviewChooser(review, language, by))) {
        loading.nothingLeft = true;
        return loading;
    }
    // The set's words come from several books: each judgement goes to its word's own book.
    recorder_.SetRowBooks(review->rowBooks);
    loaded_ = loading.loaded = true;
    return loading;
}

bool TodaysReview::MoreDue() const
{
    return loaded_ && recorder_.CountDue(Language(), EndOfToday()) > 0;
}
