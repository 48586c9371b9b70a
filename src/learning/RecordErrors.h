#pragma once

#include "learning/LearningTypes.h"

#include <QSqlError>
#include <QString>

namespace learning_record {

/// SQLite's primary result codes, which the driver reports as the native error code.
enum SqliteCode { SqliteError = 1, SqliteBusy = 5, SqliteLocked = 6, SqliteCorrupt = 11, SqliteNotADatabase = 26 };

/// The primary result code of an error, -1 when the driver gave none.
int PrimaryCode(const QSqlError &error);
/// The database's own words for an error, else the driver's.
QString SystemText(const QSqlError &error);
/// What an error met while opening the file means for the record.
RecordProblem::Kind KindOnOpen(const QSqlError &error);
/// What an error met inside a write means for the record.
RecordProblem::Kind KindOnWrite(const QSqlError &error);

}  // namespace learning_record
