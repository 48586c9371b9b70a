#include "app/ImeInstallation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

/// The folders of this user's processes named as one of names, by name (the first found of
/// each). One pass over the process list serves every framework: reading it means a stat and a
/// read of every process's command name. Other users' daemons do not serve this session, so
/// they do not count.
QHash<QString, QString> RunningProcesses(const QString &processFolder, const QStringList &names)
{
    QHash<QString, QString> found;
    if (processFolder.isEmpty())
        return found;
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
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const QString name = QString::fromUtf8(comm.read(64)).trimmed();
        if (names.contains(name) && !found.contains(name)) {
            found.insert(name, processes.filePath(entry));
            if (found.size() == names.size())
                break;
        }
    }
    return found;
}

/// When a process started: the system's boot time (btime in the process list's stat) plus the
/// process's start in clock ticks after boot (the 22nd field of its stat). The folder's own
/// times are not used: they tell when the folder was first looked at, not when the process began.
std::optional<QDateTime> ProcessStart(const QString &processFolder, const QString &process, long clockTicks)
{
    QFile system(processFolder + QStringLiteral("/stat"));
    QFile own(process + QStringLiteral("/stat"));
    if (clockTicks <= 0 || !system.open(QIODevice::ReadOnly) || !own.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<qint64> boot;
    for (const QByteArray &line : system.readAll().split('\n')) {
        bool ok = false;
        const qint64 seconds = line.startsWith("btime ") ? line.mid(6).trimmed().toLongLong(&ok) : 0;
        if (ok) {
            boot = seconds;
            break;
        }
    }
    // The command name in parentheses may hold spaces and parentheses: the fields follow the last ')'.
    const QByteArray stat = own.read(4096);
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 1).simplified().split(' ');
    bool ok = false;
    // After the name: state is field 3, so start time (field 22) is the 20th.
    const qint64 ticks = fields.size() > 19 ? fields.at(19).toLongLong(&ok) : 0;
    if (!boot || !ok)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*boot * 1000 + ticks * 1000 / clockTicks);
}

/// One framework's state; process is its daemon's folder in the process list, or empty.
ImeFrameworkState DetectIme(ImeFramework framework, const ImeLookup &lookup, const QString &process)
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
    state.running = !process.isEmpty();
    if (state.running && state.engineInstalled) {
        // Unknown start time: better no claim than a false one.
        const std::optional<QDateTime> started = ProcessStart(lookup.processFolder, process, lookup.clockTicks);
        // dpkg keeps the build's modification time; the change time tells when it was put in place.
        const QFileInfo engine(state.engineFile);
        state.restartNeeded = started && std::max(engine.lastModified(), engine.metadataChangeTime()) > *started;
    }
    // A daemon that runs is installed, even when it was started from outside the search path.
    state.frameworkInstalled = state.frameworkInstalled || state.running;
    return state;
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
#if defined(Q_OS_UNIX)
    lookup.clockTicks = ::sysconf(_SC_CLK_TCK);
#endif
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

ImeStates DetectImes(const ImeLookup &lookup)
{
    const QString ibusDaemon = ImeDaemonName(ImeFramework::IBus), fcitx5Daemon = ImeDaemonName(ImeFramework::Fcitx5);
    const QHash<QString, QString> running = RunningProcesses(lookup.processFolder, {ibusDaemon, fcitx5Daemon});
    return {DetectIme(ImeFramework::IBus, lookup, running.value(ibusDaemon)),
            DetectIme(ImeFramework::Fcitx5, lookup, running.value(fcitx5Daemon))};
}
