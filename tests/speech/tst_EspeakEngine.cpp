/*
 * Exercises the eSpeak-backed speech engine with installed data and with missing or damaged data.
 * A voice is built from a language code and a speaking rate; Synthesize turns text into PCM
 * samples while watching an atomic cancel flag, ProblemFor reports why a voice cannot speak, and
 * EngineIpa returns the engine's phonetic transcription. Whether ESPEAK_DATA_PATH is set decides
 * which slots run: the usual ones skip when it is, withoutData runs only when it is, and
 * withoutOneDictionary sets it itself, so it has to run alone.
 */
#include "speech/espeak/EspeakEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Rate 140 unless a test varies it.
SpeechVoice VoiceOf(const QString &code, int rate = 140)
{
    SpeechVoice voice;
    voice.languageCode = code;
    voice.rate = rate;
    return voice;
}

double Rms(const Pcm &pcm)
{
    double sum = 0;
    for (qint16 sample : pcm.samples)
        sum += double(sample) * sample;
    // Root mean square of the samples; an empty buffer gives 0 instead of dividing by zero.
    return pcm.samples.empty() ? 0 : std::sqrt(sum / double(pcm.samples.size()));
}

bool DataRedirected()
{
    return qEnvironmentVariableIsSet("ESPEAK_DATA_PATH");
}

}  // namespace

class tst_EspeakEngine : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageSpeaksAWord_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("word");
        QTest::newRow("English") << "E"
                                 << "vocabulary";
        QTest::newRow("Italian") << "I"
                                 << "grazie";
        QTest::newRow("French") << "F"
                                << "grenouille";
        QTest::newRow("Spanish") << "S"
                                 << "mañana";
        QTest::newRow("Portuguese") << "P"
                                    << "obrigado";
        QTest::newRow("German") << "G"
                                << "Brötchen";
    }
    void everyLanguageSpeaksAWord()
    {
        if (DataRedirected())
            QSKIP("the engine's data is redirected");
        QFETCH(QString, code);
        QFETCH(QString, word);
        EspeakEngine engine;
        QCOMPARE(engine.ProblemFor(VoiceOf(code)), SpeechProblem::None);
        // The flag is const and false, so nothing can cancel this run.
        const std::atomic_bool cancel = false;
        const Pcm pcm = engine.Synthesize(word, VoiceOf(code), cancel);
        QVERIFY(pcm.sampleRate >= 8000);
        // A word of one to four syllables: between a fifth of a second and three seconds,
        // and audible rather than silence.
        QVERIFY2(pcm.DurationMs() > 200 && pcm.DurationMs() < 3000, qPrintable(QString::number(pcm.DurationMs())));
        // An RMS above 300 on 16-bit samples tells speech from near-silence.
        QVERIFY2(Rms(pcm) > 300, qPrintable(QString::number(Rms(pcm))));
        QVERIFY(!engine.EngineIpa(word, VoiceOf(code)).isEmpty());
    }

    void speedAndCancellationAreHonoured()
    {
        if (DataRedirected())
            QSKIP("the engine's data is redirected");
        EspeakEngine engine;
        const std::atomic_bool goOn = false;
        const qint64 slow = engine.Synthesize("Guten Morgen", VoiceOf("G", 80), goOn).DurationMs();
        const qint64 fast = engine.Synthesize("Guten Morgen", VoiceOf("G", 300), goOn).DurationMs();
        // The phrase at rate 80 must last more than twice as long as at rate 300.
        QVERIFY2(slow > fast * 2, qPrintable(QStringLiteral("%1 %2").arg(slow).arg(fast)));
        const std::atomic_bool stop = true;
        // A flag already set before the call gives no samples.
        QVERIFY(engine.Synthesize("Guten Morgen", VoiceOf("G"), stop).IsEmpty());
        // The varieties are voices of their own.
        SpeechVoice british = VoiceOf("E");
        british.otherVariety = true;
        QCOMPARE(engine.ProblemFor(british), SpeechProblem::None);
        // Different IPA for the same word shows the variety picks another voice.
        QVERIFY(engine.EngineIpa("tomato", british) != engine.EngineIpa("tomato", VoiceOf("E")));
    }

    /// Run with ESPEAK_DATA_PATH naming an empty folder: the engine reports the missing data
    /// and neither speaks nor hangs.
    void withoutData()
    {
        if (!DataRedirected())
            QSKIP("run with ESPEAK_DATA_PATH naming an empty folder");
        EspeakEngine engine;
        QCOMPARE(engine.ProblemFor(VoiceOf("F")), SpeechProblem::NoData);
        const std::atomic_bool goOn = false;
        QVERIFY(engine.Synthesize("bonjour", VoiceOf("F"), goOn).IsEmpty());
        QVERIFY(engine.EngineIpa("bonjour", VoiceOf("F")).isEmpty());
    }

    /// Run alone with QUILL_TEST_OWN_SPEECH_DATA set (the engine reads its data once a process):
    /// the engine's data without the German dictionary (its voice file stays), as a damaged
    /// installation has it. German says why it cannot speak; French still speaks.
    void withoutOneDictionary()
    {
        if (DataRedirected() || !qEnvironmentVariableIsSet("QUILL_TEST_OWN_SPEECH_DATA"))
            QSKIP("run alone with QUILL_TEST_OWN_SPEECH_DATA set");
        QString installed;
        // The last listed folder holding de_dict wins, since the loop does not stop at a match.
        for (const QString &folder :
             {QStringLiteral("/usr/lib/x86_64-linux-gnu/espeak-ng-data"),
              QStringLiteral("/usr/lib/aarch64-linux-gnu/espeak-ng-data"), QStringLiteral("/usr/share/espeak-ng-data")})
            if (QFileInfo::exists(folder + "/de_dict"))
                installed = folder;
        if (installed.isEmpty())
            QSKIP("espeak-ng-data is not installed");
        QTemporaryDir copy;
        const QString data = copy.filePath("espeak-ng-data");
        QVERIFY(QDir().mkpath(data));
        for (const QFileInfo &entry : QDir(installed).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry.fileName() != QLatin1String("de_dict"))
                QVERIFY(QFile::link(entry.absoluteFilePath(), data + u'/' + entry.fileName()));
        // Set to the parent of espeak-ng-data before the engine is made, since the engine reads
        // its data once per process.
        qputenv("ESPEAK_DATA_PATH", copy.path().toLocal8Bit());
        EspeakEngine engine;
        QCOMPARE(engine.ProblemFor(VoiceOf("G")), SpeechProblem::NoDictionary);
        QCOMPARE(engine.ProblemFor(VoiceOf("F")), SpeechProblem::None);
        // Asking again after French shows the German answer holds once another voice has been
        // loaded.
        QCOMPARE(engine.ProblemFor(VoiceOf("G")), SpeechProblem::NoDictionary);
        QVERIFY(!engine.EngineIpa("bonjour", VoiceOf("F")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_EspeakEngine)
#include "tst_EspeakEngine.moc"
