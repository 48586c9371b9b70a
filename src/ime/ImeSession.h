#pragma once

#include "compose/CompositionEngine.h"
#include "ime/ImeKey.h"
#include "ime/ImeSymbolSet.h"
#include "symbols/CandidateFile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

/// The digit keys that pick the first ten symbols of a candidate list, in order; the lists of
/// every framework label their slots with them.
inline constexpr std::string_view ImeSlotDigits = "1234567890";

/// What an input-method framework is to do after a key: pass it on to the application or
/// drop it, commit text, and show the preedit and the candidate list as they are now (both
/// empty: hide them).
struct ImeAnswer {
    bool consumed = false;
    QString commit;
    QString preedit;
    QStringList candidates;
    int highlight = -1;  ///< the highlighted candidate, -1 without a list
};

/// One input context's typing, the same for every framework: keys in, what to show and commit
/// out. Accent mode composes with the trigger keys through the program's own composition
/// engine and table (a trigger shows as preedit; the next key commits the composed letter, or
/// nothing for a pair the table does not have, as the program's fields do). Phonetic mode opens
/// the candidates of a key character as the phonetic pad does (Shift+letter, ' : ^ - |): space
/// and the arrows move the highlight, Enter or a digit picks, Escape or BackSpace closes.
/// Releases, Ctrl/Alt/Super chords and modifier keys pass through and change nothing.
class ImeSession
{
public:
    enum class Mode { Accent, Phonetic };

    explicit ImeSession(Mode mode, std::optional<CandidateTable> candidates = {});
    /// A session whose phonetic candidates follow symbols, the set the input contexts of an
    /// engine share: before a list opens the set is read again if one of its files changed, so
    /// that a list offers what the program's phonetic pads offer now.
    ImeSession(Mode mode, ImeSymbolSet &symbols);

    Mode SessionMode() const { return mode_; }
    /// A new candidate table (the candidate file or the parameter file changed); a list being
    /// chosen from closes.
    void SetCandidates(std::optional<CandidateTable> candidates);

    /// Takes the followed set as its files are now (on focus in, so that the first list opens
    /// without reading them); accent mode needs none.
    void TakeSymbols();

    ImeAnswer Key(const ImeKey &key);
    /// Focus left the context, or the framework reset it: a pending trigger or an open list is
    /// dropped without committing anything.
    ImeAnswer Reset();

private:
    ImeAnswer AccentKey(const QString &typed, std::uint32_t keysym);
    ImeAnswer PhoneticKey(const QString &typed, std::uint32_t keysym);
    /// Opens the candidates of key; false when it has none.
    bool OpenCandidates(QChar key);
    void CloseCandidates();
    /// The state as it shows now, for an answer.
    ImeAnswer Shown(bool consumed, QString commit = {}) const;

    Mode mode_;
    CompositionEngine engine_;
    std::optional<CandidateTable> candidates_;
    ImeSymbolSet *symbols_ = nullptr;  ///< the set followed, or nullptr
    int symbolGeneration_ = -1;        ///< of the followed set, as candidates_ holds it
    QStringList open_;                 ///< the candidates being chosen from
    int highlight_ = -1;
};
