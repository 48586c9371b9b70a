#pragma once

#include "ime/ImeKey.h"

#include <fcitx-utils/key.h>

/// The key fcitx5 delivers, as the input session takes it: fcitx5 speaks X keysyms and the X
/// modifier state, read as IBus's is (ImeModifiersFromState).
ImeKey ImeKeyFromFcitx(const fcitx::Key &key, bool release);
