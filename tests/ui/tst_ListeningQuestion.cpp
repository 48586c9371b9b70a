/*
 * Drives the training page on its own, with a fake speech engine and a fake audio output, to check
 * the listening mode, where the question word is spoken instead of shown. init writes two small
 * books into a temporary folder, and MakePage builds the player and the page. Each test then picks
 * a book with Choose and starts with Start. HeardTimes waits on what the fake engine recorded as
 * spoken. The fakes are reached through raw pointers to objects the player owns, and the page
 * keeps a pointer to the player, so cleanup drops the page before the player.
 */
#include "app/Settings.h"
#include "compose/CompositionEngine.h"
#include "dialogs/MessageSeam.h"
#include "speech/FakeSpeechEngine.h"
#include "speech/SpeechPlayer.h"
#include "support/BookFiles.h"
#include "support/FakeAudioOutput.h"
#include "support/QuizDriver.h"
#include "support/WidgetLookup.h"
#include "training/TQType1.h"
#include "training/TStdScore.h"
#include "training/TrainingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

/// A French vocabulary book of ten words, every one with an accent, and the kana hint of each.
QStringList FrenchBook()
{
    // Three header lines, then ten word lines. Each word is café followed by its index, so every
    // expected answer carries an accented letter and differs from the others.
    QStringList lines{QStringLiteral("仏単語"), QStringLiteral("01"), QStringLiteral("単語理解")};
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("\"caf\u00e9%1\",\"kafe\",\"カフェ\",\"コーヒー%1\",\"\",\"\"").arg(i);
    return lines;
}

QStringList FillInBook()
{
    // The same layout with a fill-in entry on each line: a kind of book the listening tick
    // refuses.
    QStringList lines{QStringLiteral("穴埋め"), QStringLiteral("01"), QStringLiteral("空欄補充")};
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("\"est%1\",\"Il ___ là.\",\"\",\"いる\",\"\",\"\"").arg(i);
    return lines;
}

}  // namespace

/// The listening question: the training page with the tick "音声で出題" over a fake engine and
/// a fake audio output, on its own without the main window.
class tst_ListeningQuestion : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    CompositionEngine engine_;
    Settings settings_;
    // Owned by player_ once MakePage hands them over; these pointers serve only to set up and
    // inspect the fakes.
    FakeSpeechEngine *speechEngine_ = nullptr;
    FakeAudioOutput *output_ = nullptr;
    std::unique_ptr<SpeechPlayer> player_;
    std::unique_ptr<TrainingPage> page_;

    const QuizSession &Quiz() const { return page_->Session(); }
    QCheckBox *ListenBox() const { return Find<QCheckBox>(page_.get(), "ListenBox"); }
    TQType1 *Frame() const { return FindPad<TQType1>(page_.get()); }
    QPlainTextEdit *Box(const char *name) const { return Find<QPlainTextEdit>(Frame(), name); }

    /// Makes the player and the page, the player's engine and output as the test sets them.
    void MakePage(const std::function<void()> &prepareSpeech = {})
    {
        // The fakes exist before the callback runs, so a test can set their problems or device
        // before the player is built around them.
        speechEngine_ = new FakeSpeechEngine;
        output_ = new FakeAudioOutput;
        if (prepareSpeech)
            prepareSpeech();
        // The voice lookup returns a voice carrying only the requested language code.
        player_ = std::make_unique<SpeechPlayer>(std::unique_ptr<SpeechEngine>(speechEngine_),
                                                 std::unique_ptr<AudioOutput>(output_), [](const QString &code) {
                                                     SpeechVoice voice;
                                                     voice.languageCode = code;
                                                     return voice;
                                                 });
        const QString folder = dir_.path();
        // The context gives the temporary folder as the data folder, its books subfolder as the
        // book folder, and the player for speech. The language code is F, the key a test uses for
        // the fake engine's problems.
        page_ = std::make_unique<TrainingPage>(TrainingPage::Context{engine_,
                                                                     settings_,
                                                                     [folder] { return folder + "/books"; },
                                                                     [folder] { return folder; },
                                                                     [] { return QStringLiteral("フランス語"); },
                                                                     [] { return 730; },
                                                                     [] { return 2026u; },
                                                                     nullptr,
                                                                     {},
                                                                     player_.get(),
                                                                     [] { return QStringLiteral("F"); },
                                                                     {}},
                                               nullptr);
        // Does on a book choice what the page needs before a start: lower the procedure panel,
        // load the book and enable Start, in that order.
        connect(page_.get(), &TrainingPage::BookChosen, page_.get(), [this] {
            page_->LowerProcedurePanel();
            page_->LoadTrainingBook();
            page_->SetStartEnabled(true, true);
        });
        // Captions are set before showing. The page is entered only once it is the active window,
        // so later key and focus steps reach it.
        page_->InitCaptions();
        page_->resize(740, 560);
        page_->show();
        QVERIFY(QTest::qWaitForWindowActive(page_.get()));
        page_->EnterTrainingPage();
    }
    void Choose(const QString &title)
    {
        auto *books = Find<QComboBox>(page_.get(), "ComboBox1");
        // MatchContains lets a title match a combo entry that holds more than the title.
        const int index = books->findText(title, Qt::MatchContains);
        QVERIFY2(index >= 0, qPrintable(title));
        books->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so the signal is sent by hand, as a user's
        // choice would send it.
        emit books->activated(index);
    }
    void Start()
    {
        QTest::mouseClick(Find<QPushButton>(page_.get(), "StartBtn"), Qt::LeftButton);
        QTRY_VERIFY(page_->ProcedurePanelRaised());
    }
    /// Waits until text has been heard played out count times in all.
    void HeardTimes(const QString &text, int count)
    {
        // The count is of the exact text, so each repeat of the same word raises it by one.
        // Finishing the fake playback leaves the output idle before the next step.
        QTRY_COMPARE(speechEngine_->spoken.count(text), count);
        QTRY_VERIFY(output_->playing);
        output_->FinishPlaying();
    }

private slots:
    void init()
    {
        // Each test gets fresh book files. Message boxes are replaced by a silent notice and a
        // question that always answers yes, so no modal box stops the run.
        QVERIFY(QDir().mkpath(dir_.filePath("books")));
        WriteBook(dir_.filePath("books/french.utx"), FrenchBook());
        WriteBook(dir_.filePath("books/fill.utx"), FillInBook());
        MessageSeam::Replace([](const QString &) {}, [](const QString &) { return true; });
    }
    void cleanup()
    {
        // The page goes first because it holds the player's raw pointer; then the message boxes
        // are restored for the next test.
        page_.reset();
        player_.reset();
        MessageSeam::Replace({}, {});
    }

    void aQuestionIsHeardRepeatedAndTypedWithTheTriggerKeys()
    {
        MakePage();
        Choose("仏単語");
        QVERIFY(ListenBox()->isEnabled());
        // Ticking before Start makes the first question spoken exactly once.
        ListenBox()->setChecked(true);
        Start();
        const QString word = Quiz().ExpectedAnswer();
        HeardTimes(word, 1);
        // The meaning shows; neither the word nor its hint does, and the hint buttons are gone.
        QVERIFY(Box("Memo3")->toPlainText().startsWith(QStringLiteral("コーヒー")));
        QVERIFY(Box("Memo2")->toPlainText().isEmpty());
        QVERIFY(Box("Memo4")->toPlainText().isEmpty());
        QVERIFY(!Find<QToolButton>(Frame(), "SpeedButton1")->isVisible());
        auto *replay = Find<QToolButton>(Frame(), "ReplayBtn");
        QVERIFY(replay->isVisible());
        QVERIFY(replay->text().contains(QStringLiteral("F7")));

        // The button and the key (in the answer box) repeat the word.
        QTest::mouseClick(replay, Qt::LeftButton);
        HeardTimes(word, 2);
        QTest::keyClick(Box("Memo5"), Qt::Key_F7);
        HeardTimes(word, 3);

        // What was heard, typed with "]" "e" for é, is judged right, and the answer is heard.
        QTest::keyClicks(Box("Memo5"), word.chopped(2) + QStringLiteral("]e") + word.right(1));
        // Typing ] then e yields é. For café3, chopped(2) gives caf, ]e gives é and right(1) gives
        // 3, so the box must read café3.
        QCOMPARE(Box("Memo5")->toPlainText(), word);
        QTest::keyClick(Box("Memo5"), Qt::Key_Return);
        // One right answer scores 10.
        QCOMPARE(Quiz().Score(), 10);
        QCOMPARE(Find<QLabel>(page_.get(), "Label5")->text(), QStringLiteral("正解!"));
        HeardTimes(word, 4);
        // On NEXT (where the focus now is) the key still repeats the word.
        QTest::keyClick(Find<QPushButton>(FindPad<TStdScore>(page_.get()), "NextBtn"), Qt::Key_F7);
        HeardTimes(word, 5);

        // The next question is heard at once; leaving the page silences it.
        PressNext(page_.get());
        // The next word is spoken without any click, and LastSpoken then equals the new expected
        // answer.
        QTRY_VERIFY(output_->playing);
        QCOMPARE(player_->LastSpoken(), Quiz().ExpectedAnswer());
        page_->LeaveTraining();
        QVERIFY(!player_->IsSpeaking());
        QVERIFY(!output_->playing);
    }

    void judgingAndScoringAreAsWithoutTheTick_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("read") << false;
        QTest::newRow("heard") << true;
    }
    void judgingAndScoringAreAsWithoutTheTick()
    {
        QFETCH(bool, listening);
        MakePage();
        Choose("仏単語");
        ListenBox()->setChecked(listening);
        Start();
        // Right, wrong, right typed after a first wrong judgement (no score), skipped, right.
        // With the tick each judgement is followed by the right answer heard.
        const auto judge = [&](const QString &answer) {
            // Stopping first means IsSpeaking after the answer reflects only speech started by
            // that judgement.
            player_->Stop();
            AnswerWith(page_.get(), answer);
            QCOMPARE(player_->IsSpeaking(), listening);
            if (listening)
                QCOMPARE(player_->LastSpoken(), Quiz().ExpectedAnswer());
        };
        judge(Quiz().ExpectedAnswer());
        PressNext(page_.get());
        // café without its accent is judged wrong, so the right answer appears in Memo4 along with
        // the answer mark.
        judge(QStringLiteral("cafe"));
        QCOMPARE(Box("Memo4")->toPlainText(), Quiz().ExpectedAnswer());
        QVERIFY(Frame()->AnswerMarkShown());
        // Typing the right answer after a wrong judgement scores nothing. The two presses of NEXT
        // move past it and skip one question.
        judge(Quiz().ExpectedAnswer());
        PressNext(page_.get());
        PressNext(page_.get());
        // A trailing space is still judged right. The score is now 20, from the first and last
        // answers only.
        judge(Quiz().ExpectedAnswer() + QStringLiteral(" "));
        QCOMPARE(Quiz().Score(), 20);
        QCOMPARE(Find<QLabel>(page_.get(), "Label5")->text(), QStringLiteral("正解!"));
        if (!listening) {
            QVERIFY(player_->LastSpoken().isEmpty());
            QVERIFY(Find<QToolButton>(Frame(), "SpeedButton1")->isVisible());
        }
    }

    void theHintComesBackWhenTheTickGoesOff()
    {
        MakePage();
        Choose("仏単語");
        Start();
        auto *hint = Find<QToolButton>(Frame(), "SpeedButton1");
        QTest::mouseClick(hint, Qt::LeftButton);
        // With the tick off, the hint button puts the kana hint into Memo2.
        QCOMPARE(Box("Memo2")->toPlainText(), QStringLiteral("カフェ"));
        // Ticked during a question: the hint goes and the word is heard.
        ListenBox()->setChecked(true);
        QVERIFY(Box("Memo2")->toPlainText().isEmpty());
        QTRY_COMPARE(player_->LastSpoken(), Quiz().ExpectedAnswer());
        ListenBox()->setChecked(false);
        QVERIFY(!player_->IsSpeaking());
        // Unticked again, speech stops and both the hint button and its text come back.
        QVERIFY(hint->isVisible());
        QCOMPARE(Box("Memo2")->toPlainText(), QStringLiteral("カフェ"));
    }

    // Three reasons for a disabled tick: the engine has no French voice, the output has no device,
    // or the book is a fill-in one. Each tooltip names its reason.
    void theTickIsOffWhereItCannotBeUsed_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<SpeechProblem>("problem");
        QTest::addColumn<bool>("device");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("no voice") << "仏単語" << SpeechProblem::NoVoice << true << "フランス語の音声がありません";
        QTest::newRow("no audio") << "仏単語" << SpeechProblem::None << false << "音声を出す装置";
        QTest::newRow("fill-in book") << "穴埋め" << SpeechProblem::None << true << "単語理解の単語帳だけ";
    }
    void theTickIsOffWhereItCannotBeUsed()
    {
        QFETCH(QString, book);
        QFETCH(SpeechProblem, problem);
        QFETCH(bool, device);
        QFETCH(QString, tooltip);
        // The problem is keyed by F, the language code the page's context returns.
        MakePage([&] {
            if (problem != SpeechProblem::None)
                speechEngine_->problems.insert("F", problem);
            output_->hasDevice = device;
        });
        ListenBox()->setChecked(true);  // ticked before: a tick that cannot be used does nothing
        Choose(book);
        QVERIFY(!ListenBox()->isEnabled());
        QVERIFY2(ListenBox()->toolTip().contains(tooltip), qPrintable(ListenBox()->toolTip()));
        QVERIFY(!page_->Listening());
        Start();
        QVERIFY(!Find<QToolButton>(Frame(), "ReplayBtn")->isVisible());
        // A short wait gives any stray speech request time to reach the fake engine.
        QTest::qWait(50);
        QVERIFY(speechEngine_->spoken.isEmpty());
    }

    void aVocabularyBookAfterAFillInOneCanBeHeardAgain()
    {
        MakePage();
        Choose("穴埋め");
        QVERIFY(!ListenBox()->isEnabled());
        // The tick's state is worked out again for each chosen book, so the fill-in book's refusal
        // does not linger.
        Choose("仏単語");
        QVERIFY(ListenBox()->isEnabled());
        QCOMPARE(ListenBox()->toolTip(),
                 QStringLiteral("問題の単語を音声で出題します。聞こえた単語を解答欄に入れて下さい。"));
    }
};

QTEST_MAIN(tst_ListeningQuestion)
#include "tst_ListeningQuestion.moc"
