/*
 * Exercises the main window through a fixture that writes parameter files and starts a fresh
 * window for each test. The tests cover menus, shortcuts and enabled states, the side panel's
 * layout and options, the font and size selectors, and the status bar panels. Each test finds
 * widgets by object name and acts on them, then reads the window's settings, language and paths to
 * see the change reach the model. It also reads other widgets to see the change come back to the
 * view. Parameters written with WriteParameters before Start are what the window starts from, so a
 * test can begin from a hand-edited or invalid value.
 */
#include "dialogs/InstalledFonts.h"
#include "dialogs/StatusProgress.h"
#include "mainwindow/CategoryPanel.h"
#include "mainwindow/FlagPictures.h"
#include "mainwindow/FolderStatusLabel.h"
#include "mainwindow/FontLists.h"
#include "mainwindow/MainStatusBar.h"
#include "pads/TQuillmaren5.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

class tst_MainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f_;

    /// Opens the word-book page's pad panel and runs its slide to the end.
    void OpenPadPanel(TMainFrm *w)
    {
        // The pad button is enabled only on the word-book page, so the page is switched first. The
        // panel slides open, hence the wait on IsOpen.
        Find<QTabWidget>(w, "PageControl1")->setCurrentIndex(TMainFrm::WordBook);
        QTest::mouseClick(Find<QToolButton>(w, "SpeedButton16"), Qt::LeftButton);
        QTRY_VERIFY(Find<PadPanel>(w, "Panel4")->IsOpen());
    }

    /// The eight transfer-mode items of the menu 転送モード, in menu order.
    static QList<QAction *> TransferModeItems(TMainFrm *w)
    {
        QList<QAction *> items = Find<QMenu>(w, "M1")->actions();
        // Separators sit between the items; dropping them keeps the indices in menu order.
        items.removeIf([](QAction *a) { return a->isSeparator(); });
        return items;
    }

private slots:
    // A new fixture for each test, dropped in cleanup, so no window or setting carries over to the
    // next test.
    void init() { f_ = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f_.reset(); }

    void menusAndActions()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        QStringList menus;
        for (QAction *action : w->menuBar()->actions())
            menus << action->text();
        QCOMPARE(menus, (QStringList{"ファイル(&F)", "編集(&E)", "転送モード(&M)", "単語帳(&W)", "ツール(&T)",
                                     "設定(&S)", "ヘルプ(&H)"}));
        // Each action is paired with its expected shortcut; cut is Ctrl+T rather than the usual
        // Ctrl+X.
        const struct {
            QAction *action;
            QKeySequence key;
        } keys[] = {{Find<QAction>(w, "Exit1"), Qt::Key_F1},
                    {Find<QAction>(w, "AllClear"), Qt::Key_F2},
                    {Find<QAction>(w, "PDisp"), Qt::Key_F3},
                    {Find<QAction>(w, "RegWord"), Qt::Key_F4},
                    {Find<QAction>(w, "ModWord"), Qt::Key_F5},
                    {Find<QAction>(w, "Search"), Qt::Key_F6},
                    {Find<QAction>(w, "Transfer"), Qt::Key_F9},
                    {Find<QAction>(w, "EditCut1"), QKeySequence(Qt::CTRL | Qt::Key_T)}};
        for (const auto &k : keys)
            QCOMPARE(k.action->shortcut(), k.key);
        // Without an open book the word commands are off; 発音 works only on the word-book page.
        for (QAction *off : {Find<QAction>(w, "ChangeProp"), Find<QAction>(w, "DelWB"), Find<QAction>(w, "CloseWB"),
                             Find<QAction>(w, "RegWord"), Find<QAction>(w, "MoveWord"), Find<QAction>(w, "DelWord"),
                             Find<QAction>(w, "ModWord")})
            QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
        QVERIFY(!Find<QAction>(w, "PDisp")->isEnabled());
        // No text file is open: nothing to save or close.
        QVERIFY(!Find<QAction>(w, "N28")->isEnabled());
        QVERIFY(!Find<QAction>(w, "N33")->isEnabled());
        QVERIFY(!Find<QToolButton>(w, "SpeedButton16")->isEnabled());
        // The same two controls come on once the word-book page is current.
        Find<QTabWidget>(w, "PageControl1")->setCurrentIndex(TMainFrm::WordBook);
        QVERIFY(Find<QAction>(w, "PDisp")->isEnabled());
        QVERIFY(Find<QToolButton>(w, "SpeedButton16")->isEnabled());

        // Fixed sizes of the tool bar, side panel and page control. 289 is the pages' standard
        // height, which later layout tests build on.
        QCOMPARE(Find<QWidget>(w, "CoolBar1")->height(), 58);
        QCOMPARE(Find<QScrollArea>(w, "CategoryPanelGroup1")->width(), 165);
        QCOMPARE(Find<QTabWidget>(w, "PageControl1")->height(), 289);
        QCOMPARE(Find<QLineEdit>(w, "Edit2")->text(), QStringLiteral("リッチテキスト"));
        // With the default transfer mode Label28 stays hidden; a Unicode mode shows it.
        QVERIFY(Find<QLabel>(w, "Label28")->isHidden());

        // An edit command's long hint in the status bar, without its short name.
        Find<QAction>(w, "EditCut1")->showStatusText(w);
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("選択部分を切り取り、クリップボードに送る"));
        // The status tip carries the long description, while the tooltip keeps the short name.
        QCOMPARE(Find<QAction>(w, "EditCut1")->toolTip(), QStringLiteral("切り取り"));
    }

    /// Every heading of the side panel shows whole in its 165 pixels ("Fユニコード・オプション").
    void sidePanelHeadingsShowWhole()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        for (CategoryPanel *panel : w->findChildren<CategoryPanel *>()) {
            auto *header = panel->findChild<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(header);
            // The room needed is the text's advance plus the icon width and 6 pixels of margin.
            // pixelSize is -1 for a font sized in points, so the second check also requires the
            // header font to be sized in pixels, at 9 or more.
            const int needed =
                QFontMetrics(header->font()).horizontalAdvance(header->text()) + header->iconSize().width() + 6;
            QVERIFY2(needed <= header->width(), qPrintable(header->text()));
            QVERIFY2(header->font().pixelSize() >= 9, qPrintable(header->text()));
        }
    }

    void invalidTransferModeIsTheDefault()
    {
        // A hand-edited mode outside the eight is the standard mode: shown, checked and used.
        f_->WriteParameters("TransMode,5\r\n");
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        // Mode 5 is not accepted, so the window falls back to 0, the standard mode.
        QCOMPARE(w->settings().TransMode, 0);
        QCOMPARE(Find<QLineEdit>(w, "Edit2")->text(), QStringLiteral("リッチテキスト"));
        // Emitting aboutToShow runs what opening the menu would run before the checks are read.
        // Only N22 may be checked.
        emit Find<QMenu>(w, "M1")->aboutToShow();
        for (QAction *item : TransferModeItems(w))
            QCOMPARE(item->isChecked(), item->objectName() == QLatin1String("N22"));
        TransferModeItems(w)[7]->trigger();  // 発音記号　ユニコードテキスト
        // The eighth item maps to mode 13, not 7, so mode numbers are not menu positions. Choosing
        // it changes the field text and shows Label28.
        QCOMPARE(w->settings().TransMode, 13);
        QCOMPARE(Find<QLineEdit>(w, "Edit2")->text(), QStringLiteral("ユニコード"));
        QVERIFY(!Find<QLabel>(w, "Label28")->isHidden());
    }

    void languageSwitchAndFlagCycling()
    {
        // The window starts on flag 1, whose caption is English.
        f_->WriteParameters("RecFlagNumber,1\r\n");
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        QCOMPARE(w->language().FlagIndex, 1);
        QCOMPARE(Find<QLabel>(w, "Label23")->text(), QStringLiteral("英　語"));
        QCOMPARE(Find<QToolButton>(w, "SpeedButton15")->text(), QStringLiteral("<"));

        QStringList captions;
        for (int i = 3; i <= 8; ++i)
            captions << Find<QRadioButton>(w, QStringLiteral("RadioButton%1").arg(i))->text();
        QCOMPARE(captions, (QStringList{"英語", "イタリア語", "フランス語", "スペイン語", "ポルトガル語", "ドイツ語"}));
        Find<QRadioButton>(w, "RadioButton6")->setChecked(true);  // Spanish
        // The choice takes effect only through SpeedButton14. After that the input mode, flag,
        // picture, captions, book folder, panel state and focus all follow it.
        QTest::mouseClick(Find<QToolButton>(w, "SpeedButton14"), Qt::LeftButton);
        QCOMPARE(w->settings().InpMode, 3);
        QCOMPARE(w->language().FlagIndex, 6);
        // The pixmap is converted to premultiplied ARGB so that it is compared with FlagPicture(6)
        // in a single pixel format.
        QCOMPARE(Find<QLabel>(w, "Image1")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 FlagPicture(6));
        QCOMPARE(Find<QLabel>(w, "Label23")->text(), QStringLiteral("スペイン語"));
        QCOMPARE(Find<QRadioButton>(w, "RadioButton1")->text(), QStringLiteral("西日"));
        QCOMPARE(Find<QRadioButton>(w, "RadioButton2")->text(), QStringLiteral("日西"));
        QCOMPARE(w->paths().BookAFolder, f_->home->documentsFolder() + "/Spanish/bookA");
        QVERIFY(Find<CategoryPanel>(w, "CategoryPanel1")->Collapsed());
        QCOMPARE(QApplication::focusWidget(), Find<QPlainTextEdit>(w, "Memo1"));

        QList<int> shown;
        // Six clicks of < starting from flag 6 give 7, 8, 9, 10, then 9 and 8: the index climbs to
        // 10 and turns back down.
        for (int click = 0; click < 6; ++click) {
            QTest::mouseClick(Find<QToolButton>(w, "SpeedButton15"), Qt::LeftButton);
            shown << w->language().FlagIndex;
        }
        QCOMPARE(shown, (QList<int>{7, 8, 9, 10, 9, 8}));

        // Choosing English again resets the flag to 1, whatever the cycling had shown.
        Find<QRadioButton>(w, "RadioButton3")->setChecked(true);
        QTest::mouseClick(Find<QToolButton>(w, "SpeedButton14"), Qt::LeftButton);
        QCOMPARE(w->language().FlagIndex, 1);
        // Closing writes Quillo.rng into the Sys directory of the data folder.
        w->close();
        QVERIFY(QFile(f_->home->dataFolder() + "/Sys/Quillo.rng").open(QIODevice::ReadOnly));
    }

    void flagPicturesAreDistinct()
    {
        QSet<QByteArray> pictures;
        // Every picture is 48 by 32, and its raw bytes go into a set. A set of FlagCount entries
        // means no two pictures are alike.
        for (int i = 0; i < FlagCount; ++i) {
            const QImage image = FlagPicture(i);
            QCOMPARE(image.size(), QSize(48, 32));
            pictures.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
        }
        QCOMPARE(pictures.size(), FlagCount);
        QVERIFY(FlagPicture(16).isNull());
    }

    void sizeSelectorsTakeOnlyTheirRange()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        // 7, 201 and text are each refused and leave the main size at 20. 8 is accepted and
        // reaches both the input area and the rich transfer buffer.
        for (const char *refused : {"7", "201", "abc"}) {
            Find<QComboBox>(w, "ComboBox3")->setEditText(QString::fromLatin1(refused));
            QCOMPARE(w->settings().MainFontSize, 20);
        }
        Find<QComboBox>(w, "ComboBox3")->setEditText("8");
        QCOMPARE(w->settings().MainFontSize, 8);
        QCOMPARE(Find<QPlainTextEdit>(w, "Memo1")->font().pointSize(), 8);
        QCOMPARE(w->transferOptions().Buffers().RichBuffer.pointSize, 8);

        // For the IPA size, 41 is refused and leaves 16, while 30 is accepted.
        Find<QComboBox>(w, "ComboBox7")->setEditText("41");
        QCOMPARE(w->settings().IPAFontSize, 16);
        Find<QComboBox>(w, "ComboBox7")->setEditText("30");
        QCOMPARE(w->settings().IPAFontSize, 30);
        QCOMPARE(Find<QLineEdit>(w, "Edit1")->font().pointSize(), 30);

        // Separate transfer sizes: the buffers follow them only while chosen.
        QVERIFY(!Find<QComboBox>(w, "ComboBox5")->isEnabled());
        Find<QCheckBox>(w, "CheckBox7")->setChecked(true);
        QVERIFY(Find<QComboBox>(w, "ComboBox5")->isEnabled());
        Find<QComboBox>(w, "ComboBox5")->setEditText("44");
        QCOMPARE(w->transferOptions().Buffers().RichBuffer.pointSize, 44);
        // Unticking returns the first buffer to the main size of 8, and the second buffer stays at
        // the IPA size of 30.
        Find<QCheckBox>(w, "CheckBox7")->setChecked(false);
        QCOMPARE(w->settings().TransMainFSize, 8);
        QCOMPARE(w->transferOptions().Buffers().RichBuffer.pointSize, 8);
        QCOMPARE(w->transferOptions().Buffers().RichBuffer2.pointSize, 30);
    }

    void fontSelectors()
    {
        f_->WriteParameters("MainFont,\"No Such Font Anywhere\"\r\n");
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        // An unknown font name is kept in the settings. The selector shows Times New Roman, and
        // the input area uses whatever InstalledFamily resolves the name to.
        QCOMPARE(Find<QComboBox>(w, "ComboBox2")->currentText(), QStringLiteral("Times New Roman"));
        QCOMPARE(w->settings().MainFont, QStringLiteral("No Such Font Anywhere"));
        QCOMPARE(Find<QPlainTextEdit>(w, "Memo1")->font().family(),
                 InstalledFamily(QStringLiteral("No Such Font Anywhere")));
        QVERIFY(Find<QComboBox>(w, "ComboBox2")->count() > 0);
        // Picking the first listed family updates both the setting and the rich buffer's font
        // name.
        Find<QComboBox>(w, "ComboBox2")->setEditText(Find<QComboBox>(w, "ComboBox2")->itemText(0));
        QCOMPARE(w->settings().MainFont, Find<QComboBox>(w, "ComboBox2")->itemText(0));
        QCOMPARE(w->transferOptions().Buffers().RichBuffer.fontName, Find<QComboBox>(w, "ComboBox2")->itemText(0));

        // Names starting with @ or $ are dropped, duplicates are merged and the rest are ordered:
        // {b, @MS Gothic, $Special, A, b} gives {A, b}.
        QCOMPARE(FilterFontFamilies({"b", "@MS Gothic", "$Special", "A", "b"}), (QStringList{"A", "b"}));
        // One entry per family, whatever foundries provide it.
        QCOMPARE(FilterFontFamilies({"C059 [urw]", "C059 [UKWN]", "Noto Sans"}), (QStringList{"C059", "Noto Sans"}));
    }

    /// Back from the training page the keys go to the input area, and a font name longer than
    /// its box shows from its start, also when the focus passed through the box.
    void backFromTrainingTheInputAreaTakesTheKeys()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        auto *box = Find<QComboBox>(w, "ComboBox2");
        // A name longer than the box, so its text could be shown scrolled to any point.
        box->setEditText(QStringLiteral("Times New Roman Extra Long Name"));
        auto *pages = Find<QTabWidget>(w, "PageControl1");
        pages->setCurrentIndex(TMainFrm::Training);
        QTRY_VERIFY(Find<QWidget>(w, "Panel16")->isVisible());
        // Entering training must not put the focus in the quiz scroll area.
        QVERIFY(!Find<QWidget>(w, "QuizScrollArea")->hasFocus());
        // The focus passes through the font box before the page changes, the case the cursor check
        // is about.
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        pages->setCurrentIndex(TMainFrm::EuropeanInput);
        QTRY_VERIFY(Find<QPlainTextEdit>(w, "Memo1")->hasFocus());
        // A cursor at 0 means the box shows the name from its first letter.
        QCOMPARE(box->lineEdit()->cursorPosition(), 0);
    }

    void sidePanelNeverScrollsWithNothingToScroll()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        Find<QTabWidget>(w, "PageControl1")->setCurrentIndex(TMainFrm::WordBook);
        Find<QAction>(w, "PDisp")->trigger();  // the second field shown above the input area
        auto *group = Find<QScrollArea>(w, "CategoryPanelGroup1");
        QTRY_VERIFY(Find<QLineEdit>(w, "Edit1")->isVisible());
        // A short wait lets the layout settle before checking that the scroll bar stays hidden.
        QTest::qWait(50);
        QVERIFY(!group->verticalScrollBar()->isVisible());
    }

    void folderNamesFollowTheDictionaryOption()
    {
        // The side panel only changes the setting; both pages follow it through the store.
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        auto *grammar = Find<QToolButton>(w, "SpeedButton11");
        auto *step = Find<QLabel>(w, "Label14");
        QCOMPARE(grammar->text(), QStringLiteral("文法\nﾌｫﾙﾀﾞ"));
        QVERIFY(step->text().contains(QStringLiteral("[文法]")));
        Find<QCheckBox>(w, "CheckBox12")->setChecked(true);
        QVERIFY(w->settings().DicNameFlg);
        QCOMPARE(grammar->text(), QStringLiteral("辞書\nﾌｫﾙﾀﾞ"));
        QVERIFY(step->text().contains(QStringLiteral("[辞書]")));
        // A change made straight through the store, without the check box, must still update the
        // button and the step label.
        w->settingsStore().Change([](Settings &s) { s.DicNameFlg = false; });
        QCOMPARE(grammar->text(), QStringLiteral("文法\nﾌｫﾙﾀﾞ"));
        QVERIFY(step->text().contains(QStringLiteral("[文法]")));
    }

    void kanaOptionChangesTheSecondField()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        Find<QLineEdit>(w, "Edit1")->setText("abc");
        // Ticking kana clears the second field and gives it the tooltip background. Unticking
        // restores white and the Segoe UI family as InstalledFamily resolves it.
        Find<QCheckBox>(w, "CheckBox10")->setChecked(true);
        QVERIFY(w->settings().KanaFlg);
        QVERIFY(Find<QLineEdit>(w, "Edit1")->text().isEmpty());
        QCOMPARE(Find<QLineEdit>(w, "Edit1")->palette().color(QPalette::Base),
                 w->palette().color(QPalette::ToolTipBase));
        Find<QCheckBox>(w, "CheckBox10")->setChecked(false);
        QCOMPARE(Find<QLineEdit>(w, "Edit1")->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(Find<QLineEdit>(w, "Edit1")->font().family(), InstalledFamily(QStringLiteral("Segoe UI")));
    }

    void secondFieldAndAllClear()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        Find<QTabWidget>(w, "PageControl1")->setCurrentIndex(TMainFrm::WordBook);
        // F3 is 発音 and shows the second field; F2 later clears both the input area and the second
        // field.
        QTest::keyClick(w, Qt::Key_F3);
        QVERIFY(w->settings().PFlg);
        QVERIFY(Find<QLineEdit>(w, "Edit1")->isVisible());
        QVERIFY(!w->TextModified());
        Find<QLineEdit>(w, "Edit1")->setText("ɡoʊ");
        Find<QPlainTextEdit>(w, "Memo1")->setPlainText("go");
        QVERIFY(w->TextModified());
        QTest::keyClick(w, Qt::Key_F2);
        QVERIFY(Find<QPlainTextEdit>(w, "Memo1")->toPlainText().isEmpty());
        QVERIFY(Find<QLineEdit>(w, "Edit1")->text().isEmpty());
    }

    void leavingTheWordBookPageClosesEverything()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        // With the pad open, the panel is 200 pixels high and a TQuillmaren5 pad exists in the
        // window.
        OpenPadPanel(w);
        Find<QAction>(w, "PDisp")->trigger();
        QVERIFY(Find<QLineEdit>(w, "Edit1")->isVisible());
        QVERIFY(FindPad<TQuillmaren5>(w));
        QCOMPARE(Find<PadPanel>(w, "Panel4")->height(), 200);
        QVERIFY(w->findChild<TQuillmaren5 *>());

        // Leaving the word-book page turns 発音 and the pad button off and destroys the pad at once.
        // The panel hides immediately, but its closed state arrives only after the slide, hence
        // the wait.
        Find<QTabWidget>(w, "PageControl1")->setCurrentIndex(TMainFrm::EuropeanInput);
        QVERIFY(!Find<QLineEdit>(w, "Edit1")->isVisible());
        QVERIFY(!w->settings().PFlg);
        QVERIFY(!Find<QToolButton>(w, "SpeedButton16")->isChecked());
        QVERIFY(!FindPad<TQuillmaren5>(w));
        QVERIFY(!Find<PadPanel>(w, "Panel4")->isVisible());
        QTRY_VERIFY(!Find<PadPanel>(w, "Panel4")->IsOpen());
        QVERIFY(!w->findChild<TQuillmaren5 *>());
    }

    void padPanelPageFollowsTheFocus()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        Find<QTabWidget>(w, "PageControl1")->setCurrentIndex(TMainFrm::WordBook);
        Find<QAction>(w, "PDisp")->trigger();
        OpenPadPanel(w);
        // The pad panel's page follows the focused field: the second field selects TabSheet7 and
        // the input area selects TabSheet6.
        Find<QLineEdit>(w, "Edit1")->setFocus();
        QCOMPARE(Find<QTabWidget>(w, "PageControl3")->currentWidget(), Find<QWidget>(w, "TabSheet7"));
        Find<QPlainTextEdit>(w, "Memo1")->setFocus();
        QCOMPARE(Find<QTabWidget>(w, "PageControl3")->currentWidget(), Find<QWidget>(w, "TabSheet6"));
        // Releasing PAD表示 releases the pad at once, before the panel has closed.
        QTest::mouseClick(Find<QToolButton>(w, "SpeedButton16"), Qt::LeftButton);
        QVERIFY(!FindPad<TQuillmaren5>(w));
        // The closing slide ends at a height of 1 pixel.
        QTRY_COMPARE(Find<PadPanel>(w, "Panel4")->height(), 1);
    }

    void currentLanguagePanelStretches()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        CategoryPanel *current = Find<CategoryPanel>(w, "CategoryPanel7");
        const int header = current->HeaderHeight();
        // The current-language panel fills Memo1's height minus seven headers and 11 pixels, plus
        // one header. With 20-pixel headers and a 400-pixel Memo1 that is 400 − 140 − 11 + 20 =
        // 269. Expanding another panel takes height away from it.
        QTRY_COMPARE(current->height(), Find<QPlainTextEdit>(w, "Memo1")->height() - 7 * header - 11 + header);
        Find<CategoryPanel>(w, "CategoryPanel2")->Expand();
        QTRY_VERIFY(current->height() < Find<QPlainTextEdit>(w, "Memo1")->height() - 7 * header - 11 + header);
    }

    void stretchDownGivesTheExtraHeightToThePages()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        // Turning 下伸び on collapses CategoryPanel3 and hands the window's growth to the pages: 100
        // more window pixels make the page control 289 + 100 = 389.
        Find<QCheckBox>(w, "CheckBox6")->setChecked(true);
        QVERIFY(Find<CategoryPanel>(w, "CategoryPanel3")->Collapsed());
        w->resize(w->width(), w->height() + 100);
        QTRY_COMPARE(Find<QTabWidget>(w, "PageControl1")->height(), 389);
        // Changing pages brings the pages back to their standard height and 下伸び off.
        Find<QTabWidget>(w, "PageControl1")->setCurrentIndex(TMainFrm::WordBook);
        QTRY_COMPARE(Find<QTabWidget>(w, "PageControl1")->height(), 289);
        QVERIFY(!w->StretchDown());
        QVERIFY(!Find<QCheckBox>(w, "CheckBox6")->isChecked());
    }

    void editCommandsActOnTheFocusedField()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        Find<QPlainTextEdit>(w, "Memo1")->setPlainText("hello");
        Find<QPlainTextEdit>(w, "Memo1")->setFocus();
        Find<QAction>(w, "EditSelectAll1")->trigger();
        QTest::keyClick(Find<QPlainTextEdit>(w, "Memo1"), Qt::Key_T, Qt::ControlModifier);  // cut is Ctrl+T here
        QVERIFY(Find<QPlainTextEdit>(w, "Memo1")->toPlainText().isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
        Find<QAction>(w, "EditUndo1")->trigger();
        QCOMPARE(Find<QPlainTextEdit>(w, "Memo1")->toPlainText(), QStringLiteral("hello"));

        Find<QTabWidget>(w, "PageControl1")->setCurrentIndex(TMainFrm::WordBook);
        Find<QAction>(w, "PDisp")->trigger();
        Find<QLineEdit>(w, "Edit1")->setText("ab");
        Find<QLineEdit>(w, "Edit1")->setFocus();
        // Deleting the selected a leaves b with the cursor at its start, so pasting the
        // clipboard's hello gives hellob.
        Find<QLineEdit>(w, "Edit1")->setSelection(0, 1);
        Find<QAction>(w, "EditDelete1")->trigger();
        QCOMPARE(Find<QLineEdit>(w, "Edit1")->text(), QStringLiteral("b"));
        Find<QAction>(w, "EditPaste1")->trigger();
        QCOMPARE(Find<QLineEdit>(w, "Edit1")->text(), QStringLiteral("hellob"));
    }

    void trainingPageReportsTheWindowSize()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        Find<QTabWidget>(w, "PageControl1")->setCurrentIndex(TMainFrm::Training);
        // The panel shows the window's width and height. The checks retry because the update
        // follows the resize event.
        w->resize(900, 800);
        auto *panel = Find<QLabel>(w, "StatusPanel0");
        QTRY_COMPARE(panel->text(), QStringLiteral("画面の幅・高さ(900,800)"));
        w->resize(1000, 900);  // four digits still fit
        QTRY_COMPARE(panel->text(), QStringLiteral("画面の幅・高さ(1000,900)"));
        QVERIFY(panel->contentsRect().width() >= panel->fontMetrics().horizontalAdvance(panel->text()));
    }

    void folderPanelShowsFolderAndTotalWhenTheWindowIsWide()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        // At 1400 pixels the folder panel shows its label, the folder path and, after an ellipsis,
        // the bracketed total, all within its width.
        w->resize(1400, 730);
        QTRY_COMPARE(w->width(), 1400);
        auto *panel = Find<QLabel>(w, "StatusPanel1");
        QVERIFY(panel->text().startsWith(QStringLiteral("●単語帳ﾌｫﾙﾀﾞ：")));
        QVERIFY(panel->text().contains(QStringLiteral("…[")));
        QTRY_VERIFY2(panel->contentsRect().width() >= panel->fontMetrics().horizontalAdvance(panel->text()),
                     qPrintable(QString::number(panel->width())));
        // At the narrowest window the total still shows.
        w->resize(740, 730);
        // At 740 pixels the path may be shortened, but ShownText still ends with the part after
        // the last ellipsis, which is the bracketed total.
        QTRY_VERIFY(static_cast<FolderStatusLabel *>(panel)->ShownText().endsWith(panel->text().section(u'…', -1)));
    }

    void longWorkCaptionTakesThePanelsRoom()
    {
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        auto *folder = Find<QLabel>(w, "StatusPanel1");
        auto *size = Find<QLabel>(w, "StatusPanel0");
        StatusProgress progress(nullptr);
        // The status bar follows this progress object, so Begin puts its caption into the bar's
        // message area.
        static_cast<MainStatusBar *>(w->statusBar())->Follow(&progress);
        progress.Begin(QStringLiteral("単語を並べ替えています…"));
        QTRY_VERIFY(progress.Showing());
        // The panels stay hidden under the caption, also when the bar lays itself out again
        // (the size panel's text changes as the window is resized).
        w->resize(900, 760);
        QTest::qWait(100);
        QVERIFY(!folder->isVisible() && !size->isVisible());
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("単語を並べ替えています…"));
        // Ending the work brings both panels back.
        progress.End();
        QVERIFY(folder->isVisible() && size->isVisible());
    }

    void folderPanelShortensThePathBeforeTheTotal_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("ellipses");  ///< 0: the whole text; 2: the path's and the total's
        // The whole text already holds one ellipsis before [1234]. So 1 means nothing else was cut
        // at 2000 pixels, and at 60 pixels only the total is left. At 300 pixels the path's middle
        // adds a second ellipsis while its start stays.
        QTest::addRow("room for all") << 2000 << 1;
        QTest::addRow("the path's middle goes") << 300 << 2;
        QTest::addRow("only the total") << 60 << 1;
    }
    void folderPanelShortensThePathBeforeTheTotal()
    {
        QFETCH(int, width);
        const QString whole =
            QStringLiteral("●単語帳ﾌｫﾙﾀﾞ：/home/ユーザー/Documents/Bertovan/Quillmaren/German/bookA…[1234]");
        FolderStatusLabel panel(nullptr);
        panel.setText(whole);
        panel.resize(width, 20);
        const QString shown = panel.ShownText();
        // At any width, the shown text fits and keeps the total at its end.
        QVERIFY2(panel.fontMetrics().horizontalAdvance(shown) <= width, qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral("…[1234]")), qPrintable(shown));
        QTEST(int(shown.count(u'…')), "ellipses");
        if (width >= 2000)
            QCOMPARE(shown, whole);
        if (width == 300)
            QVERIFY2(shown.startsWith(QStringLiteral("●単語帳ﾌｫﾙﾀﾞ：/ho")), qPrintable(shown));
        // A minimum size below the preferred size lets the status bar shrink the panel.
        QVERIFY(panel.minimumSizeHint().width() < panel.sizeHint().width());
    }
};

QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
