#pragma once

#include <QString>

/// What the program learns of the display before it starts its window system.
struct DisplayEnvironment {
    bool needsDisplayServer = false;  ///< Linux and other X11/Wayland desktops
    QString platform;                 ///< QT_QPA_PLATFORM: a platform asked for by name
    QString x11Display;               ///< DISPLAY
    QString waylandDisplay;           ///< WAYLAND_DISPLAY
    bool waylandPluginInstalled = false;
    bool x11Opens = false;        ///< the X server named by DISPLAY accepts a connection
    bool waylandAnswers = false;  ///< the compositor named by WAYLAND_DISPLAY does
};

enum class DisplayChoice {
    AsGiven,  ///< start as the environment says
    X11,      ///< only the X server can be used (say, Qt's Wayland plugin is missing): use X11
    Wayland,  ///< only the Wayland compositor answers: use Wayland
    None,     ///< no display that can be used: the program cannot show a window
};

/// Which display to start on. A platform asked for by name is taken as it is.
DisplayChoice ChooseDisplay(const DisplayEnvironment &environment);

/// The environment of this process and the Qt installation; whether the display servers
/// answer is for the caller to find out (the platform layer).
DisplayEnvironment CurrentDisplayEnvironment();

/// What the program says on its error output when there is no display it can use, with the
/// cause: no display named, or which of them could not be used and why.
QString NoDisplayMessage(const DisplayEnvironment &environment);
