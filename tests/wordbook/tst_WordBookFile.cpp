/*
 * Tests the word book file format: how a word line splits into fields, how a book is written to
 * bytes and read back, how lines that are not words keep their place, and how reading, creating
 * and writing behave on the file system. Most cases build a book's bytes in memory with BookBytes
 * and read them through a QBuffer with Read, then compare WordBookBytes with the bytes expected.
 * The other cases work in a QTemporaryDir through ReadWordBook with a folder and name,
 * CreateWordBookFile, WriteWordBook and ReadWordBookHeader. One case mounts a 64 KB tmpfs and is
 * skipped where that fails.
 */
#include "lib/ULib.h"
#include "wordbook/BookFolder.h"
#include "wordbook/WordBookFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

namespace {

/// The bytes of a book file: FF FE, then the lines in UTF-16 LE, each ending in CR LF.
QByteArray BookBytes(const QStringList &lines, bool byteOrderMark = true)
{
    // The mark is optional so that fileWithoutByteOrderMarkIsUtf16 can build a file without one.
    QByteArray bytes = byteOrderMark ? QByteArray("\xFF\xFE", 2) : QByteArray();
    for (const QString &line : lines) {
        const QString withBreak = line + QStringLiteral("\r\n");
        // Each UTF-16 code unit is written low byte first: 動 (U+52D5) becomes D5 52. A character
        // beyond U+FFFF is already a surrogate pair in QString, so both halves are written this
        // way.
        for (QChar c : withBreak) {
            bytes.append(char(c.unicode() & 0xFF));
            bytes.append(char(c.unicode() >> 8));
        }
    }
    return bytes;
}

// The bytes are taken by value because QBuffer points at a non-const QByteArray. The read status
// goes out through the optional pointer, and the book is returned by value.
WordBook Read(QByteArray bytes, WordBookStatus *status = nullptr)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    WordBook book;
    const WordBookReadResult result = ReadWordBook(buffer, book);
    if (status)
        *status = result.status;
    return book;
}

// The third and fourth fields get fixed text and the last field stays empty, so rows only need to
// give the parts they test.
WordEntry Entry(const QString &foreign, const QString &phonetic = {}, const QString &notes = {})
{
    return {foreign, phonetic, QStringLiteral("カナ"), QStringLiteral("日本語"), notes, {}};
}

}  // namespace

class tst_WordBookFile : public QObject
{
    Q_OBJECT

private slots:
    // The rows set the splitting rules. Quotes hold commas and spaces, and a doubled quote inside
    // them is one quote. Unquoted text splits at commas and at blanks, and blanks around fields
    // are dropped. An unclosed quote takes the rest of the line, a trailing comma adds an empty
    // field, and an empty line gives no fields.
    void SplitWordLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        // clang-format off
        QTest::addRow("six quoted") << "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"" << QStringList{"a", "b", "c", "d", "e", "f"};
        QTest::addRow("trailing comma adds a field") << "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"," << QStringList{"a", "b", "c", "d", "e", "f", ""};
        QTest::addRow("unquoted") << "a,b,c,d,e,f" << QStringList{"a", "b", "c", "d", "e", "f"};
        QTest::addRow("unquoted split at a space") << "a b,c,d,e,f,g" << QStringList{"a", "b", "c", "d", "e", "f", "g"};
        QTest::addRow("quoted keeps commas and spaces") << "\"a, b\",\" c \"" << QStringList{"a, b", " c "};
        QTest::addRow("doubled quote") << "\"say \"\"hi\"\"\",x" << QStringList{"say \"hi\"", "x"};
        QTest::addRow("unclosed quote runs to the end") << "\"a,b" << QStringList{"a,b"};
        QTest::addRow("empty quoted fields") << "\"\",\"\"" << QStringList{"", ""};
        QTest::addRow("blanks around fields") << " \t\"a\" , \"b\"" << QStringList{"a", "b"};
        QTest::addRow("empty line") << "" << QStringList{};
        // A NUL character parts fields the way a space does.
        QTest::addRow("a NUL is a blank") << QString("a") + QChar(0) + "b" << QStringList{"a", "b"};
        // clang-format on
    }
    void SplitWordLine()
    {
        QFETCH(QString, line);
        QTEST(::SplitWordLine(line), "fields");
    }

    // Each row is written together with a second word and read back, so any text the writer
    // escapes must come back unchanged from the reader.
    void roundTrip_data()
    {
        QTest::addColumn<WordEntry>("entry");
        // clang-format off
        QTest::addRow("quotes") << Entry("say \"hi\"", "x\"y");
        QTest::addRow("commas and spaces") << Entry(" a, b ", "c ,d");
        // The notes hold the line-break marker #$0D, which has to come back as the same four
        // characters.
        QTest::addRow("markers") << Entry("go", "ɡoʊ", "go #$0Dwent");
        QTest::addRow("the text #$0D") << Entry("#$0D", "a#$0D");
        // Characters beyond U+FFFF are surrogate pairs and must survive the write and the read as
        // pairs.
        QTest::addRow("outside the BMP") << Entry(QString::fromUcs4(U"\U0001F600 ok"), QString::fromUcs4(U"\U00010348"));
        QTest::addRow("empty fields") << WordEntry{"", "", "", "", "", ""};
        // The sixth field is written and read like the other five.
        QTest::addRow("reserve kept") << WordEntry{"a", "b", "c", "d", "e", "kept"};
        // clang-format on
    }
    void roundTrip()
    {
        QFETCH(WordEntry, entry);
        WordBook book;
        book.Title = QStringLiteral("動詞");
        book.Group = QStringLiteral("01動詞");
        book.TypeName = QStringLiteral("単語理解");
        book.Entries = {entry, Entry("second")};
        // Equal entries after WordBookBytes and Read show that the writer's escaping and the
        // reader's unescaping undo each other for these texts.
        const WordBook back = Read(WordBookBytes(book));
        QCOMPARE(back.Title, book.Title);
        QCOMPARE(back.Group, book.Group);
        QCOMPARE(back.TypeName, book.TypeName);
        QCOMPARE(back.Entries, book.Entries);
    }

    void bytesAreExact()
    {
        WordBook book;
        book.Title = QStringLiteral("動詞");
        book.Group = QStringLiteral("01動詞");
        book.TypeName = QStringLiteral("単語理解");
        book.Entries = {{"go", "ɡoʊ", "ゴウ", "行く", "go \"to\"#$0Dwent, gone", ""}};
        // The expected line shows the written form. Every field is quoted, and a double quote
        // inside a field becomes #$22. A #$0D marker and a comma inside quotes are written as they
        // are, and each line ends in CR LF.
        QCOMPARE(WordBookBytes(book),
                 BookBytes({"動詞", "01動詞", "単語理解",
                            "\"go\",\"ɡoʊ\",\"ゴウ\",\"行く\",\"go #$22to#$22#$0Dwent, gone\",\"\""}));
        // The four characters #$22 in the file are one double quote.
        QCOMPARE(Read(BookBytes({"t", "g", "W", "\"#$22\",\"\",\"\",\"\",\"\",\"\""})).Entries.value(0).Foreign,
                 QStringLiteral("\""));
        // A book without words: FF FE and exactly three lines.
        book.Entries.clear();
        // Even with no words, the three header lines are still written, each with its CR LF.
        QCOMPARE(WordBookBytes(book), BookBytes({"動詞", "01動詞", "単語理解"}));
    }

    void readerKeepsOnlyWordLines()
    {
        // Only lines of six or seven fields become words. The seven-field line with a trailing
        // comma is kept. The five-field line, the empty line and the eight-field line are not
        // words. "a b,c,d,e,f,g" splits at the blank into seven fields and is kept with g dropped,
        // and the six unquoted fields give the third word.
        const WordBook book = Read(
            BookBytes({"t", "g", "単語理解", "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",", "\"5\",\"b\",\"c\",\"d\",\"e\"",
                       "", "\"8\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\"", "a b,c,d,e,f,g", "x,y,z,u,v,w"}));
        QCOMPARE(book.Entries.size(), 3);
        QCOMPARE(book.Entries[0].Foreign, QStringLiteral("a"));
        QCOMPARE(book.Entries[1], (WordEntry{"a", "b", "c", "d", "e", "f"}));  // g dropped
        QCOMPARE(book.Entries[2].Reserve, QStringLiteral("w"));
    }

    void readBooksAreEditedAndWrittenNormalised()
    {
        // Lines read from a file stay lines until asked for; edits, moves and the writer see
        // the same words, and the writer puts every line into the one written form.
        WordBook book = Read(BookBytes({"t", "g", "単語理解", "\"a\",\"1\",\"\",\"\",\"\",\"\"", "b,2,x,y,z,w,dropped",
                                        "\"c\",\"say #$22hi#$22\",\"\",\"\",\"\",\"\""}));
        QCOMPARE(book.Entries.size(), 3);
        QCOMPARE(book.Entries.at(2).Phonetic, QStringLiteral("say \"hi\""));
        // Trace: [a, b, c] becomes [b, c, a] after the move, then [B, c, a] after the replace,
        // then [B, new, c, a] after the insert, and [B, new, c] after removeAt(3). The unquoted b
        // line is therefore gone, and c keeps its escaped quotes.
        book.Entries.move(0, 2);
        book.Entries.replace(0, {"B", "2", "", "", "", ""});
        book.Entries.insert(1, Entry("new"));
        book.Entries.removeAt(3);
        QCOMPARE(WordBookBytes(book), BookBytes({"t", "g", "単語理解", "\"B\",\"2\",\"\",\"\",\"\",\"\"",
                                                 "\"new\",\"\",\"カナ\",\"日本語\",\"\",\"\"",
                                                 "\"c\",\"say #$22hi#$22\",\"\",\"\",\"\",\"\""}));
        // The unquoted line of a book read and written unchanged is quoted, its seventh field gone.
        const WordBook unchanged = Read(BookBytes({"t", "g", "単語理解", "b,2,x,y,z,w,dropped"}));
        // A line that is copied unchanged is still rewritten quoted, and its seventh field is
        // dropped.
        QCOMPARE(WordBookBytes(unchanged), BookBytes({"t", "g", "単語理解", "\"b\",\"2\",\"x\",\"y\",\"z\",\"w\""}));
        // So are lines that are nearly in that form: fields parted by a blank, a blank before
        // a comma, a last quote never closed.
        const WordBook nearly = Read(BookBytes({"t", "g", "単語理解", "\"b\",\"2\",\"x\",\"y\",\"z\"\f\"\"",
                                                "\"\",\"\",\"\",\"\",\"\" ,\"\"", "\"\",\"\",\"\",\"\",\"\",\""}));
        // The first line is parted by a form feed, the second has a blank before a comma, and the
        // third leaves its last quote open. All three come out in the quoted six-field form.
        QCOMPARE(WordBookBytes(nearly), BookBytes({"t", "g", "単語理解", "\"b\",\"2\",\"x\",\"y\",\"z\",\"\"",
                                                   "\"\",\"\",\"\",\"\",\"\",\"\"", "\"\",\"\",\"\",\"\",\"\",\"\""}));
    }

    /// The writer copies runs of unchanged lines straight from the text read: whatever breaks
    /// the file had and however its words were reordered, it writes the one form.
    void writtenLinesAreTheOneFormWhateverTheBreaksAndOrder()
    {
        QStringList words;
        // With padding to six digits, the words run from w000000 to w149999.
        for (int i = 0; i < 150000; ++i)  // about 20 MB: many pieces of the writer
            words << QStringLiteral("\"w%1\",\"ˈwɜːd\",\"ワード\",\"単語\",\"\",\"\"").arg(i, 6, 10, QLatin1Char('0'));
        const QStringList header = {"t", "g", "単語理解"};
        const QByteArray written = BookBytes(header + words);
        for (const QString &lineBreak : {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\r\n")}) {
            // The text ends without a line break, yet the written form ends every line, the last
            // one included, with CR LF.
            QString text = (header + words).join(lineBreak);  // no break after the last line
            QByteArray bytes("\xFF\xFE", 2);
            bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
            WordBook book = Read(bytes);
            QCOMPARE(book.Entries.size(), words.size());
            QVERIFY2(WordBookBytes(book) == written, qPrintable("breaks " + lineBreak.toUtf8().toHex()));
            // Reversed, no two lines stand together any more.
            std::vector<qsizetype> reversed(std::size_t(words.size()));
            for (std::size_t k = 0; k < reversed.size(); ++k)
                reversed[k] = qsizetype(reversed.size() - 1 - k);
            book.Entries.Reorder(reversed);
            QStringList backwards = words;
            std::reverse(backwards.begin(), backwards.end());
            QVERIFY(WordBookBytes(book) == BookBytes(header + backwards));
        }
    }

    void linesThatAreNoWordStayInPlace()
    {
        const QString five = QStringLiteral("\"5\",\"b\",\"c\",\"d\",\"e\"");
        const QString eight = QStringLiteral("a,b,c,d,e,f,g,h");
        const QString w1 = QStringLiteral("\"w1\",\"\",\"\",\"\",\"\",\"\"");
        const QString w2 = QStringLiteral("\"w2\",\"\",\"\",\"\",\"\",\"\"");
        const QString w3 = QStringLiteral("\"w3\",\"\",\"\",\"\",\"\",\"\"");
        const QString w4 = QStringLiteral("\"w4\",\"\",\"\",\"\",\"\",\"\"");
        // The book is five, w1, a blank line, w2, eight and w3. Five and eight have the wrong
        // number of fields, so they stay as lines but are not words.
        const QByteArray bytes = BookBytes({"t", "g", "単語理解", five, w1, "", w2, eight, w3});
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        WordBook book;
        // The blank line is kept but not counted as a line the user should hear of.
        QCOMPARE(ReadWordBook(buffer, book).unreadLines, 2);
        QCOMPARE(book.Entries.size(), 3);
        // With nothing edited, every kept line comes back at its place and the bytes are
        // identical.
        QCOMPARE(WordBookBytes(book), bytes);  // written back unchanged

        // Each line stays before the word it stood before, whatever happens to the others.
        book.Entries.insert(0, {"w0", "", "", "", "", ""});
        QCOMPARE(WordBookBytes(book),
                 BookBytes({"t", "g", "単語理解", five, "\"w0\",\"\",\"\",\"\",\"\",\"\"", w1, "", w2, eight, w3}));
        book.Entries.removeAt(0);
        // After w0 has been removed, index 1 is w2. The blank line and eight, which stood before
        // w2, now stand before w3.
        book.Entries.removeAt(1);  // w2: the lines before it now stand before w3
        QCOMPARE(WordBookBytes(book), BookBytes({"t", "g", "単語理解", five, w1, "", eight, w3}));
        book.Entries.append({"w4", "", "", "", "", ""});
        // After the append the words are w1, w3 and w4, and the move makes them w3, w4, w1. Five
        // stays at the head, and the blank line and eight stay before w3.
        book.Entries.move(0, 2);  // w1 to the end
        QCOMPARE(WordBookBytes(book), BookBytes({"t", "g", "単語理解", five, "", eight, w3, w4, w1}));
        // Clearing the words also drops the kept lines that are not words, leaving only the
        // header.
        book.Entries.clear();
        QCOMPARE(WordBookBytes(book), BookBytes({"t", "g", "単語理解"}));
    }

    void bookReadAgainUnderItsOwnNameStaysOpen()
    {
        QTemporaryDir dir;
        FileError error;
        // The arguments are the path, title, group, type name and error output, then optional
        // entries.
        QVERIFY(CreateWordBookFile(dir.filePath("b.utx"), "題", "g", "単語理解", &error, {Entry("a")}));
        WordBook book;
        QCOMPARE(ReadWordBook(dir.path(), "b.utx", book).status, WordBookStatus::Read);
        // The book's own folder and file name: reading clears them before it sets them again.
        QCOMPARE(ReadWordBook(book.Folder, book.FileName, book).status, WordBookStatus::Read);
        QCOMPARE(book.FileName, QStringLiteral("b.utx"));
        QCOMPARE(book.Folder, dir.path());
        QCOMPARE(book.Entries.size(), 1);
    }

    void onlyRegularFilesAreBooks()
    {
        // A named pipe would make a reader wait for a writer; /dev/zero has no end.
        QTemporaryDir dir;
        // mkfifo returns 0 on success, and 0600 gives the owner read and write.
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe.utx")).constData(), 0600), 0);
        QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.utx")));
        FileError error;
        QVERIFY(CreateWordBookFile(dir.filePath("real.utx"), "題", "g", "単語理解", &error));
        QVERIFY(QFile::link(dir.filePath("real.utx"), dir.filePath("link.utx")));
        // A link to a regular file is listed. The pipe and the link to /dev/zero are not.
        QStringList names = BookFileNames(dir.path());
        names.sort();
        QCOMPARE(names, (QStringList{"link.utx", "real.utx"}));
        QCOMPARE(ReadBookFolder(dir.path()).size(), 2);
        for (const char *name : {"pipe.utx", "zero.utx"}) {
            // The header reader stops at once on these names, so it counts no lines.
            QCOMPARE(ReadWordBookHeader(dir.filePath(name)).lineCount, 0);
            WordBook book;
            // A file name is set beforehand so that IsOpen can show the failed read leaves the
            // book closed.
            book.FileName = QStringLiteral("open.utx");
            const WordBookReadResult result = ReadWordBook(dir.path(), name, book);
            QCOMPARE(result.status, WordBookStatus::Unreadable);
            QVERIFY(result.error);
            QCOMPARE(result.error->code, FileError::Code::Unreadable);
            QCOMPARE(result.error->reason, FileError::Reason::NotRegularFile);
            QCOMPARE(result.error->path, dir.filePath(name));
            QVERIFY(!book.IsOpen());
        }
    }

    void aWriteThatCannotBeMadeSaysWhy()
    {
        // A book replaced by a folder: the reason, not an empty one.
        QTemporaryDir dir;
        // b.utx is made a directory, so the write meets something that is not a regular file.
        QVERIFY(QDir().mkpath(dir.filePath("b.utx")));
        WordBook book;
        book.Folder = dir.path();
        book.FileName = QStringLiteral("b.utx");
        FileError error;
        QVERIFY(!WriteWordBook(book, &error));
        QCOMPARE(error.code, FileError::Code::CannotWrite);
        QCOMPARE(error.reason, FileError::Reason::NotRegularFile);

        // A disk that fills part-way through the write: a short write first, then the system's
        // reason. Books and other files alike; the file there before stays whole.
        const QString disk = dir.filePath("small");
        QVERIFY(QDir().mkpath(disk));
        // QProcess::execute returns the exit code of mount, which fails without root.
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", disk}) != 0)
            QSKIP("a small tmpfs cannot be mounted here (needs root)");
        // The guard unmounts even when a later QVERIFY or QCOMPARE returns early.
        const auto unmount = qScopeGuard([&] { QProcess::execute("umount", {disk}); });
        QVERIFY(CreateWordBookFile(disk + "/b.utx", "題", "g", "単語理解", &error, {Entry("a")}));
        const auto bytesOf = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray before = bytesOf(disk + "/b.utx");
        book.Folder = disk;
        QVERIFY(ReadWordBook(disk, "b.utx", book).status == WordBookStatus::Read);
        // 5000 more words make the book larger than the 64 KB the disk holds.
        for (int i = 0; i < 5000; ++i)
            book.Entries.append(Entry(QStringLiteral("word%1").arg(i)));
        QVERIFY(!WriteWordBook(book, &error));
        QCOMPARE(error.reason, FileError::Reason::NoSpace);
        // 200000 bytes is also more than 64 KB, so the library's atomic write reports the same
        // reason.
        const std::optional<FileError> text = ULib::WriteFileAtomically(disk + "/t.txt", QByteArray(200000, 'x'));
        QVERIFY(text);
        QCOMPARE(text->reason, FileError::Reason::NoSpace);
        // Both failed writes leave the earlier book file byte for byte as it was.
        QCOMPARE(bytesOf(disk + "/b.utx"), before);
    }

    void leftoversOfACutWriteAreRemoved()
    {
        // Where the system has no unnamed temporary files, a killed write leaves the file it
        // wrote beside the book; only names of that form go.
        QTemporaryDir dir;
        // Leftovers are a .utx name followed by a dot and six characters. The kept names differ
        // from that by suffix (.bak), by length (toolong with seven characters, KIsDR with five),
        // or by not being a .utx name.
        const QStringList leftovers{"b.utx.KIsDRi", ".hidden.utx.AbCdE1"};
        const QStringList kept{"b.utx", "b.utx.bak", "b.utx.toolong", "notes.txt.KIsDRi", "b.utx.KIsDR"};
        for (const QString &name : leftovers + kept) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A directory with a leftover-like name is kept, and the return value counts only the two
        // files removed.
        QVERIFY(QDir().mkpath(dir.filePath("folder.utx.AbCdEf")));
        QCOMPARE(RemoveWriteLeftovers(dir.path()), 2);
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        left.sort();
        QStringList expected = kept + QStringList{"folder.utx.AbCdEf"};
        expected.sort();
        QCOMPARE(left, expected);
    }

    void listedHeaderLinesAreCut()
    {
        // A title of a million characters would take seconds to draw in the book list.
        QTemporaryDir dir;
        FileError error;
        // The title is 1,000,000 copies of one character.
        const QString title(1000000, u'長');
        QVERIFY(CreateWordBookFile(dir.filePath("long.utx"), title, "g", "単語理解", &error));
        const WordBookHeader header = ReadWordBookHeader(dir.filePath("long.utx"));
        // The title is cut to MaxListedHeaderLength, yet all three lines are still counted.
        QCOMPARE(header.title, title.left(MaxListedHeaderLength));
        QCOMPARE(header.lineCount, 3);
    }

    void fileNamesOfTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        // Characters that cannot stand in a file name become _, and an empty title gets a fixed
        // name.
        QTest::addRow("plain") << "動詞"
                               << "動詞";
        QTest::addRow("separators and quotes") << "Verbs/動詞 \"x\""
                                               << "Verbs_動詞 _x_";
        QTest::addRow("what Windows refuses") << "a\\b:c*d?e<f>g|h"
                                              << "a_b_c_d_e_f_g_h";
        QTest::addRow("a control character") << "a\tb"
                                             << "a_b";
        QTest::addRow("empty") << ""
                               << "単語帳";
    }
    void fileNamesOfTitles()
    {
        QFETCH(QString, title);
        QTEST(FileNameOfTitle(title), "fileName");
    }

    void olderTypeNamesAreUpgraded_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("type");
        // clang-format off
        QTest::addRow("発　音") << "発　音" << "単語理解" << int(QuestionType::W);
        QTest::addRow("問題文") << "問題文" << "空欄補充" << int(QuestionType::B);
        QTest::addRow("作文問題") << "作文問題" << "作文問題" << int(QuestionType::C);
        QTest::addRow("unknown stays, counts as W") << "自由" << "自由" << int(QuestionType::W);
        // clang-format on
    }
    void olderTypeNamesAreUpgraded()
    {
        QFETCH(QString, stored);
        const WordBook book = Read(BookBytes({"t", "g", stored}));
        QTEST(book.TypeName, "current");
        QTEST(int(book.Type()), "type");
    }

    void fileWithoutByteOrderMarkIsUtf16()
    {
        const WordBook book = Read(BookBytes({"題", "g", "単語理解", "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\""}, false));
        QCOMPARE(book.Title, QStringLiteral("題"));
        QCOMPARE(book.Entries.size(), 1);
    }

    void tooFewLinesLeavesNoBook()
    {
        WordBookStatus status;
        // Two lines are too few, and the returned book keeps no title or words.
        const WordBook book = Read(BookBytes({"t", "g"}), &status);
        QCOMPARE(status, WordBookStatus::TooFewLines);
        QVERIFY(book.Title.isEmpty() && book.Entries.isEmpty());

        // Read from a folder, a two-line file unties the open book from its file.
        QTemporaryDir dir;
        QFile file(dir.filePath("short.utx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(BookBytes({"t", "g"}));
        file.close();
        WordBook open;
        open.Folder = dir.path();
        open.FileName = QStringLiteral("other.utx");
        open.Entries = {Entry("kept?")};
        // The book was tied to other.utx and held a word. After the failed read it is not open and
        // holds no words.
        QCOMPARE(ReadWordBook(dir.path(), "short.utx", open).status, WordBookStatus::TooFewLines);
        QVERIFY(!open.IsOpen());
        QVERIFY(open.Entries.isEmpty());
        // A missing file changes nothing.
        open.FileName = QStringLiteral("other.utx");
        QCOMPARE(ReadWordBook(dir.path(), "missing.utx", open).status, WordBookStatus::Missing);
        QCOMPARE(open.FileName, QStringLiteral("other.utx"));
    }

    void writeCreateAndHeader()
    {
        QTemporaryDir dir;
        FileError error;
        QVERIFY(CreateWordBookFile(dir.filePath("new.utx"), "動詞", "01動詞", "作文問題", &error));
        QFile created(dir.filePath("new.utx"));
        QVERIFY(created.open(QIODevice::ReadOnly));
        QCOMPARE(created.readAll(), BookBytes({"動詞", "01動詞", "作文問題"}));

        WordBook book;
        QCOMPARE(ReadWordBook(dir.path(), "new.utx", book).status, WordBookStatus::Read);
        // The old name 問題文 is set, and WriteWordBook changes it in the book to the current one.
        book.TypeName = QStringLiteral("問題文");
        book.Entries = {Entry("a"), Entry("b")};
        QVERIFY(WriteWordBook(book, &error));
        QCOMPARE(book.TypeName, QStringLiteral("空欄補充"));
        const WordBookHeader header = ReadWordBookHeader(dir.filePath("new.utx"));
        QCOMPARE(header.title, QStringLiteral("動詞"));
        QCOMPARE(header.group, QStringLiteral("01動詞"));
        QCOMPARE(header.typeName, QStringLiteral("空欄補充"));
        // The count is three header lines plus the two words.
        QCOMPARE(header.lineCount, 5);

        // A folder that is gone: the error names the file and the system's reason.
        book.Folder = dir.filePath("gone");
        FileError writeError;
        QVERIFY(!WriteWordBook(book, &writeError));
        QCOMPARE(writeError.code, FileError::Code::CannotWrite);
        QCOMPARE(writeError.path, book.Path());
        QVERIFY(!writeError.systemText.isEmpty());
    }

    void headerCountsLinesAsTheReaderSplitsThem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lines");
        // clang-format off
        QTest::addRow("three") << BookBytes({"t", "g", "単語理解"}) << 3;
        QTest::addRow("an empty word line counts") << BookBytes({"t", "g", "単語理解", "", "x"}) << 5;
        QTest::addRow("two") << BookBytes({"t", "g"}) << 2;
        // FF FE, then t CR, g LF, W CR LF and a with no break. A lone CR, a lone LF and CR LF each
        // end one line, and the unbroken last line also counts, giving 4.
        QTest::addRow("lone CR and LF, no break at the end")
            << QByteArray("\xFF\xFEt\0\r\0g\0\n\0W\0\r\0\n\0a\0", 18) << 4;
        // The group line begins with the bytes FF FE. Inside the text they are a character of the
        // group, not a second byte order mark, so the lines are still 3.
        QTest::addRow("a group beginning with U+FEFF")
            << QByteArray("\xFF\xFEt\0\r\0\xFF\xFEg\0\r\0W\0\r\0", 16) << 3;
        // clang-format on
    }
    void headerCountsLinesAsTheReaderSplitsThem()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile file(dir.filePath("b.utx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const WordBookHeader header = ReadWordBookHeader(file.fileName());
        QTEST(int(header.lineCount), "lines");
        // The header lines read as the reader reads them.
        WordBook book;
        // The header is only checked against a book that was actually read. The two-line row gives
        // TooFewLines and is not checked here.
        if (ReadWordBook(dir.path(), "b.utx", book).status == WordBookStatus::Read)
            QVERIFY(header.title == book.Title && header.group == book.Group);
    }

    void textHelpers()
    {
        QCOMPARE(ULib::EscapeQuotes(u"say \"hi\""), QStringLiteral("say #$22hi#$22"));
        QCOMPARE(ULib::UnescapeQuotes(u"#$22"), QStringLiteral("\""));
        QCOMPARE(ULib::BreaksToMarkers(u"a\r\nb"), QStringLiteral("a#$0Db"));
        // A lone LF is dropped, not turned into a marker, while CR LF becomes #$0D.
        QCOMPARE(ULib::BreaksToMarkers(u"a\nb"), QStringLiteral("ab"));
        QCOMPARE(ULib::MarkersToBreaks(u"a#$0Db"), QStringLiteral("a\r\nb"));
        QCOMPARE(ULib::ReplaceAll("*12", "*", ""), QStringLiteral("12"));
        // The replacement contains the searched text, yet it is not searched again: a.b.c gives
        // a..b..c.
        QCOMPARE(ULib::ReplaceAll("a.b.c", ".", ".."), QStringLiteral("a..b..c"));
        QCOMPARE(ULib::ReplaceAll("xWQZR@XOPLy", "z", "-"), QStringLiteral("x-y"));  // the placeholder too
    }
};

// The slots run without creating an application object.
QTEST_APPLESS_MAIN(tst_WordBookFile)
#include "tst_WordBookFile.moc"
