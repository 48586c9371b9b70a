#pragma once

#include "learning/LearningTypes.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <functional>

/// The end of now's calendar day in local time: a word due by then is due today.
QDateTime EndOfLocalDay(const QDateTime &now);

/// Due words, the weakest first: the lowest stability (the memory that fades fastest), the
/// longest overdue first among equals.
QList<DueWord> WeakestFirst(QList<DueWord> due);

/// The rows of a book (its word keys parallel to its lines) that hold the due words, in the
/// order given; a word no longer in the book is skipped.
QList<int> RowsOfDueWords(const QList<DueWord> &due, const QList<WordKey> &bookWords);

/// A review made of words of several books: a book of its own whose word lines are copied from
/// the words' books, each row keeping the book it came from so that its judgements are recorded
/// there.
struct DueReviewBook {
    QStringList lines;        ///< title, group, type, then the words' lines as their books hold them
    QList<BookKey> rowBooks;  ///< the book of each word row (the lines from the fourth on)
    QList<DueWord> words;     ///< parallel to rowBooks
    int WordCount() const { return int(words.size()); }
};

/// How many of the weakest due words a review across books is built from: a set asks few, and
/// reading every due word of a large record (tens of thousands) would hold up the window.
inline constexpr int DueReviewSize = 200;

/// The lines of a book the record names (header included); none when it cannot be read.
using DueBookLines = std::function<QStringList(const BookKey &book)>;

/// Builds the review of the due words in the order given, each book read once. A word its book
/// no longer holds (or whose book cannot be read) is skipped. The header is the title given,
/// the first word's book's group and type: the question frame shows one type per set.
DueReviewBook BuildDueReviewBook(const QString &title, const QList<DueWord> &due, const DueBookLines &bookLines);
