/*
 * Checks the text-file layer: decoding bytes into text plus a detected format (encoding, mark,
 * line-break style, final break), encoding text back under a format, the save-format choices and
 * their descriptions, bounded file reading with its error reasons, and the character-count and
 * code-value reports. Most checks are data-driven: a _data slot adds named rows, and the slot of
 * the same name fetches each row and compares it with the library's result. Round trips tie the
 * two directions together: bytes that decode cleanly must encode to the same bytes, and text
 * written in any format must read back unchanged.
 */
#include "lib/TextTools.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace TextTools;

// Registers the two enums with Qt's meta-type system so they can be test columns read by QFETCH
// and QTEST; without it addColumn<TextEncoding> would not compile.
Q_DECLARE_METATYPE(TextTools::TextEncoding)
Q_DECLARE_METATYPE(TextTools::LineBreak)

/// The input area's text files and its character and code reports.
class tst_TextTools : public QObject
{
    Q_OBJECT

private slots:
    // Rows pair a text with the bytes of the default TextFileFormat{}, which the rows show to be
    // UTF-16 LE with an FF FE mark, CR LF breaks and a break after the last line. For "a\nb": mark
    // 2 + a 2 + CR LF 4 + b 2 + CR LF 4 = 14 bytes.
    void ownFormatBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // clang-format off
        QTest::addRow("two lines") << "a\nb" << QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0\r\0\n\0", 14);
        QTest::addRow("a break at the end adds no line") << "a\n" << QByteArray("\xFF\xFE" "a\0\r\0\n\0", 8);
        QTest::addRow("an empty line in between") << "a\n\nb" << QByteArray("\xFF\xFE" "a\0\r\0\n\0\r\0\n\0b\0\r\0\n\0", 18);
        // A character above U+FFFF is written as its two surrogate units, low byte first, so four
        // bytes follow the mark before the break.
        QTest::addRow("outside the BMP") << QString::fromUcs4(U"\U0001F600") << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE\r\0\n\0", 10);
        // clang-format on
    }
    void ownFormatBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeTextFile(text, TextFileFormat{}), bytes);
        const DecodedText decoded = DecodeTextFile(bytes);
        // Decoding keeps the final break as text, so a text without one comes back with the "\n"
        // the own format adds: "a\nb" returns as "a\nb\n".
        QCOMPARE(decoded.text, text.endsWith('\n') ? text : text + '\n');
        QVERIFY(decoded.format == TextFileFormat{});
        QVERIFY(decoded.clean);
    }

    // Each row gives raw bytes and all that the decoder should report: the text with every break
    // as "\n", the guessed encoding, whether a mark was present, the break style, whether the last
    // line ended in a break, and whether every byte decoded.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<LineBreak>("lineBreak");
        QTest::addColumn<bool>("lastBreak");
        QTest::addColumn<bool>("clean");
        using E = TextEncoding;
        using B = LineBreak;
        const QString e = QStringLiteral("é");
        // clang-format off
        QTest::addRow("UTF-16 BE by its mark") << QByteArray("\xFE\xFF\0a\0\n", 6) << "a\n" << E::Utf16BE << true << B::Lf << true << true;
        QTest::addRow("UTF-8 with LF") << QByteArray("h\xC3\xA9llo\n") << "h" + e + "llo\n" << E::Utf8 << false << B::Lf << true << true;
        QTest::addRow("UTF-8 of even length") << QByteArray("h\xC3\xA9llo") << "h" + e + "llo" << E::Utf8 << false << B::Lf << false << true;
        QTest::addRow("UTF-8 with its mark and CR LF") << QByteArray("\xEF\xBB\xBF" "a\r\nb") << "a\nb" << E::Utf8 << true << B::CrLf << false << true;
        // Only the first mark is consumed; the second stays as a U+FEFF character at the start of
        // the text.
        QTest::addRow("a second mark is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a") << QString(QChar(0xFEFF)) + 'a' << E::Utf8 << true << B::Lf << false << true;
        // The undecodable byte becomes U+FFFD and clears clean, but the mark still fixes the
        // encoding as UTF-8.
        QTest::addRow("UTF-8 with its mark, then garbage") << QByteArray("\xEF\xBB\xBF" "a\xFF\n") << "a\uFFFD\n" << E::Utf8 << true << B::Lf << true << false;
        // With no bytes nothing can be inspected, so the defaults show: UTF-8, no mark, LF, and a
        // final break counted as present.
        QTest::addRow("an empty file") << QByteArray() << "" << E::Utf8 << false << B::Lf << true << true;
        // Breaks of all three kinds each become "\n", but the style reported is that of the first
        // break met, here LF.
        QTest::addRow("the first break sets the style") << QByteArray("a\nb\r\nc\rd") << "a\nb\nc\nd" << E::Utf8 << false << B::Lf << false << true;
        // Fifteen bytes: seven 16-bit units and a trailing "x" that cannot form a unit; it is
        // dropped and clears clean. The first break, a lone CR, sets the style to Cr, while the
        // later CR LF and LF still become one "\n" each.
        QTest::addRow("UTF-16 LE without a mark, odd length") << QByteArray("a\0\r\0b\0\r\0\n\0c\0\n\0x", 15) << "a\nb\nc\n" << E::Utf16LE << false << B::Cr << true << false;
        QTest::addRow("UTF-16 BE without a mark") << QByteArray("\0a\0\r\0\n", 6) << "a\n" << E::Utf16BE << false << B::CrLf << true << true;
        // A single NUL is not taken as a sign of UTF-16; the bytes stay UTF-8 and the NUL becomes
        // a U+0000 character.
        QTest::addRow("UTF-8 with one NUL at an even offset") << QByteArray("abcdefgh\0ijklmnop\n", 18) << QStringLiteral("abcdefgh") + QChar(0) + "ijklmnop\n" << E::Utf8 << false << B::Lf << true << true;
        QTest::addRow("UTF-16 BE without a mark, Japanese") << QByteArray("\x30\x42\x30\x44\0\n", 6) << "あい\n" << E::Utf16BE << false << B::Lf << true << true;
        QTest::addRow("lone CR breaks") << QByteArray("\xFF\xFE" "a\0\r\0b\0\r\0c\0", 12) << "a\nb\nc" << E::Utf16LE << true << B::Cr << false << true;
        QTest::addRow("a lone last byte is not clean") << QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0\r\0\n", 13) << "a\nb\n" << E::Utf16LE << true << B::CrLf << true << false;
        // Unpaired surrogates pass through as their own units and still count as clean. With no
        // break at all this UTF-16 row reports CrLf, while the UTF-8 rows without a break report
        // Lf.
        QTest::addRow("lone surrogates keep their units") << QByteArray("\xFF\xFE\x00\xD8x\0\x00\xDC", 8) << QString(QChar(0xD800)) + 'x' + QChar(0xDC00) << E::Utf16LE << true << B::CrLf << false << true;
#ifndef Q_OS_WIN
        // Qt's system encoding is UTF-8 outside Windows: the Latin-1 byte does not decode.
        QTest::addRow("not UTF-8: the system's encoding") << QByteArray("caf\xE9\n") << "caf\uFFFD\n" << E::System << false << B::Lf << true << false;
#endif
        // clang-format on
    }
    // QTEST compares each field with the named column of the current row.
    void decode()
    {
        QFETCH(QByteArray, bytes);
        const DecodedText decoded = DecodeTextFile(bytes);
        QTEST(decoded.text, "text");
        QTEST(decoded.format.encoding, "encoding");
        QTEST(decoded.format.byteOrderMark, "mark");
        QTEST(decoded.format.lineBreak, "lineBreak");
        QTEST(decoded.format.breakAfterLastLine, "lastBreak");
        QTEST(decoded.clean, "clean");
    }

    /// A file that decodes cleanly is written back as the same bytes.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // clang-format off
        QTest::addRow("own format") << QByteArray("\xFF\xFE" "a\0\r\0\n\0\r\0\n\0\xE9\0\r\0\n\0", 18);
        QTest::addRow("UTF-16 LE, no break at the end") << QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0", 10);
        QTest::addRow("UTF-16 BE") << QByteArray("\xFE\xFF\0a\0\r\0\n\x30\x42\0\r\0\n", 14);
        QTest::addRow("UTF-16 LE without a mark") << QByteArray("a\0b\0c\0\r\0\n\0", 10);
        QTest::addRow("UTF-16 with lone CR") << QByteArray("\xFF\xFE" "a\0\r\0b\0\r\0c\0", 12);
        QTest::addRow("UTF-16 lone surrogates") << QByteArray("\xFF\xFE\x00\xD8x\0\x00\xDC\r\0\n\0", 12);
        QTest::addRow("UTF-8 with LF") << QByteArray("h\xC3\xA9llo\n");
        QTest::addRow("UTF-8 of even length") << QByteArray("h\xC3\xA9llo");
        QTest::addRow("UTF-8 with its mark and CR LF") << QByteArray("\xEF\xBB\xBF" "a\r\n\r\nb\xC2\xA0" "c\r\n");
        QTest::addRow("UTF-8, two marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a\n");
        QTest::addRow("UTF-8 with lone CR") << QByteArray("a\rb\r");
        QTest::addRow("UTF-8 outside the BMP") << QByteArray("\xF0\x9F\x98\x80\n");
        // clang-format on
    }
    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        const DecodedText decoded = DecodeTextFile(bytes);
        // Only clean decodes are expected to round-trip; a dropped or replaced byte could not be
        // written back.
        QVERIFY(decoded.clean);
        QCOMPARE(EncodeTextFile(decoded.text, decoded.format), bytes);
    }

    /// A text read as unmarked UTF-16 may lose, once its line breaks are written in the
    /// file's style, the NUL bytes that told it apart from UTF-8: it is written with a mark
    /// and reads back the same (a fuzzing finding).
    void unmarkedUtf16ThatWouldReadAsUtf8GetsItsMark()
    {
        const QByteArray found(
            "\x0a\x0a\x0a\x0d\x0d\x0d\x0d\x00\x0d\x40\x0d\x00\x0a\x00\x0d\x0d\x0a\x0a\x0a\x0a\x0a\x18", 22);
        const DecodedText decoded = DecodeTextFile(found);
        QCOMPARE(decoded.format.encoding, TextEncoding::Utf16LE);
        const std::optional<QByteArray> written = EncodeTextFile(decoded.text, decoded.format);
        QVERIFY(written);
        QVERIFY(written->startsWith("\xFF\xFE"));
        const DecodedText again = DecodeTextFile(*written);
        // The reread text matches, except that a format with a final break makes the encoder
        // append "\n" to a text that lacked one.
        QCOMPARE(again.text, decoded.format.breakAfterLastLine && !decoded.text.endsWith(u'\n') ? decoded.text + u'\n'
                                                                                                : decoded.text);
    }

    /// A text written without a mark whose first bytes read as one (UTF-16 that begins with
    /// U+FEFF, U+FFFE, or in LE with U+BBEF and a unit ending in BF; UTF-8 that begins with
    /// U+FEFF) is written with its mark, so that its start is not taken for one.
    void unmarkedTextThatBeginsLikeAMarkGetsItsMark_data()
    {
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addRow("LE, U+FEFF") << TextEncoding::Utf16LE << QStringLiteral(u"\uFEFFab\n");
        QTest::addRow("BE, U+FEFF") << TextEncoding::Utf16BE << QStringLiteral(u"\uFEFFab\n");
        QTest::addRow("LE, U+FFFE") << TextEncoding::Utf16LE << QStringLiteral(u"\uFFFEab\n");
        QTest::addRow("LE, like the UTF-8 mark") << TextEncoding::Utf16LE << QStringLiteral(u"\uBBEF\u00BFab\n");
        QTest::addRow("UTF-8, U+FEFF") << TextEncoding::Utf8 << QStringLiteral(u"\uFEFFab\n");
    }
    void unmarkedTextThatBeginsLikeAMarkGetsItsMark()
    {
        QFETCH(TextEncoding, encoding);
        QFETCH(QString, text);
        // The format is built by hand with byteOrderMark false, so any mark in the output is one
        // the encoder added on its own.
        TextFileFormat format;
        format.encoding = encoding;
        format.byteOrderMark = false;
        format.lineBreak = LineBreak::Lf;
        const std::optional<QByteArray> written = EncodeTextFile(text, format);
        QVERIFY(written);
        const DecodedText again = DecodeTextFile(*written);
        QCOMPARE(again.format.encoding, encoding);
        // Getting back the same encoding and the same text, leading U+FEFF included, shows the
        // first character was not swallowed as a mark.
        QCOMPARE(again.text, text);
    }

    // UTF-8 and the system encoding cannot carry an unpaired surrogate, so EncodeTextFile returns
    // no value; the UTF-16 own format writes the unit as it is, then the CR LF of its final break.
    void encodingRefusesWhatItCannotHold()
    {
        const QString loneSurrogate = QString(QChar(0xD800)) + u'x';
        const TextFileFormat utf8{TextEncoding::Utf8, false, LineBreak::Lf, true};
        QVERIFY(!EncodeTextFile(loneSurrogate, utf8));
        QVERIFY(!EncodeTextFile(loneSurrogate, TextFileFormat{TextEncoding::System, false, LineBreak::Lf, true}));
        QCOMPARE(EncodeTextFile(loneSurrogate, TextFileFormat{}), QByteArray("\xFF\xFE\x00\xD8x\0\r\0\n\0", 10));
        // The utf8 format asks for a break after the last line, so one "\n" follows the two bytes
        // of é.
        QCOMPARE(EncodeTextFile(QStringLiteral("\u00E9"), utf8), QByteArray("\xC3\xA9\n"));
    }

    void saveChoices()
    {
        // For the default format three choices are expected, starting with that format itself.
        const QList<TextFileFormat> own = SaveFormatChoices(TextFileFormat{});
        QCOMPARE(own.size(), 3);
        QVERIFY(own.first() == TextFileFormat{});
        QCOMPARE(FormatDescription(own.at(1)), QStringLiteral("UTF-8、BOM なし、改行 LF"));

        // A file's own format is offered when it is none of the usual ones, and every choice
        // keeps its missing break at the end.
        const TextFileFormat beNoLastBreak{TextEncoding::Utf16BE, true, LineBreak::Cr, false};
        // A format outside the usual choices is appended as a fourth, last choice.
        const QList<TextFileFormat> choices = SaveFormatChoices(beNoLastBreak);
        QCOMPARE(choices.size(), 4);
        QVERIFY(choices.last() == beNoLastBreak);
        for (const TextFileFormat &choice : choices)
            QVERIFY(!choice.breakAfterLastLine);
        QCOMPARE(FormatDescription(beNoLastBreak), QStringLiteral("UTF-16 BE、BOM 付き、改行 CR"));
    }

    void readFailures_data()
    {
        QTest::addColumn<QString>("name");  // in a temporary folder holding the file "plain.txt"
        QTest::addColumn<FileError::Code>("code");
        QTest::addColumn<FileError::Reason>("reason");
        // clang-format off
        QTest::addRow("missing") << "none.txt" << FileError::Code::Missing << FileError::Reason::NotFound;
        // The temporary folder itself exists but is not a regular file, so it counts as unreadable
        // rather than missing.
        QTest::addRow("a folder") << "." << FileError::Code::Unreadable << FileError::Reason::NotRegularFile;
        // A path through the regular file plain.txt is reported as not found, not as an error
        // about plain.txt.
        QTest::addRow("under a file") << "plain.txt/a.txt" << FileError::Code::Missing << FileError::Reason::NotFound;
        // clang-format on
    }
    void readFailures()
    {
        QFETCH(QString, name);
        // A fresh folder for each row, so every row sees only plain.txt.
        QTemporaryDir dir;
        QFile plain(dir.filePath("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("x") == 1);
        plain.close();
        const TextFileRead read = ReadTextFile(dir.filePath(name));
        QVERIFY(read.error);
        QTEST(read.error->code, "code");
        QTEST(read.error->reason, "reason");
        // The error keeps the path exactly as it was asked for.
        QCOMPARE(read.error->path, dir.filePath(name));
    }

    void readingIsBounded()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Folds a success into Reason::Other so one value can be compared whether or not reading
        // failed.
        const auto reasonOf = [](const QString &path) {
            const TextFileRead read = ReadTextFile(path);
            return read.error ? read.error->reason : FileError::Reason::Other;
        };
        QCOMPARE(reasonOf(dir.path()), FileError::Reason::NotRegularFile);
        const TextFileRead missing = ReadTextFile(dir.filePath("none.txt"));
        QCOMPARE(missing.error->code, FileError::Code::Missing);
        // A missing file still carries the system's own message.
        QVERIFY(!missing.error->systemText.isEmpty());

        // A file of exactly the limit is read; one byte more is refused unread.
        QFile big(dir.filePath("big.txt"));
        // resize grows the empty file to exactly the limit, filled with zero bytes.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(kMaxTextFileBytes));
        big.close();
        const TextFileRead atLimit = ReadTextFile(big.fileName());
        QVERIFY(!atLimit.error);
        // One character per byte is expected, so the whole file was read and decoded.
        QCOMPARE(atLimit.decoded.text.size(), kMaxTextFileBytes);
        QVERIFY(big.resize(kMaxTextFileBytes + 1));
        const TextFileRead tooLarge = ReadTextFile(big.fileName());
        QCOMPARE(tooLarge.error->code, FileError::Code::TooLarge);
        QCOMPARE(tooLarge.error->limit, kMaxTextFileBytes);

#ifdef Q_OS_UNIX
        // A named pipe without a writer and an endless device return at once.
        const QString fifo = dir.filePath("pipe.txt");
        // mkfifo creates the pipe with owner read and write; no process opens its other end.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(reasonOf(fifo), FileError::Reason::NotRegularFile);
        QCOMPARE(reasonOf(QStringLiteral("/dev/zero")), FileError::Reason::NotRegularFile);
        // A symbolic link to the device is expected to be refused too, so the check applies to
        // what the link points at.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("zero.txt")));
        QCOMPARE(reasonOf(dir.filePath("zero.txt")), FileError::Reason::NotRegularFile);
#endif
    }

    // The count is of UTF-16 units with each "\n" counted as two, the CR LF it stands for; the
    // code line lists every unit as "/" and four uppercase hex digits after the given prefix.
    void reports_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("codes");
        // clang-format off
        QTest::addRow("ab") << "ab" << "文字数は 2 文字です。" << "欧文　文字数： 2\nコード: /0061/0062";
        QTest::addRow("a break counts two") << "a\nb" << "文字数は 4 文字です。" << "欧文　文字数： 4\nコード: /0061/000D/000A/0062";
        QTest::addRow("a break at the end") << "a\n" << "文字数は 3 文字です。" << "欧文　文字数： 3\nコード: /0061/000D/000A";
        // U+1F600 counts as two, its surrogate units D83D and DE00.
        QTest::addRow("a surrogate pair") << QString::fromUcs4(U"\U0001F600") << "文字数は 2 文字です。" << "欧文　文字数： 2\nコード: /D83D/DE00";
        // clang-format on
    }
    void reports()
    {
        QFETCH(QString, text);
        QTEST(CharacterCountText(text), "count");
        QTEST(CodeValueText(QStringLiteral("欧文　文字数： "), text), "codes");
    }
};

// Builds main with a QCoreApplication and no GUI, then runs the private slots in order.
QTEST_GUILESS_MAIN(tst_TextTools)
#include "tst_TextTools.moc"
