#include "ime/fcitx5/FcitxKeys.h"

ImeKey ImeKeyFromFcitx(const fcitx::Key &key, bool release)
{
    using fcitx::KeyState;
    const fcitx::KeyStates states = key.states();
    std::uint32_t modifiers = 0;
    if (states.test(KeyState::Shift))
        modifiers |= ImeShift;
    if (states.test(KeyState::CapsLock))
        modifiers |= ImeLock;
    if (states.test(KeyState::Ctrl))
        modifiers |= ImeControl;
    if (states.test(KeyState::Alt))
        modifiers |= ImeAlt;
    if (states.testAny(
            fcitx::KeyStates{KeyState::Super, KeyState::Super2, KeyState::Hyper, KeyState::Hyper2, KeyState::Meta}))
        modifiers |= ImeSuper;
    return ImeKey{std::uint32_t(key.sym()), modifiers, release};
}
