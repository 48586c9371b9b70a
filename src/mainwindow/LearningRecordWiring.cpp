/*
 * Ties the learning record to the main window: it fills the word-book list's 習得 column, keeps the
 * 学習の記録 action enabled while the current page has a book, and opens the chart for the training
 * page's chosen book or the word-book page's open book. All of it goes through the Context's
 * references and callbacks, so those objects must outlive this object, which the window owns as
 * its parent. Every chart key is made from the word-book page's current folder through
 * KeyOfCurrentFolder.
 */
#include "mainwindow/LearningRecordWiring.h"

#include "mainwindow/LearningViews.h"
#include "mainwindow/RecordFollowsBooks.h"
#include "training/LearningRecordAccess.h"
#include "training/TrainingPage.h"
#include "wordbook/WordBookPage.h"

#include <QAction>
#include <QTabWidget>

#include <utility>

LearningRecordWiring::LearningRecordWiring(Context context, QWidget *window)
    : QObject(window), context_(std::move(context)), window_(window)
{
    // The column is filled while the word-book page shows (and again whenever it is shown), so
    // that a start on another page opens no database.
    context_.wordBook.SetMasteredShares([this](int kind, const QList<BookRow> &rows) -> QList<std::optional<int>> {
        // The record is fetched only while the word-book tab is current; on any other tab the
        // empty list stands for no shares at all.
        LearningRecord *record =
            context_.pages.currentIndex() == context_.wordBookPage ? context_.learning.Record(window_) : nullptr;
        if (!record)
            return {};
        // The key uses the kind the page passes in, not the current folder, so each row is named
        // after the folder it was listed from.
        return MasteredShares(*record, context_.folderPath(kind), rows,
                              [&](const BookRow &row) { return context_.bookKey(kind, row.fileName, row.title); });
    });
    // Run once now so the action's state is right before the first signal arrives.
    EnableShowLearning();
    connect(&context_.wordBook, &WordBookPage::OpenBookChanged, this, &LearningRecordWiring::EnableShowLearning);
    connect(&context_.training, &TrainingPage::ChosenBookChanged, this, &LearningRecordWiring::EnableShowLearning);
    // A tab change matters because which page is current decides which book the action depends on.
    connect(&context_.pages, &QTabWidget::currentChanged, this, &LearningRecordWiring::EnableShowLearning);
    connect(&context_.training, &TrainingPage::LearningChartRequested, this,
            &LearningRecordWiring::ShowTrainingLearning);
    connect(&context_.showLearning, &QAction::triggered, this, &LearningRecordWiring::ShowLearning);
    // The record follows the words and books the word-book commands change.
    new RecordFollowsBooks(
        &context_.wordBook, context_.learning, window_,
        [this](const QString &fileName, const QString &title) { return KeyOfCurrentFolder(fileName, title); });
}

BookKey LearningRecordWiring::KeyOfCurrentFolder(const QString &fileName, const QString &title) const
{
    return context_.bookKey(context_.wordBook.CurrentFolder(), fileName, title);
}

void LearningRecordWiring::EnableShowLearning()
{
    // On the training page the action needs a chosen book; on every other page, even ones that
    // show neither book, it follows whether the word book is open.
    context_.showLearning.setEnabled(context_.pages.currentIndex() == context_.trainingPage
                                         ? context_.training.ChosenBook().has_value()
                                         : context_.wordBook.Book().IsOpen());
}

void LearningRecordWiring::ShowLearning()
{
    if (context_.pages.currentIndex() == context_.trainingPage) {
        ShowTrainingLearning();
        return;
    }
    // The chart counts the words in the book's file.
    context_.wordBook.FinishWrites();
    const auto &book = context_.wordBook.Book();
    // With no open book nothing is shown; a record that cannot be opened arrives as null and is
    // reported by ShowLearningChart.
    if (book.IsOpen())
        ShowLearningChart(window_, context_.learning.Record(window_), KeyOfCurrentFolder(book.FileName, book.Title),
                          book.Path());
}

void LearningRecordWiring::ShowTrainingLearning()
{
    // Nothing happens without a chosen book; the file is found through the training page's path
    // for its file name.
    if (const std::optional<TrainingBookItem> book = context_.training.ChosenBook())
        ShowLearningChart(window_, context_.learning.Record(window_), KeyOfCurrentFolder(book->fileName, book->title),
                          context_.training.BookPath(book->fileName));
}
