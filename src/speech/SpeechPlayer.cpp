/*
 * Loads the speech module on first need, wraps its engine in a SpeechService, and turns the
 * windows' requests into speech or IPA suggestions. Problem is the shared gate: it loads once,
 * caches each voice's problem by the engine's voice name, and checks for audio only when speaking.
 * Speak keeps the service's request id in pending_, and the Synthesized handler drops any answer
 * whose id no longer matches before it plays the samples. The output's finished callback then
 * clears the speaking state. SpeechProblemText gives the Japanese tooltip for each problem.
 */
#include "speech/SpeechPlayer.h"

#include "app/Language.h"
#include "speech/AudioOutput.h"
#include "speech/IpaConventions.h"
#include "speech/SpeechLogging.h"
#include "speech/SpeechModule.h"
#include "speech/SpeechService.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>

namespace {

const char kModuleFile[] = "quillmaren-speech.so";

/// Where the module may lie: beside the installed program's libraries, or beside the program
/// in the build tree.
QStringList ModuleCandidates()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    // The installed layout is tried first, then the build tree.
    return {programDir + QStringLiteral("/../lib/quillmaren/") + QLatin1String(kModuleFile),
            programDir + u'/' + QLatin1String(kModuleFile)};
}

/// Makes the speech but keeps it quiet: for tests on machines without sound. It takes as long
/// as the speech would.
class SilentAudioOutput : public AudioOutput
{
public:
    bool HasDevice() override { return true; }
    void Play(const Pcm &pcm) override
    {
        timer_.stop();
        timer_.setSingleShot(true);
        // Dropping the old connection means each Play has one finish handler. The wait is capped
        // at 10 s: 44100 samples at 22050 Hz give 2000 ms.
        QObject::disconnect(&timer_, nullptr, nullptr, nullptr);
        QObject::connect(&timer_, &QTimer::timeout, [this] { TellFinished(); });
        timer_.start(int(qMin<qint64>(pcm.DurationMs(), 10000)));
    }
    void Stop() override
    {
        // Finish is reported only while a wait runs, so a second Stop reports nothing.
        if (timer_.isActive()) {
            timer_.stop();
            TellFinished();
        }
    }

private:
    QTimer timer_;
};

QString LanguageName(const QString &languageCode)
{
    // A code with no Language entry names itself.
    for (const Language &language : Languages())
        if (language.code == languageCode)
            return language.radioCaption;
    return languageCode;
}

}  // namespace

SpeechPlayer::SpeechPlayer(VoiceChoice voices, QObject *parent) : QObject(parent), voices_(std::move(voices)) {}

SpeechPlayer::SpeechPlayer(std::unique_ptr<SpeechEngine> engine, std::unique_ptr<AudioOutput> output,
                           VoiceChoice voices, QObject *parent)
    : QObject(parent), voices_(std::move(voices)), loadTried_(true)
{
    // Marking the load as tried and setting service_ means Load returns true without looking for
    // the module.
    Adopt(std::move(engine), std::move(output));
}

SpeechPlayer::~SpeechPlayer()
{
    // An empty callback replaces SetSpeaking, so a finish that comes while the output is destroyed
    // never reaches this player.
    if (output_)
        output_->OnFinished({});
}

void SpeechPlayer::Adopt(std::unique_ptr<SpeechEngine> engine, std::unique_ptr<AudioOutput> output)
{
    service_ = std::make_unique<SpeechService>(std::move(engine));
    output_ = std::move(output);
    output_->OnFinished([this] { SetSpeaking(false); });
    connect(service_.get(), &SpeechService::Synthesized, this, [this](quint64 id, const Pcm &pcm) {
        // Request ids from the service start at 1, so after Stop sets pending_ to 0 every queued
        // answer is dropped.
        if (id != pending_)
            return;  // a later word or a stop came first
        pending_ = 0;
        // Empty samples, whether cancelled or failed, end the speaking state without playing.
        if (pcm.IsEmpty())
            SetSpeaking(false);
        else
            output_->Play(pcm);
    });
}

bool SpeechPlayer::Load()
{
    if (service_)
        return true;
    // A load is tried once per player and a failure is final.
    if (loadTried_)
        return false;
    loadTried_ = true;
    for (const QString &candidate : ModuleCandidates()) {
        // Missing files, failed loads and modules without the factory are skipped in favour of the
        // next candidate.
        if (!QFileInfo::exists(candidate))
            continue;
        QLibrary library(candidate);  // stays loaded: QLibrary never unloads on destruction
        if (!library.load()) {
            qCWarning(lcSpeech) << "speech module not loaded:" << library.errorString();
            continue;
        }
        auto factory = reinterpret_cast<SpeechModuleFactory>(library.resolve(SpeechModuleFactoryName));
        if (!factory)
            continue;
        SpeechModule *module = factory();
        std::unique_ptr<AudioOutput> output;
        // Only the output is swapped; the engine still comes from the module.
        if (qEnvironmentVariable("QUILLMAREN_SPEECH_OUTPUT") == u"silent")
            output = std::make_unique<SilentAudioOutput>();
        else
            output = module->MakeAudioOutput();
        Adopt(module->MakeEngine(), std::move(output));
        return true;
    }
    return false;
}

SpeechProblem SpeechPlayer::Problem(const QString &languageCode, bool needsAudio)
{
    if (!Load())
        return SpeechProblem::NoEngine;
    const SpeechVoice voice = voices_(languageCode);
    const QString name = EngineVoiceName(voice);
    // The cache never expires, so a problem found once holds for the player's life. English and
    // Portuguese varieties are kept apart by their different voice names.
    auto known = voiceProblems_.constFind(name);
    if (known == voiceProblems_.constEnd())
        known = voiceProblems_.insert(name, service_->ProblemFor(voice));
    if (*known != SpeechProblem::None)
        return *known;
    // Audio is checked only after the voice passes, and only for speaking, so a suggestion works
    // without a device.
    if (needsAudio && !output_->HasDevice())
        return SpeechProblem::NoAudio;
    return SpeechProblem::None;
}

QString SpeechPlayer::SpeakingUnavailable(const QString &languageCode)
{
    const SpeechProblem problem = Problem(languageCode, true);
    return problem == SpeechProblem::None ? QString() : SpeechProblemText(problem, languageCode);
}

QString SpeechPlayer::SuggestionUnavailable(const QString &languageCode)
{
    const SpeechProblem problem = Problem(languageCode, false);
    return problem == SpeechProblem::None ? QString() : SpeechProblemText(problem, languageCode);
}

void SpeechPlayer::Speak(const QString &text, const QString &languageCode)
{
    if (text.trimmed().isEmpty() || Problem(languageCode, true) != SpeechProblem::None)
        return;
    // The playing word stops first; the service's own Synthesize cancels any synthesis still
    // running.
    output_->Stop();
    lastSpoken_ = text;
    qCInfo(lcSpeech) << "speaking" << text << "in" << languageCode;
    // The speaking state is set before synthesis, so it covers the wait for the samples.
    SetSpeaking(true);
    pending_ = service_->Synthesize(text, voices_(languageCode));
}

void SpeechPlayer::Stop()
{
    // Before any load there is nothing to stop.
    if (!service_)
        return;
    service_->Cancel();
    pending_ = 0;
    output_->Stop();
    SetSpeaking(false);
}

QString SpeechPlayer::SuggestIpa(const QString &text, const QString &languageCode)
{
    if (text.trimmed().isEmpty() || Problem(languageCode, false) != SpeechProblem::None)
        return {};
    const SpeechVoice voice = voices_(languageCode);
    return CatalogueIpa(service_->EngineIpa(text, voice), voice);
}

void SpeechPlayer::SetSpeaking(bool speaking)
{
    // The signal fires only on a real change.
    if (speaking_ == speaking)
        return;
    speaking_ = speaking;
    emit SpeakingChanged(speaking);
}

QString SpeechProblemText(SpeechProblem problem, const QString &languageCode)
{
    switch (problem) {
    case SpeechProblem::None: return {};
    case SpeechProblem::NoEngine:
        return QStringLiteral("音声機能を読み込めません。libespeak-ng1 と libqt6multimedia6 のパッケージが必要です。");
    case SpeechProblem::NoData:
        return QStringLiteral("音声エンジンのデータが見つかりません。espeak-ng-data パッケージを入れてください。");
    case SpeechProblem::NoVoice:
        return QStringLiteral("%1の音声がありません。espeak-ng-data パッケージを確かめてください。")
            .arg(LanguageName(languageCode));
    case SpeechProblem::NoDictionary:
        return QStringLiteral("%1の発音辞書が見つからないため、読み上げも発音記号の推定もできません。"
                              "espeak-ng-data パッケージを入れ直してください。")
            .arg(LanguageName(languageCode));
    case SpeechProblem::NoAudio: return QStringLiteral("音声を出す装置（スピーカーなど）が見つかりません。");
    }
    // Reached only for a value outside the enum.
    return {};
}
