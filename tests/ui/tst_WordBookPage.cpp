#include "app/AppPaths.h"
#include "app/LanguageState.h"
#include "app/SettingsStore.h"
#include "dialogs/MessageSeam.h"
#include "support/BookFiles.h"
#include "support/BookListClicks.h"
#include "support/WidgetLookup.h"
#include "wordbook/BookListModel.h"
#include "wordbook/WordBookPage.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

namespace {

QString Line(const QString &foreign)
{
    return QStringLiteral("\"%1\",\"\",\"\",\"j%1\",\"\",\"\"").arg(foreign);
}

}  // namespace

/// The word-book page built alone, in a window of its own with an input area and the window's
/// Ctrl+Z for the text fields: undo and redo of the open book from the word list.
class tst_WordBookPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SettingsStore> settings_;
    AppPaths paths_;
    std::unique_ptr<QWidget> window_;
    WordBookPage *page_ = nullptr;
    QPlainTextEdit *memo_ = nullptr;
    QStringList asked_, told_;

    QString Path() const { return paths_.BookSFolder + "/words.utx"; }
    QTableView *List() const { return Find<QTableView>(window_.get(), "ListView1"); }
    QAction *Action(const char *name) const { return Find<QAction>(window_.get(), name); }
    /// The words of the book's file, once the page's writes have ended.
    QStringList WordsInFile() const
    {
        page_->FinishWrites();
        OpenBook read;
        read.Open(paths_.BookSFolder, "words.utx");
        QStringList words;
        for (const WordEntry &entry : read.Book().Entries.ToList())
            words << entry.Foreign;
        return words;
    }
    QStringList WordsInList() const
    {
        QStringList words;
        for (int row = 0; row < List()->model()->rowCount(); ++row)
            words << List()->model()->index(row, 0).data().toString();
        return words;
    }
    /// A click on a word, as the mouse gives it: the list takes the focus.
    void ClickWord(int row)
    {
        const QRect cell = List()->visualRect(List()->model()->index(row, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        paths_.BookAFolder = dir_->filePath("bookA");
        paths_.BookGFolder = dir_->filePath("bookG");
        paths_.BookSFolder = dir_->filePath("bookS");
        for (const QString &folder : {paths_.BookAFolder, paths_.BookGFolder, paths_.BookSFolder})
            QDir().mkpath(folder);
        settings_ = std::make_unique<SettingsStore>();
        settings_->Change([](Settings &s) { s.CurrentFolderIndex = 2; });
        WriteBook(Path(), {"Words", "01", "単語理解", Line("banana"), Line("apple"), Line("cherry")});
        asked_.clear();
        told_.clear();
        MessageSeam::Replace([this](const QString &m) { told_ << m; },
                             [this](const QString &q) {
                                 asked_ << q;
                                 return true;
                             });

        window_ = std::make_unique<QWidget>();
        auto *column = new QVBoxLayout(window_.get());
        memo_ = new QPlainTextEdit(window_.get());
        memo_->setObjectName("Memo1");
        column->addWidget(memo_);
        const auto action = [this](const char *name) {
            auto *made = new QAction(QString::fromLatin1(name), window_.get());
            made->setObjectName(QString::fromLatin1(name));
            return made;
        };
        // The main window's undo of the text fields: Ctrl+Z for the whole window.
        QAction *editUndo = action("EditUndo1");
        editUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        window_->addAction(editUndo);
        connect(editUndo, &QAction::triggered, memo_, &QPlainTextEdit::undo);
        const WordBookActions actions{
            action("NewWordBook"), action("ChangeProp"), action("DelWB"),    action("CloseWB"),
            action("InitWB"),      action("OpenWB"),     action("RegWord"),  action("ModWord"),
            action("DelWord"),     action("MoveWord"),   action("N501"),     action("bookG1"),
            action("ExportText"),  action("ImportText"), action("UndoWord"), action("RedoWord")};
        page_ = new WordBookPage(*settings_, paths_, actions, window_.get());
        // The window gives the keys back to its input area when a book is chosen.
        connect(page_, &WordBookPage::InputFocusRequested, memo_, [this] { memo_->setFocus(); });
        column->addWidget(page_, 1);
        page_->InitCaptions(LanguageState{});
        window_->resize(900, 600);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        page_->FormShow();
        OpenBookByFileName(window_.get(), "words.utx");
        QCOMPARE(WordsInList(), (QStringList{"banana", "apple", "cherry"}));
    }
    void cleanup()
    {
        window_.reset();
        MessageSeam::Replace({}, {});
    }

    void undoAndRedoFromTheFocusedList()
    {
        QVERIFY(!Action("UndoWord")->isEnabled());
        QVERIFY(!Action("RedoWord")->isEnabled());
        ClickWord(1);
        QCOMPARE(QApplication::focusWidget(), List());
        Action("DelWord")->trigger();
        QCOMPARE(WordsInFile(), (QStringList{"banana", "cherry"}));
        QVERIFY(Action("UndoWord")->isEnabled());
        QCOMPARE(Action("UndoWord")->text(), QStringLiteral("元に戻す（単語の削除）"));

        QTest::keyClick(List(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(WordsInFile(), (QStringList{"banana", "apple", "cherry"}));
        QCOMPARE(WordsInList(), WordsInFile());
        QCOMPARE(page_->SelectedWord(), 1);  // the word brought back is selected
        QVERIFY(!Action("UndoWord")->isEnabled());
        QCOMPARE(Action("RedoWord")->text(), QStringLiteral("やり直し（単語の削除）"));

        QTest::keyClick(List(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(WordsInFile(), (QStringList{"banana", "cherry"}));
        QCOMPARE(WordsInList(), WordsInFile());
        QVERIFY(!Action("RedoWord")->isEnabled());
    }

    void ctrlZInTheInputAreaIsTheFieldsOwnUndo()
    {
        ClickWord(0);
        Action("DelWord")->trigger();
        QCOMPARE(WordsInFile(), (QStringList{"apple", "cherry"}));
        memo_->setFocus();
        QTest::keyClicks(memo_, "abc");
        QTest::keyClick(memo_, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(memo_->toPlainText() != QStringLiteral("abc"));     // the typing was undone
        QCOMPARE(WordsInFile(), (QStringList{"apple", "cherry"}));  // the book was not
        QVERIFY(Action("UndoWord")->isEnabled());
    }

    void theOpenBookAndTheFolderAreAnnounced()
    {
        // The window's status bar shows what the page announces.
        QSignalSpy titles(page_, &WordBookPage::BookTitleAnnounced);
        QSignalSpy folders(page_, &WordBookPage::FolderAnnounced);
        ClickWord(0);
        Action("DelWord")->trigger();
        QCOMPARE(folders.last().at(0).toString(), QStringLiteral("●単語帳ﾌｫﾙﾀﾞ：") +
                                                      QDir::toNativeSeparators(paths_.BookSFolder) +
                                                      QStringLiteral("…[2]"));
        Action("CloseWB")->trigger();
        QCOMPARE(titles.last().at(0).toString(), QString());
        OpenBookByFileName(window_.get(), "words.utx");
        QCOMPARE(titles.last().at(0).toString(), QStringLiteral("●ﾀｲﾄﾙ：[Words]"));
        QCOMPARE(QApplication::focusWidget(), memo_);  // the keys went back to the input area
    }

    void aSortIsUndoneToTheEarlierOrder()
    {
        emit List()->horizontalHeader()->sectionClicked(0);  // descending first
        QCOMPARE(WordsInFile(), (QStringList{"cherry", "banana", "apple"}));
        QCOMPARE(Action("UndoWord")->text(), QStringLiteral("元に戻す（並べ替え）"));
        Action("UndoWord")->trigger();
        QCOMPARE(WordsInFile(), (QStringList{"banana", "apple", "cherry"}));
        QCOMPARE(WordsInList(), WordsInFile());
    }

    void aFailedUndoIsToldAndKept()
    {
        ClickWord(2);
        Action("DelWord")->trigger();
        page_->FinishWrites();
        QVERIFY(QDir().rename(paths_.BookSFolder, paths_.BookSFolder + "-away"));
        Action("UndoWord")->trigger();
        QCOMPARE(WordsInList(), (QStringList{"banana", "apple", "cherry"}));  // held while it is written
        page_->FinishWrites();
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_[0].contains(QStringLiteral("を作成できません。")), qPrintable(told_[0]));
        QCOMPARE(WordsInList(), (QStringList{"banana", "apple"}));
        QVERIFY(QDir().rename(paths_.BookSFolder + "-away", paths_.BookSFolder));
        Action("UndoWord")->trigger();  // still there to undo
        QCOMPARE(WordsInFile(), (QStringList{"banana", "apple", "cherry"}));
        QCOMPARE(page_->SelectedWord(), 2);
    }

    /// A write that fails while the question to delete another word is open takes its change
    /// back and moves the words: the word asked about is not mistaken for its neighbour.
    void aRollbackDuringTheQuestionKeepsTheWordAskedAbout()
    {
        ClickWord(0);
        QVERIFY(QDir().rename(paths_.BookSFolder, paths_.BookSFolder + "-away"));
        Action("DelWord")->trigger();  // banana goes; its write will fail
        QCOMPARE(WordsInList(), (QStringList{"apple", "cherry"}));
        ClickWord(1);  // cherry
        MessageSeam::Replace([this](const QString &m) { told_ << m; },
                             [this](const QString &q) {
                                 asked_ << q;
                                 page_->FinishWrites();  // the failure arrives while the question waits
                                 return true;
                             });
        Action("DelWord")->trigger();
        QVERIFY(QDir().rename(paths_.BookSFolder + "-away", paths_.BookSFolder));
        QVERIFY2(asked_.last().contains(QStringLiteral("cherry")), qPrintable(asked_.last()));
        QCOMPARE(WordsInList(), (QStringList{"banana", "apple", "cherry"}));  // nothing else deleted
        QCOMPARE(told_.size(), 2);                                            // the failed write, then the moved word
        QVERIFY2(told_[1].contains(QStringLiteral("位置が変わりました")), qPrintable(told_[1]));
        QCOMPARE(WordsInFile(), WordsInList());
    }

    /// Another program saves the book while the page's writes run: the page asks before
    /// writing over it, and reading it again keeps the other program's words.
    void anotherProgramsSaveDuringWritesIsAskedAbout()
    {
        MessageSeam::Replace([this](const QString &m) { told_ << m; },
                             [this](const QString &q) {
                                 asked_ << q;
                                 return !q.contains(QStringLiteral("ほかのプログラム"));
                             });
        ClickWord(0);
        Action("DelWord")->trigger();
        // The other program saves after the page's first write has landed, so the next write is
        // the one that meets the change (saved while the first still ran, which write meets it
        // would depend on the machine's speed).
        page_->FinishWrites();
        WriteBook(Path(), {"Words", "01", "単語理解", Line("banana"), Line("apple"), Line("cherry"), Line("other")});
        ClickWord(0);
        Action("DelWord")->trigger();
        page_->FinishWrites();
        QVERIFY2(asked_.last().contains(QStringLiteral("ほかのプログラムで変更されています")),
                 qPrintable(asked_.last()));
        QVERIFY(asked_.last().contains(QStringLiteral("元に戻す・やり直しの履歴は消えます")));
        QCOMPARE(WordsInFile(), (QStringList{"banana", "apple", "cherry", "other"}));
        QCOMPARE(WordsInList(), WordsInFile());
        QVERIFY(!Action("UndoWord")->isEnabled());
    }

    /// A book the training took is open by its header alone: a change then (here a sort) is
    /// made to the book's words read from its file, never written over them.
    void aChangeToABookTheTrainingTookKeepsItsWords()
    {
        Action("CloseWB")->trigger();  // (the open book itself, unchanged, would stay whole)
        page_->TakeTrainingBook("words.utx", "Words", "01", QStringLiteral("単語理解"));
        QCOMPARE(WordsInList(), QStringList());
        emit List()->horizontalHeader()->sectionClicked(0);  // descending first
        QCOMPARE(WordsInFile(), (QStringList{"cherry", "banana", "apple"}));
        QCOMPARE(WordsInList(), WordsInFile());
    }

    /// A book's largest number is never cut: the number column widens for it.
    void theNumberColumnWidensForLargeNumbers()
    {
        QStringList lines{"Many", "01", "単語理解"};
        for (int i = 0; i < 100000; ++i)
            lines << Line(QStringLiteral("w%1").arg(i));
        WriteBook(paths_.BookSFolder + "/many.utx", lines);
        auto *list = Find<QTableView>(window_.get(), "ListView1");
        list->setColumnWidth(1, 40);
        page_->RefreshBookList();
        OpenBookByFileName(window_.get(), "many.utx");
        QCOMPARE(list->model()->rowCount(), 100000);
        const QModelIndex last = list->model()->index(99999, 1);
        QCOMPARE(last.data().toString(), QStringLiteral("100000"));
        QStyleOptionViewItem option;
        option.font = list->font();
        QVERIFY(list->columnWidth(1) >= list->itemDelegate()->sizeHint(option, last).width());
        // The book list's narrow count column tells the whole count in its tip.
        const QAbstractItemModel *books = Find<QTreeView>(window_.get(), "ListView2")->model();
        const QModelIndexList many = books->match(books->index(0, BookListModel::FileNameColumn), Qt::DisplayRole,
                                                  QStringLiteral("many.utx"), 1, Qt::MatchExactly);
        QCOMPARE(many.size(), 1);
        QCOMPARE(books->index(many[0].row(), BookListModel::CountColumn).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("単語数：100,000"));
    }

    void anotherBookClearsTheUndoList()
    {
        WriteBook(paths_.BookSFolder + "/other.utx", {"Other", "01", "単語理解", Line("fig")});
        ClickWord(0);
        Action("DelWord")->trigger();
        QVERIFY(Action("UndoWord")->isEnabled());
        page_->RefreshBookList();
        OpenBookByFileName(window_.get(), "other.utx");
        QVERIFY(!Action("UndoWord")->isEnabled());
        QCOMPARE(Action("UndoWord")->text(), QStringLiteral("元に戻す"));
    }

    /// The 習得 column shows what the page's provider gives for each book, asked whenever the
    /// list is filled; a book without record keeps an empty cell.
    void theMasteredColumnShowsTheProvidersShares()
    {
        WriteBook(paths_.BookSFolder + "/fresh.utx", {"Fresh", "02", "単語理解", Line("kiwi")});
        page_->RefreshBookList();
        auto *list = Find<QTreeView>(window_.get(), "ListView2");
        const QAbstractItemModel *model = list->model();
        QCOMPARE(model->headerData(BookListModel::MasteredColumn, Qt::Horizontal).toString(), QStringLiteral("習得"));
        QCOMPARE(model->rowCount(), 2);
        QVERIFY(!model->index(0, BookListModel::MasteredColumn).data().isValid());  // no provider

        QList<int> askedFolders;
        page_->SetMasteredShares([&askedFolders](int folderKind, const QList<BookRow> &rows) {
            askedFolders << folderKind;
            QList<std::optional<int>> shares;
            for (const BookRow &row : rows)
                shares << (row.fileName == "words.utx" ? std::optional<int>(40) : std::nullopt);
            return shares;
        });
        page_->RefreshBookList();
        QCOMPARE(askedFolders, (QList<int>{2, 2}));
        const int words = model->index(0, 1).data().toString() == "words.utx" ? 0 : 1;
        const QModelIndex shown = model->index(words, BookListModel::MasteredColumn);
        const QModelIndex empty = model->index(1 - words, BookListModel::MasteredColumn);
        QCOMPARE(shown.data().toString(), QStringLiteral("40%"));
        QCOMPARE(shown.data(BookListModel::MasteredRole).toInt(), 40);
        QVERIFY(!empty.data().isValid());
        QVERIFY(!empty.data(BookListModel::MasteredRole).isValid());

        // Every column fits the open panel without scrolling; the delegate fills about 40% of
        // the cell's bar and nothing for the book without record.
        QVERIFY2(list->header()->length() <= list->viewport()->width(),
                 qPrintable(QString("%1 > %2").arg(list->header()->length()).arg(list->viewport()->width())));
        const QImage image = list->viewport()->grab().toImage();
        const auto greenIn = [&image](const QRect &cell) {
            int widest = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                int green = 0;
                for (int x = cell.left(); x <= cell.right(); ++x)
                    green += image.pixelColor(x, y) == QColor(0x2e, 0x9e, 0x5b);
                widest = std::max(widest, green);
            }
            return widest;
        };
        const QRect cell = list->visualRect(shown);
        QVERIFY(list->viewport()->rect().contains(cell));
        const double filled = greenIn(cell) / double(cell.width());
        QVERIFY2(filled > 0.2 && filled < 0.45, qPrintable(QString::number(filled)));
        QCOMPARE(greenIn(list->visualRect(empty)), 0);

        // A folder of more books than the list shows at once: beside its scroll bar the 習得
        // column still shows whole.
        for (int i = 0; i < 30; ++i)
            WriteBook(paths_.BookSFolder + QStringLiteral("/more%1.utx").arg(i),
                      {"More", "03", "単語理解", Line("fig")});
        page_->RefreshBookList();
        QTRY_VERIFY(list->verticalScrollBar()->isVisible());
        QVERIFY2(list->header()->length() <= list->viewport()->width(),
                 qPrintable(QString("%1 > %2").arg(list->header()->length()).arg(list->viewport()->width())));

        // A provider that gives too few shares or one out of range leaves no row unsafe.
        page_->SetMasteredShares([](int, const QList<BookRow> &) { return QList<std::optional<int>>{150}; });
        QCOMPARE(model->index(0, BookListModel::MasteredColumn).data().toString(), QStringLiteral("100%"));
        QVERIFY(!model->index(1, BookListModel::MasteredColumn).data().isValid());
    }
};

QTEST_MAIN(tst_WordBookPage)
#include "tst_WordBookPage.moc"
