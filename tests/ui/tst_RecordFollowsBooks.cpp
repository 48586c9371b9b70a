// The learning record follows what the word-book commands do in the running window: a word
// edited in the word dialog (and the edit undone), a book deleted (its record forgotten or
// kept apart), a new book of a deleted book's name, a book's title changed.
#include "dialogs/FileDialogSeam.h"
#include "learning/LearningRecord.h"
#include "support/BookFiles.h"
#include "support/BookListClicks.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

namespace {

const QDateTime kStart = QDateTime(QDate(2024, 4, 1), QTime(9, 0), Qt::UTC);
const QString kForgetQuestion = QStringLiteral("この単語帳の学習の記録も消しますか？");

BookKey Key(const QString &fileName = QStringLiteral("words.utx"), const QString &title = QStringLiteral("Words"))
{
    return BookKey{QStringLiteral("E"), QStringLiteral("bookS"), fileName, title};
}

QString Line(const QString &foreign, const QString &japanese)
{
    return QStringLiteral("\"%1\",\"\",\"\",\"%2\",\"\",\"\"").arg(foreign, japanese);
}

}  // namespace

class tst_RecordFollowsBooks : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f_;
    TMainFrm *w_ = nullptr;
    /// The answer to the question about the record; every other question is answered yes.
    bool forget_ = true;

    QString Folder() const { return f_->home->documentsFolder() + "/English/bookS"; }
    QString RecordPath() const { return f_->home->dataFolder() + "/Sys/Learning.sqlite"; }

    /// A record of "chat" judged right on three days and of "chien" once, in words.utx.
    void WriteRecord(const BookKey &book = Key())
    {
        QDir().mkpath(QFileInfo(RecordPath()).path());
        LearningRecord record;
        QVERIFY(!record.Open(RecordPath()));
        for (int day = 0; day < 3; ++day)
            QVERIFY(record.RecordJudgement(
                JudgementRecord{book, WordKey{"chat", "ねこ"}, "chat", true, true, kStart.addDays(day)}));
        QVERIFY(record.RecordJudgement(JudgementRecord{book, WordKey{"chien", "いぬ"}, "chien", true, true, kStart}));
    }

    void Start()
    {
        f_->WriteParameters("NoSampleFlg,1\r\nCurrentFolderIndex,2\r\nFirstPage,1\r\n");
        QDir().mkpath(Folder());
        if (!QFile::exists(Folder() + "/words.utx"))
            WriteBook(Folder() + "/words.utx",
                      {"Words", "01", "単語理解", Line("chat", "ねこ"), Line("chien", "いぬ")});
        w_ = f_->Start();
        QVERIFY(w_);
        OpenBookByFileName(w_, "words.utx");
    }

    /// Runs a word-book action; act answers the dialog of class T it opens.
    template <typename T> void WithDialog(const char *action, std::function<void(T *)> act)
    {
        WhenShown<T>([act](T *dialog) {
            act(dialog);
            if (dialog->isVisible()) {  // never leave the test waiting on an open dialog
                dialog->reject();
                QFAIL("the dialog stayed open");
            }
        });
        Find<QAction>(w_, action)->trigger();
    }

    /// The record as the file holds it now, read beside the window's own connection.
    QHash<WordKey, int> Boxes(const BookKey &book = Key()) const
    {
        LearningRecord record;
        return record.Open(RecordPath()) ? QHash<WordKey, int>() : record.Boxes(book);
    }
    bool Knows(const BookKey &book) const
    {
        LearningRecord record;
        return !record.Open(RecordPath()) && record.KnowsBook(book);
    }
    /// How many books the record keeps apart (their file names hold "/").
    int DetachedBooks() const
    {
        int count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
            db.setDatabaseName(RecordPath());
            QSqlQuery query(db);
            if (db.open() && query.exec("SELECT COUNT(*) FROM books WHERE instr(file_name, '/') > 0") && query.next())
                count = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("look"));
        return count;
    }

private slots:
    void init()
    {
        f_ = std::make_unique<MainWindowFixture>();
        forget_ = true;
        MessageSeam::Replace([this](const QString &m) { f_->messages << m; },
                             [this](const QString &q) {
                                 f_->asked << q;
                                 return q.contains(kForgetQuestion) ? forget_ : true;
                             });
    }
    void cleanup()
    {
        FileDialogSeam::Replace({});
        f_.reset();
    }

    void editedWordKeepsItsRecord()
    {
        WriteRecord();
        Start();
        ClickRow(Find<QTableView>(w_, "ListView1"), 0);
        WithDialog<QDialog>("ModWord", [](QDialog *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("TRegFrm"));
            Find<QLineEdit>(dialog, "Edit3")->setText("ねこ（猫）");
            QTest::mouseClick(Find<QPushButton>(dialog, "Button4"), Qt::LeftButton);
        });
        f_->FinishBookWrites();
        QHash<WordKey, int> boxes = Boxes();
        QCOMPARE(boxes.value(WordKey{"chat", "ねこ（猫）"}, -1), 3);
        QVERIFY(!boxes.contains(WordKey{"chat", "ねこ"}));
        QCOMPARE(boxes.value(WordKey{"chien", "いぬ"}, -1), 1);

        // Undone, the edit takes the record back to the old texts; redone, to the new ones.
        Find<QAction>(w_, "UndoWord")->trigger();
        f_->FinishBookWrites();
        boxes = Boxes();
        QCOMPARE(boxes.value(WordKey{"chat", "ねこ"}, -1), 3);
        QVERIFY(!boxes.contains(WordKey{"chat", "ねこ（猫）"}));
        Find<QAction>(w_, "RedoWord")->trigger();
        f_->FinishBookWrites();
        QCOMPARE(Boxes().value(WordKey{"chat", "ねこ（猫）"}, -1), 3);

        // Edited into the texts of the other word, the two become one, the record of the word
        // judged more kept.
        ClickRow(Find<QTableView>(w_, "ListView1"), 1);
        WithDialog<QDialog>("ModWord", [](QDialog *dialog) {
            Find<QLineEdit>(dialog, "Edit1")->setText("chat");
            Find<QLineEdit>(dialog, "Edit3")->setText("ねこ（猫）");
            QTest::mouseClick(Find<QPushButton>(dialog, "Button4"), Qt::LeftButton);
        });
        f_->FinishBookWrites();
        // The book holds the word twice now; the other row's texts left the book.
        QCOMPARE(Boxes(), (QHash<WordKey, int>{{WordKey{"chat", "ねこ（猫）"}, 3}}));
    }

    void deletedBookAsksAboutItsRecord_data()
    {
        QTest::addColumn<bool>("forget");
        QTest::addRow("forgotten") << true;
        QTest::addRow("kept apart") << false;
    }
    void deletedBookAsksAboutItsRecord()
    {
        QFETCH(bool, forget);
        forget_ = forget;
        WriteRecord();
        Start();
        Find<QAction>(w_, "DelWB")->trigger();
        QVERIFY(!QFile::exists(Folder() + "/words.utx"));
        QCOMPARE(f_->asked.size(), 2);
        QCOMPARE(f_->asked.last(), QStringLiteral("■単語帳タイトル： [Words]\r\n\r\n"
                                                  "この単語帳の学習の記録も消しますか？\r\n\r\n"
                                                  "「いいえ」を選ぶと記録は残りますが、"
                                                  "同じ名前の単語帳を新しく作っても引き継がれません。"));
        QVERIFY(!Knows(Key()));
        QCOMPARE(DetachedBooks(), forget ? 0 : 1);

        // A new book of the same name starts clean either way.
        FileDialogSeam::Replace([this](const FileDialogSeam::Request &) { return Folder() + "/words.utx"; });
        WithDialog<QDialog>("NewWordBook", [](QDialog *dialog) {
            Find<QLineEdit>(dialog, "Edit1")->setText("Words");
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        });
        QVERIFY(QFile::exists(Folder() + "/words.utx"));
        QVERIFY(!Knows(Key()));
    }

    void bookWithoutRecordIsDeletedWithoutTheQuestion()
    {
        WriteRecord(Key(QStringLiteral("other.utx")));
        Start();
        Find<QAction>(w_, "DelWB")->trigger();
        QVERIFY(!QFile::exists(Folder() + "/words.utx"));
        QCOMPARE(f_->asked.size(), 1);
        QVERIFY(Knows(Key(QStringLiteral("other.utx"))));
    }

    void newBookOverARecordedNameStartsClean()
    {
        // A record left under a name whose file is gone (deleted by another program, say).
        WriteRecord(Key(QStringLiteral("verbs.utx")));
        Start();
        FileDialogSeam::Replace([this](const FileDialogSeam::Request &) { return Folder() + "/verbs.utx"; });
        WithDialog<QDialog>("NewWordBook", [](QDialog *dialog) {
            Find<QLineEdit>(dialog, "Edit1")->setText("Verbs");
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        });
        QVERIFY(QFile::exists(Folder() + "/verbs.utx"));
        QVERIFY(!Knows(Key(QStringLiteral("verbs.utx"))));
        QCOMPARE(DetachedBooks(), 1);
    }

    void retitledBookKeepsItsRecord()
    {
        WriteRecord();
        Start();
        WithDialog<QDialog>("ChangeProp", [](QDialog *dialog) {
            Find<QLineEdit>(dialog, "Edit1")->setText("Words 2");
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        });
        QCOMPARE(Boxes().size(), 2);
        LearningRecord record;
        QVERIFY(!record.Open(RecordPath()));
        const QList<DueWord> due = record.DueWords(QDateTime::currentDateTimeUtc());
        QCOMPARE(due.size(), 2);
        QCOMPARE(due[0].book.title, QStringLiteral("Words 2"));
    }
};

QTEST_MAIN(tst_RecordFollowsBooks)
#include "tst_RecordFollowsBooks.moc"
