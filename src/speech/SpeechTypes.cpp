/*
 * Maps the book's one-letter language code to the engine's voice name; otherVariety picks British
 * English or European Portuguese, and any other code gives an empty name.
 */
#include "speech/SpeechTypes.h"

QString EngineVoiceName(const SpeechVoice &voice)
{
    const QString &code = voice.languageCode;
    if (code == u"E")
        return voice.otherVariety ? QStringLiteral("en") : QStringLiteral("en-us");
    if (code == u"I")
        return QStringLiteral("it");
    if (code == u"F")
        return QStringLiteral("fr");
    if (code == u"S")
        return QStringLiteral("es");
    if (code == u"P")
        return voice.otherVariety ? QStringLiteral("pt") : QStringLiteral("pt-br");
    if (code == u"G")
        return QStringLiteral("de");
    return {};
}
