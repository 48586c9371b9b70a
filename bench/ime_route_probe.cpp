// The target field of the route benchmark: a one-line Qt field that prints, for every change of
// its text, the monotonic time in nanoseconds and the text (UTF-8), one line each, and empties
// itself after each arrival so that every trial starts from an empty field. It says "ready" once
// it is shown and holds the focus.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLineEdit field;
    field.setWindowTitle(QStringLiteral("RouteProbe"));
    field.resize(360, 60);
    field.move(880, 40);
    QObject::connect(&field, &QLineEdit::textChanged, [&](const QString &text) {
        if (text.isEmpty())
            return;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld %s\n", static_cast<long long>(std::chrono::nanoseconds(now).count()),
                    text.toUtf8().constData());
        std::fflush(stdout);
        QTimer::singleShot(0, &field, &QLineEdit::clear);
    });
    field.show();
    QTimer::singleShot(300, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return QApplication::exec();
}
