#include "support/BookFiles.h"
#include "wordbook/NumberListModel.h"
#include "wordbook/WordListModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

/// The word list's model follows the open book by the rows an edit touches: one edit of a
/// large book lays out nothing anew. The word dialogs' lists of word numbers are models too.
class tst_WordListModel : public QObject
{
    Q_OBJECT

private slots:
    void oneEditOfABigBookReportsItsRows()
    {
        QTemporaryDir dir;
        QStringList lines = {"Big", "01", "単語理解"};
        constexpr int kWords = 100000;
        for (int i = 0; i < kWords; ++i)
            lines << QStringLiteral("\"w%1\",\"\",\"\",\"j\",\"\",\"\"").arg(kWords - i, 6, 10, QLatin1Char('0'));
        WriteBook(dir.filePath("big.utx"), lines);
        OpenBook book;
        QCOMPARE(book.Open(dir.path(), "big.utx").status, WordBookStatus::Read);
        WordListModel model(book, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), kWords);

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        const auto cell = [&model](int row) { return model.index(row, 0).data().toString(); };

        QVERIFY(book.Insert(5, {"new", {}, {}, "j", {}, {}}).Saving());
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted[0][1].toInt(), 5);
        QCOMPARE(inserted[0][2].toInt(), 5);
        QCOMPARE(cell(5), QStringLiteral("new"));

        QVERIFY(book.Replace(5, {"edited", {}, {}, "j", {}, {}}).Saving());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 5);
        QCOMPARE(changed[0][1].toModelIndex().row(), 5);
        QCOMPARE(cell(5), QStringLiteral("edited"));

        QVERIFY(book.Move(5, 0).Saving());
        QCOMPARE(moved.size(), 1);
        QCOMPARE(cell(0), QStringLiteral("edited"));

        QVERIFY(book.Remove(0).Saving());
        QVERIFY(book.Undo().Saving());
        QCOMPARE(removed.size(), 1);
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(cell(0), QStringLiteral("edited"));

        QVERIFY(book.Sort(WordField::Foreign, 1).Saving());
        QCOMPARE(layout.size(), 1);
        QCOMPARE(cell(0), QStringLiteral("edited"));
        QCOMPARE(cell(1), QStringLiteral("w000001"));
        QCOMPARE(reset.size(), 0);  // no edit reset the list

        QCOMPARE(book.Reread().status, WordBookStatus::Read);
        QCOMPARE(reset.size(), 0);  // its file is as the book left it: the book stays
        book.FinishWrites();
        QTest::qWait(20);
        WriteBook(dir.filePath("big.utx"), lines);  // another program's save
        QCOMPARE(book.Reread().status, WordBookStatus::Read);
        QCOMPARE(reset.size(), 1);  // the book read again is a new book
    }

    void aSortKeepsTheSelectedWordSelected()
    {
        QTemporaryDir dir;
        WriteBook(dir.filePath("b.utx"), {"B", "01", "単語理解", "\"c\",\"\",\"\",\"\",\"\",\"\"",
                                          "\"a\",\"\",\"\",\"\",\"\",\"\"", "\"b\",\"\",\"\",\"\",\"\",\"\""});
        OpenBook book;
        QCOMPARE(book.Open(dir.path(), "b.utx").status, WordBookStatus::Read);
        WordListModel model(book, nullptr);
        const QPersistentModelIndex selected = model.index(2, 3);  // "b"
        QVERIFY(book.Sort(WordField::Foreign, 1).Saving());
        QCOMPARE(selected.row(), 1);
        QCOMPARE(selected.column(), 3);
        QVERIFY(book.Undo().Saving());
        QCOMPARE(selected.row(), 2);
    }

    /// A long list of word numbers is laid out in batches when it opens; a number chosen from
    /// the keyboard far down the list is still the one it opens on.
    void aLongNumberListOpensOnTheChosenNumber()
    {
        constexpr int kNumbers = 100000;
        QComboBox numbers;
        NumberListModel::Fill(
            &numbers, kNumbers, [](int row) { return qsizetype(row) + 1; }, QStringLiteral(" "));
        numbers.setCurrentIndex(0);
        numbers.show();
        QVERIFY(QTest::qWaitForWindowExposed(&numbers));
        QTest::keyClick(&numbers, Qt::Key_End);
        QCOMPARE(numbers.currentText(), QStringLiteral(" 100000"));

        numbers.showPopup();
        auto *list = qobject_cast<QListView *>(numbers.view());
        QVERIFY(list->isVisible());
        const QRect chosen = list->visualRect(list->currentIndex());
        QVERIFY2(list->viewport()->rect().contains(chosen),
                 qPrintable(QStringLiteral("row %1 is not in sight").arg(list->currentIndex().row())));
        numbers.hidePopup();
    }
};

QTEST_MAIN(tst_WordListModel)
#include "tst_WordListModel.moc"
