#include "app/ImeInstallation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

/// Whether the engines and their frameworks are found, from fake files in a temporary
/// XDG_DATA_DIRS, a temporary PATH and a fake process list.
class tst_ImeInstallation : public QObject
{
    Q_OBJECT

    static void Touch(const QString &path, const QByteArray &content = "x", bool executable = false)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    }

private slots:
    void detection_data()
    {
        // Files put in place: "ibus"/"fcitx5" engine files, their daemons on PATH, and the daemons
        // in the process list; then what is expected of each framework.
        QTest::addColumn<QStringList>("engines");
        QTest::addColumn<QStringList>("daemons");
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<QList<bool>>("ibus");    // engine, framework, running
        QTest::addColumn<QList<bool>>("fcitx5");  // engine, framework, running
        QTest::addRow("none") << QStringList{} << QStringList{} << QStringList{} << QList<bool>{false, false, false}
                              << QList<bool>{false, false, false};
        QTest::addRow("ibus only") << QStringList{"ibus"} << QStringList{"ibus-daemon"} << QStringList{"ibus-daemon"}
                                   << QList<bool>{true, true, true} << QList<bool>{false, false, false};
        QTest::addRow("fcitx5 only") << QStringList{"fcitx5"} << QStringList{"fcitx5"} << QStringList{}
                                     << QList<bool>{false, false, false} << QList<bool>{true, true, false};
        QTest::addRow("both") << QStringList{"ibus", "fcitx5"} << QStringList{"ibus-daemon", "fcitx5"}
                              << QStringList{"fcitx5"} << QList<bool>{true, true, false}
                              << QList<bool>{true, true, true};
        QTest::addRow("both running") << QStringList{"ibus", "fcitx5"} << QStringList{"ibus-daemon", "fcitx5"}
                                      << QStringList{"fcitx5", "ibus-daemon"} << QList<bool>{true, true, true}
                                      << QList<bool>{true, true, true};
        // The engine's package without its framework, and a framework without the engine.
        QTest::addRow("engine without its framework")
            << QStringList{"ibus"} << QStringList{"fcitx5"} << QStringList{} << QList<bool>{true, false, false}
            << QList<bool>{false, true, false};
        // A daemon started from outside the search path still counts as installed.
        QTest::addRow("running, not on the path") << QStringList{} << QStringList{} << QStringList{"ibus-daemon"}
                                                  << QList<bool>{false, true, true} << QList<bool>{false, false, false};
    }
    void detection()
    {
        QFETCH(QStringList, engines);
        QFETCH(QStringList, daemons);
        QFETCH(QStringList, running);
        QFETCH(QList<bool>, ibus);
        QFETCH(QList<bool>, fcitx5);

        QTemporaryDir root;
        const QString home = root.filePath("home-share"), system = root.filePath("usr-share"),
                      local = root.filePath("local-share"), bin = root.filePath("bin"), proc = root.filePath("proc");
        for (const QString &folder : {home, system, local, bin, proc})
            QDir().mkpath(folder);
        qputenv("XDG_DATA_HOME", home.toUtf8());
        qputenv("XDG_DATA_DIRS", (local + ':' + system).toUtf8());
        qputenv("PATH", bin.toUtf8());
        // The engines lie in the second system folder, as a package installs them under /usr.
        if (engines.contains("ibus"))
            Touch(system + "/ibus/component/quillmaren.xml");
        if (engines.contains("fcitx5"))
            Touch(system + "/fcitx5/addon/quillmaren.conf");
        // A folder of the engine's name is no engine, and neither is a daemon that cannot run.
        QDir().mkpath(local + "/fcitx5/addon/quillmaren.conf");
        Touch(bin + "/fcitx5-configtool", "#!/bin/sh\n", true);
        for (const QString &daemon : daemons)
            Touch(bin + '/' + daemon, "#!/bin/sh\n", true);
        // The process list: other processes, a non-process entry, and the daemons.
        Touch(proc + "/1/comm", "systemd\n");
        Touch(proc + "/self/comm", "ibus-daemon\n");
        Touch(proc + "/77/comm", "ibus-daemon-helper\n");
        int pid = 100;
        for (const QString &name : running)
            Touch(proc + '/' + QString::number(pid++) + "/comm", name.toUtf8() + '\n');

        ImeLookup lookup = SystemImeLookup();
        QVERIFY(lookup.dataFolders.contains(system));
        lookup.processFolder = proc;  // never the machine's own daemons
        const ImeStates states = DetectImes(lookup);
        const auto check = [&system](ImeFramework framework, const ImeFrameworkState &state,
                                     const QList<bool> &expected) {
            QCOMPARE(state.engineInstalled, expected[0]);
            QCOMPARE(state.engineFile, expected[0] ? system + '/' + ImeEngineFile(framework) : QString());
            QCOMPARE(state.frameworkInstalled, expected[1]);
            QCOMPARE(state.running, expected[2]);
        };
        check(ImeFramework::IBus, states.ibus, ibus);
        check(ImeFramework::Fcitx5, states.fcitx5, fcitx5);
    }

    /// A running daemon that started before the engine file was put in place has not read it;
    /// its start comes from the boot time and its stat's 22nd field, in clock ticks.
    void restartNeeded_data()
    {
        QTest::addColumn<int>("startAfterNow");  // seconds; the engine file is written now
        QTest::addColumn<QByteArray>("comm");    // the stat's command field
        QTest::addColumn<bool>("systemStat");    // the process list's stat with btime exists
        QTest::addColumn<bool>("expected");
        QTest::addRow("daemon older than the engine") << -100 << QByteArray("(ibus-daemon)") << true << true;
        QTest::addRow("daemon started after installing") << 100 << QByteArray("(ibus-daemon)") << true << false;
        QTest::addRow("spaces and ) in the name") << -100 << QByteArray("(a) b (c))") << true << true;
        QTest::addRow("no boot time: no claim") << -100 << QByteArray("(ibus-daemon)") << false << false;
    }
    void restartNeeded()
    {
        QFETCH(int, startAfterNow);
        QFETCH(QByteArray, comm);
        QFETCH(bool, systemStat);
        QFETCH(bool, expected);
        QTemporaryDir root;
        const QString share = root.filePath("share"), proc = root.filePath("proc");
        Touch(share + "/ibus/component/quillmaren.xml");
        // Booted 1000 s ago; the daemon started startAfterNow s from now, at 250 ticks a second.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        if (systemStat)
            Touch(proc + "/stat", "cpu  1 2 3\nbtime " + QByteArray::number(now - 1000) + "\nprocesses 9\n");
        Touch(proc + "/4242/comm", "ibus-daemon\n");
        QByteArray fields = "4242 " + comm + " S";
        for (int field = 4; field < 22; ++field)
            fields += " 0";
        Touch(proc + "/4242/stat", fields + ' ' + QByteArray::number((1000 + startAfterNow) * 250LL) + " 0 0\n");
        ImeLookup lookup{{share}, {}, proc};
        lookup.clockTicks = 250;
        const ImeFrameworkState state = DetectImes(lookup).ibus;
        QVERIFY(state.running && state.engineInstalled);
        QCOMPARE(state.restartNeeded, expected);
    }

    void emptyLookupFindsNothing()
    {
        // An empty search path must not fall back to the system's own, nor a missing process list to /proc.
        const ImeLookup lookup{{}, {}, QString()};
        const ImeFrameworkState state = DetectImes(lookup).ibus;
        QVERIFY(!state.engineInstalled && !state.frameworkInstalled && !state.running);
    }
};

QTEST_GUILESS_MAIN(tst_ImeInstallation)
#include "tst_ImeInstallation.moc"
