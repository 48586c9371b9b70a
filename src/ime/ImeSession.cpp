#include "ime/ImeSession.h"

namespace {

/// The engine's result field for an input context: what it receives is committed.
class CommitField : public ComposeField
{
public:
    explicit CommitField(QString &committed) : committed_(committed) {}
    void FocusField() override {}
    void ReplaceSelection(const QString &text) override { committed_ += text; }

private:
    QString &committed_;
};

}  // namespace

ImeSession::ImeSession(Mode mode, std::optional<CandidateTable> candidates)
    : mode_(mode), candidates_(std::move(candidates))
{
}

ImeSession::ImeSession(Mode mode, ImeSymbolSet &symbols) : mode_(mode), symbols_(&symbols) {}

void ImeSession::TakeSymbols()
{
    if (!symbols_ || mode_ != Mode::Phonetic)
        return;
    symbols_->Refresh();
    if (symbols_->Generation() == symbolGeneration_)
        return;
    symbolGeneration_ = symbols_->Generation();
    SetCandidates(symbols_->Table());
}

void ImeSession::SetCandidates(std::optional<CandidateTable> candidates)
{
    candidates_ = std::move(candidates);
    CloseCandidates();
}

ImeAnswer ImeSession::Key(const ImeKey &key)
{
    if (key.release || ImeIsChord(key) || ImeIsModifierKey(key.keysym))
        return Shown(false);
    const QString typed = ImeKeyText(key.keysym);
    return mode_ == Mode::Accent ? AccentKey(typed, key.keysym) : PhoneticKey(typed, key.keysym);
}

ImeAnswer ImeSession::Reset()
{
    engine_.ResetPending();
    CloseCandidates();
    return Shown(false);
}

ImeAnswer ImeSession::AccentKey(const QString &typed, std::uint32_t keysym)
{
    if (engine_.PendingTrigger()) {
        if (keysym == ImeKeysym::Escape || keysym == ImeKeysym::BackSpace) {
            engine_.ResetPending();
            return Shown(true);
        }
        // A key that types nothing (an arrow, a function key) ends the trigger and does its work.
        if (typed.isEmpty()) {
            engine_.ResetPending();
            return Shown(false);
        }
    }
    if (typed.isEmpty())
        return Shown(false);
    QString committed;
    CommitField field(committed);
    if (!engine_.ComposeCharacter({nullptr, &field}, typed))
        return Shown(false);
    return Shown(true, committed);
}

ImeAnswer ImeSession::PhoneticKey(const QString &typed, std::uint32_t keysym)
{
    if (open_.isEmpty()) {
        if (typed.size() != 1)
            return Shown(false);  // opens no list, so the set's files need no look
        TakeSymbols();
        return Shown(OpenCandidates(typed.front()));
    }
    const qsizetype count = open_.size();
    switch (keysym) {
    case ImeKeysym::Escape:
    case ImeKeysym::BackSpace: CloseCandidates(); return Shown(true);
    case ImeKeysym::Space:
    case ImeKeysym::Right:
    case ImeKeysym::Down: highlight_ = int((highlight_ + 1) % count); return Shown(true);
    case ImeKeysym::Left:
    case ImeKeysym::Up: highlight_ = int((highlight_ + count - 1) % count); return Shown(true);
    case ImeKeysym::Return:
    case ImeKeysym::KeypadEnter: {
        const QString chosen = open_.at(highlight_);
        CloseCandidates();
        return Shown(true, chosen);
    }
    default: break;
    }
    if (typed.size() == 1 && typed.front().isDigit() && typed.front().unicode() < 0x80) {
        const qsizetype slot = qsizetype(ImeSlotDigits.find(char(typed.front().unicode())));
        if (slot >= count)
            return Shown(true);  // an empty slot picks nothing
        const QString chosen = open_.at(slot);
        CloseCandidates();
        return Shown(true, chosen);
    }
    if (typed.isEmpty()) {
        // A key that types nothing closes the list unchosen and does its work.
        CloseCandidates();
        return Shown(false);
    }
    // Typing on takes the highlighted symbol; the new character opens its own list or is typed
    // after it, so the order of what the user typed is kept.
    QString committed = open_.at(highlight_);
    CloseCandidates();
    if (!(typed.size() == 1 && OpenCandidates(typed.front())))
        committed += typed;
    return Shown(true, committed);
}

bool ImeSession::OpenCandidates(QChar key)
{
    const QString candidates = candidates_ ? candidates_->value(key) : QString();
    if (candidates.isEmpty())
        return false;
    open_.clear();
    for (QChar symbol : candidates)
        open_ << QString(symbol);
    highlight_ = 0;
    return true;
}

void ImeSession::CloseCandidates()
{
    open_.clear();
    highlight_ = -1;
}

ImeAnswer ImeSession::Shown(bool consumed, QString commit) const
{
    ImeAnswer answer;
    answer.consumed = consumed;
    answer.commit = std::move(commit);
    if (const std::optional<QChar> trigger = engine_.PendingTrigger())
        answer.preedit = QString(*trigger);
    answer.candidates = open_;
    answer.highlight = highlight_;
    return answer;
}
