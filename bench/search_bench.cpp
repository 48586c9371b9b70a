// Word-book search speed against iconv piped into grep -F, side by side: a generated folder of
// 1 000 books holding 1 000 000 words, searched for a Japanese text and for an ASCII text of
// the foreign field. The search is measured whole: reading, decoding, splitting, comparing and
// the result list's model taking the hits. Prints medians, hit counts and ratios.
#include "wordbook/WordBook.h"
#include "wordbook/WordBookFile.h"
#include "wordbook/WordSearch.h"
#include "wordbook/WordSearchModel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// 1 000 books of 1 000 words each give the 1 000 000 words the search walks through.
constexpr int kBooks = 1000;
constexpr int kWordsPerBook = 1000;

// Draws an index uniformly from 0 to size − 1, so the list must not be empty; every caller passes
// a fixed list.
QString Pick(const QStringList &list, QRandomGenerator &random)
{
    return list[int(random.bounded(list.size()))];
}

/// A foreign word of random syllables, now and then with a common ending.
QString ForeignWord(QRandomGenerator &random)
{
    // One to three syllables (bounded(3) gives 0 to 2, plus one), then an ending; four of the ten
    // endings are empty, and "tion" is drawn about once in ten, which gives the ASCII search its
    // hits.
    static const QStringList syllables{"ka", "re",  "mon", "ti",  "sta", "bel", "or",  "gu", "lin", "pre",
                                       "vo", "dis", "an",  "ter", "cu",  "ple", "men", "sa", "ri",  "do"};
    static const QStringList endings{"", "", "", "", "tion", "ment", "ness", "er", "ly", "ing"};
    QString word;
    for (int i = 1 + int(random.bounded(3)); i > 0; --i)
        word += Pick(syllables, random);
    return word + Pick(endings, random);
}

WordBook MakeBook(int index, QRandomGenerator &random)
{
    // The field order of each appended entry (foreign, phonetic, kana, Japanese, fifth field,
    // rest) is what the field numbers in the searches below refer to: 0 is the foreign word and 3
    // the Japanese.
    static const QStringList japanese{"学校",   "先生",   "勉強する", "食べる", "飲み物", "駅",   "天気", "旅行する",
                                      "図書館", "美しい", "速い",     "家族",   "仕事",   "映画", "音楽", "～に着く",
                                      "病院",   "買い物", "料理する", "友達",   "時間",   "新聞", "手紙", "空港"};
    static const QStringList kana{"カレモン", "ティスタ", "ベルオル", "グリン", "プレヴォ", "ディサン"};
    static const QStringList phonetic{"ˈkærəmən", "tɪˈstɑː", "ˈbɛlɔːr", "ˈɡuːlɪn", "prɪˈvoʊ", "dɪˈsæn"};
    WordBook book;
    book.Title = QStringLiteral("単語帳%1").arg(index);
    book.Group = QStringLiteral("G%1").arg(index % 20);
    book.TypeName = QStringLiteral("単語理解");
    for (int i = 0; i < kWordsPerBook; ++i) {
        // The Japanese text gets こと appended half the time, and the fifth field is filled for one
        // word in four.
        const QString jp = Pick(japanese, random) + (random.bounded(2) ? QStringLiteral("こと") : QString());
        book.Entries.append({ForeignWord(random),
                             Pick(phonetic, random),
                             Pick(kana, random),
                             jp,
                             random.bounded(4) ? QString() : QStringLiteral("例文あり#$0D二行目"),
                             {}});
    }
    return book;
}

// Takes the vector by value and sorts that copy; for the seven rounds below it returns element 3.
double MedianMs(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // A fixed seed makes the generated folder, and so the hit counts, the same on every run.
    QRandomGenerator random(2026);
    for (int i = 0; i < kBooks; ++i) {
        WordBook book = MakeBook(i, random);
        book.Folder = dir.path();
        book.FileName = QStringLiteral("book%1.utx").arg(i, 4, 10, QChar(u'0'));
        if (!WriteWordBook(book, nullptr))
            return 1;
    }
    // The file names are turned into full paths so that iconv can open them from any working
    // directory.
    QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.utx")}, QDir::Files);
    for (QString &file : files)
        file = dir.filePath(file);

    const struct {
        const char *what;
        int field;
        QString text;
    } searches[] = {{"Japanese 図書館", 3, QStringLiteral("図書館")}, {"foreign tion", 0, QStringLiteral("tion")}};
    std::printf("search over %d books of %d words\n", kBooks, kWordsPerBook);
    for (const auto &search : searches) {
        std::vector<double> ours, grep;
        qsizetype hits = 0;
        QByteArray grepLines;
        for (int round = 0; round < 7; ++round) {
            QElapsedTimer clock;
            clock.start();
            // The timed part covers construction, the folder search and the model taking the hits,
            // as a user would wait for it.
            WordSearch run(search.field, search.text);
            run.SearchFolder(dir.path());
            WordSearchModel model;
            model.ShowHits(run.TakeResult());
            ours.push_back(clock.nsecsElapsed() / 1e6);
            hits = model.rowCount();

            QProcess pipeline;
            pipeline.setProgram(QStringLiteral("sh"));
            // The search text goes in as $0 and the file paths as "$@", so neither is parsed by
            // the shell. grep -c counts matching lines of the whole decoded stream, header lines
            // included, so its count need not equal the model's row count.
            pipeline.setArguments({QStringLiteral("-c"),
                                   QStringLiteral("iconv -f UTF-16LE -t UTF-8 \"$@\" | grep -F -c -- \"$0\""),
                                   search.text});
            pipeline.setArguments(pipeline.arguments() + files);
            clock.restart();
            pipeline.start();
            // A timeout of -1 waits for as long as the pipeline runs.
            pipeline.waitForFinished(-1);
            grep.push_back(clock.nsecsElapsed() / 1e6);
            grepLines = pipeline.readAllStandardOutput().trimmed();
        }
        // A ratio above 1 means the search is slower than the pipeline: 300 ms against 150 ms
        // prints 2.00.
        const double a = MedianMs(ours), b = MedianMs(grep);
        std::printf("  %-16s search %7.1f ms (%lld rows)  iconv|grep -F %7.1f ms (%s lines)  ratio %.2f\n", search.what,
                    a, static_cast<long long>(hits), b, grepLines.constData(), a / b);
    }
    return 0;
}
