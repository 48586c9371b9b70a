/*
 * Tests StatusProgress, MainStatusBar and RunBusy together. A bar made by Bar follows one or more
 * progresses. A Begin shows the status box, its caption and the busy cursor only once
 * StatusProgress::kDelayMs has passed, and End hides them again. When two progresses overlap, the
 * caption of the one still running comes back after the other ends, and a message set in between
 * survives the End. RunBusy runs its work off the window's thread while the event loop keeps
 * turning. It drops input posted meanwhile, yet lets a modal dialog opened meanwhile take its
 * keys.
 */
#include "dialogs/BusyWork.h"
#include "dialogs/StatusProgress.h"
#include "mainwindow/MainStatusBar.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <thread>

/// Work the user waits for: it runs beside the window's thread while the event loop turns and
/// the user's input is dropped, and only work that lasts shows the status bar's bar and the
/// busy cursor.
class tst_BusyWork : public QObject
{
    Q_OBJECT

    /// A window with the program's status bar, following the given progresses.
    static MainStatusBar *Bar(QMainWindow &window, std::initializer_list<StatusProgress *> progresses)
    {
        // Parented to the window, which owns and deletes it.
        auto *bar = new MainStatusBar(&window);
        window.setStatusBar(bar);
        for (StatusProgress *progress : progresses)
            bar->Follow(progress);
        return bar;
    }

    // The busy cursor is an application override cursor, so any override cursor counts as busy.
    static bool Busy() { return QGuiApplication::overrideCursor() != nullptr; }
    // Null until the box has been made, hence the checks for either null or hidden.
    static QWidget *Box(QMainWindow &window) { return window.findChild<QWidget *>(QStringLiteral("StatusProgress")); }

private slots:
    void onlyWorkThatLastsShowsTheBarAndTheCursor()
    {
        QMainWindow window;
        window.show();
        StatusProgress progress(nullptr);
        Bar(window, {&progress});
        progress.Begin(QStringLiteral("単語帳を保存しています…"));
        progress.End();
        // Waits past the delay, plus a margin, to show that a Begin ended before the delay never
        // appears.
        QTest::qWait(StatusProgress::kDelayMs + 100);
        QVERIFY(!Box(window) || !Box(window)->isVisible());
        QVERIFY(!Busy());

        progress.Begin(QStringLiteral("単語帳を保存しています…"));
        // QTRY is needed because the box appears only once the delay has passed.
        QTRY_VERIFY(progress.Showing());
        QVERIFY(Box(window)->isVisible());
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("単語帳を保存しています…"));
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        progress.End();
        QVERIFY(!Box(window)->isVisible());
        QCOMPARE(window.statusBar()->currentMessage(), QString());
        QVERIFY(!Busy());
    }

    void workThatOutlastsAnotherGetsTheCaptionBack()
    {
        // A save goes on while a sort shows; whichever ends first, the other's caption stays.
        QMainWindow window;
        window.show();
        StatusProgress saving(nullptr), sorting(nullptr);
        Bar(window, {&saving, &sorting});
        // The same two progresses run through both orders of ending.
        for (const bool sortEndsFirst : {true, false}) {
            saving.Begin(QStringLiteral("保存"));
            QTRY_VERIFY(saving.Showing());
            sorting.Begin(QStringLiteral("並べ替え"));
            QTRY_VERIFY(sorting.Showing());
            QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("並べ替え"));
            (sortEndsFirst ? sorting : saving).End();
            QCOMPARE(window.statusBar()->currentMessage(),
                     sortEndsFirst ? QStringLiteral("保存") : QStringLiteral("並べ替え"));
            (sortEndsFirst ? saving : sorting).End();
            QCOMPARE(window.statusBar()->currentMessage(), QString());
            QVERIFY(!Busy());
        }
    }

    void aMenuTipShownMeanwhileStaysWhenTheWorkEnds()
    {
        QMainWindow window;
        window.show();
        StatusProgress progress(nullptr);
        MainStatusBar *bar = Bar(window, {&progress});
        progress.Begin(QStringLiteral("保存"));
        QTRY_VERIFY(progress.Showing());
        // A message set while the work shows, such as a menu tip, is not cleared by End.
        bar->showMessage(QStringLiteral("切り取った文字をクリップボードに送る"));
        progress.End();
        QCOMPARE(bar->currentMessage(), QStringLiteral("切り取った文字をクリップボードに送る"));
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("StatusProgress"))->isVisible());
    }

    void theLoopTurnsAndInputIsDroppedWhileTheWorkRuns()
    {
        QMainWindow window;
        auto *field = new QLineEdit(&window);
        window.setCentralWidget(field);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        StatusProgress progress(nullptr);
        Bar(window, {&progress});
        int turns = 0;
        QTimer ticker;
        // Counts the loop's turns every 10 ms. The work sleeps kDelayMs + 250 ms, so at least 20
        // ticks (200 ms) shows that the loop kept running.
        connect(&ticker, &QTimer::timeout, [&turns] { ++turns; });
        ticker.start(10);
        bool shownDuringWork = false;
        // The key arrives at 50 ms, while the work is still running.
        QTimer::singleShot(50, [field] {
            QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
        });
        // Samples at kDelayMs + 100, before the work ends at kDelayMs + 250, so the bar must be
        // showing by then.
        QTimer::singleShot(StatusProgress::kDelayMs + 100, [&] { shownDuringWork = progress.Showing(); });
        RunBusy(&progress, QStringLiteral("単語を並べ替えています…"),
                [] { std::this_thread::sleep_for(std::chrono::milliseconds(StatusProgress::kDelayMs + 250)); });
        QVERIFY2(turns >= 20, qPrintable(QString::number(turns)));
        QVERIFY(shownDuringWork);
        QVERIFY(!progress.Showing());
        QVERIFY(!Busy());
        // Delivers anything still queued, so a key held back and replayed later would show in the
        // field.
        QCoreApplication::processEvents();
        QCOMPARE(field->text(), QString());  // the key pressed meanwhile did nothing
        QTest::keyClick(field, Qt::Key_B);   // afterwards the window takes input again
        QCOMPARE(field->text(), QStringLiteral("b"));
    }

    /// A message box that opens while the work runs (a write that failed) takes its answer.
    void aMessageBoxOpenedMeanwhileTakesItsInput()
    {
        QMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool answered = false;
        QTimer::singleShot(50, &window, [&] {
            QDialog box(&window);
            box.setModal(true);
            QTimer::singleShot(50, &box, [&box] {
                QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            });
            QTimer::singleShot(3000, &box, &QDialog::accept);  // never hang the test
            answered = box.exec() == QDialog::Rejected;        // Escape rejects
        });
        // No progress and no caption; the work only has to outlast the dialog's 50 ms Escape.
        RunBusy(nullptr, {}, [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
        // answered is set inside the timer's lambda once exec returns.
        QTRY_VERIFY(answered);
    }
};

// Builds a main() that creates the application and runs each private slot in turn.
QTEST_MAIN(tst_BusyWork)
#include "tst_BusyWork.moc"
