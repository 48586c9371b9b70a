/*
 * Makes any UTF-16 text survive the record: ToStored writes each unit SQLite cannot keep as the
 * escape and four uppercase hex digits, and FromStored turns those back into the unit.
 */
#include "learning/StoredText.h"

namespace learning_record {
namespace {

constexpr char16_t kEscape = 0xFDEF;

bool Escaped(QChar c)
{
    return c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF || c.unicode() == kEscape;
}

}  // namespace

QString ToStored(const QString &text)
{
    if (text.isNull())
        return QStringLiteral("");
    QString stored;
    stored.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A valid surrogate pair is copied whole, so only a lone surrogate reaches Escaped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            stored += c;
            stored += text[++i];
        } else if (Escaped(c)) {
            stored += QChar(kEscape);
            stored += QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        } else {
            stored += c;
        }
    }
    return stored;
}

QString FromStored(const QString &stored)
{
    if (!stored.contains(QChar(kEscape)))
        return stored;
    QString text;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        bool number = false;
        // An escape is undone only when four more units follow and they read as hex: U+FDEF then
        // "D800" gives the lone unit D800, and any other escape is kept as it stands.
        const ushort unit = i + 4 < stored.size() ? stored.mid(i + 1, 4).toUShort(&number, 16) : 0;
        if (stored[i] == kEscape && number) {
            text += QChar(unit);
            i += 4;
        } else {
            text += stored[i];
        }
    }
    return text;
}

}  // namespace learning_record
