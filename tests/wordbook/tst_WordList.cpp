/*
 * Tests the word list rules: which field each column shows, how words sort, how a word moves to a
 * new place, what a word gives to a question, and how text is fitted into a width. Words builds
 * entries from foreign texts, and Foreign reads them back for comparison. WordsSharingBeginnings
 * passes its words through a book's bytes so that most of them are held as read file text.
 * PlainSortOrder is a plain stable sort that sortingPutsTextsInOrder compares SortOrder against.
 */
#include "wordbook/WordBookFile.h"
#include "wordbook/WordList.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

WordEntries Words(const QStringList &foreign)
{
    WordEntries entries;
    for (const QString &word : foreign)
        entries.append({word, {}, {}, QStringLiteral("訳") + word, {}, {}});
    return entries;
}

QStringList Foreign(const WordEntries &entries)
{
    QStringList words;
    for (const WordEntry &entry : entries.ToList())
        words << entry.Foreign;
    return words;
}

/// Words that share long beginnings, made of the given pieces, most of them read from a book's
/// file text (as an opened book holds them) and every tenth one changed afterwards (held whole).
WordEntries WordsSharingBeginnings(int count, const QStringList &pieces)
{
    // The generator is seeded with the count, so a data row gets the same words on every run.
    QRandomGenerator random(count);
    const QStringList beginnings{"", "a", "to look forward to the weekend and beyond ", "govern"};
    const auto word = [&] {
        QString text = beginnings[random.bounded(beginnings.size())];
        for (int n = random.bounded(7); n > 0; --n)
            text += pieces[random.bounded(pieces.size())];
        return text;
    };
    WordBook book;
    book.Title = QStringLiteral("t");
    for (int i = 0; i < count; ++i)
        book.Entries.append({word(), {}, {}, word(), {}, {}});
    // Writing the book and reading it back leaves the entries as an opened book holds them.
    QByteArray bytes = WordBookBytes(book);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    WordBook read;
    ReadWordBook(file, read);
    // Replacing entries 0, 10, 20 and so on mixes entries held whole with entries read from file
    // text.
    for (int i = 0; i < count; i += 10)
        read.Entries.replace(i, {word(), {}, {}, word(), {}, {}});
    return read.Entries;
}

/// The order as plainly stated: keys compared as texts, Foreign lowercased, equal keys in
/// their order.
std::vector<qsizetype> PlainSortOrder(const WordEntries &entries, int field, int direction)
{
    QStringList keys;
    for (qsizetype i = 0; i < entries.size(); ++i)
        keys << (field == 0 ? entries.FieldAt(i, field).toLower() : entries.FieldAt(i, field));
    std::vector<qsizetype> order(std::size_t(entries.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        // A case-sensitive QString::compare orders by UTF-16 code unit. Multiplying by -1 reverses
        // the order, while the stable sort still keeps equal keys in their first order in both
        // directions.
        return QString::compare(keys[a], keys[b], Qt::CaseSensitive) * direction < 0;
    });
    return order;
}

}  // namespace

/// The rules of the word list: columns by word order, sorting, moving, take-over, fitting.
class tst_WordList : public QObject
{
    Q_OBJECT

private slots:
    void columnsFollowTheWordOrder()
    {
        // The bool swaps which end Foreign and Japanese take: column 0 is Foreign when it is true
        // and Japanese when it is false, and column 4 the other way round.
        QCOMPARE(FieldOfColumn(0, true), WordField::Foreign);
        QCOMPARE(FieldOfColumn(4, true), WordField::Japanese);
        QCOMPARE(FieldOfColumn(0, false), WordField::Japanese);
        QCOMPARE(FieldOfColumn(4, false), WordField::Foreign);
        // The Number field is the given index plus one, so index 4 shows 5.
        QCOMPARE(FieldText({"go", "ɡoʊ", "ゴウ", "行く", "n", "r"}, WordField::Number, 4), QStringLiteral("5"));
        // Column 0 rises from 79 to 150 but keeps 500. Column 1 falls from 81 to 60, and column 5
        // keeps 800.
        QCOMPARE(BoundColumnWidth(0, 79), 150);
        QCOMPARE(BoundColumnWidth(0, 500), 500);
        QCOMPARE(BoundColumnWidth(1, 81), 60);
        QCOMPARE(BoundColumnWidth(5, 800), 800);
    }

    void sorting()
    {
        WordEntries words = Words({"banana", "Apple", "cherry", "apple", "Banana"});
        // Foreign sorts without case. In both directions, banana stays before Banana and Apple
        // before apple, as they stood in the input.
        SortEntries(words, WordField::Foreign, -1);  // the first sort of a column is descending
        QCOMPARE(Foreign(words), (QStringList{"cherry", "banana", "Banana", "Apple", "apple"}));
        SortEntries(words, WordField::Foreign, 1);
        QCOMPARE(Foreign(words), (QStringList{"Apple", "apple", "banana", "Banana", "cherry"}));
        // Kana compare by code unit: ア (U+30A2) before カ (U+30AB) before ｱ (U+FF71).
        WordEntries kana;
        for (const QString &k : {QStringLiteral("ｱ"), QStringLiteral("カ"), QStringLiteral("ア")})
            kana.append({k, {}, k, {}, {}, {}});
        SortEntries(kana, WordField::Kana, 1);
        QCOMPARE(Foreign(kana), (QStringList{"ア", "カ", "ｱ"}));
    }

    void sortingPutsTextsInOrder_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<QStringList>("pieces");
        // The pieces include a NUL, a double quote and its escape text #$22, so sorting must not
        // be thrown off by them.
        const QStringList latin{"a", "b", "A",  "Z",    "e", "é",  "É",
                                "ß", " ", "\"", "#$22", "#", "12", QString(QChar(0))};
        const QStringList everyScript =
            latin + QStringList{"İ", "あ", "ア", "ｱ", "語", QString::fromUtf8("\xF0\x9F\x98\x80"), "Σ"};
        // Many words are sorted side by side in parts; texts within Latin-1 are packed more
        // densely than others.
        QTest::addRow("a few Latin words") << 300 << latin;
        QTest::addRow("a few words of every script") << 300 << everyScript;
        QTest::addRow("many Latin words") << 60000 << latin;
        QTest::addRow("many words of every script") << 60000 << everyScript;
    }
    void sortingPutsTextsInOrder()
    {
        QFETCH(int, words);
        QFETCH(QStringList, pieces);
        const WordEntries entries = WordsSharingBeginnings(words, pieces);
        for (const auto &[field, index] : {std::pair{WordField::Foreign, 0}, std::pair{WordField::Japanese, 3}}) {
            for (const int direction : {1, -1}) {
                // SortOrder and the plain order are compared as whole lists of indexes, once per
                // field and direction.
                QVERIFY2(SortOrder(entries, field, direction) == PlainSortOrder(entries, index, direction),
                         qPrintable(QStringLiteral("field %1, direction %2").arg(index).arg(direction)));
            }
        }
    }

    void moving_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("number");  // the moved word's new number
        QTest::addColumn<QString>("order");
        // clang-format off
        QTest::addRow("3 above 10") << 3 << 10 << 9 << "1 2 4 5 6 7 8 9 3 10";
        QTest::addRow("3 above 1") << 3 << 1 << 1 << "3 1 2 4 5 6 7 8 9 10";
        QTest::addRow("10 above 2") << 10 << 2 << 2 << "1 10 2 3 4 5 6 7 8 9";
        // clang-format on
    }
    void moving()
    {
        QFETCH(int, from);
        QFETCH(int, before);
        WordEntries words = Words(QStringLiteral("1 2 3 4 5 6 7 8 9 10").split(u' '));
        QTEST(int(MoveEntry(words, from, before)), "number");
        QTEST(Foreign(words).join(u' '), "order");
        const auto targets = [](qsizetype k, qsizetype n) {
            QList<qsizetype> numbers;
            // Targets leave out k and k + 1, because placing a word before itself or before its
            // next word changes nothing. For k = 3 and n = 10 that leaves 1, 2 and 5 to 10.
            for (qsizetype row = 0; row < MoveTargetCount(k, n); ++row)
                numbers << MoveTargetAt(k, row);
            return numbers;
        };
        QCOMPARE(targets(3, 10), (QList<qsizetype>{1, 2, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(targets(10, 10), (QList<qsizetype>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(targets(1, 3), (QList<qsizetype>{3}));
        QVERIFY(targets(1, 2).isEmpty());
        QVERIFY(targets(1, 1).isEmpty());
    }

    void takeOver()
    {
        const WordEntry word{"good#$0Dbye", "ɡʊdˈbaɪ", "グッドバイ", "さようなら", {}, {}};
        // For W the second field is the phonetic text, or the kana when the bool is true. For B it
        // is empty. The foreign text has #$0D turned into CR LF.
        QCOMPARE(TakeOver(word, QuestionType::W, false).secondField, QStringLiteral("ɡʊdˈbaɪ"));
        QCOMPARE(TakeOver(word, QuestionType::W, true).secondField, QStringLiteral("グッドバイ"));
        QCOMPARE(TakeOver(word, QuestionType::B, false).secondField, QString());  // no phonetic text
        QCOMPARE(TakeOver(word, QuestionType::B, false).foreign, QStringLiteral("good\r\nbye"));
    }

    void fitting()
    {
        // Each character measures 10 px, so a width of 60 px holds six characters.
        const auto width = [](const QString &text) { return int(text.size()) * 10; };  // 10 px a character
        QCOMPARE(FitText("abc", 40, width), QStringLiteral("abc"));
        // The cut text plus ... fills the width: three letters and three dots make 60 px.
        QCOMPARE(FitText("abcdefgh", 60, width), QStringLiteral("abc..."));
        // At 20 px not even one letter fits with the dots, so only ... is left, even though it is
        // 30 px wide.
        QCOMPARE(FitText("abcdefgh", 20, width), QStringLiteral("..."));
        QCOMPARE(FitText("abcdefgh", 80, width), QStringLiteral("abcde..."));

        // A field of a megabyte is fitted with a few short measurements, not one per character.
        qsizetype measured = 0, calls = 0;
        // The measuring lambda counts its calls and the characters it measured, so that the cost
        // of a fit can be checked.
        const auto counting = [&](const QString &text) {
            ++calls;
            measured += text.size();
            return int(text.size()) * 10;
        };
        // Seven x and ... make the 100 px, from a text of 1,048,576 characters.
        QCOMPARE(FitText(QString(1 << 20, u'x'), 100, counting), QStringLiteral("xxxxxxx..."));
        QVERIFY(calls < 20);
        QVERIFY(measured < 20 * 1000);
    }
};

QTEST_APPLESS_MAIN(tst_WordList)
#include "tst_WordList.moc"
