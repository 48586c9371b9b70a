#pragma once

#include "speech/SpeechTypes.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

class AudioOutput;
class SpeechEngine;
class SpeechService;

/// Speaks words and suggests their IPA for every window of the program. The speech module
/// (engine and audio libraries) is loaded the first time either is asked for, never at
/// start-up. Synthesis runs on the speech thread; playing goes through the audio output; a new
/// word stops the one before. With QUILLMAREN_SPEECH_OUTPUT=silent in the environment the
/// speech is made but not played (for tests on machines without sound); every spoken text is
/// logged under quill.speech.
class SpeechPlayer : public QObject
{
    Q_OBJECT

public:
    /// The voice for a language code, read from the learner's settings at each use.
    using VoiceChoice = std::function<SpeechVoice(const QString &languageCode)>;

    explicit SpeechPlayer(VoiceChoice voices, QObject *parent = nullptr);
    /// For tests: this engine and this output instead of the module's.
    SpeechPlayer(std::unique_ptr<SpeechEngine> engine, std::unique_ptr<AudioOutput> output, VoiceChoice voices,
                 QObject *parent = nullptr);
    ~SpeechPlayer() override;

    /// Empty when words of the language can be spoken; otherwise a Japanese sentence saying
    /// what is missing, for the tooltip of a disabled button.
    QString SpeakingUnavailable(const QString &languageCode);
    /// The same for the IPA suggestion, which needs the engine and its voice but no audio.
    QString SuggestionUnavailable(const QString &languageCode);

    /// Speaks text in the language, stopping what plays. Nothing happens when it cannot.
    void Speak(const QString &text, const QString &languageCode);
    void Stop();
    bool IsSpeaking() const { return speaking_; }
    /// The text spoken last (for tests and the log).
    QString LastSpoken() const { return lastSpoken_; }

    /// The IPA suggested for text, in the phonetic pad's conventions; empty when none.
    QString SuggestIpa(const QString &text, const QString &languageCode);

signals:
    void SpeakingChanged(bool speaking);

private:
    bool Load();
    void Adopt(std::unique_ptr<SpeechEngine> engine, std::unique_ptr<AudioOutput> output);
    SpeechProblem Problem(const QString &languageCode, bool needsAudio);
    void SetSpeaking(bool speaking);

    VoiceChoice voices_;
    bool loadTried_ = false;
    QHash<QString, SpeechProblem> voiceProblems_;  ///< by the engine's voice name
    std::unique_ptr<SpeechService> service_;
    std::unique_ptr<AudioOutput> output_;
    quint64 pending_ = 0;
    bool speaking_ = false;
    QString lastSpoken_;
};

/// The Japanese sentence for a problem (the tooltip of a disabled speech button).
QString SpeechProblemText(SpeechProblem problem, const QString &languageCode);
