/*
 * Builds the window's top strip: buttons that run the main actions, the カナ and auto-paste check
 * boxes, a circle showing whether a target is known, the transfer-mode display, and the main font
 * name and size boxes. The constructor builds the controls and then connects them; InitToolbar
 * later fills them from settings_ and draws the mode. Font edits go to TransferOptions and are
 * announced through signals, while the check boxes write their flag into the settings store before
 * signalling. ShowTransferMode, ShowTargetKnown and ShowFontNameStart are called by the window to
 * redraw single parts.
 */
#include "mainwindow/MainToolbar.h"

#include "app/SettingsStore.h"
#include "dialogs/InstalledFonts.h"
#include "mainwindow/FontLists.h"
#include "mainwindow/Named.h"
#include "pads/TShape.h"
#include "transfer/TransferMode.h"
#include "transfer/TransferOptions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

/// A toolbar button that runs an action and follows its enabled and checked state, with a
/// caption of its own (two lines: the name and the function key).
QToolButton *ActionButton(QWidget *parent, QAction *action, const QString &caption)
{
    auto *button = new QToolButton(parent);
    // The name is "Btn" and the action's name, so Exit1 gives BtnExit1.
    button->setObjectName(QStringLiteral("Btn") + action->objectName());
    button->setText(caption);
    button->setFixedSize(46, 46);
    // Without focus a click leaves the keyboard focus in whatever input field had it.
    button->setFocusPolicy(Qt::NoFocus);
    // Checkability is copied once; it is not followed afterwards.
    button->setCheckable(action->isCheckable());
    QObject::connect(button, &QToolButton::clicked, action, [action] {
        if (action->isEnabled())
            action->trigger();
    });
    // Run on every change of the action and once right away, so the button shows the action's
    // enabled and checked state from the start.
    auto sync = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setChecked(action->isChecked());
    };
    QObject::connect(action, &QAction::changed, button, sync);
    sync();
    return button;
}

}  // namespace

MainToolbar::MainToolbar(SettingsStore &store, TransferOptions &transferOptions, const Actions &actions,
                         QWidget *parent)
    : QWidget(parent), store_(store), settings_(store.Get()), transferOptions_(transferOptions)
{
    setObjectName(QStringLiteral("CoolBar1"));
    BuildControls(actions);
    ConnectControls();
}

MainToolbar::~MainToolbar()
{
    // The focus moves while the window's widgets go; the font box may be gone by then.
    disconnect(fontNameLeft_);
}

void MainToolbar::BuildControls(const Actions &actions)
{
    setFixedHeight(58);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // A fixed blue-grey background, independent of the desktop's palette.
    palette.setColor(QPalette::Window, QColor(211, 218, 237));
    // Its own light background takes dark text, whatever the desktop's theme (カナ, 転送モード：).
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 5, 4, 5);
    row->setSpacing(3);
    row->addWidget(ActionButton(this, actions.exit, QStringLiteral("終了\nF1")));
    row->addWidget(ActionButton(this, actions.clear, QStringLiteral("ｸﾘｱ\nF2")));
    row->addWidget(ActionButton(this, actions.phonetic, QStringLiteral("発音\nF3")));
    CheckBox10 = Named(new QCheckBox(QStringLiteral("カナ"), this), "CheckBox10");
    CheckBox10->setFocusPolicy(Qt::NoFocus);
    row->addWidget(CheckBox10);
    row->addWidget(ActionButton(this, actions.registerWord, QStringLiteral("登録\nF4")));
    row->addWidget(ActionButton(this, actions.editWord, QStringLiteral("編集\nF5")));
    row->addWidget(ActionButton(this, actions.search, QStringLiteral("検索\nF6")));

    auto *indicator = new QVBoxLayout;
    indicator->setSpacing(2);
    Shape1 = Named(new TShape(this, TShape::Kind::Circle), "Shape1");
    Shape1->setFixedSize(14, 14);
    Shape1->SetPen(QColor(90, 90, 90), 1);
    Shape1->SetBrush(Qt::white);
    CheckBox1 = Named(new QCheckBox(this), "CheckBox1");
    CheckBox1->setFocusPolicy(Qt::NoFocus);
    indicator->addWidget(Shape1, 0, Qt::AlignHCenter);
    indicator->addWidget(CheckBox1, 0, Qt::AlignHCenter);
    row->addSpacing(4);
    row->addLayout(indicator);
    // The name ActionButton gave it is replaced here with SpeedButton8.
    QToolButton *transferButton = ActionButton(this, actions.transfer, QStringLiteral("転送\nF9"));
    transferButton->setObjectName(QStringLiteral("SpeedButton8"));
    row->addWidget(transferButton);

    auto *mode = new QGridLayout;
    mode->setSpacing(1);
    mode->addWidget(new QLabel(QStringLiteral("転送モード："), this), 0, 0);
    Label28 = Named(new QLabel(QStringLiteral("発音"), this), "Label28");
    mode->addWidget(Label28, 0, 1);
    Edit2 = Named(new QLineEdit(this), "Edit2");
    Edit2->setReadOnly(true);
    Edit2->setFocusPolicy(Qt::NoFocus);
    Edit2->setFixedWidth(110);
    // The mode text spans both columns under 転送モード： and 発音.
    mode->addWidget(Edit2, 1, 0, 1, 2);
    row->addSpacing(4);
    row->addLayout(mode);
    row->addStretch(1);

    ComboBox2 = Named(new QComboBox(this), "ComboBox2");
    // With NoInsert, typed text never becomes a list item, yet editTextChanged still reports each
    // edit.
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setMaxVisibleItems(20);
    // At the window's smallest width the font name box gives way first, never over its arrow.
    ComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox2->setMinimumContentsLength(4);
    ComboBox3 = Named(new QComboBox(this), "ComboBox3");
    ComboBox3->setEditable(true);
    ComboBox3->setInsertPolicy(QComboBox::NoInsert);
    ComboBox3->setMaxVisibleItems(20);
    ComboBox3->setFixedWidth(58);
    row->addWidget(ComboBox2, 0, Qt::AlignVCenter);
    row->addWidget(ComboBox3, 0, Qt::AlignVCenter);
}

void MainToolbar::ConnectControls()
{
    connect(ComboBox2, &QComboBox::editTextChanged, this, [this](const QString &text) {
        // Every edit, each keystroke included, sets and announces the main font, not only a choice
        // from the list.
        transferOptions_.SetMainFont(text);
        emit MainFontChanged(text);
    });
    // Choosing a name from the list asks for the focus to go back to input.
    connect(ComboBox2, &QComboBox::textActivated, this, &MainToolbar::InputFocusRequested);
    // A font name longer than its box shows from its start once the box is left, not the end
    // its cursor was at ("es New Roman").
    fontNameLeft_ = connect(qApp, &QApplication::focusChanged, ComboBox2, [this](QWidget *old, QWidget *) {
        if (old && (old == ComboBox2 || old == ComboBox2->lineEdit()))
            ComboBox2->lineEdit()->setCursorPosition(0);
    });
    connect(ComboBox3, &QComboBox::editTextChanged, this, [this](const QString &text) {
        // MainFontSizeChanged is emitted only when TransferOptions accepts the typed size.
        if (transferOptions_.SetMainFontSize(text))
            emit MainFontSizeChanged();
    });
    connect(ComboBox3, &QComboBox::textActivated, this, &MainToolbar::InputFocusRequested);
    connect(CheckBox10, &QCheckBox::toggled, this, [this](bool on) {
        // The flag is stored before the signal, so anyone reacting to KanaToggled reads the new
        // value.
        store_.Change([on](Settings &s) { s.KanaFlg = on; });
        emit KanaToggled();
    });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        store_.Change([on](Settings &s) { s.AutoPasteFlg = on; });
        // Only switching auto-paste off is announced; switching it on just stores the flag.
        if (!on)
            emit AutoPasteOff();
    });
}

void MainToolbar::InitToolbar()
{
    // The connections already exist, so a value that changes the box's state emits toggled and
    // writes the same flag back into the store with its signal.
    CheckBox10->setChecked(settings_.KanaFlg);
    CheckBox1->setToolTip(QStringLiteral("自動貼り付けを行う場合チェックを入れて下さい。"));
    CheckBox1->setChecked(settings_.AutoPasteFlg);
    QFont modeFont = InstalledFont(QStringLiteral("ＭＳ Ｐゴシック"));
    modeFont.setPixelSize(font().pixelSize() + 1);
    Edit2->setFont(modeFont);
    ShowTransferMode();
    FillFontSelector(ComboBox2, settings_.MainFont, QStringLiteral("Times New Roman"));
    FillSizeSelector(ComboBox3, 9, 60, settings_.MainFontSize);
}

void MainToolbar::ShowTransferMode()
{
    const TransferMode mode(settings_.TransMode);
    // 発音 shows only for a phonetic mode, whose text is cyan on black; other modes show green.
    Label28->setVisible(mode.Phonetic());
    QPalette palette = Edit2->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, mode.Phonetic() ? QColor(0, 255, 255) : QColor(0, 255, 0));
    Edit2->setPalette(palette);
    Edit2->setText(mode.DisplayText());
}

void MainToolbar::ShowTargetKnown(bool known)
{
    // Red when the target is known, white otherwise.
    Shape1->SetBrush(known ? Qt::red : Qt::white);
}

void MainToolbar::ShowFontNameStart()
{
    // The cursor is moved to the start only when the box lacks focus, so a font name being typed
    // keeps its cursor.
    if (QLineEdit *fontName = ComboBox2->lineEdit()) {
        fontName->deselect();
        if (!fontName->hasFocus())
            fontName->setCursorPosition(0);
    }
}
