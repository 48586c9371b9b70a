/*
 * Grades a typed answer for the memory model. The answer is trimmed and compared with the expected
 * text, a mismatch is compared again through WithoutMarks, and an exact match is graded by its
 * time against the learner's median per character.
 */
#include "learning/ReviewGrading.h"

#include "lib/ULib.h"

QString WithoutMarks(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (QStringView::size_type i = 0; i < decomposed.size(); ++i) {
        // Marks of the supplementary planes come as surrogate pairs: judge the code point.
        char32_t c = decomposed.at(i).unicode();
        // A high surrogate followed by a low one is judged as one code point and its two units are
        // kept or dropped together; a lone surrogate is judged by its own unit.
        const bool pair =
            QChar::isHighSurrogate(c) && i + 1 < decomposed.size() && decomposed.at(i + 1).isLowSurrogate();
        if (pair)
            c = QChar::surrogateToUcs4(decomposed.at(i), decomposed.at(i + 1));
        const QChar::Category category = QChar::category(c);
        const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                          category == QChar::Mark_Enclosing;
        if (!mark) {
            bare.append(decomposed.at(i));
            if (pair)
                bare.append(decomposed.at(i + 1));
        }
        if (pair)
            ++i;
    }
    return bare.normalized(QString::NormalizationForm_C);
}

ReviewGrade GradeOfAnswer(QStringView typed, QStringView expected, std::optional<qint64> answerMilliseconds,
                          std::optional<double> medianMillisecondsPerCharacter)
{
    const QString trimmed = ULib::TrimBlanks(typed);
    if (trimmed.isEmpty())
        return ReviewGrade::Again;
    if (trimmed != expected)
        return WithoutMarks(trimmed) == WithoutMarks(expected) ? ReviewGrade::Hard : ReviewGrade::Again;
    // A missing or negative time, or a median that is not above zero (NaN included, since the
    // negated comparison catches it), leaves a right answer Good.
    if (!answerMilliseconds || !medianMillisecondsPerCharacter || *answerMilliseconds < 0 ||
        !(*medianMillisecondsPerCharacter > 0))
        return ReviewGrade::Good;
    // Characters as the learner types them: code points, not UTF-16 units.
    const qsizetype characters = expected.toString().toUcs4().size();
    // With a median of 300 ms per character and a five-character answer, the limit is 0.6 × 300 ×
    // 5 = 900 ms: 850 ms gives Easy and 950 ms gives Good.
    const double quickLimit = QuickAnswerShare * *medianMillisecondsPerCharacter * double(characters);
    return double(*answerMilliseconds) <= quickLimit ? ReviewGrade::Easy : ReviewGrade::Good;
}
