#pragma once

#include <QLineEdit>

#include <limits>

/// Lets a one-line field hold text of any length. A line edit cuts its text at 32 767
/// characters unless told otherwise, and a field that shows a word of a book and is written
/// back would cut the word without a word.
inline void HoldAnyLength(QLineEdit *field)
{
    field->setMaxLength(std::numeric_limits<int>::max());
}
