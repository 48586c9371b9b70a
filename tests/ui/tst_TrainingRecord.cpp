#include "app/Settings.h"
#include "compose/CompositionEngine.h"
#include "dialogs/MessageSeam.h"
#include "learning/LearningRecord.h"
#include "support/BookFiles.h"
#include "support/QuizDriver.h"
#include "support/WidgetLookup.h"
#include "training/LearningRecordAccess.h"
#include "training/MissedWordsPanel.h"
#include "training/TQType1.h"
#include "training/TStdScore.h"
#include "training/TrainingPage.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QStringList Book(int words)
{
    QStringList lines{QStringLiteral("語彙"), "01", "単語理解"};
    for (int i = 0; i < words; ++i)
        lines << QStringLiteral("\"w%1\",\"\",\"\",\"語%1\",\"\",\"\"").arg(i);
    return lines;
}

}  // namespace

/// The training page with a learning record: what it writes, the review entry it offers and
/// what a record that cannot be kept does to the training (nothing but one message).
class tst_TrainingRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    CompositionEngine engine_;
    Settings settings_;
    std::unique_ptr<LearningRecordAccess> access_;
    std::unique_ptr<TrainingPage> page_;
    QStringList messages_;
    QStringList questions_;
    int daysLater_ = 0;  ///< the page's "today", days after the clock's

    QString RecordPath() const { return dir_.filePath("Learning.sqlite"); }
    const QuizSession &Quiz() const { return page_->Session(); }
    QComboBox *Books() const { return Find<QComboBox>(page_.get(), "ComboBox1"); }
    static BookKey Key() { return {"G", "bookS", "words.utx", QStringLiteral("語彙")}; }

    void Choose(int index)
    {
        Books()->setCurrentIndex(index);
        emit Books()->activated(index);
        QTest::mouseClick(Find<QPushButton>(page_.get(), "StartBtn"), Qt::LeftButton);
        QCOMPARE(Quiz().Phase(), QuizPhase::Asking);
    }
    /// Answers the set's ten questions, the first wrongCount wrong; returns the rows missed.
    QList<int> AnswerSet(int wrongCount)
    {
        QList<int> missed;
        for (int i = 0; i < SetSize; ++i) {
            if (i > 0)
                PressNext(page_.get());
            if (i < wrongCount)
                missed << Quiz().CurrentWord();
            AnswerWith(page_.get(), i < wrongCount ? QStringLiteral("x") : Quiz().ExpectedAnswer());
        }
        return missed;
    }

private slots:
    void init()
    {
        QVERIFY(QDir().mkpath(dir_.filePath("books")));
        WriteBook(dir_.filePath("books/words.utx"), Book(12));
        messages_.clear();
        questions_.clear();
        daysLater_ = 0;
        MessageSeam::Replace([this](const QString &m) { messages_ << m; },
                             [this](const QString &q) {
                                 questions_ << q;
                                 return true;
                             });
        access_ = std::make_unique<LearningRecordAccess>([this] { return RecordPath(); });
        const QString folder = dir_.path();
        page_ = std::make_unique<TrainingPage>(
            TrainingPage::Context{engine_,
                                  settings_,
                                  [folder] { return folder + "/books"; },
                                  [folder] { return folder; },
                                  [] { return QStringLiteral("ドイツ語"); },
                                  [] { return 730; },
                                  [] { return 2026u; },
                                  access_.get(),
                                  [](const QString &file, const QString &title) {
                                      return BookKey{"G", "bookS", file, title};
                                  },
                                  nullptr,
                                  [] { return QStringLiteral("G"); },
                                  {},
                                  [this] { return QDateTime::currentDateTime().addDays(daysLater_); }},
            nullptr);
        connect(page_.get(), &TrainingPage::BookChosen, page_.get(), [this] {
            page_->LowerProcedurePanel();
            page_->LoadTrainingBook();
            page_->SetStartEnabled(true, true);
        });
        page_->InitCaptions();
        page_->resize(740, 560);
        page_->show();
        QVERIFY(QTest::qWaitForWindowExposed(page_.get()));
    }
    void cleanup()
    {
        page_.reset();
        access_.reset();
        QFile::remove(RecordPath());
        QFile::remove(RecordPath() + "-wal");
        QFile::remove(RecordPath() + "-shm");
        MessageSeam::Replace({}, {});
    }

    void aSetWithMissedWordsOffersAReviewThatAsksThemFirst()
    {
        page_->EnterTrainingPage();
        QCOMPARE(Books()->count(), 1);  // nothing recorded: no review yet
        Choose(0);
        const QList<int> missed = AnswerSet(3);
        QCOMPARE(Quiz().Missed().size(), 3);
        // With the verdict, the missed words cover the question; F8 asks for the first of them.
        MissedWordsPanel *panel = nullptr;
        QTRY_VERIFY((panel = FindPad<MissedWordsPanel>(page_.get())) && panel->isVisible());
        QCOMPARE(Find<QTableWidget>(panel, "MissedWordsTable")->rowCount(), 3);
        QSignalSpy edits(page_.get(), &TrainingPage::EditWordRequested);
        page_->ResCallExecute();
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits[0][0].toInt(), missed[0]);
        QTest::mouseClick(Find<QPushButton>(panel, "BackToQuestionBtn"), Qt::LeftButton);
        QVERIFY(!panel->isVisible());

        // Written as judged: three words in box 0, seven in box 1, and the set's score.
        LearningRecord record;
        QVERIFY(!record.Open(RecordPath()));
        const QHash<WordKey, int> boxes = record.Boxes(Key());
        QCOMPARE(boxes.size(), 10);
        for (int row : missed)
            QCOMPARE(boxes.value({QStringLiteral("w%1").arg(row), QStringLiteral("語%1").arg(row)}, -1), 0);
        QCOMPARE(std::count(boxes.begin(), boxes.end(), 1), 7);
        QCOMPARE(record.SetScores(Key()).size(), 1);
        QCOMPARE(record.SetScores(Key())[0].score, 70);

        // The missed words fall due tomorrow: the set's end offers no review of the book yet,
        // and today's review says when the next words are due, the book still chosen.
        const QDate tomorrow = QDate::currentDate().addDays(1);
        QCOMPARE(Books()->count(), 2);
        QCOMPARE(
            Books()->itemText(0),
            QStringLiteral("　【今日の復習】なし　・・・　次は %1月%2日").arg(tomorrow.month()).arg(tomorrow.day()));
        QCOMPARE(Books()->currentIndex(), 1);
        QVERIFY(!Books()->itemText(1).contains(QStringLiteral("【復習】")));

        // Chosen all the same, it offers tomorrow's words early: the three missed.
        // The words a set asks (a short set repeats them; today's review has rows of its own).
        QSet<QString> expected;
        for (int row : missed)
            expected << QStringLiteral("w%1").arg(row);
        const auto askedSet = [this] {
            QSet<QString> words;
            for (int row : Quiz().CurrentSet())
                words << Quiz().WordAt(row).Foreign;
            return words;
        };
        Choose(0);
        QCOMPARE(questions_, QStringList{QStringLiteral("今日の復習はありません。次に復習する単語（%1月%2日）を"
                                                        "前倒しで復習しますか？")
                                             .arg(tomorrow.month())
                                             .arg(tomorrow.day())});
        QVERIFY(Quiz().Review());
        QVERIFY(!page_->ChosenBook());  // a review of the language, of no one book
        QCOMPARE(askedSet(), expected);

        // The next day: today's review of the language and the book's review, three words each.
        daysLater_ = 1;
        page_->EnterTrainingPage();
        QCOMPARE(Books()->count(), 3);
        QCOMPARE(Books()->itemText(0), QStringLiteral("　【今日の復習】ドイツ語　・・・　（3語）"));
        QCOMPARE(Books()->itemText(2), QStringLiteral("　【復習】語彙　・・・　（3語）"));
        Choose(2);
        QVERIFY(Quiz().Review());
        QCOMPARE(askedSet(), expected);
        Choose(0);
        QCOMPARE(askedSet(), expected);
        // Its judgements go to the word's own book.
        const int first = Quiz().CurrentWord();
        AnswerWith(page_.get(), Quiz().ExpectedAnswer());
        QCOMPARE(record.Boxes(Key()).value({Quiz().WordAt(first).Foreign, Quiz().WordAt(first).Japanese}, -1), 1);
        QVERIFY(messages_.isEmpty());
        // Its missed words show, but 学習の記録 belongs to each word's own book.
        for (int i = 0; i < SetSize; ++i)
            PressNext(page_.get());
        QTRY_VERIFY(panel->isVisible());
        QVERIFY(!Find<QPushButton>(panel, "RecordButton")->isEnabled());
    }

    void aSetWhoseLastQuestionIsSkippedIsRecordedWithItsVerdict()
    {
        page_->EnterTrainingPage();
        Choose(0);
        for (int i = 0; i < SetSize - 1; ++i) {
            AnswerWith(page_.get(), Quiz().ExpectedAnswer());
            PressNext(page_.get());
        }
        const int skipped = Quiz().CurrentWord();
        PressNext(page_.get());  // the tenth question left unjudged
        QCOMPARE(Quiz().Phase(), QuizPhase::SetOver);

        // The verdict and the missed words show as after a judged last question.
        MissedWordsPanel *panel = nullptr;
        QTRY_VERIFY((panel = FindPad<MissedWordsPanel>(page_.get())) && panel->isVisible());
        QVERIFY(Find<QLabel>(page_.get(), "ManImage")->isVisible());
        auto *table = Find<QTableWidget>(panel, "MissedWordsTable");
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, MissedWordsPanel::ExpectedColumn)->text(), QStringLiteral("w%1").arg(skipped));

        // The record holds the set: its score, and the skipped word as missed.
        LearningRecord record;
        QVERIFY(!record.Open(RecordPath()));
        QCOMPARE(record.SetScores(Key()).size(), 1);
        QCOMPARE(record.SetScores(Key())[0].score, 90);
        QCOMPARE(
            record.Boxes(Key()).value({QStringLiteral("w%1").arg(skipped), QStringLiteral("語%1").arg(skipped)}, -1),
            0);
        QCOMPARE(Books()->count(), 2);  // the book, and today's review telling when the word is due

        // 学習の記録 on the list asks for the chart of the book being trained.
        QSignalSpy chart(page_.get(), &TrainingPage::LearningChartRequested);
        QTest::mouseClick(Find<QPushButton>(panel, "RecordButton"), Qt::LeftButton);
        QCOMPARE(chart.size(), 1);
        QCOMPARE(page_->ChosenBook().value().fileName, QStringLiteral("words.utx"));
        QVERIFY(messages_.isEmpty());
    }

    void wordsKeepTheirRecordWhenTheBookIsSortedOrEdited()
    {
        page_->EnterTrainingPage();
        Choose(0);
        const QList<int> missed = AnswerSet(3);
        // Another order, other kana for every word, the first missed word deleted: the others
        // are still reviewed, at their new rows; the deleted one is not asked.
        QStringList lines = Book(12);
        QStringList words = lines.mid(3);
        std::reverse(words.begin(), words.end());
        for (QString &word : words)
            word.replace(QStringLiteral("\"\",\"\",\"語"), QStringLiteral("\"\",\"かな\",\"語"));
        words.removeOne(QStringLiteral("\"w%1\",\"\",\"かな\",\"語%1\",\"\",\"\"").arg(missed[0]));
        QCOMPARE(words.size(), 11);
        WriteBook(dir_.filePath("books/words.utx"), lines.mid(0, 3) + words);

        daysLater_ = 1;  // the day the missed words are due
        page_->EnterTrainingPage();
        // The list only counts the due words, the deleted one too; choosing the review reads
        // them and corrects the count.
        QCOMPARE(Books()->itemText(0), QStringLiteral("　【今日の復習】ドイツ語　・・・　（3語）"));
        QCOMPARE(Books()->itemText(2), QStringLiteral("　【復習】語彙　・・・　（2語）"));
        Choose(0);
        QCOMPARE(Books()->itemText(0), QStringLiteral("　【今日の復習】ドイツ語　・・・　（2語）"));
        Choose(2);
        QSet<QString> firstTwo;
        for (int row : Quiz().CurrentSet().mid(0, 2))
            firstTwo << Quiz().WordAt(row).Foreign;
        QCOMPARE(firstTwo, (QSet<QString>{QStringLiteral("w%1").arg(missed[1]), QStringLiteral("w%1").arg(missed[2])}));
        for (int row : Quiz().CurrentSet())
            QVERIFY(Quiz().WordAt(row).Foreign != QStringLiteral("w%1").arg(missed[0]));
    }

    void aRecordThatCannotBeKeptIsToldOnceAndTheTrainingGoesOn()
    {
        QFile damaged(RecordPath());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        const QByteArray bytes(4096, 'Q');
        damaged.write(bytes);
        damaged.close();

        page_->EnterTrainingPage();
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].contains(QStringLiteral("記録を残さずに")));
        Choose(0);
        AnswerSet(2);
        QCOMPARE(Quiz().Score(), 80);
        page_->EnterTrainingPage();
        QCOMPARE(messages_.size(), 1);  // once only
        QCOMPARE(Books()->count(), 1);  // no review without a record
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        QCOMPARE(damaged.readAll(), bytes);  // the file is left as it was
    }
};

QTEST_MAIN(tst_TrainingRecord)
#include "tst_TrainingRecord.moc"
