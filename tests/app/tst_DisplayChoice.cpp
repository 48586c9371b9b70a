/*
 * Table-driven test of ChooseDisplay and NoDisplayMessage. Each row builds a DisplayEnvironment
 * and states which display should be chosen. For None rows it also gives the cause that the
 * message must end with, in full-width parentheses. The rows cover X11 or Wayland alone and both
 * together. They cover falling back to X11 when Wayland lacks its plugin or does not answer, and
 * falling back to Wayland when X does not open. They also cover the ways no display can be used, a
 * platform named outright, and an environment that needs no display server.
 */
#include "app/DisplayChoice.h"

#include <QTest>

// This lets QTest columns and QFETCH carry a DisplayEnvironment.
Q_DECLARE_METATYPE(DisplayEnvironment)

/// Which display the program starts on, before Qt would abort for want of one, and what it says
/// when there is none it can use.
class tst_DisplayChoice : public QObject
{
    Q_OBJECT

    /// A Linux environment: DISPLAY and WAYLAND_DISPLAY as given ("" for unset), each server
    /// answering or not, and Qt's Wayland plugin installed or not.
    static DisplayEnvironment Linux(const QString &x11, bool x11Opens, const QString &wayland, bool waylandAnswers,
                                    bool waylandPlugin)
    {
        // Only the Linux fields are set; platform keeps its default.
        DisplayEnvironment environment;
        environment.needsDisplayServer = true;
        environment.x11Display = x11;
        environment.x11Opens = x11Opens;
        environment.waylandDisplay = wayland;
        environment.waylandAnswers = waylandAnswers;
        environment.waylandPluginInstalled = waylandPlugin;
        return environment;
    }

private slots:
    void choice_data()
    {
        QTest::addColumn<DisplayEnvironment>("environment");
        QTest::addColumn<DisplayChoice>("choice");
        QTest::addColumn<QString>("cause");  // what the message says when there is no display
        // A platform chosen by name is taken as given, even with neither DISPLAY nor
        // WAYLAND_DISPLAY set.
        const auto named = [] {
            DisplayEnvironment environment;
            environment.needsDisplayServer = true;
            environment.platform = QStringLiteral("offscreen");
            return environment;
        };
        // clang-format off
        QTest::addRow("X11") << Linux(":0", true, "", false, false) << DisplayChoice::AsGiven << "";
        QTest::addRow("Wayland with its plugin") << Linux("", false, "wayland-0", true, true) << DisplayChoice::AsGiven << "";
        QTest::addRow("both") << Linux(":0", true, "wayland-0", true, true) << DisplayChoice::AsGiven << "";
        QTest::addRow("Wayland without plugin, X server") << Linux(":0", true, "wayland-0", true, false) << DisplayChoice::X11 << "";
        QTest::addRow("Wayland not answering, X server") << Linux(":0", true, "wayland-0", false, true) << DisplayChoice::X11 << "";
        QTest::addRow("X not answering, Wayland") << Linux(":9", false, "wayland-0", true, true) << DisplayChoice::Wayland << "";
        // The Wayland server answers, but without the plugin it cannot be used, and there is no X
        // to fall back to.
        QTest::addRow("Wayland without plugin, no X") << Linux("", false, "wayland-0", true, false) << DisplayChoice::None
            << "WAYLAND_DISPLAY=\"wayland-0\" が設定されていますが、Qt の Wayland プラグイン（qt6-wayland）がインストールされていません";
        QTest::addRow("DISPLAY points nowhere") << Linux(":987", false, "", false, false) << DisplayChoice::None
            << "DISPLAY=\":987\" の X サーバーに接続できません";
        // When both fail, the message gives the X cause first and then the Wayland one, joined by
        // "。".
        QTest::addRow("neither answers") << Linux(":987", false, "nowhere", false, true) << DisplayChoice::None
            << "DISPLAY=\":987\" の X サーバーに接続できません。WAYLAND_DISPLAY=\"nowhere\" の Wayland コンポジターに接続できません";
        QTest::addRow("nothing") << Linux("", false, "", false, true) << DisplayChoice::None
            << "環境変数 DISPLAY も WAYLAND_DISPLAY も設定されていません";
        QTest::addRow("a platform by name") << named() << DisplayChoice::AsGiven << "";
        // A default-built environment, as on Windows, is taken as given.
        QTest::addRow("Windows") << DisplayEnvironment{} << DisplayChoice::AsGiven << "";
        // clang-format on
    }
    void choice()
    {
        QFETCH(DisplayEnvironment, environment);
        QFETCH(DisplayChoice, choice);
        QFETCH(QString, cause);
        QCOMPARE(ChooseDisplay(environment), choice);
        // Only the end of the message is pinned. On failure the whole message is printed.
        if (choice == DisplayChoice::None)
            QVERIFY2(NoDisplayMessage(environment).endsWith(u'（' + cause + u'）'),
                     qPrintable(NoDisplayMessage(environment)));
    }
};

// The test runs without a QGuiApplication, so it needs no display of its own.
QTEST_GUILESS_MAIN(tst_DisplayChoice)
#include "tst_DisplayChoice.moc"
