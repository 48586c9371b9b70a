// The learning record's open: the file checked and opened, an empty or older schema brought up
// to date (memory states filled from the log), the write statements prepared; and the record's
// life around it.
#include "learning/LearningRecordImpl.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace learning_record;

namespace {

const QString kDriver = QStringLiteral("QSQLITE");

/// A file held by another program answers within this time instead of freezing the window.
const QString kConnectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=100");

QString NewConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("quillmaren.learning.%1").arg(counter.fetchAndAddRelaxed(1));
}

}  // namespace

void LearningRecord::Impl::Close()
{
    available = false;
    statements.reset();
    if (db.isValid()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }
}

std::optional<RecordProblem> LearningRecord::Impl::FailOpen(RecordProblem::Kind kind, const QString &text)
{
    Close();
    problem = RecordProblem{kind, path, text};
    qCWarning(lcLearning) << "The learning record is not kept:" << path << int(kind) << text;
    return problem;
}

std::optional<RecordProblem> LearningRecord::Impl::OpenFile()
{
    using Kind = RecordProblem::Kind;
    if (!QSqlDatabase::isDriverAvailable(kDriver))
        return FailOpen(Kind::NoDriver, kDriver);
    const QFileInfo info(path);
    if (info.exists()) {
        // Only a regular file the program may write: a pipe or device would block or never end.
        if (!info.isFile())
            return FailOpen(Kind::CannotOpen, QStringLiteral("not a regular file"));
        QFile probe(path);
        if (!probe.open(QIODevice::ReadWrite))
            return FailOpen(Kind::CannotOpen, probe.errorString());
    } else if (!QDir().mkpath(info.absolutePath())) {
        return FailOpen(Kind::CannotOpen, QStringLiteral("cannot create the folder"));
    }

    connection = NewConnectionName();
    db = QSqlDatabase::addDatabase(kDriver, connection);
    db.setDatabaseName(path);
    db.setConnectOptions(kConnectOptions);
    if (!db.open())
        return FailOpen(KindOnOpen(db.lastError()), SystemText(db.lastError()));

    // Read before anything is written: a file that is not ours, or newer, stays as it is.
    const learning_schema::Inspection inspection = learning_schema::Inspect(db);
    if (auto refused = Refusal(inspection))
        return FailOpen(refused->first, refused->second);
    // A file of our version whose tables have other columns cannot take our statements;
    // compiling them only reads the schema.
    const bool current = inspection.version == learning_schema::CurrentVersion();
    if (current && !Prepare())
        return FailOpen(Kind::Damaged, SystemText(failure));

    // An older file is brought up to date before the journal mode is set: a file whose tables
    // refuse the steps is left byte for byte as it was.
    if (!current) {
        if (auto refused = UpgradeUnderLock())
            return FailOpen(refused->first, refused->second);
    }
    if (const QSqlError error = SetConnectionPragmas(); error.isValid())
        return FailOpen(KindOnOpen(error), SystemText(error));
    available = true;
    return std::nullopt;
}

std::optional<LearningRecord::Impl::Refused>
LearningRecord::Impl::Refusal(const learning_schema::Inspection &inspection)
{
    if (inspection.error.isValid())
        return std::pair{KindOnOpen(inspection.error), SystemText(inspection.error)};
    if (inspection.version > learning_schema::CurrentVersion())
        return std::pair{RecordProblem::Kind::NewerSchema, QStringLiteral("user_version %1").arg(inspection.version)};
    if (inspection.foreignTables)
        return std::pair{RecordProblem::Kind::Damaged, QStringLiteral("the tables are not the learning record's")};
    return std::nullopt;
}

QSqlError LearningRecord::Impl::SetConnectionPragmas()
{
    QSqlQuery pragma(db);
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !pragma.next())
        return pragma.lastError();
    // A file system without shared memory keeps the rollback journal: slower, still safe.
    if (pragma.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        qCWarning(lcLearning) << "The learning record keeps the journal mode" << pragma.value(0).toString();
    pragma.finish();
    // In WAL mode NORMAL loses no committed transaction when the process is killed.
    if (!pragma.exec(QStringLiteral("PRAGMA synchronous = NORMAL")) ||
        !pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return pragma.lastError();
    return {};
}

std::optional<LearningRecord::Impl::Refused> LearningRecord::Impl::UpgradeUnderLock()
{
    // Looked at again under the write lock, then brought up to date in one transaction.
    if (!Run(QStringLiteral("BEGIN IMMEDIATE")))
        return std::pair{KindOnOpen(failure), SystemText(failure)};
    const learning_schema::Inspection inspection = learning_schema::Inspect(db);
    auto refused = Refusal(inspection);
    if (!refused) {
        const QSqlError stepError = learning_schema::Upgrade(db, inspection.version);
        if (stepError.isValid()) {
            // A step that SQLite cannot run on these tables (other columns): they are not ours.
            const bool foreign = PrimaryCode(stepError) == SqliteError;
            refused = std::pair{foreign ? RecordProblem::Kind::Damaged : KindOnOpen(stepError), SystemText(stepError)};
        } else if (!Prepare()) {
            // Tables that took the steps but not our statements are not ours either: compiled
            // before the commit, so such a file stays as it was.
            refused = std::pair{RecordProblem::Kind::Damaged, SystemText(failure)};
        } else if ((inspection.version >= 2 || ReplayMemory()) && Run(QStringLiteral("COMMIT"))) {
            return std::nullopt;
        } else {
            refused = std::pair{KindOnOpen(failure), SystemText(failure)};
        }
    }
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return refused;
}

bool LearningRecord::Impl::Prepare()
{
    statements = std::make_unique<Statements>(db);
    Statements &s = *statements;
    const std::pair<QSqlQuery *, QString> all[] = {
        {&s.findBook, "SELECT id, title FROM books WHERE language = ? AND folder = ? AND file_name = ?"},
        {&s.insertBook, "INSERT INTO books (language, folder, file_name, title) VALUES (?, ?, ?, ?)"},
        {&s.retitleBook, "UPDATE books SET title = ? WHERE id = ?"},
        {&s.findWord, "SELECT id, box, raised_ms FROM words WHERE book_id = ? AND foreign_text = ? AND japanese = ?"},
        {&s.insertWord, "INSERT INTO words (book_id, foreign_text, japanese, box) VALUES (?, ?, ?, 0)"},
        {&s.insertJudgement, "INSERT INTO judgements (book_id, word_id, answer, correct, first, time_ms, uid)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?)"},
        {&s.moveBox, "UPDATE words SET box = ?, first_judged_ms = ?, raised_ms = ? WHERE id = ?"},
        {&s.insertSet, "INSERT INTO sets (book_id, score, review, finished_ms) VALUES (?, ?, ?, ?)"},
        {&s.findMemory, "SELECT difficulty, stability, last_review_ms, due_ms FROM memory WHERE word_id = ?"},
        {&s.writeMemory, "INSERT OR REPLACE INTO memory (book_id, word_id, difficulty, stability, last_review_ms,"
                         " due_ms) VALUES (?, ?, ?, ?, ?, ?)"},
    };
    for (const auto &[query, sql] : all) {
        query->setForwardOnly(true);
        if (!query->prepare(sql)) {
            failure = query->lastError();
            return false;
        }
    }
    return true;
}

bool LearningRecord::Impl::ReplayMemory()
{
    QSqlQuery log(db);
    log.setForwardOnly(true);
    if (!log.exec(QStringLiteral("SELECT book_id, word_id, correct, time_ms FROM judgements WHERE first = 1"
                                 " ORDER BY word_id, time_ms, id"))) {
        failure = log.lastError();
        return false;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    qint64 bookId = 0;
    qint64 wordId = -1;
    MemoryState state;
    const auto store = [&] { return state.IsNew() || WriteMemory(bookId, wordId, state); };
    while (log.next()) {
        if (log.value(1).toLongLong() != wordId) {
            if (!store())
                return false;
            state = MemoryState{};
            bookId = log.value(0).toLongLong();
            wordId = log.value(1).toLongLong();
        }
        const ReviewGrade grade = log.value(2).toBool() ? ReviewGrade::Good : ReviewGrade::Again;
        state = scheduler.Schedule(state, grade, FromMillis(log.value(3).toLongLong()), now);
    }
    if (log.lastError().isValid()) {
        failure = log.lastError();
        return false;
    }
    return store();
}

LearningRecord::LearningRecord(double desiredRetention) : impl_(std::make_unique<Impl>(desiredRetention)) {}

LearningRecord::~LearningRecord() = default;

std::optional<RecordProblem> LearningRecord::Open(const QString &path)
{
    impl_->Close();
    impl_->problem.reset();
    impl_->path = path;
    return impl_->OpenFile();
}

bool LearningRecord::Available() const
{
    return impl_->available;
}

std::optional<RecordProblem> LearningRecord::Problem() const
{
    return impl_->problem;
}

void LearningRecord::SetDesiredRetention(double retention)
{
    impl_->scheduler.SetDesiredRetention(retention);
}

double LearningRecord::DesiredRetention() const
{
    return impl_->scheduler.DesiredRetention();
}
