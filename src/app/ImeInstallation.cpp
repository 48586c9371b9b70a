#include "app/ImeInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

/// Whether a process of this user has the given command name. Other users' daemons do not
/// serve this session, so they do not count.
bool ProcessRuns(const QString &processFolder, const QString &name)
{
    if (processFolder.isEmpty())
        return false;
    const QDir processes(processFolder);
    const QStringList entries = processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        if (!numeric)
            continue;
#if defined(Q_OS_UNIX)
        if (QFileInfo(processes.filePath(entry)).ownerId() != uint(::getuid()))
            continue;
#endif
        QFile comm(processes.filePath(entry) + QStringLiteral("/comm"));
        // A process may end between the listing and the read: it simply does not count.
        if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.read(64)).trimmed() == name)
            return true;
    }
    return false;
}

}  // namespace

ImeLookup SystemImeLookup()
{
    ImeLookup lookup;
    lookup.dataFolders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // A program installed into its own prefix (/usr/local, /opt/…) installs its engines there too.
    const QString ownShare = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"));
    if (!lookup.dataFolders.contains(ownShare))
        lookup.dataFolders << ownShare;
    lookup.binFolders = qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    if (QFileInfo(QStringLiteral("/proc/self")).exists())
        lookup.processFolder = QStringLiteral("/proc");
    return lookup;
}

QString ImeEngineFile(ImeFramework framework)
{
    return framework == ImeFramework::IBus ? QStringLiteral("ibus/component/quillmaren.xml")
                                           : QStringLiteral("fcitx5/addon/quillmaren.conf");
}

QString ImeDaemonName(ImeFramework framework)
{
    return framework == ImeFramework::IBus ? QStringLiteral("ibus-daemon") : QStringLiteral("fcitx5");
}

ImeFrameworkState DetectIme(ImeFramework framework, const ImeLookup &lookup)
{
    ImeFrameworkState state;
    for (const QString &folder : lookup.dataFolders) {
        const QString file = QDir(folder).filePath(ImeEngineFile(framework));
        if (QFileInfo(file).isFile()) {
            state.engineInstalled = true;
            state.engineFile = file;
            break;
        }
    }
    const QString daemon = ImeDaemonName(framework);
    // An empty search path would make findExecutable look in the system's default one.
    state.frameworkInstalled =
        !lookup.binFolders.isEmpty() && !QStandardPaths::findExecutable(daemon, lookup.binFolders).isEmpty();
    state.running = ProcessRuns(lookup.processFolder, daemon);
    // A daemon that runs is installed, even when it was started from outside the search path.
    state.frameworkInstalled = state.frameworkInstalled || state.running;
    return state;
}
