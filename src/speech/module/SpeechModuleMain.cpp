// The speech module: espeak-ng with the sound server's client library or Qt Multimedia, loaded by the program only when
// a word is first spoken or its IPA first suggested.
#include "speech/SpeechModule.h"
#include "speech/espeak/EspeakEngine.h"
#include "speech/module/QtAudioOutput.h"
#ifdef QUILL_PULSE_AUDIO
#include "speech/module/PulseAudioOutput.h"
#endif

#include <QtGlobal>

namespace {

class EspeakSpeechModule : public SpeechModule
{
public:
    std::unique_ptr<SpeechEngine> MakeEngine() override { return std::make_unique<EspeakEngine>(); }
    std::unique_ptr<AudioOutput> MakeAudioOutput() override
    {
#ifdef QUILL_PULSE_AUDIO
        return std::make_unique<PulseAudioOutput>();
#else
        return std::make_unique<QtAudioOutput>();
#endif
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT SpeechModule *QuillmarenSpeechModule()
{
    static EspeakSpeechModule module;
    return &module;
}
