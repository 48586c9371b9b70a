/*
 * Checks the help content and the windows that show it. HelpTopics gives a list of entries, with
 * index 0 for the contents and 1 to 28 for the questions, and Lines(n) gives the text of each. The
 * tests check that the entries and the contents agree. OpenManual is run with PATH pointing at a
 * folder that holds a stub xdg-open script or none, and MessageSeam catches what the user is told.
 * The main window's ComboBox8 shows the chosen topic in RichEdit1, and TVerFrm is checked for its
 * captions and its fixed frame.
 */
#include "app/FirstRunInstall.h"
#include "app/HelpTopics.h"
#include "mainwindow/ManualViewer.h"
#include "mainwindow/TVerFrm.h"
#include "support/MainWindowFixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

/// The easy manual on the European input page and the version dialog.
class tst_HelpAndVersion : public QObject
{
    Q_OBJECT

private slots:
    void topicsAndAnswers()
    {
        const QStringList &entries = HelpTopics::Entries();
        // 29 entries: the contents at index 0, then topics 1 to 28.
        QCOMPARE(entries.size(), 29);
        QCOMPARE(entries[0], QStringLiteral(" Q&A 目　次"));
        // One-digit numbers get a leading space, so that Q9 lines up with Q10.
        QVERIFY(entries[9].startsWith(QStringLiteral(" Q9. ")) && entries[10].startsWith(QStringLiteral("Q10. ")));
        const QStringList contents = HelpTopics::Lines(0);
        QCOMPARE(contents.size(), 34);
        QCOMPARE(contents[0], QStringLiteral("【初めての方へ】"));
        QCOMPARE(contents[1], QStringLiteral("Q1. どこから手をつけたらいいですか？"));
        // The questions on the learning record and the due reviews stand with the training's.
        QCOMPARE(contents.indexOf(entries[22].trimmed()), contents.indexOf(entries[6].trimmed()) + 1);
        QCOMPARE(contents.indexOf(entries[27].trimmed()), contents.indexOf(entries[22].trimmed()) + 1);
        QCOMPARE(contents.indexOf(entries[28].trimmed()), contents.indexOf(entries[27].trimmed()) + 1);
        // Typing in other applications stands with the European input's questions.
        QCOMPARE(contents.indexOf(entries[26].trimmed()), contents.indexOf(entries[16].trimmed()) + 1);
        // The keys' entry, topic 25, is the contents' last line and matches untrimmed.
        QCOMPARE(contents.last(), entries[25]);  // the keys, last
        // Every answer starts with its own number, for example topic 5 with "A5. ".
        for (int topic = 1; topic <= 28; ++topic)
            QVERIFY2(HelpTopics::Lines(topic).value(0).startsWith(QStringLiteral("A%1. ").arg(topic)),
                     qPrintable(QString::number(topic)));
        // One past the last topic gives no lines.
        QVERIFY(HelpTopics::Lines(29).isEmpty());
        // Every key the program takes is in the list.
        const QString keys = HelpTopics::Lines(25).join(u'\n');
        for (const char *key :
             {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F11", "Ctrl+Z", "Ctrl+Y", "Ctrl+Tab"})
            QVERIFY2(keys.contains(QLatin1String(key)), key);
    }

    /// 操作説明書 hands the PDF to the desktop's opener and tells the user, with the manual's
    /// path, when no viewer takes it: no opener at all, an opener that fails, or no manual.
    void theManualWithoutAViewerIsTold_data()
    {
        QTest::addColumn<QString>("opener");  // the opener's script; empty: there is none
        QTest::addColumn<bool>("manualExists");
        QTest::addColumn<QString>("told");
        // Each row sets whether a stub opener exists and what it exits with, and whether the PDF
        // exists. It also gives the text that the one message must contain; empty means nothing is
        // told.
        QTest::addRow("a viewer opens it") << "exit 0" << true << QString();
        QTest::addRow("no program for PDF files")
            << "exit 3" << true << QStringLiteral("PDF を表示するプログラムが見つからない");
        QTest::addRow("no opener") << QString() << true << QStringLiteral("PDF を表示するプログラムが見つからない");
        QTest::addRow("no manual") << "exit 0" << false << QStringLiteral("操作説明書のファイルが見つかりません");
    }
    void theManualWithoutAViewerIsTold()
    {
        QFETCH(QString, opener);
        QFETCH(bool, manualExists);
        QFETCH(QString, told);
        QTemporaryDir dir;
        const QString manual = dir.filePath(QStringLiteral("HowToUse2.pdf"));
        if (manualExists) {
            QFile pdf(manual);
            QVERIFY(pdf.open(QIODevice::WriteOnly));
            // Only a header line is written; the stub opener never reads the file.
            pdf.write("%PDF-1.4\n");
        }
        // PATH below holds only this folder, so in the no-opener row nothing can open the file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bin")));
        if (!opener.isEmpty()) {
            QFile script(dir.filePath(QStringLiteral("bin/xdg-open")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(("#!/bin/sh\n" + opener + "\n").toUtf8());
            script.close();
            // Without the owner's execute bit the stub could not run.
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        // Kept so that PATH can be restored once OpenManual is done.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", dir.filePath(QStringLiteral("bin")).toLocal8Bit());
        QStringList messages;
        // The first function catches plain messages and the second catches questions. Questions
        // are answered true, so the manual's path gets copied.
        MessageSeam::Replace([&messages](const QString &m) { messages << m; },
                             [&messages](const QString &q) {
                                 messages << q;
                                 return true;  // the path copied
                             });
        // Cleared so that the clipboard check sees only what OpenManual put there.
        QGuiApplication::clipboard()->clear();
        QWidget window;
        OpenManual(&window, manual);
        // Waits until the window has no QProcess child left before anything is checked.
        QTRY_VERIFY(window.findChildren<QProcess *>().isEmpty());
        // The seam and PATH are put back before any check, because a failing check returns from
        // the test at once.
        MessageSeam::Replace({}, {});
        qputenv("PATH", path);
        if (told.isEmpty()) {
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'|')));
        } else {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].contains(told), qPrintable(messages[0]));
            QVERIFY2(messages[0].contains(QDir::toNativeSeparators(manual)), qPrintable(messages[0]));
            if (manualExists)  // offered for the clipboard, to open it another way
                QCOMPARE(QGuiApplication::clipboard()->text(), QDir::toNativeSeparators(manual));
        }
    }

    void theManualShowsTheChosenTopic()
    {
        MainWindowFixture f;
        TMainFrm *w = f.Start();
        QVERIFY(w);
        auto *text = Find<QPlainTextEdit>(w, "RichEdit1");
        // At start the text holds the contents, one block per line.
        QCOMPARE(text->document()->blockCount(), HelpTopics::Lines(0).size());  // the contents after start
        auto *topics = Find<QComboBox>(w, "ComboBox8");
        topics->setFocus();
        topics->setCurrentIndex(5);
        // setCurrentIndex does not emit activated, so the signal is sent here the way a user's
        // choice would send it.
        emit topics->activated(5);
        QCOMPARE(text->toPlainText(), HelpTopics::Lines(5).join('\n'));
        QCOMPARE(text->document()->blockCount(), HelpTopics::Lines(5).size());  // the answer alone
        // QTRY waits for the focus to move on to Memo1.
        QTRY_COMPARE(QApplication::focusWidget(), Find<QPlainTextEdit>(w, "Memo1"));
    }

    void versionDialog()
    {
        TVerFrm dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("バージョン情報"));
        // Fixed at 480 × 320; equal minimum and maximum sizes keep it from being resized.
        QCOMPARE(dialog.size(), QSize(480, 320));
        QCOMPARE(Find<QLabel>(&dialog, "Label2")->text(), QStringLiteral("   Quillmaren\n（クイルマレン）"));
        QCOMPARE(Find<QLabel>(&dialog, "Label4")->text(), ProgramVersion);
        QCOMPARE(Find<QLabel>(&dialog, "Image1")->pixmap().size(), QSize(128, 128));
        // A fixed frame with the close box only.
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // After show, the platform window must lack the same buttons, not just the widget's flags.
        QVERIFY(!(dialog.windowHandle()->flags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }
};

// Builds a main() that runs each private slot, including the data-driven one once per row.
QTEST_MAIN(tst_HelpAndVersion)
#include "tst_HelpAndVersion.moc"
