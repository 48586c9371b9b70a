#include "training/DueReview.h"

#include <QHash>
#include <QTime>

#include <algorithm>

QDateTime EndOfLocalDay(const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    return QDateTime(local.date(), QTime(23, 59, 59, 999));
}

QList<DueWord> WeakestFirst(QList<DueWord> due)
{
    // The record gives them longest overdue first: a stable sort keeps that among equals.
    std::stable_sort(due.begin(), due.end(), [](const DueWord &a, const DueWord &b) {
        return a.state.memory.stability < b.state.memory.stability;
    });
    return due;
}

namespace {

/// The row of each word of a book (its word keys parallel to its lines); a blank line is none.
QHash<WordKey, int> RowOfEachWord(const QList<WordKey> &bookWords)
{
    QHash<WordKey, int> rowOf;
    rowOf.reserve(bookWords.size());
    for (qsizetype row = bookWords.size() - 1; row >= 0; --row)  // the first of twin lines wins
        if (!bookWords[row].foreign.isEmpty() || !bookWords[row].japanese.isEmpty())
            rowOf.insert(bookWords[row], int(row));
    return rowOf;
}

}  // namespace

QList<int> RowsOfDueWords(const QList<DueWord> &due, const QList<WordKey> &bookWords)
{
    const QHash<WordKey, int> rowOf = RowOfEachWord(bookWords);
    QList<int> rows;
    for (const DueWord &word : due)
        if (const auto found = rowOf.constFind(word.word); found != rowOf.constEnd())
            rows.append(*found);
    return rows;
}

namespace {

/// A book as read once for the review: its lines and the row of each word.
struct ReadBook {
    QStringList lines;
    QHash<WordKey, int> rowOf;
};

QString BookId(const BookKey &book)
{
    return book.language + u'/' + book.folder + u'/' + book.fileName;
}

}  // namespace

DueReviewBook BuildDueReviewBook(const QString &title, const QList<DueWord> &due, const DueBookLines &bookLines)
{
    DueReviewBook review;
    QHash<QString, ReadBook> books;
    for (const DueWord &word : due) {
        const QString id = BookId(word.book);
        auto book = books.find(id);
        if (book == books.end()) {
            ReadBook read;
            read.lines = bookLines ? bookLines(word.book) : QStringList{};
            read.rowOf = RowOfEachWord(WordKeysOfLines(read.lines));
            book = books.insert(id, read);
        }
        const auto row = book->rowOf.constFind(word.word);
        if (row == book->rowOf.constEnd())
            continue;  // no longer in its book: nothing to ask
        if (review.lines.isEmpty())
            review.lines = {title, book->lines.value(1), book->lines.value(2)};
        review.lines.append(book->lines[*row + 3]);  // the keys leave out the header
        review.words.append(word);
    }
    for (const DueWord &word : review.words)
        review.rowBooks.append(word.book);
    return review;
}
