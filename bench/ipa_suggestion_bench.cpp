// How close the suggested IPA comes to the sample books: for every single-word entry of the
// vocabulary books (type 単語理解) in scripts/samples/<Language>.txt, the engine's IPA before
// and after the convention layer against the book's IPA, stress marks left out of both. Prints
// per language the entries, the exact matches and the matches within an edit distance of two
// code points. "--misses" lists every entry whose suggestion differs from the book, stress
// marks included.
#include "speech/IpaConventions.h"
#include "speech/espeak/EspeakEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One vocabulary line of a sample book: its foreign word and its IPA, the IPA already put through
// PadTypedForm so it matches the form the suggestion is compared in.
struct Entry {
    QString word;
    QString ipa;
};

/// The single-word entries of the vocabulary books of one language's sample source.
std::vector<Entry> ReadEntries(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Entry> entries;
    // Set by a "type = " line and cleared by every "[" header, so only entry lines after a 単語理解
    // type line in the same section are read.
    bool vocabulary = false;
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            vocabulary = false;
        } else if (!line.contains(u'|')) {
            if (line.startsWith(QStringLiteral("type = ")))
                vocabulary = line.mid(7).trimmed() == QStringLiteral("単語理解");
        } else if (vocabulary) {
            // Fields come from the untrimmed line; only lines of exactly five fields whose word
            // has no space count, so phrases such as "to look forward to the weekend" are skipped.
            const QStringList fields = raw.split(u'|');
            const QString word = fields.value(0).trimmed();
            if (fields.size() == 5 && !word.contains(u' '))
                entries.push_back({word, PadTypedForm(fields[1].trimmed())});
        }
    }
    return entries;
}

QString WithoutStress(QString ipa)
{
    // Drops the primary (U+02C8) and secondary (U+02CC) stress marks; every other mark stays and
    // counts in the distance.
    ipa.remove(QChar(0x02C8));
    ipa.remove(QChar(0x02CC));
    return ipa;
}

/// Levenshtein distance in code points.
qsizetype Distance(const QString &a, const QString &b)
{
    // Works on UCS-4 so that a character outside the BMP counts as one. A single row is kept:
    // after row i, row[j] is the distance from x's first i code points to y's first j.
    const QList<uint> x = a.toUcs4(), y = b.toUcs4();
    std::vector<qsizetype> row(y.size() + 1);
    for (qsizetype j = 0; j <= y.size(); ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= x.size(); ++i) {
        // diagonal carries the previous row's value at j-1, which is overwritten before it is
        // needed. For example, "brɛd" against "bred" gives 1.
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= y.size(); ++j) {
            const qsizetype above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

struct Score {
    int exact = 0;
    int withinTwo = 0;

    void Add(const QString &suggestion, const QString &book)
    {
        const qsizetype distance = Distance(WithoutStress(suggestion), WithoutStress(book));
        // A distance of 0 counts in both figures, so withinTwo is never below exact.
        exact += distance == 0;
        withinTwo += distance <= 2;
    }
};

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const bool misses = arguments.contains(QStringLiteral("--misses"));
    // The last argument not starting with "-" replaces the built-in samples folder. A "--misses"
    // argument never does.
    QString folder = QStringLiteral(QUILL_SAMPLES_DIR);
    for (const QString &argument : arguments)
        if (!argument.startsWith(u'-'))
            folder = argument;

    struct Language {
        const char *name;
        const char *code;
    };
    const Language languages[] = {{"English", "E"}, {"Italian", "I"},    {"French", "F"},
                                  {"Spanish", "S"}, {"Portuguese", "P"}, {"German", "G"}};
    EspeakEngine engine;
    std::printf("%-11s %7s   %-22s   %-22s\n", "language", "entries", "engine: exact / <=2", "suggestion: exact / <=2");
    int failures = 0;
    for (const Language &language : languages) {
        const std::vector<Entry> entries =
            ReadEntries(QDir(folder).filePath(QString::fromLatin1(language.name) + ".txt"));
        // A language with no entries ends the run with 1, before any percentage divides by its
        // count of zero.
        if (entries.empty()) {
            std::fprintf(stderr, "no entries for %s under %s\n", language.name, qPrintable(folder));
            return 1;
        }
        SpeechVoice voice;
        voice.languageCode = QString::fromLatin1(language.code);
        Score raw, suggested;
        for (const Entry &entry : entries) {
            const QString engineIpa = engine.EngineIpa(entry.word, voice);
            // The raw engine IPA and its convention form are both scored against the same book
            // IPA, which gives the table's two column pairs.
            const QString suggestion = CatalogueIpa(engineIpa, voice);
            raw.Add(engineIpa, entry.ipa);
            suggested.Add(suggestion, entry.ipa);
            // Unlike the score, this test keeps stress marks, so a line tagged "(stress only)" can
            // still be an exact match in the table.
            if (misses && suggestion != entry.ipa)
                std::printf("  %-16s book %-18s suggestion %-18s engine %s%s\n", qPrintable(entry.word),
                            qPrintable(entry.ipa), qPrintable(suggestion), qPrintable(engineIpa),
                            WithoutStress(suggestion) == WithoutStress(entry.ipa) ? "   (stress only)" : "");
        }
        const int n = int(entries.size());
        // Met when at least half are exact and at least four fifths are within two. For n = 10
        // that needs 5 exact and 8 within two.
        const bool met = suggested.exact * 2 >= n && suggested.withinTwo * 5 >= n * 4;
        failures += !met;
        std::printf("%-11s %7d   %4d (%3d%%) / %3d (%3d%%)   %4d (%3d%%) / %3d (%3d%%)   %s\n", language.name, n,
                    raw.exact, raw.exact * 100 / n, raw.withinTwo, raw.withinTwo * 100 / n, suggested.exact,
                    suggested.exact * 100 / n, suggested.withinTwo, suggested.withinTwo * 100 / n,
                    met ? "goal met" : "below the goal (50 % exact, 80 % within two)");
    }
    // 2 means at least one language fell below the goal. 1 is returned earlier only for a language
    // with no entries.
    return failures ? 2 : 0;
}
