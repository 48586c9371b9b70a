// The writer's half of WordBookFile: a book's bytes, its atomic save and the stamp of its file.
#include "wordbook/WordBookFile.h"

#include "lib/ULib.h"

#include <QFileInfo>

#include <functional>

namespace {

/// Appends text to out in UTF-16 LE, the order of the book files.
void AppendUtf16Le(QByteArray &out, QStringView text)
{
    // QString holds UTF-16 in the machine's order; the file is little-endian.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        out.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    } else {
        for (QChar c : text) {
            out.append(char(c.unicode() & 0xFF));
            out.append(char(c.unicode() >> 8));
        }
    }
}

/// The bytes of a book, handed out in pieces of about a megabyte. Lines still in the file's
/// own form (canonical words and kept lines, each followed by CR LF in the text read) are
/// handed out straight from that text, many lines at a time: an unchanged book of a million
/// words is written nearly as fast as its bytes can be copied.
class BookByteStream
{
public:
    BookByteStream(QStringView text, const std::function<bool(const char *, qint64)> &out) : text_(text), out_(out)
    {
        buffer_.reserve(kPiece + 4096);
    }

    void Append(QStringView part)
    {
        FlushSpan();  // the lines before come first
        AppendUtf16Le(buffer_, part);
    }
    /// Ends a line made of appended parts.
    void EndLine()
    {
        AppendUtf16Le(buffer_, u"\r\n");
        if (buffer_.size() >= kPiece)
            FlushBuffer();
    }
    /// A whole line: taken from the text read where it stands there with its CR LF.
    void Line(QStringView line)
    {
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            const char16_t *begin = line.utf16();
            const char16_t *end = begin + line.size();
            const auto at = [](const char16_t *p) { return quintptr(p); };
            if (at(begin) >= at(text_.utf16()) && at(end + 2) <= at(text_.utf16() + text_.size()) && end[0] == u'\r' &&
                end[1] == u'\n') {
                if (spanEnd_ != begin) {
                    FlushSpan();
                    spanBegin_ = begin;
                }
                spanEnd_ = end + 2;
                return;
            }
        }
        FlushSpan();
        Append(line);
        EndLine();
    }
    /// Hands out what is left; false when a piece could not be written.
    bool Finish()
    {
        FlushSpan();
        FlushBuffer();
        return ok_;
    }

private:
    static constexpr qsizetype kPiece = qsizetype(1) << 20;

    void FlushBuffer()
    {
        if (!buffer_.isEmpty() && ok_)
            ok_ = out_(buffer_.constData(), buffer_.size());
        buffer_.clear();
    }
    void FlushSpan()
    {
        if (!spanBegin_)
            return;
        const auto *bytes = reinterpret_cast<const char *>(spanBegin_);
        const qint64 size = (spanEnd_ - spanBegin_) * 2;
        spanBegin_ = spanEnd_ = nullptr;
        // A short run (the words of a sorted book stand apart) joins the buffer; a long one
        // goes out as it stands.
        if (size < kPiece / 4) {
            buffer_.append(bytes, size);
            if (buffer_.size() >= kPiece)
                FlushBuffer();
            return;
        }
        FlushBuffer();
        if (ok_)
            ok_ = out_(bytes, size);
    }

    QStringView text_;
    const std::function<bool(const char *, qint64)> &out_;
    QByteArray buffer_;
    const char16_t *spanBegin_ = nullptr;
    const char16_t *spanEnd_ = nullptr;
    bool ok_ = true;
};

/// Hands out the bytes of a book (see WordBookBytes) in order; false when out failed.
bool StreamWordBook(const WordBook &book, const std::function<bool(const char *, qint64)> &out)
{
    if (!out("\xFF\xFE", 2))
        return false;
    const WordEntries &entries = book.Entries;
    BookByteStream stream(entries.Text(), out);
    for (const QString *header : {&book.Title, &book.Group, &book.TypeName}) {
        stream.Append(*header);
        stream.EndLine();
    }
    const auto field = [&stream](const QString &text) {
        if (text.contains(u'"'))
            stream.Append(ULib::EscapeQuotes(text));
        else
            stream.Append(text);
    };
    const auto keptLine = [&stream](QStringView line) { stream.Line(line); };
    qsizetype kept = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        entries.ForEachKeptLineBefore(i, kept, keptLine);
        // A word still in its file's form is written as it was read.
        if (const QStringView line = entries.CanonicalLine(i); !line.isNull()) {
            stream.Line(line);
            continue;
        }
        const WordEntry entry = entries.at(i);
        stream.Append(u"\"");
        field(entry.Foreign);
        stream.Append(u"\",\"");
        field(entry.Phonetic);
        stream.Append(u"\",\"");
        field(entry.Kana);
        stream.Append(u"\",\"");
        field(entry.Japanese);
        stream.Append(u"\",\"");
        field(entry.Notes);
        stream.Append(u"\",\"");
        field(entry.Reserve);
        stream.Append(u"\"");
        stream.EndLine();
    }
    entries.ForEachKeptLineBefore(entries.size(), kept, keptLine);
    return stream.Finish();
}

/// Writes a book to path atomically; beforeReplace as for ULib::WriteFileAtomically.
std::optional<FileError> SaveWordBook(const QString &path, const WordBook &book,
                                      const std::function<std::optional<FileError>()> &beforeReplace = {})
{
    return ULib::WriteFileAtomically(
        path,
        [&book](QIODevice &file) {
            return StreamWordBook(book,
                                  [&file](const char *data, qint64 size) { return ULib::WriteAll(file, data, size); });
        },
        beforeReplace);
}

}  // namespace

QByteArray WordBookBytes(const WordBook &book)
{
    QByteArray out;
    out.reserve(book.Entries.Text().size() * 2 + 64 * 1024);
    StreamWordBook(book, [&out](const char *data, qint64 size) {
        out.append(data, size);
        return true;
    });
    return out;
}

bool WriteWordBook(WordBook &book, FileError *error, bool overwriteChanges)
{
    if (book.FileName.isEmpty())
        return true;
    book.TypeName = CurrentTypeName(book.TypeName);
    // Another program's save that lands while the book is written is not replaced unasked:
    // the file must still have the stamp the book was read or last written with.
    const auto stillOurs = [&book]() -> std::optional<FileError> {
        if (ChangedSinceRead(book))
            return FileError::Because(FileError::Code::CannotWrite, book.Path(), FileError::Reason::ChangedElsewhere);
        return std::nullopt;
    };
    const std::optional<FileError> failure =
        SaveWordBook(book.Path(), book, overwriteChanges ? std::function<std::optional<FileError>()>() : stillOurs);
    if (!failure) {
        NoteFileStamp(book);
        return true;
    }
    if (error)
        *error = *failure;
    return false;
}

bool ChangedSinceRead(const WordBook &book)
{
    if (!book.IsOpen() || book.FileSize < 0)
        return false;
    const QFileInfo info(book.Path());
    return info.exists() && (info.size() != book.FileSize || info.lastModified() != book.FileModified);
}

bool CreateWordBookFile(const QString &path, const QString &title, const QString &group, const QString &typeName,
                        FileError *error, const QList<WordEntry> &words)
{
    WordBook book;
    book.Title = title;
    book.Group = group;
    book.TypeName = typeName;
    book.Entries = words;
    const std::optional<FileError> failure = SaveWordBook(path, book);
    if (failure && error)
        *error = *failure;
    return !failure;
}

void NoteFileStamp(WordBook &book)
{
    const QFileInfo info(book.Path());
    book.FileSize = info.size();
    book.FileModified = info.lastModified();
}
