/*
 * Maps what IBus or fcitx5 deliver, X keysyms and modifier state, to the modifier bits, typed text
 * and key tests the input session reads.
 */
#include "ime/ImeKey.h"

std::uint32_t ImeModifiersFromState(std::uint32_t state)
{
    constexpr std::uint32_t Mod1 = 1u << 3, Mod4 = 1u << 6;
    constexpr std::uint32_t VirtualSuper = 1u << 26, VirtualHyper = 1u << 27, VirtualMeta = 1u << 28;
    // Shift, Lock and Control already sit at the same bits; every other bit, Mod3 included, is
    // dropped unless mapped below.
    std::uint32_t modifiers = state & (ImeShift | ImeLock | ImeControl);
    if (state & (Mod1 | VirtualMeta))
        modifiers |= ImeAlt;
    if (state & (Mod4 | VirtualSuper | VirtualHyper))
        modifiers |= ImeSuper;
    return modifiers;
}

bool ImeIsChord(const ImeKey &key)
{
    return key.modifiers & (ImeControl | ImeAlt | ImeSuper);
}

QString ImeKeyText(std::uint32_t keysym)
{
    // 0x41 types A; 0x7f to 0x9f type nothing.
    if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff))
        return QString(QChar(char16_t(keysym)));
    if (keysym >= 0x01000100 && keysym <= 0x0110ffff) {
        // Unicode keysyms: 0x010020AC gives U+20AC, and code points above U+FFFF become a
        // surrogate pair.
        const char32_t code = keysym - 0x01000000;
        // Surrogates are no characters; a keysym naming one types nothing.
        if (code >= 0xd800 && code <= 0xdfff)
            return {};
        return QString::fromUcs4(&code, 1);
    }
    switch (keysym) {
    case ImeKeysym::Return:
    case ImeKeysym::KeypadEnter: return QStringLiteral("\r");
    case ImeKeysym::Tab: return QStringLiteral("\t");
    default: return {};
    }
}

bool ImeIsModifierKey(std::uint32_t keysym)
{
    // Shift_L .. Hyper_R, and the ISO level and group shifts.
    return (keysym >= 0xffe1 && keysym <= 0xffee) || (keysym >= 0xfe01 && keysym <= 0xfe13) || keysym == 0xff7e;
}
