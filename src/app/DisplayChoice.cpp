/*
 * Picks the window system to start on and words the error shown when none can be used.
 * CurrentDisplayEnvironment fills in the environment variables and whether a Wayland plugin file
 * exists, but leaves x11Opens and waylandAnswers false. The caller must set those two before
 * ChooseDisplay is called, because ChooseDisplay and NoDisplayMessage judge each server by them.
 */
#include "app/DisplayChoice.h"

#include <QDir>
#include <QLibraryInfo>

DisplayChoice ChooseDisplay(const DisplayEnvironment &environment)
{
    // With a platform named in QT_QPA_PLATFORM, or on a system without X11 or Wayland, nothing is
    // chosen.
    if (!environment.needsDisplayServer || !environment.platform.isEmpty())
        return DisplayChoice::AsGiven;
    const bool x11 = !environment.x11Display.isEmpty() && environment.x11Opens;
    const bool wayland =
        !environment.waylandDisplay.isEmpty() && environment.waylandPluginInstalled && environment.waylandAnswers;
    // When both servers work, Qt's own default choice stands.
    if (x11 && wayland)
        return DisplayChoice::AsGiven;
    // Only X11 works: if WAYLAND_DISPLAY is unset Qt would take X11 anyway, so nothing is forced;
    // if it is set but unusable, X11 is forced.
    if (x11)
        return environment.waylandDisplay.isEmpty() ? DisplayChoice::AsGiven : DisplayChoice::X11;
    // The same rule the other way round: Wayland is forced only when DISPLAY is set too.
    if (wayland)
        return environment.x11Display.isEmpty() ? DisplayChoice::AsGiven : DisplayChoice::Wayland;
    return DisplayChoice::None;
}

DisplayEnvironment CurrentDisplayEnvironment()
{
    DisplayEnvironment environment;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    environment.needsDisplayServer = true;
#endif
    environment.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    environment.x11Display = qEnvironmentVariable("DISPLAY");
    environment.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    // Folders in QT_PLUGIN_PATH come first, then Qt's own plugin folder; a file matching
    // *qwayland* in any of their platforms folders counts.
    QStringList pluginFolders = qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    pluginFolders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString &folder : pluginFolders) {
        if (!QDir(folder + QStringLiteral("/platforms"))
                 .entryList({QStringLiteral("*qwayland*")}, QDir::Files)
                 .isEmpty())
            environment.waylandPluginInstalled = true;
    }
    return environment;
}

QString NoDisplayMessage(const DisplayEnvironment &environment)
{
    QStringList causes;
    // Several causes can be given together, joined by the Japanese full stop; a missing plugin is
    // reported instead of a silent compositor.
    if (environment.x11Display.isEmpty() && environment.waylandDisplay.isEmpty())
        causes << QStringLiteral("環境変数 DISPLAY も WAYLAND_DISPLAY も設定されていません");
    if (!environment.x11Display.isEmpty() && !environment.x11Opens)
        causes << QStringLiteral("DISPLAY=\"%1\" の X サーバーに接続できません").arg(environment.x11Display);
    if (!environment.waylandDisplay.isEmpty() && !environment.waylandPluginInstalled)
        causes << QStringLiteral("WAYLAND_DISPLAY=\"%1\" が設定されていますが、Qt の Wayland プラグイン"
                                 "（qt6-wayland）がインストールされていません")
                      .arg(environment.waylandDisplay);
    else if (!environment.waylandDisplay.isEmpty() && !environment.waylandAnswers)
        causes << QStringLiteral("WAYLAND_DISPLAY=\"%1\" の Wayland コンポジターに接続できません")
                      .arg(environment.waylandDisplay);
    return QStringLiteral(
               "Quillmaren はデスクトップで使うプログラムです。画面（ディスプレイ）が見つからないため、起動できません。\n"
               "デスクトップにログインしてから起動して下さい。（%1）")
        .arg(causes.join(QStringLiteral("。")));
}
