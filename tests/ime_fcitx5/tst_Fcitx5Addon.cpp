// The fcitx5 addon inside a real fcitx5 instance, driven through fcitx5's test frontend: the
// keys an application sends, and what it is given back (commits, keys passed on, preedit and
// candidate list).
#include "support/TempHome.h"

#include <fcitx-utils/log.h>
#include <fcitx-utils/testing.h>
#include <fcitx/addonmanager.h>
#include <fcitx/candidatelist.h>
#include <fcitx/inputcontextmanager.h>
#include <fcitx/inputmethodentry.h>
#include <fcitx/inputmethodgroup.h>
#include <fcitx/inputmethodmanager.h>
#include <fcitx/inputpanel.h>
#include <fcitx/instance.h>
#include <testfrontend_public.h>

#include <QFile>
#include <QTest>

#include <memory>

namespace {

/// The set the tests offer, written as the program writes its candidate file.
const char kSymbolSet[] = "A,00230,00593\nE,00601,00603\n";

/// Keys written as text: a character is its key (Shift for capitals and shifted signs);
/// {Esc} {BS} {Ret} {Tab} are those keys and {C-x} is Ctrl+x.
QList<fcitx::Key> Keys(const QString &text)
{
    // Each key in text order becomes one fcitx::Key, which Type() later sends as a press and then
    // a release.
    QList<fcitx::Key> keys;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A braced name that does not start with "C-" goes whole to fcitx::Key's string
        // constructor, so the tests write the names it takes, such as {Escape}, {BackSpace} and
        // {Return}.
        if (text[i] == u'{') {
            const qsizetype end = text.indexOf(u'}', i);
            const QString name = text.mid(i + 1, end - i - 1);
            // Setting i to the closing brace lets the loop's ++i resume just after it.
            i = end;
            // For {C-c}, the keysym is the code of the third character, 'c', and the state is Ctrl
            // alone.
            if (name.startsWith("C-"))
                keys << fcitx::Key(fcitx::KeySym(name.at(2).unicode()), fcitx::KeyState::Ctrl);
            else
                keys << fcitx::Key(name.toStdString());
            continue;
        }
        const QChar c = text[i];
        // Only capitals and the listed signs carry Shift, so 'A' is Shift+A while ']' and '\\' are
        // sent unshifted.
        const bool shifted = c.isUpper() || QStringLiteral("~^:\"|!?$<>").contains(c);
        const char16_t code = c.unicode();
        // Codes below 0x100 are their own keysym, and higher code points use X11's Unicode keysym
        // range: 'é' (0xE9) stays 0xE9, and 'ɑ' (0x251) becomes 0x01000251.
        keys << fcitx::Key(fcitx::KeySym(code < 0x100 ? code : 0x01000000 + code),
                           shifted ? fcitx::KeyStates(fcitx::KeyState::Shift) : fcitx::KeyStates());
    }
    return keys;
}

}  // namespace

// One fcitx5 instance and one input context serve every case, and init() puts the context back to
// a known state before each case.
class tst_Fcitx5Addon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once: the symbol set is on disk before the instance exists, and every later case reuses
    // the same instance, context and watchers.
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(home_.dataFolder() + "/Tbl"));
        WriteSymbolSet(kSymbolSet);
        // The addon from the build tree, fcitx5's test frontend and UI from the system.
        fcitx::Log::setLogRule("*=3");  // fcitx5 logs every key otherwise
        // The addon and data folders come from build-time macros, so the addon under test is the
        // build tree's and not an installed one.
        fcitx::setupTestingEnvironment(QUILL_FCITX5_ADDON_DIR, {QUILL_FCITX5_ADDON_DIR}, {QUILL_FCITX5_DATA_DIR});
        char arg0[] = "tst_Fcitx5Addon";
        char arg1[] = "--disable=all";
        char arg2[] = "--enable=testfrontend,testui,quillmaren";
        char *argv[] = {arg0, arg1, arg2};
        // Every addon is disabled except three, so no other addon can take keys; argc 3 matches
        // the three argv entries.
        instance_ = std::make_unique<fcitx::Instance>(3, argv);
        // Registered before initialize(), which loads the enabled addons.
        instance_->addonManager().registerDefaultLoader(nullptr);
        instance_->initialize();

        fcitx::InputMethodManager &methods = instance_->inputMethodManager();
        QVERIFY(methods.entry("quillmaren-accent"));
        QVERIFY(methods.entry("quillmaren-ipa"));
        QCOMPARE(methods.entry("quillmaren-ipa")->name(), "Quillmaren 発音記号");
        // The group is left holding only the two Quillmaren methods, which are all that Use()
        // switches between.
        fcitx::InputMethodGroup group = methods.currentGroup();
        group.inputMethodList().clear();
        group.inputMethodList().emplace_back("quillmaren-accent");
        group.inputMethodList().emplace_back("quillmaren-ipa");
        group.setDefaultInputMethod("");
        methods.setGroup(std::move(group));

        frontend_ = instance_->addonManager().addon("testfrontend");
        QVERIFY(frontend_);
        // The returned UUID addresses this context in every keyEvent call made by Type().
        uuid_ = frontend_->call<fcitx::ITestFrontend::createInputContext>("tst_Fcitx5Addon");
        ic_ = instance_->inputContextManager().findByUUID(uuid_);
        QVERIFY(ic_);
        // With the Preedit capability, pending text is reported as the client's preedit;
        // triggerShowsUnderlinedInTheApplicationOrInThePanel clears this flag for a moment to see
        // the panel instead.
        ic_->setCapabilityFlags(fcitx::CapabilityFlag::Preedit);
        ic_->focusIn();

        // What the application is given: commits, and the keys no input method took.
        commitWatch_ = instance_->watchEvent(
            fcitx::EventType::InputContextCommitString, fcitx::EventWatcherPhase::Default, [this](fcitx::Event &event) {
                // A commit's text is appended to typed_ in the order it arrives.
                typed_ += QString::fromStdString(static_cast<fcitx::CommitStringEvent &>(event).text());
            });
        passWatch_ = instance_->watchEvent(fcitx::EventType::InputContextKeyEvent,
                                           fcitx::EventWatcherPhase::PostInputMethod, [this](fcitx::Event &event) {
                                               const auto &key = static_cast<fcitx::KeyEvent &>(event);
                                               // Releases are skipped so each key counts once, and
                                               // Ctrl chords are skipped so that "]{C-c}e" yields
                                               // only "é".
                                               if (key.isRelease() || key.rawKey().states().test(fcitx::KeyState::Ctrl))
                                                   return;
                                               // BackSpace acts like an editor on typed_: in
                                               // "ab]{BackSpace}{BackSpace}", the first cancels the
                                               // trigger and the second passes on and removes 'b',
                                               // leaving "a".
                                               if (key.rawKey().sym() == FcitxKey_BackSpace)
                                                   typed_.chop(1);
                                               else
                                                   typed_ += QString::fromStdString(
                                                       fcitx::Key::keySymToUTF8(key.rawKey().sym()));
                                           });
    }

    // The watchers are released first and the context is destroyed through the frontend while the
    // instance still exists, because all of them belong to it.
    void cleanupTestCase()
    {
        commitWatch_.reset();
        passWatch_.reset();
        if (frontend_)
            frontend_->call<fcitx::ITestFrontend::destroyInputContext>(uuid_);
        instance_.reset();
    }

    // The accent method is selected first and the context is then reset, so no trigger or list
    // from an earlier case can leak into the next one.
    void init()
    {
        Use("quillmaren-accent");
        ic_->reset();
        typed_.clear();
    }

    void accentKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("preedit");
        // The trigger ']' followed by a letter commits the combined letter: "caf]e" gives "café".
        QTest::newRow("acute") << "caf]e" << QStringLiteral("café") << "";
        QTest::newRow("tilde and diaeresis") << "ma~nana \\o" << QStringLiteral("mañana ö") << "";
        // A trigger with nothing after it stays in the preedit and is not committed.
        QTest::newRow("trigger waits as preedit") << "ab]"
                                                  << "ab"
                                                  << "]";
        QTest::newRow("Escape cancels") << "]{Escape}e"
                                        << "e"
                                        << "";
        QTest::newRow("BackSpace cancels, then deletes") << "ab]{BackSpace}{BackSpace}"
                                                         << "a"
                                                         << "";
        // ']' followed by 'z' forms no pair and commits nothing, and the '!' after it passes
        // through unchanged.
        QTest::newRow("unknown pair types nothing") << "]z!"
                                                    << "!"
                                                    << "";
        // A Ctrl chord passes to the application while the trigger stays pending, so the 'e' that
        // follows still becomes "é".
        QTest::newRow("Ctrl chord passes, trigger stays") << "]{C-c}e" << QStringLiteral("é") << "";
    }

    void accentKeys()
    {
        QFETCH(QString, keys);
        Type(keys);
        QTEST(typed_, "text");
        QTEST(QString::fromStdString(ic_->inputPanel().clientPreedit().toString()), "preedit");
        // The accent method never opens a candidate list.
        QVERIFY(!ic_->inputPanel().candidateList());
    }

    void triggerShowsUnderlinedInTheApplicationOrInThePanel()
    {
        Type("]");
        const fcitx::Text &preedit = ic_->inputPanel().clientPreedit();
        QCOMPARE(QString::fromStdString(preedit.toString()), "]");
        QVERIFY(preedit.formatAt(0).test(fcitx::TextFormatFlag::Underline));
        // The trigger is never committed by fcitx5 on the application's behalf.
        QCOMPARE(QString::fromStdString(preedit.toStringForCommit()), "");

        // A client that cannot show a preedit sees it in fcitx5's panel.
        ic_->reset();
        // With no capabilities the client cannot show a preedit; the flag is restored right after
        // ']' is typed, and the pending trigger stays in the panel's preedit.
        ic_->setCapabilityFlags(fcitx::CapabilityFlags());
        Type("]");
        ic_->setCapabilityFlags(fcitx::CapabilityFlag::Preedit);
        QCOMPARE(QString::fromStdString(ic_->inputPanel().clientPreedit().toString()), "");
        QCOMPARE(QString::fromStdString(ic_->inputPanel().preedit().toString()), "]");
        // The trigger completes as usual, and the panel preedit empties once "é" is committed.
        Type("e");
        QCOMPARE(typed_, QStringLiteral("é"));
        QCOMPARE(QString::fromStdString(ic_->inputPanel().preedit().toString()), "");
    }

    void phoneticKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<int>("cursor");
        // A's list is the two symbols from kSymbolSet, followed by the letter itself as the last
        // choice.
        const QStringList a{"æ", "ɑ", "A"};
        QTest::newRow("Shift+letter opens its list") << "kA"
                                                     << "k" << a << 0;
        // Space moves the highlight from index 0 to 1 and commits nothing.
        QTest::newRow("space moves the highlight") << "A "
                                                   << "" << a << 1;
        QTest::newRow("space and Enter pick") << "A {Return}" << QStringLiteral("ɑ") << QStringList() << -1;
        // Slot numbers count from 1: in E's list (ə, ɛ, E), the digit 2 picks "ɛ".
        QTest::newRow("a digit picks its slot") << "E2" << QStringLiteral("ɛ") << QStringList() << -1;
        QTest::newRow("Escape closes unchosen") << "A {Escape}b"
                                                << "b" << QStringList() << -1;
        // Typing another key while the list is open first commits the highlighted "ɑ" and then the
        // 'n'.
        QTest::newRow("typing on takes the highlight") << "hA n" << QStringLiteral("hɑn") << QStringList() << -1;
        // No key here has a list in the phonetic method, so all of them reach the application
        // unchanged.
        QTest::newRow("keys without candidates pass") << "B]e"
                                                      << "B]e" << QStringList() << -1;
    }

    void phoneticKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, candidates);
        QFETCH(int, cursor);
        // init() selects the accent method, so each phonetic case switches first.
        Use("quillmaren-ipa");
        Type(keys);
        QTEST(typed_, "text");
        QCOMPARE(Candidates(), candidates);
        if (!candidates.isEmpty()) {
            const fcitx::CandidateList &list = *ic_->inputPanel().candidateList();
            QCOMPARE(list.cursorIndex(), cursor);
            // Labels count from 1 ("1. " for index 0), which matches the digit picks.
            QCOMPARE(QString::fromStdString(list.label(0).toString()), "1. ");
            QCOMPARE(QString::fromStdString(list.label(2).toString()), "3. ");
        }
    }

    void clickingACandidateCommitsIt()
    {
        Use("quillmaren-ipa");
        Type("xA");
        // Selecting index 1 commits "ɑ" and closes the list, just as picking it by keyboard would.
        ic_->inputPanel().candidateList()->candidate(1).select(ic_);
        QCOMPARE(typed_, QStringLiteral("xɑ"));
        QVERIFY(!ic_->inputPanel().candidateList());
        Type("{Return}");  // the list is closed: Enter is the application's again
        // The passed Return reaches typed_ through the watcher as its UTF-8 text, "\r".
        QCOMPARE(typed_, QStringLiteral("xɑ\r"));
    }

    void resetAndFocusOutDropWhatIsPending()
    {
        Type("]");
        // Each of reset, a focus change and (further down) a reset in the phonetic method drops
        // what is pending, so the next key behaves as if typed fresh.
        ic_->reset();
        QCOMPARE(QString::fromStdString(ic_->inputPanel().clientPreedit().toString()), "");
        Type("e");
        QCOMPARE(typed_, "e");

        Type("]");
        ic_->focusOut();
        ic_->focusIn();
        Type("o");
        QCOMPARE(typed_, "eo");

        Use("quillmaren-ipa");
        Type("A");
        ic_->reset();
        QVERIFY(!ic_->inputPanel().candidateList());
        // With the list closed, '2' picks nothing and passes as a digit.
        Type("2");
        QCOMPARE(typed_, "eo2");
    }

    void switchingInputMethodDropsTheTrigger()
    {
        // The trigger is left pending when the method changes, and the 'e' typed in the IPA method
        // passes through plainly.
        Type("]");
        Use("quillmaren-ipa");
        Type("e");
        Use("quillmaren-accent");
        QCOMPARE(typed_, "e");
        Type("o");
        QCOMPARE(typed_, "eo");
    }

    void aKeyFloodLosesNothingAndKeepsTheOrder()
    {
        const QString word = QStringLiteral("caf]e ma~nana ");
        // 800 repeats of 14 keys make 11 200 keys, each sent as a press and a release.
        Type(word.repeated(800));  // over 10 000 keys
        QCOMPARE(typed_, QStringLiteral("café mañana ").repeated(800));
    }

    void aChangedSymbolSetIsOfferedAtTheNextList()
    {
        Use("quillmaren-ipa");
        Type("A");
        QCOMPARE(Candidates(), (QStringList{"æ", "ɑ", "A"}));
        // The list is closed before the file changes, because an open list keeps the symbols it
        // was opened with.
        Type("{Escape}");
        WriteSymbolSet("A,00592\n");
        Type("A");
        // "A,00592" holds a single symbol, so the list is that one symbol followed by A.
        QCOMPARE(Candidates(), (QStringList{"ɐ", "A"}));
        Type("{Escape}");

        // An unusable file: the built-in set, and the keys keep working.
        WriteSymbolSet("");
        Type("A");
        QCOMPARE(Candidates(), (QStringList{"æ", "ɑ", "ɐ", "ɒ", "A"}));
        // Slot 4 of the built-in list is "ɒ".
        Type("4");
        QCOMPARE(typed_, QStringLiteral("ɒ"));
        // Every case shares this one file, so the test-wide set is written back for the cases that
        // run afterwards.
        WriteSymbolSet(kSymbolSet);
    }

private:
    void Use(const char *inputMethod)
    {
        instance_->setCurrentInputMethod(ic_, inputMethod, true);
        // The comparison confirms that the switch took effect on this context before any keys are
        // sent.
        QCOMPARE(instance_->inputMethod(ic_), inputMethod);
    }

    void Type(const QString &keys)
    {
        for (const fcitx::Key &key : Keys(keys)) {
            frontend_->call<fcitx::ITestFrontend::keyEvent>(uuid_, key, false);
            // The final argument marks the event as a release; a press and its release are sent
            // for every key.
            frontend_->call<fcitx::ITestFrontend::keyEvent>(uuid_, key, true);
        }
    }

    QStringList Candidates() const
    {
        QStringList candidates;
        // When no list is open the result is empty, which is what the phonetic cases compare
        // against in that situation.
        if (const auto list = ic_->inputPanel().candidateList())
            for (int i = 0; i < list->size(); ++i)
                candidates << QString::fromStdString(list->candidate(i).text().toString());
        return candidates;
    }

    void WriteSymbolSet(const QByteArray &text)
    {
        // Truncate empties the file first, so WriteSymbolSet("") leaves an empty file rather than
        // a missing one.
        QFile file(home_.dataFolder() + "/Tbl/ipa_cand1.txt");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // Declared before instance_, home_ is constructed first and destroyed last, so the data folder
    // outlives the instance.
    TempHome home_;
    std::unique_ptr<fcitx::Instance> instance_;
    // Points to an addon owned by the instance; it stays null if initTestCase fails before the
    // lookup, which is why cleanupTestCase checks it.
    fcitx::AddonInstance *frontend_ = nullptr;
    fcitx::ICUUID uuid_{};
    fcitx::InputContext *ic_ = nullptr;
    std::unique_ptr<fcitx::HandlerTableEntry<fcitx::EventHandler>> commitWatch_;
    std::unique_ptr<fcitx::HandlerTableEntry<fcitx::EventHandler>> passWatch_;
    // The text the application would show, rebuilt from commits, passed keys and BackSpaces.
    QString typed_;
};

QTEST_GUILESS_MAIN(tst_Fcitx5Addon)
#include "tst_Fcitx5Addon.moc"
