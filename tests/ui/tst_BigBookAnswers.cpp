#include "support/BookFiles.h"
#include "support/BookListClicks.h"
#include "support/EventLoopProbe.h"
#include "support/MainWindowFixture.h"
#include "training/TrainingPage.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

constexpr int kWords = 1000000;

}  // namespace

/// A book of a million words on the real word-book page: while it is read, sorted and written,
/// the window's event loop keeps turning (it paints and answers the desktop), and the file
/// ends as the last change left it.
class tst_BigBookAnswers : public QObject
{
    Q_OBJECT

    // Far above what the window's own share of the work takes (tens of milliseconds), far
    // below reading, sorting or writing the book on the window's thread (seconds).
    static constexpr qint64 kLongestStallMs = 400;
    static constexpr qint64 kLongestTrainingStallMs = 150;

private slots:
    void theWindowAnswersWhileAMillionWordsAreOpenedSortedAndSaved()
    {
        MainWindowFixture f;
        f.WriteParameters("CurrentFolderIndex,2\r\nFirstPage,1\r\nNoSampleFlg,1\r\n");
        const QString folder = f.home->documentsFolder() + "/English/bookS";
        QVERIFY(QDir().mkpath(folder));
        QStringList lines = {"Big", "01", QStringLiteral("単語理解")};
        lines.reserve(kWords + 3);
        // Numbered backwards, so that the sort moves every word.
        for (int i = 0; i < kWords; ++i)
            lines << QStringLiteral("\"w%1\",\"wɜːd\",\"ワード\",\"語\",\"\",\"\"")
                         .arg(kWords - 1 - i, 7, 10, QChar(u'0'));
        WriteBook(folder + "/big.utx", lines);
        lines.clear();
        TMainFrm *w = f.Start();
        QVERIFY(w);
        auto *list = Find<QTableView>(w, QStringLiteral("ListView1"));
        const auto finishWriting = [&] {
            const WordBookPage *page = w->findChild<WordBookPage *>();
            QTRY_VERIFY_WITH_TIMEOUT(!page->Document().Writing(), 60000);
        };
        EventLoopProbe probe;

        probe.Reset();
        OpenBookByFileName(w, QStringLiteral("big.utx"));
        QCOMPARE(list->model()->rowCount(), kWords);
        QVERIFY2(probe.LongestMs() < kLongestStallMs, qPrintable(QString::number(probe.LongestMs())));

        probe.Reset();
        emit list->horizontalHeader()->sectionClicked(2);  // the phonetic column: all equal, order kept
        emit list->horizontalHeader()->sectionClicked(0);  // the foreign word, descending first
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("w0999999"));
        emit list->horizontalHeader()->sectionClicked(0);  // ascending, while the first writes run
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("w0000000"));
        finishWriting();
        QVERIFY2(probe.LongestMs() < kLongestStallMs, qPrintable(QString::number(probe.LongestMs())));

        // Saved in order: the file holds the last sort.
        WordBook written;
        QCOMPARE(ReadWordBook(folder, "big.utx", written).status, WordBookStatus::Read);
        QCOMPARE(written.Entries.size(), kWords);
        QCOMPARE(written.Entries.FieldAt(0, 0), QStringLiteral("w0000000"));
        QCOMPARE(written.Entries.FieldAt(kWords - 1, 0), QStringLiteral("w0999999"));
    }

    void theWindowAnswersWhileTheTrainingTakesABigBook()
    {
        // The training reads the chosen book, and logs its order, beside the window's thread
        // too; its many sets are told whole in the remaining-sets box.
        constexpr int kTrainingWords = 1000000;
        MainWindowFixture f;
        f.WriteParameters(
            "CurrentFolderIndex,2\r\nFirstPage,2\r\nNoSampleFlg,1\r\nMainWidth,740\r\nMainHeight,730\r\n");
        const QString folder = f.home->documentsFolder() + "/English/bookS";
        QVERIFY(QDir().mkpath(folder));
        QStringList lines = {"Big", "01", QStringLiteral("単語理解")};
        for (int i = 0; i < kTrainingWords; ++i)
            lines << QStringLiteral("\"w%1\",\"wɜːd\",\"ワード\",\"語\",\"\",\"\"").arg(i);
        WriteBook(folder + "/big.utx", lines);
        lines.clear();
        TMainFrm *w = f.Start();
        QVERIFY(w);
        auto *books = Find<QComboBox>(w, QStringLiteral("ComboBox1"));
        QCOMPARE(books->count(), 1);
        EventLoopProbe probe;
        probe.Reset();
        books->setCurrentIndex(0);
        emit books->activated(0);
        QTRY_VERIFY_WITH_TIMEOUT(Find<QPushButton>(w, QStringLiteral("StartBtn"))->isEnabled(), 30000);
        // On the window's thread reading and logging stopped it 260 to 320 ms here; beside it,
        // 15 to 20 ms are left.
        QVERIFY2(probe.LongestMs() < kLongestTrainingStallMs, qPrintable(QString::number(probe.LongestMs())));
        auto *sets = Find<QLabel>(w, QStringLiteral("ZanLabel"));
        QCOMPARE(sets->text(), QStringLiteral("100000"));
        QVERIFY(sets->width() <= sets->parentWidget()->width());
    }
};

QTEST_MAIN(tst_BigBookAnswers)
#include "tst_BigBookAnswers.moc"
