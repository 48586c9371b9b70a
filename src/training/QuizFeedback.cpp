/*
 * Builds, places and shows the feedback widgets beside the quiz: two coloured squares at the left
 * and right edges, four texts that sit on them (an answer pair and a verdict pair), and two
 * pictures below. The constructor creates all of them hidden in the quiz area. ShowAnswer and
 * ShowVerdict both colour the squares through ShowSquares and show their own pair of texts, and
 * ShowVerdict also paints the pictures. PlaceText positions a text inside its square, both when
 * the text is shown and from Layout, so Layout must run again whenever the width changes.
 */
#include "training/QuizFeedback.h"

#include "dialogs/InstalledFonts.h"
#include "pads/TShape.h"
#include "training/QuizRandom.h"
#include "training/VerdictFigures.h"

#include <QLabel>
#include <QPainter>

namespace {

// Side of each square in pixels; Layout also adds it to kPictureGap to get the pictures' top.
constexpr int kSquareSize = 100;
constexpr int kPictureGap = 8;  // between a square and the picture below it

// Creates a label that parent owns and gives it an object name; the caller keeps only the raw
// pointer.
QLabel *NamedLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

QuizFeedback::QuizFeedback(QWidget *quizArea)
{
    // Looping over the members' addresses lets one body create both squares and name each one
    // after the member it fills.
    for (TShape **square : {&Shape2, &Shape3}) {
        *square = new TShape(quizArea);
        (*square)->setObjectName(square == &Shape2 ? QStringLiteral("Shape2") : QStringLiteral("Shape3"));
    }
    Label5 = NamedLabel(quizArea, "Label5");
    Label6 = NamedLabel(quizArea, "Label6");
    Label29 = NamedLabel(quizArea, "Label29");
    Label30 = NamedLabel(quizArea, "Label30");
    // Their font comes with each feedback (ShowSquares).
    WomanImage = NamedLabel(quizArea, "WomanImage");
    ManImage = NamedLabel(quizArea, "ManImage");
    // Nothing shows until some feedback is asked for; the positions come later from Layout.
    HideSquares();
    HidePictures();
}

void QuizFeedback::ShowAnswer(bool correct)
{
    // AnswerFeedbackFor supplies the colour and the two texts, and the answer pair Label5 and
    // Label6 carries them.
    const AnswerFeedback feedback = AnswerFeedbackFor(correct);
    ShowSquares(feedback.squares, Label5, feedback.left, Label6, feedback.right);
}

void QuizFeedback::ShowVerdict(const SetVerdict &verdict, QuizRandom &random)
{
    ShowSquares(verdict.squares, Label29, verdict.left, Label30, verdict.right);
    // ClearPictures: the man's picture over white, the woman's over black; a perfect set draws
    // each picture's pose on its own.
    const auto draw = [&](QLabel *image, bool man, const QColor &background) {
        // A perfect set takes 5 plus random.NextBelow(3), drawn again on each call, so the two
        // pictures may differ; otherwise both use verdict.picture.
        const int pose = verdict.perfect ? 5 + random.NextBelow(3) : verdict.picture;
        // The pixmap takes the label's current size, which Layout sets; any part of it that the
        // figure does not cover shows the background colour.
        QPixmap picture(image->size());
        picture.fill(background);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, VerdictFigure(man, pose));
        painter.end();
        image->setPixmap(picture);
        // The chosen pose stays on the label as a dynamic property and can be read back with
        // property("pose").
        image->setProperty("pose", pose);
        image->show();
        image->raise();
    };
    draw(ManImage, true, Qt::white);
    draw(WomanImage, false, Qt::black);
}

void QuizFeedback::ShowSquares(quint32 colour, QLabel *left, const FeedbackText &leftText, QLabel *right,
                               const FeedbackText &rightText)
{
    for (TShape *square : {Shape2, Shape3}) {
        // Brush and pen share the colour, so the 1-pixel outline does not show as a separate edge.
        square->SetBrush(QColor::fromRgb(colour));
        square->SetPen(QColor::fromRgb(colour), 1);
        square->show();
    }
    const auto show = [this](QLabel *label, TShape *square, const FeedbackText &text) {
        label->setText(text.text);
        label->setFont(InstalledFont(QStringLiteral("ＭＳ Ｐゴシック"), text.size));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(text.colour));
        label->setPalette(palette);
        // PlaceText calls adjustSize, so it must come after the text and font are set, because the
        // label's size depends on both.
        PlaceText(label, square);
        label->show();
        // Raising keeps the text above its square, which is a sibling widget in the same area.
        label->raise();
    };
    show(left, Shape2, leftText);
    show(right, Shape3, rightText);
}

void QuizFeedback::HideSquares()
{
    // The pictures are left as they are; HidePictures hides them separately.
    for (QWidget *control : std::initializer_list<QWidget *>{Shape2, Shape3, Label5, Label6, Label29, Label30})
        control->hide();
}

void QuizFeedback::HidePictures()
{
    WomanImage->hide();
    ManImage->hide();
}

void QuizFeedback::PlaceText(QLabel *label, const QWidget *square) const
{
    // Verdict texts are recognised by pointer identity and go in the lower half of the square;
    // answer texts go in the upper half.
    const bool verdict = label == Label29 || label == Label30;
    const int half = square->height() / 2;
    label->adjustSize();
    // With a 100-high square at y 0 and a 20-high label, half is 50: an answer's top is (50-20)/2
    // = 15 and a verdict's is 65; for a 60-high verdict label the top would be 45, and the bound
    // lowers it to 100-60 = 40.
    const int top = square->y() + (verdict ? half : 0) + (half - label->height()) / 2;
    // Horizontal centring: a square at x 0, 100 wide, and a label 80 wide give x 10.
    label->move(square->x() + (square->width() - label->width()) / 2,
                qBound(square->y(), top, square->y() + square->height() - label->height()));
}

void QuizFeedback::Layout(int width)
{
    // The left square sits at the origin and the right one is flush with width; with width 300 the
    // right one starts at x 200.
    Shape2->setGeometry(0, 0, kSquareSize, kSquareSize);
    Shape3->setGeometry(width - kSquareSize, 0, kSquareSize, kSquareSize);
    // All four texts are placed again, hidden or not, because their squares may have moved.
    for (auto [label, square] :
         {std::pair{Label5, Shape2}, std::pair{Label6, Shape3}, std::pair{Label29, Shape2}, std::pair{Label30, Shape3}})
        PlaceText(label, square);
    // The pictures below the squares, each at its window edge.
    const int picturesTop = kSquareSize + kPictureGap;
    WomanImage->setGeometry(0, picturesTop, 97, 100);
    // The man's picture is right-aligned at width minus its own width of 97.
    ManImage->setGeometry(width - 97, picturesTop, 97, 100);
}
