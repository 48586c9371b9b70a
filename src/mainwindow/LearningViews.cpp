/*
 * Helpers through which the book list, the word-book commands and the chart use the learning
 * record: shares per book, what happens to a record when its book is deleted or a new book takes
 * its name, and the modal chart. Each helper accepting a record pointer treats null as having no
 * record.
 */
#include "mainwindow/LearningViews.h"

#include "dialogs/MessageSeam.h"
#include "learning/LearningChartDialog.h"
#include "learning/LearningRecord.h"
#include "learning/LearningSummary.h"
#include "training/BookLearning.h"

QList<std::optional<int>> MasteredShares(const LearningRecord &record, const QString &folderPath,
                                         const QList<BookRow> &rows,
                                         const std::function<BookKey(const BookRow &row)> &keyOf)
{
    QList<std::optional<int>> shares;
    shares.reserve(rows.size());
    for (const BookRow &row : rows) {
        const BookKey key = keyOf(row);
        // A book the record does not know gets nullopt and its file is never read; a known one is
        // counted from folderPath, a slash and its file name, so "/f" and "a.txt" give "/f/a.txt".
        shares.append(record.KnowsBook(key)
                          ? RecordedMasteredPercent(CountBookBands(record, key, folderPath + u'/' + row.fileName))
                          : std::nullopt);
    }
    return shares;
}

void SettleRecordOfDeletedBook(QWidget *parent, LearningRecord *record, const BookKey &key)
{
    // Without a record, or for a book it does not know, no question is asked.
    if (!record || !record->KnowsBook(key))
        return;
    const bool forget = MessageSeam::Ask(
        parent, QStringLiteral("■単語帳タイトル： [%1]\r\n\r\n"
                               "この単語帳の学習の記録も消しますか？\r\n\r\n"
                               "「いいえ」を選ぶと記録は残りますが、同じ名前の単語帳を新しく作っても引き継がれません。")
                    .arg(key.title));
    if (forget)
        record->ForgetBook(key);
    else
        record->DetachBook(key);
}

void DetachRecordOfNewBook(LearningRecord *record, const BookKey &key)
{
    if (record && record->KnowsBook(key))
        record->DetachBook(key);
}

void ShowLearningChart(QWidget *parent, const LearningRecord *record, const BookKey &key, const QString &path)
{
    if (!record) {
        MessageSeam::Notify(parent, QStringLiteral("学習の記録を開けないため、表示できません。"));
        return;
    }
    LearningChartDialog dialog(key.title, record->SetScores(key), CountBookBands(*record, key, path), parent);
    dialog.exec();
}
