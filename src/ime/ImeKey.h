#pragma once

#include <QString>

#include <cstdint>

/// A key as an input-method framework delivers it: its X keysym (IBus and fcitx5 both speak
/// keysyms, on X11 and on Wayland), the modifier state and whether it is a release.
struct ImeKey {
    std::uint32_t keysym = 0;
    std::uint32_t modifiers = 0;  ///< ImeModifier bits
    bool release = false;
};

/// The modifier bits of ImeKey, as the X protocol numbers them (IBus and fcitx5 use the same).
enum ImeModifier : std::uint32_t {
    ImeShift = 1u << 0,
    ImeLock = 1u << 1,
    ImeControl = 1u << 2,
    ImeAlt = 1u << 3,    ///< Mod1
    ImeSuper = 1u << 6,  ///< Mod4
};

/// The modifier state IBus and fcitx5 deliver (the X state bits, with the virtual Super, Hyper
/// and Meta bits both frameworks add at bits 26-28) as ImeModifier bits. Meta counts as Alt,
/// Hyper as Super: each makes a chord that is not typing. Mod3 is left out, as the level-five
/// shift of some layouts sets it while typing.
std::uint32_t ImeModifiersFromState(std::uint32_t state);

/// Whether the key is a Ctrl, Alt or Super chord, which the input session never takes.
bool ImeIsChord(const ImeKey &key);

/// The keysyms the input session treats by name.
namespace ImeKeysym {
inline constexpr std::uint32_t Space = 0x0020;
inline constexpr std::uint32_t BackSpace = 0xff08;
inline constexpr std::uint32_t Tab = 0xff09;
inline constexpr std::uint32_t Return = 0xff0d;
inline constexpr std::uint32_t Escape = 0xff1b;
inline constexpr std::uint32_t Left = 0xff51;
inline constexpr std::uint32_t Up = 0xff52;
inline constexpr std::uint32_t Right = 0xff53;
inline constexpr std::uint32_t Down = 0xff54;
inline constexpr std::uint32_t KeypadEnter = 0xff8d;
}  // namespace ImeKeysym

/// The character a keysym types: Latin-1 keysyms are their own code points, Unicode keysyms
/// carry theirs above 0x01000000; Return, Enter and Tab type their control characters as in the
/// program's own fields. Empty for keys that type nothing (arrows, function keys, modifiers).
QString ImeKeyText(std::uint32_t keysym);

/// Whether the keysym is a modifier key itself (Shift, Control, Alt, Super, Caps Lock ...),
/// which never changes the session's state.
bool ImeIsModifierKey(std::uint32_t keysym);
