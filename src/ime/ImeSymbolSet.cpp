/*
 * Keeps the phonetic candidate table in step with three files on disk: the parameter file and both
 * candidate files. Each file is stamped by its size and modification time, and a refresh reads the
 * files again only when a stamp differs from the last read. A table that really changed bumps the
 * generation that sessions compare against. An unusable candidate file falls back to the built-in
 * text of the set the parameter file picks. A problem is logged once until a different one is told
 * or a good read clears it.
 */
#include "ime/ImeSymbolSet.h"

#include "ImeBuiltInSets.h"
#include "app/ParameterFile.h"
#include "app/Settings.h"
#include "symbols/SymbolsLogging.h"

#include <QFileInfo>
#include <QStandardPaths>

ImeSymbolSet::ImeSymbolSet(QString sysFolder, QString tblFolder)
    : sysFolder_(std::move(sysFolder)), tblFolder_(std::move(tblFolder)),
      // Made once: the files are looked at before every list that opens.
      paths_{sysFolder_ + u'/' + ParameterFileName, tblFolder_ + u'/' + CandidateFileName(false),
             tblFolder_ + u'/' + CandidateFileName(true)}
{
}

ImeSymbolSet ImeSymbolSet::ForThisUser()
{
    // The same folders the program computes at start-up (AppPaths), without making them: an
    // engine that runs before the program was ever started offers the built-in set.
    const QString appData =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Bertovan/Quillmaren");
    return ImeSymbolSet(appData + QStringLiteral("/Sys"), appData + QStringLiteral("/Tbl"));
}

// A missing file keeps the default stamp (size -1, null time), so a file that appears or vanishes
// counts as a change just as an edit does.
std::array<ImeSymbolSet::Stamp, 3> ImeSymbolSet::Stamps() const
{
    std::array<Stamp, 3> stamps;
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        const QFileInfo info(paths_[i]);
        if (info.exists())
            stamps[i] = {info.size(), info.lastModified()};
    }
    return stamps;
}

bool ImeSymbolSet::Refresh()
{
    const std::array<Stamp, 3> stamps = Stamps();
    // read_ forces the first call through, since with every file missing the fresh stamps equal
    // the default ones held in stamps_.
    if (read_ && stamps == stamps_)
        return false;
    read_ = true;
    // The stamps are stored before the read, so a file that fails to give a table is not tried
    // again until one of the stamps changes.
    stamps_ = stamps;

    Settings settings;
    // A true result is taken as a failure; IpaFullFlg is then read from settings as they stand.
    if (ReadParameterFile(sysFolder_, settings))
        Tell(QStringLiteral("parameter file unreadable, the default symbol set is offered"));
    const bool fullSet = settings.IpaFullFlg;
    CandidateFileResult read = ReadCandidateFile(tblFolder_, fullSet);
    const bool usable = read.table && !read.error && !read.table->isEmpty();
    CandidateTable table;
    if (usable) {
        table = std::move(*read.table);
        lastProblem_.clear();
    } else {
        Tell(QStringLiteral("symbol set %1 missing, empty or malformed; the built-in set is offered")
                 .arg(tblFolder_ + u'/' + CandidateFileName(fullSet)));
        table = *ParseCandidateText(QString::fromLatin1(fullSet ? kBuiltInFullSet : kBuiltInDefaultSet),
                                    QStringLiteral("built-in"))
                     .table;
    }
    // builtIn_ follows every read, even one whose table turns out equal and leaves the generation
    // unchanged.
    builtIn_ = !usable;
    // Example: a candidate file saved again with the same content changes its stamp, but the table
    // compares equal, so the generation stays and sessions keep what they hold.
    if (table == table_)
        return false;
    table_ = std::move(table);
    ++generation_;
    return true;
}

// Only a repeat of the last problem is dropped; problems A, B, A in turn are each logged.
void ImeSymbolSet::Tell(const QString &problem)
{
    if (problem == lastProblem_)
        return;
    lastProblem_ = problem;
    qCWarning(lcSymbols).noquote() << problem;
}
