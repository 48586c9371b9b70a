#include "speech/IpaConventions.h"

QString CatalogueIpa(const QString &engineIpa, const SpeechVoice &voice)
{
    Q_UNUSED(voice);
    QString ipa = engineIpa;
    ipa.replace(u'g', QChar(0x0261));
    return ipa;
}
