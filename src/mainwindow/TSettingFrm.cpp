/*
 * A settings dialog with five tabs: word-list sliders, sample-book refresh and parameter reset,
 * the Japanese font, the phonetic symbol set with speech options, and input methods. The word-list
 * sliders write to the session's settings store as soon as they move, once construction has
 * cleared initialising_. The other pages' controls are read into the store only by OK
 * (Button1Click). Cancel, the close button and the reset button all end in reject, so those other
 * values stay as they were. Every close passes through done, which keeps the dialog's position in
 * a static for the rest of the run, and the next dialog opens there.
 */
#include "mainwindow/TSettingFrm.h"

#include "app/Session.h"
#include "dialogs/InstalledFonts.h"
#include "dialogs/MessageSeam.h"
#include "mainwindow/FontLists.h"
#include "mainwindow/InputMethodsPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

/// Where the dialog was last closed since the program started.
std::optional<QPoint> &RememberedPlace()
{
    // A function-local static: empty until the first dialog closes, then kept until the program
    // ends.
    static std::optional<QPoint> place;
    return place;
}

/// One row of the word-list page: caption, range, reset value and the setting it changes.
struct TrackRow {
    const char16_t *caption;
    int minimum, maximum, reset;
    const char16_t *resetCaption;
    // Pointer to a Settings member: it reads the slider's starting value and is also where a moved
    // slider writes.
    int Settings::*setting;
    const char *valueLabel;
};

// The row order fixes the TrackBars and ValueLabels indices and the names TrackBar1–4 and
// SpeedButton3–6. Each reset value lies inside its range.
const std::array<TrackRow, 4> kTrackRows{{
    {u"１．行間の高さ：", 22, 40, 26, u"初期化→26", &Settings::LV1LNHeight, "Label5"},
    {u"２．外国語文字サイズ加算：", 0, 8, 2, u"初期化→ 2", &Settings::OBNadd, "Label8"},
    {u"３．発音記号文字サイズ加算：", 0, 8, 1, u"初期化→ 1", &Settings::IPAadd, "Label9"},
    {u"４．日本語文字サイズ加算：", 0, 8, 0, u"初期化→ 0", &Settings::JPNadd, "Label10"},
}};

QLabel *Text(const QString &text, QWidget *parent, const char *name = nullptr)
{
    auto *label = new QLabel(text, parent);
    // With no name given, the label keeps an empty object name.
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

TSettingFrm::TSettingFrm(Session &session, QWidget *parent)
    : QDialog(parent), session_(session), settings_(session.Get())
{
    setObjectName(QStringLiteral("TSettingFrm"));
    setWindowTitle(QStringLiteral("設定"));
    // A fixed-size dialog with only a close button in its title bar; setFixedSize below holds the
    // size.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    QFont tahoma = InstalledFont(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(15);
    setFont(tahoma);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The tab captions fit side by side in the dialog's width.
    QFont tabFont = tahoma;
    tabFont.setPixelSize(12);
    PageControl1->tabBar()->setFont(tabFont);
    BuildWordListPage();
    BuildSamplesPage();
    BuildFontPage();
    BuildSymbolSetPage();
    // Looked for as the dialog opens, so that an engine installed meanwhile shows.
    PageControl1->addTab(new InputMethodsPage(SystemImeLookup()), InputMethodsPage::Caption());
    // 480 by 360, wider only as far as every tab's caption needs, so that no tab hides behind
    // scroll arrows.
    const int tabsWidth = PageControl1->tabBar()->sizeHint().width() + 2 * 6 + 8;
    setFixedSize(std::max(480, tabsWidth), 360);
    // From here on, a change of tab resizes the height: the input-methods tab grows the dialog and
    // the others bring it back to 360.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TSettingFrm::FitHeightToPage);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // With auto-default off, giving either button focus does not make it the one that Enter
    // presses.
    for (QPushButton *button : {Button1, Button2})
        button->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TSettingFrm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(PageControl1, 1);
    column->addLayout(bottom);

    // FormShow: where it was closed last, else centred on the main window; page 0; the focus
    // on ｷｬﾝｾﾙ.
    if (const std::optional<QPoint> &place = RememberedPlace()) {
        move(*place);
    } else if (parent) {
        const QRect main = parent->window()->frameGeometry();
        // Centres using the main window's frame and the dialog's own size. For example, a 800×600
        // main window at (100,100) and a 480×360 dialog give (260,220).
        move(main.left() + (main.width() - width()) / 2, main.top() + (main.height() - height()) / 2);
    }
    // Cleared only after every Build call, so the sliders' starting values update their labels
    // without being written back to the store. This line must stay below the Build calls.
    initialising_ = false;
    PageControl1->setCurrentIndex(0);
    Button2->setFocus(Qt::OtherFocusReason);
}

void TSettingFrm::FitHeightToPage()
{
    const QRect room = screen()->availableGeometry();
    // The input-method steps are long; the other pages keep the dialog's classic 360. Room is
    // left for the title bar and a desktop panel below the dialog's own height.
    const int wanted = qobject_cast<InputMethodsPage *>(PageControl1->currentWidget())
                           ? std::clamp(room.height() - 60, 360, 560)
                           : 360;
    if (height() == wanted)
        return;
    setFixedHeight(wanted);
    // A dialog grown past the screen's foot moves up, so that its buttons stay in reach.
    const int overflow = frameGeometry().bottom() - room.bottom();
    if (overflow > 0)
        move(x(), std::max(room.top(), y() - overflow));
}

void TSettingFrm::BuildWordListPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto *grid = new QGridLayout(page);
    grid->setVerticalSpacing(4);
    // Each setting takes grid rows 3·row (caption and reset button) and 3·row+1 (end labels,
    // slider, value). Row 3·row+2 stays empty.
    for (int row = 0; row < 4; ++row) {
        const TrackRow &spec = kTrackRows[std::size_t(row)];
        grid->addWidget(Text(QString::fromUtf16(spec.caption), page), 3 * row, 0, 1, 3);
        auto *reset = new QToolButton(page);
        reset->setObjectName(QStringLiteral("SpeedButton%1").arg(3 + row));
        reset->setText(QString::fromUtf16(spec.resetCaption));
        grid->addWidget(reset, 3 * row, 3);
        auto *bar = new QSlider(Qt::Horizontal, page);
        bar->setObjectName(QStringLiteral("TrackBar%1").arg(1 + row));
        bar->setRange(spec.minimum, spec.maximum);
        bar->setTickPosition(QSlider::TicksBelow);
        bar->setTickInterval(1);
        bar->setPageStep(1);
        TrackBars[std::size_t(row)] = bar;
        // The end labels are fixed texts that match kTrackRows' ranges; changing a range means
        // changing these texts too.
        const bool height = row == 0;
        grid->addWidget(Text(height ? QStringLiteral("min 22") : QStringLiteral("0"), page), 3 * row + 1, 0);
        grid->addWidget(bar, 3 * row + 1, 1);
        grid->addWidget(Text(height ? QStringLiteral("max 40") : QStringLiteral("8"), page), 3 * row + 1, 2);
        ValueLabels[std::size_t(row)] = Text(QString(), page, spec.valueLabel);
        ValueLabels[std::size_t(row)]->setMinimumWidth(28);
        grid->addWidget(ValueLabels[std::size_t(row)], 3 * row + 1, 3, Qt::AlignCenter);
        connect(bar, &QSlider::valueChanged, this, [this, row] { TrackBarChange(row); });
        // Setting the slider sends valueChanged, so a reset also writes the store through
        // TrackBarChange. If the slider already shows the reset value, no signal is sent.
        connect(reset, &QToolButton::clicked, this, [bar, spec] { bar->setValue(spec.reset); });
        // FormCreate: the settings' values, shown in the labels only.
        bar->setValue(settings_.*spec.setting);
        TrackBarChange(row);
    }
    grid->setColumnStretch(1, 1);
    PageControl1->addTab(page, QStringLiteral("単語リスト"));
}

void TSettingFrm::BuildSamplesPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    auto *column = new QVBoxLayout(page);
    const auto group = [page, column](const QString &caption, const QString &text, QWidget *control) {
        auto *box = new QGroupBox(caption, page);
        auto *row = new QHBoxLayout(box);
        row->addWidget(new QLabel(text, box), 1);
        // The controls are made without a parent; here they move into their group box.
        control->setParent(box);
        row->addWidget(control);
        column->addWidget(box);
    };
    SpeedButton1 = new QToolButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("更　新"));
    CheckBox1 = new QCheckBox(QStringLiteral("不要"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(settings_.NoSampleFlg);
    SpeedButton2 = new QToolButton;
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("初期化"));
    group(QStringLiteral("■サンプル単語帳の更新"), QStringLiteral("サンプル単語帳を最新版に更新します。"),
          SpeedButton1);
    group(QStringLiteral("■サンプル単語帳非インストール（バージョンアップ時）"),
          QStringLiteral("※不要なサンプを削除すると以降更新されません。"), CheckBox1);
    group(QStringLiteral("■パラメーターの初期化"), QStringLiteral("一旦終了後、再起動時に初期化します。"),
          SpeedButton2);
    column->addStretch(1);
    connect(SpeedButton1, &QToolButton::clicked, this, &TSettingFrm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TSettingFrm::SpeedButton2Click);
    PageControl1->addTab(page, QStringLiteral("サンプル単語帳と初期化"));
}

void TSettingFrm::BuildFontPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    auto *column = new QVBoxLayout(page);
    column->addWidget(new QLabel(QStringLiteral("■日本語フォントの指定："), page));
    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(JapaneseFontFamilies());
    // Only an exact, case-sensitive match is selected. Otherwise the field shows the default
    // font's name, and OK stores whatever text the field holds.
    const int listed = ComboBox1->findText(settings_.MyJpFont, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (listed >= 0)
        ComboBox1->setCurrentIndex(listed);
    else
        ComboBox1->setEditText(QStringLiteral("MS UI Gothic"));
    column->addWidget(ComboBox1);
    Label24 = Text(QStringLiteral("デフォルトフォント： MS UI Gothic"), page, "Label24");
    column->addWidget(Label24);
    column->addStretch(1);
    PageControl1->addTab(page, QStringLiteral("日本語フォント"));
}

void TSettingFrm::BuildSymbolSetPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet4"));
    auto *column = new QVBoxLayout(page);
    column->addWidget(new QLabel(QStringLiteral("■発音記号の種類の選択："), page));
    RadioButton1 = new QRadioButton(QStringLiteral("英語及び欧文5ヶ国語用"), page);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("フルセット"), page);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    (settings_.IpaFullFlg ? RadioButton2 : RadioButton1)->setChecked(true);
    column->addWidget(RadioButton1);
    column->addWidget(RadioButton2);
    column->addWidget(new QLabel(QStringLiteral("※デフォルトは英語及び欧文5ヶ国語用です。"), page));
    BuildSpeechGroup(page);
    column->addStretch(1);
    PageControl1->addTab(page, QStringLiteral("発音記号"));
}

void TSettingFrm::BuildSpeechGroup(QWidget *page)
{
    auto *box = new QGroupBox(QStringLiteral("音声"), page);
    box->setObjectName(QStringLiteral("SpeechGroup"));
    auto *grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    // Each language's two varieties are a choice of their own.
    const auto varieties = [box, grid](int row, const QString &language, const QString &usual, const QString &other,
                                       const char *usualName, const char *otherName, bool otherChosen) {
        grid->addWidget(new QLabel(language, box), row, 0);
        auto *first = new QRadioButton(usual, box);
        first->setObjectName(QLatin1String(usualName));
        auto *second = new QRadioButton(other, box);
        second->setObjectName(QLatin1String(otherName));
        // All four variety buttons share the box as parent and would otherwise form one exclusive
        // set. The button group keeps each pair a separate choice.
        auto *group = new QButtonGroup(box);
        group->addButton(first);
        group->addButton(second);
        (otherChosen ? second : first)->setChecked(true);
        grid->addWidget(first, row, 1);
        grid->addWidget(second, row, 2);
        // Returns the second ("other") button; its checked state is what the settings flag stores.
        return second;
    };
    SpeechBritish = varieties(0, QStringLiteral("英語："), QStringLiteral("アメリカ"), QStringLiteral("イギリス"),
                              "SpeechAmerican", "SpeechBritish", settings_.SpeechBritishFlg);
    SpeechEuroPt =
        varieties(1, QStringLiteral("ポルトガル語："), QStringLiteral("ブラジル"), QStringLiteral("ポルトガル"),
                  "SpeechBrazilian", "SpeechEuroPt", settings_.SpeechEuroPtFlg);
    const auto number = [box, grid](int row, const QString &caption, int minimum, int maximum, int value,
                                    const QString &hint, const char *name) {
        grid->addWidget(new QLabel(caption, box), row, 3, Qt::AlignRight);
        auto *spin = new QSpinBox(box);
        spin->setObjectName(QLatin1String(name));
        spin->setRange(minimum, maximum);
        // QSpinBox clamps a stored value outside 80–300 or 0–100 into the range.
        spin->setValue(value);
        spin->setToolTip(hint);
        grid->addWidget(spin, row, 4);
        return spin;
    };
    SpeechRate = number(0, QStringLiteral("速さ："), 80, 300, settings_.SpeechRate,
                        QStringLiteral("1分あたりの語数（80～300、標準は140）"), "SpeechRate");
    SpeechPitch = number(1, QStringLiteral("高さ："), 0, 100, settings_.SpeechPitch,
                         QStringLiteral("声の高さ（0～100、標準は50）"), "SpeechPitch");
    grid->setColumnStretch(2, 1);
    // This is the column from BuildSymbolSetPage. The group lands before its trailing stretch
    // because it is called before addStretch.
    page->layout()->addWidget(box);
}

void TSettingFrm::TrackBarChange(int row)
{
    const TrackRow &spec = kTrackRows[std::size_t(row)];
    const int value = TrackBars[std::size_t(row)]->value();
    // The label always follows the slider. The store is written only once initialising_ is false,
    // and at once, whether or not the dialog later ends with OK.
    ValueLabels[std::size_t(row)]->setText(QString::number(value));
    if (initialising_)
        return;
    session_.Store().Change([&spec, value](Settings &s) { s.*spec.setting = value; });
}

void TSettingFrm::SpeedButton1Click()
{
    if (!MessageSeam::Ask(this,
                          QStringLiteral("サンプル単語帳を最新版に更新します。新しいデータをサンプルに加えていた時"
                                         "失われますがよろしいですか？")))
        return;
    // Runs only after the user confirms; the notice follows the call.
    session_.RefreshSampleBooks();
    MessageSeam::Notify(this, QStringLiteral("サンプル単語帳を更新しました。"));
}

void TSettingFrm::SpeedButton2Click()
{
    if (!MessageSeam::Ask(this,
                          QStringLiteral("パラメータ初期化のため\" Quillmaren \"を一旦終了しますが、よろしいですか？")))
        return;
    // Rejecting, not accepting, leaves the other pages' values unstored. Only the flag records the
    // choice.
    parameterReset_ = true;
    reject();
}

void TSettingFrm::Button1Click()
{
    // The open phonetic pad follows a new symbol set through the store.
    session_.Store().Change([this](Settings &s) {
        s.NoSampleFlg = CheckBox1->isChecked();
        s.MyJpFont = ComboBox1->currentText();
        s.IpaFullFlg = RadioButton2->isChecked();
        s.SpeechBritishFlg = SpeechBritish->isChecked();
        s.SpeechEuroPtFlg = SpeechEuroPt->isChecked();
        s.SpeechRate = SpeechRate->value();
        s.SpeechPitch = SpeechPitch->value();
    });
    accept();
}

void TSettingFrm::done(int result)
{
    // Accept, reject and the close button all pass through done, so every way of closing saves the
    // position. pos() and move() use the same frame coordinates, so the dialog reopens at the same
    // spot.
    RememberedPlace() = pos();  // FormClose
    QDialog::done(result);
}
