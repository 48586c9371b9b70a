/*
 * Tests how the main window, built by MainWindowFixture, transfers its input fields to the
 * clipboard. Start writes "Name,value\r\n" parameter lines, starts the window and swaps its window
 * system for a FakeDesktop, keeping that desktop's shared paste counter in pastes_. It then puts
 * "earlier" on the clipboard, so a transfer that puts nothing there shows as that text. Each test
 * fills Memo1 or Edit1 and transfers by F9, the toolbar button or TransferExecute. It then checks
 * the clipboard's plain, RTF and HTML renditions, what is left in the fields and selection, and
 * the messages the fixture collected.
 */
#include "pads/TShape.h"
#include "platform/null/NullWindowSystem.h"
#include "support/FakeDesktop.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

}  // namespace

class tst_Transfer : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f_;
    // Shared with the FakeDesktop, so the count stays readable after the desktop has been moved
    // into the window or replaced.
    std::shared_ptr<int> pastes_;

    TMainFrm *Start(const QByteArray &parameters = {})
    {
        f_->WriteParameters(parameters);
        TMainFrm *w = f_->Start();
        // When the window fails to start no desktop is installed; each test stops at QVERIFY(w).
        if (w) {
            auto desktop = std::make_unique<FakeDesktop>();
            pastes_ = desktop->pastes;
            w->transfer().SetWindowSystem(std::move(desktop));
        }
        // Set after startup so the starting clipboard is always "earlier" whatever the window did
        // while starting.
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        return w;
    }

private slots:
    void init()
    {
        f_ = std::make_unique<MainWindowFixture>();
        pastes_ = std::make_shared<int>(0);
    }
    void cleanup() { f_.reset(); }

    void richTextOffersEveryRendition()
    {
        // Mode 0 is rich text; typing "]e" into Memo1 must compose é, which is what reaches the
        // clipboard.
        TMainFrm *w = Start("TransMode,0\r\n");
        QVERIFY(w);
        QTest::keyClicks(Find<QPlainTextEdit>(w, "Memo1"), "]e");
        auto *button = w->findChild<QToolButton *>("SpeedButton8");
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("転送\nF9"));
        QTest::mouseClick(button, Qt::LeftButton);  // the toolbar button runs the same action as F9
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), QStringLiteral("é"));
        QCOMPARE(
            data->data("text/rtf"),
            QByteArray("{\\rtf1\\ansi\\ansicpg932\\deff0\\deflang1033\\deflangfe1041{\\fonttbl{\\f0\\fnil\\fcharset0 "
                       "Times New Roman;}}\\viewkind4\\uc1\\pard\\lang1041\\f0\\fs40\\u233?\\f1\\par}"));
        QVERIFY(data->html().contains(QStringLiteral("font-size:20pt\">é</span>")));
        QCOMPARE(Find<QPlainTextEdit>(w, "Memo1")->textCursor().selectedText(),
                 QStringLiteral("é"));  // whole field selected
    }

    void selectionWinsAndClearEmptiesBothFields()
    {
        // Mode 3 takes the selection as plain text: positions 6 to 11 of "hello world" give
        // "world", and with TransClearFlg both Memo1 and Edit1 are emptied.
        TMainFrm *w = Start("TransMode,3\r\nTransClearFlg,1\r\nPFlg,1\r\n");
        QVERIFY(w);
        Find<QPlainTextEdit>(w, "Memo1")->setPlainText("hello world");
        Find<QLineEdit>(w, "Edit1")->setText("ɡoʊ");
        QTextCursor cursor = Find<QPlainTextEdit>(w, "Memo1")->textCursor();
        cursor.setPosition(6);
        cursor.setPosition(11, QTextCursor::KeepAnchor);
        Find<QPlainTextEdit>(w, "Memo1")->setTextCursor(cursor);
        w->transfer().TransferExecute();
        QCOMPARE(ClipboardText(), QStringLiteral("world"));
        QVERIFY(Find<QPlainTextEdit>(w, "Memo1")->toPlainText().isEmpty());
        QVERIFY(Find<QLineEdit>(w, "Edit1")->text().isEmpty());
    }

    void selectionIsLeftAsItWas()
    {
        // Mode 1 writes a character as a four-digit hex entity (ñ, U+00F1, becomes &#x00F1;) and
        // leaves the selection and the text as they were.
        TMainFrm *w = Start("TransMode,1\r\n");
        QVERIFY(w);
        Find<QPlainTextEdit>(w, "Memo1")->setPlainText("añb");
        QTextCursor cursor = Find<QPlainTextEdit>(w, "Memo1")->textCursor();
        cursor.setPosition(1);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        Find<QPlainTextEdit>(w, "Memo1")->setTextCursor(cursor);
        w->transfer().TransferExecute();
        QCOMPARE(ClipboardText(), QStringLiteral("&#x00F1;"));
        QCOMPARE(Find<QPlainTextEdit>(w, "Memo1")->textCursor().selectedText(), QStringLiteral("ñ"));
        QCOMPARE(Find<QPlainTextEdit>(w, "Memo1")->toPlainText(), QStringLiteral("añb"));
    }

    void phoneticModesTakeTheSecondField()
    {
        // Mode 12 reads Edit1, not Memo1: with Edit1 empty the clipboard keeps "earlier" and Memo1
        // is not cleared despite TransClearFlg; ʃ (U+0283, 643) then gives the decimal entity
        // &#643;.
        TMainFrm *w = Start("TransMode,12\r\nTransClearFlg,1\r\n");
        QVERIFY(w);
        Find<QPlainTextEdit>(w, "Memo1")->setPlainText("text");
        w->transfer().TransferExecute();  // the second field is empty: nothing happens
        QCOMPARE(ClipboardText(), QStringLiteral("earlier"));
        QCOMPARE(Find<QPlainTextEdit>(w, "Memo1")->toPlainText(), QStringLiteral("text"));
        Find<QLineEdit>(w, "Edit1")->setText("ʃ");
        w->transfer().TransferExecute();
        QCOMPARE(ClipboardText(), QStringLiteral("&#643;"));
    }

    void invalidModeTransfersAsTheModeDisplayShows()
    {
        // A mode outside the eight is the standard mode: rich text of the input area.
        TMainFrm *w = Start("TransMode,5\r\nTransClearFlg,1\r\n");
        QVERIFY(w);
        // Edit2 shows the mode in use, so mode 5 falls back to rich text: plain "sent" plus a
        // text/rtf rendition, then the field is cleared.
        QCOMPARE(Find<QLineEdit>(w, "Edit2")->text(), QStringLiteral("リッチテキスト"));
        Find<QPlainTextEdit>(w, "Memo1")->setPlainText("sent");
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(ClipboardText(), QStringLiteral("sent"));
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat("text/rtf"));
        QVERIFY(Find<QPlainTextEdit>(w, "Memo1")->toPlainText().isEmpty());
    }

    void secondMethodCarriesTheDisplaySize()
    {
        TMainFrm *w = Start("TransMode,0\r\nMethod2Flg,1\r\nTransFSFlg,1\r\nTransMainFSize,40\r\nMainFontSize,18\r\n");
        QVERIFY(w);
        Find<QPlainTextEdit>(w, "Memo1")->setPlainText("ü\nx");
        w->transfer().TransferExecute();
        const QByteArray rtf = QGuiApplication::clipboard()->mimeData()->data("text/rtf");
        QVERIFY2(rtf.contains("\\fs36\\u252?\\u13?\\u10?\\u120?"), rtf.constData());
        QFile work(f_->home->dataFolder() + "/Sys/Work.rtf");
        QVERIFY(work.open(QIODevice::ReadOnly));
        QCOMPARE(work.readAll(), rtf + "\r\n");

        // The first method carries the transfer size, same text.
        w->settingsStore().Change([](Settings &s) { s.Method2Flg = false; });
        // The first method uses TransMainFSize 40 instead, giving \fs80.
        w->transfer().TransferExecute();
        QVERIFY(
            QGuiApplication::clipboard()->mimeData()->data("text/rtf").contains("\\fs80\\u252?\\u13?\\u10?\\u120?"));
    }

    void absurdSavedSizeIsTheDefault()
    {
        // A saved size of 1500000000 falls back to 20pt: \fs40 in the RTF and 20 in ComboBox3.
        TMainFrm *w = Start("TransMode,0\r\nMainFontSize,1500000000\r\n");
        QVERIFY(w);
        Find<QPlainTextEdit>(w, "Memo1")->setPlainText("x");
        w->transfer().TransferExecute();
        const QByteArray rtf = QGuiApplication::clipboard()->mimeData()->data("text/rtf");
        QVERIFY2(rtf.contains("\\fs40\\u120?"), rtf.constData());
        QCOMPARE(Find<QComboBox>(w, "ComboBox3")->currentText(), QStringLiteral("20"));
    }

    void ownCharactersAreTransferred()
    {
        // A no-break space (common in French) and a line separator are the field's own
        // characters; only the lines' breaks become CR LF.
        TMainFrm *w = Start("TransMode,1\r\n");
        QVERIFY(w);
        // In mode 1 the no-break space and line separator become entities like any other
        // character, and only the \n line break becomes &#x000D;&#x000A;; mode 3 then copies the
        // same text unchanged.
        Find<QPlainTextEdit>(w, "Memo1")->setPlainText(QStringLiteral("a\u00A0b\u2028c\nd"));
        w->transfer().TransferExecute();
        QCOMPARE(ClipboardText(), QStringLiteral("a&#x00A0;b&#x2028;c&#x000D;&#x000A;d"));
        Find<QPlainTextEdit>(w, "Memo1")->selectAll();
        w->settingsStore().Change([](Settings &s) { s.TransMode = 3; });
        w->transfer().TransferExecute();
        QCOMPARE(ClipboardText(), QStringLiteral("a\u00A0b\u2028c\nd"));
    }

    void unwritableWorkFileStopsTheTransfer()
    {
        TMainFrm *w = Start("TransMode,0\r\nMethod2Flg,1\r\nTransClearFlg,1\r\n");
        QVERIFY(w);
        // Removing Sys leaves Work.rtf unwritable: one message naming the file, the clipboard
        // still "earlier", and Memo1 kept despite TransClearFlg.
        QVERIFY(QDir(f_->home->dataFolder() + "/Sys").removeRecursively());
        Find<QPlainTextEdit>(w, "Memo1")->setPlainText("é");
        w->transfer().TransferExecute();
        QCOMPARE(f_->messages.size(), 1);
        QVERIFY(f_->messages[0].contains(QStringLiteral("Work.rtf")));
        QCOMPARE(ClipboardText(), QStringLiteral("earlier"));
        QCOMPARE(Find<QPlainTextEdit>(w, "Memo1")->toPlainText(), QStringLiteral("é"));
    }

    void automaticPasteReachesTheTarget()
    {
        TMainFrm *w = Start("TransMode,3\r\n");
        QVERIFY(w);
        // Started by hand and stopped once the tracker knows the FakeDesktop's target, which then
        // shows in the title and turns Shape1 red.
        Find<QTimer>(w, "SearchTimer")->start();  // as while the program is in the background
        QTRY_VERIFY(w->transfer().tracker().TargetKnown());
        Find<QTimer>(w, "SearchTimer")->stop();
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillmaren  転送先: [ Editor ]"));
        QCOMPARE(Find<TShape>(Find<QWidget>(w, "CoolBar1"), "Shape1")->Brush(), QColor(Qt::red));

        Find<QPlainTextEdit>(w, "Memo1")->setPlainText("ça");
        QTest::keyClick(w, Qt::Key_F9);
        // The paste is delayed 300 ms; after it runs, the FakeDesktop counts one paste and the
        // timer is stopped.
        QCOMPARE(Find<QTimer>(w, "PasteTimer")->interval(), 300);
        QTRY_COMPARE(*pastes_, 1);
        QVERIFY(!Find<QTimer>(w, "PasteTimer")->isActive());

        // Turning automatic paste off forgets the target at once: Shape1 turns white, the title
        // loses the target, and F9 fills the clipboard without starting PasteTimer.
        Find<QCheckBox>(w, "CheckBox1")->setChecked(false);  // automatic paste off forgets the target at once
        QCOMPARE(Find<TShape>(Find<QWidget>(w, "CoolBar1"), "Shape1")->Brush(), QColor(Qt::white));
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillmaren"));
        QTest::keyClick(w, Qt::Key_F9);
        QVERIFY(!Find<QTimer>(w, "PasteTimer")->isActive());
        QCOMPARE(ClipboardText(), QStringLiteral("ça"));
        QVERIFY(f_->messages.isEmpty());  // a desktop that pastes needs no word on it
    }

    /// On a desktop without synthetic keys (Wayland), the first transfer that would paste says
    /// once per run that the text waits on the clipboard, and where the input methods are.
    void desktopWithoutPasteIsExplainedOnce()
    {
        TMainFrm *w = Start("TransMode,3\r\n");
        QVERIFY(w);
        // Replaced after Start, so this test runs on a window system that cannot paste while
        // pastes_ still holds the old desktop's count.
        w->transfer().SetWindowSystem(std::make_unique<platform::NullWindowSystem>());
        Find<QPlainTextEdit>(w, "Memo1")->setPlainText("x");
        // Without the automatic paste nothing was promised, so nothing is said.
        Find<QCheckBox>(w, "CheckBox1")->setChecked(false);
        // With automatic paste off no paste was due, so no message is shown.
        QTest::keyClick(w, Qt::Key_F9);
        QVERIFY(f_->messages.isEmpty());
        Find<QCheckBox>(w, "CheckBox1")->setChecked(true);
        QTest::keyClick(w, Qt::Key_F9);
        Find<QPlainTextEdit>(w, "Memo1")->setPlainText("y");
        QTest::keyClick(w, Qt::Key_F9);
        // Two pasting transfers give a single message; its four phrases are each checked, and the
        // message is printed if one is missing.
        QCOMPARE(f_->messages.size(), 1);
        for (const char16_t *words : {u"自動貼り付けができません", u"クリップボードに入っています", u"他のアプリで入力",
                                      u"Quillmaren 欧文アクセント"})
            QVERIFY2(f_->messages[0].contains(QString::fromUtf16(words)), qPrintable(f_->messages[0]));
        QCOMPARE(ClipboardText(), QStringLiteral("y"));  // every transfer still fills the clipboard
    }
};

// The class is declared in this .cpp, so its moc output is included here for Q_OBJECT.
QTEST_MAIN(tst_Transfer)
#include "tst_Transfer.moc"
