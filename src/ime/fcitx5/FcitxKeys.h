#pragma once

#include "ime/ImeKey.h"

#include <fcitx-utils/key.h>

/// The key fcitx5 delivers, as the input session takes it: fcitx5 speaks X keysyms and X
/// modifier bits, so only the modifiers the session knows are kept (Super in every spelling
/// fcitx5 has for it, and Meta and Hyper with it: each makes a chord that is not typing).
ImeKey ImeKeyFromFcitx(const fcitx::Key &key, bool release);
