/*
 * Drives the settings dialog of a main window that a fresh MainWindowFixture starts for each test,
 * opening it through the O1 action and working it from a callback that runs while it is shown. The
 * checks read the window's Settings and SettingsStore, its word list and pad, and the parameter
 * file. They tell what takes effect at once (the sliders), what only OK (Button1) keeps and Cancel
 * (Button2) drops, and what survives a restart. The input-methods page is also built on its own,
 * from a temporary folder tree put on XDG_DATA_DIRS and PATH and used as the process folder.
 */
#include "app/FirstRunInstall.h"
#include "mainwindow/InputMethodsPage.h"
#include "mainwindow/TSettingFrm.h"
#include "pads/TIPAboard1.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>

/// The settings dialog in the running main window: what OK and Cancel apply, the live effects
/// on the word list, the symbol set, the parameter reset and the remembered place.
class tst_SettingsDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f_;
    // The current fixture's window; a test that closes it must take the new one from Start again,
    // as trackBarsApplyAtOnceAndStayAfterCancel and parameterResetEndsWithoutTheFile do.
    TMainFrm *w_ = nullptr;

    /// Opens 設定 and works it with act while it is shown.
    void WithSettings(std::function<void(TSettingFrm *)> act)
    {
        // The hook is registered before the action fires, because triggering O1 is what brings the
        // dialog up, and act must run while it is on screen.
        WhenShown<TSettingFrm>([act](TSettingFrm *dialog) {
            act(dialog);
            // If act has not closed the dialog with OK or Cancel, it is rejected here, so every
            // call ends with the dialog closed and whatever act changed goes through the Cancel
            // path.
            if (dialog->isVisible())
                dialog->reject();
        });
        Find<QAction>(w_, "O1")->trigger();
    }

private slots:
    void init()
    {
        // A new fixture for each test, so settings, files and the window never carry over from the
        // test before.
        f_ = std::make_unique<MainWindowFixture>();
        w_ = f_->Start();
        QVERIFY(w_);
    }
    void cleanup() { f_.reset(); }

    void okWithoutChangesChangesNothing()
    {
        // A copy taken before the dialog opens, compared field by field after OK below.
        const Settings before = w_->settings();
        WithSettings([](TSettingFrm *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("設定"));
            // 480 by 360, or wider as far as the tab captions need: every tab shows, none behind arrows.
            QCOMPARE(dialog->height(), 360);
            QVERIFY(dialog->width() >= 480);
            // Five tabs, the last one (index 4) being the input-methods page.
            const QTabBar *tabs = Find<QTabWidget>(dialog, "PageControl1")->tabBar();
            QCOMPARE(tabs->count(), 5);
            // The last tab's right edge lying inside the bar's width means the bar needed no
            // scroll arrows.
            QVERIFY(tabs->tabRect(tabs->count() - 1).right() < tabs->width());
            QCOMPARE(tabs->tabText(4), QStringLiteral("他のアプリで入力"));
            QVERIFY(Find<InputMethodsPage>(dialog, "InputMethodsPage"));
            // The input-method steps get a taller dialog, still within the screen; the other pages go back to 360.
            PageOf(dialog, 4);
            QVERIFY(dialog->height() > 360);
            QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
            PageOf(dialog, 0);
            QCOMPARE(dialog->height(), 360);
            // A fixed frame with the close box only.
            QVERIFY(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!(dialog->windowHandle()->flags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
            // Label5 follows TrackBar1 (see the next test), so 26 is the row height that a fresh
            // window starts with.
            QCOMPARE(Find<QLabel>(dialog, "Label5")->text(), QStringLiteral("26"));
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        });
        const Settings &after = w_->settings();
        QCOMPARE(after.MyJpFont, before.MyJpFont);
        QCOMPARE(after.IpaFullFlg, before.IpaFullFlg);
        QCOMPARE(after.NoSampleFlg, before.NoSampleFlg);
        QCOMPARE(after.LV1LNHeight, before.LV1LNHeight);
        QCOMPARE(after.OBNadd, before.OBNadd);
    }

    void trackBarsApplyAtOnceAndStayAfterCancel()
    {
        WithSettings([](TSettingFrm *dialog) {
            // Moving a slider applies at once: the label follows and, as the checks after Cancel
            // show, so does the setting.
            Find<QSlider>(dialog, "TrackBar1")->setValue(40);
            QCOMPARE(Find<QLabel>(dialog, "Label5")->text(), QStringLiteral("40"));
            QTest::mouseClick(Find<QToolButton>(dialog, "SpeedButton4"), Qt::LeftButton);  // 初期化→ 2
            // TrackBar2 is moved to 7 between the two resets, so the second click has a real
            // change to undo: 7 goes back to 2.
            Find<QSlider>(dialog, "TrackBar2")->setValue(7);
            QTest::mouseClick(Find<QToolButton>(dialog, "SpeedButton4"), Qt::LeftButton);
            QCOMPARE(Find<QLabel>(dialog, "Label8")->text(), QStringLiteral("2"));
            // Cancel, yet both values stay, because the sliders write their settings as they move
            // rather than on OK.
            QTest::mouseClick(Find<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        });
        QCOMPARE(w_->settings().LV1LNHeight, 40);
        QCOMPARE(w_->settings().OBNadd, 2);
        // The word list, hidden on another page, takes the height when it shows.
        Find<QTabWidget>(w_, "PageControl1")->setCurrentIndex(TMainFrm::WordBook);
        QCOMPARE(Find<QTableView>(w_, "ListView1")->verticalHeader()->defaultSectionSize(), 40);
        // The value reaches the parameter file when the program ends.
        QVERIFY(w_->close());
        // A new window reads the parameter file that the closed one wrote, and w_ takes it in
        // place of the closed one.
        w_ = f_->Start();
        QCOMPARE(w_->settings().LV1LNHeight, 40);
    }

    void rowHeightReachesTheShownListThroughTheStore()
    {
        Find<QTabWidget>(w_, "PageControl1")->setCurrentIndex(TMainFrm::WordBook);
        auto *list = Find<QTableView>(w_, "ListView1");
        // The list must be visible first, so the live change below is seen on a shown list rather
        // than applied when it appears.
        QTRY_VERIFY(list->isVisible());
        // The spy records every Changed from the store for the whole dialog session, including the
        // Cancel that closes it.
        QSignalSpy changed(&w_->settingsStore(), &SettingsStore::Changed);
        WithSettings([list](TSettingFrm *dialog) {
            Find<QSlider>(dialog, "TrackBar1")->setValue(34);
            QCOMPARE(list->verticalHeader()->defaultSectionSize(), 34);  // while the dialog is open
        });
        // Exactly one signal, from the slider's move; closing with Cancel adds none.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().value<SettingsStore::Aspects>(), SettingsStore::Aspect::RowHeight);
        // The list follows the store, whoever changes it.
        w_->settingsStore().Change([](Settings &s) { s.LV1LNHeight = 23; });
        // A row is never lower than a line of the list's font: with a font 17 pixels high the size
        // is 23, with one 25 high it is 25.
        QCOMPARE(list->verticalHeader()->defaultSectionSize(), qMax(23, list->fontMetrics().height()));
    }

    void fullSymbolSetReloadsTheMainPad()
    {
        Find<QTabWidget>(w_, "PageControl1")->setCurrentIndex(TMainFrm::WordBook);
        // SpeedButton16 brings up the main pad; QTRY_VERIFY waits until a TIPAboard1 exists.
        QTest::mouseClick(Find<QToolButton>(w_, "SpeedButton16"), Qt::LeftButton);
        QTRY_VERIFY(FindPad<TIPAboard1>(w_));
        // The key is looked up again on each call, since a button found before the symbol set
        // changes may not be the one shown after. Buttons are numbered from 1 by the key's place
        // in KeyCharacters: Q at index 16 gives SpeedButton17.
        const auto qKey = [this] {
            const int index =
                int(std::find(TIPAboard::KeyCharacters().begin(), TIPAboard::KeyCharacters().end(), QChar(u'Q')) -
                    TIPAboard::KeyCharacters().begin());
            return Find<QToolButton>(FindPad<TIPAboard1>(w_), QStringLiteral("SpeedButton%1").arg(index + 1));
        };
        // With the default symbol set, the Q key carries no symbol and so is not checkable.
        QVERIFY(!qKey()->isCheckable());
        WithSettings([](TSettingFrm *dialog) {
            Find<QRadioButton>(dialog, "RadioButton2")->setChecked(true);
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        });
        QVERIFY(w_->settings().IpaFullFlg);
        QVERIFY(qKey()->isCheckable());  // only the full set has a symbol on Q
    }

    void theVoiceIsKeptByOkOnlyAndShownAgain()
    {
        // Sets one choice in each of two groups, British against American and European Portuguese
        // against Brazilian; 999 lies past the rate box's maximum.
        const auto choose = [](TSettingFrm *dialog) {
            Find<QRadioButton>(dialog, "SpeechBritish")->setChecked(true);
            Find<QRadioButton>(dialog, "SpeechEuroPt")->setChecked(true);
            Find<QSpinBox>(dialog, "SpeechRate")->setValue(999);  // beyond the range: the fastest
            Find<QSpinBox>(dialog, "SpeechPitch")->setValue(20);
        };
        WithSettings([&choose](TSettingFrm *dialog) {
            // The defaults that a fresh window shows: American, Brazilian, rate 140, pitch 50.
            QVERIFY(Find<QRadioButton>(dialog, "SpeechAmerican")->isChecked());
            QVERIFY(Find<QRadioButton>(dialog, "SpeechBrazilian")->isChecked());
            QCOMPARE(Find<QSpinBox>(dialog, "SpeechRate")->value(), 140);
            QCOMPARE(Find<QSpinBox>(dialog, "SpeechPitch")->value(), 50);
            choose(dialog);
            QTest::mouseClick(Find<QPushButton>(dialog, "Button2"), Qt::LeftButton);
        });
        // After Cancel nothing chosen reached the settings; the English choice and the rate are
        // checked.
        QVERIFY(!w_->settings().SpeechBritishFlg);
        QCOMPARE(w_->settings().SpeechRate, 140);

        WithSettings([&choose](TSettingFrm *dialog) {
            choose(dialog);
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        });
        const Settings &s = w_->settings();
        QVERIFY(s.SpeechBritishFlg);
        QVERIFY(s.SpeechEuroPtFlg);
        // The 999 typed into the rate box was clamped to its maximum, 300.
        QCOMPARE(s.SpeechRate, 300);
        QCOMPARE(s.SpeechPitch, 20);

        // Reopening shows the kept values; changing only the English choice must then leave the
        // Portuguese one as it is.
        WithSettings([](TSettingFrm *dialog) {
            QVERIFY(Find<QRadioButton>(dialog, "SpeechBritish")->isChecked());
            QVERIFY(Find<QRadioButton>(dialog, "SpeechEuroPt")->isChecked());
            QCOMPARE(Find<QSpinBox>(dialog, "SpeechRate")->value(), 300);
            QCOMPARE(Find<QSpinBox>(dialog, "SpeechPitch")->value(), 20);
            Find<QRadioButton>(dialog, "SpeechAmerican")->setChecked(true);
            QTest::mouseClick(Find<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        });
        QVERIFY(!w_->settings().SpeechBritishFlg);
        QVERIFY(w_->settings().SpeechEuroPtFlg);
    }

    void parameterResetEndsWithoutTheFile()
    {
        // The parameter file's path, taken from the window before it is closed.
        const QString parameters = w_->paths().SysFolder + "/Quillo.rng";
        QVERIFY(w_->close());  // writes the file once
        QVERIFY(QFile::exists(parameters));
        // A new window, started once the file exists on disk, so the reset has a file to remove.
        w_ = f_->Start();
        WithSettings([](TSettingFrm *dialog) {
            PageOf(dialog, 1);
            QTest::mouseClick(Find<QToolButton>(dialog, "SpeedButton2"), Qt::LeftButton);
        });
        // The reset asks before ending the program; since it went ahead here, the window is hidden
        // and the file gone.
        QCOMPARE(f_->asked.last(),
                 QStringLiteral("パラメータ初期化のため\" Quillmaren \"を一旦終了しますが、よろしいですか？"));
        QVERIFY(!w_->isVisible());
        QVERIFY(!QFile::exists(parameters));
    }

    void opensWhereItWasClosed()
    {
        QPoint closedAt;
        WithSettings([&closedAt](TSettingFrm *dialog) {
            // Moved 40 right and 30 down before WithSettings rejects it, so the place to remember
            // differs from where it first opened.
            dialog->move(dialog->pos() + QPoint(40, 30));
            closedAt = dialog->pos();
        });
        // The second opening must put the dialog at the exact point where it was closed.
        WithSettings([&closedAt](TSettingFrm *dialog) { QCOMPARE(dialog->pos(), closedAt); });
    }

    /// 他のアプリで入力 shows what a temporary XDG_DATA_DIRS, PATH and process list hold, and
    /// asks for a package only where its engine is missing.
    void inputMethodsPageShowsWhatIsInstalled_data()
    {
        // Each row lists what the temporary tree holds; the expected states follow the order of
        // the four labels checked in the test.
        QTest::addColumn<QStringList>("installed");  // engine files: "ibus", "fcitx5"
        QTest::addColumn<QStringList>("daemons");    // on PATH
        QTest::addColumn<QStringList>("running");
        QTest::addColumn<QStringList>("states");  // IBus engine, IBus, fcitx5 engine, fcitx5
        const QString yes = QStringLiteral("インストール済み"), no = QStringLiteral("未インストール"),
                      runs = QStringLiteral("動作中");
        QTest::addRow("none") << QStringList{} << QStringList{} << QStringList{} << QStringList{no, no, no, no};
        QTest::addRow("ibus only") << QStringList{"ibus"} << QStringList{"ibus-daemon"} << QStringList{"ibus-daemon"}
                                   << QStringList{yes, runs, no, no};
        // fcitx5 is on PATH but has no process, so its framework reads installed rather than
        // running.
        QTest::addRow("fcitx5 only") << QStringList{"fcitx5"} << QStringList{"fcitx5"} << QStringList{}
                                     << QStringList{no, no, yes, yes};
        // Both engines are installed; ibus-daemon is only on PATH while fcitx5 also has a process,
        // so only the fcitx5 framework shows 動作中.
        QTest::addRow("both") << QStringList{"ibus", "fcitx5"} << QStringList{"ibus-daemon", "fcitx5"}
                              << QStringList{"fcitx5"} << QStringList{yes, yes, yes, runs};
    }
    void inputMethodsPageShowsWhatIsInstalled()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, daemons);
        QFETCH(QStringList, running);
        QFETCH(QStringList, states);
        QTemporaryDir root;
        // Writes a file under the temporary root, making its folders first, and adds the owner's
        // execute bit so names under bin can be found as programs on PATH.
        const auto touch = [&root](const QString &path, const QByteArray &content) {
            QDir().mkpath(QFileInfo(root.filePath(path)).path());
            QFile file(root.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        };
        if (installed.contains("ibus"))
            touch("share/ibus/component/quillmaren.xml", "<component/>");
        if (installed.contains("fcitx5"))
            touch("share/fcitx5/addon/quillmaren.conf", "[Addon]");
        for (const QString &daemon : daemons)
            touch("bin/" + daemon, "#!/bin/sh\n");
        // Each running name becomes proc/<pid>/comm holding the name and a newline, with pids
        // counting up from 10: two names give proc/10 and proc/11.
        int pid = 10;
        for (const QString &name : running)
            touch(QStringLiteral("proc/%1/comm").arg(pid++), name.toUtf8() + '\n');
        // The proc folder is made even when nothing runs, so the lookup sees an empty process list
        // rather than no folder.
        QDir().mkpath(root.filePath("proc"));
        // The real values are saved and put back right after SystemImeLookup, the only call made
        // under the temporary XDG_DATA_DIRS and PATH, so the lookup takes what it needs from them
        // when it is made.
        const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS"), path = qgetenv("PATH");
        qputenv("XDG_DATA_DIRS", root.filePath("share").toUtf8());
        qputenv("PATH", root.filePath("bin").toUtf8());
        ImeLookup lookup = SystemImeLookup();
        qputenv("XDG_DATA_DIRS", dataDirs);
        qputenv("PATH", path);
        lookup.processFolder = root.filePath("proc");  // not the machine's own daemons

        // The page is built from the lookup alone, with no dialog or main window around it.
        InputMethodsPage page(lookup);
        QCOMPARE(Find<QLabel>(&page, "IBusEngineState")->text(), states[0]);
        QCOMPARE(Find<QLabel>(&page, "IBusFrameworkState")->text(), states[1]);
        QCOMPARE(Find<QLabel>(&page, "Fcitx5EngineState")->text(), states[2]);
        QCOMPARE(Find<QLabel>(&page, "Fcitx5FrameworkState")->text(), states[3]);
        const QString steps = Find<QTextBrowser>(&page, "HowToAddText")->toPlainText();
        // The packages are the build's own files, named with the program's version.
        QCOMPARE(steps.contains("sudo apt install ./quillmaren-ibus_" + ProgramVersion + "_amd64.deb"),
                 !installed.contains("ibus"));
        QCOMPARE(steps.contains("sudo apt install ./quillmaren-fcitx5_" + ProgramVersion + "_amd64.deb"),
                 !installed.contains("fcitx5"));
        // With both frameworks on the machine the page says which one to use.
        QCOMPARE(steps.contains(QStringLiteral("「動作中」の方を使って下さい")),
                 daemons.contains("ibus-daemon") && daemons.contains("fcitx5"));
        // Phrases that every row must show, whatever is installed; QVERIFY2 names the missing one
        // when the check fails.
        for (const char16_t *words :
             {u"設定 › キーボード › 入力ソース", u"ibus-setup", u"fcitx5-configtool", u"Quillmaren 欧文アクセント",
              u"Quillmaren 発音記号", u"ibus restart ／ fcitx5 -r", u"グローバルオプション"})
            QVERIFY2(steps.contains(QString::fromUtf16(words)), qPrintable(QString::fromUtf16(words)));
        QVERIFY(!steps.contains(QStringLiteral("その他")));
    }

private:
    // Switches the dialog's tab; the size checks in okWithoutChangesChangesNothing depend on the
    // dialog resizing as the page changes.
    static void PageOf(QWidget *dialog, int page) { Find<QTabWidget>(dialog, "PageControl1")->setCurrentIndex(page); }
};

QTEST_MAIN(tst_SettingsDialog)
#include "tst_SettingsDialog.moc"
