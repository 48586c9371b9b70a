/*
 * Turns a database's English error text into a Japanese sentence for the user by scanning a fixed
 * table of phrases and returning the sentence of the first phrase found anywhere in the text.
 */
#include "learning/DatabaseReasons.h"

#include <QLatin1StringView>

#include <utility>

QString DatabaseReasonInJapanese(const QString &databaseText)
{
    // Matched as parts of the text: the driver may add its own words ("Unable to fetch row").
    // The longer texts go first, where one holds a shorter one.
    static const std::pair<QLatin1StringView, const char16_t *> reasons[] = {
        {QLatin1StringView("attempt to write a readonly database"),
         u"記録ファイルが読み取り専用になっていて、書き込めません。"},
        {QLatin1StringView("database or disk is full"), u"ディスクがいっぱいで、記録を書き込めません。"},
        {QLatin1StringView("database table is locked"), u"ほかのプログラムが記録ファイルを使っています。"},
        {QLatin1StringView("database is locked"), u"ほかのプログラムが記録ファイルを使っています。"},
        {QLatin1StringView("disk I/O error"), u"ディスクの読み書きに失敗しました。"},
        {QLatin1StringView("file is not a database"), u"記録ファイルがデータベースのファイルではありません。"},
        {QLatin1StringView("database disk image is malformed"), u"記録ファイルの中身が壊れています。"},
        {QLatin1StringView("unable to open database file"),
         u"記録ファイルを開けません（フォルダがない、権限がないなど）。"},
        {QLatin1StringView("permission denied"), u"記録ファイルを読み書きする権限がありません。"},
        {QLatin1StringView("not a regular file"), u"記録ファイルの場所にあるのは、ふつうのファイルではありません。"},
        {QLatin1StringView("cannot create the folder"), u"記録ファイルを置くフォルダを作れません。"},
        {QLatin1StringView("the tables are not the learning record's"),
         u"ファイルの表が学習の記録のものではありません。"},
    };
    // Case is ignored, and the first entry found wins: "Unable to open database file: permission
    // denied" gives the sentence for failing to open the file, not the one about permission.
    for (const auto &[english, japanese] : reasons)
        if (databaseText.contains(english, Qt::CaseInsensitive))
            return QString::fromUtf16(japanese);
    // An empty text, or one that holds none of the phrases, gives an empty QString.
    return QString();
}
