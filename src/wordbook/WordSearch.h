#pragma once

#include "lib/FileError.h"

#include <QList>
#include <QString>
#include <QStringList>

/// A book the search looked at: its title (cut as the book lists cut it) and its file's name.
struct SearchedBook {
    QString title;
    QString fileName;
};

/// One word found by the search. A book is at most MaxWordBookBytes long, so places and
/// numbers in it fit 32 bits: a search that finds every word of a large book keeps 20 bytes
/// per word beside the book's text.
struct WordSearchHit {
    qint32 book = 0;     ///< index into the books searched
    qint32 number = 0;   ///< the word's number in its book, as the word list shows it
    bool exact = false;  ///< the field equals the search text
    qint32 start = 0;    ///< where the word line lies in its book's text
    qint32 length = 0;
};

/// What a search found: the books it looked at, the texts of those with hits (a hit's line is
/// a part of its book's text, so a million hits hold no copies of their lines) and the hits in
/// the order they are listed.
struct WordSearchResult {
    QList<SearchedBook> books;
    QList<QString> texts;  ///< parallel to books; empty for a book without hits
    QList<WordSearchHit> hits;
    /// The word line of a hit, as stored.
    QStringView Line(const WordSearchHit &hit) const
    {
        return QStringView(texts.at(hit.book)).sliced(hit.start, hit.length);
    }
};

/// Searches word books for the words whose field (0 Foreign … 4 Notes) equals or contains a
/// text, comparing the field as the file stores it (quotes as "#$22", line breaks as "#$0D"),
/// case-sensitively. Exact hits come first, the last found on top; partial hits follow in the
/// order found. Only the lines that hold the text anywhere are split into fields.
class WordSearch
{
public:
    /// A field outside 0..4 counts as 0; an empty text finds nothing.
    WordSearch(int field, QString text);
    ~WordSearch();

    /// Every "*.utx" file of folder, in the order the file system lists them.
    void SearchFolder(const QString &folder);
    /// One book file; a file that cannot be read is noted in Unreadable().
    void SearchFile(const QString &path);
    /// One book's decoded text (from the file fileName), at most MaxWordBookBytes / 2 units;
    /// a text of fewer than three lines is no book, a longer one is not searched.
    void SearchText(QString text, const QString &fileName = {});

    /// The books searched, in order.
    const QList<SearchedBook> &Books() const { return books_; }
    /// The book files that could not be read, and why (Unreadable or TooLarge).
    const QList<FileError> &Unreadable() const { return unreadable_; }
    /// The books, their texts and the hits in the order they are listed; the search keeps
    /// none of them after this.
    WordSearchResult TakeResult();

private:
    /// Compares the search field of a line that holds the search text somewhere.
    void LookAtLine(QStringView text, qsizetype start, qsizetype length, qsizetype book, qsizetype number);

    int field_;
    QString text_;
    QList<SearchedBook> books_;
    QList<QString> texts_;  ///< parallel to books_
    QList<FileError> unreadable_;
    QList<WordSearchHit> exact_;  ///< in the order found
    QList<WordSearchHit> partial_;
    QString buffer_;  ///< a file's text; kept for the next book when this one has no hits
};
