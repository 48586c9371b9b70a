/*
 * Drives the training page. A book or review chosen in ComboBox1 is loaded into the QuizSession,
 * and START builds the question widget and the score board. Each judgement goes to the recorder,
 * which may refresh the list's due counts. The session is built on the page and calls back into
 * its Show, Confirm and verdict methods. The recorder and today's review read book lines through
 * the page's ReadBookLines. trainingFiles_ is kept parallel to the box's entries, index for index,
 * and MantenTimer shows a set's verdict one second after StartVerdict.
 */
#include "training/TrainingPage.h"

#include "app/Settings.h"
#include "dialogs/FileErrorText.h"
#include "dialogs/InstalledFonts.h"
#include "dialogs/MessageSeam.h"
#include "pads/TQuillmaren4.h"
#include "training/LearningRecordAccess.h"
#include "training/MissedWordsPanel.h"
#include "training/ProcedurePanel.h"
#include "training/QuizFeedback.h"
#include "training/QuizListening.h"
#include "training/RandLog.h"
#include "training/TQType1.h"
#include "training/TStdScore.h"
#include "training/Verdict.h"
#include "wordbook/QuestionType.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

/// The caption of the question's second row: what the type keeps in the word's second field.
QString SecondRowCaption(std::optional<QuestionType> type)
{
    if (type == QuestionType::B)
        return QStringLiteral("問題文:");
    if (type == QuestionType::C)
        return QStringLiteral("指示文:");
    // A type name that names no type, and every type other than B and C, gets the pronunciation
    // caption.
    return QStringLiteral("発　音:");
}

}  // namespace

// The initialisers depend on one another: session_ takes random_, and todaysReview_ takes
// recorder_ and session_. The recorder gets the page as its record owner only when learning access
// is given.
TrainingPage::TrainingPage(Context context, QWidget *parent)
    : QWidget(parent), context_(std::move(context)), random_(context_.seedSource), session_(*this, random_),
      recorder_(context_.learning ? this : nullptr, context_.bookKey,
                [this](const QString &fileName) { return ReadBookLines(fileName); }),
      todaysReview_(recorder_, session_, {context_.languageCode, context_.languageName, [this](const BookKey &book) {
                                              return ReadBookLines(book);
                                          }})
{
    setObjectName(QStringLiteral("TrainingPage"));
    recorder_.SetClock(context_.clock);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    BuildSelectorRow();
    BuildQuizArea();

    MantenTimer = new QTimer(this);
    MantenTimer->setObjectName(QStringLiteral("MantenTimer"));
    // The verdict waits this one second after StartVerdict, and MantenTimerTimer stops the timer
    // so that it fires once.
    MantenTimer->setInterval(1000);
    connect(MantenTimer, &QTimer::timeout, this, &TrainingPage::MantenTimerTimer);
}

TrainingPage::~TrainingPage() = default;

void TrainingPage::InitCaptions()
{
    ShowRemainingSets(0);
    CaptionFolderStep();
    Panel16->ShowProvisionalNote(false);
    StartBtn->setEnabled(false);
    Panel16->SetLowered();
    // Panel11 is laid out by its resize event when the page first shows.
}

void TrainingPage::CaptionFolderStep()
{
    Panel16->CaptionFolderStep(context_.settings.DicNameFlg);
}

void TrainingPage::EnterTrainingPage()
{
    emit TrainingEntered();
    BuildTrainingBookList();
    // The box is empty when there is neither a today entry nor any book with a word; it is then
    // disabled, with its placeholder telling why.
    if (ComboBox1->count() == 0) {
        ComboBox1->setPlaceholderText(QStringLiteral("フォルダに単語") + QString::number(SetSize) +
                                      QStringLiteral(" 個以上の単語帳がないので学習できません。"));
        ComboBox1->setEnabled(false);
    } else {
        ComboBox1->setPlaceholderText(QStringLiteral("学習する単語帳を選んで、STARTボタンを押して下さい。"));
        ComboBox1->setEnabled(true);
    }
    UpdateListenBox();
}

void TrainingPage::UpdateListenBox()
{
    // A loaded book whose type name names no type also counts as another type here.
    const bool otherType = session_.Loaded() && QuestionTypeFromName(session_.TypeName()) != QuestionType::W;
    // The question widget, when one exists, follows the box only when Update returns true.
    if (listening_->Update(otherType) && question_)
        question_->SetListening(Listening());
}

bool TrainingPage::Listening() const
{
    return listening_->Listening();
}

void TrainingPage::ListenBoxToggled()
{
    if (!question_)
        return;
    question_->SetListening(Listening());
    if (!Listening())
        StopSpeaking();
    else if (session_.Phase() == QuizPhase::Asking)
        SpeakAnswer();  // turned on while a question waits: hear it now
}

void TrainingPage::SpeakAnswer()
{
    const QuizPhase phase = session_.Phase();
    // Nothing is spoken before a book is loaded or before its set has started.
    if (question_ && phase != QuizPhase::NoBook && phase != QuizPhase::Ready)
        listening_->Speak(session_.ExpectedAnswer());
}

void TrainingPage::StopSpeaking()
{
    listening_->Stop();
}

void TrainingPage::BuildTrainingBookList()
{
    ComboBox1->clear();
    trainingFiles_.clear();
    // Today's entry goes first and has no book of its own: an empty item, not a review, marked
    // today.
    if (const std::optional<QString> caption = todaysReview_.EntryCaption()) {
        trainingFiles_.append({{}, false, true});
        ComboBox1->addItem(*caption);
    }
    const QList<TrainingBookItem> books = ListTrainingBooks(context_.bookFolder());
    // due runs parallel to books. A nonzero count adds a 【復習】 entry right after its book: books A
    // (0 due) and B (3 due) give entries A, B, then 【復習】B （3語）.
    const QList<int> due = recorder_.WordsToReview(books);
    for (qsizetype i = 0; i < books.size(); ++i) {
        const TrainingBookItem &item = books[i];
        trainingFiles_.append({item, false});
        ComboBox1->addItem(item.caption);
        if (due[i]) {
            trainingFiles_.append({item, true});
            ComboBox1->addItem(QStringLiteral("　【復習】%1　・・・　（%2語）").arg(item.title).arg(due[i]));
        }
    }
    // No entry is chosen after a rebuild; RefreshTrainingBookList restores the earlier choice.
    ComboBox1->setCurrentIndex(-1);
}

std::optional<TrainingBookItem> TrainingPage::ChosenBook() const
{
    const int k = ComboBox1->currentIndex();
    // Today's entry spans several books, so like no choice it names no book.
    if (k < 0 || k >= trainingFiles_.size() || trainingFiles_[k].today)
        return std::nullopt;
    return trainingFiles_[k].book;
}

QString TrainingPage::BookPath(const QString &fileName) const
{
    return context_.bookFolder() + u'/' + fileName;
}

void TrainingPage::RefreshTrainingBookList()
{
    const int k = ComboBox1->currentIndex();
    if (k < 0 || k >= trainingFiles_.size())
        return;
    // Copied, not referenced, because BuildTrainingBookList clears trainingFiles_.
    const TrainingChoice current = trainingFiles_[k];
    BuildTrainingBookList();
    // An entry matches by file name, review flag and today flag; today's entry has an empty file
    // name, so it matches only itself.
    for (qsizetype i = 0; i < trainingFiles_.size(); ++i) {
        if (trainingFiles_[i].book.fileName == current.book.fileName && trainingFiles_[i].review == current.review &&
            trainingFiles_[i].today == current.today)
            ComboBox1->setCurrentIndex(int(i));
    }
}

LearningRecord *TrainingPage::Record()
{
    // Without learning access there is no record, and callers get null.
    return context_.learning ? context_.learning->Record(this) : nullptr;
}

void TrainingPage::WriteFailed()
{
    context_.learning->TellWriteFailed(this);
}

QStringList TrainingPage::ReadBookLines(const QString &fileName)
{
    return ReadTrainingBookLines(BookPath(fileName), context_.runBusy);
}

QStringList TrainingPage::ReadBookLines(const BookKey &book)
{
    // Without bookKey the current folder's name cannot be known, so no lines are read.
    if (!context_.bookKey)
        return {};
    // A language's three folders lie side by side: the current one is known, the others beside it.
    const QString current = context_.bookKey(QString(), QString()).folder;
    const QString folder = book.folder == current
                               ? context_.bookFolder()
                               : QDir::cleanPath(context_.bookFolder() + QStringLiteral("/../") + book.folder);
    return ReadTrainingBookLines(folder + u'/' + book.fileName, context_.runBusy);
}

void TrainingPage::ComboBox1Change()
{
    // An activation with no entry chosen is ignored.
    if (ComboBox1->currentIndex() < 0)
        return;
    emit BookChosen();
}

void TrainingPage::LoadTrainingBook()
{
    const int k = ComboBox1->currentIndex();
    // The previous quiz is torn down first: the pending verdict, the missed-words panel, speech
    // and the question widget, whose type followed the old book.
    MantenTimer->stop();
    HideMissedWords();
    StopSpeaking();
    if (question_) {
        delete question_;
        question_ = nullptr;
    }
    bool loaded = false;
    // Any choice replaces what the session holds; only a successful today load marks the review as
    // loaded again.
    todaysReview_.Forget();
    if (k >= 0 && k < trainingFiles_.size() && trainingFiles_[k].today) {
        loaded = LoadTodaysReview();
        if (!loaded)
            StartBtn->setEnabled(false);
    } else if (k >= 0 && k < trainingFiles_.size()) {
        const TrainingChoice &choice = trainingFiles_[k];
        const QString &file = choice.book.fileName;
        const QStringList lines = ReadBookLines(file);
        // A review entry passes a chooser so that only the book's due words are loaded; a plain
        // entry passes none and loads every word.
        if (session_.LoadBook(lines, choice.review ? recorder_.ReviewChooserFor(choice.book, lines) : nullptr)) {
            loaded = true;
            recorder_.SetBook(file, session_.Title());
            emit TrainingBookLoaded(file, session_.Title(), session_.Group(), session_.TypeName());
            WriteShuffleLog();
        } else if (choice.review) {
            MessageSeam::Notify(
                this, QStringLiteral("単語帳「%1」には、もう復習する単語がありません。").arg(choice.book.title));
            StartBtn->setEnabled(false);
        } else {
            MessageSeam::Notify(this, QStringLiteral("単語帳「%1」から単語を読み取れませんでした。学習には使えません。")
                                          .arg(ComboBox1->currentText().trimmed()));
            StartBtn->setEnabled(false);
        }
    }
    // The note speaks of small books; a review of a few words is no small book.
    const bool provisional = loaded && session_.Provisional() && !session_.Review();
    Panel16->ShowProvisionalNote(provisional);
    UpdateListenBox();
}

bool TrainingPage::LoadTodaysReview()
{
    // The question is asked only when nothing is due today, and names the next due day by month
    // and day.
    const TodaysReview::Loading loading = todaysReview_.Load([this](const QDate &day) {
        return MessageSeam::Ask(this, QStringLiteral("今日の復習はありません。次に復習する単語（%1月%2日）を"
                                                     "前倒しで復習しますか？")
                                          .arg(day.month())
                                          .arg(day.day()));
    });
    const int k = ComboBox1->currentIndex();
    // The caption is written only while today's entry is still the chosen one at k.
    if (loading.caption && k >= 0 && k < trainingFiles_.size() && trainingFiles_[k].today)
        ComboBox1->setItemText(k, *loading.caption);
    if (loading.nothingLeft)
        MessageSeam::Notify(this, QStringLiteral("復習する単語は、もうありません。"));
    if (loading.loaded)
        WriteShuffleLog();
    return loading.loaded;
}

bool TrainingPage::RefuseEditInTodaysReview()
{
    // An edit names a row of one book, and the words of today's review come from several books, so
    // it is refused with a note.
    if (!todaysReview_.Loaded())
        return false;
    MessageSeam::Notify(this, QStringLiteral("今日の復習の単語は、その単語帳を開いて直してください。"));
    return true;
}

void TrainingPage::WriteShuffleLog()
{
    // A failed log write is told to the user; the loaded book stays usable.
    if (const std::optional<FileError> error = LogShuffle(context_.textFolder(), session_, context_.runBusy))
        MessageSeam::Notify(this, FileErrorText(*error));
}

void TrainingPage::SetStartEnabled(bool enabled, bool focus)
{
    // A request to enable is ignored while the session holds nothing.
    StartBtn->setEnabled(enabled && session_.Loaded());
    if (focus && StartBtn->isEnabled())
        StartBtn->setFocus(Qt::OtherFocusReason);
}

void TrainingPage::LowerProcedurePanel()
{
    Panel16->Lower();
}

bool TrainingPage::ProcedurePanelRaised() const
{
    return Panel16->Raised();
}

void TrainingPage::StartBtnClick()
{
    if (session_.Phase() != QuizPhase::Ready)
        return;  // no book, or a set already runs
    // The score board is built once and kept until DestroyQuiz. The question widget is rebuilt
    // after every load, so that its type follows the book.
    if (!score_) {
        score_ = new TStdScore(Panel17);
        PlaceScoreBoard();
        score_->show();
        connect(score_, &TStdScore::NextClicked, this, &TrainingPage::NextBtnClick);
    }
    score_->ShowSetKind(session_.Provisional());
    if (!question_) {
        const QString type = session_.TypeName();
        question_ = new TQType1(
            {context_.engine, context_.settings, context_.languageName(), context_.windowHeight, rememberedPage_}, type,
            Panel18);
        Panel18->layout()->addWidget(question_);
        question_->SetupForType();
        question_->SetSecondRowCaption(SecondRowCaption(QuestionTypeFromName(type)));
        rememberedPage_ = TQType1::GuidePage;
        question_->show();
        connect(question_, &TQType1::JudgeRequested, this, &TrainingPage::JudgeBtnClick);
        connect(question_, &TQType1::EditRequested, this, &TrainingPage::ResEditSpBtnClick);
        connect(question_, &TQType1::ReplayRequested, this, &TrainingPage::SpeakAnswer);
    }
    question_->SetListening(Listening());
    // The area's size is fixed and laid out before session_.Start, which fills in the first
    // question through ShowQuestion.
    KeepQuizAreaWhole(true);
    Panel16->StretchToQuizArea();
    LayoutPanel11();
    session_.Start();
    feedback_->HidePictures();
    question_->LetterPad()->LayoutPad();
    Panel16->Slide();
}

void TrainingPage::JudgeBtnClick()
{
    if (!question_)
        return;
    const QuizSession::Judgement judgement = session_.Judge(question_->Answer());
    // A judgement that did not take place, such as a second press on an answered question, records
    // nothing.
    if (!judgement.judged)
        return;
    RecordJudgement(judgement);
    ShowJudgedQuestion();
}

void TrainingPage::RecordJudgement(const QuizSession::Judgement &judgement)
{
    // A true return from the recorder means the due counts changed, so the list is rebuilt,
    // keeping the current choice.
    if (recorder_.RecordJudgement(session_.WordAt(judgement.row), judgement, session_.Score(), session_.Review()))
        RefreshTrainingBookList();
}

void TrainingPage::ShowJudgedQuestion()
{
    question_->RememberPage();
    question_->ShowResult(session_.ExpectedAnswer());
    SpeakAnswer();  // the right answer heard with the verdict
    if (score_)
        score_->NextButton()->setFocus(Qt::OtherFocusReason);
}

void TrainingPage::NextBtnClick()
{
    if (!question_)
        return;
    // Next may skip the current question; the session then reports it through Skipped.
    const QuizSession::NextStep step = session_.Next();
    // A question skipped by NEXT is recorded as missed, like a wrong answer.
    if (session_.Skipped().judged)
        RecordJudgement(session_.Skipped());
    switch (step) {
    case QuizSession::NextStep::SetEnded:
        ShowJudgedQuestion();  // the skipped last question's answer, while the verdict comes
        break;
    case QuizSession::NextStep::Reshuffle:
        StopSpeaking();
        Panel16->Slide();  // lowers the procedure panel over the quiz area
        WriteShuffleLog();
        break;
    case QuizSession::NextStep::NothingLeft:
        StopSpeaking();
        Panel16->Slide();
        // A review across books holds only the weakest due words: once they are asked, the
        // next ones are gathered as when the entry is chosen again.
        if (todaysReview_.MoreDue()) {
            // The box still points at today's entry, so reloading gathers the next due words; once
            // loaded, no message follows.
            LoadTrainingBook();
            if (todaysReview_.Loaded())
                break;
        }
        // Without a record (a write failed during the set) no review can be chosen.
        MessageSeam::Notify(this, Record() ? QStringLiteral("今日復習する単語は、もうありません。")
                                           : QStringLiteral("学習の記録がないため、復習を続けられません。"));
        // Rebuilt so that today's entry shows what is left, or the next due day.
        BuildTrainingBookList();
        break;
    default: break;
    }
}

void TrainingPage::ResCallExecute()
{
    // The missed-words panel, when shown, takes the edit key for its selected word; otherwise the
    // key works only on a judged question's result page.
    if (missed_ && missed_->isVisible())
        missed_->EditCurrentWord();
    else if (question_ && question_->ResultPageShown())
        ResEditSpBtnClick();
}

void TrainingPage::ResEditSpBtnClick()
{
    if (RefuseEditInTodaysReview())
        return;
    // ShownRow counts from 1, while the edit request takes a row counted from 0.
    emit EditWordRequested(question_->ShownRow() - 1, session_.WordCount());
}

void TrainingPage::DestroyQuiz()
{
    StopSpeaking();
    HideMissedWords();
    delete question_;
    question_ = nullptr;
    delete score_;
    score_ = nullptr;
}

void TrainingPage::LeaveTraining()
{
    DestroyQuiz();
    KeepQuizAreaWhole(false);
    LowerProcedurePanel();  // the next visit starts with no book
    // The list is emptied here; EnterTrainingPage rebuilds it on the next visit.
    trainingFiles_.clear();
    ComboBox1->clear();
    session_.Leave();
    todaysReview_.Forget();
    MantenTimer->stop();
    feedback_->HideSquares();
    feedback_->HidePictures();
}

// The quiz's frontend.

void TrainingPage::ShowRemainingSets(int sets)
{
    ZanLabel->setText(QString::number(sets));
    if (isVisible())  // measuring the text loads its font: a hidden page waits for its show
        PlaceRemainingSets();
}

void TrainingPage::ShowQuestion(int row, const WordEntry &word)
{
    HideMissedWords();
    if (!question_)
        return;
    question_->ClearQuestion();
    question_->FillQuestion(row, word);
    listening_->Speak(word.Foreign);
}

void TrainingPage::ShowProgress(int position)
{
    if (score_)
        score_->ShowProgress(position);
    // Moving on to the next question clears the previous answer's squares.
    feedback_->HideSquares();
}

void TrainingPage::ShowScore(int score)
{
    if (score_)
        score_->ShowScore(score);
}

void TrainingPage::ShowAnswerFeedback(bool correct)
{
    feedback_->ShowAnswer(correct);
}

void TrainingPage::StartVerdict()
{
    if (!MantenTimer->isActive())  // a second judgement within the second leaves one verdict
        MantenTimer->start();
}

void TrainingPage::BeginSet()
{
    // Stopping the timer keeps the previous set's verdict from appearing over the new one;
    // MantenTimerTimer also checks the phase.
    MantenTimer->stop();
    feedback_->HidePictures();
    EnableJudge();
}

void TrainingPage::EnableJudge()
{
    if (question_)
        question_->EnableJudge();
}

bool TrainingPage::ConfirmNextSet()
{
    return MessageSeam::Ask(this, QStringLiteral("次の勝負に行きますか？"));
}

bool TrainingPage::ConfirmReshuffle()
{
    if (session_.Review())
        return MessageSeam::Ask(this, QStringLiteral("続けて、もう一度復習しますか？"));
    return MessageSeam::Ask(this, QStringLiteral("同じ単語帳を順番を変えて最初からやります？"));
}

void TrainingPage::MantenTimerTimer()
{
    MantenTimer->stop();
    // The verdict belongs to the set just finished: once the next set or pass has begun, or
    // another book, it is not shown over it.
    if (session_.Phase() != QuizPhase::SetOver && session_.Phase() != QuizPhase::PassOver)
        return;
    feedback_->ShowVerdict(SetVerdictFor(session_.Score()), random_);
    ShowMissedWords();
}

void TrainingPage::ShowMissedWords()
{
    if (!question_)
        return;
    // The panel and its connections are made once, then reused for every later set.
    if (!missed_) {
        missed_ = new MissedWordsPanel(context_.settings, Panel18);
        connect(missed_, &MissedWordsPanel::BackRequested, this, [this] {
            HideMissedWords();
            if (score_)
                score_->NextButton()->setFocus(Qt::OtherFocusReason);
        });
        connect(missed_, &MissedWordsPanel::ContinueRequested, this, &TrainingPage::NextBtnClick);
        connect(missed_, &MissedWordsPanel::RecordRequested, this, &TrainingPage::LearningChartRequested);
        // Edits from the panel are refused in today's review, as they are from the question.
        connect(missed_, &MissedWordsPanel::EditWordRequested, this, [this](int row) {
            if (!RefuseEditInTodaysReview())
                emit EditWordRequested(row, session_.WordCount());
        });
    }
    missed_->ShowMissed(MissedWordViews(session_));
    // The record button needs a single chosen book, so it is off for today's review.
    missed_->SetRecordAvailable(ChosenBook().has_value());
    // Fitted to Panel18 now; eventFilter keeps it fitted when Panel18 is resized.
    missed_->setGeometry(Panel18->rect());
    missed_->show();
    missed_->raise();
    missed_->setFocus(Qt::OtherFocusReason);  // Up and Down choose a word, F8 edits it
}

void TrainingPage::HideMissedWords()
{
    if (missed_)
        missed_->hide();
}
