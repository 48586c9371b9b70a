/*
 * Builds a one-line record of a session's word order and writes it as the whole content of the log
 * file in the given folder. LogShuffle picks how many rows to log, formats them with RandLogLine,
 * and writes them with WriteRandLog, running through runBusy for long books.
 */
#include "training/RandLog.h"

#include "lib/ULib.h"
#include "training/QuizSession.h"

QString RandLogLine(const QDateTime &when, const QLocale &locale, const QString &title, const QList<int> &order, int n)
{
    QString line = locale.toString(when.date(), QLocale::ShortFormat);
    if (when.time() != QTime(0, 0))
        line += u' ' + locale.toString(when.time(), QLocale::LongFormat);
    line += QStringLiteral(": ") + title + QStringLiteral(" : ");
    // Stops at the smaller of n and the order's length; rows are shown 1-based, so order {2,0}
    // with n 2 gives "3,1".
    for (int i = 0; i < n && i < order.size(); ++i) {
        if (i > 0)
            line += u',';
        line += QString::number(order[i] + 1);
    }
    return line;
}

std::optional<FileError> WriteRandLog(const QString &folder, const QString &line)
{
    const QString text = line + QStringLiteral("\r\n");
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        // Each UTF-16 code unit goes low byte, then high byte, after the FF FE byte-order mark.
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return ULib::WriteFileAtomically(folder + u'/' + RandLogFileName, bytes);
}

std::optional<FileError> LogShuffle(const QString &folder, const QuizSession &session, const BusyRunner &runBusy)
{
    // A review logs every row of its order; other sessions log only the first WordCount entries.
    const int logged = session.Review() ? int(session.Order().size()) : session.WordCount();
    std::optional<FileError> error;
    const auto write = [&] {
        const QString line =
            RandLogLine(QDateTime::currentDateTime(), QLocale::system(), session.Title(), session.Order(), logged);
        error = WriteRandLog(folder, line);
    };
    if (runBusy && logged >= LongLogWords)
        runBusy(QStringLiteral("単語の順番を記録しています…"), write);
    else
        write();
    return error;
}
