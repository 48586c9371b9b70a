#pragma once

#include "learning/LearningTypes.h"
#include "wordbook/BookFolder.h"

#include <QList>

#include <functional>
#include <optional>

class LearningRecord;
class QWidget;

/// The book list's 習得 column: the mastered share (words remembered for at least three weeks,
/// see StabilityBands) of each book of a folder that the record knows, none for the others
/// (whose files are not read).
QList<std::optional<int>> MasteredShares(const LearningRecord &record, const QString &folderPath,
                                         const QList<BookRow> &rows,
                                         const std::function<BookKey(const BookRow &row)> &keyOf);

/// After a book's file was deleted through the program: when the record knows the book, asks
/// whether its record goes too. Kept, it is detached, so that a new book of the same name
/// starts without it.
void SettleRecordOfDeletedBook(QWidget *parent, LearningRecord *record, const BookKey &key);

/// A book file made through the program: a record under its name is another book's (one
/// deleted or replaced), and is detached.
void DetachRecordOfNewBook(LearningRecord *record, const BookKey &key);

/// 学習の記録 of a book: its set scores and its words per band of memory stability, in a modal
/// dialog. Without a
/// record (it could not be kept) the user is told there is nothing to show.
void ShowLearningChart(QWidget *parent, const LearningRecord *record, const BookKey &key, const QString &path);
