/*
 * Tests the ULib helpers: splitting a comma-separated line into fields, splitting text into lines,
 * writing a file atomically when the disk fills, reading text up to a byte cap, and joining lines
 * with CR LF. Each parsing helper has a _data slot of named rows and a slot that compares the
 * helper's result row by row. The full-disk test runs the write in a forked child with a file-size
 * limit, so the parent can inspect what is left on disk afterwards.
 */
#include "lib/ULib.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

class tst_ULib : public QObject
{
    Q_OBJECT

private slots:
    // These rows pin down the grammar: commas end fields, blanks and control characters outside
    // quotes also end fields, blanks right after a comma are skipped, and double quotes keep
    // commas and blanks, with "" standing for one quote.
    void SplitCommaText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        // clang-format off
        QTest::addRow("key and value") << "MainLeft,100" << QStringList{"MainLeft", "100"};
        QTest::addRow("unquoted spaces split") << "MainFont,Times New Roman"
                                               << QStringList{"MainFont", "Times", "New", "Roman"};
        QTest::addRow("quoted spaces kept") << "MainFont,\"Times New Roman\""
                                            << QStringList{"MainFont", "Times New Roman"};
        QTest::addRow("trailing comma adds empty field") << "MainLeft," << QStringList{"MainLeft", ""};
        QTest::addRow("blank after comma skipped") << "MainLeft, 100" << QStringList{"MainLeft", "100"};
        QTest::addRow("leading blanks skipped") << " \t MainLeft,1" << QStringList{"MainLeft", "1"};
        QTest::addRow("doubled quote") << "A,\"say \"\"hi\"\"\"" << QStringList{"A", "say \"hi\""};
        QTest::addRow("unterminated quote runs to end") << "A,\"x, y" << QStringList{"A", "x, y"};
        QTest::addRow("empty middle field") << "a,,b" << QStringList{"a", "", "b"};
        // Unlike a bare trailing comma, a comma followed only by blanks adds no empty field.
        QTest::addRow("comma then blank at end adds nothing") << "MainLeft, " << QStringList{"MainLeft"};
        QTest::addRow("control characters separate") << "a\x01" "b" << QStringList{"a", "b"};
        QTest::addRow("empty line") << "" << QStringList{};
        // The word books' lines are of the same grammar.
        QTest::addRow("quoted commas and blanks kept") << "\"a, b\",\" c \"" << QStringList{"a, b", " c "};
        QTest::addRow("empty quoted fields") << "\"\",\"\"" << QStringList{"", ""};
        // Text right after a closing quote starts a new field rather than joining the quoted one.
        QTest::addRow("text after a closing quote is a field") << "\"a\"b,c" << QStringList{"a", "b", "c"};
        // Inside quotes "" gives one quote; the line then ends with the quote still open, which
        // closes the field.
        QTest::addRow("doubled quote ends an unclosed field") << "\"ab\"\"" << QStringList{"ab\""};
        QTest::addRow("a NUL is a blank") << QString("a") + QChar(0) + "b" << QStringList{"a", "b"};
        // clang-format on
    }
    void SplitCommaText()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(ULib::SplitCommaText(line), fields);
    }

    // CR, LF and CR LF each end a line, but LF then CR is two breaks; a break at the end adds no
    // empty line, and empty text gives no lines.
    void SplitLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // clang-format off
        QTest::addRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::addRow("lone cr and lf") << "a\rb\nc" << QStringList{"a", "b", "c"};
        QTest::addRow("empty lines kept inside") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
        QTest::addRow("lf cr is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
        QTest::addRow("empty") << "" << QStringList{};
        // clang-format on
    }
    void SplitLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(ULib::SplitLines(text), lines);
    }

    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("size");  // bytes written; the disk takes 4096
        QTest::addRow("small, fails at the flush") << 5000;
        QTest::addRow("large, fails while writing") << 200000;
    }
    void fullDiskKeepsTheOldFile()
    {
        // A child process whose files may not grow past 4 KiB stands for a full disk.
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("Quillo.rng");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("MainLeft,200\r\n");
        old.close();
        // Forking keeps the size limit and the ignored signal in the child, so the parent can
        // still read and check the files.
        const pid_t child = fork();
        if (child == 0) {
            rlimit limit{4096, 4096};
            // RLIMIT_FSIZE caps every file this process writes at 4096 bytes.
            setrlimit(RLIMIT_FSIZE, &limit);
            // Without ignoring SIGXFSZ, passing the limit would kill the child; with it ignored,
            // the write call fails with an error instead.
            std::signal(SIGXFSZ, SIG_IGN);
            const std::optional<FileError> failure = ULib::WriteFileAtomically(path, QByteArray(size, 'x'));
            // _exit leaves without running the copied Qt and test state's cleanup; status 0 means
            // the save failed and gave a system message.
            _exit(failure && !failure->systemText.isEmpty() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the save must fail with a reason");
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("MainLeft,200\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Quillo.rng"});  // nothing left beside
    }

    void ReadTextFileCapped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");  // read with a limit of 12 bytes
        // clang-format off
        QTest::addRow("within the limit") << QByteArray("a,1\r\nb,2") << "a,1\r\nb,2";
        // With a cap of 12 the bytes read are "a,1\r\nMainLef"; the cut second line is dropped,
        // leaving the first line with its break.
        QTest::addRow("cut line dropped") << QByteArray("a,1\r\nMainLeft,1234\r\n") << "a,1\r\n";
        // Here the twelfth byte ends the "\r\n" after "bb,22", so both lines are whole and kept;
        // "c" lies beyond the cap.
        QTest::addRow("cut at a break") << QByteArray("a,1\r\nbb,22\r\nc") << "a,1\r\nbb,22\r\n";
        QTest::addRow("one long line") << QByteArray("MainLeft,123456789") << "";
        // clang-format on
    }
    void ReadTextFileCapped()
    {
        QFETCH(QByteArray, bytes);
        // QBuffer serves the row's bytes as a QIODevice without touching the disk.
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QTEST(ULib::ReadTextFileCapped(buffer, 12), "text");
    }

    // Every line gets CR LF, the last included, and an empty line becomes a bare CR LF.
    void JoinLinesCrLf() { QCOMPARE(ULib::JoinLinesCrLf({"a", "", "b"}), QStringLiteral("a\r\n\r\nb\r\n")); }
};

// Builds main without any application object.
QTEST_APPLESS_MAIN(tst_ULib)
#include "tst_ULib.moc"
