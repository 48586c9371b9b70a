#pragma once

#include "wordbook/WordBook.h"

#include <QStringList>

/// A book of realistic words for the benchmarks: foreign words and phrases (each with an "e"),
/// IPA, katakana, Japanese, and notes on every third word. Each foreign word ends in a number:
/// the word's position, or with shuffledNumbers a number that puts nearly every word elsewhere
/// when the book is sorted.
inline WordBook MakeRealisticBook(int words, bool shuffledNumbers = false)
{
    const QStringList foreign{"government", "to look forward to the weekend", "nevertheless", "bread",
                              "I would like a coffee"};
    const QStringList phonetic{"ˈɡʌvərnmənt", "tə lʊk ˈfɔːrwərd tə ðə ˈwiːkɛnd", "ˌnɛvərðəˈlɛs", "brɛd",
                               "aɪ wʊd laɪk ə ˈkɔːfi"};
    const QStringList kana{"ガヴァンメント", "トゥ ルック フォーワード トゥ ザ ウィークエンド", "ネヴァザレス",
                           "ブレッド", "アイ ウッド ライク ア コーフィ"};
    const QStringList japanese{"政府", "週末を楽しみにする", "それにもかかわらず", "パン", "コーヒーをください"};
    WordBook book;
    book.Title = QStringLiteral("大きな単語帳");
    book.Group = QStringLiteral("01語彙");
    book.TypeName = QStringLiteral("単語理解");
    for (int i = 0; i < words; ++i) {
        const int k = i % 5;
        const int number = shuffledNumbers ? int((qint64(i) * 7919) % words) : i;
        book.Entries.append({foreign[k] + QString::number(number),
                             phonetic[k],
                             kana[k],
                             japanese[k],
                             i % 3 ? QString() : QStringLiteral("例文 \"quoted\"#$0D二行目"),
                             {}});
    }
    return book;
}
