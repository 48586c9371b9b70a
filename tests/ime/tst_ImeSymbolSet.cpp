#include "ime/ImeSymbolSet.h"

#include "ime/ImeSession.h"

#include "app/AppPaths.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

/// The engines' symbol set: the file the program's parameter file chooses, read again when the
/// files change, and the built-in set when a file cannot be used.
class tst_ImeSymbolSet : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root_;
    QString sys_, tbl_;

    void Write(const QString &path, const QByteArray &bytes, int secondsAgo)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.flush();  // the buffered bytes, written at close, would set the time to now
        // An explicit time: two writes within the file system's clock tick still differ.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
    }

private slots:
    void init()
    {
        root_ = std::make_unique<QTemporaryDir>();  // a new system folder for every case
        QVERIFY(root_->isValid());
        sys_ = root_->path();
        tbl_ = sys_ + QStringLiteral("/Tbl");
        QVERIFY(QDir().mkpath(tbl_));
    }

    void theChosenFileIsOfferedAndReadAgainWhenItChanges()
    {
        Write(tbl_ + "/ipa_cand1.txt", "A,00230\r\n", 100);
        Write(tbl_ + "/ipa_cand_All.txt", "A,00593\r\n", 100);
        ImeSymbolSet set(sys_, tbl_);
        QVERIFY(set.Refresh());
        QCOMPARE(set.Table().value(u'A'), QStringLiteral("æA"));
        QVERIFY(!set.BuiltIn());
        QVERIFY(!set.Refresh());  // nothing changed

        Write(sys_ + "/Quillo.rng", "IpaFullFlg,1\r\n", 50);  // the program chose the full set
        QVERIFY(set.Refresh());
        QCOMPARE(set.Table().value(u'A'), QStringLiteral("ɑA"));

        Write(tbl_ + "/ipa_cand_All.txt", "A,00593,00594\r\n", 10);
        QVERIFY(set.Refresh());
        QCOMPARE(set.Table().value(u'A'), QStringLiteral("ɑɒA"));
    }

    void aFileThatCannotBeUsedGivesTheBuiltInSet_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty: no file
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("malformed") << QByteArray("A,00230\r\nE,0060x\r\n") << true;
    }

    void aFileThatCannotBeUsedGivesTheBuiltInSet()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        if (exists)
            Write(tbl_ + "/ipa_cand1.txt", content, 100);
        ImeSymbolSet set(sys_, tbl_);
        QVERIFY(set.Refresh());
        QVERIFY(set.BuiltIn());
        // The shipped default set: A offers æ ɑ ɐ ɒ, E offers ə ɛ ɜ ɚ.
        QCOMPARE(set.Table().value(u'A'), QStringLiteral("æɑɐɒA"));
        QCOMPARE(set.Table().value(u'E'), QStringLiteral("əɛɜɚE"));

        Write(tbl_ + "/ipa_cand1.txt", "A,00230\r\n", 10);  // mended: its own set again
        QVERIFY(set.Refresh());
        QVERIFY(!set.BuiltIn());
        QCOMPARE(set.Table().value(u'A'), QStringLiteral("æA"));
    }

    void aListOpensWithTheSetAsItsFilesAreNow()
    {
        Write(tbl_ + "/ipa_cand1.txt", "A,00230\r\n", 100);
        ImeSymbolSet set(sys_, tbl_);
        ImeSession first(ImeSession::Mode::Phonetic, set);
        ImeSession second(ImeSession::Mode::Phonetic, set);
        const ImeKey shiftA{'A', ImeShift, false};
        QCOMPARE(first.Key(shiftA).candidates, QStringList({"æ", "A"}));

        Write(tbl_ + "/ipa_cand1.txt", "A,00593\r\n", 10);  // as long as before
        // An open list stays as shown; the next list offers the changed set, in every session.
        QCOMPARE(first.Key({ImeKeysym::Down, 0, false}).candidates, QStringList({"æ", "A"}));
        QCOMPARE(second.Key(shiftA).candidates, QStringList({"ɑ", "A"}));
        first.Key({ImeKeysym::Escape, 0, false});
        QCOMPARE(first.Key(shiftA).candidates, QStringList({"ɑ", "A"}));
    }

    void theEngineReadsTheFoldersTheProgramMakes()
    {
        TempHome home;
        const AppPaths paths = PrepareDataFolders(PlatformPathRoots(), [](const QString &) {});
        Write(paths.TblFolder + "/ipa_cand1.txt", "A,00230\r\n", 100);
        Write(paths.TblFolder + "/ipa_cand_All.txt", "A,00593\r\n", 100);
        Write(paths.SysFolder + "/Quillo.rng", "IpaFullFlg,1\r\n", 50);
        ImeSymbolSet set = ImeSymbolSet::ForThisUser();
        set.Refresh();
        QVERIFY(!set.BuiltIn());
        QCOMPARE(set.Table().value(u'A'), QStringLiteral("ɑA"));
    }
};

QTEST_GUILESS_MAIN(tst_ImeSymbolSet)
#include "tst_ImeSymbolSet.moc"
