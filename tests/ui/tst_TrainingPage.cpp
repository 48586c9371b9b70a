/*
 * Exercises the training page of the running main window through its widgets, looked up by object
 * name, and checks the data the page exposes. Each test gets a fresh MainWindowFixture from
 * init(). Start() writes the settings and the book files before the window opens, then fixes the
 * shuffle seed. Choose() and PressStart() then drive a book into a set, and AnswerWith() and
 * PressNext() step through its questions. A few tests build a single widget on its own, such as
 * TQType1 or TStdScore, to check its layout or drawing.
 */
#include "mainwindow/TrainingWordJump.h"
#include "support/BookFiles.h"
#include "support/MainWindowFixture.h"
#include "training/MissedWordsPanel.h"
#include "training/TQType1.h"
#include "training/TStdScore.h"
#include "training/TrainingPage.h"
#include "wordbook/WordBookPage.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <functional>

namespace {

QString Word(int i)
{
    // Builds one book line of six quoted comma-separated fields, each numbered with i; for i = 4
    // the first field is w4, which the F8 test expects to see in the word dialog's Edit1.
    return QStringLiteral("\"w%1\",\"ph%1\",\"カナ%1\",\"語%1\",\"\",\"\"").arg(i);
}

QStringList Book(const QString &title, int words)
{
    // The three header lines (title, number, question type) come before the word lines, so a book
    // of n words has n + 3 lines, and Book(title, 0) has only the header.
    QStringList lines{title, "01", "単語理解"};
    for (int i = 0; i < words; ++i)
        lines << Word(i);
    return lines;
}

const QString LongJapanese =
    QStringLiteral("お店は日曜日に閉まっていましたので、私たちは次の月曜日の朝早くにもう一度出かけて、"
                   "ようやく欲しかった本を買うことができました。");
const QString LongAnswer =
    QStringLiteral("The shop was closed on Sunday, so we went back early on Monday morning and bought the book.");

/// A book of ten words of one type, each with the long texts.
QStringList LongBook(const QString &title, const QString &type, const QString &secondField)
{
    QStringList lines{title, "01", type};
    // All ten lines are identical, so whatever order the shuffle picks, every question shows the
    // same long Japanese text and expects the same long answer.
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("\"%1\",\"%2\",\"ミセ\",\"%3\",\"\",\"\"").arg(LongAnswer, secondField, LongJapanese);
    return lines;
}

/// Every line of a box can be read: all of them fit, or a scroll bar reaches the rest (shown
/// once the box has taken in its new range); and the box is at least one whole line of its
/// font tall.
void VerifyLinesReachable(const QPlainTextEdit *box, const QString &sample)
{
    // The check is retried because the scroll bar only appears after the box has taken in its new
    // range. A maximum of 0 means every line already fits.
    const QScrollBar *bar = box->verticalScrollBar();
    QTRY_VERIFY2(bar->maximum() == 0 || bar->isVisible(),
                 qPrintable(box->objectName() + QStringLiteral(": lines hidden without a scroll bar")));
    // The sample is laid out in the box's own font with leading included, so one line's height
    // covers the tallest glyphs the sample holds.
    QTextLayout layout(sample, box->document()->defaultFont());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    layout.endLayout();
    // The document margin applies above and below the text, hence twice. For example, a 20-pixel
    // line with a 4-pixel margin needs a viewport at least 28 pixels high.
    QVERIFY2(box->viewport()->height() >= line.height() + 2 * box->document()->documentMargin(),
             qPrintable(box->objectName() + QStringLiteral(" is lower than a line")));
}

/// Where a label's dark ink lies, in its parent's coordinates.
QRect InkRect(QLabel *label)
{
    const QImage image = label->grab().toImage();
    QRect ink;
    // Each pixel whose gray level is below 128 is merged into the bounding rectangle, so the
    // result is the smallest rectangle holding all dark pixels.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    // The grab is in the label's own coordinates; shifting by pos() makes the result comparable
    // with sibling geometries such as the score box.
    return ink.translated(label->pos());
}

/// The contrast ratio of two colours (1 to 21).
double Contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        // Each channel in 0..1 is linearised: small values are divided by 12.92, and the rest go
        // through the 2.4 power curve.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance goes on top, so the ratio is never below 1. White against black gives
    // (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void PressEnter(QWidget *field)
{
    // Only a key press is sent, with no release. The text "\r" is set as well, so handlers that
    // read the event text see a return as well as the key code.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // sendEvent delivers the press synchronously, so the verdict of the answer can be checked on
    // the very next line.
    QApplication::sendEvent(field, &press);
}

}  // namespace

/// The training page in the running main window: the book list, the sets of a book, a whole
/// set answered through the answer box, the verdict, the next-set and reshuffle questions, and
/// the F8 jump to the word dialog.
class tst_TrainingPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f_;
    // Set by Start() or directly by a test. Page(), Quiz(), Jump() and Frame() all dereference it,
    // so none of them may be called before the window has started.
    TMainFrm *w_ = nullptr;

    QString Folder() const { return f_->home->documentsFolder() + "/English/bookS"; }
    TrainingPage *Page() const { return w_->findChild<TrainingPage *>("TrainingPage"); }
    // Returns a reference into the live page, so each call reads the session's current state
    // rather than a snapshot.
    const QuizSession &Quiz() const { return Page()->Session(); }
    TrainingWordJump *Jump() const { return w_->findChild<TrainingWordJump *>("TrainingWordJump"); }
    TQType1 *Frame() const { return FindPad<TQType1>(w_); }
    QPlainTextEdit *Answer() const { return Find<QPlainTextEdit>(Frame(), "Memo5"); }
    QString Text(const char *label) const { return Find<QLabel>(w_, label)->text(); }

    void Start()
    {
        // The parameters are written before f_->Start() so the window opens on the training page
        // at 740 × 730; windowSizeStaysInTheStatusBarWhileTraining and
        // everyQuestionLineCanBeReadAtTheDefaultSize rely on that size.
        f_->WriteParameters("FirstPage,2\r\nCurrentFolderIndex,2\r\nMainWidth,740\r\nMainHeight,730\r\n");
        QDir().mkpath(Folder());
        // The books must exist before the window starts for the book list to offer them. The empty
        // book is written so that its absence from the list can be checked.
        WriteBook(Folder() + "/ten.utx", Book("十語", 10));
        WriteBook(Folder() + "/three.utx", Book("三語", 3));
        WriteBook(Folder() + "/empty.utx", Book("空", 0));
        w_ = f_->Start();
        QVERIFY(w_);
        // Page() needs w_, so the seed source can only be fixed after the window exists; a
        // constant seed makes the shuffles repeatable.
        Page()->Random().SetSeedSource([] { return 2026u; });
    }
    /// Picks the book whose item names title and waits until it is loaded.
    void Choose(const QString &title)
    {
        auto *books = Find<QComboBox>(w_, "ComboBox1");
        const int index = books->findText(title, Qt::MatchContains);
        QVERIFY2(index >= 0, qPrintable(title));
        // setCurrentIndex does not emit activated, which QComboBox emits only for user choices, so
        // the signal is emitted by hand to make the page load the book.
        books->setCurrentIndex(index);
        emit books->activated(index);
        // Loading ends asynchronously; an enabled START button is the sign that the book and its
        // sets are ready.
        QTRY_VERIFY(Find<QPushButton>(w_, "StartBtn")->isEnabled());
    }
    void PressStart()
    {
        QTest::mouseClick(Find<QPushButton>(w_, "StartBtn"), Qt::LeftButton);
        QTRY_VERIFY(Page()->ProcedurePanelRaised());
    }
    void AnswerWith(const QString &text)
    {
        Answer()->setPlainText(text);
        // The text is replaced as a whole, so earlier typing is lost, and Enter submits it for
        // judgement.
        PressEnter(Answer());
    }
    void PressNext() { QTest::mouseClick(Find<QPushButton>(FindPad<TStdScore>(w_), "NextBtn"), Qt::LeftButton); }
    QString StatusText() const { return Find<QLabel>(w_, "StatusPanel0")->text(); }

private slots:
    // A new fixture for each test keeps settings, books and the window from leaking between tests;
    // cleanup() destroys it again.
    void init() { f_ = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f_.reset(); }

    void offersBooksWithWordsAndBuildsProvisionalSets()
    {
        Start();
        auto *books = Find<QComboBox>(w_, "ComboBox1");
        // The full item text is matched here, while the three-word book is matched only by its
        // count suffix.
        QVERIFY(books->findText(QStringLiteral("　十語　[01]　・・・　[単語理解]　・・・　（10個）")) >= 0);
        QVERIFY(books->findText(QStringLiteral("（3個）"), Qt::MatchEndsWith) >= 0);
        QCOMPARE(books->findText(QStringLiteral("空"), Qt::MatchContains), -1);
        QCOMPARE(books->placeholderText(), QStringLiteral("学習する単語帳を選んで、STARTボタンを押して下さい。"));

        Choose("三語");
        QVERIFY(!Find<QPlainTextEdit>(w_, "Memo1")->isVisible());  // the page fills the window
        // Three words fill only one set, so the remaining count reads 1 before START and 0 once
        // the set has started.
        QCOMPARE(Text("ZanLabel"), QStringLiteral("1"));
        QVERIFY(Find<QLabel>(w_, "Label33")->isVisible());
        QCOMPARE(w_->findChild<WordBookPage *>()->Book().Title, QStringLiteral("三語"));
        // The shuffle log: three distinct numbers from 1 to 10.
        const QStringList log = ReadTrainingBook(f_->home->documentsFolder() + "/usr/RandLog.txt").lines;
        QCOMPARE(log.size(), 1);
        QVERIFY(log[0].contains(QStringLiteral(": 三語 : ")));
        // The numbers follow the first " : " separator and are comma-separated; removing
        // duplicates and still counting three proves they are distinct.
        QStringList numbers = log[0].section(QStringLiteral(" : "), 1).split(',');
        QCOMPARE(numbers.size(), 3);
        numbers.removeDuplicates();
        QCOMPARE(numbers.size(), 3);

        PressStart();
        QCOMPARE(Text("ZanLabel"), QStringLiteral("0"));
        QVERIFY(Find<QLabel>(FindPad<TStdScore>(w_), "Label6")->isVisible());  // 10問未満
        QList<int> rows = Quiz().CurrentSet();
        std::sort(rows.begin(), rows.end());
        // Ten questions drawn from three words: sorted, word 0 appears four times and words 1 and
        // 2 three times each, because 10 = 3 × 3 + 1.
        QCOMPARE(rows, (QList<int>{0, 0, 0, 0, 1, 1, 1, 2, 2, 2}));
    }

    void aPageBuiltHiddenIsLaidOutOnItsFirstShow()
    {
        // Started on the input page, the training page measures nothing until it shows.
        f_->WriteParameters("FirstPage,0\r\nMainWidth,740\r\nMainHeight,730\r\n");
        w_ = f_->Start();
        QVERIFY(w_);
        // Only switching the tab shows the page; the geometry checks that follow hold only if the
        // page lays itself out on that first show.
        Find<QTabWidget>(w_, "PageControl1")->setCurrentIndex(TMainFrm::Training);
        auto *count = Find<QLabel>(w_, "ZanLabel");
        const QWidget *square = count->parentWidget();
        QCOMPARE(count->size(), count->sizeHint());
        // The count sits two thirds of the way across its square and is centred vertically. For a
        // 100-pixel square and a 30-pixel label, x is 70 × 2 / 3 = 46.
        QCOMPARE(count->pos(),
                 QPoint((square->width() - count->width()) * 2 / 3, (square->height() - count->height()) / 2));
        const QWidget *quizArea = Find<QWidget>(w_, "Panel11");
        // QRect::right() is x + width − 1, so equality means Shape3 reaches exactly the area's
        // right edge; the same holds for Panel16 and the bottom edge.
        QCOMPARE(Find<QWidget>(w_, "Shape3")->geometry().right(), quizArea->width() - 1);
        QCOMPARE(Find<QWidget>(w_, "Panel16")->geometry().bottom(), quizArea->height() - 1);
    }

    void aWholeSetScoresOnlyFirstJudgementsAndEndsInAVerdict()
    {
        Start();
        Choose("十語");
        QCOMPARE(Text("ZanLabel"), QStringLiteral("1"));
        QVERIFY(!Find<QLabel>(w_, "Label33")->isVisible());
        PressStart();
        auto *score = Find<QLabel>(FindPad<TStdScore>(w_), "Label2");
        QCOMPARE(score->text(), QStringLiteral("0"));

        // Composition in the answer box.
        QTest::keyClicks(Answer(), "caf]e");
        // The keys "caf]e" end up as "café" in the box, so the bracket combines with the letter
        // after it rather than being inserted.
        QCOMPARE(Answer()->toPlainText(), QStringLiteral("café"));

        for (int question = 1; question <= 10; ++question) {
            QCOMPARE(Quiz().Position(), question);
            // Question 3 is first judged wrong and then answered right, so only its first
            // judgement counts toward the score.
            if (question == 3) {
                AnswerWith("wrong");
                QCOMPARE(Text("Label5"), QStringLiteral("間違い"));
            }
            AnswerWith(Quiz().ExpectedAnswer() + ' ');  // a trailing space is trimmed
            QCOMPARE(Text("Label5"), QStringLiteral("正解!"));
            // Before question 3 each right answer adds 10, giving question × 10. From question 3
            // on one point is missing: question 5 shows 40, and question 10 shows 90.
            QCOMPARE(score->text(), QString::number(question < 3 ? question * 10 : (question - 1) * 10));
            if (question == 5) {
                auto *filled = Find<TShape>(FindPad<TStdScore>(w_), "Shape4");
                QCOMPARE(filled->x(), 105);
                QCOMPARE(filled->width(), 152);
            }
            // NEXT is not pressed after the tenth answer so that the verdict of the set appears
            // first.
            if (question < 10)
                PressNext();
        }
        // The verdict is not shown at once: it is hidden right after the last answer and only
        // appears later, hence the retried comparison that follows. Its text is the one for a
        // score of 90.
        QVERIFY(!Find<QLabel>(w_, "Label29")->isVisible());
        QTRY_COMPARE(Text("Label29"), QStringLiteral("惜しい"));
        QCOMPARE(Text("Label30"), QStringLiteral("Close!"));
        QVERIFY(Find<QLabel>(w_, "ManImage")->isVisible() && Find<QLabel>(w_, "WomanImage")->isVisible());
        QCOMPARE(Find<QLabel>(w_, "ManImage")->property("pose").toInt(), 4);

        // After the tenth question NEXT asks for a new pass: the panel comes down again.
        PressNext();
        QCOMPARE(f_->asked.last(), QStringLiteral("同じ単語帳を順番を変えて最初からやります？"));
        QTRY_VERIFY(Find<QPushButton>(w_, "StartBtn")->isEnabled());
        QCOMPARE(Text("ZanLabel"), QStringLiteral("1"));
    }

    void aVerdictLateForItsSetIsNotShownOverTheNext()
    {
        // All ten missed, and NEXT (はい) within the verdict's second: neither the verdict nor
        // the missed words of the set before come over the next set or the next pass.
        Start();
        // The twenty-word book is written after the window started, so the page is entered again
        // before Choose() looks for it. Twenty words give two sets, so NEXT leads to the next set;
        // the ten-word book leads to a new pass instead.
        WriteBook(Folder() + "/twenty.utx", Book("Twenty", 20));
        Page()->EnterTrainingPage();
        for (const char *title : {"Twenty", "十語"}) {
            Choose(title);
            PressStart();
            for (int question = 1; question <= 10; ++question) {
                AnswerWith("wrong");
                if (question < 10)
                    PressNext();
            }
            PressNext();  // at once: the next set, or a new pass of the ten words
            // The wait is longer than the verdict's delay, so a verdict still pending for the set
            // before would have shown by now.
            QTest::qWait(1300);
            QVERIFY2(!Find<QLabel>(w_, "Label29")->isVisible(), title);
            QVERIFY(!Find<QLabel>(w_, "ManImage")->isVisible());
            auto *missed = w_->findChild<QWidget *>("MissedWordsPanel");
            // The missed-words panel may never have been created, so its absence counts the same
            // as being hidden.
            QVERIFY(!missed || !missed->isVisible());
        }
        // After the new pass START keeps the focus: Enter starts it.
        QTRY_COMPARE(QApplication::focusWidget(), Find<QPushButton>(w_, "StartBtn"));
    }

    /// A screen as small as 200 % on a 1400 × 900 one gives the window about 700 × 450: the judged
    /// question keeps its layout, the squares and their strips clear of the score board and its
    /// NEXT, and the question with its answer reached by scrolling, never off the window.
    void aJudgedQuestionKeepsItsLayoutOnASmallScreen()
    {
        Start();
        // The minimum size is set as well, so the layout cannot ask the window to grow past 684 ×
        // 452; the final size check relies on that.
        w_->setMinimumSize(684, 452);  // as the window takes it on such a screen
        w_->resize(684, 452);
        Choose("十語");
        PressStart();
        AnswerWith("wrong");
        QTRY_VERIFY(Find<QLabel>(w_, "Label6")->isVisible());
        // A short wait lets the geometry settle after the judged question's labels appear.
        QTest::qWait(50);
        const QWidget *area = Find<QWidget>(w_, "Panel11");
        TStdScore *board = FindPad<TStdScore>(w_);
        const QRect boardRect(board->mapTo(area, QPoint()), board->size());
        const QWidget *next = Find<QWidget>(board, "NextBtn");
        const QRect nextRect(next->mapTo(area, QPoint()), next->size());
        // The squares and the verdict labels are measured in Panel11's coordinates, the same space
        // into which the board and NEXT were mapped.
        for (const char *name : {"Shape2", "Shape3", "Label5", "Label6"}) {
            const QRect part = Find<QWidget>(w_, name)->geometry();
            QVERIFY2(!part.intersects(boardRect) && !part.intersects(nextRect), name);
        }
        const QRect frame(Frame()->mapTo(area, QPoint()), Frame()->size());
        QVERIFY(QRect(QPoint(), area->size()).contains(frame));
        auto *scroll = Find<QScrollArea>(w_, "QuizScrollArea");
        // The content counts as reachable when the viewport plus the scroll range covers the whole
        // area, in height and likewise in width.
        QVERIFY(area->height() <= scroll->viewport()->height() + scroll->verticalScrollBar()->maximum());
        QVERIFY(area->width() <= scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum());
        QCOMPARE(w_->size(), QSize(684, 452));
        QVERIFY(scroll->mapTo(w_, QPoint(0, scroll->height())).y() <= w_->height());
    }

    void nextBeforeJudgingSkipsWithoutScore()
    {
        Start();
        Choose("十語");
        PressStart();
        // NEXT before any answer moves to question 2 and leaves the score at 0, so a skipped
        // question scores nothing.
        PressNext();
        QCOMPARE(Quiz().Position(), 2);
        QCOMPARE(Quiz().Score(), 0);
        AnswerWith("");  // an empty answer is wrong
        QCOMPARE(Text("Label6"), QStringLiteral("残念!"));
    }

    void questionFrameLayoutFollowsTypeAndWindowHeight_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("answerHeight");  ///< as drawn; grown only to finish a line of the font
        QTest::addColumn<QString>("guide");
        // clang-format off
        QTest::addRow("B at 800") << "空欄補充" << 800 << 68 << "問題文の答えを英語で解答欄に入れて下さい。";
        // At 800 pixels of window height the answer box of this type is drawn 68 pixels high, and
        // at 799 it drops to 42; these two rows pin the threshold.
        QTest::addRow("B at 799") << "空欄補充" << 799 << 42 << "問題文の答えを英語で解答欄に入れて下さい。";
        QTest::addRow("C at 800") << "作文問題" << 800 << 90 << "指示文の内容を読み、日本語の文章を英語にして下さい。";
        QTest::addRow("W") << "単語理解" << 900 << 45 << "日本語に対する英語を解答欄に入れて下さい。";
        // clang-format on
    }
    void questionFrameLayoutFollowsTypeAndWindowHeight()
    {
        QFETCH(QString, type);
        QFETCH(int, windowHeight);
        CompositionEngine engine;
        Settings settings;
        int rememberedPage = TQType1::GuidePage;
        // The frame is built outside any window: the lambda stands in for the window height, so
        // each data row decides which layout the frame picks.
        TQType1 frame(
            {engine, settings, QStringLiteral("英　語"), [windowHeight] { return windowHeight; }, rememberedPage}, type,
            nullptr);
        frame.resize(1400, 600);  // wide enough for the guide in one line
        frame.SetupForType();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QFETCH(int, answerHeight);
        const auto *answer = Find<QPlainTextEdit>(&frame, "Memo5");
        QVERIFY(answer->height() >= answerHeight);
        // The drawn height may exceed the listed one only by less than one line spacing, the
        // growth needed to finish a line of the font.
        QVERIFY(answer->height() < answerHeight + answer->fontMetrics().lineSpacing());
        QCOMPARE(Find<QPlainTextEdit>(&frame, "Memo4")->height(), Find<QPlainTextEdit>(&frame, "Memo5")->height());
        QTEST(Find<QLabel>(&frame, "Label6")->text(), "guide");
        QVERIFY(!Find<QLabel>(&frame, "Label7")->isVisible());
        // The extra button is shown only for the word-comprehension type.
        QCOMPARE(Find<QWidget>(&frame, "SpeedButton1")->isVisible(), type == QStringLiteral("単語理解"));
    }

    void f8OpensTheWordDialogOnTheWord()
    {
        Start();
        Choose("十語");
        PressStart();
        const int row = Quiz().CurrentWord();
        AnswerWith("x");
        QString shown;
        TrainingWordJump::Stage stageWhileShown = TrainingWordJump::Stage::Idle;
        bool listWaited = false;
        auto *watch = new QTimer(this);
        // The timer polls every 20 ms. It records whether the jump ever waited for the list, and
        // once the word dialog is visible it reads the word, records the stage, stops itself and
        // rejects the dialog so the jump can finish.
        connect(watch, &QTimer::timeout, this, [&, watch] {
            listWaited = listWaited || Jump()->CurrentStage() == TrainingWordJump::Stage::WaitingForList;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("TRegFrm") && top->isVisible()) {
                    shown = Find<QLineEdit>(top, "Edit1")->text();
                    stageWhileShown = Jump()->CurrentStage();
                    watch->stop();
                    static_cast<QDialog *>(top)->reject();
                }
            }
        });
        watch->start(20);
        Find<QAction>(w_, "ResCall")->trigger();
        // Triggering the action moves the jump straight into SwitchingPage; the rest of the
        // sequence runs asynchronously, hence the long timeout on the next check.
        QCOMPARE(Jump()->CurrentStage(), TrainingWordJump::Stage::SwitchingPage);
        QVERIFY(Jump()->OpensBookAtOnce());
        // The dialog shows the first field of the word being trained, so row 7 appears as w7.
        QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("w%1").arg(row), 10000);
        QVERIFY(listWaited);
        QCOMPARE(stageWhileShown, TrainingWordJump::Stage::OpeningDialog);
        QCOMPARE(Find<QTabWidget>(w_, "PageControl1")->currentIndex(), int(TMainFrm::WordBook));
        QTRY_VERIFY(Find<QPlainTextEdit>(w_, "Memo1")->isVisible());  // back to the normal height
        QCOMPARE(Jump()->CurrentStage(), TrainingWordJump::Stage::Idle);
        QVERIFY(!Jump()->OpensBookAtOnce());
        // An idle jump leaves no CallTimer ticking and no longer opens a book at once.
        QVERIFY(!Find<QTimer>(w_, "CallTimer")->isActive());
        // The word list has the keys afterwards: Ctrl+Z there undoes an edit at once.
        QTRY_COMPARE(w_->focusWidget(), static_cast<QWidget *>(Find<QTableView>(w_, "ListView1")));
    }

    void returningToTheTrainingDropsTheF8Jump()
    {
        Start();
        Choose("十語");
        PressStart();
        AnswerWith("x");
        auto *pages = Find<QTabWidget>(w_, "PageControl1");
        Find<QAction>(w_, "ResCall")->trigger();
        QCOMPARE(pages->currentIndex(), int(TMainFrm::WordBook));
        // Going back before the word-book page has settled cancels the jump immediately, with no
        // timer tick needed.
        pages->setCurrentIndex(TMainFrm::Training);  // before the word-book page has settled
        QCOMPARE(Jump()->CurrentStage(), TrainingWordJump::Stage::Idle);
        pages->setCurrentIndex(TMainFrm::WordBook);
        QTRY_VERIFY(Find<QPlainTextEdit>(w_, "Memo1")->isVisible());
        QTest::qWait(300);  // three ticks of CallTimer, had it been started
        QCOMPARE(Jump()->CurrentStage(), TrainingWordJump::Stage::Idle);
        QVERIFY(!Find<QTimer>(w_, "CallTimer")->isActive());
        // No word dialog may be left visible after the cancelled jump.
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(top->objectName() != QLatin1String("TRegFrm") || !top->isVisible());
    }

    void everyQuestionLineCanBeReadAtTheDefaultSize_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("secondField");
        QTest::addRow("W") << "単語理解"
                           << "ʃɒp";
        QTest::addRow("B")
            << "空欄補充"
            << "The shop (   ) closed on Sunday, so we went back early on Monday morning and bought the book.";
        QTest::addRow("C") << "作文問題"
                           << "「お店は日曜日に閉まっていました。」を英語にしなさい。過去形を使い、理由を表す接続詞を"
                              "一つ入れて、二つの文を一つにまとめること。";
    }
    void everyQuestionLineCanBeReadAtTheDefaultSize()
    {
        QFETCH(QString, type);
        QFETCH(QString, secondField);
        // The folder is created here because the long book must be written before Start() opens
        // the window.
        QDir().mkpath(Folder());
        WriteBook(Folder() + "/long.utx", LongBook("長文", type, secondField));
        Start();
        QCOMPARE(w_->size(), QSize(740, 730));
        Choose("長文");
        PressStart();
        // Extra words make the typed answer longer than the expected answer, so both lower boxes
        // hold long lines.
        AnswerWith(LongAnswer + " and more");  // the answer box and the expected answer hold long lines too
        QCOMPARE(Find<QPlainTextEdit>(Frame(), "Memo3")->toPlainText(), LongJapanese);
        // The question may mix Japanese into any line; the answers are European.
        for (auto [name, sample] : {std::pair{"Memo3", "Ág日本"}, std::pair{"Memo2", "Ág日本"},
                                    std::pair{"Memo5", "Ág"}, std::pair{"Memo4", "Ág"}})
            VerifyLinesReachable(Find<QPlainTextEdit>(Frame(), name), QString::fromUtf8(sample));
        // The boxes stay in their order, above the pages.
        int top = 0;
        for (const char *name : {"Memo3", "Memo2", "Memo5", "Memo4", "PageControl1"}) {
            const QWidget *part = Find<QWidget>(Frame(), name);
            QVERIFY2(part->y() >= top, name);
            // Each part must start at or below the bottom of the one before, so the boxes never
            // overlap and keep their order.
            top = part->geometry().bottom();
        }
        QVERIFY(top < Frame()->height());
    }

    void procedureLinesFitTheirPanel()
    {
        Start();
        Choose("三語");
        const QWidget *panel = Find<QWidget>(w_, "Panel16");
        for (const char *name : {"Label14", "Label15", "Label16", "Label17", "Label18", "Label31", "Label33"}) {
            auto *line = Find<QLabel>(w_, name);
            QVERIFY2(line->isVisible(), name);
            QVERIFY2(panel->rect().contains(line->geometry()), name);
            // A wrapping label must fit all its lines in its height at its width; a single-line
            // label must fit its preferred width.
            const bool whole = line->wordWrap() ? line->heightForWidth(line->width()) <= line->height()
                                                : line->sizeHint().width() <= line->width();
            QVERIFY2(whole, name);
        }
        // Label33 must sit at least 30 pixels below Label31's bottom edge.
        QVERIFY(Find<QLabel>(w_, "Label33")->y() >= Find<QLabel>(w_, "Label31")->geometry().bottom() + 30);
    }

    void aPerfectSetShowsSquaresVerdictPicturesAndTheScoreInItsBox()
    {
        Start();
        Choose("十語");
        PressStart();
        for (int question = 1; question <= 10; ++question) {
            AnswerWith(Quiz().ExpectedAnswer());
            if (question < 10)
                PressNext();
        }
        QTRY_VERIFY(Find<QLabel>(w_, "Label29")->isVisible());
        const QWidget *area = Find<QWidget>(w_, "Panel11");
        const QRect left = Find<TShape>(w_, "Shape2")->geometry(), right = Find<TShape>(w_, "Shape3")->geometry();
        // The two 100 × 100 squares sit in the top corners of the quiz area.
        QCOMPARE(left, QRect(0, 0, 100, 100));
        QCOMPARE(right, QRect(area->width() - 100, 0, 100, 100));
        for (auto [name, square] : {std::pair{"Label5", left}, std::pair{"Label29", left}, std::pair{"Label6", right},
                                    std::pair{"Label30", right}})
            QVERIFY2(square.contains(Find<QLabel>(w_, name)->geometry()), name);
        QVERIFY(Find<QLabel>(w_, "Label5")->geometry().center().y() <
                Find<QLabel>(w_, "Label29")->geometry().center().y());
        const QRect woman = Find<QLabel>(w_, "WomanImage")->geometry(), man = Find<QLabel>(w_, "ManImage")->geometry();
        QCOMPARE(woman.size(), QSize(97, 100));
        QCOMPARE(man.size(), QSize(97, 100));
        // Both pictures, 97 × 100 each, sit below the squares, on the outer edges of the area.
        QVERIFY(woman.top() > left.bottom() && man.top() > right.bottom());
        QCOMPARE(woman.left(), 0);
        QCOMPARE(man.right(), area->width() - 1);

        // "100" inside its box, clear of the 2-pixel border.
        TStdScore *board = FindPad<TStdScore>(w_);
        auto *score = Find<QLabel>(board, "Label2");
        QCOMPARE(score->text(), QStringLiteral("100"));
        QVERIFY(score->font().bold());
        const QRect box = Find<TShape>(board, "Shape2")->geometry();
        const QRect ink = InkRect(score);
        // The box is shrunk by 4 pixels on each side, leaving room for its 2-pixel border plus a
        // gap, and the dark ink of "100" must fall inside it.
        QVERIFY2(
            box.adjusted(4, 4, -4, -4).contains(ink),
            qPrintable(QStringLiteral("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    }

    void provisionalNoteStaysReadableOverTheBar()
    {
        // The board is shown on its own, with no window, so the grab holds only the board's own
        // drawing.
        TStdScore board(nullptr);
        board.ShowSetKind(true);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        auto *note = Find<QLabel>(&board, "Label6");
        QVERIFY(note->isVisible());
        const QColor track(0x0000FF), filled(0x00FFFF);
        // Positions 0, 5 and 10 cover an empty bar, a half-filled bar and a full bar behind the
        // note.
        for (int position : {0, 5, 10}) {
            board.ShowProgress(position);
            const QImage image = board.grab().toImage();
            // One pixel is trimmed from each edge to leave out antialiased borders; no pixel
            // inside may be either bar colour.
            const QRect area = note->geometry().adjusted(1, 1, -1, -1);
            QVERIFY(board.rect().contains(area));
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    QVERIFY2(pixel != track && pixel != filled, qPrintable(QString::number(position)));
                }
            const QColor behind = image.pixelColor(area.topLeft());
            // The text colour must reach a contrast of at least 4.5 against the background sampled
            // at the note's corner.
            QVERIFY2(Contrast(note->palette().color(QPalette::WindowText), behind) >= 4.5, qPrintable(behind.name()));
        }
    }

    /// Opens 学習の記録 by trigger and returns the book title its dialog shows ("" when none opened).
    QString LearningChartTitle(const std::function<void()> &trigger)
    {
        QString title;
        // A zero-delay timer is queued before the trigger; the modal dialog's own event loop runs
        // it. It reads the dialog's title and then closes the dialog.
        QTimer::singleShot(0, w_, [&title] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                if (dialog->objectName() == u"LearningChartDialog")
                    title = Find<QLabel>(dialog, "TitleLabel")->text();
                // Any other modal dialog is also rejected, but leaves the title empty.
                dialog->reject();
            }
        });
        trigger();
        return title;
    }

    void theLearningRecordOpensForTheBookBeingTrained()
    {
        Start();
        auto *showLearning = w_->findChild<QAction *>("ShowLearning");
        QVERIFY(!showLearning->isEnabled());  // no book chosen yet
        Choose("十語");
        QVERIFY(showLearning->isEnabled());
        QVERIFY(LearningChartTitle([&] { showLearning->trigger(); }).contains(QStringLiteral("十語")));

        // A set whose every question is skipped ends with its verdict; the missed-words list
        // opens the same record.
        PressStart();
        // Every question of the set is skipped with NEXT, so the set ends with all its questions
        // missed.
        for (int i = 0; i < SetSize; ++i)
            PressNext();
        MissedWordsPanel *panel = nullptr;
        QTRY_VERIFY((panel = FindPad<MissedWordsPanel>(w_)) && panel->isVisible());
        // All ten skipped questions are listed as missed.
        QCOMPARE(Find<QTableWidget>(panel, "MissedWordsTable")->rowCount(), 10);
        QVERIFY(LearningChartTitle([&] {
                    QTest::mouseClick(Find<QPushButton>(panel, "RecordButton"), Qt::LeftButton);
                }).contains(QStringLiteral("十語")));

        // Back on the word-book page the action follows the open book again.
        Find<QTabWidget>(w_, "PageControl1")->setCurrentIndex(TMainFrm::WordBook);
        // On the word-book page the action is enabled exactly when that page has a book open.
        QCOMPARE(showLearning->isEnabled(), w_->findChild<WordBookPage *>()->Book().IsOpen());
    }

    void windowSizeStaysInTheStatusBarWhileTraining()
    {
        Start();
        Choose("十語");
        QCOMPARE(StatusText(), QStringLiteral("画面の幅・高さ(740,730)"));
        // Choosing a second book closes the first, and the status bar keeps showing the window
        // size.
        Choose("三語");  // the first book closes: the size stays
        QCOMPARE(StatusText(), QStringLiteral("画面の幅・高さ(740,730)"));
    }
};

// Generates main(), which creates the application and runs every private slot in order, calling
// init() before each test and cleanup() after it.
QTEST_MAIN(tst_TrainingPage)
#include "tst_TrainingPage.moc"
