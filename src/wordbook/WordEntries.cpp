/*
 * Holds a book's words as a vector of Items, each either a slice (start and length) of one shared
 * text or an index into a list of owned WordEntry values. Words read from a file stay slices and
 * are parsed only when asked for, through at, FieldAt or FieldViewAt, while appended, inserted or
 * replaced words become owned entries. Kept lines record where they stand by the index of the word
 * they come before, so every insert, removal and move shifts them. TakeAt and PutBack work as a
 * pair, so a word taken out can be put back with its kept lines where they were.
 */
#include "wordbook/WordEntries.h"

#include "wordbook/WordBookFile.h"

#include "lib/CommaFields.h"
#include "lib/LargeBuffers.h"

namespace {

/// One of the six fields of a word the list holds as an entry, or null for another number.
const QString *OwnedField(const WordEntry &entry, int field)
{
    // Field numbers 0 to 5 map to Foreign, Phonetic, Kana, Japanese, Notes and Reserve; any other
    // number gives null.
    const QString *fields[6] = {&entry.Foreign,  &entry.Phonetic, &entry.Kana,
                                &entry.Japanese, &entry.Notes,    &entry.Reserve};
    return field >= 0 && field < 6 ? fields[field] : nullptr;
}

}  // namespace

WordEntries::WordEntries(std::initializer_list<WordEntry> entries)
{
    for (const WordEntry &entry : entries)
        append(entry);
}

WordEntries::WordEntries(const QList<WordEntry> &entries)
{
    for (const WordEntry &entry : entries)
        append(entry);
}

WordEntries WordEntries::FromText(QString text)
{
    WordEntries entries;
    entries.text_ = std::move(text);
    return entries;
}

void WordEntries::Reserve(qsizetype words)
{
    d_->items.reserve(std::size_t(words));
    // Reserves room for that many items and asks for huge pages over their memory.
    ULib::PreferHugePages(d_->items.data(), words * qsizetype(sizeof(Item)));
}

WordEntries::Item WordEntries::Own(WordEntry entry)
{
    // The entry is always appended to owned; the Item returned carries its index there, with start
    // and length left at 0.
    d_->owned.push_back(std::move(entry));
    return {0, 0, qsizetype(d_->owned.size()) - 1};
}

WordEntry WordEntries::at(qsizetype index) const
{
    const Item &item = d_->items[std::size_t(index)];
    // An owned word is returned as a copy; a slice is parsed again on each call.
    if (item.owned >= 0)
        return d_->owned[std::size_t(item.owned)];
    WordEntry entry;
    ParseWordLine(QStringView(text_).mid(item.start, item.length), entry);
    return entry;
}

QList<WordEntry> WordEntries::ToList() const
{
    QList<WordEntry> list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(at(i));
    return list;
}

void WordEntries::append(WordEntry entry)
{
    d_->items.push_back(Own(std::move(entry)));
}

void WordEntries::ShiftKeptLines(qsizetype index, qsizetype by)
{
    // A line before the word at index stays before whatever word comes to stand there; the
    // lines after it move with their words.
    for (KeptLine &line : d_->kept) {
        // Strictly greater: with a line before word 5, an insert at 3 moves it to 6, while an
        // insert at 5 leaves it at 5, before the new word.
        if (line.before > index)
            line.before += by;
    }
}

void WordEntries::insert(qsizetype index, WordEntry entry)
{
    ShiftKeptLines(index, 1);
    d_->items.insert(d_->items.begin() + index, Own(std::move(entry)));
}

void WordEntries::replace(qsizetype index, WordEntry entry)
{
    Item &item = d_->items[std::size_t(index)];
    // An owned word is overwritten in its own slot; a slice turns into a new owned entry.
    if (item.owned >= 0)
        d_->owned[std::size_t(item.owned)] = std::move(entry);
    else
        item = Own(std::move(entry));
}

void WordEntries::removeAt(qsizetype index)
{
    ShiftKeptLines(index, -1);
    d_->items.erase(d_->items.begin() + index);
}

void WordEntries::move(qsizetype from, qsizetype to)
{
    if (from == to)
        return;
    // The item is copied before the erase; to is a position in the list after the erase, and the
    // kept lines are shifted for both steps.
    const Item item = d_->items[std::size_t(from)];
    ShiftKeptLines(from, -1);
    d_->items.erase(d_->items.begin() + from);
    ShiftKeptLines(to, 1);
    d_->items.insert(d_->items.begin() + to, item);
}

WordEntries::Held WordEntries::HeldAt(qsizetype index) const
{
    const Item &item = d_->items[std::size_t(index)];
    // An owned word goes into Held as a copy; keptBefore -1 marks that no kept lines were counted.
    if (item.owned >= 0)
        return {d_->owned[std::size_t(item.owned)], 0, 0, false, -1};
    return {std::nullopt, item.start, item.length, item.owned == kCanonical, -1};
}

WordEntries::Item WordEntries::ItemOf(const Held &held)
{
    if (held.word)
        return Own(*held.word);
    // A Held holding a word becomes a new owned entry; otherwise the slice and its kind (canonical
    // or plain line) come back as they were.
    return {held.start, held.length, held.canonical ? kCanonical : kLine};
}

void WordEntries::SetHeld(qsizetype index, const Held &held)
{
    d_->items[std::size_t(index)] = ItemOf(held);
}

WordEntries::Held WordEntries::TakeAt(qsizetype index)
{
    Held held = HeldAt(index);
    held.keptBefore = 0;
    // Counts the lines standing before this word before the removal, which joins them to the lines
    // standing before the next word.
    for (const KeptLine &line : d_->kept)
        held.keptBefore += line.before == index;
    removeAt(index);
    return held;
}

void WordEntries::PutBack(qsizetype index, Held held)
{
    ShiftKeptLines(index, 1);
    d_->items.insert(d_->items.begin() + index, ItemOf(held));
    // keptBefore below 0 (a Held from HeldAt) leaves the lines where the shift put them.
    if (held.keptBefore < 0)
        return;
    // Taking the word out joined the lines that stood after it to those before it: the first
    // keptBefore of them stood before it, the rest before the next word.
    qsizetype before = 0;
    for (KeptLine &line : d_->kept) {
        // Example: two lines before word 4 and one after; TakeAt(4) puts all three at 4 and keeps
        // 2; PutBack(4) leaves the first two at 4 and moves the third to 5.
        if (line.before == index && before++ >= held.keptBefore)
            line.before = index + 1;
    }
}

void WordEntries::clear()
{
    d_->items.clear();
    d_->owned.clear();
    d_->kept.clear();
    text_.clear();
}

QStringView WordEntries::CanonicalLine(qsizetype index) const
{
    const Item &item = d_->items[std::size_t(index)];
    // Empty unless the item is a canonical slice of the text.
    if (item.owned != kCanonical)
        return {};
    return QStringView(text_).mid(item.start, item.length);
}

QString WordEntries::FieldAt(qsizetype index, int field) const
{
    const Item &item = d_->items[std::size_t(index)];
    // Any negative owned value marks a slice, so both canonical lines and plain lines are parsed
    // here.
    if (item.owned < 0)
        return WordLineField(QStringView(text_).mid(item.start, item.length), field);
    const QString *value = OwnedField(d_->owned[std::size_t(item.owned)], field);
    return value ? *value : QString();
}

std::optional<QStringView> WordEntries::FieldViewAt(qsizetype index, int field) const
{
    const Item &item = d_->items[std::size_t(index)];
    if (item.owned >= 0) {
        const QString *value = OwnedField(d_->owned[std::size_t(item.owned)], field);
        return value ? QStringView(*value) : QStringView();
    }
    std::optional<QStringView> view;
    int at = 0;
    ULib::ForEachCommaField(QStringView(text_).mid(item.start, item.length),
                            [&](QStringView value, bool, bool doubled) {
                                // Only the field asked for is looked at; returning false ends the
                                // walk.
                                if (at++ != field)
                                    return true;
                                // A doubled field, or one that holds #$22, gives no view: the
                                // result stays nullopt, so the caller has to read the field
                                // another way.
                                if (!doubled && !value.contains(u"#$22"))
                                    view = value;
                                return false;
                            });
    // A line with fewer fields gives an empty one, as FieldAt does.
    if (at <= field)
        view = QStringView();
    return view;
}

WordEntries WordEntries::Reordered(const std::vector<qsizetype> &order) const
{
    WordEntries copy;
    // The copy shares the text, owned words and kept lines as they stand; only the items are
    // picked in order, and kept-line positions are not remapped.
    copy.text_ = text_;
    copy.d_->owned = d_->owned;
    copy.d_->kept = d_->kept;
    copy.d_->items.reserve(order.size());
    ULib::PreferHugePages(copy.d_->items.data(), qsizetype(order.size() * sizeof(Item)));
    for (qsizetype from : order)
        copy.d_->items.push_back(d_->items[std::size_t(from)]);
    return copy;
}

void WordEntries::Reorder(const std::vector<qsizetype> &order)
{
    std::vector<Item> reordered;
    reordered.reserve(order.size());
    ULib::PreferHugePages(reordered.data(), qsizetype(order.size() * sizeof(Item)));
    // order[i] is the old index of the word at new position i; kept lines stay at the indices they
    // had.
    for (qsizetype from : order)
        reordered.push_back(d_->items[std::size_t(from)]);
    d_->items = std::move(reordered);
}
