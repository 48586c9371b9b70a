/*
 * Reads training books from disk. ReadTrainingBook checks the path, the size cap and read errors
 * before decoding the bytes and splitting them into lines. ReadTrainingBookLines wraps it so that
 * a large file can be read through a busy runner. ListTrainingBooks turns each book file's header
 * into an entry for the question-choice box.
 */
#include "training/TrainingBook.h"

#include "lib/ULib.h"
#include "wordbook/BookFolder.h"
#include "wordbook/OpenBook.h"
#include "wordbook/WordBookFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TrainingBookRead ReadTrainingBook(const QString &path)
{
    // A named pipe would wait for a writer and a device may never end: neither is opened.
    const QFileInfo info(path);
    // A missing path is not stopped here: it falls through to the open, which reports it as a read
    // error.
    if (info.exists() && !info.isFile())
        return {{}, FileError::Because(FileError::Code::Unreadable, path, FileError::Reason::NotRegularFile)};
    QFile file(path);
    if (file.size() > MaxWordBookBytes)
        return {{}, FileError::TooLargeFile(path, MaxWordBookBytes)};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, FileError::CannotRead(file)};
    // The read is capped at MaxWordBookBytes, so a file that grew after the size check still
    // yields no more than the cap.
    const QByteArray bytes = file.read(qMin(file.size(), MaxWordBookBytes));
    if (file.error() != QFileDevice::NoError)
        return {{}, FileError::CannotRead(file)};
    return {SplitBookLines(ULib::DecodeTextBytes(bytes)), std::nullopt};
}

QStringList ReadTrainingBookLines(const QString &path, const BusyRunner &runBusy)
{
    QStringList lines;
    const auto read = [&lines, &path] { lines = ReadTrainingBook(path).lines; };
    if (runBusy && QFileInfo(path).size() >= OpenBook::kLongReadBytes)
        runBusy(QStringLiteral("単語帳を読み込んでいます…"), read);
    else
        read();
    return lines;
}

QList<TrainingBookItem> ListTrainingBooks(const QString &folder)
{
    QList<TrainingBookItem> items;
    for (const QString &file : BookFileNames(folder)) {
        const WordBookHeader header = ReadWordBookHeader(folder + u'/' + file);
        // The first three lines are the header, so a book of four lines holds one word and is
        // captioned （1個）.
        if (header.lineCount <= 3)
            continue;
        items.append({file, header.title,
                      QStringLiteral("　%1　[%2]　・・・　[%3]　・・・　（%4個）")
                          .arg(header.title, header.group, header.typeName, QString::number(header.lineCount - 3))});
    }
    return items;
}
