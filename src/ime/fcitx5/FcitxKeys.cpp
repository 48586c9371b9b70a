#include "ime/fcitx5/FcitxKeys.h"

ImeKey ImeKeyFromFcitx(const fcitx::Key &key, bool release)
{
    // fcitx5's key states are the X state bits with IBus's virtual Super, Hyper and Meta bits.
    return ImeKey{std::uint32_t(key.sym()), ImeModifiersFromState(std::uint32_t(key.states())), release};
}
