/*
 * Drives the whole main window through MainWindowFixture against a real word-book file, checking
 * the word list's columns, sorting, deleting, moving, the word dialogs, writes that fail, books
 * changed by another program, and the word order with its widths across a restart. Each test gets
 * a fresh fixture from init and opens the book with Start, which writes a four-word book unless
 * the test wrote its own first. Modal dialogs are driven from a zero-delay timer queued before the
 * action that opens them, because the trigger returns only once the dialog closes. File contents
 * are read only after FinishBookWrites, and questions and messages are compared through the
 * fixture's asked and messages lists unless a test replaces MessageSeam's handlers itself.
 */
#include "support/BookFiles.h"
#include "support/MainWindowFixture.h"
#include "wordbook/WordBookFile.h"

#include <functional>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

namespace {

/// F4 as the keyboard delivers it to the dialog's field that has the focus.
void PressF4(QWidget *dialog)
{
    // Only a press is sent, no release, and sendEvent handles it before the call returns; with no
    // focused field the dialog itself takes the key.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QApplication::sendEvent(dialog->focusWidget() ? dialog->focusWidget() : dialog, &press);
}

// Makes one six-field quoted line: the foreign word, "ph-" plus the word as phonetic, "カナ" plus
// the word as kana, the Japanese, the notes and an empty last field; Word("banana", "バナナ") gives
// "banana","ph-banana","カナbanana","バナナ","","". The three-argument arg fills %1 to %3 in one pass,
// so a %2 inside a word stays as it is.
QString Word(const QString &foreign, const QString &japanese, const QString &notes = {})
{
    return QStringLiteral("\"%1\",\"ph-%1\",\"カナ%1\",\"%2\",\"%3\",\"\"").arg(foreign, japanese, notes);
}

}  // namespace

/// The word list of the word-book page with a real book: what it shows, sorting, deleting,
/// moving, taking a word over, and the word order with its column widths across a restart.
class tst_WordListPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f_;
    // Owned by the fixture, not here; wordOrderKeepsEachFieldsWidth drops the fixture's window and
    // takes the new one from a second Start.
    TMainFrm *w_ = nullptr;

    // The tests rely on CurrentFolderIndex 2 showing this English/bookS folder, so that row 0 of
    // the book list is this file whenever it is the only book.
    QString Path() const { return f_->home->documentsFolder() + "/English/bookS/words.utx"; }
    QTableView *List() const { return Find<QTableView>(w_, "ListView1"); }
    // In the default order the columns are 0 foreign, 1 No, 2 phonetic, 3 kana, 4 Japanese, 5
    // notes; column 0 turns to Japanese once RadioButton2 is chosen.
    QString Cell(int row, int column) const { return List()->model()->index(row, column).data().toString(); }
    QString Caption(int column) const
    {
        return List()->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }

    // A caller's parameter lines are appended as given, so they need their own CRLF endings like
    // the two fixed lines.
    void Start(const QByteArray &parameters = {})
    {
        f_->WriteParameters("CurrentFolderIndex,2\r\nFirstPage,1\r\n" + parameters);
        QDir().mkpath(QFileInfo(Path()).path());
        // Written only when no file exists, so a test that wrote its own book before Start keeps
        // it. "Apple" and "apple" differ only in case, which shows in the sort order, and Apple's
        // notes hold the stored form "a#$0Db".
        if (!QFile::exists(Path()))
            WriteBook(Path(), {"Words", "01", "単語理解", Word("banana", "バナナ"), Word("Apple", "りんご", "a#$0Db"),
                               Word("cherry", "さくらんぼ"), Word("apple", "りんご2")});
        w_ = f_->Start();
        QVERIFY(w_);
        // Unticked, choosing a book opens it at once, so the click on row 0 of the book list
        // leaves the book open for every test.
        Find<QCheckBox>(w_, "CheckBox2")->setChecked(false);
        ClickRow(Find<QTreeView>(w_, "ListView2"), 0);
    }
    void Select(int row) { ClickRow(List(), row); }

private slots:
    // A fresh fixture per test; cleanup drops it and with it the window, so no window or open book
    // carries over to the next test.
    void init() { f_ = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f_.reset(); }

    void showsTheOpenBook()
    {
        Start();
        QCOMPARE(List()->model()->rowCount(), 4);
        QCOMPARE(QStringList({Caption(0), Caption(1), Caption(2), Caption(3), Caption(4), Caption(5)}),
                 (QStringList{"英　語", "No", "発音記号", "発音カナ", "日本語", "備考"}));
        QCOMPARE(Cell(1, 0), QStringLiteral("Apple"));
        // No is counted by position from 1, so the second word shows 2.
        QCOMPARE(Cell(1, 1), QStringLiteral("2"));
        QCOMPARE(Cell(1, 5), QStringLiteral("a#$0Db"));  // stored form
        QCOMPARE(List()->columnWidth(0), 150);
        QVERIFY(List()->verticalHeader()->defaultSectionSize() >= 26);
        // Right after opening no word is chosen, so the row actions are off; a click on row 0
        // turns on editing, deleting and moving.
        QVERIFY(!Find<QAction>(w_, "DelWord")->isEnabled());
        Select(0);
        for (const char *name : {"ModWord", "DelWord", "MoveWord"})
            QVERIFY2(Find<QAction>(w_, name)->isEnabled(), name);
    }

    void sortingAsksAndWritesTheNewOrder()
    {
        Start();
        // The signal is emitted as a header click would emit it.
        emit List()->horizontalHeader()->sectionClicked(1);  // "No" does nothing
        QVERIFY(f_->asked.isEmpty());
        emit List()->horizontalHeader()->sectionClicked(0);
        QCOMPARE(f_->asked.last(),
                 QStringLiteral(
                     "項目「英　語」でソートします。元の順番には「元に戻す」（Ctrl+Z）で戻せます。ソートをしますか？"));
        // The first sort of a column is descending: cherry first, and Apple ahead of apple.
        QCOMPARE(QStringList({Cell(0, 0), Cell(1, 0), Cell(2, 0), Cell(3, 0)}),
                 (QStringList{"cherry", "banana", "Apple", "apple"}));  // first: descending
        f_->FinishBookWrites();
        // Read straight from disk after the writes end, so the order checked is the one written,
        // not only the one shown.
        WordBook written;
        QCOMPARE(ReadWordBook(QFileInfo(Path()).path(), "words.utx", written).status, WordBookStatus::Read);
        QCOMPARE(written.Entries.at(0).Foreign, QStringLiteral("cherry"));
        // A second click on the same column sorts ascending, and No is renumbered from the new
        // positions: Apple, now first, shows 1.
        emit List()->horizontalHeader()->sectionClicked(0);
        QCOMPARE(Cell(0, 0), QStringLiteral("Apple"));
        QCOMPARE(Cell(0, 1), QStringLiteral("1"));
    }

    void deletingAndMoving()
    {
        Start();
        Select(1);
        Find<QAction>(w_, "DelWord")->trigger();
        QCOMPARE(f_->asked.last(),
                 QStringLiteral("■英　語： Apple\r\n■日本語： りんご\r\n\r\nこの単語を削除しますがよろしいですか？"));
        QCOMPARE(List()->model()->rowCount(), 3);
        f_->FinishBookWrites();
        // The file's lines are the three header lines plus the three words left: 3 + 3 = 6.
        QCOMPARE(ReadWordBookHeader(Path()).lineCount, 6);
        // Nothing is chosen afterwards: a second 削除 deletes no neighbour.
        QVERIFY(List()->selectionModel()->selectedRows().isEmpty());
        QVERIFY(!Find<QAction>(w_, "DelWord")->isEnabled());
        // The number of questions before the second trigger shows the disabled action asks nothing
        // and deletes nothing.
        const qsizetype asked = f_->asked.size();
        Find<QAction>(w_, "DelWord")->trigger();
        QCOMPARE(f_->asked.size(), asked);
        QCOMPARE(List()->model()->rowCount(), 3);

        // After the delete the list is banana 1, cherry 2, apple 3; moving banana to number 1 or 2
        // would leave it where it is, so only 3 is offered.
        Select(0);  // banana above number 3 (apple)
        // Queued before the trigger, this runs inside the move dialog's event loop; the click
        // relies on choosing the target turning the button on.
        QTimer::singleShot(0, [] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("TMoveFrm") && top->isVisible()) {
                    auto *targets = Find<QComboBox>(top, "ComboBox1");
                    QCOMPARE(targets->count(), 1);  // 1 and 2 are not offered
                    QVERIFY(!Find<QPushButton>(top, "Button1")->isEnabled());
                    targets->setCurrentIndex(0);
                    QTest::mouseClick(Find<QPushButton>(top, "Button1"), Qt::LeftButton);
                }
            }
        });
        Find<QAction>(w_, "MoveWord")->trigger();
        // Placed above apple, banana lands between cherry and apple.
        QCOMPARE(QStringList({Cell(0, 0), Cell(1, 0), Cell(2, 0)}), (QStringList{"cherry", "banana", "apple"}));
    }

    void anotherProgramsChangeIsNotDroppedSilently()
    {
        Start();
        // Another program appends a word while the book is open.
        QFile file(Path());
        QVERIFY(file.open(QIODevice::Append));
        const QString added = Word("added", "追加") + "\r\n";
        // The line's UTF-16 code units go out as raw bytes, two per character, to match the book's
        // two-byte text.
        file.write(reinterpret_cast<const char *>(added.utf16()), added.size() * 2);
        file.close();
        // The file as the other program left it, to compare after the page's attempt.
        const QByteArray changed = [this] {
            QFile f(Path());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        // Yes to deleting the word, No to overwriting the other program's change.
        QStringList asked;
        // Messages are dropped; each question is recorded and only the overwrite question gets No.
        MessageSeam::Replace([](const QString &) {},
                             [&asked](const QString &question) {
                                 asked << question;
                                 return !question.contains(QStringLiteral("ほかのプログラムで変更されています"));
                             });
        Select(0);
        Find<QAction>(w_, "DelWord")->trigger();
        // Two questions: whether to delete, then whether to overwrite the changed file.
        QCOMPARE(asked.size(), 2);
        QFile unchanged(Path());
        QVERIFY(unchanged.open(QIODevice::ReadOnly));
        // With the overwrite refused, the file is byte for byte what the other program wrote.
        QCOMPARE(unchanged.readAll(), changed);
    }

    void aFullDiskKeepsTheOldBook()
    {
        // The book's folder becomes a small filesystem of its own, filled up after the book is read.
        const QString folder = QFileInfo(Path()).path();
        // The mount point must exist before mounting.
        QDir().mkpath(folder);
        QProcess mount;
        // A 256 KiB tmpfs laid over the book's folder; mounting needs privileges, so the test is
        // skipped where it is refused.
        mount.start("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", folder});
        if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
            QSKIP(qPrintable("no small filesystem to fill: mounting a tmpfs was refused (" +
                             QString::fromLocal8Bit(mount.readAllStandardError()).trimmed() +
                             "); this needs root or CAP_SYS_ADMIN"));
        // The lazy unmount runs on every way out of the test, a failed check included, even while
        // a file on it is still open.
        const auto unmount = qScopeGuard([&folder] { QProcess::execute("umount", {"-l", folder}); });
        // Start comes after the mount, so the default book is written into the small filesystem.
        Start();
        const QByteArray before = [this] {
            QFile f(Path());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QFile filler(folder + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // Writes 4096-byte blocks until one is short or a flush fails, leaving no room for the
        // book's next write.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();

        emit List()->horizontalHeader()->sectionClicked(0);  // sorting writes the book
        f_->FinishBookWrites();
        // banana is first in the file's order: the descending sort that could not be written is
        // taken back from the list.
        QCOMPARE(Cell(0, 0), QStringLiteral("banana"));  // the list is back to what the file holds
        QCOMPARE(f_->messages.size(), 1);
        QVERIFY2(f_->messages.last().startsWith(
                     QStringLiteral("ファイル \"%1\" を作成できません。").arg(QDir::toNativeSeparators(Path()))),
                 qPrintable(f_->messages.last()));
        QFile after(Path());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
        // The pattern, with hidden files included, also catches a temporary or partial copy beside
        // the book; only the book itself may remain.
        QCOMPARE(QDir(folder).entryList({"words.utx*"}, QDir::Files | QDir::Hidden),
                 QStringList{"words.utx"});  // no leftovers
    }

    void takeOverFillsTheInputAreas()
    {
        Start();
        // A double-click on row 2 hands cherry's foreign word to Memo1 and its phonetic
        // "ph-cherry" to Edit1.
        emit List()->doubleClicked(List()->model()->index(2, 0));
        QCOMPARE(Find<QPlainTextEdit>(w_, "Memo1")->toPlainText(), QStringLiteral("cherry"));
        QCOMPARE(Find<QLineEdit>(w_, "Edit1")->text(), QStringLiteral("ph-cherry"));
    }

    /// Runs act on the word dialog once it shows, while the action that opens it runs.
    void WithWordDialog(const char *action, std::function<void(QWidget *)> act)
    {
        // Queued before the trigger, since the trigger returns only after the modal dialog closes;
        // the timer fires inside the dialog's event loop and acts on the first visible TRegFrm
        // only. A dialog left open is rejected so the trigger can return, and the test then fails.
        QTimer::singleShot(0, [act] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->objectName() != QLatin1String("TRegFrm") || !top->isVisible())
                    continue;
                act(top);
                if (top->isVisible()) {  // never leave the test waiting on an open dialog
                    static_cast<QDialog *>(top)->reject();
                    QFAIL("the word dialog stayed open");
                }
                return;
            }
        });
        Find<QAction>(w_, action)->trigger();
    }

    void registeringComposesAndWrites()
    {
        Start();
        WithWordDialog("RegWord", [](QWidget *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("単語登録"));
            auto *foreign = Find<QLineEdit>(dialog, "Edit1");
            QTest::keyClicks(foreign, "caf]e");  // the trigger keys compose in the foreign field
            QCOMPARE(foreign->text(), QStringLiteral("café"));
            auto *phonetic = Find<QPlainTextEdit>(dialog, "Memo1");
            phonetic->setFocus();
            QTest::keyClicks(phonetic, "E1");  // the phonetic entry: E, then its first candidate
            QCOMPARE(phonetic->toPlainText(), QStringLiteral("ə"));
            Find<QLineEdit>(dialog, "Edit3")->setText("カフェ");
            auto *notes = Find<QPlainTextEdit>(dialog, "Memo2");
            notes->setPlainText("line 1\nline 2");
            PressF4(dialog);
        });
        // The new word is appended as row 4 of five and is the chosen row.
        QCOMPARE(List()->model()->rowCount(), 5);
        QCOMPARE(Cell(4, 0), QStringLiteral("café"));
        QCOMPARE(Cell(4, 5), QStringLiteral("line 1#$0Dline 2"));
        QCOMPARE(List()->selectionModel()->selectedRows().value(0).row(), 4);
        WordBook written;
        ReadWordBook(QFileInfo(Path()).path(), "words.utx", written);
        QCOMPARE(written.Entries.size(), 5);
        // Fields in order: foreign café, phonetic ə, empty kana, Japanese カフェ, the notes in stored
        // form, and an empty last field.
        QCOMPARE(written.Entries.at(4), (WordEntry{"café", "ə", "", "カフェ", "line 1#$0Dline 2", ""}));
        QCOMPARE(written.Entries.at(0).Foreign, QStringLiteral("banana"));  // the old words stay

        // The edit dialog brings the two lines back as two lines.
        WithWordDialog("ModWord", [](QWidget *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("単語編集"));
            // The edit dialog turns "#$0D" back into a line break.
            QCOMPARE(Find<QPlainTextEdit>(dialog, "Memo2")->toPlainText(), QStringLiteral("line 1\nline 2"));
            Find<QLineEdit>(dialog, "Edit3")->setText("カフェ (店)");
            PressF4(dialog);
        });
        // Editing only the Japanese field keeps the word at row 4.
        QCOMPARE(Cell(4, 4), QStringLiteral("カフェ (店)"));
    }

    void aWordLongerThanALineEditHoldsIsKeptWhole()
    {
        // A line edit cuts at 32 767 characters unless told otherwise: editing another field
        // of such a word writes it back whole.
        const QString longWord(100000, u'w');
        QDir().mkpath(QFileInfo(Path()).path());
        WriteBook(Path(), {"Words", "01", "単語理解", Word(longWord, "ながい")});
        Start();
        Select(0);
        WithWordDialog("ModWord", [&](QWidget *dialog) {
            // The field holds all 100000 characters, not cut at the line edit's default limit.
            QCOMPARE(Find<QLineEdit>(dialog, "Edit1")->text().size(), longWord.size());
            auto *japanese = Find<QLineEdit>(dialog, "Edit3");
            japanese->setFocus();
            // The cursor goes to the end so the typed a follows the existing Japanese.
            japanese->end(false);
            QTest::keyClick(japanese, Qt::Key_A);
            PressF4(dialog);
        });
        // The foreign word written back is still 100000 characters long.
        QCOMPARE(WordsInFile(), QStringList{longWord});
        QCOMPARE(Cell(0, 4), QStringLiteral("ながいa"));
    }

    void insertingAndTheRequiredFields()
    {
        Start();
        WithWordDialog("RegWord", [this](QWidget *dialog) {
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);  // nothing entered
            QCOMPARE(f_->messages.value(0), QStringLiteral("英　語と日本語は必須入力項目です。"));
            // A refused press leaves the dialog open, so the same dialog can be filled in and
            // pressed again.
            QVERIFY(dialog->isVisible());
            Find<QLineEdit>(dialog, "Edit1")->setText("date");
            Find<QLineEdit>(dialog, "Edit3")->setText("なつめやし");
            auto *numbers = Find<QComboBox>(dialog, "ComboBox1");
            // Word numbers carry a leading space; index 2 is number 3.
            QCOMPARE(numbers->itemText(0), QStringLiteral(" 1"));
            numbers->setCurrentIndex(2);  // " 3"
            // Button3 inserts at the chosen number rather than appending: date becomes number 3
            // and cherry moves down to row 3.
            QTest::mouseClick(Find<QPushButton>(dialog, "Button3"), Qt::LeftButton);
        });
        QCOMPARE(QStringList({Cell(2, 0), Cell(3, 0)}), (QStringList{"date", "cherry"}));
        QCOMPARE(Cell(2, 1), QStringLiteral("3"));

        // Editing with no word selected shows empty fields and changes nothing.
        List()->clearSelection();
        // With no selection the edit dialog opens empty; Button4 closes it without writing, so the
        // count stays 5.
        WithWordDialog("ModWord", [](QWidget *dialog) {
            QVERIFY(Find<QLineEdit>(dialog, "Edit1")->text().isEmpty());
            QTest::mouseClick(Find<QPushButton>(dialog, "Button4"), Qt::LeftButton);
        });
        QCOMPARE(List()->model()->rowCount(), 5);
    }

    void aHundredThousandWordsPaintOnlyWhatIsSeen()
    {
        // A book of 100 000 words: the list shows it at once and paints only the rows in sight.
        QStringList lines{"Big", "01", "単語理解"};
        for (int i = 0; i < 100000; ++i)
            lines << Word(QStringLiteral("word%1").arg(i), QStringLiteral("語%1").arg(i));
        QDir().mkpath(QFileInfo(Path()).path());
        WriteBook(Path(), lines);
        Start();
        QCOMPARE(List()->model()->rowCount(), 100000);

        // Wraps the view's own delegate, counting each paint and drawing through the inner
        // delegate so the picture is unchanged; paint is const, hence the const_cast.
        struct CountingDelegate : QStyledItemDelegate {
            QAbstractItemDelegate *inner;
            int paints = 0;
            explicit CountingDelegate(QAbstractItemDelegate *drawer) : inner(drawer) {}
            void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
            {
                ++const_cast<CountingDelegate *>(this)->paints;
                inner->paint(painter, option, index);
            }
        };
        // counting lives on the stack; the view's original delegate is only borrowed.
        CountingDelegate counting(List()->itemDelegate());
        List()->setItemDelegate(&counting);
        List()->scrollToBottom();
        // grab paints the viewport at once, with the list scrolled to its bottom.
        List()->viewport()->grab();
        // Rows in sight plus two for the partly shown rows at top and bottom; a 520-pixel viewport
        // with 26-pixel rows gives 22 rows and a bound of 154 paints, against 600000 cells in the
        // book.
        const int visibleRows = List()->viewport()->height() / List()->verticalHeader()->defaultSectionSize() + 2;
        QVERIFY2(counting.paints > 0 && counting.paints <= visibleRows * 7,
                 qPrintable(QString::number(counting.paints)));
        // The row at the viewport's bottom edge is the last word, so scrolling reaches the end.
        QCOMPARE(List()->indexAt(QPoint(5, List()->viewport()->height() - 5)).row(), 99999);
        // The original delegate goes back before counting leaves scope, so the view keeps no
        // pointer to a destroyed delegate.
        List()->setItemDelegate(counting.inner);
    }

    /// The words of the book's file, in order.
    QStringList WordsInFile() const
    {
        // The writes end before the read, so the file holds every change made so far.
        f_->FinishBookWrites();
        WordBook written;
        ReadWordBook(QFileInfo(Path()).path(), "words.utx", written);
        QStringList words;
        for (const WordEntry &entry : written.Entries.ToList())
            words << entry.Foreign;
        return words;
    }
    QStringList WordsInList() const
    {
        QStringList words;
        for (int row = 0; row < List()->model()->rowCount(); ++row)
            words << Cell(row, 0);
        return words;
    }
    // Column 3 of the book list's first row: the open book's word count while it is the folder's
    // only book.
    QString BookCount() const { return Find<QTreeView>(w_, "ListView2")->model()->index(0, 3).data().toString(); }

    void aFailedWriteKeepsTheDialogAndTheList()
    {
        Start();
        // The book's folder goes: the next write cannot make its file.
        const QString folder = QFileInfo(Path()).path();
        // With the folder renamed away, the next write cannot create its file.
        QVERIFY(QDir().rename(folder, folder + "-away"));
        WithWordDialog("RegWord", [this](QWidget *dialog) {
            Find<QLineEdit>(dialog, "Edit1")->setText("date");
            Find<QLineEdit>(dialog, "Edit3")->setText("なつめやし");
            PressF4(dialog);
            // The failed write is told once while the dialog is still open.
            QCOMPARE(f_->messages.size(), 1);
            QVERIFY2(f_->messages[0].contains(QStringLiteral("を作成できません。")), qPrintable(f_->messages[0]));
            // The dialog stays with what was typed; the list and the count are the file's.
            QVERIFY(dialog->isVisible());
            QCOMPARE(Find<QLineEdit>(dialog, "Edit1")->text(), QStringLiteral("date"));
            QCOMPARE(List()->model()->rowCount(), 4);
            QCOMPARE(BookCount(), QStringLiteral("4"));
            // With the folder back the same press registers the word.
            QVERIFY(QDir().rename(QFileInfo(Path()).path() + "-away", QFileInfo(Path()).path()));
            // The same F4 on the same fields now succeeds and closes the dialog.
            PressF4(dialog);
            QVERIFY(!dialog->isVisible());
        });
        QCOMPARE(WordsInList(), (QStringList{"banana", "Apple", "cherry", "apple", "date"}));
        QCOMPARE(WordsInFile(), WordsInList());
        QCOMPARE(BookCount(), QStringLiteral("5"));

        // Deleting, moving and editing that cannot be written leave the list as the file is.
        QVERIFY(QDir().rename(folder, folder + "-away"));
        Select(0);
        // banana's delete cannot be written, so after the writes end the list still holds five
        // words.
        Find<QAction>(w_, "DelWord")->trigger();
        f_->FinishBookWrites();
        QCOMPARE(WordsInList(), (QStringList{"banana", "Apple", "cherry", "apple", "date"}));
        Select(1);
        WithWordDialog("ModWord", [](QWidget *dialog) {
            Find<QLineEdit>(dialog, "Edit1")->setText("Apricot");
            PressF4(dialog);
            // A failed edit keeps the dialog open; reject closes it so the trigger can return.
            QVERIFY(dialog->isVisible());
            static_cast<QDialog *>(dialog)->reject();
        });
        QCOMPARE(Cell(1, 0), QStringLiteral("Apple"));
        // Three failures told in all: the registration, the delete and the edit.
        QCOMPARE(f_->messages.size(), 3);
    }

    void anotherProgramsChangeIsKeptOrOverwritten()
    {
        Start();
        // Another program rewrites the book while it is open.
        QTest::qWait(20);
        // Rewrites the book with two words in place of the four the page read.
        WriteBook(Path(), {"Words", "01", "単語理解", Word("fig", "いちじく"), Word("grape", "ぶどう")});
        // Read by the handler at each question, so the second round can answer Yes without a new
        // handler.
        bool overwrite = false;  // keep the other program's change
        MessageSeam::Replace({}, [&](const QString &question) {
            f_->asked << question;
            return !question.contains(QStringLiteral("ほかのプログラム")) || overwrite;
        });
        Select(0);
        Find<QAction>(w_, "DelWord")->trigger();  // asked to delete, then whether to overwrite
        QCOMPARE(f_->asked.size(), 2);
        QVERIFY2(f_->asked[1].contains(QStringLiteral("ほかのプログラムで変更されています")), qPrintable(f_->asked[1]));
        // Refusing the overwrite reads the file again: the list shows fig and grape, and the
        // delete is dropped.
        QCOMPARE(WordsInList(), (QStringList{"fig", "grape"}));  // read again from the file
        QCOMPARE(WordsInFile(), WordsInList());
        QCOMPARE(BookCount(), QStringLiteral("2"));

        // Asked again after the next change behind its back, the user overwrites it.
        QTest::qWait(20);
        WriteBook(Path(), {"Words", "01", "単語理解", Word("kiwi", "キウイ"), Word("lime", "ライム")});
        overwrite = true;
        Select(1);
        Find<QAction>(w_, "DelWord")->trigger();
        // The page's own change wins: grape, row 1 of fig and grape, is deleted and that list is
        // written, so kiwi and lime are gone.
        QCOMPARE(WordsInList(), QStringList{"fig"});
        QCOMPARE(WordsInFile(), WordsInList());
    }

    void linesThatAreNoWordAreToldAndKept()
    {
        QDir().mkpath(QFileInfo(Path()).path());
        // The five-field line and the unquoted eight-value line are not read as words: two of the
        // four lines after the header.
        WriteBook(Path(), {"Words", "01", "単語理解", Word("banana", "バナナ"), "\"five\",\"b\",\"c\",\"d\",\"e\"",
                           Word("cherry", "さくらんぼ"), "a,b,c,d,e,f,g,h"});
        Start();
        QCOMPARE(f_->messages.size(), 1);  // said once, when the book is opened
        QVERIFY2(f_->messages[0].contains(QStringLiteral("単語として読めない行が 2 行あります")),
                 qPrintable(f_->messages[0]));
        QCOMPARE(WordsInList(), (QStringList{"banana", "cherry"}));
        Select(0);
        Find<QAction>(w_, "DelWord")->trigger();
        QTest::mouseClick(Find<QRadioButton>(w_, "RadioButton2"), Qt::LeftButton);  // read again: no message
        QCOMPARE(f_->messages.size(), 1);
        QFile file(Path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Skips the two bytes ahead of the text and reads the rest as UTF-16, two bytes per code
        // unit.
        const QString text =
            QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
        QCOMPARE(
            text.split(QStringLiteral("\r\n")).mid(3),
            (QStringList{"\"five\",\"b\",\"c\",\"d\",\"e\"", Word("cherry", "さくらんぼ"), "a,b,c,d,e,f,g,h", ""}));
    }

    void aTitleOfAMillionCharactersIsShownCut()
    {
        // Drawn whole, such a title froze the window for seconds whenever its row was painted.
        QDir().mkpath(QFileInfo(Path()).path());
        WriteBook(Path(), {QString(1000000, u'長'), "01", "単語理解", Word("banana", "バナナ")});
        Start();
        // The book list and the status panel both show the first 200 characters; the panel adds
        // "…" after them.
        QCOMPARE(Find<QTreeView>(w_, "ListView2")->model()->index(0, 0).data().toString(), QString(200, u'長'));
        QCOMPARE(Find<QLabel>(w_, "StatusPanel0")->text(), "●ﾀｲﾄﾙ：[" + QString(200, u'長') + "…]");
        QCOMPARE(List()->model()->rowCount(), 1);
    }

    void switchingTheWordOrderKeepsTheBookOpen()
    {
        Start();  // CheckBox2 unticked: choosing a book opens it at once
        // RadioButton2 puts Japanese first; the book stays open with its title, and column 0 shows
        // バナナ.
        QTest::mouseClick(Find<QRadioButton>(w_, "RadioButton2"), Qt::LeftButton);
        QCOMPARE(Find<QLabel>(w_, "StatusPanel0")->text(), QStringLiteral("●ﾀｲﾄﾙ：[Words]"));
        QCOMPARE(Cell(0, 0), QStringLiteral("バナナ"));
        // The open book still takes changes into its own file.
        Select(0);
        Find<QAction>(w_, "DelWord")->trigger();
        // Deleting row 0 removes banana from the book's own file.
        QCOMPARE(WordsInFile(), (QStringList{"Apple", "cherry", "apple"}));
        QCOMPARE(BookCount(), QStringLiteral("3"));
    }

    void wordOrderKeepsEachFieldsWidth()
    {
        Start();
        List()->setColumnWidth(0, 200);  // the foreign field
        List()->setColumnWidth(4, 100);  // the Japanese field
        // The widths move with their fields: Japanese, now column 0, keeps its 100, and foreign,
        // now column 4, keeps its 200.
        QTest::mouseClick(Find<QRadioButton>(w_, "RadioButton2"), Qt::LeftButton);
        QCOMPARE(Caption(0), QStringLiteral("日本語"));
        QCOMPARE(Cell(0, 0), QStringLiteral("バナナ"));
        QCOMPARE(List()->columnWidth(0), 100);
        QCOMPARE(List()->columnWidth(4), 200);
        // The window is closed and dropped before a second Start, so what shows afterwards comes
        // from what was saved.
        w_->close();
        f_->window.reset();
        // A restart shows the saved order and widths as they were saved.
        w_ = f_->Start();
        QVERIFY(w_);
        QCOMPARE(Caption(0), QStringLiteral("日本語"));
        QCOMPARE(List()->columnWidth(0), 100);
        QCOMPARE(List()->columnWidth(4), 200);
    }
};

QTEST_MAIN(tst_WordListPage)
#include "tst_WordListPage.moc"
