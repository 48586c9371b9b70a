/*
 * Drives the speech features of the vocabulary screens through Qt Test: the word dialog (TRegFrm),
 * the word list page (WordBookPage) and the search dialog (TSearchFrm). Each screen is given one
 * SpeechPlayer whose engine and sound output are fakes. init builds a fresh temporary folder tree,
 * settings and Speech for every test, and sends message-box text into told_. cleanup destroys the
 * player and clears the message seam. Each test sets the fake's ipa table, problems map or
 * hasDevice flag first, then checks what the engine spoke, what the output played and which
 * language code the voice lookup received.
 */
#include "app/AppPaths.h"
#include "app/LanguageState.h"
#include "app/SettingsStore.h"
#include "compose/CompositionEngine.h"
#include "dialogs/MessageSeam.h"
#include "speech/FakeSpeechEngine.h"
#include "speech/SpeechPlayer.h"
#include "support/BookFiles.h"
#include "support/BookListClicks.h"
#include "support/FakeAudioOutput.h"
#include "support/WidgetLookup.h"
#include "wordbook/TRegFrm.h"
#include "wordbook/TSearchFrm.h"
#include "wordbook/WordBookPage.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

/// A player over a fake engine and output that it owns; the test keeps plain pointers to them
/// and sees which language each voice was asked for.
struct Speech {
    // Members are built in declaration order, so engine and output exist before player takes
    // ownership of them; these plain pointers stay valid only as long as player does.
    FakeSpeechEngine *engine = new FakeSpeechEngine;
    FakeAudioOutput *output = new FakeAudioOutput;
    QStringList languages;
    SpeechPlayer player{std::unique_ptr<SpeechEngine>(engine), std::unique_ptr<AudioOutput>(output),
                        [this](const QString &code) {
                            languages << code;
                            SpeechVoice voice;
                            voice.languageCode = code;
                            return voice;
                        }};
};

// Builds a six-field quoted book line: foreign, phonetic, an empty field, the foreign word
// prefixed with j, then two empty fields. Line("merci") gives "merci","","","jmerci","","".
QString Line(const QString &foreign, const QString &phonetic = {})
{
    return QStringLiteral("\"%1\",\"%2\",\"\",\"j%1\",\"\",\"\"").arg(foreign, phonetic);
}

void PressKey(QWidget *dialog, Qt::Key key)
{
    // Sends the key to whatever has focus inside the dialog, falling back to the dialog itself, so
    // shortcuts are tried from the field the user would be typing in.
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, key);
}

}  // namespace

/// Hearing words and having their IPA suggested: the word dialog of a vocabulary book, the word
/// list's key and menu entry and the search dialog's hits, over a fake engine and output.
class tst_WordSpeech : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SettingsStore> settings_;
    CompositionEngine compose_;
    AppPaths paths_;
    std::unique_ptr<Speech> speech_;
    // Collects every message shown through MessageSeam during the current test; init empties it.
    QStringList told_;

    TIPAboard::Context Phonetic() const
    {
        // A temporary table path, a predicate that always returns false, a fixed font name and a
        // callback that does nothing.
        return {dir_->filePath("Tbl"), [] { return false; }, [] { return QStringLiteral("DejaVu Sans"); },
                [](const QString &) {}};
    }
    /// A word dialog for a book of the type, in the language, shown.
    std::unique_ptr<TRegFrm> WordDialog(const QString &typeName, const QString &code)
    {
        WordBook book;
        // The type name decides whether the speech buttons exist; the fill-in and composition
        // types get none, as the third test checks.
        book.TypeName = typeName;
        auto dialog = std::make_unique<TRegFrm>(
            TRegFrm::Context{compose_, *settings_, Phonetic(), QStringLiteral("スペイン語"), &speech_->player, code},
            TRegFrm::Mode::Register, book, nullptr);
        dialog->show();
        // QVERIFY returns from the enclosing function on failure, which a function returning
        // unique_ptr cannot do; the void lambda gives it a function to return from.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(dialog.get())); }();
        return dialog;
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        paths_.BookAFolder = dir_->filePath("bookA");
        paths_.BookGFolder = dir_->filePath("bookG");
        paths_.BookSFolder = dir_->filePath("bookS");
        for (const QString &folder : {paths_.BookAFolder, paths_.BookGFolder, paths_.BookSFolder})
            QDir().mkpath(folder);
        settings_ = std::make_unique<SettingsStore>();
        speech_ = std::make_unique<Speech>();
        told_.clear();
        // The second callback answers every question with true, so no dialog blocks a test.
        MessageSeam::Replace([this](const QString &m) { told_ << m; }, [](const QString &) { return true; });
    }
    void cleanup()
    {
        // The player goes first, taking the fake engine and output it owns with it, before the
        // next init builds new ones.
        speech_.reset();
        MessageSeam::Replace({}, {});
    }

    void theSuggestionFillsThePhoneticFieldOnlyWhenAskedAndUndoes()
    {
        speech_->engine->ipa.insert("gato", "gˈato");
        auto dialog = WordDialog("単語理解", "S");
        auto *foreign = Find<QLineEdit>(dialog.get(), "Edit1");
        auto *phonetic = Find<QPlainTextEdit>(dialog.get(), "Memo1");
        auto *hint = Find<QLabel>(dialog.get(), "SpeechHint");
        phonetic->setPlainText("old");
        foreign->setFocus();
        foreign->setText("gato");
        // Typing the foreign word alone must not touch the phonetic field.
        QCOMPARE(phonetic->toPlainText(), "old");

        PressKey(dialog.get(), Qt::Key_F11);
        // The expected text is asked of the player rather than written out from the fake's table,
        // so the check holds whatever form SuggestIpa gives the result.
        const QString suggested = speech_->player.SuggestIpa("gato", "S");
        QVERIFY(!suggested.isEmpty());
        QCOMPARE(phonetic->toPlainText(), suggested);
        QCOMPARE(speech_->languages.last(), "S");
        QCOMPARE(dialog->focusWidget(), phonetic);
        // Ctrl+Z bringing back "old" shows that the suggestion went through the edit's own undo
        // history rather than replacing it outright.
        QTest::keyClick(phonetic, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(phonetic->toPlainText(), "old");

        // An empty foreign field, or a word the engine makes nothing of: a hint, the field kept.
        for (const QString &word : {QString("   "), QString("zzz")}) {
            foreign->setText(word);
            // The hint left by the previous round is gone after editing the foreign word, so
            // changing the field clears it.
            QVERIFY(hint->text().isEmpty());
            QTest::mouseClick(Find<QPushButton>(dialog.get(), "SuggestIpaButton"), Qt::LeftButton);
            QCOMPARE(phonetic->toPlainText(), "old");
            QVERIFY(!hint->text().isEmpty());
        }
        foreign->clear();
        // Speaking an empty field shows a hint and never starts the player.
        QTest::mouseClick(Find<QPushButton>(dialog.get(), "SpeakButton"), Qt::LeftButton);
        QVERIFY(!hint->text().isEmpty());
        QVERIFY(!speech_->player.IsSpeaking());
    }

    void theSpeakButtonSpeaksTheForeignWordAndASecondPressStops()
    {
        auto dialog = WordDialog("単語理解", "F");
        // The spaces around the word are dropped before speaking; the engine receives "bonjour".
        Find<QLineEdit>(dialog.get(), "Edit1")->setText(" bonjour ");
        auto *button = Find<QPushButton>(dialog.get(), "SpeakButton");
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // Playback arrives after the click returns, so QTRY polls until the output has played
        // once.
        QTRY_COMPARE(speech_->output->played.size(), 1);
        QCOMPARE(speech_->engine->spoken, QStringList{"bonjour"});
        QCOMPARE(speech_->languages.last(), "F");
        QVERIFY(button->isChecked());

        // A second press while the button is checked stops both the player and the output.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!speech_->player.IsSpeaking());
        QVERIFY(!speech_->output->playing);
        QVERIFY(!button->isChecked());

        // F7 from a field does the same; the word played out, the button comes up.
        Find<QLineEdit>(dialog.get(), "Edit1")->setFocus();
        PressKey(dialog.get(), Qt::Key_F7);
        QTRY_COMPARE(speech_->output->played.size(), 2);
        // Simulates playback reaching its end; the button must uncheck without another press.
        speech_->output->FinishPlaying();
        QVERIFY(!button->isChecked());
    }

    void unavailableSpeechDisablesTheButtonsWithTheReason()
    {
        // Marking "G" as having no voice must disable both buttons and put the reason in their
        // tooltips.
        speech_->engine->problems.insert("G", SpeechProblem::NoVoice);
        {
            auto dialog = WordDialog("単語理解", "G");
            for (const char *name : {"SpeakButton", "SuggestIpaButton"}) {
                auto *button = Find<QPushButton>(dialog.get(), name);
                QVERIFY(!button->isEnabled());
                QVERIFY(button->toolTip().contains(u"ドイツ語の音声がありません"));
            }
            Find<QLineEdit>(dialog.get(), "Edit1")->setText("Hallo");
            // The shortcuts do nothing while their buttons are disabled: nothing is spoken and the
            // phonetic field stays empty.
            PressKey(dialog.get(), Qt::Key_F7);
            PressKey(dialog.get(), Qt::Key_F11);
            QVERIFY(speech_->engine->spoken.isEmpty());
            QVERIFY(Find<QPlainTextEdit>(dialog.get(), "Memo1")->toPlainText().isEmpty());
        }
        speech_->output->hasDevice = false;  // suggesting needs no sound
        {
            auto dialog = WordDialog("単語理解", "E");
            QVERIFY(!Find<QPushButton>(dialog.get(), "SpeakButton")->isEnabled());
            QVERIFY(Find<QPushButton>(dialog.get(), "SpeakButton")->toolTip().contains(u"音声を出す装置"));
            QVERIFY(Find<QPushButton>(dialog.get(), "SuggestIpaButton")->isEnabled());
        }
        // Fill-in books and compositions have no phonetic field to fill and no buttons.
        for (const char *type : {"空欄補充", "作文問題"}) {
            auto dialog = WordDialog(type, "E");
            QVERIFY(!TryFind<QPushButton>(dialog.get(), "SpeakButton"));
            QVERIFY(!TryFind<QPushButton>(dialog.get(), "SuggestIpaButton"));
        }
    }

    void theWordListSpeaksTheSelectedWord()
    {
        WriteBook(paths_.BookSFolder + "/words.utx",
                  {"Words", "01", "単語理解", Line("merci"), Line("au revoir"), Line("s#$22il")});
        // Chooses the folder index the page opens with, paired here with BookSFolder, where
        // words.utx was written.
        settings_->Change([](Settings &s) { s.CurrentFolderIndex = 2; });
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        const auto action = [&window](const char *name) {
            auto *made = new QAction(QString::fromLatin1(name), &window);
            made->setObjectName(QString::fromLatin1(name));
            return made;
        };
        // Aggregate initialization is positional, so these sixteen actions must follow the field
        // order of WordBookActions.
        const WordBookActions actions{
            action("NewWordBook"), action("ChangeProp"), action("DelWB"),    action("CloseWB"),
            action("InitWB"),      action("OpenWB"),     action("RegWord"),  action("ModWord"),
            action("DelWord"),     action("MoveWord"),   action("N501"),     action("bookG1"),
            action("ExportText"),  action("ImportText"), action("UndoWord"), action("RedoWord")};
        auto *page = new WordBookPage(*settings_, paths_, actions, &window);
        column->addWidget(page);
        page->InitCaptions(LanguageState{});
        page->SetWordDialogServices(&compose_, Phonetic());
        QString code = "F";
        // The language source reads the local code by reference, so assigning code later switches
        // the voice without calling SetSpeech again.
        page->SetSpeech(&speech_->player, [&code] { return code; });
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        page->FormShow();
        OpenBookByFileName(&window, "words.utx");
        auto *list = Find<QTableView>(&window, "ListView1");

        // Row 1 is "au revoir", the word F7 must speak.
        ClickRow(list, 1);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F7);
        QTRY_COMPARE(speech_->engine->spoken, QStringList{"au revoir"});
        QCOMPARE(speech_->languages.last(), "F");

        // The book's language decides the voice; the key tells why it cannot speak.
        code = "E";
        speech_->output->hasDevice = false;
        // With no device, F7 reports the reason once through the message seam and speaks nothing;
        // spoken stays at one word.
        QTest::keyClick(list, Qt::Key_F7);
        QCOMPARE(told_.size(), 1);
        QVERIFY(told_.first().contains(u"音声を出す装置"));
        QCOMPARE(speech_->engine->spoken.size(), 1);
        speech_->output->hasDevice = true;

        // The context menu's last entry, for the word the file holds with an escaped quote.
        auto *menu = Find<QMenu>(&window, "PopupMenu1");
        ClickRow(list, 2);
        // Emitting the signal directly opens the page's menu at the centre of row 2 without a real
        // right click.
        emit list->customContextMenuRequested(list->visualRect(list->model()->index(2, 0)).center());
        QVERIFY(menu->isVisible());
        QAction *entry = menu->actions().last();
        QCOMPARE(entry->text(), "発音を聞く");
        QVERIFY(entry->isEnabled());
        // The menu is closed before the entry is triggered; the entry still speaks the selected
        // word.
        menu->close();
        entry->trigger();
        QTRY_COMPARE(speech_->engine->spoken.last(), "s\"il");

        // Without a device the menu's entry is disabled with the reason; once the menu closes it
        // is live again, for the key to tell why.
        speech_->output->hasDevice = false;
        // Any point will do; the entry is disabled only while the menu is open and no device
        // exists.
        emit list->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(!entry->isEnabled());
        QVERIFY(entry->toolTip().contains(u"音声を出す装置"));
        menu->close();
        QVERIFY(entry->isEnabled());
        QCOMPARE(speech_->engine->spoken.size(), 2);

        // The word dialog the page opens speaks in the book's language.
        speech_->output->hasDevice = true;
        // Ends the previous playback so nothing is still playing when the dialog's button is
        // clicked.
        speech_->output->FinishPlaying();
        // The handler runs once the dialog opened by ModWordExecute shows: it clicks Speak, then
        // rejects the dialog so ModWordExecute returns.
        WhenShown<TRegFrm>([this](TRegFrm *dialog) {
            auto *speak = Find<QPushButton>(dialog, "SpeakButton");
            QVERIFY(speak->isEnabled());
            QTest::mouseClick(speak, Qt::LeftButton);
            dialog->reject();
        });
        page->ModWordExecute();
        QTRY_COMPARE(speech_->engine->spoken.size(), 3);
        QCOMPARE(speech_->engine->spoken.last(), "s\"il");
        // The dialog speaks in "E", the language in force when the page opened it.
        QCOMPARE(speech_->languages.last(), "E");
    }

    void aSearchHitIsSpokenInItsBooksLanguage()
    {
        WriteBook(paths_.BookAFolder + "/a.utx", {"Saludos", "01", "単語理解", Line("hola"), Line("adiós")});
        QString code = "S";
        // The language source is read through the local code, like the page's; the last context
        // field is left empty.
        TSearchFrm dialog({compose_,
                           *settings_,
                           paths_,
                           Phonetic(),
                           QStringLiteral("スペイン語"),
                           &speech_->player,
                           [&code] { return code; },
                           {}},
                          nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *speak = Find<QToolButton>(&dialog, "SpeakButton");
        QVERIFY(!speak->isEnabled());  // no hit chosen yet

        dialog.ComboBox1Change(0);
        Find<QLineEdit>(&dialog, "Edit1")->setText("adi");
        dialog.Button2Click();
        code = "I";  // the language switched after the search: the hits stay Spanish
        auto *results = Find<QTableView>(&dialog, "ListView1");
        ClickRow(results, 0);
        QVERIFY(speak->isEnabled());
        QTest::mouseClick(speak, Qt::LeftButton);
        QTRY_COMPARE(speech_->engine->spoken, QStringList{"adiós"});
        // The hit keeps the language in force when it was found, so "S" is asked for although code
        // is now "I".
        QCOMPARE(speech_->languages.last(), "S");

        // F7 from the search field speaks the chosen hit again, making two spoken words.
        QTest::keyClick(Find<QLineEdit>(&dialog, "Edit1"), Qt::Key_F7);
        QTRY_COMPARE(speech_->engine->spoken.size(), 2);
        emit results->customContextMenuRequested(QPoint(5, 5));
        auto *menu = Find<QMenu>(&dialog, "ResultMenu");
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->actions().first()->text(), "発音を聞く");
        menu->close();

        // Nothing found: "- なし -" is no word to speak.
        Find<QLineEdit>(&dialog, "Edit1")->setText("xyz");
        dialog.Button2Click();
        ClickRow(results, 0);
        // Row 0 now holds the no-result line, which must not be spoken.
        QTest::mouseClick(speak, Qt::LeftButton);
        // QTRY cannot prove that nothing happened, so a short fixed wait gives any late speech
        // time to arrive before the count is checked.
        QTest::qWait(20);
        QCOMPARE(speech_->engine->spoken.size(), 2);

        // Searched in German, which has no voice: the button says why.
        speech_->engine->problems.insert("G", SpeechProblem::NoVoice);
        code = "G";
        Find<QLineEdit>(&dialog, "Edit1")->setText("hola");
        dialog.Button2Click();
        ClickRow(results, 0);
        // The hit was found while code was "G", which has no voice, so the button is disabled with
        // that reason.
        QVERIFY(!speak->isEnabled());
        QVERIFY(speak->toolTip().contains(u"ドイツ語の音声がありません"));
    }
};

// QTEST_MAIN creates the QApplication that the widgets in these tests need.
QTEST_MAIN(tst_WordSpeech)
#include "tst_WordSpeech.moc"
