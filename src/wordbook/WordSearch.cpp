#include "wordbook/WordSearch.h"

#include "lib/LargeBuffers.h"
#include "wordbook/BookFolder.h"
#include "wordbook/TextScan.h"
#include "wordbook/WordBookFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

/// Where the line after a break at index at begins (a CR LF pair is one break).
qsizetype AfterBreak(const char16_t *data, qsizetype at, qsizetype n)
{
    if (at >= n)
        return n;
    return data[at] == u'\r' && at + 1 < n && data[at + 1] == u'\n' ? at + 2 : at + 1;
}

}  // namespace

WordSearch::WordSearch(int field, QString text) : field_(field >= 0 && field <= 4 ? field : 0), text_(std::move(text))
{
}

WordSearch::~WordSearch() = default;

void WordSearch::SearchFolder(const QString &folder)
{
    for (const QString &file : BookFileNames(folder))
        SearchFile(folder + u'/' + file);
}

void WordSearch::SearchFile(const QString &path)
{
    if (text_.isEmpty())
        return;
    if (!QFileInfo(path).isFile())
        return;  // a named pipe would wait for a writer; a device has no end
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable_ << FileError::CannotRead(file);
        return;
    }
    const qint64 size = file.size();
    if (size > MaxWordBookBytes) {
        unreadable_ << FileError::TooLargeFile(path, MaxWordBookBytes);
        return;
    }
    // The text is read straight into a string of code units, after FF FE when the file begins
    // with it; the string is reused for the next book unless this one has hits.
    const QByteArray mark = file.peek(2);
    const qint64 skip = mark.size() == 2 && uchar(mark[0]) == 0xFF && uchar(mark[1]) == 0xFE ? 2 : 0;
    if (skip && !file.skip(skip)) {
        unreadable_ << FileError::CannotRead(file);
        return;
    }
    buffer_.resize(qsizetype((size - skip) / 2));
    ULib::PreferHugePages(buffer_.data(), buffer_.size() * 2);
    const qint64 read = file.read(reinterpret_cast<char *>(buffer_.data()), buffer_.size() * 2);
    if (read < 0) {
        unreadable_ << FileError::CannotRead(file);
        return;
    }
    buffer_.resize(qsizetype(read / 2));
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
        for (QChar &c : buffer_)
            c = QChar(char16_t((c.unicode() >> 8) | (c.unicode() << 8)));
    }
    SearchText(std::exchange(buffer_, {}), QFileInfo(path).fileName());
}

void WordSearch::SearchText(QString bookText, const QString &fileName)
{
    // The hits' places are 32 bits; a file longer than a book may be is told before this.
    static_assert(MaxWordBookBytes / 2 <= std::numeric_limits<qint32>::max());
    if (text_.isEmpty() || bookText.size() > MaxWordBookBytes / 2)
        return;
    const QStringView text(bookText);
    const char16_t *data = text.utf16();
    const qsizetype n = text.size();
    // The header: title, group and type name. A book has at least these three lines.
    qsizetype bodyStart = 0;
    qsizetype titleEnd = 0;
    for (int line = 0; line < 3; ++line) {
        if (bodyStart >= n) {
            buffer_ = std::move(bookText);
            return;
        }
        const qsizetype end = TextScan::FindBreak(data, bodyStart, n);
        if (line == 0)
            titleEnd = end;
        bodyStart = AfterBreak(data, end, n);
    }
    const qsizetype book = books_.size();
    books_.append({text.first(qMin(titleEnd, MaxListedHeaderLength)).toString(), fileName});
    const qsizetype hitsBefore = exact_.size() + partial_.size();

    // Only the lines that hold the search text are looked at; the line numbers in between are
    // counted, not split. A text with a quote may match a field that doubles it in the file
    // ("" for "): then every line is looked at.
    const bool everyLine = text_.contains(u'"');
    const auto nextCandidate = [&](qsizetype from) {
        if (everyLine)
            return from < n ? from : qsizetype(-1);
        return TextScan::FindText(data, from, n, text_);
    };
    // A hit is numbered as the word list numbers its word: lines that are no word (a blank
    // line) are counted out.
    qsizetype next = bodyStart;  // where the next line starts
    qsizetype wordsBefore = 0;   // words on the lines before next
    const auto countWords = [&](qsizetype from, qsizetype to) {
        for (qsizetype end = from; from < to; from = AfterBreak(data, end, n)) {
            end = TextScan::FindBreak(data, from, to);
            wordsBefore += IsWordLine(text, from, end - from);
        }
    };
    for (qsizetype at = nextCandidate(next); at >= 0; at = nextCandidate(next)) {
        qsizetype lineStart = at;
        while (lineStart > next && data[lineStart - 1] != u'\r' && data[lineStart - 1] != u'\n')
            --lineStart;
        countWords(next, lineStart);
        const qsizetype lineEnd = TextScan::FindBreak(data, at, n);
        if (IsWordLine(text, lineStart, lineEnd - lineStart)) {
            LookAtLine(text, lineStart, lineEnd - lineStart, book, wordsBefore + 1);
            ++wordsBefore;
        }
        next = AfterBreak(data, lineEnd, n);
    }
    // A book with hits keeps its text for them; another's goes on to hold the next book.
    if (exact_.size() + partial_.size() > hitsBefore) {
        texts_.append(std::move(bookText));
    } else {
        texts_.append(QString());
        buffer_ = std::move(bookText);
    }
}

void WordSearch::LookAtLine(QStringView text, qsizetype start, qsizetype length, qsizetype book, qsizetype number)
{
    const std::optional<StoredField> field = StoredWordLineField(text.sliced(start, length), field_);
    if (!field)
        return;
    bool exact = false, found = false;
    if (field->doubled) {
        const QString value = field->text.toString().replace(QStringLiteral("\"\""), QStringLiteral("\""));
        exact = value == text_;
        found = exact || value.contains(text_);
    } else {
        exact = field->text == text_;
        found = exact || field->text.contains(text_);
    }
    if (found)
        (exact ? exact_ : partial_).append({qint32(book), qint32(number), exact, qint32(start), qint32(length)});
}

WordSearchResult WordSearch::TakeResult()
{
    WordSearchResult result;
    result.books = std::exchange(books_, {});
    result.texts = std::exchange(texts_, {});
    // The last exact hit found comes first; the partial ones follow in the order found.
    result.hits = std::exchange(partial_, {});
    result.hits.insert(0, exact_.size(), WordSearchHit{});
    std::reverse_copy(exact_.begin(), exact_.end(), result.hits.begin());
    exact_.clear();
    return result;
}
