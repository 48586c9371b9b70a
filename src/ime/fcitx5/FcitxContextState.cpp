/*
 * Holds one fcitx5 input context's two sessions, each made on first use of its mode, the session
 * last used, and what the context shows.
 */
#include "ime/fcitx5/FcitxContextState.h"

ImeSession &FcitxContextState::Session(ImeSession::Mode mode)
{
    std::unique_ptr<ImeSession> &session = mode == ImeSession::Mode::Accent ? accent_ : phonetic_;
    if (!session)
        session = std::make_unique<ImeSession>(mode, symbols_);
    active_ = session.get();
    return *session;
}

void FcitxContextState::Clear()
{
    accent_.reset();
    phonetic_.reset();
    active_ = nullptr;
    shown = {};
}
