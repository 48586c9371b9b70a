// The input-method session's cost per key, as an engine pays it inside IBus or fcitx5: the
// median over many runs of a realistic stretch of typing in each mode (accent: plain letters,
// triggers and their follow-ups with the releases between; phonetic: plain letters and key
// characters whose candidate list opens, moves and is picked from).
#include "MedianTime.h"
#include "ime/ImeSession.h"
#include "symbols/CandidateFile.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

QList<ImeKey> Press(const QString &text)
{
    QList<ImeKey> keys;
    for (QChar c : text) {
        const std::uint32_t keysym = c == u'\n' ? ImeKeysym::Return : c.unicode();
        const std::uint32_t shift = c.isUpper() || c == u':' ? ImeShift : 0u;
        keys << ImeKey{keysym, shift, false} << ImeKey{keysym, shift, true};
    }
    return keys;
}

/// Median microseconds per key event over the keys, in a fresh session each run.
double MicrosecondsPerKey(ImeSession::Mode mode, const std::optional<CandidateTable> &candidates,
                          const QList<ImeKey> &keys)
{
    static volatile qsizetype sink;  // keeps the answers from being optimised away
    const double ms = MedianMs(201, [&] {
        ImeSession session(mode, candidates);
        for (const ImeKey &key : keys)
            sink = sink + session.Key(key).candidates.size();
    });
    return ms * 1000 / keys.size();
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // The program's own default symbol set, from the source tree's table folder.
    const QString tbl = QStringLiteral(QUILL_SOURCE_DIR "/data/Tbl");
    const CandidateFileResult read = ReadCandidateFile(tbl, false);
    if (!read.table) {
        std::fprintf(stderr, "no candidate file in %s\n", qPrintable(QDir::toNativeSeparators(tbl)));
        return 1;
    }
    const QList<ImeKey> accent = Press(
        QStringLiteral("Je suis all]e au caf]e avec ma m\\ere; ma~nana ser]a otro d]ia. ^Etre ou ne pas ^etre.\n"));
    const QList<ImeKey> phonetic = Press(QStringLiteral("the cAt sAt 2on the mE  1t: hIz hous ER 3and:  \n"));
    std::printf("input-method session: %.2f us per key event in accent mode, %.2f us in phonetic mode "
                "(candidate lists included), median of 201 runs\n",
                MicrosecondsPerKey(ImeSession::Mode::Accent, read.table, accent),
                MicrosecondsPerKey(ImeSession::Mode::Phonetic, read.table, phonetic));
    return 0;
}
