#pragma once

#include "learning/LearningTypes.h"
#include "learning/StabilityBands.h"

#include <QString>

class LearningRecord;

/// How many words of a book file stand in each band of memory stability, and how many were
/// never asked: the file read as the training reads it, its words matched to the record by their
/// texts. What the 習得 column and 学習の記録 count.
BandCounts CountBookBands(const LearningRecord &record, const BookKey &key, const QString &path);
