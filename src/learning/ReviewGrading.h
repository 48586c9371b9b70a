#pragma once

#include "learning/FsrsScheduler.h"

#include <QString>
#include <QStringView>

#include <optional>

/// How quick a right answer must be to count as easy: at most this share of the time the
/// learner usually takes for an answer of its length (their median time per character times
/// the characters). The median already holds the learner's usual pause before typing; answers
/// vary around it by a fifth or so from word to word, so only one clearly faster than usual,
/// recalled at once rather than pieced together, passes 0.6.
inline constexpr double QuickAnswerShare = 0.6;

/// A text without its accents and other combining marks: decomposed (NFD), the marks dropped,
/// composed again. "café" gives "cafe". Letters of their own such as ß, ø or æ stay as they are:
/// typing "ss" for "ß" is a wrong letter, not a missed mark.
QString WithoutMarks(QStringView text);

/// The grade of a typed answer, as the memory model takes it, from what the learner typed
/// against the expected answer:
/// - wrong: Again;
/// - wrong only by accents or marks ("cafe" for "café", or a mark too many): Hard;
/// - right: Good;
/// - right and quick for its length (see QuickAnswerShare): Easy. Without the answer's time or
///   the learner's median yet, a right answer is Good.
/// Right is the judge's rule: without the characters up to U+0020 at either end, not empty and
/// equal code unit by code unit.
ReviewGrade GradeOfAnswer(QStringView typed, QStringView expected, std::optional<qint64> answerMilliseconds,
                          std::optional<double> medianMillisecondsPerCharacter);
