#pragma once

#include "symbols/CandidateFile.h"

#include <QDateTime>
#include <QString>

#include <array>

/// The phonetic candidates the input-method engines offer: the set the program's parameter
/// file chooses (IpaFullFlg: the full set or the default one), read from the table folder, so
/// that the engines offer what the program's phonetic pads offer. A missing, empty or malformed
/// file gives the set built in from the shipped files; the engine keeps working and the log
/// says so once, never the application.
class ImeSymbolSet
{
public:
    ImeSymbolSet(QString sysFolder, QString tblFolder);
    /// The set of the user the engine runs for: the program's own system and table folders
    /// (below the per-user data location), which the engine only reads and never creates.
    static ImeSymbolSet ForThisUser();

    /// Reads the set again when the parameter file or a candidate file changed since the last
    /// look (the first call always reads); true when the set it gives changed.
    bool Refresh();
    const CandidateTable &Table() const { return table_; }
    /// Counts the changes of the set, so that each session sharing it can tell whether the table
    /// it holds is still the current one.
    int Generation() const { return generation_; }
    /// Whether the set is the built-in one (its file could not be used).
    bool BuiltIn() const { return builtIn_; }

private:
    struct Stamp {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp &) const = default;
    };
    std::array<Stamp, 3> Stamps() const;
    /// Logs a problem once, however often the set is read again while it lasts.
    void Tell(const QString &problem);

    QString sysFolder_;
    QString tblFolder_;
    std::array<QString, 3> paths_;  ///< the parameter file and both candidate files
    std::array<Stamp, 3> stamps_;   ///< as last read
    bool read_ = false;
    CandidateTable table_;
    int generation_ = 0;
    bool builtIn_ = false;
    QString lastProblem_;
};
