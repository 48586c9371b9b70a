#pragma once

#include "speech/AudioOutput.h"
#include "speech/SpeechEngine.h"

#include <memory>

/// What the speech module (a library loaded on first use, so that the speech engine and the
/// audio libraries cost nothing until a word is spoken) hands the program.
class SpeechModule
{
public:
    virtual ~SpeechModule() = default;
    virtual std::unique_ptr<SpeechEngine> MakeEngine() = 0;
    virtual std::unique_ptr<AudioOutput> MakeAudioOutput() = 0;
};

/// The module's one exported function, found by this name.
using SpeechModuleFactory = SpeechModule *(*)();
inline constexpr char SpeechModuleFactoryName[] = "QuillmarenSpeechModule";
