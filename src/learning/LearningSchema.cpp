#include "learning/LearningSchema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace learning_schema {
namespace {

/// A random (version 4) UUID in SQL, lower-case with hyphens as QUuid writes it: the id of a
/// judgement written by an older program or by another writer that names none.
QString NewUuidSql()
{
    return QStringLiteral("lower(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' ||"
                          " substr(hex(randomblob(2)), 2) || '-' || substr('89ab', 1 + (random() & 3), 1) ||"
                          " substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)))");
}

/// The columns every version's judgements hold; a version adds its own after them.
QString JudgementColumns()
{
    return QStringLiteral(" id INTEGER PRIMARY KEY,"
                          " book_id INTEGER NOT NULL REFERENCES books (id),"
                          " word_id INTEGER NOT NULL REFERENCES words (id),"
                          " answer TEXT NOT NULL,"
                          " correct INTEGER NOT NULL CHECK (correct IN (0, 1)),"
                          " first INTEGER NOT NULL CHECK (first IN (0, 1)),"
                          " time_ms INTEGER NOT NULL");
}

/// A word's history in time order (and the foreign key's check), made again with the table.
QString JudgementsByWord()
{
    return QStringLiteral("CREATE INDEX judgements_by_word ON judgements (word_id, time_ms)");
}

/// The steps: Steps()[n] takes a file of version n to version n + 1.
const QList<QStringList> &Steps()
{
    static const QList<QStringList> steps{
        // 0 → 1: books by language, folder and file name; words by book and texts with their
        // box; every judgement; every finished set. Times are milliseconds since the epoch (UTC).
        {
            QStringLiteral("CREATE TABLE books ("
                           " id INTEGER PRIMARY KEY,"
                           " language TEXT NOT NULL,"
                           " folder TEXT NOT NULL,"
                           " file_name TEXT NOT NULL,"
                           " title TEXT NOT NULL DEFAULT '',"
                           " UNIQUE (language, folder, file_name))"),
            QStringLiteral("CREATE TABLE words ("
                           " id INTEGER PRIMARY KEY,"
                           " book_id INTEGER NOT NULL REFERENCES books (id),"
                           " foreign_text TEXT NOT NULL,"
                           " japanese TEXT NOT NULL,"
                           " box INTEGER NOT NULL DEFAULT 0 CHECK (box BETWEEN 0 AND 4),"
                           " first_judged_ms INTEGER,"
                           " UNIQUE (book_id, foreign_text, japanese))"),
            // The review choice and the box counts: a book's words by box, oldest first.
            QStringLiteral("CREATE INDEX words_by_box ON words (book_id, box, first_judged_ms)"),
            QStringLiteral("CREATE TABLE judgements (%1)").arg(JudgementColumns()),
            JudgementsByWord(),
            QStringLiteral("CREATE TABLE sets ("
                           " id INTEGER PRIMARY KEY,"
                           " book_id INTEGER NOT NULL REFERENCES books (id),"
                           " score INTEGER NOT NULL CHECK (score BETWEEN 0 AND 100),"
                           " review INTEGER NOT NULL CHECK (review IN (0, 1)),"
                           " finished_ms INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX sets_by_book ON sets (book_id, finished_ms)"),
        },
        // 1 → 2: every judgement gets a unique id, so that a log merged twice counts nothing
        // twice (the table is built again: SQLite adds no column with a computed default); a
        // word's box remembers when it last went up, so that it goes up once a day; and each
        // word's memory state (the record fills it from the log after this step).
        {
            QStringLiteral("CREATE TABLE judgements_2 (%1, uid TEXT NOT NULL DEFAULT (%2))")
                .arg(JudgementColumns(), NewUuidSql()),
            QStringLiteral("INSERT INTO judgements_2 (id, book_id, word_id, answer, correct, first, time_ms)"
                           " SELECT id, book_id, word_id, answer, correct, first, time_ms FROM judgements"),
            QStringLiteral("DROP TABLE judgements"),
            QStringLiteral("ALTER TABLE judgements_2 RENAME TO judgements"),
            JudgementsByWord(),
            QStringLiteral("CREATE UNIQUE INDEX judgements_by_uid ON judgements (uid)"),
            // Before this step a box could go up any number of times a day: a word above box 0
            // counts as raised at its last first judgement.
            QStringLiteral("ALTER TABLE words ADD COLUMN raised_ms INTEGER"),
            QStringLiteral("UPDATE words SET raised_ms = first_judged_ms WHERE box > 0"),
            QStringLiteral("CREATE TABLE memory ("
                           " word_id INTEGER PRIMARY KEY REFERENCES words (id),"
                           " book_id INTEGER NOT NULL REFERENCES books (id),"
                           " difficulty REAL NOT NULL,"
                           " stability REAL NOT NULL,"
                           " last_review_ms INTEGER NOT NULL,"
                           " due_ms INTEGER NOT NULL)"),
            // The words due by a time, of one book or of all.
            QStringLiteral("CREATE INDEX memory_by_book_due ON memory (book_id, due_ms)"),
            QStringLiteral("CREATE INDEX memory_by_due ON memory (due_ms)"),
        },
    };
    return steps;
}

/// The tables every version since the first holds.
const QStringList &RecordTables()
{
    static const QStringList tables{"books", "words", "judgements", "sets"};
    return tables;
}

}  // namespace

int CurrentVersion()
{
    return int(Steps().size());
}

Inspection Inspect(const QSqlDatabase &db)
{
    Inspection inspection;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        inspection.error = query.lastError();
        return inspection;
    }
    inspection.version = query.value(0).toInt();
    query.finish();
    // SQLite's own objects (sqlite_sequence, sqlite_stat1 …) say nothing about who made the file.
    if (!query.exec(
            QStringLiteral("SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))) {
        inspection.error = query.lastError();
        return inspection;
    }
    QStringList tables;
    bool anyObject = false;
    while (query.next()) {
        anyObject = true;
        if (query.value(0).toString() == QLatin1String("table"))
            tables.append(query.value(1).toString());
    }
    if (inspection.version == 0) {
        inspection.foreignTables = anyObject;
    } else if (inspection.version <= CurrentVersion()) {
        for (const QString &table : RecordTables())
            if (!tables.contains(table))
                inspection.foreignTables = true;
    }
    return inspection;
}

QSqlError Upgrade(const QSqlDatabase &db, int fromVersion, int toVersion)
{
    QSqlQuery query(db);
    for (int version = fromVersion; version < std::min(toVersion, CurrentVersion()); ++version) {
        for (const QString &statement : Steps()[version])
            if (!query.exec(statement))
                return query.lastError();
        // A pragma takes no bound values; the number is ours.
        if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1)))
            return query.lastError();
    }
    return {};
}

}  // namespace learning_schema
