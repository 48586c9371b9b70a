#include "wordbook/WordList.h"

#include "lib/ULib.h"

#include <algorithm>
#include <numeric>
#include <thread>
#include <vector>

WordField FieldOfColumn(int column, bool foreignFirst)
{
    switch (column) {
    case 0: return foreignFirst ? WordField::Foreign : WordField::Japanese;
    case 1: return WordField::Number;
    case 2: return WordField::Phonetic;
    case 3: return WordField::Kana;
    case 4: return foreignFirst ? WordField::Japanese : WordField::Foreign;
    case 5: return WordField::Notes;
    default: return WordField::Reserve;
    }
}

QString FieldText(const WordEntry &entry, WordField field, qsizetype row)
{
    switch (field) {
    case WordField::Foreign: return entry.Foreign;
    case WordField::Number: return QString::number(row + 1);
    case WordField::Phonetic: return entry.Phonetic;
    case WordField::Kana: return entry.Kana;
    case WordField::Japanese: return entry.Japanese;
    case WordField::Notes: return entry.Notes;
    case WordField::Reserve: return entry.Reserve;
    }
    return {};
}

QString PhoneticCaption(QuestionType type)
{
    switch (type) {
    case QuestionType::B: return QStringLiteral("問題文");
    case QuestionType::C: return QStringLiteral("指示文");
    default: return QStringLiteral("発音記号");
    }
}

int BoundColumnWidth(int column, int width)
{
    struct Limits {
        int defaultWidth, minimum, maximum;
    };
    static constexpr Limits limits[6] = {{150, 80, 500}, {60, 40, 80},   {120, 80, 500},
                                         {120, 80, 500}, {150, 80, 500}, {200, 40, 800}};
    if (column < 0 || column > 5)
        return width;
    const Limits &l = limits[column];
    return width >= l.minimum && width <= l.maximum ? width : l.defaultWidth;
}

void SortEntries(WordEntries &entries, WordField field, int direction)
{
    entries.Reorder(SortOrder(entries, field, direction));
}

qsizetype MoveEntry(WordEntries &entries, qsizetype from, qsizetype before)
{
    const WordEntry word = entries.at(from - 1);
    entries.insert(before - 1, word);
    const qsizetype original = before <= from ? from : from - 1;  // 0-based, after the insert
    entries.removeAt(original);
    return before <= from ? before : before - 1;
}

qsizetype MoveTargetCount(qsizetype k, qsizetype n)
{
    return n - (k < n ? 2 : 1);
}

qsizetype MoveTargetAt(qsizetype k, qsizetype row)
{
    // The numbers below k, then those above k + 1.
    return row + 1 < k ? row + 1 : row + 3;
}

TakeOverTexts TakeOver(const WordEntry &entry, QuestionType type, bool kanaMode)
{
    const QString phonetic = type == QuestionType::W ? entry.Phonetic : QString();
    return {kanaMode ? entry.Kana : phonetic, ULib::MarkersToBreaks(entry.Foreign)};
}

QString FitText(const QString &text, int room, const std::function<int(const QString &)> &width)
{
    // A cell shows at most a few characters per pixel: a longer text (a field of a megabyte
    // pasted into a book) is measured only as far as that, so that drawing it stays quick.
    const qsizetype limit = qMax<qsizetype>(256, qsizetype(room) * 8);
    if (text.size() <= limit && width(text) < room)
        return text;
    static const QString dots = QStringLiteral("...");
    // The longest beginning that fits with "..." after it: widths grow with the length, so
    // the length is found by halving instead of by dropping one character at a time.
    qsizetype fits = 0, tooLong = qMin(text.size(), limit) + 1;
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (width(text.left(middle) + dots) > room)
            tooLong = middle;
        else
            fits = middle;
    }
    return text.left(fits) + dots;
}
