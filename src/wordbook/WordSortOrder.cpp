#include "wordbook/WordSortOrder.h"

#include "lib/LargeBuffers.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

// The words are sorted by their keys a few code units at a time: each key carries the units at
// the current depth packed into one number, the keys are sorted on those numbers, and only keys
// that share them go on to the next units. A comparison then reads a number that lies with its
// key instead of two texts somewhere in the book, and each text is read about once per depth,
// in an order the processor can fetch ahead. Long shared beginnings (phrases, numbered words)
// cost one pass per depth over the keys that share them instead of a text comparison for every
// comparison of the sort.

namespace {

struct SortKey {
    quint64 chunk;  ///< the units at the current depth, packed (complemented when descending)
    const char16_t *text;
    qsizetype length;
    qsizetype word;
};

/// Below this many words the sort runs on the calling thread alone.
constexpr qsizetype kSideBySideWords = 50000;
/// Keys that share their units so far and are this few are finished with text comparisons.
constexpr qsizetype kSmallRun = 32;

int SortThreads(qsizetype words)
{
    if (words < kSideBySideWords)
        return 1;
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

/// Runs work(part) for parts 0 … parts - 1, side by side.
template <typename Work> void SideBySide(int parts, Work &&work)
{
    std::vector<std::thread> others;
    for (int part = 1; part < parts; ++part)
        others.emplace_back([&work, part] { work(part); });
    work(0);
    for (std::thread &other : others)
        other.join();
}

/// The keys of words [begin, end) of one field. A key that reads in the book as it is compared
/// points there; one that has to be made (lowercased, or with its quotes undone) is made into
/// pool.
class KeyReader
{
public:
    KeyReader(const WordEntries &entries, int field, bool lower) : entries_(entries), field_(field), lower_(lower) {}

    void Read(qsizetype begin, qsizetype end, SortKey *keys)
    {
        std::vector<std::pair<qsizetype, qsizetype>> made;  // key, where its text starts in pool
        for (qsizetype i = begin; i < end; ++i) {
            const std::optional<QStringView> stored = entries_.FieldViewAt(i, field_);
            QString parsed;
            if (!stored)
                parsed = entries_.FieldAt(i, field_);
            const QStringView text = stored ? *stored : QStringView(parsed);
            const bool asItStands = stored && (!lower_ || IsLower(text));
            SortKey &key = keys[i - begin];
            key.word = i;
            if (asItStands) {
                key.text = text.utf16();
                key.length = text.size();
            } else {
                made.emplace_back(i - begin, pool_.size());
                AppendKey(text);
                key.length = pool_.size() - made.back().second;
            }
            for (const QChar unit : asItStands ? text : QStringView(pool_).last(key.length))
                widest_ = std::max(widest_, unit.unicode());
        }
        // The pool has stopped growing: its texts stay where they are now.
        for (const auto &[key, start] : made)
            keys[key].text = reinterpret_cast<const char16_t *>(pool_.utf16()) + start;
    }

    /// The highest code unit of the keys read.
    char16_t Widest() const { return widest_; }

private:
    static bool IsLower(QStringView text)
    {
        return std::none_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() >= 0x80 || (c.unicode() >= u'A' && c.unicode() <= u'Z');
        });
    }

    void AppendKey(QStringView text)
    {
        if (!lower_) {
            pool_ += text;
            return;
        }
        // One code unit at a time gives what QString::toLower gives, except for a surrogate
        // pair and for U+0130, whose lowercase is two units.
        const qsizetype start = pool_.size();
        for (const QChar c : text) {
            if (c.isSurrogate() || c.unicode() == 0x130) {
                pool_.truncate(start);
                pool_ += text.toString().toLower();
                return;
            }
            pool_ += c.unicode() < 0x80
                         ? QChar(c.unicode() >= u'A' && c.unicode() <= u'Z' ? c.unicode() + 32 : c.unicode())
                         : c.toLower();
        }
    }

    const WordEntries &entries_;
    const int field_;
    const bool lower_;
    QString pool_;
    char16_t widest_ = 0;
};

/// Sorts keys that share their texts before a depth, the units at that depth packed in each.
class KeySorter
{
public:
    KeySorter(char16_t widest, int direction)
        : bits_(widest < 0x100 ? 8 : 16), units_(64 / bits_), ascending_(direction > 0)
    {
    }

    void PackAt(SortKey &key, qsizetype depth) const
    {
        quint64 chunk = 0;
        for (qsizetype u = 0; u < units_; ++u) {
            const qsizetype at = depth + u;
            chunk = (chunk << bits_) | (at < key.length ? quint64(key.text[at]) : 0);
        }
        key.chunk = ascending_ ? chunk : ~chunk;
    }

    /// A stretch of keys to be put in order: they share their texts before depth.
    struct Run {
        SortKey *begin;
        SortKey *end;
        qsizetype depth;
    };

    /// The stretches of equal packed units in keys sorted on them, to be finished by Finish.
    static std::vector<Run> RunsOfEqualChunks(SortKey *begin, SortKey *end, qsizetype depth)
    {
        std::vector<Run> runs;
        for (SortKey *start = begin; start != end;) {
            SortKey *stop = start + 1;
            while (stop != end && stop->chunk == start->chunk)
                ++stop;
            if (stop - start > 1)
                runs.push_back({start, stop, depth});
            start = stop;
        }
        return runs;
    }

    /// Puts a stretch of keys that share their packed units at its depth in order.
    void Finish(Run run) const
    {
        std::vector<Run> pending{run};
        while (!pending.empty()) {
            const Run next = pending.back();
            pending.pop_back();
            FinishShared(next, pending);
        }
    }

private:
    static bool ByChunk(const SortKey &a, const SortKey &b) { return a.chunk < b.chunk; }

    /// Keys that share their units at depth: those whose text ends there are a prefix of the
    /// others, the shorter first; the others are packed at the next depth and sorted on.
    void FinishShared(Run run, std::vector<Run> &pending) const
    {
        if (run.end - run.begin <= kSmallRun) {
            SortByText(run);
            return;
        }
        const qsizetype next = run.depth + units_;
        const auto continues = [next](const SortKey &key) { return key.length > next; };
        SortKey *const split =
            std::partition(run.begin, run.end, [&](const SortKey &key) { return continues(key) != ascending_; });
        SortKey *const endedBegin = ascending_ ? run.begin : split;
        SortKey *const endedEnd = ascending_ ? split : run.end;
        std::sort(endedBegin, endedEnd, [this](const SortKey &a, const SortKey &b) {
            if (a.length != b.length)
                return (a.length < b.length) == ascending_;
            return a.word < b.word;
        });
        SortKey *const begin = ascending_ ? split : run.begin;
        SortKey *const end = ascending_ ? run.end : split;
        if (end - begin <= 1)
            return;
        for (SortKey *key = begin; key != end; ++key)
            PackAt(*key, next);
        if (end - begin <= kSmallRun) {
            SortByText({begin, end, next});
            return;
        }
        if (std::any_of(begin + 1, end, [begin](const SortKey &key) { return key.chunk != begin->chunk; }))
            std::sort(begin, end, ByChunk);
        for (const Run &shared : RunsOfEqualChunks(begin, end, next))
            pending.push_back(shared);
    }

    /// A few keys, put in order by their texts from the depth on.
    void SortByText(Run run) const
    {
        std::sort(run.begin, run.end, [this, depth = run.depth](const SortKey &a, const SortKey &b) {
            if (a.chunk != b.chunk)
                return a.chunk < b.chunk;
            const QStringView restA(a.text + std::min(depth, a.length), a.length - std::min(depth, a.length));
            const QStringView restB(b.text + std::min(depth, b.length), b.length - std::min(depth, b.length));
            const int compared = restA.compare(restB, Qt::CaseSensitive);
            if (compared != 0)
                return (compared < 0) == ascending_;
            return a.word < b.word;
        });
    }

    const int bits_;
    const qsizetype units_;
    const bool ascending_;
};

int FieldIndex(WordField field)
{
    switch (field) {
    case WordField::Foreign: return 0;
    case WordField::Phonetic: return 1;
    case WordField::Kana: return 2;
    case WordField::Japanese: return 3;
    case WordField::Notes: return 4;
    default: return 5;
    }
}

}  // namespace

std::vector<qsizetype> SortOrder(const WordEntries &entries, WordField field, int direction)
{
    const qsizetype n = entries.size();
    std::vector<SortKey> keys = ULib::LargeVector<SortKey>(n);
    const int threads = SortThreads(n);
    const auto partBegin = [&](int part) { return n * part / threads; };

    // The keys are read side by side, each part of the words into its own pool.
    std::vector<KeyReader> readers(std::size_t(threads),
                                   KeyReader(entries, FieldIndex(field), field == WordField::Foreign));
    SideBySide(threads, [&](int part) {
        readers[std::size_t(part)].Read(partBegin(part), partBegin(part + 1), keys.data() + partBegin(part));
    });
    char16_t widest = 0;
    for (const KeyReader &reader : readers)
        widest = std::max(widest, reader.Widest());
    const KeySorter sorter(widest, direction);

    // The first units of every key, sorted side by side in parts and merged.
    SideBySide(threads, [&](int part) {
        SortKey *const begin = keys.data() + partBegin(part);
        SortKey *const end = keys.data() + partBegin(part + 1);
        for (SortKey *key = begin; key != end; ++key)
            sorter.PackAt(*key, 0);
        std::sort(begin, end, [](const SortKey &a, const SortKey &b) { return a.chunk < b.chunk; });
    });
    for (int merged = 1; merged < threads; ++merged)
        std::inplace_merge(keys.begin(), keys.begin() + partBegin(merged), keys.begin() + partBegin(merged + 1),
                           [](const SortKey &a, const SortKey &b) { return a.chunk < b.chunk; });

    // Keys sharing their first units are finished side by side, the largest stretches first.
    std::vector<KeySorter::Run> runs = KeySorter::RunsOfEqualChunks(keys.data(), keys.data() + n, 0);
    std::sort(runs.begin(), runs.end(),
              [](const KeySorter::Run &a, const KeySorter::Run &b) { return a.end - a.begin > b.end - b.begin; });
    std::atomic<std::size_t> nextRun{0};
    SideBySide(threads, [&](int) {
        for (std::size_t run = nextRun++; run < runs.size(); run = nextRun++)
            sorter.Finish(runs[run]);
    });

    std::vector<qsizetype> order = ULib::LargeVector<qsizetype>(n);
    for (std::size_t k = 0; k < keys.size(); ++k)
        order[k] = keys[k].word;
    return order;
}

std::vector<qsizetype> InverseOrder(const std::vector<qsizetype> &order)
{
    std::vector<qsizetype> inverse = ULib::LargeVector<qsizetype>(qsizetype(order.size()));
    for (std::size_t k = 0; k < order.size(); ++k)
        inverse[std::size_t(order[k])] = qsizetype(k);
    return inverse;
}
