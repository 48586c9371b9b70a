/*
 * Builds the two fields, gives each a FieldComposition whose callback decides whether typed text
 * goes through the composition engine or to the phonetic pad, and routes the shared edit actions
 * to whichever field has the focus. The pads arrive later through SetPads, so every callback asks
 * the stored functions each time it runs. ConnectEditCommands must run before either edit menu
 * opens: UpdateEditActions disables actions by the focused field's state when a menu shows, and
 * FollowEditMenu enables them all again when it hides.
 */
#include "mainwindow/InputArea.h"

#include "app/SettingsStore.h"
#include "compose/FieldComposition.h"
#include "dialogs/InstalledFonts.h"
#include "dialogs/TextFieldLength.h"
#include "pads/TIPAboard1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>

InputArea::InputArea(CompositionEngine &engine, const SettingsStore &settings, QWidget *fieldParent, QWidget *window)
    : QObject(window), engine_(engine), settings_(settings), window_(window)
{
    Edit1 = new QLineEdit(fieldParent);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    HoldAnyLength(Edit1);  // takes a word's fields over
    Memo1 = new QPlainTextEdit(fieldParent);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAttribute(Qt::WA_InputMethodEnabled, false);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Returns false while no letter pad serves Memo1; otherwise it returns the engine's answer for
    // the pair of pad and field.
    new FieldComposition(Memo1, [this](ComposeField &field, QStringView typed) {
        const std::optional<ComposePad *> pad = MemoPad();
        return pad && engine_.ComposeCharacter({*pad, &field}, typed);
    });
    // Edit1Composes and PhoneticEntryRuns differ only in fillInBookOpen, so at most one of them
    // holds. Outside a fill-in book, only a typed text of exactly one code unit reaches
    // PhoneticKeyPress.
    new FieldComposition(Edit1, [this](ComposeField &field, QStringView typed) {
        if (Edit1Composes())
            return engine_.ComposeCharacter({pads_.panelLetterPad(), &field}, typed);
        return PhoneticEntryRuns() && typed.size() == 1 && pads_.phoneticPad()->PhoneticKeyPress(typed.front());
    });
}

InputArea::~InputArea() = default;

void InputArea::SetPads(Pads pads)
{
    pads_ = std::move(pads);
}

std::optional<ComposePad *> InputArea::MemoPad()
{
    // An unset memoLetterPad means SetPads has not run yet, and the empty result makes Memo1's
    // callback return false.
    return pads_.memoLetterPad ? pads_.memoLetterPad() : std::nullopt;
}

bool InputArea::PhoneticEntryRuns() const
{
    // The function is checked before it is called, and then the pad it returns is checked for
    // null.
    return pads_.phoneticPad && pads_.phoneticPad() && !settings_.Get().KanaFlg && !pads_.fillInBookOpen();
}

bool InputArea::Edit1Composes() const
{
    // The second field composes only for fill-in books, whose second field holds a sentence
    // in the foreign language, while the word-book pads are open and kana input is off.
    return pads_.phoneticPad && pads_.phoneticPad() && !settings_.Get().KanaFlg && pads_.fillInBookOpen();
}

void InputArea::TakeOverWord(const QString &secondField, const QString &foreign)
{
    // ResetInputFlg: the word replaces the fields' text; otherwise it goes in at the caret.
    const bool replace = settings_.Get().ResetInputFlg;
    if (replace)
        Edit1->setText(secondField);
    else
        Edit1->insert(secondField);
    // A word with no foreign text leaves Memo1 and the focus as they were.
    if (foreign.isEmpty())
        return;
    Memo1->setFocus(Qt::OtherFocusReason);
    if (replace) {
        Memo1->setPlainText(foreign);
        // The caret is moved to the end of the new text, so that typing continues after the word.
        Memo1->moveCursor(QTextCursor::End);
    } else {
        Memo1->insertPlainText(foreign);
    }
}

void InputArea::Clear()
{
    Memo1->clear();
    Edit1->clear();
}

void InputArea::ApplyMemoFont()
{
    // A saved font that is not installed is still asked for by name; the font system
    // substitutes the closest one.
    const Settings &s = settings_.Get();
    // The size is at least 1, so a saved size of 0 or below becomes 1.
    Memo1->setFont(InstalledFont(s.MainFont, qMax(1, s.MainFontSize)));
}

void InputArea::ApplyPhoneticFont()
{
    // Katakana readings use the window's Japanese-capable font; phonetic text the IPA font.
    const Settings &s = settings_.Get();
    QFont font = s.KanaFlg ? window_->font() : InstalledFont(s.IPAFont);
    // setPointSize needs a positive size; a saved 0 becomes 1.
    font.setPointSize(qMax(1, s.IPAFontSize));
    Edit1->setFont(font);
}

void InputArea::ApplySecondFieldFont()
{
    ApplyPhoneticFont();
    const bool kana = settings_.Get().KanaFlg;
    // An input method is on only in kana mode, and the tooltip colours set that mode's field apart
    // from the white and black of phonetic entry.
    Edit1->setAttribute(Qt::WA_InputMethodEnabled, kana);
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Base, kana ? palette.color(QPalette::ToolTipBase) : QColor(Qt::white));
    palette.setColor(QPalette::Text, kana ? palette.color(QPalette::ToolTipText) : QColor(Qt::black));
    Edit1->setPalette(palette);
    // Text typed in the previous mode is dropped.
    Edit1->clear();
}

void InputArea::ConnectEditCommands(const EditActions &actions)
{
    // Kept for FollowEditMenu and UpdateEditActions, which reach the actions later.
    actions_ = actions;
    // Each command acts on whichever text field has the focus.
    struct EditCommand {
        QAction *action;
        std::function<void(QLineEdit *)> onLine;
        std::function<void(QPlainTextEdit *)> onMemo;
    };
    // Each action is paired with its QLineEdit and QPlainTextEdit forms. Erase on a line edit
    // inserts an empty string, which replaces the selection. On the memo it removes the selection
    // through a cursor on the same document.
    const EditCommand commands[] = {
        {actions.undo, &QLineEdit::undo, &QPlainTextEdit::undo},
        {actions.cut, &QLineEdit::cut, &QPlainTextEdit::cut},
        {actions.copy, &QLineEdit::copy, &QPlainTextEdit::copy},
        {actions.paste, &QLineEdit::paste, &QPlainTextEdit::paste},
        {actions.erase, [](QLineEdit *e) { e->insert(QString()); },
         [](QPlainTextEdit *m) { m->textCursor().removeSelectedText(); }},
        {actions.selectAll, &QLineEdit::selectAll, &QPlainTextEdit::selectAll},
    };
    for (const EditCommand &command : commands) {
        // The command is captured by value, so the connection outlives the local array. With any
        // other widget focused, the action does nothing.
        connect(command.action, &QAction::triggered, this, [command] {
            QWidget *focus = QApplication::focusWidget();
            if (auto *line = qobject_cast<QLineEdit *>(focus))
                command.onLine(line);
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(focus))
                command.onMemo(memo);
        });
    }
    // Checked means no wrapping and an always-shown horizontal bar; unchecked wraps at the
    // widget's width.
    connect(actions.bothScrollBars, &QAction::toggled, this, [this](bool both) {
        Memo1->setLineWrapMode(both ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        Memo1->setHorizontalScrollBarPolicy(both ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    });

    // The input area's and the second field's context menu offers the same commands.
    PopupMenu2 = new QMenu(window_);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2->addAction(actions.undo);
    PopupMenu2->addSeparator();
    PopupMenu2->addActions({actions.cut, actions.copy, actions.paste, actions.erase, actions.selectAll});
    FollowEditMenu(PopupMenu2);
    for (QWidget *field : {static_cast<QWidget *>(Memo1), static_cast<QWidget *>(Edit1)}) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint &at) {
            // The focus moves first, so that the menu's aboutToShow reads this field's state and
            // the chosen command acts on it.
            field->setFocus(Qt::MouseFocusReason);
            PopupMenu2->exec(field->mapToGlobal(at));
        });
    }
}

void InputArea::FollowEditMenu(QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, &InputArea::UpdateEditActions);
    // The shortcuts work whatever the menu showed last time.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        for (QAction *action :
             {actions_.undo, actions_.cut, actions_.copy, actions_.paste, actions_.erase, actions_.selectAll})
            action->setEnabled(true);
    });
}

void InputArea::UpdateEditActions()
{
    QWidget *focus = QApplication::focusWidget();
    bool undo = false, selection = false, editable = false;
    if (auto *edit = qobject_cast<QLineEdit *>(focus)) {
        undo = edit->isUndoAvailable();
        selection = edit->hasSelectedText();
        editable = !edit->isReadOnly();
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(focus)) {
        undo = memo->document()->isUndoAvailable();
        selection = memo->textCursor().hasSelection();
        editable = !memo->isReadOnly();
    }
    // Paste needs non-empty clipboard text.
    const bool clipboardText = !QApplication::clipboard()->text().isEmpty();
    actions_.undo->setEnabled(undo && editable);
    actions_.cut->setEnabled(selection && editable);
    actions_.copy->setEnabled(selection);
    actions_.paste->setEnabled(clipboardText && editable);
    actions_.erase->setEnabled(selection && editable);
    // Select all stays usable in a read-only field that has a selection.
    actions_.selectAll->setEnabled(editable || selection);
    // The check mark follows Memo1's wrap mode; setChecked emits toggled only when the state
    // changes.
    actions_.bothScrollBars->setChecked(Memo1->lineWrapMode() == QPlainTextEdit::NoWrap);
}
