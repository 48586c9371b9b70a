#pragma once

#include "learning/LearningTypes.h"

#include <QObject>

#include <functional>

class LearningRecordAccess;
class QWidget;
class WordBookPage;

/// Keeps the learning record with the words and books the word-book commands change: an edited
/// word carries its history to its new texts, a deleted book's record is forgotten or detached
/// as the user answers, a new book never inherits a record left under its name, and a new
/// title is kept at once. The 習得 column is refreshed after each.
class RecordFollowsBooks : public QObject
{
    Q_OBJECT

public:
    /// keyOf names a book of the page's current folder in the record.
    using BookKeyOfOpenFolder = std::function<BookKey(const QString &fileName, const QString &title)>;

    RecordFollowsBooks(WordBookPage *page, LearningRecordAccess &learning, QWidget *window, BookKeyOfOpenFolder keyOf);

private:
    WordBookPage *page_;
    LearningRecordAccess &learning_;
    QWidget *window_;
    BookKeyOfOpenFolder keyOf_;
};
