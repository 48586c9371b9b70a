#pragma once

#include "ime/ImeSession.h"
#include "ime/fcitx5/FcitxPanel.h"

#include <fcitx/inputcontextproperty.h>

#include <memory>

/// One input context's typing in the quillmaren input methods: a session for each of the two
/// input methods (switching between them keeps neither's pending state), and what the context
/// shows now, so that a key that changes nothing leaves fcitx5's panel alone.
class FcitxContextState final : public fcitx::InputContextProperty
{
public:
    /// Phonetic sessions follow symbols, the set the engine's contexts share.
    explicit FcitxContextState(ImeSymbolSet &symbols) : symbols_(symbols) {}
    /// The session of the mode, made on first use.
    ImeSession &Session(ImeSession::Mode mode);
    /// The session last typed in, or nullptr.
    ImeSession *Active() const { return active_; }
    /// Forgets both sessions and what shows, as after a fault.
    void Clear();

    PanelContent shown;

private:
    ImeSymbolSet &symbols_;
    std::unique_ptr<ImeSession> accent_;
    std::unique_ptr<ImeSession> phonetic_;
    ImeSession *active_ = nullptr;
};
