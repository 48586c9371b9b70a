// The record follows a word and a book through the program's edits: a word's texts edited (or
// two words made one), words moved to another book, a book forgotten, detached so that a new
// book of its name starts clean, renamed or retitled.
#include "learning/LearningRecord.h"

#include "learning/RecordFixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace record_fixture;

/// Judges a word once a day from day `fromDay` on: '+' right, '-' wrong, each a first judgement.
bool Judge(LearningRecord &record, const WordKey &word, const QString &verdicts, int fromDay = 0,
           const BookKey &book = Book())
{
    for (qsizetype i = 0; i < verdicts.size(); ++i)
        if (!record.RecordJudgement(
                JudgementRecord{book, word, word.foreign, verdicts[i] == u'+', true, kStart.addDays(fromDay + i)}))
            return false;
    return true;
}

/// A look into the file beside the record, as only a test needs it.
class FileLook : public OtherConnection
{
public:
    using OtherConnection::OtherConnection;
    /// How many judgements the record holds under a word's foreign text.
    qint64 Judgements(const QString &foreign) const
    {
        return Value(QStringLiteral("SELECT COUNT(*) FROM judgements j JOIN words w ON w.id = j.word_id"
                                    " WHERE w.foreign_text = ?"),
                     {foreign})
            .toLongLong();
    }
};

bool SameState(const MemoryState &a, const MemoryState &b)
{
    return a.memory.stability == b.memory.stability && a.memory.difficulty == b.memory.difficulty &&
           a.lastReview == b.lastReview && a.due == b.due;
}

}  // namespace

class tst_RecordFollowsWord : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    int file_ = 0;
    QString path_;

private slots:
    void init()
    {
        // Each test a file of its own: nothing of one run reaches the next.
        path_ = dir_.filePath(QStringLiteral("Learning%1.sqlite").arg(++file_));
    }

    void renamedWordKeepsItsRecord()
    {
        LearningRecord record;
        QVERIFY(!record.Open(path_));
        QVERIFY(Judge(record, Word("chat"), "++-++"));
        QVERIFY(Judge(record, Word("chien"), "+"));
        const int box = record.Boxes(Book()).value(Word("chat"));
        const MemoryState state = record.MemoryStates(Book()).value(Word("chat"));

        const WordKey edited{QStringLiteral("chat"), QStringLiteral("ねこ（猫）")};
        QVERIFY(record.RenameWord(Book(), Word("chat"), edited));
        const QHash<WordKey, int> boxes = record.Boxes(Book());
        QVERIFY(!boxes.contains(Word("chat")));
        QCOMPARE(boxes.value(edited, -1), box);
        QCOMPARE(boxes.value(Word("chien"), -1), 1);  // the other words stay as they were
        QVERIFY(SameState(record.MemoryStates(Book()).value(edited), state));
        {
            FileLook look(path_);
            QCOMPARE(look.Judgements("chat"), 5);
            QCOMPARE(look.Value("SELECT COUNT(*) FROM words").toInt(), 2);
        }
        // The word goes on from its carried box: one up on the next day.
        QVERIFY(Judge(record, edited, "+", 10));
        QCOMPARE(record.Boxes(Book()).value(edited), box + 1);

        // A word without a record, or an edit that changes nothing, is no failure and writes
        // nothing.
        QVERIFY(record.RenameWord(Book(), Word("never"), Word("asked")));
        QVERIFY(record.RenameWord(Book(QStringLiteral("other.utx")), Word("chien"), Word("dog")));
        QVERIFY(record.RenameWord(Book(), edited, edited));
        QVERIFY(!record.Boxes(Book()).contains(Word("asked")));
        QVERIFY(!record.KnowsBook(Book(QStringLiteral("other.utx"))));
    }

    void twoWordsMadeOne_data()
    {
        // The edited word and the word whose texts it takes, each judged once a day.
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("editedWins");
        QTest::addRow("the edited word judged more") << "+++"
                                                     << "-" << true;
        QTest::addRow("the other word judged more") << "+"
                                                    << "++" << false;
        QTest::addRow("a tie keeps the edited word") << "++"
                                                     << "--" << true;
    }
    void twoWordsMadeOne()
    {
        QFETCH(QString, edited);
        QFETCH(QString, target);
        QFETCH(bool, editedWins);
        LearningRecord record;
        QVERIFY(!record.Open(path_));
        QVERIFY(Judge(record, Word("a"), edited));
        QVERIFY(Judge(record, Word("b"), target, 1));
        const WordKey winner = editedWins ? Word("a") : Word("b");
        const int box = record.Boxes(Book()).value(winner);
        const MemoryState state = record.MemoryStates(Book()).value(winner);

        QVERIFY(record.RenameWord(Book(), Word("a"), Word("b")));
        const QHash<WordKey, int> boxes = record.Boxes(Book());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.value(Word("b"), -1), box);
        const QHash<WordKey, MemoryState> states = record.MemoryStates(Book());
        QCOMPARE(states.size(), 1);
        QVERIFY(SameState(states.value(Word("b")), state));
        // No judgement is lost: the log of both stays under the one word.
        FileLook look(path_);
        QCOMPARE(look.Judgements("b"), edited.size() + target.size());
        QCOMPARE(look.Value("SELECT COUNT(*) FROM judgements").toInt(), edited.size() + target.size());
    }

    void movedWordsGoToTheOtherBook()
    {
        LearningRecord record;
        QVERIFY(!record.Open(path_));
        const BookKey other = Book(QStringLiteral("other.utx"), QStringLiteral("別の単語帳"));
        QVERIFY(Judge(record, Word("a"), "++"));
        QVERIFY(Judge(record, Word("b"), "+"));
        QVERIFY(Judge(record, Word("c"), "+++", 0, other));
        QVERIFY(Judge(record, Word("a"), "-", 5, other));  // the other book holds the word too

        // Words without a record make no row for the other book.
        const BookKey third = Book(QStringLiteral("third.utx"));
        QVERIFY(record.MoveWords(Book(), third, {Word("never")}));
        QVERIFY(!record.KnowsBook(third));

        QVERIFY(record.MoveWords(Book(), other, {Word("a"), Word("b"), Word("never")}));
        QVERIFY(record.Boxes(Book()).isEmpty());
        const QHash<WordKey, int> boxes = record.Boxes(other);
        QCOMPARE(boxes.value(Word("a"), -1), 2);  // two judgements against one: the moved word's
        QCOMPARE(boxes.value(Word("b"), -1), 1);
        QCOMPARE(boxes.value(Word("c"), -1), 3);
        QCOMPARE(record.DueWords(QDateTime::currentDateTimeUtc()).size(), 3);
        for (const DueWord &due : record.DueWords(QDateTime::currentDateTimeUtc()))
            QCOMPARE(due.book.fileName, other.fileName);
    }

    void forgottenBookLeavesNothing()
    {
        LearningRecord record;
        QVERIFY(!record.Open(path_));
        const BookKey kept = Book(QStringLiteral("kept.utx"));
        QVERIFY(Judge(record, Word("a"), "+-+"));
        QVERIFY(record.RecordSet(Book(), SetRecord{80, false, kStart}));
        QVERIFY(Judge(record, Word("a"), "+", 0, kept));

        QVERIFY(record.ForgetBook(Book()));
        QVERIFY(!record.KnowsBook(Book()));
        QVERIFY(record.SetScores(Book()).isEmpty());
        QCOMPARE(record.DueWords(QDateTime::currentDateTimeUtc()).size(), 1);
        QCOMPARE(record.Boxes(kept).value(Word("a"), -1), 1);
        {
            FileLook look(path_);
            for (const QString &table : QStringList{"books", "words", "judgements", "sets", "memory"})
                QCOMPARE(look.Value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(),
                         table == u"sets" ? 0 : 1);
        }
        // Forgetting a book the record does not know is no failure.
        QVERIFY(record.ForgetBook(Book(QStringLiteral("unknown.utx"))));
        QVERIFY(record.Available());
    }

    void detachedBookIsInheritedByNoOne()
    {
        LearningRecord record;
        QVERIFY(!record.Open(path_));
        QVERIFY(Judge(record, Word("a"), "+++"));
        QVERIFY(record.RecordSet(Book(), SetRecord{90, false, kStart}));
        QVERIFY(record.DetachBook(Book()));

        // A new book of the same name starts clean, and the kept words are due nowhere.
        QVERIFY(!record.KnowsBook(Book()));
        QVERIFY(record.Boxes(Book()).isEmpty());
        QVERIFY(record.SetScores(Book()).isEmpty());
        QVERIFY(record.DueWords(QDateTime::currentDateTimeUtc()).isEmpty());
        QVERIFY(Judge(record, Word("a"), "+", 10));
        QCOMPARE(record.Boxes(Book()).value(Word("a")), 1);

        // Detached again, the second record does not collide with the first.
        QVERIFY(record.DetachBook(Book()));
        QVERIFY(!record.KnowsBook(Book()));
        FileLook look(path_);
        QCOMPARE(look.Value("SELECT COUNT(*) FROM books WHERE file_name LIKE 'words.utx/%'").toInt(), 2);
        QCOMPARE(look.Value("SELECT COUNT(*) FROM judgements").toInt(), 4);
        QCOMPARE(look.Value("SELECT COUNT(*) FROM sets").toInt(), 1);
    }

    void renamedBookKeepsItsRecord_data()
    {
        QTest::addColumn<QString>("newFileName");
        QTest::addColumn<QString>("newFolder");
        QTest::addColumn<QString>("newTitle");
        QTest::addRow("the title only") << "words.utx"
                                        << "bookS"
                                        << "新しい題名";
        QTest::addRow("the file renamed") << "renamed.utx"
                                          << "bookS"
                                          << "単語";
        QTest::addRow("moved to another folder") << "words.utx"
                                                 << "bookA"
                                                 << "単語";
    }
    void renamedBookKeepsItsRecord()
    {
        QFETCH(QString, newFileName);
        QFETCH(QString, newFolder);
        QFETCH(QString, newTitle);
        const BookKey renamed{QStringLiteral("E"), newFolder, newFileName, newTitle};
        LearningRecord record;
        QVERIFY(!record.Open(path_));
        QVERIFY(Judge(record, Word("a"), "++"));
        QVERIFY(record.RecordSet(Book(), SetRecord{70, true, kStart}));

        QVERIFY(record.RenameBook(Book(), renamed));
        QCOMPARE(record.Boxes(renamed).value(Word("a"), -1), 2);
        QCOMPARE(record.SetScores(renamed).size(), 1);
        QCOMPARE(record.KnowsBook(Book()), renamed.fileName == u"words.utx" && renamed.folder == u"bookS");
        const QList<DueWord> due = record.DueWords(QDateTime::currentDateTimeUtc());
        QCOMPARE(due.size(), 1);
        QCOMPARE(due[0].book.title, newTitle);
    }

    void renameOntoAnotherRecordDetachesIt()
    {
        LearningRecord record;
        QVERIFY(!record.Open(path_));
        const BookKey target = Book(QStringLiteral("target.utx"));
        QVERIFY(Judge(record, Word("a"), "++"));
        QVERIFY(Judge(record, Word("b"), "+", 0, target));  // a deleted book's kept record, say

        QVERIFY(record.RenameBook(Book(), target));
        const QHash<WordKey, int> boxes = record.Boxes(target);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.value(Word("a"), -1), 2);
        QVERIFY(!record.KnowsBook(Book()));
        // A book the record does not know has nothing to carry.
        QVERIFY(record.RenameBook(Book(QStringLiteral("unknown.utx")), Book(QStringLiteral("any.utx"))));
        QVERIFY(!record.KnowsBook(Book(QStringLiteral("any.utx"))));
    }

    void closedRecordRefusesTheEdits()
    {
        LearningRecord record;  // never opened: unavailable
        QVERIFY(!record.RenameWord(Book(), Word("a"), Word("b")));
        QVERIFY(!record.MoveWords(Book(), Book(QStringLiteral("o.utx")), {Word("a")}));
        QVERIFY(!record.ForgetBook(Book()));
        QVERIFY(!record.DetachBook(Book()));
        QVERIFY(!record.RenameBook(Book(), Book(QStringLiteral("o.utx"))));
    }
};

QTEST_GUILESS_MAIN(tst_RecordFollowsWord)
#include "tst_RecordFollowsWord.moc"
