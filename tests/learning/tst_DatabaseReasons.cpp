// SQLite's common reasons and the record's own are told in Japanese; other texts are left to
// the caller, who shows them only as a detail.
#include "learning/DatabaseReasons.h"

#include <QTest>

// Each case pairs the English text of an error with a piece of the Japanese sentence it should
// produce.
class tst_DatabaseReasons : public QObject
{
    Q_OBJECT

private slots:
    void tellsTheReasonInJapanese_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("japanese");  // a part of the sentence; empty: none
        // The lock cases all point the user to another program holding the file.
        QTest::addRow("locked") << "database is locked"
                                << "ほかのプログラム";
        // As the driver hands it on, with its own words after SQLite's.
        QTest::addRow("locked, with the driver's words") << "database is locked Unable to fetch row"
                                                         << "ほかのプログラム";
        QTest::addRow("a table locked") << "database table is locked"
                                        << "ほかのプログラム";
        QTest::addRow("I/O") << "disk I/O error"
                             << "ディスクの読み書き";
        QTest::addRow("full") << "database or disk is full"
                              << "ディスクがいっぱい";
        QTest::addRow("not a database") << "file is not a database"
                                        << "データベースのファイルではありません";
        QTest::addRow("read-only") << "attempt to write a readonly database"
                                   << "読み取り専用";
        QTest::addRow("cannot open") << "unable to open database file"
                                     << "開けません";
        QTest::addRow("malformed") << "database disk image is malformed"
                                   << "壊れています";
        // Matching ignores letter case: "Database Is Locked" still gives the locked reason.
        QTest::addRow("another case") << "Database Is Locked"
                                      << "ほかのプログラム";
        // File system texts are covered too, not just SQLite's own.
        QTest::addRow("the file system's") << "Permission denied"
                                           << "権限";
        QTest::addRow("the record's own") << "not a regular file"
                                          << "ふつうのファイルではありません";
        // "disk full" is not SQLite's full wording, so it is unknown and gives no sentence.
        QTest::addRow("unknown") << "disk full"
                                 << "";
        QTest::addRow("empty") << ""
                               << "";
    }
    // A known text must give a sentence that contains the expected piece and ends with "。", and an
    // unknown or empty text must give an empty result; the actual reason is printed when the check
    // fails.
    void tellsTheReasonInJapanese()
    {
        QFETCH(QString, text);
        QFETCH(QString, japanese);
        const QString reason = DatabaseReasonInJapanese(text);
        if (japanese.isEmpty())
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
        else
            QVERIFY2(reason.contains(japanese) && reason.endsWith(u'。'), qPrintable(reason));
    }
};

// No GUI is needed, since the function only maps one string to another.
QTEST_GUILESS_MAIN(tst_DatabaseReasons)
#include "tst_DatabaseReasons.moc"
