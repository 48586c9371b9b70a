#include "learning/LearningRecord.h"

#include "learning/LearningLogging.h"
#include "learning/LearningSchema.h"
#include "learning/ReviewGrading.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

const QString kDriver = QStringLiteral("QSQLITE");

/// A file held by another program answers within this time instead of freezing the window.
const QString kConnectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=100");

/// SQLite's primary result codes, which the driver reports as the native error code.
enum SqliteCode { SqliteError = 1, SqliteBusy = 5, SqliteLocked = 6, SqliteCorrupt = 11, SqliteNotADatabase = 26 };

int PrimaryCode(const QSqlError &error)
{
    bool ok = false;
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

/// The driver binds a null QString as SQL NULL; the record's texts are never NULL, so an empty
/// text from a book matches the same word every time.
/// Texts go into the record through UTF-8, which has no lone surrogate, and SQLite reads U+FFFE
/// and U+FFFF back as U+FFFD: each of these, and the escape character itself (the noncharacter
/// U+FDEF), is written as the escape and four hex digits, so that any UTF-16 text comes back as
/// it went in (any other text is stored as it stands).
constexpr char16_t kEscape = 0xFDEF;

bool Escaped(QChar c)
{
    return c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF || c.unicode() == kEscape;
}

QString Text(const QString &text)
{
    if (text.isNull())
        return QStringLiteral("");
    QString stored;
    stored.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            stored += c;
            stored += text[++i];
        } else if (Escaped(c)) {
            stored += QChar(kEscape);
            stored += QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        } else {
            stored += c;
        }
    }
    return stored;
}

/// A text read back from the record: the escapes of Text undone.
QString FromStored(const QString &stored)
{
    if (!stored.contains(QChar(kEscape)))
        return stored;
    QString text;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        bool number = false;
        const ushort unit = i + 4 < stored.size() ? stored.mid(i + 1, 4).toUShort(&number, 16) : 0;
        if (stored[i] == kEscape && number) {
            text += QChar(unit);
            i += 4;
        } else {
            text += stored[i];
        }
    }
    return text;
}

qint64 Millis(const QDateTime &time)
{
    return (time.isValid() ? time : QDateTime::currentDateTimeUtc()).toMSecsSinceEpoch();
}

QDateTime FromMillis(qint64 millis)
{
    return QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC);
}

/// The memory model's grade of a judgement: from the typed answer against the expected one
/// when the caller knows it, else from the verdict alone. The judge's verdict stands: a right
/// answer is never graded below Good, a wrong one never above Hard.
ReviewGrade GradeOf(const JudgementRecord &judgement)
{
    if (judgement.expected.isEmpty())
        return judgement.correct ? ReviewGrade::Good : ReviewGrade::Again;
    const ReviewGrade grade = GradeOfAnswer(judgement.answer, judgement.expected, judgement.answerMilliseconds,
                                            judgement.medianMsPerCharacter);
    if (judgement.correct)
        return std::max(grade, ReviewGrade::Good);
    return grade == ReviewGrade::Hard ? ReviewGrade::Hard : ReviewGrade::Again;
}

/// A box goes up on a right answer only once per calendar day: repeats within a review of a few
/// words would otherwise carry a word missed a minute ago to the top box. A clock set back
/// (the last raise dated later) counts as another day, so it never holds a word back for long.
int NextBox(int box, bool correct, const std::optional<qint64> &raisedMs, const QDateTime &at, bool &raised)
{
    raised = false;
    if (!correct)
        return 0;
    if (raisedMs && FsrsScheduler::CalendarDaysBetween(FromMillis(*raisedMs), at) == 0)
        return box;
    raised = true;
    return std::min(box + 1, TopBox);
}

QString NewConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("quillmaren.learning.%1").arg(counter.fetchAndAddRelaxed(1));
}

}  // namespace

struct LearningRecord::Impl {
    /// The statements of every write, prepared once at the open.
    struct Statements {
        explicit Statements(const QSqlDatabase &db)
            : findBook(db), insertBook(db), retitleBook(db), findWord(db), insertWord(db), insertJudgement(db),
              moveBox(db), insertSet(db), findMemory(db), writeMemory(db)
        {
        }
        QSqlQuery findBook, insertBook, retitleBook, findWord, insertWord, insertJudgement, moveBox, insertSet,
            findMemory, writeMemory;
    };
    /// Why an open leaves the file alone: the kind and the database's words.
    using Refused = std::pair<RecordProblem::Kind, QString>;

    explicit Impl(double desiredRetention) : scheduler(desiredRetention) {}

    FsrsScheduler scheduler;
    QString connection;
    QString path;
    QSqlDatabase db;
    std::unique_ptr<Statements> statements;
    bool available = false;
    std::optional<RecordProblem> problem;
    /// The error of the statement that failed inside a write.
    QSqlError failure;

    ~Impl() { Close(); }

    /// Every query goes before the connection is removed, as Qt requires.
    void Close()
    {
        available = false;
        statements.reset();
        if (db.isValid()) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
        }
    }

    std::optional<RecordProblem> FailOpen(RecordProblem::Kind kind, const QString &text)
    {
        Close();
        problem = RecordProblem{kind, path, text};
        qCWarning(lcLearning) << "The learning record is not kept:" << path << int(kind) << text;
        return problem;
    }

    std::optional<RecordProblem> OpenFile();
    /// Why a file must be left as it is, from what its inspection found.
    static std::optional<Refused> Refusal(const learning_schema::Inspection &inspection);
    QSqlError SetConnectionPragmas();
    /// Brings an empty or older file up to date in one transaction, or says why not.
    std::optional<Refused> UpgradeUnderLock();
    bool Prepare();

    bool Run(QSqlQuery &query)
    {
        if (query.exec())
            return true;
        failure = query.lastError();
        return false;
    }
    bool Run(const QString &sql)
    {
        QSqlQuery query(db);
        if (query.exec(sql))
            return true;
        failure = query.lastError();
        return false;
    }

    /// Runs work in one write transaction. On any failure the transaction is rolled back and
    /// the record becomes unavailable: later writes return false at once.
    template <typename Work> bool Write(Work work)
    {
        if (!available)
            return false;
        if (Run(QStringLiteral("BEGIN IMMEDIATE")) && work() && Run(QStringLiteral("COMMIT")))
            return true;
        const QSqlError error = failure;
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));  // nothing to roll back when BEGIN failed
        Close();
        problem = RecordProblem{KindOnWrite(error), path, SystemText(error)};
        qCWarning(lcLearning) << "The learning record stops:" << path << SystemText(error);
        return false;
    }

    /// The book's row, made on its first write; its title follows the book's.
    bool WriteBook(const BookKey &book, qint64 &bookId);
    /// The word's row, box and last raise, made at box 0 on its first write.
    bool WriteWord(qint64 bookId, const WordKey &word, qint64 &wordId, int &box, std::optional<qint64> &raisedMs);
    /// Moves the word's memory state by a judgement.
    bool ScheduleWord(qint64 bookId, qint64 wordId, ReviewGrade grade, const QDateTime &when, const QDateTime &now);
    /// Each word's memory state from the first judgements of its log, as RecordJudgement would
    /// have moved it: for a record from before the states were kept.
    bool ReplayMemory();
    static void Store(QSqlQuery &query, qint64 bookId, qint64 wordId, const MemoryState &state);
    /// The due words where condition holds, in order (an ORDER BY with an optional LIMIT).
    QList<DueWord> Due(const QString &condition, const QVariantList &values,
                       const QString &order = QStringLiteral("m.due_ms, m.word_id")) const;
    /// The condition of the due words by a time, of one language when it is given.
    static QString DueCondition(const QDateTime &by, const QString &language, QVariantList &values);

    std::optional<qint64> BookId(const BookKey &book) const;

    /// Runs one statement with bound values inside a write.
    bool Exec(QSqlQuery &query, const QString &sql, const QVariantList &values);
    bool Exec(const QString &sql, const QVariantList &values)
    {
        QSqlQuery query(db);
        return Exec(query, sql, values);
    }
    /// The row of a book or of a word of a book inside a write; none when it has no record.
    bool FindBook(const BookKey &book, std::optional<qint64> &bookId);
    bool FindWord(qint64 bookId, const WordKey &word, std::optional<qint64> &wordId);
    /// Moves a word's row to a book and texts; when a row of those texts is there already,
    /// the two become one (see RenameWord).
    bool CarryWord(qint64 wordId, qint64 toBookId, const WordKey &newWord);
    /// Carries each (old, new) word's record from one book to the other (or the same) in one
    /// transaction.
    bool CarryWords(const BookKey &from, const BookKey &to, const QList<std::pair<WordKey, WordKey>> &moves);
    /// Moves a book's row to a key that no book file can have.
    bool Detach(qint64 bookId);
    /// Whether a book has a recorded word whose box meets condition (against TopBox).
    bool HasWordsWhere(const BookKey &book, const QString &condition) const;
    QSqlQuery Select(const QString &sql) const
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(sql);
        return query;
    }
    bool RunRead(QSqlQuery &query) const
    {
        if (query.exec())
            return true;
        qCWarning(lcLearning) << "A read of the learning record failed:" << SystemText(query.lastError());
        return false;
    }
};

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

bool LearningRecord::Impl::WriteBook(const BookKey &book, qint64 &bookId)
{
    Statements &s = *statements;
    s.findBook.bindValue(0, book.language);
    s.findBook.bindValue(1, book.folder);
    s.findBook.bindValue(2, book.fileName);
    if (!Run(s.findBook))
        return false;
    if (s.findBook.next()) {
        bookId = s.findBook.value(0).toLongLong();
        const bool renamed = s.findBook.value(1).toString() != Text(book.title);
        s.findBook.finish();
        if (!renamed)
            return true;
        s.retitleBook.bindValue(0, Text(book.title));
        s.retitleBook.bindValue(1, bookId);
        return Run(s.retitleBook);
    }
    s.findBook.finish();
    s.insertBook.bindValue(0, book.language);
    s.insertBook.bindValue(1, book.folder);
    s.insertBook.bindValue(2, book.fileName);
    s.insertBook.bindValue(3, Text(book.title));
    if (!Run(s.insertBook))
        return false;
    bookId = s.insertBook.lastInsertId().toLongLong();
    return true;
}

bool LearningRecord::Impl::WriteWord(qint64 bookId, const WordKey &word, qint64 &wordId, int &box,
                                     std::optional<qint64> &raisedMs)
{
    Statements &s = *statements;
    s.findWord.bindValue(0, bookId);
    s.findWord.bindValue(1, Text(word.foreign));
    s.findWord.bindValue(2, Text(word.japanese));
    if (!Run(s.findWord))
        return false;
    if (s.findWord.next()) {
        wordId = s.findWord.value(0).toLongLong();
        box = s.findWord.value(1).toInt();
        raisedMs = s.findWord.value(2).isNull() ? std::nullopt : std::optional(s.findWord.value(2).toLongLong());
        s.findWord.finish();
        return true;
    }
    s.findWord.finish();
    s.insertWord.bindValue(0, bookId);
    s.insertWord.bindValue(1, Text(word.foreign));
    s.insertWord.bindValue(2, Text(word.japanese));
    if (!Run(s.insertWord))
        return false;
    wordId = s.insertWord.lastInsertId().toLongLong();
    box = 0;
    raisedMs.reset();
    return true;
}

void LearningRecord::Impl::Store(QSqlQuery &query, qint64 bookId, qint64 wordId, const MemoryState &state)
{
    query.bindValue(0, bookId);
    query.bindValue(1, wordId);
    query.bindValue(2, state.memory.difficulty);
    query.bindValue(3, state.memory.stability);
    query.bindValue(4, state.lastReview.toMSecsSinceEpoch());
    query.bindValue(5, state.due.toMSecsSinceEpoch());
}

bool LearningRecord::Impl::ScheduleWord(qint64 bookId, qint64 wordId, ReviewGrade grade, const QDateTime &when,
                                        const QDateTime &now)
{
    Statements &s = *statements;
    s.findMemory.bindValue(0, wordId);
    if (!Run(s.findMemory))
        return false;
    MemoryState state;
    if (s.findMemory.next()) {
        state.memory = Memory{s.findMemory.value(1).toDouble(), s.findMemory.value(0).toDouble()};
        state.lastReview = FromMillis(s.findMemory.value(2).toLongLong());
        state.due = FromMillis(s.findMemory.value(3).toLongLong());
    }
    s.findMemory.finish();
    const MemoryState next = scheduler.Schedule(state, grade, when, now);
    if (!state.IsNew() && next.memory.stability == state.memory.stability &&
        next.memory.difficulty == state.memory.difficulty && next.lastReview == state.lastReview &&
        next.due == state.due)
        return true;  // a repeat the same day: nothing to write
    Store(s.writeMemory, bookId, wordId, next);
    return Run(s.writeMemory);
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
    QSqlQuery write(db);
    write.prepare(QStringLiteral("INSERT OR REPLACE INTO memory (book_id, word_id, difficulty, stability,"
                                 " last_review_ms, due_ms) VALUES (?, ?, ?, ?, ?, ?)"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    qint64 bookId = 0;
    qint64 wordId = -1;
    MemoryState state;
    const auto store = [&] { return state.IsNew() || (Store(write, bookId, wordId, state), Run(write)); };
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

std::optional<qint64> LearningRecord::Impl::BookId(const BookKey &book) const
{
    if (!available || !book.IsValid())
        return std::nullopt;
    QSqlQuery query =
        Select(QStringLiteral("SELECT id FROM books WHERE language = ? AND folder = ? AND file_name = ?"));
    query.bindValue(0, book.language);
    query.bindValue(1, book.folder);
    query.bindValue(2, book.fileName);
    if (!RunRead(query) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

bool LearningRecord::Impl::HasWordsWhere(const BookKey &book, const QString &condition) const
{
    const std::optional<qint64> bookId = BookId(book);
    if (!bookId)
        return false;
    QSqlQuery query =
        Select(QStringLiteral("SELECT EXISTS (SELECT 1 FROM words WHERE book_id = ? AND %1)").arg(condition));
    query.bindValue(0, *bookId);
    query.bindValue(1, TopBox);
    return RunRead(query) && query.next() && query.value(0).toBool();
}

bool LearningRecord::Impl::Exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        failure = query.lastError();
        return false;
    }
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    return Run(query);
}

bool LearningRecord::Impl::FindBook(const BookKey &book, std::optional<qint64> &bookId)
{
    Statements &s = *statements;
    s.findBook.bindValue(0, book.language);
    s.findBook.bindValue(1, book.folder);
    s.findBook.bindValue(2, book.fileName);
    if (!Run(s.findBook))
        return false;
    bookId = s.findBook.next() ? std::optional(s.findBook.value(0).toLongLong()) : std::nullopt;
    s.findBook.finish();
    return true;
}

bool LearningRecord::Impl::FindWord(qint64 bookId, const WordKey &word, std::optional<qint64> &wordId)
{
    Statements &s = *statements;
    s.findWord.bindValue(0, bookId);
    s.findWord.bindValue(1, Text(word.foreign));
    s.findWord.bindValue(2, Text(word.japanese));
    if (!Run(s.findWord))
        return false;
    wordId = s.findWord.next() ? std::optional(s.findWord.value(0).toLongLong()) : std::nullopt;
    s.findWord.finish();
    return true;
}

bool LearningRecord::Impl::CarryWord(qint64 wordId, qint64 toBookId, const WordKey &newWord)
{
    std::optional<qint64> targetId;
    if (!FindWord(toBookId, newWord, targetId))
        return false;
    if (targetId == wordId)
        return true;
    if (!targetId)
        return Exec(QStringLiteral("UPDATE words SET book_id = ?, foreign_text = ?, japanese = ? WHERE id = ?"),
                    {toBookId, Text(newWord.foreign), Text(newWord.japanese), wordId}) &&
               Exec(QStringLiteral("UPDATE judgements SET book_id = ? WHERE word_id = ?"), {toBookId, wordId}) &&
               Exec(QStringLiteral("UPDATE memory SET book_id = ? WHERE word_id = ?"), {toBookId, wordId});

    // Two words made one: the whole log stays, under the row of the new texts; the box and the
    // memory state are those of the word the log knows better.
    QSqlQuery counts(db);
    if (!Exec(counts,
              QStringLiteral("SELECT (SELECT COUNT(*) FROM judgements WHERE word_id = ?),"
                             " (SELECT COUNT(*) FROM judgements WHERE word_id = ?)"),
              {wordId, *targetId}) ||
        !counts.next())
        return false;
    const bool editedWins = counts.value(0).toLongLong() >= counts.value(1).toLongLong();
    counts.finish();
    if (editedWins) {
        if (!Exec(QStringLiteral("UPDATE words SET (box, first_judged_ms, raised_ms) ="
                                 " (SELECT box, first_judged_ms, raised_ms FROM words WHERE id = ?) WHERE id = ?"),
                  {wordId, *targetId}) ||
            !Exec(QStringLiteral("DELETE FROM memory WHERE word_id = ?"), {*targetId}) ||
            !Exec(QStringLiteral("UPDATE memory SET word_id = ?, book_id = ? WHERE word_id = ?"),
                  {*targetId, toBookId, wordId}))
            return false;
    } else if (!Exec(QStringLiteral("DELETE FROM memory WHERE word_id = ?"), {wordId})) {
        return false;
    }
    return Exec(QStringLiteral("UPDATE judgements SET word_id = ?, book_id = ? WHERE word_id = ?"),
                {*targetId, toBookId, wordId}) &&
           Exec(QStringLiteral("DELETE FROM words WHERE id = ?"), {wordId});
}

bool LearningRecord::Impl::Detach(qint64 bookId)
{
    return Exec(QStringLiteral("UPDATE books SET file_name = file_name || '/' || ? WHERE id = ?"),
                {QUuid::createUuid().toString(QUuid::WithoutBraces), bookId});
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

bool LearningRecord::RecordJudgement(const JudgementRecord &judgement)
{
    if (!impl_->available)
        return false;
    // A line that is no word, or a book without a name, has nothing to be known by.
    if (judgement.word.foreign.isEmpty() || !judgement.book.IsValid())
        return true;
    const qint64 time = Millis(judgement.time);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime when = std::min(FromMillis(time), now);
    return impl_->Write([&] {
        qint64 bookId = 0;
        qint64 wordId = 0;
        int box = 0;
        std::optional<qint64> raisedMs;
        if (!impl_->WriteBook(judgement.book, bookId) ||
            !impl_->WriteWord(bookId, judgement.word, wordId, box, raisedMs))
            return false;
        Impl::Statements &s = *impl_->statements;
        s.insertJudgement.bindValue(0, bookId);
        s.insertJudgement.bindValue(1, wordId);
        s.insertJudgement.bindValue(2, Text(judgement.answer));
        s.insertJudgement.bindValue(3, judgement.correct ? 1 : 0);
        s.insertJudgement.bindValue(4, judgement.first ? 1 : 0);
        s.insertJudgement.bindValue(5, time);
        s.insertJudgement.bindValue(6, QUuid::createUuid().toString(QUuid::WithoutBraces));
        if (!impl_->Run(s.insertJudgement))
            return false;
        if (!judgement.first)
            return true;  // a second try at the same question moves neither box nor memory
        bool raised = false;
        s.moveBox.bindValue(0, NextBox(box, judgement.correct, raisedMs, when, raised));
        s.moveBox.bindValue(1, time);
        const std::optional<qint64> raisedNow = raised ? std::optional(when.toMSecsSinceEpoch()) : raisedMs;
        s.moveBox.bindValue(2, raisedNow ? QVariant(*raisedNow) : QVariant(QMetaType::fromType<qint64>()));
        s.moveBox.bindValue(3, wordId);
        return impl_->Run(s.moveBox) && impl_->ScheduleWord(bookId, wordId, GradeOf(judgement), when, now);
    });
}

bool LearningRecord::RecordSet(const BookKey &book, const SetRecord &set)
{
    if (!impl_->available)
        return false;
    if (!book.IsValid())
        return true;
    return impl_->Write([&] {
        qint64 bookId = 0;
        if (!impl_->WriteBook(book, bookId))
            return false;
        Impl::Statements &s = *impl_->statements;
        s.insertSet.bindValue(0, bookId);
        s.insertSet.bindValue(1, std::clamp(set.score, 0, 100));
        s.insertSet.bindValue(2, set.review ? 1 : 0);
        s.insertSet.bindValue(3, Millis(set.finished));
        return impl_->Run(s.insertSet);
    });
}

bool LearningRecord::Impl::CarryWords(const BookKey &from, const BookKey &to,
                                      const QList<std::pair<WordKey, WordKey>> &moves)
{
    if (!available)
        return false;
    // A book without a name or a word without text has no record to carry or to take.
    if (!from.IsValid() || !to.IsValid())
        return true;
    return Write([&] {
        std::optional<qint64> fromId;
        if (!FindBook(from, fromId))
            return false;
        if (!fromId)
            return true;
        std::optional<qint64> toId;
        for (const auto &[oldWord, newWord] : moves) {
            if (oldWord.foreign.isEmpty() || newWord.foreign.isEmpty())
                continue;
            std::optional<qint64> wordId;
            if (!FindWord(*fromId, oldWord, wordId))
                return false;
            if (!wordId)
                continue;
            // The other book's row is made only when a word brings a record to it.
            if (!toId) {
                qint64 id = 0;
                if (!WriteBook(to, id))
                    return false;
                toId = id;
            }
            if (!CarryWord(*wordId, *toId, newWord))
                return false;
        }
        return true;
    });
}

bool LearningRecord::RenameWord(const BookKey &book, const WordKey &oldWord, const WordKey &newWord)
{
    if (oldWord == newWord)
        return impl_->available;
    return impl_->CarryWords(book, book, {{oldWord, newWord}});
}

bool LearningRecord::MoveWords(const BookKey &fromBook, const BookKey &toBook, const QList<WordKey> &words)
{
    QList<std::pair<WordKey, WordKey>> moves;
    moves.reserve(words.size());
    for (const WordKey &word : words)
        moves.append({word, word});
    return impl_->CarryWords(fromBook, toBook, moves);
}

bool LearningRecord::ForgetBook(const BookKey &book)
{
    if (!impl_->available)
        return false;
    if (!book.IsValid())
        return true;
    return impl_->Write([&] {
        std::optional<qint64> bookId;
        if (!impl_->FindBook(book, bookId))
            return false;
        if (!bookId)
            return true;
        // The rows that point at others go first: the foreign keys are checked.
        for (const QString &sql :
             {QStringLiteral("DELETE FROM memory WHERE book_id = ?"),
              QStringLiteral("DELETE FROM judgements WHERE book_id = ?"),
              QStringLiteral("DELETE FROM sets WHERE book_id = ?"),
              QStringLiteral("DELETE FROM words WHERE book_id = ?"), QStringLiteral("DELETE FROM books WHERE id = ?")})
            if (!impl_->Exec(sql, {*bookId}))
                return false;
        return true;
    });
}

bool LearningRecord::DetachBook(const BookKey &book)
{
    if (!impl_->available)
        return false;
    if (!book.IsValid())
        return true;
    return impl_->Write([&] {
        std::optional<qint64> bookId;
        if (!impl_->FindBook(book, bookId))
            return false;
        return !bookId || impl_->Detach(*bookId);
    });
}

bool LearningRecord::RenameBook(const BookKey &oldKey, const BookKey &newKey)
{
    if (!impl_->available)
        return false;
    if (!oldKey.IsValid() || !newKey.IsValid())
        return true;
    return impl_->Write([&] {
        std::optional<qint64> oldId;
        std::optional<qint64> newId;
        if (!impl_->FindBook(oldKey, oldId) || !impl_->FindBook(newKey, newId))
            return false;
        if (!oldId)
            return true;
        if (newId && *newId != *oldId && !impl_->Detach(*newId))
            return false;
        return impl_->Exec(
            QStringLiteral("UPDATE books SET language = ?, folder = ?, file_name = ?, title = ? WHERE id = ?"),
            {newKey.language, newKey.folder, newKey.fileName, Text(newKey.title), *oldId});
    });
}

QHash<WordKey, int> LearningRecord::Boxes(const BookKey &book) const
{
    QHash<WordKey, int> boxes;
    const std::optional<qint64> bookId = impl_->BookId(book);
    if (!bookId)
        return boxes;
    QSqlQuery query = impl_->Select(QStringLiteral("SELECT foreign_text, japanese, box FROM words WHERE book_id = ?"));
    query.bindValue(0, *bookId);
    if (!impl_->RunRead(query))
        return boxes;
    while (query.next())
        boxes.insert(WordKey{FromStored(query.value(0).toString()), FromStored(query.value(1).toString())},
                     query.value(2).toInt());
    return boxes;
}

bool LearningRecord::KnowsBook(const BookKey &book) const
{
    return impl_->BookId(book).has_value();
}

bool LearningRecord::HasWordsBelowTop(const BookKey &book) const
{
    return impl_->HasWordsWhere(book, QStringLiteral("box < ?"));
}

bool LearningRecord::HasWordsInTop(const BookKey &book) const
{
    return impl_->HasWordsWhere(book, QStringLiteral("box = ?"));
}

QList<ReviewWord> LearningRecord::ReviewWords(const BookKey &book, const QList<WordKey> &words, int limit) const
{
    QList<ReviewWord> chosen;
    const std::optional<qint64> bookId = limit > 0 ? impl_->BookId(book) : std::nullopt;
    if (!bookId)
        return chosen;
    // Each word's first row: walking backwards, an earlier row overwrites a later one.
    QHash<WordKey, int> firstRow;
    firstRow.reserve(words.size());
    for (qsizetype row = words.size() - 1; row >= 0; --row)
        if (!words[row].foreign.isEmpty())
            firstRow.insert(words[row], int(row));

    QSqlQuery query = impl_->Select(
        QStringLiteral("SELECT foreign_text, japanese, box, first_judged_ms FROM words WHERE book_id = ? AND box < ?"));
    query.bindValue(0, *bookId);
    query.bindValue(1, TopBox);
    if (!impl_->RunRead(query))
        return chosen;
    // Box, then the time of the last first judgement (never judged first counts as oldest), then row.
    std::vector<std::tuple<int, qint64, int>> candidates;
    while (query.next()) {
        const auto row =
            firstRow.constFind(WordKey{FromStored(query.value(0).toString()), FromStored(query.value(1).toString())});
        if (row == firstRow.cend())
            continue;  // deleted from the book: kept in the record, no longer asked
        const qint64 time = query.value(3).isNull() ? std::numeric_limits<qint64>::min() : query.value(3).toLongLong();
        candidates.emplace_back(query.value(2).toInt(), time, *row);
    }
    const auto end = candidates.begin() + std::min<qsizetype>(limit, qsizetype(candidates.size()));
    std::partial_sort(candidates.begin(), end, candidates.end());
    for (auto it = candidates.begin(); it != end; ++it)
        chosen.append(ReviewWord{std::get<2>(*it), std::get<0>(*it)});
    return chosen;
}

BoxCounts LearningRecord::CountBoxes(const BookKey &book, const QList<WordKey> &words) const
{
    BoxCounts counts;
    const QHash<WordKey, int> boxes = Boxes(book);
    // Every row counts: a word the book holds twice is counted twice, in its one box.
    for (const WordKey &word : words) {
        if (word.foreign.isEmpty())
            continue;
        const auto box = boxes.constFind(word);
        if (box == boxes.cend())
            ++counts.notAsked;
        else
            ++counts.inBox[std::clamp(*box, 0, TopBox)];
    }
    return counts;
}

BandCounts LearningRecord::CountBands(const BookKey &book, const QList<WordKey> &words) const
{
    QHash<WordKey, StabilityBand> bands;
    if (const std::optional<qint64> bookId = impl_->BookId(book)) {
        QSqlQuery query =
            impl_->Select(QStringLiteral("SELECT w.foreign_text, w.japanese, m.stability"
                                         " FROM words w LEFT JOIN memory m ON m.word_id = w.id WHERE w.book_id = ?"));
        query.bindValue(0, *bookId);
        if (impl_->RunRead(query)) {
            while (query.next()) {
                const QVariant stability = query.value(2);
                bands.insert(WordKey{FromStored(query.value(0).toString()), FromStored(query.value(1).toString())},
                             BandOfStability(stability.isNull() ? 0.0 : stability.toDouble()));
            }
        }
    }
    BandCounts counts;
    // Every row counts: a word the book holds twice is counted twice, in its one band.
    for (const WordKey &word : words) {
        if (word.foreign.isEmpty())
            continue;
        ++counts[bands.value(word, StabilityBand::NotAsked)];
    }
    return counts;
}

QList<SetRecord> LearningRecord::SetScores(const BookKey &book) const
{
    QList<SetRecord> sets;
    const std::optional<qint64> bookId = impl_->BookId(book);
    if (!bookId)
        return sets;
    QSqlQuery query = impl_->Select(
        QStringLiteral("SELECT score, review, finished_ms FROM sets WHERE book_id = ? ORDER BY finished_ms, id"));
    query.bindValue(0, *bookId);
    if (!impl_->RunRead(query))
        return sets;
    while (query.next())
        sets.append(
            SetRecord{query.value(0).toInt(), query.value(1).toBool(), FromMillis(query.value(2).toLongLong())});
    return sets;
}

QHash<WordKey, MemoryState> LearningRecord::MemoryStates(const BookKey &book) const
{
    QHash<WordKey, MemoryState> states;
    const std::optional<qint64> bookId = impl_->BookId(book);
    if (!bookId)
        return states;
    QSqlQuery query = impl_->Select(
        QStringLiteral("SELECT w.foreign_text, w.japanese, m.difficulty, m.stability, m.last_review_ms, m.due_ms"
                       " FROM memory m JOIN words w ON w.id = m.word_id WHERE m.book_id = ?"));
    query.bindValue(0, *bookId);
    if (!impl_->RunRead(query))
        return states;
    while (query.next())
        states.insert(WordKey{FromStored(query.value(0).toString()), FromStored(query.value(1).toString())},
                      MemoryState{Memory{query.value(3).toDouble(), query.value(2).toDouble()},
                                  FromMillis(query.value(4).toLongLong()), FromMillis(query.value(5).toLongLong())});
    return states;
}

/// A detached book (its file name holds "/", which no file name does) has no words due: its
/// file is gone or belongs to another book now.
QList<DueWord> LearningRecord::Impl::Due(const QString &condition, const QVariantList &values,
                                         const QString &order) const
{
    QList<DueWord> due;
    if (!available)
        return due;
    QSqlQuery query =
        Select(QStringLiteral("SELECT b.language, b.folder, b.file_name, b.title, w.foreign_text, w.japanese,"
                              " m.difficulty, m.stability, m.last_review_ms, m.due_ms"
                              " FROM memory m JOIN words w ON w.id = m.word_id JOIN books b ON b.id = m.book_id"
                              " WHERE %1 AND instr(b.file_name, '/') = 0 ORDER BY %2")
                   .arg(condition, order));
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    if (!RunRead(query))
        return due;
    while (query.next())
        due.append(
            DueWord{BookKey{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                            FromStored(query.value(3).toString())},
                    WordKey{FromStored(query.value(4).toString()), FromStored(query.value(5).toString())},
                    MemoryState{Memory{query.value(7).toDouble(), query.value(6).toDouble()},
                                FromMillis(query.value(8).toLongLong()), FromMillis(query.value(9).toLongLong())}});
    return due;
}

QList<DueWord> LearningRecord::DueWords(const BookKey &book, const QDateTime &by) const
{
    const std::optional<qint64> bookId = impl_->BookId(book);
    if (!bookId)
        return {};
    return impl_->Due(QStringLiteral("m.book_id = ? AND m.due_ms <= ?"), {*bookId, Millis(by)});
}

QString LearningRecord::Impl::DueCondition(const QDateTime &by, const QString &language, QVariantList &values)
{
    values = {Millis(by)};
    if (language.isEmpty())
        return QStringLiteral("m.due_ms <= ?");
    values.append(language);
    return QStringLiteral("m.due_ms <= ? AND b.language = ?");
}

QList<DueWord> LearningRecord::DueWords(const QDateTime &by, const QString &language) const
{
    QVariantList values;
    const QString condition = Impl::DueCondition(by, language, values);
    return impl_->Due(condition, values);
}

int LearningRecord::CountDueWords(const QDateTime &by, const QString &language) const
{
    if (!impl_->available)
        return 0;
    QVariantList values;
    QSqlQuery query = impl_->Select(QStringLiteral("SELECT COUNT(*) FROM memory m JOIN books b ON b.id = m.book_id"
                                                   " WHERE %1 AND instr(b.file_name, '/') = 0")
                                        .arg(Impl::DueCondition(by, language, values)));
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    if (!impl_->RunRead(query) || !query.next())
        return 0;
    return query.value(0).toInt();
}

QList<DueWord> LearningRecord::WeakestDueWords(const QDateTime &by, const QString &language, int limit) const
{
    if (limit <= 0)
        return {};
    QVariantList values;
    const QString condition = Impl::DueCondition(by, language, values);
    // The order of WeakestFirst, so that the first few are those it would put first.
    return impl_->Due(condition, values, QStringLiteral("m.stability, m.due_ms, m.word_id LIMIT %1").arg(limit));
}
