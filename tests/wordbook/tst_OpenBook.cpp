#include "support/BookFiles.h"
#include "wordbook/OpenBook.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

/// A word line as the writer writes it.
QString Line(const QString &foreign, const QString &japanese = {})
{
    return QStringLiteral("\"%1\",\"\",\"\",\"%2\",\"\",\"\"")
        .arg(foreign, japanese.isEmpty() ? u'j' + foreign : japanese);
}

WordEntry Word(const QString &foreign)
{
    return {foreign, {}, {}, u'j' + foreign, {}, {}};
}

/// The bytes the program writes for these lines.
QByteArray Bytes(const QStringList &lines)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString &line : lines) {
        const QString withBreak = line + QStringLiteral("\r\n");
        bytes.append(reinterpret_cast<const char *>(withBreak.utf16()), withBreak.size() * 2);
    }
    return bytes;
}

const QString kHeader[] = {QStringLiteral("Words"), QStringLiteral("01"), QStringLiteral("単語理解")};
/// Words a to d with a line that is no word before b: it must stay in its place through every
/// change and its undo.
const QStringList kBook = {kHeader[0], kHeader[1], kHeader[2], Line("a"), QStringLiteral("note: not a word"),
                           Line("b"),  Line("c"),  Line("d")};

using Change = std::function<OpenBook::ChangeResult(OpenBook &)>;

}  // namespace

class tst_OpenBook;
using ReplaceBook = std::function<void(tst_OpenBook *, OpenBook &)>;
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(ReplaceBook)
Q_DECLARE_METATYPE(OpenBook::ChangeKind)

/// The open book as a document: each change written at once, undone and redone through the
/// same atomic write, taken back when the write fails, its lists kept with its unchanged file,
/// and another program's save never replaced unasked.
class tst_OpenBook : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QString Folder() const { return dir_.filePath("bookS"); }
    QString Path() const { return Folder() + "/words.utx"; }
    QByteArray FileBytes() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    /// A fresh book file of these lines, opened.
    void Open(OpenBook &book, const QStringList &lines)
    {
        QDir(Folder()).removeRecursively();
        QVERIFY(QDir().mkpath(Folder()));
        WriteBook(Path(), lines);
        QCOMPARE(book.Open(Folder(), "words.utx").status, WordBookStatus::Read);
    }
    /// Whether the change was taken, once its write has ended.
    static bool Saved(OpenBook &book, const OpenBook::ChangeResult &result)
    {
        book.FinishWrites();
        return result.Saving();
    }
    static QStringList Foreign(const OpenBook &book)
    {
        QStringList words;
        for (const WordEntry &entry : book.Book().Entries.ToList())
            words << entry.Foreign;
        return words;
    }

private slots:
    void eachChangeIsWrittenUndoneAndRedone_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<OpenBook::ChangeKind>("kind");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<int>("selected");  // -1: none
        const QStringList h = {kHeader[0], kHeader[1], kHeader[2]};
        const QString note = kBook[4];
        QTest::addRow("register") << Change([](OpenBook &b) { return b.Insert(4, Word("e")); })
                                  << OpenBook::ChangeKind::Register << (kBook + QStringList{Line("e")}) << 4;
        QTest::addRow("insert before b") << Change([](OpenBook &b) { return b.Insert(1, Word("e")); })
                                         << OpenBook::ChangeKind::Insert
                                         << (h +
                                             QStringList{Line("a"), note, Line("e"), Line("b"), Line("c"), Line("d")})
                                         << 1;
        QTest::addRow("edit b") << Change([](OpenBook &b) { return b.Replace(1, Word("B")); })
                                << OpenBook::ChangeKind::Edit
                                << (h + QStringList{Line("a"), note, Line("B"), Line("c"), Line("d")}) << 1;
        QTest::addRow("delete b") << Change([](OpenBook &b) { return b.Remove(1); }) << OpenBook::ChangeKind::Delete
                                  << (h + QStringList{Line("a"), note, Line("c"), Line("d")}) << -1;
        QTest::addRow("delete a") << Change([](OpenBook &b) { return b.Remove(0); }) << OpenBook::ChangeKind::Delete
                                  << (h + QStringList{note, Line("b"), Line("c"), Line("d")}) << -1;
        QTest::addRow("move a down") << Change([](OpenBook &b) { return b.Move(0, 2); }) << OpenBook::ChangeKind::Move
                                     << (h + QStringList{note, Line("b"), Line("c"), Line("a"), Line("d")}) << 2;
        QTest::addRow("move d up") << Change([](OpenBook &b) { return b.Move(3, 0); }) << OpenBook::ChangeKind::Move
                                   << (h + QStringList{Line("d"), Line("a"), note, Line("b"), Line("c")}) << 0;
        QTest::addRow("sort descending") << Change([](OpenBook &b) { return b.Sort(WordField::Foreign, -1); })
                                         << OpenBook::ChangeKind::Sort
                                         << (h + QStringList{Line("d"), note, Line("c"), Line("b"), Line("a")}) << -1;
        QTest::addRow("properties") << Change([](OpenBook &b) { return b.SetProperties("T2", "G2", "空欄補充"); })
                                    << OpenBook::ChangeKind::Properties
                                    << (QStringList{"T2", "G2", "空欄補充"} + kBook.mid(3)) << -1;
    }
    void eachChangeIsWrittenUndoneAndRedone()
    {
        QFETCH(Change, change);
        QFETCH(OpenBook::ChangeKind, kind);
        QFETCH(QStringList, written);
        QFETCH(int, selected);
        OpenBook book;
        Open(book, kBook);
        const QByteArray original = FileBytes();
        QCOMPARE(original, Bytes(kBook));
        const QList<WordEntry> words = book.Book().Entries.ToList();

        const OpenBook::ChangeResult done = change(book);
        QVERIFY(Saved(book, done));
        QCOMPARE(int(done.row.value_or(-1)), selected);
        QCOMPARE(FileBytes(), Bytes(written));
        QVERIFY(book.UndoKind() == kind);
        QVERIFY(!book.RedoKind());

        const OpenBook::ChangeResult undone = book.Undo();
        QVERIFY(Saved(book, undone));
        QCOMPARE(FileBytes(), original);  // byte for byte, the kept line in its place
        QCOMPARE(book.Book().Entries.ToList(), words);
        QCOMPARE(book.Book().Title, kHeader[0]);
        QVERIFY(!book.UndoKind());
        QVERIFY(book.RedoKind() == kind);

        QVERIFY(Saved(book, book.Redo()));
        QCOMPARE(FileBytes(), Bytes(written));
        QVERIFY(book.UndoKind() == kind);
        QVERIFY(!book.RedoKind());
        // What the book holds is what the file holds.
        OpenBook reread;
        QCOMPARE(reread.Open(Folder(), "words.utx").status, WordBookStatus::Read);
        QCOMPARE(reread.Book().Entries.ToList(), book.Book().Entries.ToList());
    }

    void aSortUndoneGivesBackTheExactOrder()
    {
        // Equal keys (case is ignored) keep no order of their own that a second sort could restore.
        OpenBook book;
        const QStringList lines = {"W",
                                   "g",
                                   "単語理解",
                                   Line("b", "1"),
                                   Line("A", "2"),
                                   Line("a", "3"),
                                   Line("B", "4"),
                                   Line("c", "5"),
                                   Line("a", "6")};
        Open(book, lines);
        QVERIFY(Saved(book, book.Sort(WordField::Foreign, 1)));
        QCOMPARE(Foreign(book), (QStringList{"A", "a", "a", "b", "B", "c"}));
        QVERIFY(Saved(book, book.Sort(WordField::Japanese, -1)));
        QVERIFY(Saved(book, book.Undo()));
        QCOMPARE(Foreign(book), (QStringList{"A", "a", "a", "b", "B", "c"}));
        QVERIFY(Saved(book, book.Undo()));
        QCOMPARE(FileBytes(), Bytes(lines));
    }

    void aFailedWriteKeepsBookListsAndFileInStep()
    {
        OpenBook book;
        Open(book, kBook);
        QVERIFY(Saved(book, book.Remove(0)));
        const QByteArray afterDelete = FileBytes();
        QSignalSpy failures(&book, &OpenBook::WriteFailed);
        // The folder goes: no write can make the file.
        QVERIFY(QDir().rename(Folder(), Folder() + "-away"));
        const auto back = [this] { QVERIFY(QDir().rename(Folder() + "-away", Folder())); };

        // Three changes while the first write runs and fails: each is held at once, and all
        // three are taken back, newest first.
        QVERIFY(book.Replace(0, Word("x")).Saving());
        QVERIFY(book.Remove(1).Saving());
        QVERIFY(book.Undo().Saving());  // the removal of c
        QCOMPARE(Foreign(book), (QStringList{"x", "c", "d"}));
        QVERIFY(book.Writing());
        book.FinishWrites();
        QCOMPARE(failures.size(), 1);
        const FileError error = failures[0][0].value<FileError>();
        QCOMPARE(error.code, FileError::Code::CannotWrite);
        QCOMPARE(error.path, Path());
        QVERIFY(!book.Writing());
        QCOMPARE(Foreign(book), (QStringList{"b", "c", "d"}));
        QVERIFY(book.UndoKind() == OpenBook::ChangeKind::Delete);  // the first removal, written
        QVERIFY(!book.RedoKind());

        // An undo that fails goes back to the undo list; a redo to the redo list.
        QVERIFY(book.Undo().Saving());
        book.FinishWrites();
        QCOMPARE(failures.size(), 2);
        QCOMPARE(Foreign(book), (QStringList{"b", "c", "d"}));
        QVERIFY(book.UndoKind() == OpenBook::ChangeKind::Delete);
        QVERIFY(!book.RedoKind());
        back();
        QCOMPARE(FileBytes(), afterDelete);

        QVERIFY(Saved(book, book.Undo()));
        QCOMPARE(FileBytes(), Bytes(kBook));
        QVERIFY(QDir().rename(Folder(), Folder() + "-away"));
        QVERIFY(book.Redo().Saving());
        book.FinishWrites();
        QCOMPARE(failures.size(), 3);
        QCOMPARE(Foreign(book), (QStringList{"a", "b", "c", "d"}));
        QVERIFY(book.RedoKind() == OpenBook::ChangeKind::Delete);
        back();
        QCOMPARE(FileBytes(), Bytes(kBook));

        // A new change that fails gives back what could be redone before it.
        QVERIFY(QDir().rename(Folder(), Folder() + "-away"));
        QVERIFY(book.Replace(0, Word("y")).Saving());
        QVERIFY(!book.RedoKind());
        book.FinishWrites();
        QVERIFY(book.RedoKind() == OpenBook::ChangeKind::Delete);
        QCOMPARE(Foreign(book), (QStringList{"a", "b", "c", "d"}));
        back();
    }

    /// A large sort is undone beside the window's thread while the window's events go on; a
    /// failed write of the sort itself arriving then is taken back first, not under the undo.
    void aLargeSortUndoneWhileItsWriteFailsIsTakenBackOnce()
    {
        QStringList lines = {kHeader[0], kHeader[1], kHeader[2]};
        constexpr int kWords = 20000;
        static_assert(kWords >= OpenBook::kLongSortWords, "a sort long enough for the runner");
        for (int i = 0; i < kWords; ++i)
            lines << Line(QStringLiteral("w%1").arg(i, 6, 10, QLatin1Char('0')));
        OpenBook book;
        Open(book, lines);
        // The runner lets the window's events go on while the work runs, as the page's does.
        book.SetLongWorkRunner([](OpenBook::LongWork, const std::function<void()> &work) {
            work();
            QTest::qWait(50);
        });
        QSignalSpy failures(&book, &OpenBook::WriteFailed);
        QVERIFY(QDir().rename(Folder(), Folder() + "-away"));
        QVERIFY(book.Sort(WordField::Foreign, -1).Saving());
        QCOMPARE(book.Book().Entries.FieldAt(0, 0), QStringLiteral("w019999"));
        book.Undo();  // the sort's failed write is taken back before anything is undone
        book.FinishWrites();
        QVERIFY(QDir().rename(Folder() + "-away", Folder()));
        QCOMPARE(failures.size(), 1);
        QCOMPARE(book.Book().Entries.FieldAt(0, 0), QStringLiteral("w000000"));
        QVERIFY(!book.UndoKind());
        QVERIFY(!book.RedoKind());
        QCOMPARE(FileBytes(), Bytes(lines));
    }

    /// Quick changes of a large book follow each other while the writes run: the file ends
    /// with the last, and no earlier state is written after a later one.
    void quickChangesAreWrittenInOrder()
    {
        QStringList lines = {kHeader[0], kHeader[1], kHeader[2]};
        for (int i = 0; i < 200000; ++i)
            lines << Line(QStringLiteral("w%1").arg(i));
        OpenBook book;
        Open(book, lines);
        QStringList written;  // the first word of the file, looked at after each pair of changes
        for (int edit = 1; edit <= 20; ++edit) {
            QVERIFY(book.Replace(0, Word(QStringLiteral("v%1").arg(edit))).Saving());
            QVERIFY(book.Remove(1).Saving());
            // A write may end between the changes; each one seen holds an edit no older than
            // the one before.
            QCoreApplication::processEvents();
            OpenBook reader;
            if (reader.Open(Folder(), "words.utx").status == WordBookStatus::Read)
                written << reader.Book().Entries.FieldAt(0, 0);
        }
        book.FinishWrites();
        QVERIFY(!book.Writing());
        QStringList seen;
        for (const QString &first : written)
            if (first.startsWith(u'v'))
                seen << first;
        for (qsizetype k = 1; k < seen.size(); ++k)
            QVERIFY2(seen[k].mid(1).toInt() >= seen[k - 1].mid(1).toInt(), qPrintable(seen.join(u' ')));
        OpenBook reread;
        QCOMPARE(reread.Open(Folder(), "words.utx").status, WordBookStatus::Read);
        QCOMPARE(reread.Book().Entries.size(), 200000 - 20);
        QCOMPARE(reread.Book().Entries.FieldAt(0, 0), QStringLiteral("v20"));
        QCOMPARE(reread.Book().Entries.FieldAt(1, 0), QStringLiteral("w21"));
        QCOMPARE(reread.Book().Entries.ToList(), book.Book().Entries.ToList());
        // Undone to the start, the file is the one read at first.
        while (book.UndoKind())
            QVERIFY(book.Undo().Saving());
        book.FinishWrites();
        QCOMPARE(FileBytes(), Bytes(lines));
    }

    void anotherProgramsChangeWaitsForTheCallersWord()
    {
        OpenBook book;
        Open(book, kBook);
        QTest::qWait(20);
        WriteBook(Path(), kBook + QStringList{Line("other")});
        OpenBook::ChangeResult result = book.Remove(0);
        QCOMPARE(result.outcome, OpenBook::Outcome::ChangedOnDisk);
        QCOMPARE(Foreign(book), (QStringList{"b", "c", "d"}));  // held, not written
        QCOMPARE(FileBytes(), Bytes(kBook + QStringList{Line("other")}));
        QCOMPARE(book.Remove(0).outcome, OpenBook::Outcome::Refused);  // one question at a time

        QVERIFY(Saved(book, book.Overwrite()));
        QCOMPARE(FileBytes(), Bytes({kHeader[0], kHeader[1], kHeader[2], kBook[4], Line("b"), Line("c"), Line("d")}));
        QVERIFY(book.UndoKind() == OpenBook::ChangeKind::Delete);

        // Kept instead: the book is read again and nothing is left to undo.
        QTest::qWait(20);
        WriteBook(Path(), kBook);
        QCOMPARE(book.Remove(0).outcome, OpenBook::Outcome::ChangedOnDisk);
        QCOMPARE(book.Reread().status, WordBookStatus::Read);
        QCOMPARE(Foreign(book), (QStringList{"a", "b", "c", "d"}));
        QVERIFY(!book.UndoKind());
        QCOMPARE(FileBytes(), Bytes(kBook));
    }

    void theListsStayWithTheFileWhileItIsUnchanged_data()
    {
        QTest::addColumn<ReplaceBook>("replace");
        QTest::addRow("read again") << ReplaceBook([](tst_OpenBook *, OpenBook &b) { b.Reread(); });
        QTest::addRow("another book, then this one") << ReplaceBook([](tst_OpenBook *t, OpenBook &b) {
            WriteBook(t->Folder() + "/other.utx", kBook);
            QCOMPARE(b.Open(t->Folder(), "other.utx").status, WordBookStatus::Read);
            QVERIFY(!b.UndoKind());
            QCOMPARE(b.Open(t->Folder(), "words.utx").status, WordBookStatus::Read);
        });
        QTest::addRow("closed, then opened") << ReplaceBook([](tst_OpenBook *t, OpenBook &b) {
            b.Close();
            QVERIFY(!b.UndoKind());
            QCOMPARE(b.Open(t->Folder(), "words.utx").status, WordBookStatus::Read);
        });
        QTest::addRow("taken by its header, then read") << ReplaceBook([](tst_OpenBook *t, OpenBook &b) {
            b.OpenHeader(t->Folder(), "words.utx", kHeader[0], kHeader[1], kHeader[2]);
            QCOMPARE(b.Reread().status, WordBookStatus::Read);
        });
    }
    void theListsStayWithTheFileWhileItIsUnchanged()
    {
        // The word order toggle, the training and another folder open the book again: what
        // can be undone and redone is still there, and undoes into the same file.
        QFETCH(ReplaceBook, replace);
        OpenBook book;
        Open(book, kBook);
        QVERIFY(Saved(book, book.Remove(0)));
        QVERIFY(Saved(book, book.Remove(0)));
        QVERIFY(Saved(book, book.Undo()));
        QSignalSpy dropped(&book, &OpenBook::HistoryDropped);
        replace(this, book);
        QCOMPARE(book.UndoKind(), OpenBook::ChangeKind::Delete);
        QCOMPARE(book.RedoKind(), OpenBook::ChangeKind::Delete);
        QVERIFY(Saved(book, book.Undo()));
        QCOMPARE(FileBytes(), Bytes(kBook));
        QVERIFY(dropped.isEmpty());
    }

    void theListsGoWhenAnotherProgramChangedTheFile()
    {
        OpenBook book;
        Open(book, kBook);
        QVERIFY(Saved(book, book.Remove(0)));
        book.Close();
        QTest::qWait(20);
        WriteBook(Path(), kBook + QStringList{Line("other")});
        QSignalSpy dropped(&book, &OpenBook::HistoryDropped);
        QCOMPARE(book.Open(Folder(), "words.utx").status, WordBookStatus::Read);
        QCOMPARE(dropped.size(), 1);  // the user is told
        QVERIFY(!book.UndoKind());
        QCOMPARE(book.Undo().outcome, OpenBook::Outcome::Refused);
        QCOMPARE(FileBytes(), Bytes(kBook + QStringList{Line("other")}));
    }

    void anotherProgramsSaveDuringOurWriteIsNotReplaced_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::addRow("overwritten when the user says so") << true;
        QTest::addRow("read again") << false;
    }
    void anotherProgramsSaveDuringOurWriteIsNotReplaced()
    {
        // A large book is being written when another program saves the file: whether its save
        // lands during our first write or between our two, it is never replaced unasked.
        QFETCH(bool, overwrite);
        QStringList lines = {kHeader[0], kHeader[1], kHeader[2]};
        for (int i = 0; i < 200000; ++i)
            lines << Line(QStringLiteral("w%1").arg(i));
        OpenBook book;
        Open(book, lines);
        QSignalSpy asked(&book, &OpenBook::ChangedWhileWriting);
        QVERIFY(book.Remove(0).Saving());
        const QStringList other = kBook + QStringList{Line("other")};
        WriteBook(Path(), other);
        QVERIFY(book.Remove(0).Saving());
        book.FinishWrites();
        QCOMPARE(asked.size(), 1);
        QVERIFY(book.OtherSaveWaiting());
        QCOMPARE(FileBytes(), Bytes(other));
        QCOMPARE(book.Book().Entries.size(), 200000 - 2);  // still held
        if (overwrite) {
            book.OverwriteOtherSave();
            book.FinishWrites();
            QVERIFY(!book.Writing());
            QCOMPARE(FileBytes(), Bytes(QStringList{kHeader[0], kHeader[1], kHeader[2]} + lines.mid(5)));
            QCOMPARE(book.UndoKind(), OpenBook::ChangeKind::Delete);
        } else {
            book.ForgetHistory();
            QCOMPARE(book.Reread().status, WordBookStatus::Read);
            QVERIFY(!book.Writing());
            QCOMPARE(Foreign(book), (QStringList{"a", "b", "c", "d", "other"}));
            QVERIFY(!book.UndoKind());
            QCOMPARE(FileBytes(), Bytes(other));
        }
        QVERIFY(!book.OtherSaveWaiting());
    }

    /// The training hands the book over by its header alone: a change to it would write a file
    /// without its words, so none is taken until its words are read.
    void aBookTakenByItsHeaderTakesNoChangeUntilRead()
    {
        OpenBook book;
        Open(book, kBook);
        const QByteArray before = FileBytes();
        book.Close();  // (the open book itself, unchanged, would stay whole)
        book.OpenHeader(Folder(), "words.utx", kHeader[0], kHeader[1], kHeader[2]);
        QVERIFY(book.HeaderOnly());
        QCOMPARE(book.Insert(0, Word("x")).outcome, OpenBook::Outcome::Refused);
        QCOMPARE(book.Sort(WordField::Foreign, 1).outcome, OpenBook::Outcome::Refused);
        QCOMPARE(book.SetProperties("T", "G", kHeader[2]).outcome, OpenBook::Outcome::Refused);
        QCOMPARE(FileBytes(), before);

        QCOMPARE(book.Reread().status, WordBookStatus::Read);
        QVERIFY(!book.HeaderOnly());
        QVERIFY(Saved(book, book.Insert(4, Word("e"))));
        QCOMPARE(Foreign(book), (QStringList{"a", "b", "c", "d", "e"}));
    }

    void aNewChangeDropsWhatCouldBeRedone()
    {
        OpenBook book;
        Open(book, kBook);
        QVERIFY(Saved(book, book.Remove(0)));
        QVERIFY(Saved(book, book.Undo()));
        QVERIFY(book.RedoKind() == OpenBook::ChangeKind::Delete);
        QVERIFY(Saved(book, book.Replace(0, Word("x"))));
        QVERIFY(!book.RedoKind());
        QCOMPARE(book.Redo().outcome, OpenBook::Outcome::Refused);
        QCOMPARE(Foreign(book), (QStringList{"x", "b", "c", "d"}));
    }
};

QTEST_GUILESS_MAIN(tst_OpenBook)
#include "tst_OpenBook.moc"
