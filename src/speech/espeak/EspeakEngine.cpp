#include "speech/espeak/EspeakEngine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <QHash>
#include <QStringList>

namespace {

/// Where the synthesis callback puts the samples of the running request.
struct SynthesisTarget {
    Pcm *pcm;
    const std::atomic_bool *cancel;
};

int CollectSamples(short *wave, int count, espeak_EVENT *events)
{
    auto *target = static_cast<SynthesisTarget *>(events ? events->user_data : nullptr);
    if (!target)
        return 0;
    if (*target->cancel)
        return 1;  // asks the library to stop
    if (wave && count > 0)
        target->pcm->samples.insert(target->pcm->samples.end(), wave, wave + count);
    return 0;
}

}  // namespace

/// The library's one global state: started once per process and never ended, since
/// espeak_ng_Terminate() waits forever in the synchronous mode we use.
struct EspeakEngine::Library {
    enum class State { NotStarted, Started, Failed } state = State::NotStarted;
    int sampleRate = 0;
    QString currentVoice;
    QHash<QString, bool> dictionaryFound;  ///< by voice name, once tried
};

EspeakEngine::Library &EspeakEngine::TheLibrary()
{
    static Library library;
    return library;
}

bool EspeakEngine::Start()
{
    Library &library = TheLibrary();
    if (library.state != Library::State::NotStarted)
        return library.state == Library::State::Started;
    library.state = Library::State::Failed;
    espeak_ng_InitializePath(nullptr);  // the library's own place, or ESPEAK_DATA_PATH
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (espeak_ng_Initialize(&context) != ENS_OK) {
        espeak_ng_ClearErrorContext(&context);
        return false;
    }
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
        return false;
    espeak_SetSynthCallback(CollectSamples);
    library.sampleRate = espeak_ng_GetSampleRate();
    library.state = Library::State::Started;
    return true;
}

SpeechProblem EspeakEngine::Choose(const SpeechVoice &voice)
{
    if (!Start())
        return SpeechProblem::NoData;
    const QString name = EngineVoiceName(voice);
    if (name.isEmpty())
        return SpeechProblem::NoVoice;
    QString &current = TheLibrary().currentVoice;
    if (name != current) {
        if (espeak_ng_SetVoiceByName(name.toUtf8().constData()) != ENS_OK) {
            current.clear();
            return SpeechProblem::NoVoice;
        }
        current = name;
    }
    // A voice whose dictionary file is missing is set all the same, but turns no word into
    // phonemes and so speaks nothing: each voice is tried once on a letter.
    auto checked = TheLibrary().dictionaryFound.constFind(name);
    if (checked == TheLibrary().dictionaryFound.constEnd()) {
        const char *letter = "a";
        const void *position = letter;
        const char *phonemes = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        checked = TheLibrary().dictionaryFound.insert(name, phonemes && *phonemes);
    }
    return *checked ? SpeechProblem::None : SpeechProblem::NoDictionary;
}

SpeechProblem EspeakEngine::ProblemFor(const SpeechVoice &voice)
{
    return Choose(voice);
}

QString EspeakEngine::EngineIpa(const QString &text, const SpeechVoice &voice)
{
    if (Choose(voice) != SpeechProblem::None)
        return {};
    const QByteArray utf8 = text.toUtf8();
    const void *position = utf8.constData();
    QStringList clauses;
    // One clause per call; the library moves position on and sets it to null at the end.
    while (position) {
        const char *phonemes = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        if (!phonemes)
            break;
        const QString clause = QString::fromUtf8(phonemes).trimmed();
        if (!clause.isEmpty())
            clauses.append(clause);
    }
    return clauses.join(u' ');
}

Pcm EspeakEngine::Synthesize(const QString &text, const SpeechVoice &voice, const std::atomic_bool &cancel)
{
    if (Choose(voice) != SpeechProblem::None || text.trimmed().isEmpty())
        return {};
    espeak_SetParameter(espeakRATE, qBound(80, voice.rate, 450), 0);
    espeak_SetParameter(espeakPITCH, qBound(0, voice.pitch, 100), 0);
    Pcm pcm;
    pcm.sampleRate = TheLibrary().sampleRate;
    SynthesisTarget target{&pcm, &cancel};
    const QByteArray utf8 = text.toUtf8();
    const espeak_ng_STATUS status = espeak_ng_Synthesize(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                                         espeakCHARS_UTF8, nullptr, &target);
    if (status != ENS_OK || cancel)
        return {};
    return pcm;
}
