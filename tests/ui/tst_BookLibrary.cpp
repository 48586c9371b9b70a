/*
 * Drives the main window's word-book library through a MainWindowFixture that init creates afresh
 * for each test and cleanup destroys. StartWithFixtureFolder writes a parameters file and five
 * books into bookA before it starts the window, so the list holds them from the start. The tests
 * then trigger actions, fill the modal forms from WhenShown callbacks and answer file dialogs
 * through FileDialogSeam. Confirmation texts collect in f_->asked, and f_->answer gives their
 * reply. Results are read back from the list model's rows, the status labels and the books'
 * headers. cleanup clears the seam before the fixture goes, so a replaced file dialog never
 * reaches the next test.
 */
#include "dialogs/FileDialogSeam.h"
#include "support/BookFiles.h"
#include "support/BookListClicks.h"
#include "support/MainWindowFixture.h"
#include "wordbook/BookListModel.h"
#include "wordbook/WordBookFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

class tst_BookLibrary : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f_;
    // Set by StartWithFixtureFolder. Each helper below that looks up a widget needs the window
    // started first.
    TMainFrm *w_ = nullptr;

    QString BookA() const { return f_->home->documentsFolder() + "/English/bookA"; }
    QTreeView *List() const { return Find<QTreeView>(w_, "ListView2"); }
    // Reads the rows straight from the model behind ListView2, which must be a BookListModel for
    // this cast to hold.
    const QList<BookRow> &Rows() const { return static_cast<BookListModel *>(List()->model())->Rows(); }
    // The panel number goes into the object name. Panel 0 holds the open book's title and panel 1
    // the folder with its book count, as the tests below read them.
    QString Status(int panel) const { return Find<QLabel>(w_, QStringLiteral("StatusPanel%1").arg(panel))->text(); }

    void StartWithFixtureFolder()
    {
        // One name,value pair per CRLF-ended line. CurrentFolderIndex 0 starts on the folder that
        // BookA() names.
        f_->WriteParameters("NoSampleFlg,1\r\nCurrentFolderIndex,0\r\nFirstPage,1\r\n");
        QDir().mkpath(BookA());
        // Each book is three header lines (title, group, type) followed by its word lines. b.utx
        // has one word line. a.utx has three lines after its header: a word, an empty line and
        // junk. c.utx has none. short.utx has only two lines in all.
        WriteBook(BookA() + "/b.utx", {"Beta", "11前置詞", "空欄補充", "\"a\",\"\",\"\",\"\",\"\",\"\""});
        WriteBook(BookA() + "/a.utx", {"Alpha", "09副詞", "発　音", "\"x\",\"\",\"\",\"\",\"\",\"\"", "", "junk"});
        WriteBook(BookA() + "/c.utx", {"Gamma", "10比較", "作文問題"});
        WriteBook(BookA() + "/short.utx", {"Two", "lines"});
        WriteBook(BookA() + "/upper.utx", {"Upper", "A群", "自由"});
        // Started only after the files exist, so the first listing already holds them.
        w_ = f_->Start();
        QVERIFY(w_);
    }

    void OpenBook(const QString &fileName) { OpenBookByFileName(w_, fileName); }

private slots:
    void init() { f_ = std::make_unique<MainWindowFixture>(); }
    void cleanup()
    {
        FileDialogSeam::Replace({});
        f_.reset();
    }

    void listsTheFolderByGroup()
    {
        StartWithFixtureFolder();
        QStringList shown;
        for (const BookRow &row : Rows())
            shown << row.group + ":" + row.fileName + ":" + QString::number(row.count) + ":" + row.letter;
        // Two-line files are not listed; an empty word line counts; groups compare code unit by
        // code unit, so digits (U+0030..) come before "A" (U+0041).
        QCOMPARE(shown,
                 (QStringList{"09副詞:a.utx:3:W", "10比較:c.utx:0:C", "11前置詞:b.utx:1:B", "A群:upper.utx:0:W"}));
        // The count [4] is the five files less short.utx, which is not listed.
        QCOMPARE(Status(1),
                 QStringLiteral("●単語帳ﾌｫﾙﾀﾞ：") + QDir::toNativeSeparators(BookA()) + QStringLiteral("…[4]"));
        QVERIFY(Status(0).isEmpty());
        // With no book open, word registration stays off.
        QVERIFY(!Find<QAction>(w_, "RegWord")->isEnabled());
    }

    void openingAndClosingABook()
    {
        StartWithFixtureFolder();
        OpenBook("a.utx");
        // Opening a book puts its title in panel 0 and turns on the four actions checked next.
        QCOMPARE(Status(0), QStringLiteral("●ﾀｲﾄﾙ：[Alpha]"));
        for (const char *name : {"RegWord", "ChangeProp", "DelWB", "CloseWB"})
            QVERIFY2(Find<QAction>(w_, name)->isEnabled(), name);

        f_->answer = false;  // "No" keeps the book open
        Find<QAction>(w_, "CloseWB")->trigger();
        // The question names the book's title and its file. With answer false, the title stays in
        // panel 0.
        QCOMPARE(f_->asked.last(), QStringLiteral("■単語帳タイトル： [Alpha]\r\n■ファイル名：　　\"a.utx\"\r\n\r\n"
                                                  "この単語帳を閉じますが、よろしいですか？"));
        QCOMPARE(Status(0), QStringLiteral("●ﾀｲﾄﾙ：[Alpha]"));
        f_->answer = true;
        Find<QAction>(w_, "CloseWB")->trigger();
        // After Yes, the title panel is emptied, the word actions turn off and the list keeps no
        // selection.
        QVERIFY(Status(0).isEmpty());
        QVERIFY(!Find<QAction>(w_, "RegWord")->isEnabled());
        QVERIFY(List()->selectionModel()->selectedRows().isEmpty());
    }

    void deletingABook()
    {
        StartWithFixtureFolder();
        OpenBook("c.utx");
        // No answer is set here, so the delete runs on whatever reply the fixture holds. The file
        // must then be gone and the list down from four rows to three.
        Find<QAction>(w_, "DelWB")->trigger();
        QVERIFY(f_->asked.last().endsWith(QStringLiteral("この単語帳を削除しますがよろしいですか？")));
        QVERIFY(!QFile::exists(BookA() + "/c.utx"));
        QCOMPARE(Rows().size(), 3);
    }

    void creatingABook()
    {
        StartWithFixtureFolder();
        QString proposed;
        // The seam records the path the program proposes and returns a chosen path in place of a
        // real dialog.
        FileDialogSeam::Replace([&](const FileDialogSeam::Request &request) {
            proposed = request.proposedPath;
            return BookA() + "/動詞.utx";
        });
        WhenShown<QDialog>([](QDialog *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("TNewFrm"));
            // Pressing Button1 with an empty title only warns, and that warning is the first entry
            // of f_->messages.
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);  // empty title: warned
            // The spaces around the title must be trimmed away, as the header check below shows.
            Find<QLineEdit>(dialog, "Edit1")->setText("  動詞 ");
            Find<QLineEdit>(dialog, "Edit2")->setText("01動詞");
            // RadioButton3 gives the type 作文問題, as the header check confirms.
            Find<QRadioButton>(dialog, "RadioButton3")->setChecked(true);
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        });
        Find<QAction>(w_, "NewWordBook")->trigger();
        QCOMPARE(f_->messages.value(0), QStringLiteral("単語帳タイトルを入力してから、作成ボタンを押して下さい。"));
        QCOMPARE(proposed, BookA() + "/動詞.utx");
        const WordBookHeader header = ReadWordBookHeader(BookA() + "/動詞.utx");
        QCOMPARE(header.title, QStringLiteral("動詞"));
        QCOMPARE(header.typeName, QStringLiteral("作文問題"));
        // Three lines are the header alone, with no words.
        QCOMPARE(header.lineCount, 3);
        // Four books before plus the new one, which is left selected.
        QCOMPARE(Rows().size(), 5);
        QVERIFY(List()->selectionModel()->selectedRows().size() == 1);

        // A title with a folder separator and quotes proposes a file in the book folder.
        FileDialogSeam::Replace([&](const FileDialogSeam::Request &request) {
            proposed = request.proposedPath;
            // An empty path stands for a cancelled dialog, so no book is written.
            return QString();  // cancelled
        });
        WhenShown<QDialog>([](QDialog *dialog) {
            Find<QLineEdit>(dialog, "Edit1")->setText("Verbs/動詞 \"x\"");
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
            // Ends the form if the click left it open after the cancelled save, so that trigger()
            // returns.
            dialog->reject();
        });
        Find<QAction>(w_, "NewWordBook")->trigger();
        // The '/' and both quotes each become '_' in the proposed name, while the spaces stay.
        QCOMPARE(proposed, BookA() + "/Verbs_動詞 _x_.utx");

        // Choosing an existing book asks before it is replaced by an empty one; No keeps it.
        f_->answer = false;
        // Returns a.utx whatever is proposed. With answer false, the replacement is refused.
        FileDialogSeam::Replace([&](const FileDialogSeam::Request &) { return BookA() + "/a.utx"; });
        WhenShown<QDialog>([](QDialog *dialog) {
            Find<QLineEdit>(dialog, "Edit1")->setText("Alpha");
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
            dialog->reject();
        });
        Find<QAction>(w_, "NewWordBook")->trigger();
        QVERIFY(f_->asked.last().contains(QStringLiteral("空の単語帳で置き換えますか？")));
        // a.utx was written with six lines (three header lines and three after). Six lines remain,
        // so it was not replaced.
        QCOMPARE(ReadWordBookHeader(BookA() + "/a.utx").lineCount, 6);
    }

    void changingProperties()
    {
        StartWithFixtureFolder();
        OpenBook("a.utx");
        // The properties form opens filled from the open book's header.
        WhenShown<QDialog>([](QDialog *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("TPropFrm"));
            QCOMPARE(Find<QLineEdit>(dialog, "Edit1")->text(), QStringLiteral("Alpha"));
            QVERIFY(Find<QRadioButton>(dialog, "RadioButton1")->isChecked());  // 発　音 is W
            Find<QLineEdit>(dialog, "Edit1")->setText("Alpha2");
            Find<QRadioButton>(dialog, "RadioButton2")->setChecked(true);
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        });
        Find<QAction>(w_, "ChangeProp")->trigger();
        const WordBookHeader header = ReadWordBookHeader(BookA() + "/a.utx");
        QCOMPARE(header.title, QStringLiteral("Alpha2"));
        QCOMPARE(header.typeName, QStringLiteral("空欄補充"));
        QCOMPARE(header.lineCount, 6);  // the lines that are no word stay in the file
        QCOMPARE(Status(0), QStringLiteral("●ﾀｲﾄﾙ：[Alpha2]"));
        QVERIFY(Find<QAction>(w_, "RegWord")->isEnabled());
        QVERIFY(!Find<QAction>(w_, "ModWord")->isEnabled());
    }

    void generatorsRunTwice()
    {
        StartWithFixtureFolder();
        const QString bookG = f_->home->documentsFolder() + "/English/bookG";
        // Each generator runs twice, and each run asks first. The second run writes a "(1)" copy
        // beside each file of the first.
        Find<QAction>(w_, "bookG1")->trigger();
        Find<QAction>(w_, "bookG1")->trigger();
        Find<QAction>(w_, "N501")->trigger();
        Find<QAction>(w_, "N501")->trigger();
        QCOMPARE(f_->asked.first(),
                 QStringLiteral("bookGフォルダに28個の空の英語の文法ファイルを生成します。よろしいですか？"));
        QCOMPARE(f_->asked.last(),
                 QStringLiteral("bookGフォルダに46個の空の辞書ファイルを生成します。よろしいですか？"));
        QVERIFY(QFile::exists(bookG + "/E文の種類.utx"));
        QVERIFY(QFile::exists(bookG + "/E文の種類(1).utx"));
        QCOMPARE(ReadWordBookHeader(bookG + "/E文の転換(1).utx").typeName, QStringLiteral("作文問題"));
        QCOMPARE(ReadWordBookHeader(bookG + "/E辞書（Alpha）.utx").group, QStringLiteral("辞書"));
        QCOMPARE(ReadWordBookHeader(bookG + "/E1辞書（を）.utx").group, QStringLiteral("辞書1"));
        // 2 × 28 + 2 × 46 = 148 files. SpeedButton11 is left checked, and the list shows every one
        // of them.
        QCOMPARE(QDir(bookG).entryList({"*.utx"}).size(), 2 * 28 + 2 * 46);
        QVERIFY(Find<QToolButton>(w_, "SpeedButton11")->isChecked());
        QCOMPARE(Rows().size(), 2 * 28 + 2 * 46);
        QCOMPARE(Rows().first().group, QStringLiteral("00基本"));
    }

    void folderButtonsAndSlide()
    {
        StartWithFixtureFolder();
        auto *bookA = Find<QToolButton>(w_, "SpeedButton10");
        QVERIFY(bookA->isChecked());
        // Clicking the checked folder button unchecks it but keeps the list, which still has four
        // rows.
        QTest::mouseClick(bookA, Qt::LeftButton);  // releasing the button down changes nothing else
        QVERIFY(!bookA->isChecked());
        QCOMPARE(Rows().size(), 4);
        // SpeedButton12 selects folder index 2, which holds no books here.
        QTest::mouseClick(Find<QToolButton>(w_, "SpeedButton12"), Qt::LeftButton);
        QCOMPARE(w_->settings().CurrentFolderIndex, 2);
        QCOMPARE(Rows().size(), 0);
        QVERIFY(Status(1).endsWith(QStringLiteral("…[0]")));

        // With CheckBox2 ticked, choosing a book slides the panel closed, then opens the book.
        QTest::mouseClick(bookA, Qt::LeftButton);
        Find<QCheckBox>(w_, "CheckBox2")->setChecked(true);
        // Back on bookA, the rows are sorted by group, so row 0 is a.utx in group 09副詞.
        ClickRow(List(), 0);
        auto *slide = Find<QToolButton>(w_, "SpeedButton13");
        // QTRY waits for the slide to finish. The button reads ← when the panel is closed and →
        // when it is open.
        QTRY_COMPARE(slide->text(), QStringLiteral("←"));
        // Closed, Panel8 is 40 pixels wide; open, it is 400, as checked below.
        QCOMPARE(Find<QFrame>(w_, "Panel8")->width(), 40);
        QCOMPARE(Status(0), QStringLiteral("●ﾀｲﾄﾙ：[Alpha]"));
        // The closed strip shows its button alone, no cut fragments of the list.
        QStringList shown;
        // Only Panel8's direct children are checked, and each visible one is recorded by name.
        for (QWidget *part : Find<QFrame>(w_, "Panel8")->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (part->isVisible())
                shown << part->objectName();
        QCOMPARE(shown, QStringList{"SpeedButton13"});
        QTest::mouseClick(slide, Qt::LeftButton);
        QTRY_COMPARE(slide->text(), QStringLiteral("→"));
        QCOMPARE(Find<QFrame>(w_, "Panel8")->width(), 400);
        QVERIFY(List()->isVisible());
    }
};

// Builds a main() that creates the application and runs every private slot, with init and cleanup
// around each.
QTEST_MAIN(tst_BookLibrary)
#include "tst_BookLibrary.moc"
