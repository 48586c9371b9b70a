/*
 * Tests the reading and writing of the parameter file: single lines parsed into Settings, the
 * ordered 47-line list written back, whole files on disk with their encodings and failures, and
 * the window geometry saved to and restored from those settings. Most cases start from
 * default-constructed Settings and compare against another default instance, so any field a bad
 * input touches shows as a difference. The file reader and writer return an empty optional on
 * success and a FileError otherwise, which the tests check with ! or by unpacking its code, reason
 * and path. Geometry cases pass the screen and available sizes explicitly, so results do not
 * depend on the machine's display.
 */
#include "app/ParameterFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Registers WindowGeometry with Qt's meta-type system so it can be a data column in addColumn and
// be read back with QFETCH in the geometry tests.
Q_DECLARE_METATYPE(WindowGeometry)

namespace {

// Applies the lines to default-constructed Settings, so every field no line sets keeps its default
// and a test can compare a single field.
Settings Read(const QStringList &lines)
{
    Settings settings;
    ApplyParameterLines(lines, settings);
    return settings;
}

// Returns the whole file, or an empty array when it cannot be opened, so a missing file fails the
// later content checks instead of stopping the test.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes exactly as given, with no encoding or line-end conversion, so the tests control
// what the reader sees.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class tst_ParameterFile : public QObject
{
    Q_OBJECT

private slots:
    // LookupKey scans the lines in order and returns the value of the first line whose key
    // matches; an empty result stands for a missing key, a malformed line and an empty value
    // alike, as the last three checks show.
    void LookupKey()
    {
        const QStringList lines{"InpMode,3", "InpMode,5", "mainleft,7", "MainLeft,1,2", "MainTop,"};
        QCOMPARE(::LookupKey(lines, u"InpMode"), QStringLiteral("3"));  // first occurrence counts
        QCOMPARE(::LookupKey(lines, u"MainLeft"), QString());           // case-sensitive, 3 fields
        QCOMPARE(::LookupKey(lines, u"MainTop"), QString());
        QCOMPARE(::LookupKey(lines, u"Missing"), QString());
    }

    void ApplyParameterLines()
    {
        const Settings defaults;
        // String values must be quoted: the unquoted name leaves the default font, which the
        // written lines show as Times New Roman.
        QCOMPARE(Read({"MainFont,Arial Black"}).MainFont, QStringLiteral("Times New Roman"));
        QCOMPARE(Read({"MainFont,\"Arial Black\""}).MainFont, QStringLiteral("Arial Black"));
        // A flag takes only a number: "yes" leaves PFlg at its default false, while "1" sets it.
        QCOMPARE(Read({"PFlg,yes"}).PFlg, false);
        QCOMPARE(Read({"PFlg,1"}).PFlg, true);
        QCOMPARE(Read({"AutoPasteFlg,"}).AutoPasteFlg, true);  // empty value keeps the default
        QCOMPARE(Read({"AutoPasteFlg,0"}).AutoPasteFlg, false);
        // An unreadable number takes a per-key fallback: 1 for IPAadd, 0 for JPNadd and -1 for
        // MainWidth.
        QCOMPARE(Read({"IPAadd,x"}).IPAadd, 1);
        QCOMPARE(Read({"JPNadd,x"}).JPNadd, 0);
        QCOMPARE(Read({"MainWidth,x"}).MainWidth, -1);  // the fallback differs from the default
        // A value too large for an int is treated like text and gives the same -1.
        QCOMPARE(Read({"MainWidth,99999999999"}).MainWidth, -1);
        QCOMPARE(Read({"MainLeft,-25"}).MainLeft, -25);
        QCOMPARE(Read({"InpMode,3", "InpMode,5"}).InpMode, 3);
        QCOMPARE(Read({"InpMode,9"}).InpMode, 9);  // not limited here
        QCOMPARE(Read({"MainFontSize,500"}).MainFontSize, 500);
        // FreeUBox needs exactly 32 hexadecimal digits, four for each of its eight characters;
        // this four-digit value is rejected and the default box kept.
        QCOMPARE(Read({"FreeUBox,\"25CB\""}).FreeUBox, defaults.FreeUBox);
        // Lines without a comma, empty lines, control bytes and unknown keys all change nothing.
        QCOMPARE(Read({"junk", "", "\x01\x02,\xff", "Unknown,1"}), defaults);

        // Eight groups of four hex digits become the eight characters of FreeUBox, in order.
        const Settings hearts = Read({"FreeUBox,\"2665266526652665266526652665266a\""});
        QCOMPARE(hearts.FreeUBox[0], QChar(0x2665));
        QCOMPARE(hearts.FreeUBox[7], QChar(0x266A));  // lower-case digits read as hexadecimal
        // 32 characters with a group that is not hexadecimal: ignored whole, start goes on.
        QCOMPARE(Read({"FreeUBox,\"25CB25A125C7260625CF25A025C6ZZZZ\""}).FreeUBox, defaults.FreeUBox);
        // A group with a leading plus sign is rejected like the letters above, and the whole value
        // with it.
        QCOMPARE(Read({"FreeUBox,\"25CB25A125C7260625CF25A025C6+123\""}).FreeUBox, defaults.FreeUBox);
    }

    void writesAllKeysInOrder()
    {
        // BuildParameterLines writes every key in a fixed order, one "Key,value" line each, with
        // flags as 0 or 1 and strings in double quotes; the indices below pin where each group
        // sits.
        const QStringList lines = BuildParameterLines(Settings{});
        QCOMPARE(lines.size(), 47);
        QCOMPARE(lines.first(), QStringLiteral("MainLeft,-1"));
        QCOMPARE(lines[23], QStringLiteral("FirstPage,0"));
        QCOMPARE(lines[24], QStringLiteral("PFlg,0"));
        QCOMPARE(lines[27], QStringLiteral("AutoPasteFlg,1"));
        QCOMPARE(lines[38], QStringLiteral("NoSampleFlg,0"));
        QCOMPARE(lines[39], QStringLiteral("MainFont,\"Times New Roman\""));
        QCOMPARE(lines[41], QStringLiteral("MyJpFont,\"MS UI Gothic\""));
        // The default box is written as its 32 upper-case hex digits, the same form the reader
        // accepts.
        QCOMPARE(lines[42], QStringLiteral("FreeUBox,\"25CB25A125C7260625CF25A025C62605\""));
        // The program's own keys follow the long-standing ones.
        QCOMPARE(lines.mid(43),
                 QStringList({"SpeechRate,140", "SpeechPitch,50", "SpeechBritishFlg,0", "SpeechEuroPtFlg,0"}));
    }

    void fileRoundTrip()
    {
        // Sets a mix of numbers, flags, a name with non-ASCII letters, a name with a quote and a
        // comma, one FreeUBox character and the speech keys, then expects an exact round trip
        // through the file.
        QTemporaryDir dir;
        Settings written;
        written.MainLeft = 12;
        written.InpMode = 4;
        written.KanaFlg = true;
        written.MemPosFlg = false;
        written.MainFont = QStringLiteral("Noto Serif CJK JP");
        written.IPAFont = QStringLiteral("ＭＳ ゴシック");
        written.MyJpFont = QStringLiteral("Font \"Q\", 2");  // a quote and a comma in a name
        written.FreeUBox[3] = QChar(0x2665);
        written.SpeechRate = 100;
        written.SpeechBritishFlg = true;
        // An empty optional means the write succeeded.
        QVERIFY(!WriteParameterFile(dir.path(), written));

        const QByteArray bytes = FileBytes(dir.filePath(ParameterFileName));
        QVERIFY(bytes.startsWith("MainLeft,12\r\n"));
        QVERIFY(bytes.endsWith("SpeechEuroPtFlg,0\r\n"));
        // Equal counts of CRLF pairs and line feeds mean each of the 47 lines ends in CRLF and no
        // bare line feed occurs.
        QCOMPARE(bytes.count("\r\n"), 47);
        QCOMPARE(bytes.count('\n'), 47);

        Settings read;
        QVERIFY(!ReadParameterFile(dir.path(), read));
        // The quote and comma in MyJpFont must survive, so the writer's quoting and the reader's
        // unquoting have to match.
        QCOMPARE(read, written);
    }

    void readHonoursByteOrderMarks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Only Basic Multilingual Plane characters appear, so writing each QChar as two bytes
        // gives valid UTF-16 in both byte orders.
        const QString text = QStringLiteral("MainFont,\"Ünïcödé\"\r\nInpMode,2\r\n");
        // Each array starts with its byte order mark, FF FE for little endian and FE FF for big
        // endian.
        QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
        for (QChar c : text) {
            le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
            be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        }
        // clang-format off
        QTest::addRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::addRow("utf-16 le") << le;
        QTest::addRow("utf-16 be") << be;
        // Without a mark the reader uses the system encoding, so this row expects that encoding to
        // decode these UTF-8 bytes.
        QTest::addRow("no mark: system encoding") << text.toUtf8();
        // clang-format on
    }
    void readHonoursByteOrderMarks()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        WriteBytes(dir.filePath(ParameterFileName), bytes);
        Settings read;
        // The returned error is not checked; only the decoded values matter here.
        ReadParameterFile(dir.path(), read);
        QCOMPARE(read.MainFont, QStringLiteral("Ünïcödé"));
        QCOMPARE(read.InpMode, 2);
    }

    void badFilesKeepDefaults()
    {
        QTemporaryDir dir;
        Settings settings;
        QVERIFY(!ReadParameterFile(dir.path(), settings));  // missing file: no error
        QCOMPARE(settings, Settings{});

        // 70000 bytes of arithmetic filler come before the last line; the reader must pass over
        // what it cannot parse and still find InpMode.
        QByteArray binary;
        for (int i = 0; i < 70000; ++i)
            binary.append(char((i * 7919) & 0xFF));
        binary.append("\r\nInpMode,2");  // truncated: no line end after the last line
        WriteBytes(dir.filePath(ParameterFileName), binary);
        ReadParameterFile(dir.path(), settings);
        // The final line counts even though no line end follows it.
        QCOMPARE(settings.InpMode, 2);
    }

    void writeFailureIsReported()
    {
        // The folder does not exist, so the write must fail and carry the system's error text.
        const std::optional<FileError> error =
            WriteParameterFile(QStringLiteral("/nonexistent-folder/for/sure"), Settings{});
        QVERIFY(error);
        QVERIFY(!error->systemText.isEmpty());
    }

    /// What the reader and the writer say when the system folder is no folder or the file no file.
    void fileErrors_data()
    {
        QTest::addColumn<QString>("sysFolder");  // in a folder holding "plain" (a file) and "dir"
        QTest::addColumn<bool>("writing");
        QTest::addColumn<FileError::Code>("code");
        QTest::addColumn<FileError::Reason>("reason");
        // clang-format off
        QTest::addRow("write into a missing folder") << "missing" << true << FileError::Code::CannotWrite << FileError::Reason::NotFound;
        QTest::addRow("write under a file") << "plain" << true << FileError::Code::CannotWrite << FileError::Reason::NotFound;
        QTest::addRow("write over a folder") << "dir" << true << FileError::Code::CannotWrite << FileError::Reason::NotRegularFile;
        QTest::addRow("read a folder") << "dir" << false << FileError::Code::Unreadable << FileError::Reason::NotRegularFile;
        // clang-format on
    }
    void fileErrors()
    {
        QFETCH(QString, sysFolder);
        QFETCH(bool, writing);
        QTemporaryDir dir;
        // Prepares both obstacles in one temporary folder: "plain" is a file, and "dir" holds a
        // folder named like the parameter file.
        WriteBytes(dir.filePath("plain"), "x");
        // mkpath creates dir and the nested folder named ParameterFileName in one call.
        QVERIFY(QDir().mkpath(dir.filePath("dir/") + ParameterFileName));  // a folder where the file should be
        Settings settings;
        const std::optional<FileError> error = writing ? WriteParameterFile(dir.filePath(sysFolder), settings)
                                                       : ReadParameterFile(dir.filePath(sysFolder), settings);
        QVERIFY(error);
        QTEST(error->code, "code");
        QTEST(error->reason, "reason");
        // The error names the full file path, built from the given folder, a slash and the file
        // name.
        QCOMPARE(error->path, dir.filePath(sysFolder) + u'/' + ParameterFileName);
        // A failed read or write leaves the settings untouched.
        QCOMPARE(settings, Settings{});
    }

    void GeometryToSave_data()
    {
        QTest::addColumn<WindowGeometry>("window");
        QTest::addColumn<WindowGeometry>("saved");
        // clang-format off
        QTest::addRow("inside") << WindowGeometry{10, 20, 800, 700} << WindowGeometry{10, 20, 800, 700};
        // A window is kept only when it lies wholly inside the screen with left above 0; otherwise
        // a centred 740 × 740 window is saved: (1920 − 740) / 2 = 590 and (1080 − 740) / 2 = 170.
        QTest::addRow("left at 0") << WindowGeometry{0, 20, 800, 700} << WindowGeometry{590, 170, 740, 740};
        QTest::addRow("past right edge") << WindowGeometry{1200, 20, 800, 700} << WindowGeometry{590, 170, 740, 740};
        // 380 + 700 = 1080 reaches the screen's height, which already counts as outside.
        QTest::addRow("touching bottom") << WindowGeometry{10, 380, 800, 700} << WindowGeometry{590, 170, 740, 740};
        // clang-format on
    }
    void GeometryToSave()
    {
        QFETCH(WindowGeometry, window);
        QFETCH(WindowGeometry, saved);
        // In the small-screen check below, (701 − 740) / 2 gives −19 and (500 − 740) / 2 gives
        // −120.
        QCOMPARE(::GeometryToSave(window, QSize(1920, 1080)), saved);
        // Division truncates toward zero on a screen smaller than the window.
        QCOMPARE(::GeometryToSave({-5, 0, 100, 100}, QSize(701, 500)), (WindowGeometry{-19, -120, 740, 740}));
    }

    void sizesOutsideTheirSelectorsAreKeptInRange()
    {
        // SetDefaults fills the settings before fields are pushed outside their ranges;
        // KeepSettingsInRange then moves some to the nearer end of their range and replaces
        // others.
        Settings settings;
        SetDefaults(settings);
        settings.MainFontSize = 1500000000;
        settings.IPAFontSize = 41;
        settings.TransMainFSize = 8;
        settings.TransIPAFSize = -3;
        settings.LV1LNHeight = 999;
        settings.OBNadd = -5;
        settings.IPAadd = 9;
        settings.JPNadd = 8;
        settings.SpeechRate = 5000;
        settings.SpeechPitch = -1;
        KeepSettingsInRange(settings);
        // The font sizes do not simply clamp: 1500000000 becomes 20, while 41 and −3 both become
        // 16.
        QCOMPARE(settings.MainFontSize, 20);
        QCOMPARE(settings.IPAFontSize, 16);
        QCOMPARE(settings.TransMainFSize, 8);  // a typed 8 is accepted
        QCOMPARE(settings.TransIPAFSize, 16);
        // The word list's sizes stay where the settings dialog's track bars end.
        QCOMPARE(settings.LV1LNHeight, 40);
        // Each of these goes to its nearer end: −5 to 0, 9 to 8, 5000 to 300 and −1 to 0, while
        // the in-range 8 stays.
        QCOMPARE(settings.OBNadd, 0);
        QCOMPARE(settings.IPAadd, 8);
        QCOMPARE(settings.JPNadd, 8);
        QCOMPARE(settings.SpeechRate, 300);
        QCOMPARE(settings.SpeechPitch, 0);
    }

    /// The settings a parameter file of these bytes gives.
    static Settings SettingsOfFile(const QByteArray &parameters)
    {
        // The file lives in a temporary folder that is deleted when this function returns, after
        // the settings have been read.
        QTemporaryDir dir;
        QFile file(dir.filePath(ParameterFileName));
        if (file.open(QIODevice::WriteOnly))
            file.write(parameters);
        file.close();
        Settings settings;
        // Reading starts from SetDefaults, so keys absent from the bytes keep those values; an
        // empty array gives an empty file.
        SetDefaults(settings);
        ReadParameterFile(dir.path(), settings);
        return settings;
    }

    void GeometryToRestore_data()
    {
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<WindowGeometry>("restored");  // on a 1920 × 1080 screen, 1920 × 1040 available
        // clang-format off
        QTest::addRow("saved place") << QByteArray("MainLeft,200\r\nMainTop,150\r\nMainWidth,800\r\nMainHeight,760\r\n")
                                     << WindowGeometry{200, 150, 800, 760};
        // Without a remembered place the 740 × 730 window is centred on the full screen: (1920 −
        // 740) / 2 = 590 and (1080 − 730) / 2 = 175.
        QTest::addRow("place not remembered") << QByteArray("MainLeft,200\r\nMainTop,150\r\nMemPosFlg,0\r\n")
                                              << WindowGeometry{590, 175, 740, 730};
        // A saved size without a saved place is kept and centred the same way: (1920 − 1000) / 2 =
        // 460 and (1080 − 800) / 2 = 140.
        QTest::addRow("no place saved") << QByteArray("MainWidth,1000\r\nMainHeight,800\r\n")
                                        << WindowGeometry{460, 140, 1000, 800};
        // An oversized window is cut to 16 less than the available width and 48 less than its
        // height, 1904 × 992, at the saved place.
        QTest::addRow("beyond the screen") << QByteArray("MainLeft,0\r\nMainTop,0\r\nMainWidth,100000\r\nMainHeight,100000\r\n")
                                           << WindowGeometry{0, 0, 1904, 992};  // the frame fits too
        // An unreadable width, or a size under the 740 × 730 minimum, discards the saved geometry,
        // so the default centred window is used.
        QTest::addRow("not a number") << QByteArray("MainLeft,20\r\nMainTop,20\r\nMainWidth,wide\r\n")
                                      << WindowGeometry{590, 175, 740, 730};
        QTest::addRow("below the minimum") << QByteArray("MainLeft,20\r\nMainTop,20\r\nMainWidth,300\r\nMainHeight,200\r\n")
                                           << WindowGeometry{590, 175, 740, 730};
        // clang-format on
    }
    void GeometryToRestore()
    {
        QFETCH(QByteArray, parameters);
        QFETCH(WindowGeometry, restored);
        const Settings settings = SettingsOfFile(parameters);
        QCOMPARE(::GeometryToRestore(settings, QSize(1920, 1080), QSize(1920, 1040)), restored);
    }

    /// On a small screen, or at a large scale factor, the window (with its frame) fits the
    /// screen; a place saved on a larger screen is moved onto this one.
    void geometryOnSmallScreens_data()
    {
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<WindowGeometry>("restored");
        QTest::addColumn<QSize>("minimum");
        // clang-format off
        QTest::addRow("1280 x 720") << QByteArray() << QSize(1280, 720) << QSize(1280, 690)
                                    << WindowGeometry{270, 39, 740, 642} << QSize(740, 642);
        // At scale 2 both limits bind: 640 − 16 = 624 and 512 − 48 = 464, centred at 8 and 24.
        QTest::addRow("scale 2 on 1280 x 1024") << QByteArray() << QSize(640, 512) << QSize(640, 512)
                                              << WindowGeometry{8, 24, 624, 464} << QSize(624, 464);
        // A place past the screen is pulled back so that the window ends at the available edges:
        // 1920 − 800 = 1120 and 1040 − 760 = 280.
        QTest::addRow("saved beyond this screen") << QByteArray("MainLeft,3000\r\nMainTop,2000\r\nMainWidth,800\r\nMainHeight,760\r\n")
                                                  << QSize(1920, 1080) << QSize(1920, 1040)
                                                  << WindowGeometry{1120, 280, 800, 760} << QSize(740, 730);
        QTest::addRow("large screen keeps 740 x 730") << QByteArray() << QSize(1920, 1080) << QSize(1920, 1040)
                                                      << WindowGeometry{590, 175, 740, 730} << QSize(740, 730);
        // clang-format on
    }
    void geometryOnSmallScreens()
    {
        QFETCH(QByteArray, parameters);
        QFETCH(QSize, screen);
        QFETCH(QSize, available);
        QFETCH(WindowGeometry, restored);
        QFETCH(QSize, minimum);
        const Settings settings = SettingsOfFile(parameters);
        // MinimumWindowSize depends only on the available size; in these rows the restored size
        // equals it or exceeds it.
        QCOMPARE(MinimumWindowSize(available), minimum);
        QCOMPARE(::GeometryToRestore(settings, screen, available), restored);
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(tst_ParameterFile)
#include "tst_ParameterFile.moc"
