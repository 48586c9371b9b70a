/*
 * Reads the book file as training does, keys its lines, and lets the record count the bands.
 */
#include "training/BookLearning.h"

#include "learning/LearningRecord.h"
#include "training/TrainingBook.h"

BandCounts CountBookBands(const LearningRecord &record, const BookKey &key, const QString &path)
{
    return record.CountBands(key, WordKeysOfLines(ReadTrainingBook(path).lines));
}
