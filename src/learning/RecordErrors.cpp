/*
 * Sorts the SQLite driver's errors into the record's problem kinds. PrimaryCode reduces a native
 * code to its primary result, which KindOnOpen and KindOnWrite map, and SystemText picks the words
 * shown with the problem.
 */
#include "learning/RecordErrors.h"

namespace learning_record {

int PrimaryCode(const QSqlError &error)
{
    bool ok = false;
    // A native code of 261 gives 261 & 0xff = 5 (busy); a code that is empty or not a number gives
    // -1, which matches no SqliteCode.
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;  // an extended code keeps the primary code in its low byte
}

QString SystemText(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

RecordProblem::Kind KindOnOpen(const QSqlError &error)
{
    switch (PrimaryCode(error)) {
    case SqliteBusy:
    case SqliteLocked: return RecordProblem::Kind::Locked;
    case SqliteCorrupt:
    case SqliteNotADatabase: return RecordProblem::Kind::Damaged;
    default: return RecordProblem::Kind::CannotOpen;
    }
}

RecordProblem::Kind KindOnWrite(const QSqlError &error)
{
    const int code = PrimaryCode(error);
    return code == SqliteBusy || code == SqliteLocked ? RecordProblem::Kind::Locked : RecordProblem::Kind::WriteFailed;
}

}  // namespace learning_record
