// Big word books on the real word-book page, driven as a user drives it: a book of 100 000 or
// 1 000 000 words is opened from the book list, a word registered, edited, moved and deleted
// through the page's dialogs, the list sorted by a click on a column, a change undone, and
// every word found by the search dialog. A heartbeat on the window's thread measures, for each
// action, the longest stretch in which the window did not answer, and the time until the window
// shows the action's result and until its write (in the background) has ended. Memory is read
// with the book open, after the actions and at the search's peak, and set against the file's
// size. The open is also set against reading and decoding the file.
//
// bigbook_bench            runs 100 000 and then 1 000 000 words, each in a process of its own
// bigbook_bench WORDS      one size, in this process
#include "ReadyWhenIdle.h"
#include "RealisticBook.h"
#include "app/AppPaths.h"
#include "dialogs/MessageSeam.h"
#include "mainwindow/TMainFrm.h"
#include "support/BookListClicks.h"
#include "support/EventLoopProbe.h"
#include "support/TempHome.h"
#include "support/WidgetLookup.h"
#include "wordbook/WordBookFile.h"
#include "wordbook/WordBookPage.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

/// Turns the event loop until done() says so.
void WaitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

/// Runs then on the first visible top-level widget of that class name, once the action that
/// opens it runs its own event loop.
void WithDialog(const char *className, std::function<void(QWidget *)> then)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, className, then] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            // A user answers a dialog once it is on the screen, painted.
            if (top->objectName() == QLatin1String(className) && top->isVisible() && top->windowHandle() &&
                top->windowHandle()->isExposed()) {
                poll->stop();
                poll->deleteLater();
                then(top);
                return;
            }
        }
    });
    poll->start(1);
}

void PressKey(QWidget *dialog, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(dialog->focusWidget() ? dialog->focusWidget() : dialog, &press);
}

struct Figures {
    const char *action;
    double shownMs;  ///< until the window shows the action's result
    double doneMs;   ///< until its write has ended too
    double frozenMs;
};

int RunOneSize(int words)
{
    TempHome home;
    const QString books = home.documentsFolder() + "/English/bookS";
    QDir().mkpath(books);
    QDir().mkpath(home.dataFolder() + "/Sys");
    {
        QFile parameters(home.dataFolder() + "/Sys/Quillo.rng");
        if (!parameters.open(QIODevice::WriteOnly))
            return 1;
        parameters.write("MainLeft,0\r\nMainTop,0\r\nFirstPage,1\r\nCurrentFolderIndex,2\r\nNoSampleFlg,1\r\n");
    }
    qint64 fileBytes = 0;
    {
        WordBook book = MakeRealisticBook(words, true);
        book.Folder = books;
        book.FileName = QStringLiteral("big.utx");
        FileError error;
        if (!WriteWordBook(book, &error))
            return 1;
        fileBytes = QFileInfo(book.Path()).size();
    }
    // The floor: reading the file and decoding it to one text, once, as the open does it: in
    // memory the process has not used before.
    QElapsedTimer readClock;
    readClock.start();
    {
        QFile file(books + "/big.utx");
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QString text = DecodeWordBookBytes(file.readAll());
        Q_UNUSED(text);
    }
    const double readDecodeMs = readClock.nsecsElapsed() / 1e6;
    MessageSeam::Replace([](const QString &) {}, [](const QString &) { return true; });

    const AppPaths paths = PrepareDataFolders(PlatformPathRoots(), [](const QString &) {});
    TMainFrm window(paths);
    window.resize(900, 760);
    window.show();
    WaitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
    auto *page = window.findChild<WordBookPage *>();
    auto *list = Find<QTableView>(&window, QStringLiteral("ListView1"));
    // Making the book freed much that the allocator keeps: not counted as the book's.
    ReleaseFreedMemory();
    const long baseKiB = ResidentKiB();

    EventLoopProbe heartbeat;
    QList<Figures> figures;
    const auto measure = [&](const char *action, const std::function<void()> &act, const std::function<bool()> &done) {
        QCoreApplication::processEvents();
        heartbeat.Reset();
        QElapsedTimer clock;
        clock.start();
        act();
        WaitUntil(done);
        const double shownMs = clock.nsecsElapsed() / 1e6;
        WaitUntil([&] { return !page->Document().Writing(); });
        const double doneMs = clock.nsecsElapsed() / 1e6;
        figures.append({action, shownMs, doneMs, double(heartbeat.LongestMs())});
    };
    const auto select = [&](int row) {
        list->selectionModel()->clearSelection();
        list->selectRow(row);
    };
    const int middle = words / 2;

    measure(
        "open", [&] { OpenBookByFileName(&window, QStringLiteral("big.utx")); },
        [&] { return list->model()->rowCount() == words; });
    const long openKiB = ResidentKiB();

    measure(
        "register",
        [&] {
            WithDialog("TRegFrm", [](QWidget *dialog) {
                Find<QLineEdit>(dialog, QStringLiteral("Edit1"))->setText(QStringLiteral("registered"));
                Find<QLineEdit>(dialog, QStringLiteral("Edit3"))->setText(QStringLiteral("登録"));
                PressKey(dialog, Qt::Key_F4);
            });
            Find<QAction>(&window, QStringLiteral("RegWord"))->trigger();
        },
        [&] { return list->model()->rowCount() == words + 1; });

    select(middle);
    measure(
        "edit",
        [&] {
            WithDialog("TRegFrm", [](QWidget *dialog) {
                Find<QLineEdit>(dialog, QStringLiteral("Edit1"))->setText(QStringLiteral("edited"));
                Find<QPushButton>(dialog, QStringLiteral("Button4"))->click();
            });
            Find<QAction>(&window, QStringLiteral("ModWord"))->trigger();
        },
        [&] { return list->model()->index(middle, 0).data().toString() == QLatin1String("edited"); });

    select(middle);
    measure(
        "move",
        [&] {
            WithDialog("TMoveFrm", [](QWidget *dialog) {
                // The list of a million targets is opened as the user opens it.
                auto *targets = Find<QComboBox>(dialog, QStringLiteral("ComboBox1"));
                targets->showPopup();
                targets->hidePopup();
                targets->setCurrentIndex(0);
                Find<QPushButton>(dialog, QStringLiteral("Button1"))->click();
            });
            Find<QAction>(&window, QStringLiteral("MoveWord"))->trigger();
        },
        [&] { return list->model()->index(0, 0).data().toString() == QLatin1String("edited"); });

    select(1);
    measure(
        "delete", [&] { Find<QAction>(&window, QStringLiteral("DelWord"))->trigger(); },
        [&] { return list->model()->rowCount() == words; });
    measure(
        "undo", [&] { Find<QAction>(&window, QStringLiteral("UndoWord"))->trigger(); },
        [&] { return list->model()->rowCount() == words + 1; });
    measure(
        "sort", [&] { emit list->horizontalHeader()->sectionClicked(0); }, [] { return true; });
    measure(
        "undo sort", [&] { Find<QAction>(&window, QStringLiteral("UndoWord"))->trigger(); }, [] { return true; });
    const long afterKiB = ResidentKiB();

    long searchKiB = 0;
    ResetPeakKiB();
    const long beforeSearchKiB = ResidentKiB();
    measure(
        "search every word",
        [&] {
            Find<QAction>(&window, QStringLiteral("Search"))->trigger();
            QWidget *search = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String("TSearchFrm") && top->isVisible())
                    search = top;
            Find<QRadioButton>(search, QStringLiteral("RadioButton3"))->setChecked(true);  // the book's folder
            Find<QComboBox>(search, QStringLiteral("ComboBox1"))->setCurrentIndex(3);      // 日本語
            Find<QLineEdit>(search, QStringLiteral("Edit1"))->setText(QStringLiteral("を"));
            Find<QPushButton>(search, QStringLiteral("Button2"))->click();
        },
        [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String("TSearchFrm"))
                    if (auto *hits = top->findChild<QTableView *>(QStringLiteral("ListView1")))
                        return hits->model()->rowCount() > 0;
            return false;
        });
    searchKiB = ResidentKiB();
    const long searchPeakKiB = PeakKiB();

    std::printf("book: %d words, file %.1f MB, read and decode %.1f ms\n", words, fileBytes / 1048576.0, readDecodeMs);
    std::printf("%-20s %10s %12s %12s\n", "action", "shown ms", "written ms", "frozen ms");
    for (const Figures &f : figures)
        std::printf("%-20s %10.1f %12.1f %12.1f\n", f.action, f.shownMs, f.doneMs, f.frozenMs);
    std::printf("open / read+decode: %.2f\n", figures[0].doneMs / readDecodeMs);
    const auto added = [&](long kib) { return (kib - baseKiB) * 1024.0 / fileBytes; };
    std::printf("memory added, as a multiple of the file's size: open %.2f, after the actions %.2f, "
                "after the search %.2f\n",
                added(openKiB), added(afterKiB), added(searchKiB));
    std::printf("the search's own memory at its peak: %.2f of the file's size\n",
                (searchPeakKiB - beforeSearchKiB) * 1024.0 / fileBytes);
    std::fflush(stdout);
    MessageSeam::Replace({}, {});
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 1) {
        QApplication app(argc, argv);
        return RunOneSize(QString::fromLocal8Bit(argv[1]).toInt());
    }
    // Each size in a fresh process, so that the memory of one is not counted in the other.
    QCoreApplication app(argc, argv);
    for (const char *words : {"100000", "1000000"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(words)});
        child.waitForFinished(-1);
        if (child.exitCode() != 0)
            return child.exitCode();
    }
    return 0;
}
