#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QuizSession;
class QTableWidget;
struct Settings;

/// A word answered wrong at its first judgement, as the missed-words list shows it.
struct MissedWordView {
    int row = 0;       ///< the word's row in the book, from 0
    QString japanese;  ///< the meaning asked
    QString answer;    ///< the typed answer as judged
    QString expected;  ///< the right answer
};

/// The words of the session's set answered wrong at their first judgement, in the order asked;
/// a word asked twice in a small set is listed once, with its first answer.
QList<MissedWordView> MissedWordViews(const QuizSession &session);

/// The words of the set that just ended that were answered wrong at their first judgement: the
/// meaning, the typed answer with its differences marked, the right answer and the keys of the
/// accented letters missed. Double click or F8 on a row asks to edit its word.
class MissedWordsPanel : public QFrame
{
    Q_OBJECT

public:
    /// A cell shows at most this many code units of a text, then "…": wrapping a word of a
    /// hundred thousand characters into a row would stop the window for seconds.
    static constexpr qsizetype kShownUnits = 300;
    /// text as a cell shows it, cut after kShownUnits code units (never inside a pair).
    static QString ShownCellText(const QString &text);

    enum Column { JapaneseColumn, AnswerColumn, ExpectedColumn, AccentColumn };

    MissedWordsPanel(const Settings &settings, QWidget *parent);

    void ShowMissed(const QList<MissedWordView> &words);
    /// Whether 学習の記録 can open: a set of words from several books (【今日の復習】) has no
    /// single book whose record it could show, so the button is disabled with the reason.
    void SetRecordAvailable(bool available);
    /// F8 from the window while the list shows: asks to edit the selected word, if any.
    void EditCurrentWord();

signals:
    /// Edit the word at row of the book (from 0).
    void EditWordRequested(int row);
    /// 問題に戻る.
    void BackRequested();
    /// Enter in the list: on to what NEXT does.
    void ContinueRequested();
    /// 学習の記録: the record of the book being trained.
    void RecordRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void EditWord(int tableRow);
    void FitRows();

    const Settings &settings_;
    QList<MissedWordView> words_;
    QLabel *MissedHeadingLabel = nullptr;
    QTableWidget *MissedWordsTable = nullptr;
    QLabel *MissedLegendLabel = nullptr;
    QLabel *MissedEditNoteLabel = nullptr;
    QPushButton *RecordButton = nullptr;
    QPushButton *BackToQuestionBtn = nullptr;
};
