#pragma once

#include <QFrame>
#include <QList>

class QLabel;
class QTimer;

/// The procedure panel (Panel16): the numbered steps of the training on silver, covering the
/// quiz area while no set runs. START slides it up out of the way (OpenTimer) and the end of a
/// pass slides it down again.
class ProcedurePanel : public QFrame
{
    Q_OBJECT

public:
    /// A panel over quizArea, its parent, covering it.
    explicit ProcedurePanel(QWidget *quizArea);

    /// The first step names the folders: 辞書 when dictionaryNames, else 文法.
    void CaptionFolderStep(bool dictionaryNames);
    /// The note on provisional sets, for a book of fewer words than a set.
    void ShowProvisionalNote(bool shown);
    /// "↑": slid up out of the quiz area; "↓" while it covers it or slides.
    bool Raised() const { return raised_; }
    /// Counts as covering the quiz area, without moving; the next layout places it so.
    void SetLowered() { raised_ = false; }
    /// Covers the quiz area at once, a slide stopped.
    void Lower();
    /// The panel's height is the quiz area's: a slide up starts from there.
    void StretchToQuizArea();
    /// Starts the slide: up out of the quiz area when it covers it, down over it when raised.
    void Slide();
    /// Places the panel in the quiz area, covering it or as far as its slide has come, on top.
    void Place();

signals:
    /// The slide up has ended: the quiz area shows.
    void SlidUp();
    /// The slide down has ended: the panel covers the quiz area again.
    void SlidDown();

private:
    void OpenTimerTimer();
    /// Wraps the procedure lines to the panel's width and stacks them, the note on provisional
    /// sets last.
    void LayoutProcedureLines();

    bool raised_ = false;
    int panelHeight_ = 0;     ///< the height while it slides
    int procedureWidth_ = 0;  ///< the width the procedure lines were wrapped for; 0 before

    QLabel *Label14 = nullptr, *Label31 = nullptr, *Label33 = nullptr;
    QList<QLabel *> procedureLines_;  ///< the six numbered steps, Label14 to Label31
    QTimer *OpenTimer = nullptr;
};
