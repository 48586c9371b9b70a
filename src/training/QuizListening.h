#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class QCheckBox;
class QWidget;
class SpeechPlayer;

/// Listening questions: the tick "音声で出題" and the player that speaks the questions' words
/// while the tick is on and can be used for the language and the book.
class QuizListening
{
public:
    /// The tick in parent, shown only with a player; languageCode gives the current language's
    /// code. The player may go before the page: the main window's is destroyed first.
    QuizListening(SpeechPlayer *speech, std::function<QString()> languageCode, QWidget *parent);

    QCheckBox *Box() const { return ListenBox; }
    /// Enables the tick when the language can be spoken and no book of another type than
    /// vocabulary is loaded; otherwise its tooltip says why not. False without a player.
    bool Update(bool otherTypeLoaded);
    /// Whether the questions are heard rather than read: the tick is on and can be used.
    bool Listening() const;
    /// Speaks a word as the book stores it, its line-break markers read as pauses, when
    /// listening.
    void Speak(const QString &foreign);
    void Stop();

private:
    QString LanguageCode() const;

    QPointer<SpeechPlayer> speech_;
    std::function<QString()> languageCode_;
    bool usable_ = false;  ///< the tick can be used for the language and the book
    QCheckBox *ListenBox = nullptr;
};
