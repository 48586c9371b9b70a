/*
 * Builds the silver procedure panel and slides it up or down over its parent quiz area. Place sets
 * the geometry from panelHeight_, anchored to the quiz area's bottom, and rewraps the lines
 * whenever the width has changed. OpenTimerTimer ticks every 20 ms. When the panel is not raised,
 * each tick shrinks it by 15 px toward 1; when raised, each tick grows it by 30 px toward full
 * height. At the end of a slide it flips raised_ and emits SlidUp or SlidDown. The labels are
 * placed by hand rather than by a layout.
 */
#include "training/ProcedurePanel.h"

#include "dialogs/InstalledFonts.h"

#include <QLabel>
#include <QTimer>

namespace {

constexpr int kProcedureLeft = 70;  // the numbered lines

/// A line of the panel wraps within the panel. It is measured only when the panel is laid out:
/// measuring at start-up would load the panel's fonts, while the panel is first seen only on
/// the training page.
QLabel *ProcedureLine(QWidget *panel, const char *name, const QString &text)
{
    auto *label = new QLabel(text, panel);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

/// Gives a wrapped line the panel's width right of left and the height of its lines, at least
/// minHeight; returns its bottom.
int PlaceProcedureLine(QLabel *label, int left, int top, int panelWidth, int minHeight)
{
    // At least 80 px wide, keeping 8 px free on the right. For example, a 500 px panel with left
    // 70 gives 500 - 70 - 8 = 422.
    const int width = qMax(80, panelWidth - left - 8);
    // heightForWidth gives the wrapped text's height at that width.
    label->setGeometry(left, top, width, qMax(minHeight, label->heightForWidth(width)));
    return top + label->height();
}

}  // namespace

ProcedurePanel::ProcedurePanel(QWidget *quizArea) : QFrame(quizArea)
{
    setObjectName(QStringLiteral("Panel16"));
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0C0C0));
    silver.setColor(QPalette::WindowText, Qt::black);  // readable on silver in a dark theme too
    setPalette(silver);
    QFont font = InstalledFont(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    setFont(font);
    auto *heading = new QLabel(QStringLiteral("■手順："), this);
    heading->setObjectName(QStringLiteral("Label13"));
    heading->move(8, 14);
    const struct {
        const char *name;
        QString text;
    } lines[] = {
        {"Label14", {}},
        {"Label15",
         QStringLiteral(
             "2. 上の問題選択ボックスで単語帳を選ぶと、単語をランダムに並び替え10問一単位で勝負セットを作ります。")},
        {"Label16", QStringLiteral("3. STARTボタンを押すと、最初の問題が表示されます。")},
        {"Label17", QStringLiteral("4. 解答欄にタイピングで答え、最後にエンターキーを押すと、判定されます。")},
        {"Label18", QStringLiteral("5. 解答欄にカーソルがある状態でエンターキーを押すと次の問題に移行可能です。")},
        {"Label31",
         QStringLiteral("6. 10問終了すると、次の勝負に移行できます。全勝負終了すると並び替え再挑戦が可能です。")},
    };
    for (const auto &line : lines)
        procedureLines_.push_back(ProcedureLine(this, line.name, line.text));
    // The first and last steps, kept so that the caption and the note's position can reach them.
    Label14 = procedureLines_.front();
    Label31 = procedureLines_.back();
    Label33 = ProcedureLine(this, "Label33",
                            QStringLiteral("7. 登録単語が10問未満の単語帳は、重複を許し乱数を使い10問の勝負を作ります。"
                                           "仮勝負の位置付けです。"));
    QFont blue = font;
    blue.setPixelSize(15);
    Label33->setFont(blue);
    QPalette bluePalette = Label33->palette();
    bluePalette.setColor(QPalette::WindowText, QColor(0x0000FF));
    Label33->setPalette(bluePalette);
    // Hidden until ShowProvisionalNote shows it.
    Label33->hide();

    OpenTimer = new QTimer(this);
    OpenTimer->setObjectName(QStringLiteral("OpenTimer"));
    OpenTimer->setInterval(20);
    connect(OpenTimer, &QTimer::timeout, this, &ProcedurePanel::OpenTimerTimer);
}

void ProcedurePanel::CaptionFolderStep(bool dictionaryNames)
{
    Label14->setText(
        dictionaryNames
            ? QStringLiteral(
                  "1. 学習はフォルダ単位で行います。単語帳ページで[会話][辞書][語彙]から一つを選んで下さい。")
            : QStringLiteral(
                  "1. 学習はフォルダ単位で行います。単語帳ページで[会話][文法][語彙]から一つを選んで下さい。"));
    // Before the first layout there is nothing to redo; Place will wrap the lines then.
    if (procedureWidth_ > 0)
        LayoutProcedureLines();
}

void ProcedurePanel::ShowProvisionalNote(bool shown)
{
    Label33->setVisible(shown);
}

void ProcedurePanel::LayoutProcedureLines()
{
    // Records the width wrapped for, so that Place rewraps only when the width changes.
    procedureWidth_ = width();
    int top = 14;
    for (QLabel *line : procedureLines_)
        top = PlaceProcedureLine(line, kProcedureLeft, top, procedureWidth_, 20) + 10;
    // The note on provisional sets stands apart from the six steps.
    PlaceProcedureLine(Label33, kProcedureLeft, Label31->y() + Label31->height() + 30, procedureWidth_, 24);
}

void ProcedurePanel::Lower()
{
    OpenTimer->stop();
    raised_ = false;
    StretchToQuizArea();
    Place();
}

void ProcedurePanel::StretchToQuizArea()
{
    panelHeight_ = parentWidget()->height();
}

void ProcedurePanel::Slide()
{
    OpenTimer->start();
}

void ProcedurePanel::Place()
{
    const QWidget *quizArea = parentWidget();
    const int width = quizArea->width(), height = quizArea->height();
    // Outside a slide, and while not raised, the panel follows the quiz area's height so that it
    // keeps covering the area after a resize.
    if (!raised_ && !OpenTimer->isActive())
        panelHeight_ = height;
    // Anchored to the bottom: a quiz area 400 high with panelHeight_ 100 puts the panel at y 300.
    setGeometry(0, height - panelHeight_, width, panelHeight_);
    if (this->width() != procedureWidth_)
        LayoutProcedureLines();
    raise();
}

void ProcedurePanel::OpenTimerTimer()
{
    if (!isVisible()) {
        Place();  // docked at the bottom until the page shows again
        return;
    }
    const int height = parentWidget()->height();
    if (!raised_) {
        if (panelHeight_ > 1) {
            // From 400, 26 ticks leave 10, the 27th clamps to 1, and the next tick ends the slide.
            panelHeight_ = qMax(1, panelHeight_ - 15);
            Place();
            return;
        }
        panelHeight_ = 1;
        emit SlidUp();
        raised_ = true;
    } else {
        if (panelHeight_ < height) {
            // Grows twice as fast as it shrinks, clamped to the quiz area's height.
            panelHeight_ = qMin(height, panelHeight_ + 30);
            Place();
            return;
        }
        panelHeight_ = height;
        raised_ = false;
        emit SlidDown();
    }
    // A last Place at the final height before the timer stops.
    Place();
    OpenTimer->stop();
}
