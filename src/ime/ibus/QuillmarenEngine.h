#pragma once

#include <ibus.h>

/// The IBus engine type of both input methods: one instance per input context, each with its
/// own input session, in accent or phonetic mode as the engine's name says.
GType QuillmarenEngineType();

/// The engine names the component offers, and the mode each one types in.
inline constexpr const char *AccentEngineName = "quillmaren-accent";
inline constexpr const char *PhoneticEngineName = "quillmaren-ipa";
