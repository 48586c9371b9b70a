/*
 * Tests SpeechPlayer against a fake speech engine and a fake audio output, driving it through
 * Speak, Stop and SuggestIpa and checking what the engine synthesised and what the output was
 * given to play. Synthesis results arrive through the event loop, so the tests wait with QTRY_ or
 * qWait before checking them. A word counts as being spoken until the output reports that it has
 * finished playing. The fixture's voice callback records every language code the player asks a
 * voice for.
 */
#include "speech/FakeSpeechEngine.h"
#include "speech/SpeechPlayer.h"
#include "support/FakeAudioOutput.h"

#include <QSignalSpy>
#include <QTest>

namespace {

/// A player over a fake engine and output that it owns; the test keeps plain pointers to them.
struct PlayerFixture {
    FakeSpeechEngine *engine = new FakeSpeechEngine;
    FakeAudioOutput *output = new FakeAudioOutput;
    QList<SpeechVoice> voicesAsked;
    // The player takes both fakes over through unique_ptr, so the raw pointers stay usable for the
    // fixture's lifetime; each voice handed out has rate 120 and is logged.
    SpeechPlayer player{std::unique_ptr<SpeechEngine>(engine), std::unique_ptr<AudioOutput>(output),
                        [this](const QString &code) {
                            SpeechVoice voice;
                            voice.languageCode = code;
                            voice.rate = 120;
                            voicesAsked.append(voice);
                            return voice;
                        }};
};

}  // namespace

class tst_SpeechPlayer : public QObject
{
    Q_OBJECT

private slots:
    void aWordIsSpokenUntilItPlaysOut()
    {
        PlayerFixture f;
        QSignalSpy changes(&f.player, &SpeechPlayer::SpeakingChanged);
        f.player.Speak("bonjour", "F");
        QVERIFY(f.player.IsSpeaking());
        QTRY_COMPARE(f.output->played.size(), 1);
        QCOMPARE(f.engine->spoken, QStringList{"bonjour"});
        // Seven letters at 80 ms each: the played length grows with the word, as the three-letter
        // word below expects 3 * 80.
        QCOMPARE(f.output->played.front().DurationMs(), 7 * 80);
        QVERIFY(f.player.IsSpeaking());
        f.output->FinishPlaying();
        QVERIFY(!f.player.IsSpeaking());
        // One change when speaking starts and one when the output reports the end of play.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(f.voicesAsked.back().languageCode, "F");
    }

    void aSuggestionDoesNotWaitBehindALongWordsSpeech()
    {
        PlayerFixture f;
        // The engine's synthesis then never returns on its own, so the speech stays busy until the
        // player cancels it.
        f.engine->speaksUntilCancelled = true;
        f.engine->ipa.insert("chat", "ʃˈa");
        f.player.Speak("a very long word", "F");
        QTRY_COMPARE(f.engine->spoken.size(), 1);  // its synthesis runs
        QVERIFY(!f.player.SuggestIpa("chat", "F").isEmpty());
        QTRY_VERIFY(!f.player.IsSpeaking());  // ended for the suggestion, nothing played
        QVERIFY(f.output->played.empty());
    }

    void aNewWordOrAStopEndsTheOneBefore()
    {
        PlayerFixture f;
        f.player.Speak("uno", "I");
        f.player.Speak("due", "I");
        QTRY_VERIFY(f.output->playing);
        // Gives a late result for the first word time to arrive, so a stale result would show up
        // as a second played entry.
        QTest::qWait(50);
        // Whatever the engine made of the first word, only the second is heard.
        QCOMPARE(f.output->played.size(), 1);
        QCOMPARE(f.output->played.front().DurationMs(), 3 * 80);
        QCOMPARE(f.player.LastSpoken(), "due");

        f.player.Stop();
        QVERIFY(!f.player.IsSpeaking());
        QVERIFY(!f.output->playing);
        f.player.Speak("tre", "I");
        // Stop comes straight after Speak, before the engine's result is delivered; the wait below
        // lets that result arrive so the check can see it is dropped.
        f.player.Stop();
        QTest::qWait(50);
        QCOMPARE(f.output->played.size(), 1);  // stopped before its speech came back
        QVERIFY(!f.player.IsSpeaking());
    }

    void whatIsMissingIsSaidInJapanese()
    {
        PlayerFixture f;
        f.engine->problems.insert("G", SpeechProblem::NoVoice);
        QVERIFY(f.player.SpeakingUnavailable("G").contains(u"ドイツ語の音声がありません"));
        QVERIFY(f.player.SuggestionUnavailable("E").isEmpty());
        f.player.Speak("Hallo", "G");
        QVERIFY(!f.player.IsSpeaking());

        f.output->hasDevice = false;
        QVERIFY(f.player.SpeakingUnavailable("E").contains(u"音声を出す装置"));
        QVERIFY(f.player.SuggestionUnavailable("E").isEmpty());  // suggesting needs no sound
        f.player.Speak("hello", "E");
        QTest::qWait(20);
        QVERIFY(f.engine->spoken.isEmpty());
    }

    void theSuggestionFollowsTheCatalogue()
    {
        PlayerFixture f;
        f.engine->ipa.insert("gato", "gˈato");
        const QString suggestion = f.player.SuggestIpa("gato", "S");
        QVERIFY(!suggestion.isEmpty());
        QVERIFY(!suggestion.contains(u'g'));
        QVERIFY(suggestion.contains(QChar(0x0261)));
        QVERIFY(f.player.SuggestIpa("   ", "S").isEmpty());
    }
};

QTEST_MAIN(tst_SpeechPlayer)
#include "tst_SpeechPlayer.moc"
