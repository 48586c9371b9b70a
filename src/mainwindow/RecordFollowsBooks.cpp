/*
 * Connects four signals of the word-book page's commands to updates of the learning record, naming
 * each book through keyOf_ with the page's current folder. The record is fetched through learning_
 * with the window at each signal rather than held between them.
 */
#include "mainwindow/RecordFollowsBooks.h"

#include "learning/LearningRecord.h"
#include "mainwindow/LearningViews.h"
#include "training/LearningRecordAccess.h"
#include "wordbook/WordBookCommands.h"
#include "wordbook/WordBookPage.h"

RecordFollowsBooks::RecordFollowsBooks(WordBookPage *page, LearningRecordAccess &learning, QWidget *window,
                                       BookKeyOfOpenFolder keyOf)
    : QObject(window), page_(page), learning_(learning), window_(window), keyOf_(std::move(keyOf))
{
    // The record opens when first needed, as for the 習得 column.
    WordBookCommands *commands = page_->Commands();
    connect(commands, &WordBookCommands::WordTextsChanged, this,
            [this](const QString &fileName, const WordEntry &before, const WordEntry &after) {
                // When no record can be had, an edited word changes nothing in the record and the
                // 習得 column is not refreshed.
                if (LearningRecord *record = learning_.Record(window_)) {
                    record->RenameWord(keyOf_(fileName, page_->Book().Title), WordKey{before.Foreign, before.Japanese},
                                       WordKey{after.Foreign, after.Japanese});
                    page_->RefreshMasteredShares();
                }
            });
    connect(commands, &WordBookCommands::BookDeleted, this, [this](const QString &fileName, const QString &title) {
        // The record is passed on exactly as it is fetched, and the column is refreshed whether or
        // not a record was found.
        SettleRecordOfDeletedBook(window_, learning_.Record(window_), keyOf_(fileName, title));
        page_->RefreshMasteredShares();
    });
    connect(commands, &WordBookCommands::BookCreated, this, [this](const QString &fileName) {
        // A new book has only its file name here, so its key is made with an empty title.
        DetachRecordOfNewBook(learning_.Record(window_), keyOf_(fileName, QString()));
        page_->RefreshMasteredShares();
    });
    // A new title is kept at once (the record shows it, e.g. in the due words of all books).
    connect(commands, &WordBookCommands::HeaderChanged, this, [this] {
        const auto &book = page_->Book();
        LearningRecord *record = learning_.Record(window_);
        if (record && book.IsOpen()) {
            const BookKey key = keyOf_(book.FileName, book.Title);
            // Renaming a key to itself stores the title the key now carries; this happens only
            // while a book is open and a record exists.
            record->RenameBook(key, key);
        }
    });
}
