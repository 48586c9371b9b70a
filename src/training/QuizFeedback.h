#pragma once

#include "training/Verdict.h"

class QLabel;
class QWidget;
class QuizRandom;
class TShape;

/// The feedback beside the quiz, in the quiz area (Panel11): a square at each side in the
/// colour of a judged answer or of a set's verdict with a text on each, and under the verdict
/// a picture below each square. The widgets belong to the quiz area.
class QuizFeedback
{
public:
    /// The squares, texts and pictures in quizArea, all hidden.
    explicit QuizFeedback(QWidget *quizArea);

    /// A judged answer: right or wrong on both squares.
    void ShowAnswer(bool correct);
    /// A set's verdict on both squares and its pictures; for a perfect set each picture draws a
    /// pose of its own from random.
    void ShowVerdict(const SetVerdict &verdict, QuizRandom &random);
    /// The squares and their texts go.
    void HideSquares();
    void HidePictures();
    /// The squares at the quiz area's sides, width apart, their texts on them, the pictures
    /// below them.
    void Layout(int width);

private:
    /// The two squares in a colour and a text centred on each, in its colour and size.
    void ShowSquares(quint32 colour, QLabel *left, const FeedbackText &leftText, QLabel *right,
                     const FeedbackText &rightText);
    /// A text centred in its half of its square: the answer's above, the verdict's below.
    void PlaceText(QLabel *label, const QWidget *square) const;

    TShape *Shape2 = nullptr, *Shape3 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr;    ///< the answer's texts
    QLabel *Label29 = nullptr, *Label30 = nullptr;  ///< the verdict's texts
    QLabel *WomanImage = nullptr, *ManImage = nullptr;
};
