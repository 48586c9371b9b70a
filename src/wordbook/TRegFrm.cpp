/*
 * A dialog that registers a new word in a book or edits an existing one. Its five fields (foreign
 * word, phonetic/question text, kana, Japanese, notes) are laid out by hand, and their fonts,
 * labels and input methods depend on the book's question type (W when the type name is unknown).
 * Below the fields sit an optional speech row, a tab widget of character pads that follows the
 * focused field, and one bottom bar chosen by the mode. Every button ends in Finish: it hands the
 * result to the apply_ callback and closes only if that callback accepts it. The last close
 * position and width are kept in statics for the next dialog.
 */
#include "wordbook/TRegFrm.h"

#include "app/SettingsStore.h"
#include "compose/CompositionEngine.h"
#include "compose/FieldComposition.h"
#include "dialogs/InstalledFonts.h"
#include "dialogs/MessageSeam.h"
#include "dialogs/TextFieldLength.h"
#include "lib/ULib.h"
#include "pads/TFreeUni2.h"
#include "pads/TIPAboard2.h"
#include "pads/TQuillmaren1.h"
#include "speech/SpeechPlayer.h"
#include "wordbook/NumberListModel.h"

#include <QComboBox>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Pixel layout of the field area. Fields start at x 94 and are 500 wide, labels are centred in the
// 94 pixels to their left, and rows are 6 apart.
constexpr int kFieldLeft = 94;
constexpr int kFieldWidth = 500;
constexpr int kGap = 6;

/// The keys of the speech buttons; F1 … F6, F8 and F9 belong to the main window's actions.
constexpr Qt::Key kSpeakKey = Qt::Key_F7;
constexpr Qt::Key kSuggestKey = Qt::Key_F11;

/// Where the dialog was last closed since the program started, and its size.
QRect &RememberedGeometry()
{
    // Shared by every instance for the program's run. It starts at 640x640 and is overwritten in
    // done().
    static QRect geometry(0, 0, 640, 640);
    return geometry;
}
bool &PlacedBefore()
{
    // Stays false until the first dialog closes. Until then a new dialog is centred on its parent
    // instead of moved to the remembered corner.
    static bool placed = false;
    return placed;
}

/// A multi-line field's text in stored form: its line breaks as "#$0D".
QString StoredLines(const QPlainTextEdit *field)
{
    // Blanks are trimmed first, then each "\n" becomes "\r\n" before the breaks are turned into
    // markers. For example, "a\nb" becomes "a\r\nb" and then the stored form.
    QString text = ULib::TrimBlanks(field->toPlainText());
    return ULib::BreaksToMarkers(text.replace(u'\n', QStringLiteral("\r\n")));
}

/// Stored text shown in a multi-line field.
QString ShownLines(const QString &stored)
{
    // The inverse of StoredLines: markers become "\r\n", which is then reduced to the "\n" the
    // editor uses.
    return ULib::MarkersToBreaks(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

// The type name is looked up twice. An unknown name falls back to W, and knownType_ stays false so
// that type-specific keys and the phonetic tab stay off. words_ is the word count at opening and
// bounds the insert positions.
TRegFrm::TRegFrm(Context context, Mode mode, const WordBook &book, QWidget *parent)
    : QDialog(parent), context_(std::move(context)), mode_(mode),
      type_(QuestionTypeFromName(book.TypeName).value_or(QuestionType::W)),
      knownType_(QuestionTypeFromName(book.TypeName).has_value()), words_(book.Entries.size())
{
    setObjectName(QStringLiteral("TRegFrm"));
    setWindowTitle(mode == Mode::Register ? QStringLiteral("単語登録") : QStringLiteral("単語編集"));
    setMinimumWidth(640);
    // The height is fixed at 640, and only the width can grow past the 640 minimum.
    setFixedHeight(640);
    BuildFields();
    BuildSpeechRow();
    BuildPads();
    BuildBottomBars();

    const QRect remembered = RememberedGeometry();
    // A remembered narrower width is raised to 640, and the height is always 640.
    resize(qMax(640, remembered.width()), 640);
    if (PlacedBefore()) {
        move(remembered.topLeft());
    } else if (parent) {
        const QRect main = parent->window()->frameGeometry();
        move(main.left() + (main.width() - width()) / 2, main.top() + (main.height() - 640) / 2);
    }
    // Registering starts in the foreign word field; editing starts in the notes.
    if (mode == Mode::Register)
        Edit1->setFocus(Qt::OtherFocusReason);
    else
        Memo2->setFocus(Qt::OtherFocusReason);
}

void TRegFrm::BuildFields()
{
    const Settings &s = context_.settings.Get();
    const bool w = type_ == QuestionType::W;
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("Panel1"));

    Edit1 = new QLineEdit(area);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(InstalledFont(s.MainFont, 18));
    HoldAnyLength(Edit1);
    Edit1->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The foreign field's natural height is the unit for the phonetic field's height below.
    const int line = Edit1->sizeHint().height();

    Memo1 = new QPlainTextEdit(area);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Vocabulary books (W) show the phonetic field in the IPA font, type B in the main font at 17,
    // and any other type in the Japanese font at 15.
    Memo1->setFont(w                          ? InstalledFont(s.IPAFont, 18)
                   : type_ == QuestionType::B ? InstalledFont(s.MainFont, 17)
                                              : InstalledFont(s.MyJpFont, 15));
    // The system input method is allowed in this field only for type C. For W and B, its keys go
    // through the FieldComposition handler in BuildPads.
    Memo1->setAttribute(Qt::WA_InputMethodEnabled, type_ == QuestionType::C);
    Edit2 = new QLineEdit(area);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setFont(InstalledFont(s.MyJpFont, 16));
    HoldAnyLength(Edit2);
    Edit3 = new QLineEdit(area);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setFont(InstalledFont(s.MyJpFont, 16));
    HoldAnyLength(Edit3);
    Memo2 = new QPlainTextEdit(area);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setFont(InstalledFont(s.MyJpFont, 15));

    // B and C give the field a question or instruction label; W and every other type get the
    // phonetic label.
    const QString phoneticLabel = !w && type_ == QuestionType::B   ? QStringLiteral("問題文：")
                                  : !w && type_ == QuestionType::C ? QStringLiteral("指示文：")
                                                                   : QStringLiteral("発音記号:");
    const struct {
        QWidget *field;
        QString label;
        int height;
        bool required;
    } rows[] = {
        {Edit1, context_.languageName + u':', line, true},
        {Memo1, phoneticLabel, w ? int(std::lround(1.2 * line)) : 84, false},
        {Edit2, QStringLiteral("発音カナ："), Edit2->sizeHint().height(), false},
        {Edit3, QStringLiteral("日本語："), Edit3->sizeHint().height(), true},
        {Memo2, QStringLiteral("備　考："), w ? 84 : 70, false},
    };
    int top = kGap;
    for (const auto &row : rows) {
        row.field->setGeometry(kFieldLeft, top, kFieldWidth, row.height);
        auto *label = new QLabel(row.label, area);
        label->adjustSize();
        // Centred left of the field; the notes label at a third of its field's height.
        const int middle = row.field == Memo2 ? top + row.height / 3 : top + row.height / 2;
        // The label is centred horizontally in the 94-pixel margin, for example x = (94 - 40) / 2
        // = 27 for a 40-wide label.
        label->move((kFieldLeft - label->width()) / 2, middle - label->height() / 2);
        if (row.required) {
            auto *mark = new QLabel(QStringLiteral("必"), area);
            mark->adjustSize();
            // The required-field mark sits 6 pixels right of the field's end and is centred on the
            // row.
            mark->move(kFieldLeft + kFieldWidth + 6, top + (row.height - mark->height()) / 2);
        }
        top += row.height + kGap;
    }
    // Kana, Japanese and notes take the system input method. The foreign field has it off, and the
    // phonetic field depends on the type as set above.
    for (QWidget *field : {static_cast<QWidget *>(Edit2), static_cast<QWidget *>(Edit3), static_cast<QWidget *>(Memo2)})
        field->setAttribute(Qt::WA_InputMethodEnabled, true);
    // Tab moves on to the next field, as in any form.
    Memo1->setTabChangesFocus(true);
    Memo2->setTabChangesFocus(true);
    // The filter only watches focus changes, to switch the pad tab in eventFilter.
    for (QWidget *field : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Memo1), static_cast<QWidget *>(Edit2),
                           static_cast<QWidget *>(Edit3), static_cast<QWidget *>(Memo2)})
        field->installEventFilter(this);
    area->setFixedHeight(top);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(area);
}

void TRegFrm::BuildSpeechRow()
{
    // The speech row exists only with a speech player and a known W book. Otherwise SpeakButton,
    // SuggestIpaButton and SpeechHint are never created here, and keyPressEvent tests them before
    // use.
    if (!context_.speech || type_ != QuestionType::W || !knownType_)
        return;
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("SpeechBar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(kFieldLeft, 0, 0, 0);
    SpeechHint = new QLabel(bar);
    SpeechHint->setObjectName(QStringLiteral("SpeechHint"));
    SpeechHint->setStyleSheet(QStringLiteral("color: #b00000;"));
    row->addWidget(SpeechHint, 1);
    SpeakButton = new QPushButton(style()->standardIcon(QStyle::SP_MediaVolume), QStringLiteral("発音を聞く"), bar);
    SpeakButton->setObjectName(QStringLiteral("SpeakButton"));
    SpeakButton->setCheckable(true);  // down while the word is spoken
    SuggestIpaButton = new QPushButton(QStringLiteral("発音記号を推定"), bar);
    SuggestIpaButton->setObjectName(QStringLiteral("SuggestIpaButton"));
    for (QPushButton *button : {SpeakButton, SuggestIpaButton}) {
        // The focus stays in the field being typed; the keys work from every field.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
    }
    row->addSpacing(kGap);
    layout()->addWidget(bar);

    connect(SpeakButton, &QPushButton::clicked, this, &TRegFrm::SpeakButtonClick);
    connect(SuggestIpaButton, &QPushButton::clicked, this, &TRegFrm::SuggestIpaButtonClick);
    // The button's checked state follows the player, so it pops up by itself when speaking ends.
    connect(context_.speech, &SpeechPlayer::SpeakingChanged, SpeakButton, &QPushButton::setChecked);
    // Any edit of the foreign word clears an earlier hint.
    connect(Edit1, &QLineEdit::textChanged, SpeechHint, &QLabel::clear);
    ShowSpeechState();
}

void TRegFrm::ShowSpeechState()
{
    // An empty string means the language can be spoken; a non-empty one is the reason, shown as
    // the tooltip.
    const QString cannotSpeak = context_.speech->SpeakingUnavailable(context_.languageCode);
    SpeakButton->setEnabled(cannotSpeak.isEmpty());
    SpeakButton->setToolTip(
        cannotSpeak.isEmpty()
            ? QStringLiteral("外国語の単語を読み上げます（F7）。読み上げ中にもう一度押すと止まります。")
            : cannotSpeak);
    // The button shows as down only when speaking is available and the player is speaking now.
    SpeakButton->setChecked(cannotSpeak.isEmpty() && context_.speech->IsSpeaking());
    const QString cannotSuggest = context_.speech->SuggestionUnavailable(context_.languageCode);
    SuggestIpaButton->setEnabled(cannotSuggest.isEmpty());
    SuggestIpaButton->setToolTip(
        cannotSuggest.isEmpty()
            ? QStringLiteral("外国語の単語から発音記号を推定して入れます（F11）。Ctrl+Z で元に戻せます。")
            : cannotSuggest);
}

// Returns the trimmed foreign word. When it is empty, the hint asks for the word first, and
// callers stop on an empty result.
QString TRegFrm::ForeignForSpeech()
{
    const QString foreign = Edit1->text().trimmed();
    if (foreign.isEmpty())
        SpeechHint->setText(QStringLiteral("先に外国語の単語を入力してください。"));
    return foreign;
}

void TRegFrm::SpeakButtonClick()
{
    // One button both starts and stops: a click while speaking stops the player instead of
    // starting again.
    if (context_.speech->IsSpeaking()) {
        context_.speech->Stop();
    } else if (const QString foreign = ForeignForSpeech(); !foreign.isEmpty()) {
        context_.speech->Speak(foreign, context_.languageCode);
    }
    // A checkable button toggles itself on click, so its state is set back to what the player
    // actually does.
    SpeakButton->setChecked(context_.speech->IsSpeaking());
}

void TRegFrm::SuggestIpaButtonClick()
{
    const QString foreign = ForeignForSpeech();
    if (foreign.isEmpty())
        return;
    const QString ipa = context_.speech->SuggestIpa(foreign, context_.languageCode);
    // An empty suggestion leaves the phonetic field untouched and shows a hint instead.
    if (ipa.isEmpty()) {
        SpeechHint->setText(QStringLiteral("発音記号を推定できませんでした。"));
        return;
    }
    // One edit of the field's own document, so that Ctrl+Z there brings the old text back.
    QTextCursor cursor = Memo1->textCursor();
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(ipa);
    cursor.endEditBlock();
    Memo1->setTextCursor(cursor);
    // Focusing the phonetic field also brings the phonetic tab forward through eventFilter, when
    // that tab exists.
    Memo1->setFocus(Qt::OtherFocusReason);
}

void TRegFrm::BuildPads()
{
    // The tab bar takes no focus, so clicking a tab leaves the cursor in the field being typed.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFocusPolicy(Qt::NoFocus);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *special = new QHBoxLayout(TabSheet1);
    special->setContentsMargins(0, 0, 0, 0);
    quillmaren1_ = new TQuillmaren1(context_.engine, TabSheet1);
    special->addWidget(quillmaren1_, 3);
    // This pad is given all five fields.
    freeUni2_ = new TFreeUni2(context_.settings, {Edit1, Memo1, Edit2, Edit3, Memo2}, TabSheet1);
    freeUni2_->RefreshPaletteFont(context_.settings.Get().MainFont);
    special->addWidget(freeUni2_, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("特殊文字"));

    // The foreign field's keys go through composition with the special-character pad; its system
    // input method is off.
    FieldComposition::Compose(Edit1, context_.engine, quillmaren1_);

    // The phonetic tab and board exist only for W books. For other types both stay null, which
    // eventFilter and showEvent check before use.
    if (type_ == QuestionType::W) {
        TabSheet2 = new QWidget;
        TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
        auto *phonetic = new QHBoxLayout(TabSheet2);
        phonetic->setContentsMargins(0, 0, 0, 0);
        RichEdit1 = new QTextEdit(TabSheet2);
        RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
        RichEdit1->setReadOnly(true);
        ipaBoard2_ = new TIPAboard2(context_.phonetic, Memo1, RichEdit1, TabSheet2);
        phonetic->addWidget(ipaBoard2_, 3);
        phonetic->addWidget(RichEdit1, 1);
        PageControl1->addTab(TabSheet2, QStringLiteral("発音記号"));
    }
    // Keys of the phonetic field: the phonetic entry for vocabulary books, composition for
    // fill-in books, plain for compositions and books of another type.
    new FieldComposition(Memo1, [this](ComposeField &field, QStringView typed) {
        if (!knownType_)
            return false;
        if (type_ == QuestionType::W)
            return typed.size() == 1 && ipaBoard2_->PhoneticKeyPress(typed.front());
        if (type_ == QuestionType::B)
            return context_.engine.ComposeCharacter({quillmaren1_, &field}, typed);
        return false;
    });
    layout()->addWidget(PageControl1);
}

void TRegFrm::BuildBottomBars()
{
    RegisterBar = new QWidget(this);
    RegisterBar->setObjectName(QStringLiteral("Panel2"));
    auto *reg = new QHBoxLayout(RegisterBar);
    reg->setContentsMargins(0, 0, 0, 0);
    reg->addWidget(new QLabel(QStringLiteral("No"), RegisterBar));
    ComboBox1 = new QComboBox(RegisterBar);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(20);
    // The insert list holds the numbers 1 to words_, one per existing word.
    NumberListModel::Fill(
        ComboBox1, int(words_), [](int row) { return qsizetype(row) + 1; }, QStringLiteral(" "));
    reg->addWidget(ComboBox1);
    reg->addWidget(new QLabel(QStringLiteral("上に"), RegisterBar));
    Button3 = new QPushButton(QStringLiteral("挿入"), RegisterBar);
    Button3->setObjectName(QStringLiteral("Button3"));
    reg->addWidget(Button3);
    reg->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("登録(F4)"), RegisterBar);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), RegisterBar);
    Button2->setObjectName(QStringLiteral("Button2"));
    reg->addWidget(Button1);
    reg->addWidget(Button2);
    // An empty book has no row to insert above, so only registering (at the end) is possible.
    const bool empty = words_ == 0;
    ComboBox1->setEnabled(!empty);
    Button3->setEnabled(!empty);
    if (!empty)
        ComboBox1->setCurrentIndex(0);

    EditBar = new QWidget(this);
    EditBar->setObjectName(QStringLiteral("Panel3"));
    auto *edit = new QHBoxLayout(EditBar);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->addStretch(1);
    Button4 = new QPushButton(QStringLiteral("反映(F4)"), EditBar);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button5 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), EditBar);
    Button5->setObjectName(QStringLiteral("Button5"));
    edit->addWidget(Button4);
    edit->addWidget(Button5);
    // None of the buttons is auto-default or focusable, so Enter in a field never clicks one. F4
    // and the mouse are the ways to finish.
    for (QPushButton *button : {Button1, Button2, Button3, Button4, Button5}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    layout()->addWidget(RegisterBar);
    layout()->addWidget(EditBar);
    // Only the bar of the current mode is shown, so one set of buttons can act at a time.
    RegisterBar->setVisible(mode_ == Mode::Register);
    EditBar->setVisible(mode_ == Mode::Edit);
    connect(Button1, &QPushButton::clicked, this, &TRegFrm::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TRegFrm::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TRegFrm::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button5, &QPushButton::clicked, this, &QDialog::reject);
}

void TRegFrm::TakeInputAreas(const QString &memo, const QString &edit)
{
    Edit1->setText(memo);
    Memo1->setPlainText(edit);
    (Edit1->text().isEmpty() ? Edit1 : Edit3)->setFocus(Qt::OtherFocusReason);
}

void TRegFrm::ShowWord(const WordEntry &word)
{
    Edit1->setText(word.Foreign);
    // Stored line-break markers are turned back into real lines for the multi-line fields.
    Memo1->setPlainText(ShownLines(word.Phonetic));
    Edit2->setText(word.Kana);
    Edit3->setText(word.Japanese);
    Memo2->setPlainText(ShownLines(word.Notes));
    Memo2->setFocus(Qt::OtherFocusReason);
}

std::optional<WordEntry> TRegFrm::WordInFields(bool warn)
{
    // Each field is trimmed, and the multi-line fields are put back into stored form. The entry's
    // last member is left empty.
    WordEntry word{ULib::TrimBlanks(Edit1->text()), StoredLines(Memo1), ULib::TrimBlanks(Edit2->text()),
                   ULib::TrimBlanks(Edit3->text()), StoredLines(Memo2), {}};
    // The foreign word and Japanese are required. warn decides whether the user is told, and the
    // caller gets no word either way.
    if (word.Foreign.isEmpty() || word.Japanese.isEmpty()) {
        if (warn)
            MessageSeam::Notify(this, context_.languageName + QStringLiteral("と日本語は必須入力項目です。"));
        return std::nullopt;
    }
    return word;
}

void TRegFrm::Finish(Result result)
{
    // When the apply_ callback refuses the result, the dialog stays open and outcome_ keeps its
    // earlier value.
    if (apply_ && !apply_(result))
        return;
    outcome_ = std::move(result);
    accept();
}

void TRegFrm::Button1Click()
{
    if (const std::optional<WordEntry> word = WordInFields(true))
        Finish({*word, std::nullopt});
}

void TRegFrm::Button3Click()
{
    if (const std::optional<WordEntry> word = WordInFields(true)) {
        bool ok = false;
        // The insert position is read from the shown number. With 5 words, "3" gives at = 3.
        // Anything outside 1 to words_ leaves the dialog open with nothing done.
        const qsizetype at = ComboBox1->currentText().trimmed().toLongLong(&ok);
        if (!ok || at < 1 || at > words_)
            return;
        Finish({*word, at});
    }
}

void TRegFrm::Button4Click()
{
    // An empty required field closes the dialog without a change and without a message.
    if (const std::optional<WordEntry> word = WordInFields(false)) {
        Finish({*word, std::nullopt});
        return;
    }
    reject();
}

bool TRegFrm::eventFilter(QObject *watched, QEvent *event)
{
    // The event is always passed on. The filter only picks the tab: the phonetic field brings up
    // the phonetic pad when there is one for a known type, and every other field brings up the
    // special-character pad.
    if (event->type() == QEvent::FocusIn) {
        if (watched == Memo1) {
            if (TabSheet2 && knownType_)
                PageControl1->setCurrentWidget(TabSheet2);
        } else {
            PageControl1->setCurrentWidget(TabSheet1);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TRegFrm::keyPressEvent(QKeyEvent *event)
{
    // F4 anywhere in the dialog (the fields leave it to the dialog) registers or applies.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) {
        // Plain F4 finishes in the current mode: a register in Register mode, an apply in Edit
        // mode.
        mode_ == Mode::Register ? Button1Click() : Button4Click();
        return;
    }
    // The speech keys press their buttons while these can work; a held key does not repeat.
    const auto speechKey = [event](Qt::Key key, QPushButton *button) {
        return button && event->key() == key && event->modifiers() == Qt::NoModifier;
    };
    // F7 and F11 are swallowed whenever their button exists, even if disabled or auto-repeating.
    // Without the buttons, the keys fall through to QDialog.
    if (speechKey(kSpeakKey, SpeakButton) || speechKey(kSuggestKey, SuggestIpaButton)) {
        QPushButton *button = event->key() == kSpeakKey ? SpeakButton : SuggestIpaButton;
        if (button->isEnabled() && !event->isAutoRepeat())
            button == SpeakButton ? SpeakButtonClick() : SuggestIpaButtonClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TRegFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing starts on the special-character tab. The pads are laid out only after the
    // dialog is shown, when their sizes are final.
    PageControl1->setCurrentWidget(TabSheet1);
    quillmaren1_->LayoutPad();
    freeUni2_->LayoutPalette();
    if (ipaBoard2_)
        ipaBoard2_->LayoutPad();
}

void TRegFrm::done(int result)
{
    // done() runs for accept and reject alike, so every way of closing stores the geometry and
    // marks the dialog as placed.
    RememberedGeometry() = QRect(pos(), size());  // pos() is the frame's corner, as move() takes it
    PlacedBefore() = true;
    QDialog::done(result);
}
