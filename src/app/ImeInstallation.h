#pragma once

#include <QString>
#include <QStringList>

/// The desktop input-method frameworks that the program's own input-method engines plug into.
enum class ImeFramework { IBus, Fcitx5 };

/// What this machine has of one framework and of the program's engine for it.
struct ImeFrameworkState {
    bool engineInstalled = false;     ///< the engine's registration file lies in a data folder
    QString engineFile;               ///< that file, when it was found
    bool frameworkInstalled = false;  ///< the framework's daemon is on the search path
    bool running = false;             ///< the daemon runs as this user (only where processes can be listed)
    /// The engine file is newer than the running daemon, which reads its engines only as it
    /// starts: the engine shows nowhere until the daemon starts again.
    bool restartNeeded = false;
};

/// Where the detection looks; the system's folders, or a test's.
struct ImeLookup {
    QStringList dataFolders;  ///< share folders: the XDG data folders and the program's own prefix
    QStringList binFolders;   ///< the executable search path
    QString processFolder;    ///< the process list (/proc); empty where there is none
    long clockTicks = 100;    ///< the process list's time unit per second (the system's own)
};

/// The folders of this process's environment: XDG_DATA_HOME and XDG_DATA_DIRS (or their
/// defaults), <bin>/../share of the running program, PATH, and /proc where it exists.
ImeLookup SystemImeLookup();

/// The engine's registration file below a data folder, as the packages install it.
QString ImeEngineFile(ImeFramework framework);

/// The framework's daemon, as it is named on the search path and in the process list.
QString ImeDaemonName(ImeFramework framework);

/// What this machine has of each framework.
struct ImeStates {
    ImeFrameworkState ibus;
    ImeFrameworkState fcitx5;
};

/// Looks for the engines and the frameworks where lookup says, going through the process list once.
ImeStates DetectImes(const ImeLookup &lookup);
