// Time from the last key to the text in a Qt field, for one route into the field:
//   im     the focused field's input method composes: "]" then the timed "e" gives "é";
//   paste  the program's own route: "]e" composed in its input area, the timed F9 hands it to
//          the field by the clipboard and the automatic paste.
// The timed key goes through XTest straight from here; the field (ime_route_probe, started
// here with this process's environment) stamps each arrival with the same monotonic clock.
// Usage: ime_route_latency im|paste <probe> [trials] [quillmaren-window-id]
#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

qint64 Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Runs xdotool with the arguments and waits for it.
void Xdotool(const QStringList &arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

/// Presses and releases the key of the keysym through XTest; returns the time just before.
qint64 TimedKey(Display *display, KeySym keysym)
{
    const KeyCode code = XKeysymToKeycode(display, keysym);
    const qint64 start = Now();
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    return start;
}

/// Reads the probe's lines until one reports a text; returns its time and text.
bool Arrival(QProcess &probe, qint64 &stamp, QString &text)
{
    for (int waited = 0; waited < 100; ++waited) {
        while (probe.canReadLine()) {
            const QString line = QString::fromUtf8(probe.readLine()).trimmed();
            const int space = line.indexOf(u' ');
            if (space > 0) {
                stamp = line.left(space).toLongLong();
                text = line.mid(space + 1);
                return true;
            }
        }
        probe.waitForReadyRead(50);
    }
    return false;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: ime_route_latency im|paste <probe> [trials] [quillmaren-window-id]\n");
        return 2;
    }
    const bool paste = arguments.at(1) == QStringLiteral("paste");
    const int trials = arguments.size() > 3 ? arguments.at(3).toInt() : 30;
    const QString quill = arguments.size() > 4 ? arguments.at(4) : QString();
    Display *display = XOpenDisplay(nullptr);
    if (!display || (paste && quill.isEmpty())) {
        std::fprintf(stderr, "no display, or no program window for the paste route\n");
        return 2;
    }

    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(arguments.at(2), {});
    if (!probe.waitForStarted() || !probe.waitForReadyRead(20000) || !probe.readLine().startsWith("ready")) {
        std::fprintf(stderr, "the probe did not start\n");
        return 1;
    }
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^RouteProbe$")});
    search.waitForFinished();
    const QString field = QString::fromUtf8(search.readAllStandardOutput()).split(u'\n').value(0).trimmed();
    Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), field});
    QThread::msleep(500);

    std::vector<double> millis;
    int wrong = 0;
    for (int trial = 0; trial < trials; ++trial) {
        KeySym last = XK_e;
        if (paste) {
            // The program names the window it hands text to as the last one the user worked in.
            Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), field});
            QThread::msleep(600);
            Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), quill});
            QThread::msleep(300);
            Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
            Xdotool({QStringLiteral("type"), QStringLiteral("]e")});
            last = XK_F9;
        } else {
            Xdotool({QStringLiteral("key"), QStringLiteral("bracketright")});
        }
        QThread::msleep(200);
        probe.readAll();  // nothing is due yet; a stray line is not this trial's
        const qint64 start = TimedKey(display, last);
        qint64 stamp = 0;
        QString text;
        if (!Arrival(probe, stamp, text)) {
            std::fprintf(stderr, "trial %d: nothing arrived in the field\n", trial + 1);
            return 1;
        }
        if (text != QStringLiteral("é"))
            ++wrong;
        millis.push_back((stamp - start) / 1e6);
    }
    probe.kill();
    probe.waitForFinished();
    XCloseDisplay(display);

    std::sort(millis.begin(), millis.end());
    const double median = millis[millis.size() / 2];
    const double p90 = millis[millis.size() * 9 / 10];
    std::printf("%s route: median %.2f ms, 90th percentile %.2f ms over %d trials%s\n",
                paste ? "paste" : "input-method", median, p90, trials, wrong ? " (some arrivals were not \"é\")" : "");
    std::printf("median_ms=%.3f\n", median);
    return wrong ? 1 : 0;
}
