/*
 * Tests ImeSession key by key in its two modes: Accent, where a trigger key waits as preedit and
 * the next key composes an accented character, and Phonetic, where a shifted key with an entry in
 * the candidate table opens a list that later keys move through and pick from. Keys turns a
 * compact text notation into ImeKey presses, and Type feeds each press and a matching release to
 * the session, building what an application would show from the commits and the keys left
 * unconsumed. Accent results are checked against ComposeResult for each trigger and printable
 * ASCII pair, and the modifier tests map X state bits through ImeModifiersFromState.
 */
#include "compose/ComposeTable.h"
#include "ime/ImeSession.h"

#include <QTest>

namespace {

/// Keys written as text: a character is its key (its Latin-1 or Unicode keysym, Shift for
/// capitals and shifted signs as a keyboard sends them); {Esc} {BS} {Ret} {Tab} {Left} {Right}
/// {Up} {Down} {F5} {Shift} are those keys; {C-x} is Ctrl+x.
QList<ImeKey> Keys(const QString &text)
{
    QList<ImeKey> keys;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'{') {
            // The name runs to the closing brace; i jumps to that brace so the loop's increment
            // moves past it.
            const qsizetype end = text.indexOf(u'}', i);
            const QString name = text.mid(i + 1, end - i - 1);
            i = end;
            // F5 and Shift have no ImeKeysym name here, so their keysym values are written out.
            static const QHash<QString, std::uint32_t> named{
                {"Esc", ImeKeysym::Escape}, {"BS", ImeKeysym::BackSpace}, {"Ret", ImeKeysym::Return},
                {"Tab", ImeKeysym::Tab},    {"Left", ImeKeysym::Left},    {"Right", ImeKeysym::Right},
                {"Up", ImeKeysym::Up},      {"Down", ImeKeysym::Down},    {"F5", 0xffc2},
                {"Shift", 0xffe1}};
            // A Ctrl chord takes the character after "C-" as its keysym with only ImeControl set;
            // an unknown name becomes keysym 0, QHash::value's default.
            if (name.startsWith("C-"))
                keys << ImeKey{name.at(2).unicode(), ImeControl, false};
            else
                keys << ImeKey{named.value(name), 0, false};
            continue;
        }
        // A surrogate pair is combined into one code point, and i then steps over the low half, so
        // the emoji in the tests counts as one key.
        const char32_t code =
            text.at(i).isHighSurrogate() ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (code > 0xffff)
            ++i;
        // Upper-case letters and the listed signs carry ImeShift, as a keyboard would send them.
        const bool shifted = text[i].isUpper() || QStringLiteral("~^:\"|!?$<>").contains(text[i]);
        // Code points below 0x100 are their own keysym; higher ones use the X Unicode keysym form,
        // 0x01000000 plus the code point, so é stays 0xE9 and ɑ (U+0251) becomes 0x01000251.
        keys << ImeKey{code < 0x100 ? std::uint32_t(code) : 0x01000000 + code, shifted ? ImeShift : 0u, false};
    }
    return keys;
}

/// What an application shows after the keys: committed text, and the text of each key passed
/// on to it; the session's preedit and list as they show at the end.
struct Typed {
    QString text;
    QString preedit;
    QStringList candidates;
    // Stays -1 only when no key is typed; otherwise it is the last press's highlight.
    int highlight = -1;
};

// Committed text is appended first; a key the session did not consume reaches the application,
// where BackSpace removes the last character and any other key adds its text, while Ctrl chords
// add nothing. Preedit, candidates and highlight come from the last press.
Typed Type(ImeSession &session, const QString &keys)
{
    Typed typed;
    for (const ImeKey &key : Keys(keys)) {
        const ImeAnswer answer = session.Key(key);
        typed.text += answer.commit;
        if (!answer.consumed && !(key.modifiers & ImeControl)) {
            if (key.keysym == ImeKeysym::BackSpace)
                typed.text.chop(1);
            else
                typed.text += ImeKeyText(key.keysym);
        }
        // A release in between changes nothing.
        const ImeAnswer released = session.Key({key.keysym, key.modifiers, true});
        // A release must pass untouched and leave the preedit as the press left it; otherwise a
        // marker in the text makes the comparison fail.
        if (released.consumed || !released.commit.isEmpty() || released.preedit != answer.preedit)
            typed.text += QStringLiteral("<release changed the state>");
        typed.preedit = answer.preedit;
        typed.candidates = answer.candidates;
        typed.highlight = answer.highlight;
    }
    return typed;
}

CandidateTable SampleCandidates()
{
    // 'O' fills ten slots so that digit 0 reaches the tenth; 'A' has five, leaving its higher
    // slots empty.
    return {{u'A', QStringLiteral("æɑɐɒA")},
            {u'E', QStringLiteral("əɛɜE")},
            {u':', QStringLiteral("ːˑ:")},
            {u'O', QStringLiteral("ɔøœɒɵɞʊɤoO")}};
}

}  // namespace

/// The input session that IBus and fcitx5 engines drive: the trigger keys and the phonetic
/// candidates as the program's own fields and pads have them, key by key.
class tst_ImeSession : public QObject
{
    Q_OBJECT

private slots:
    void accentMode_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("preedit");
        QTest::newRow("acute") << "caf]e" << QStringLiteral("café") << "";
        QTest::newRow("tilde and diaeresis") << "ma~nana \\o" << QStringLiteral("mañana ö") << "";
        QTest::newRow("capital, shifted follow-up") << "]E^O" << QStringLiteral("ÉÔ") << "";
        QTest::newRow("trigger waits as preedit") << "ab]"
                                                  << "ab"
                                                  << "]";
        // Pressing a trigger twice types the trigger character itself.
        QTest::newRow("trigger twice types it") << "[["
                                                << "["
                                                << "";
        // An unknown pair drops both keys, and the next key types normally.
        QTest::newRow("unknown pair types nothing") << "]z!"
                                                    << "!"
                                                    << "";
        QTest::newRow("Escape cancels") << "]{Esc}e"
                                        << "e"
                                        << "";
        // The first BackSpace only removes the waiting trigger, so the second one deletes b.
        QTest::newRow("BackSpace cancels, then deletes") << "ab]{BS}{BS}"
                                                         << "a"
                                                         << "";
        // Return ends the trigger without reaching the application, so no \r appears.
        QTest::newRow("Return after a trigger ends it") << "]{Ret}"
                                                        << ""
                                                        << "";
        QTest::newRow("an arrow ends the trigger and moves") << "]{Left}e"
                                                             << "e"
                                                             << "";
        // A modifier pressed alone leaves the trigger waiting, and a Ctrl chord passes to the
        // application while the trigger stays pending.
        QTest::newRow("modifier alone keeps the trigger") << "]{Shift}E" << QStringLiteral("É") << "";
        QTest::newRow("Ctrl chord passes, trigger stays") << "]{C-c}e" << QStringLiteral("é") << "";
        // A character above U+FFFF cannot compose, so it cancels the trigger and is typed as one
        // key.
        QTest::newRow("outside the BMP ends the trigger whole") << QStringLiteral("]😀") << QStringLiteral("😀") << "";
        QTest::newRow("plain keys pass") << "Hello, world{Ret}"
                                         << "Hello, world\r"
                                         << "";
    }

    void accentMode()
    {
        QFETCH(QString, keys);
        ImeSession session(ImeSession::Mode::Accent);
        const Typed typed = Type(session, keys);
        QTEST(typed.text, "text");
        QTEST(typed.preedit, "preedit");
        // Accent mode opens no candidate list in any row.
        QVERIFY(typed.candidates.isEmpty());
    }

    void everyPairOfTheTableComposesAsInTheProgram()
    {
        // Loops over each trigger and every printable ASCII key from ! to ~, skips pairs
        // ComposeResult leaves empty, and types each pair into a fresh session so no earlier state
        // carries over.
        for (QChar trigger : TriggerKeys) {
            for (char16_t c = 0x21; c < 0x7f; ++c) {
                const QString expected = ComposeResult(trigger, QChar(c));
                if (expected.isEmpty())
                    continue;
                ImeSession session(ImeSession::Mode::Accent);
                QCOMPARE(Type(session, QString(trigger) + QChar(c)).text, expected);
            }
        }
    }

    void phoneticMode_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<int>("highlight");
        const QStringList a{"æ", "ɑ", "ɐ", "ɒ", "A"};
        // Shift+A opens A's five candidates with the first highlighted and commits nothing yet; k
        // has already typed through.
        QTest::newRow("Shift+letter opens its list") << "k" + QString("A") << "k" << a << 0;
        // Each space moves the highlight down by one: two spaces reach index 2, ɐ; five wrap past
        // the fifth back to æ.
        QTest::newRow("space moves, Enter picks") << "A  {Ret}" << QStringLiteral("ɐ") << QStringList() << -1;
        QTest::newRow("space wraps round") << "A     {Ret}" << QStringLiteral("æ") << QStringList() << -1;
        QTest::newRow("arrows move both ways")
            << "A{Down}{Down}{Up}{Ret}" << QStringLiteral("ɑ") << QStringList() << -1;
        // Digits pick by one-based slot: 4 is ɒ, 5 is A itself and 0 is the tenth, O's last; 7
        // lies past A's five, so the list stays open at 0.
        QTest::newRow("a digit picks its slot") << "A4" << QStringLiteral("ɒ") << QStringList() << -1;
        QTest::newRow("0 picks the tenth slot") << "O0"
                                                << "O" << QStringList() << -1;
        QTest::newRow("an empty slot picks nothing") << "A7"
                                                     << "" << a << 0;
        QTest::newRow("the last slot is the key itself") << "A5"
                                                         << "A" << QStringList() << -1;
        // Escape and BackSpace close the list without committing and are consumed, so BackSpace
        // leaves x in place.
        QTest::newRow("Escape closes unchosen") << "A {Esc}b"
                                                << "b" << QStringList() << -1;
        QTest::newRow("BackSpace closes unchosen") << "xA{BS}"
                                                   << "x" << QStringList() << -1;
        // A typing key commits the highlighted candidate before its own text: one space moves to
        // ɑ, then n commits it and types n.
        QTest::newRow("typing on takes the highlight") << "hA n" << QStringLiteral("hɑn") << QStringList() << -1;
        // Another key with candidates commits the open highlight æ and opens its own list.
        QTest::newRow("another key's list follows") << "A:" << QStringLiteral("æ") << QStringList{"ː", "ˑ", ":"} << 0;
        // A key with no text, such as F5, closes the list without choosing.
        QTest::newRow("a key that types nothing closes") << "A{F5}b"
                                                         << "b" << QStringList() << -1;
        QTest::newRow("keys without candidates pass") << "B:"
                                                      << "B" << QStringList{"ː", "ˑ", ":"} << 0;
        // A Ctrl chord passes without touching the list, so 2 then picks ɑ.
        QTest::newRow("Ctrl chord passes over an open list") << "A{C-v}2" << QStringLiteral("ɑ") << QStringList() << -1;
        // Phonetic mode composes nothing, so ] and e both pass as typed.
        QTest::newRow("no trigger composition here") << "]e"
                                                     << "]e" << QStringList() << -1;
    }

    void phoneticMode()
    {
        QFETCH(QString, keys);
        ImeSession session(ImeSession::Mode::Phonetic, SampleCandidates());
        const Typed typed = Type(session, keys);
        QTEST(typed.text, "text");
        QTEST(typed.candidates, "candidates");
        QTEST(typed.highlight, "highlight");
        // Phonetic mode shows no preedit in any row.
        QCOMPARE(typed.preedit, QString());
    }

    void resetDropsWhatIsPending()
    {
        ImeSession accent(ImeSession::Mode::Accent);
        Type(accent, "]");
        // Reset reports empty preedit and commit, and the next key starts fresh, so e stays a
        // plain e.
        const ImeAnswer reset = accent.Reset();
        QVERIFY(reset.preedit.isEmpty() && reset.commit.isEmpty());
        QCOMPARE(Type(accent, "e").text, "e");

        ImeSession phonetic(ImeSession::Mode::Phonetic, SampleCandidates());
        Type(phonetic, "A ");
        // Once the open list is reset, Return reaches the application as \r instead of picking a
        // candidate.
        QVERIFY(phonetic.Reset().candidates.isEmpty());
        QCOMPARE(Type(phonetic, "{Ret}").text, "\r");
    }

    void withoutACandidateTableEveryKeyPasses()
    {
        // Without a table, Shift+A and : pass as plain keys.
        ImeSession session(ImeSession::Mode::Phonetic);
        QCOMPARE(Type(session, "A:1").text, "A:1");
        // SetCandidates on a live session takes effect for the next key.
        session.SetCandidates(SampleCandidates());
        QCOMPARE(Type(session, "A").candidates.size(), 5);
        session.SetCandidates(std::nullopt);  // the file went: the open list closes
        QCOMPARE(Type(session, "{Ret}").text, "\r");
    }

    void theFrameworksModifierStateMakesChords_data()
    {
        QTest::addColumn<quint32>("state");  // X state bits as IBus and fcitx5 deliver them
        QTest::addColumn<bool>("chord");
        // Shift, Lock, Mod2, Mod3 and Mod5 type; Control, Mod1, Mod4 and the virtual Super, Hyper
        // and Meta bits make chords.
        QTest::newRow("Shift and Caps Lock type") << quint32(1u << 0 | 1u << 1) << false;
        QTest::newRow("Num Lock types") << quint32(1u << 4) << false;
        QTest::newRow("level five shift (Mod3) types") << quint32(1u << 5) << false;
        QTest::newRow("level three shift (Mod5) types") << quint32(1u << 7) << false;
        QTest::newRow("Control") << quint32(1u << 2) << true;
        QTest::newRow("Alt (Mod1)") << quint32(1u << 3) << true;
        QTest::newRow("Super (Mod4)") << quint32(1u << 6) << true;
        QTest::newRow("virtual Super") << quint32(1u << 26) << true;
        QTest::newRow("virtual Hyper") << quint32(1u << 27) << true;
        QTest::newRow("virtual Meta") << quint32(1u << 28) << true;
    }

    void theFrameworksModifierStateMakesChords()
    {
        QFETCH(quint32, state);
        QFETCH(bool, chord);
        // The same key e is tried under each state, chord or not.
        const ImeKey key{'e', ImeModifiersFromState(state), false};
        QCOMPARE(ImeIsChord(key), chord);
        ImeSession accent(ImeSession::Mode::Accent);
        // A trigger is left waiting first, so a typing key is consumed by composing while a chord
        // passes through unconsumed.
        accent.Key({']', 0, false});
        QCOMPARE(accent.Key(key).consumed, !chord);  // a chord passes; typing ends the trigger
        // Bit 0 of the state, Shift, must come through as ImeShift; the comparison holds with
        // ImeShift equal to that bit's value 1.
        QCOMPARE(ImeModifiersFromState(state) & ImeShift, state & 1u);
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(tst_ImeSession)
#include "tst_ImeSession.moc"
