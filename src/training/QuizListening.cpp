/*
 * Holds the listening tick and decides when a question's word is spoken. Update enables the tick
 * from the book type and the player's answer for the current language. Listening needs the player,
 * that answer and the tick together, and Speak passes a word to the player only then. The player
 * is held through a QPointer, so every call checks it first.
 */
#include "training/QuizListening.h"

#include "lib/ULib.h"
#include "speech/SpeechPlayer.h"

#include <QCheckBox>

#include <utility>

QuizListening::QuizListening(SpeechPlayer *speech, std::function<QString()> languageCode, QWidget *parent)
    : speech_(speech), languageCode_(std::move(languageCode))
{
    // Off at every start, as the page's other choices (the hint, the IPA box) are.
    ListenBox = new QCheckBox(QStringLiteral("音声で出題"), parent);
    ListenBox->setObjectName(QStringLiteral("ListenBox"));
    // The tick stays disabled until Update has judged the language and the book.
    ListenBox->setEnabled(false);
    ListenBox->setVisible(speech_ != nullptr);
}

bool QuizListening::Update(bool otherTypeLoaded)
{
    if (!speech_)
        return false;
    const QString why = otherTypeLoaded ? QStringLiteral("音声で出題できるのは、単語理解の単語帳だけです。")
                                        : speech_->SpeakingUnavailable(LanguageCode());
    // An empty reason from the player means the language can be spoken.
    usable_ = why.isEmpty();
    ListenBox->setEnabled(usable_);
    ListenBox->setToolTip(usable_ ? QStringLiteral("問題の単語を音声で出題します。聞こえた単語を解答欄に入れて下さい。")
                                  : why);
    return true;
}

bool QuizListening::Listening() const
{
    return speech_ && usable_ && ListenBox->isChecked();
}

void QuizListening::Speak(const QString &foreign)
{
    if (Listening())
        speech_->Speak(ULib::MarkersToBreaks(foreign).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified(),
                       LanguageCode());
}

void QuizListening::Stop()
{
    if (speech_)
        speech_->Stop();
}

QString QuizListening::LanguageCode() const
{
    return languageCode_ ? languageCode_() : QString();
}
