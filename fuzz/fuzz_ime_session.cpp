// Arbitrary key events through the input-method session, in both modes: it commits only the
// table's letters, candidate symbols or what the key typed, its list's highlight lies inside
// the list, and a preedit is only ever a pending trigger.
#include "FuzzSupport.h"
#include "compose/ComposeTable.h"
#include "ime/ImeSession.h"

#include <QSet>

namespace {

/// Five bytes a key: what kind of keysym and its value, the modifiers and the release bit.
ImeKey KeyOf(const uint8_t *b)
{
    static constexpr std::uint32_t specials[] = {ImeKeysym::BackSpace, ImeKeysym::Tab,     ImeKeysym::Return,
                                                 ImeKeysym::Escape,    ImeKeysym::Left,    ImeKeysym::Up,
                                                 ImeKeysym::Right,     ImeKeysym::Down,    ImeKeysym::KeypadEnter,
                                                 0xffc2 /* F5 */,      0xffe1 /* Shift */, 0xff50 /* Home */};
    ImeKey key;
    switch (b[0] % 4) {
    case 0: key.keysym = 0x20 + b[1] % 95; break;
    case 1: key.keysym = specials[b[1] % std::size(specials)]; break;
    case 2: key.keysym = 0x01000000 + (b[1] | b[2] << 8 | (b[3] & 1) << 16); break;
    default: key.keysym = b[1] | b[2] << 8 | b[3] << 16; break;
    }
    key.modifiers = b[4] & (ImeShift | ImeLock | ImeControl | ImeAlt | ImeSuper);
    key.release = b[4] & 0x80;
    return key;
}

const QSet<QString> &TableLetters()
{
    static const QSet<QString> letters = [] {
        QSet<QString> all;
        for (QChar trigger : TriggerKeys)
            for (char16_t c = 0; c < 0x80; ++c)
                if (const QString result = ComposeResult(trigger, QChar(c)); !result.isEmpty())
                    all << result;
        return all;
    }();
    return letters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const CandidateTable candidates{{u'A', QStringLiteral("æɑɐɒA")}, {u':', QStringLiteral("ːˑ:")}};
    const bool phonetic = data[0] & 1;
    ImeSession session(phonetic ? ImeSession::Mode::Phonetic : ImeSession::Mode::Accent, candidates);
    QSet<QString> symbols;
    for (const QString &list : candidates)
        for (QChar symbol : list)
            symbols << QString(symbol);

    for (size_t i = 1; i + 5 <= size; i += 5) {
        const ImeKey key = KeyOf(data + i);
        const QString typed = ImeKeyText(key.keysym);
        const ImeAnswer answer = (data[i] & 0xf0) == 0xf0 ? session.Reset() : session.Key(key);
        const QString &commit = answer.commit;
        if (!commit.isEmpty()) {
            const bool fromTable = TableLetters().contains(commit) || symbols.contains(commit);
            const bool asTyped = commit == typed;
            const bool symbolThenTyped = phonetic && symbols.contains(commit.left(1)) && commit.mid(1) == typed;
            FUZZ_CHECK(fromTable || asTyped || symbolThenTyped);
        }
        FUZZ_CHECK(answer.candidates.isEmpty() ? answer.highlight == -1
                                               : answer.highlight >= 0 && answer.highlight < answer.candidates.size());
        FUZZ_CHECK(answer.preedit.isEmpty() ||
                   (!phonetic && answer.preedit.size() == 1 && IsTriggerKey(answer.preedit[0])));
        FUZZ_CHECK(!phonetic || answer.preedit.isEmpty());
        FUZZ_CHECK(phonetic || answer.candidates.isEmpty());
    }
    return 0;
}
