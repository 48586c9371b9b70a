#pragma once

#include "learning/LearningTypes.h"
#include "training/QuizRandom.h"
#include "training/QuizRecorder.h"
#include "training/QuizSession.h"
#include "training/TodaysReview.h"
#include "training/TrainingBook.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CompositionEngine;
class LearningRecord;
class LearningRecordAccess;
class MissedWordsPanel;
class ProcedurePanel;
class QuizFeedback;
class QuizListening;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class TQType1;
class TShape;
class TStdScore;
class SpeechPlayer;
struct Settings;

/// The training page: the book choice and START (Panel10), the quiz area with the score board
/// and the question frame (Panel15), the feedback squares, texts and pictures beside it, and
/// the procedure panel (Panel16) that covers the quiz area while no set runs. It runs the quiz
/// session and shows what the session asks for; the learning record is reached through
/// QuizRecorder, the spoken questions through QuizListening.
class TrainingPage : public QWidget, private QuizFrontend, private LearningRecordProvider
{
    Q_OBJECT

public:
    /// What the page needs of the main window.
    struct Context {
        CompositionEngine &engine;
        const Settings &settings;
        std::function<QString()> bookFolder;    ///< the word-book page's current folder
        std::function<QString()> textFolder;    ///< where "RandLog.txt" goes
        std::function<QString()> languageName;  ///< the current language's name
        std::function<int()> windowHeight;      ///< the main window's full height
        QuizRandom::SeedSource seedSource = QuizRandom::ClockSeed;
        /// The learning record; none keeps no record and offers no review.
        LearningRecordAccess *learning = nullptr;
        /// The record's name for a book of the current folder.
        std::function<BookKey(const QString &fileName, const QString &title)> bookKey;
        /// Speaks the words of listening questions; none hides the tick "音声で出題".
        SpeechPlayer *speech = nullptr;
        std::function<QString()> languageCode;  ///< the current language's code, "E" … "G"
        /// Runs work on a large book beside the window's thread, showing caption while it
        /// lasts; none runs it at once.
        std::function<void(const QString &caption, const std::function<void()> &work)> runBusy;
        /// The time "today" is measured from; none uses the clock.
        std::function<QDateTime()> clock = {};
    };

    TrainingPage(Context context, QWidget *parent);
    ~TrainingPage() override;

    /// Start-up preparation: the procedure lines, START disabled, no sets remaining.
    void InitCaptions();
    /// The first procedure line names the folders as DicNameFlg says.
    void CaptionFolderStep();
    /// The training page was shown: the book list of the current folder.
    void EnterTrainingPage();
    /// Another page was shown: the book, its sets, the score board and the question frame go.
    void LeaveTraining();
    /// Fills ComboBox1 with the books of the current folder that hold words.
    void BuildTrainingBookList();
    /// Loads the chosen book and builds its sets; the procedure panel covers the quiz area.
    void LoadTrainingBook();
    void StartBtnClick();
    void NextBtnClick();
    /// F8: the word of the result page is to be edited on the word-book page.
    void ResCallExecute();
    void SetStartEnabled(bool enabled, bool focus = false);
    /// The procedure panel covers the quiz area ("↓").
    void LowerProcedurePanel();
    bool ProcedurePanelRaised() const;
    /// Whether the questions are heard rather than read: the tick is on and can be used.
    bool Listening() const;

    /// The book chosen in ComboBox1 (for its review too); none while no book, or today's review
    /// of several books, is chosen.
    std::optional<TrainingBookItem> ChosenBook() const;
    /// The path of a book of the current folder.
    QString BookPath(const QString &fileName) const;

    const QuizSession &Session() const { return session_; }
    QuizRandom &Random() { return random_; }

signals:
    /// The user picked a book in ComboBox1: the open book closes and the page grows.
    void BookChosen();
    /// A book was loaded for training: it is the open book (header only).
    void TrainingBookLoaded(const QString &fileName, const QString &title, const QString &group,
                            const QString &typeName);
    /// F8 on a result page: the word of row (from 0) is to be edited on the word-book page,
    /// once its list holds the book's wordCount words.
    void EditWordRequested(int row, int wordCount);
    /// The page shows again: a jump to a word that has not finished is dropped.
    void TrainingEntered();
    /// Another book, or none, is chosen in ComboBox1.
    void ChosenBookChanged();
    /// 学習の記録 from the missed-words list: the chosen book's record is to be shown.
    void LearningChartRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // QuizFrontend
    void ShowRemainingSets(int sets) override;
    void ShowQuestion(int row, const WordEntry &word) override;
    void ShowProgress(int position) override;
    void ShowScore(int score) override;
    void ShowAnswerFeedback(bool correct) override;
    void StartVerdict() override;
    void BeginSet() override;
    void EnableJudge() override;
    bool ConfirmNextSet() override;
    bool ConfirmReshuffle() override;

    // Construction and placement (TrainingPageWidgets.cpp).
    void BuildSelectorRow();
    void BuildQuizArea();
    /// The score board centred at the top of Panel17.
    void PlaceScoreBoard();
    /// While a quiz shows, the quiz area keeps the room for a judged question and scrolls
    /// rather than shrink; without one it takes any size.
    void KeepQuizAreaWhole(bool quizShown);
    void ComboBox1Change();
    /// The count of remaining sets, right of centre in its square.
    void PlaceRemainingSets();
    /// Places the squares, texts, pictures, the quiz area and the procedure panel in Panel11.
    void LayoutPanel11();
    void JudgeBtnClick();
    /// A judgement (or a question skipped by NEXT) into the learning record; the book list
    /// again when the set's score was written.
    void RecordJudgement(const QuizSession::Judgement &judgement);
    /// The judged question's right answer on its result page, NEXT focused.
    void ShowJudgedQuestion();
    void WriteShuffleLog();
    // LearningRecordProvider
    /// The record when it is kept; null otherwise (told once).
    LearningRecord *Record() override;
    void WriteFailed() override;

    /// The lines of a book of the current folder, read beside the window's thread when large.
    QStringList ReadBookLines(const QString &fileName);
    /// The lines of a book of the current language the record names, in whichever of the
    /// language's folders it is.
    QStringList ReadBookLines(const BookKey &book);
    /// Loads today's review (after asking, the next due words early when none is due today);
    /// false when nothing was loaded.
    bool LoadTodaysReview();
    /// F8 on a word of a review of several books: that word is in no open book.
    bool RefuseEditInTodaysReview();
    /// The book list again, the choice on screen kept: a set's end may add or drop a review.
    void RefreshTrainingBookList();
    /// The F8 button of the result page: the word is to be edited on the word-book page.
    void ResEditSpBtnClick();
    void MantenTimerTimer();
    /// The set's missed words over the question frame, once its verdict shows.
    void ShowMissedWords();
    void HideMissedWords();
    void DestroyQuiz();
    /// The tick "音声で出題" for the language and the book, the question told.
    void UpdateListenBox();
    void ListenBoxToggled();
    /// Speaks the word of the question on screen (its answer), when listening.
    void SpeakAnswer();
    void StopSpeaking();

    Context context_;
    QuizRandom random_;
    QuizSession session_;
    QuizRecorder recorder_;
    /// An entry of ComboBox1: a book, the review of a book, or today's review of the language.
    struct TrainingChoice {
        TrainingBookItem book;
        bool review = false;
        bool today = false;
    };
    QList<TrainingChoice> trainingFiles_;  ///< parallel to ComboBox1's items
    TodaysReview todaysReview_;            ///< ComboBox1's top entry, across the language's books
    int rememberedPage_ = 2;

    QWidget *Panel10 = nullptr;
    TShape *Shape4 = nullptr;
    QLabel *ZanLabel = nullptr;
    QComboBox *ComboBox1 = nullptr;
    std::unique_ptr<QuizListening> listening_;  ///< ListenBox and the player
    QPushButton *StartBtn = nullptr;
    QScrollArea *QuizScrollArea = nullptr;  ///< holds Panel11
    QFrame *Panel11 = nullptr;
    QWidget *Panel15 = nullptr, *Panel17 = nullptr, *Panel18 = nullptr;
    ProcedurePanel *Panel16 = nullptr;
    std::unique_ptr<QuizFeedback> feedback_;  ///< the squares and pictures beside the quiz
    QTimer *MantenTimer = nullptr;
    TStdScore *score_ = nullptr;
    TQType1 *question_ = nullptr;
    MissedWordsPanel *missed_ = nullptr;  ///< made at the first set's end
};
