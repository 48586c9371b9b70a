/*
 * Names a file's type for the dialog's type column: drives and folders first, then known suffixes
 * in any case, unknown ones upper-cased before the word for file.
 */
#include "dialogs/FileTypeNames.h"

#include <QFileInfo>

QString FileTypeNames::type(const QFileInfo &info) const
{
    if (info.isDir())
        return info.isRoot() ? QStringLiteral("ドライブ") : QStringLiteral("フォルダー");
    const QString suffix = info.suffix().toLower();
    if (suffix == u"utx")
        return QStringLiteral("単語帳");
    if (suffix == u"txt")
        return QStringLiteral("テキスト");
    if (suffix.isEmpty())
        return QStringLiteral("ファイル");
    return QStringLiteral("%1 ファイル").arg(info.suffix().toUpper());
}
