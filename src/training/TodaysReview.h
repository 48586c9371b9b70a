#pragma once

#include "training/DueReview.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class QuizRecorder;
class QuizSession;

/// 【今日の復習】: the words of a language's books due today, offered as one entry of the book
/// list and loaded into the session as a book of their own, the weakest DueReviewSize first, the
/// next ones once those are asked. When nothing is due today the entry tells the next due day,
/// and choosing it offers those words early.
class TodaysReview
{
public:
    struct Context {
        std::function<QString()> languageCode;  ///< the current language's code; none offers no review
        std::function<QString()> languageName;  ///< the current language's name
        DueBookLines bookLines;                 ///< the lines of a book the record names
    };

    TodaysReview(QuizRecorder &recorder, QuizSession &session, Context context);

    /// The entry's caption: the count of words due today, or when nothing is due, the day the
    /// next words are; none while nothing is recorded in the language. Forgets the review loaded.
    std::optional<QString> EntryCaption();

    /// What choosing the entry came to.
    struct Loading {
        bool loaded = false;
        /// Every word due today was read: the entry's caption with the words its books still hold.
        std::optional<QString> caption;
        /// The words were gathered but none could be asked.
        bool nothingLeft = false;
    };
    /// Loads today's review into the session, each judgement going to its word's own book. When
    /// nothing is due today, askEarly is asked with the next due day whether to review those
    /// words early.
    Loading Load(const std::function<bool(const QDate &day)> &askEarly);

    /// Whether the session holds today's review.
    bool Loaded() const { return loaded_; }
    /// The session holds something else, or nothing.
    void Forget() { loaded_ = false; }
    /// Today's review is loaded and more of its words are due: a new review gathers them once
    /// these are asked.
    bool MoreDue() const;

private:
    QString Language() const;
    /// The end of today by the recorder's clock.
    QDateTime EndOfToday() const;

    QuizRecorder &recorder_;
    QuizSession &session_;
    Context context_;
    std::optional<QDateTime> nextDue_;  ///< when nothing is due today: when the next words are
    bool loaded_ = false;
};
