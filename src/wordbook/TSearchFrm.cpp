/*
 * The word-book search dialog: looks for a text in one chosen field of every book in one of three
 * folders, lists the hits, and lets the user insert a hit's foreign word into the main window, ask
 * the host to open it for editing, or hear it spoken. Choosing a field in ComboBox1Change sets the
 * search field's font, input method and pad page, and the key filter routes typing to composition
 * or the phonetic pad. Button2Click, run by 検索 or Enter, fills the model and widens columns. The
 * selection enables the action buttons, and CheckSpeech decides whether speech can work for the
 * language taken at the last search. done stores the folder and geometry, and telling_ keeps the
 * dialog open while a message box is showing.
 */
#include "wordbook/TSearchFrm.h"

#include "app/AppPaths.h"
#include "app/SettingsStore.h"
#include "compose/CompositionEngine.h"
#include "compose/FieldComposition.h"
#include "dialogs/BusyWork.h"
#include "dialogs/FileErrorText.h"
#include "dialogs/InstalledFonts.h"
#include "dialogs/MessageSeam.h"
#include "dialogs/StatusProgress.h"
#include "dialogs/TextFieldLength.h"
#include "pads/TIPAboard3.h"
#include "pads/TQuillmaren3.h"
#include "speech/SpeechPlayer.h"
#include "wordbook/WordSearch.h"
#include "wordbook/WordSearchDelegate.h"
#include "wordbook/WordSearchModel.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The search field adds to this: 3 points for foreign, kana and Japanese text, and 5 for phonetic
// text.
constexpr int kDialogPoints = 10;  // Tahoma, 13 pixels high: the base of the field's fonts
constexpr int kListPoints = 11;    // Tahoma, 15 pixels high: the base of the list's fonts
// Row height is the larger of this and each column font's height plus 2. With column fonts 18
// pixels high, 18 + 2 = 20, so the rows stay 24.
constexpr int kMinimumRowHeight = 24;

// The order matches ComboBox1's items, so its current index is used directly as a Field and handed
// to WordSearch.
enum Field { ForeignField, PhoneticField, KanaField, JapaneseField, NotesField };

/// Where the dialog was when it was last closed since the program started.
std::optional<QRect> &RememberedGeometry()
{
    // There is one value for the whole program, shared by every dialog opened. It stays empty
    // until the first done().
    static std::optional<QRect> geometry;
    return geometry;
}

}  // namespace

TSearchFrm::TSearchFrm(Context context, QWidget *parent) : QDialog(parent), context_(std::move(context))
{
    setObjectName(QStringLiteral("TSearchFrm"));
    setWindowTitle(QStringLiteral("単語帳検索"));
    setFont(InstalledFont(QStringLiteral("Tahoma"), kDialogPoints));
    setMinimumSize(500, 367);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    BuildTopBar();
    BuildPages();

    // A reopened dialog takes its last size and place. A first one is 560×367, centred on the main
    // frame: a frame at (100,100) sized 1000×700 gives left 100 + 440/2 = 320 and top 100 + 333/2
    // = 266.
    if (const std::optional<QRect> &remembered = RememberedGeometry()) {
        resize(remembered->size());
        move(remembered->topLeft());
    } else {
        resize(560, 367);
        if (parent) {
            const QRect main = parent->window()->frameGeometry();
            move(main.left() + (main.width() - width()) / 2, main.top() + (main.height() - height()) / 2);
        }
    }
    // At opening "日本語" is chosen, but the field keeps the dialog's own font until a field is
    // chosen.
    ComboBox1->blockSignals(true);
    ComboBox1->setCurrentIndex(JapaneseField);
    ComboBox1->blockSignals(false);
    Edit1->setFont(InstalledFont(QStringLiteral("Tahoma"), kDialogPoints + 3));
    Edit1->setAttribute(Qt::WA_InputMethodEnabled, true);
    // The results page is shown first; the letter pad only comes forward once the foreign field is
    // chosen.
    PageControl1->setCurrentWidget(TabSheet1);
    Edit1->setFocus(Qt::OtherFocusReason);
    // SpeakHit exists only when speech is set, and CheckSpeech uses it, so speech state is checked
    // only then.
    if (context_.speech) {
        searchedLanguage_ = context_.languageCode();
        CheckSpeech();
    }
}

TSearchFrm::~TSearchFrm()
{
    // A search still showing ends while the dialog can still pass the end on to the status bar.
    if (progress_)
        progress_->End();
}

void TSearchFrm::BuildTopBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("検索項目："), bar));
    ComboBox1 = new QComboBox(bar);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({context_.languageName, QStringLiteral("発音記号"), QStringLiteral("発音カナ"),
                         QStringLiteral("日本語"), QStringLiteral("備考")});
    row->addWidget(ComboBox1);
    Edit1 = new QLineEdit(bar);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    HoldAnyLength(Edit1);
    row->addWidget(Edit1, 1);

    // The folders named as the word-book page names them, top to bottom bookA, bookG, bookS.
    auto *folders = new QVBoxLayout;
    folders->setSpacing(0);
    RadioButton1 = new QRadioButton(QStringLiteral("会話ﾌｫﾙﾀﾞ"), bar);
    RadioButton2 = new QRadioButton(
        context_.settings.Get().DicNameFlg ? QStringLiteral("辞書ﾌｫﾙﾀﾞ") : QStringLiteral("文法ﾌｫﾙﾀﾞ"), bar);
    RadioButton3 = new QRadioButton(QStringLiteral("語彙ﾌｫﾙﾀﾞ"), bar);
    const char *names[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
    const QList<QRadioButton *> radios{RadioButton1, RadioButton2, RadioButton3};
    for (int i = 0; i < 3; ++i) {
        radios[i]->setObjectName(QLatin1String(names[i]));
        radios[i]->setFocusPolicy(Qt::NoFocus);
        folders->addWidget(radios[i]);
    }
    const int stored = context_.settings.Get().SearchFolderIndex;
    // A stored index outside 0..2 falls back to the first folder.
    radios[stored >= 0 && stored <= 2 ? stored : 0]->setChecked(true);
    row->addLayout(folders);

    Button2 = new QPushButton(QStringLiteral("検索"), bar);
    Button2->setObjectName(QStringLiteral("Button2"));
    // The search button takes neither default nor focus: Enter in Edit1 reaches the event filter
    // instead.
    Button2->setAutoDefault(false);
    Button2->setFocusPolicy(Qt::NoFocus);
    row->addWidget(Button2);
    layout()->addWidget(bar);

    // Signals are blocked while the constructor sets the index, so this handler only runs for
    // later changes.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TSearchFrm::ComboBox1Change);
    connect(Button2, &QPushButton::clicked, this, &TSearchFrm::Button2Click);
}

void TSearchFrm::BuildPages()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabPosition(QTabWidget::South);
    PageControl1->setFocusPolicy(Qt::NoFocus);
    BuildResultPage();

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto *letters = new QVBoxLayout(TabSheet2);
    letters->setContentsMargins(0, 0, 0, 0);
    quillmaren3_ = new TQuillmaren3(context_.engine, Edit1, TabSheet2);
    letters->addWidget(quillmaren3_);
    PageControl1->addTab(TabSheet2, QStringLiteral("特殊文字"));

    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto *phonetic = new QVBoxLayout(TabSheet3);
    phonetic->setContentsMargins(0, 0, 0, 0);
    auto *panel4 = new QWidget(TabSheet3);
    panel4->setObjectName(QStringLiteral("Panel4"));
    auto *panelLayout = new QVBoxLayout(panel4);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    ipaBoard3_ = new TIPAboard3(context_.phonetic, Edit1, panel4);
    panelLayout->addWidget(ipaBoard3_);
    phonetic->addWidget(panel4);
    PageControl1->addTab(TabSheet3, QStringLiteral("発音記号"));
    // The phonetic tab stays hidden until the phonetic field is chosen; nothing here hides it
    // again.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), false);
    layout()->addWidget(PageControl1);

    // The search field's keys: composition for the foreign field, phonetic entry for the
    // phonetic field, plain for the others.
    new FieldComposition(Edit1, [this](ComposeField &field, QStringView typed) {
        // The lambda returns true when the typed text was taken by the pad or the engine, and
        // false to let it be typed plainly.
        switch (ComboBox1->currentIndex()) {
        case ForeignField: return context_.engine.ComposeCharacter({quillmaren3_, &field}, typed);
        // Only a single character goes to the phonetic pad; longer input is typed as it is.
        case PhoneticField: return typed.size() == 1 && ipaBoard3_->PhoneticKeyPress(typed.front());
        default: return false;
        }
    });
    // Installed after the key filter, so it sees Enter first.
    Edit1->installEventFilter(this);
}

void TSearchFrm::BuildResultPage()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *page = new QVBoxLayout(TabSheet1);
    page->setContentsMargins(2, 2, 2, 2);
    page->setSpacing(4);

    ListView1 = new QTableView(TabSheet1);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    // The model is owned by the dialog and is replaced wholesale by ShowHits or Clear.
    results_ = new WordSearchModel(this);
    ListView1->setModel(results_);
    auto *delegate = new WordSearchDelegate(context_.settings.Get(), ListView1);
    ListView1->setItemDelegate(delegate);
    ListView1->setFont(InstalledFont(QStringLiteral("Tahoma"), kListPoints));
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setShowGrid(true);
    ListView1->setWordWrap(false);
    ListView1->verticalHeader()->hide();
    // Every row the same height: the view lays out and paints only the rows in sight.
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    int rowHeight = kMinimumRowHeight;
    for (int column = 0; column < WordSearchModel::ColumnCount; ++column)
        rowHeight = qMax(rowHeight, QFontMetrics(delegate->ColumnFont(column, kListPoints)).height() + 2);
    ListView1->verticalHeader()->setDefaultSectionSize(rowHeight);
    ListView1->horizontalHeader()->setMinimumSectionSize(1);  // the reserve column is 1 pixel wide
    ListView1->horizontalHeader()->setHighlightSections(false);
    // The widths are indexed by column up to ColumnCount − 1, so the array must hold at least that
    // many.
    const int widths[] = {90, 80, 80, 80, 60, 90, 100, 1};
    for (int column = 0; column < WordSearchModel::ColumnCount; ++column)
        ListView1->setColumnWidth(column, widths[column]);
    page->addWidget(ListView1, 1);

    auto *buttons = new QHBoxLayout;
    SpeedButton2 = new QToolButton(TabSheet1);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("この単語を入力"));
    SpeedButton3 = new QToolButton(TabSheet1);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setText(QStringLiteral("この単語を編集"));
    Button1 = new QPushButton(QStringLiteral("閉じる"), TabSheet1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    for (QWidget *button : {static_cast<QWidget *>(SpeedButton2), static_cast<QWidget *>(SpeedButton3),
                            static_cast<QWidget *>(Button1)}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(26);
    }
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton3);
    // SpeakHit, SpeakButton and ResultMenu exist only with a speech player. The rest of the code
    // tests SpeakHit or context_.speech before touching them.
    if (context_.speech) {
        // 発音を聞く: F7 anywhere in the dialog, a button beside the other two, and the list's
        // context menu.
        SpeakHit = new QAction(style()->standardIcon(QStyle::SP_MediaVolume), QStringLiteral("発音を聞く"), this);
        SpeakHit->setObjectName(QStringLiteral("SpeakHit"));
        SpeakHit->setShortcut(QKeySequence(Qt::Key_F7));
        // It stays disabled until CheckSpeech or SelectionChanged finds a row selected and speech
        // available.
        SpeakHit->setEnabled(false);
        addAction(SpeakHit);
        SpeakButton = new QToolButton(TabSheet1);
        SpeakButton->setObjectName(QStringLiteral("SpeakButton"));
        SpeakButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        SpeakButton->setDefaultAction(SpeakHit);
        SpeakButton->setFocusPolicy(Qt::NoFocus);
        SpeakButton->setMinimumHeight(26);
        buttons->addWidget(SpeakButton);
        ResultMenu = new QMenu(ListView1);
        ResultMenu->setObjectName(QStringLiteral("ResultMenu"));
        ResultMenu->addAction(SpeakHit);
        ResultMenu->setToolTipsVisible(true);  // a disabled entry tells why
        ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
            // Availability is checked again at each opening, so the disabled entry's tooltip gives
            // the current reason.
            CheckSpeech();
            ResultMenu->popup(ListView1->viewport()->mapToGlobal(at));
        });
        connect(SpeakHit, &QAction::triggered, this, &TSearchFrm::SpeakHitExecute);
    }
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    page->addLayout(buttons);
    PageControl1->addTab(TabSheet1, QStringLiteral("検索結果"));

    // No row is selected at the start, so neither action can work yet.
    SpeedButton2->setEnabled(false);
    SpeedButton3->setEnabled(false);
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TSearchFrm::SelectionChanged);
    // A reset drops the selection, so the buttons are worked out again from the new model.
    connect(results_, &QAbstractItemModel::modelReset, this, &TSearchFrm::SelectionChanged);
    connect(SpeedButton2, &QToolButton::clicked, this, &TSearchFrm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TSearchFrm::SpeedButton3Click);
    // close() passes through closeEvent and done(), so the telling_ guard and the saved settings
    // apply here too.
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);
}

void TSearchFrm::ComboBox1Change(int field)
{
    // When called with a field other than the one shown, setting the index re-enters through the
    // signal. The body then runs once, with the combo already showing that field.
    if (ComboBox1->currentIndex() != field) {
        ComboBox1->setCurrentIndex(field);  // comes back here through the signal
        return;
    }
    const Settings &s = context_.settings.Get();
    // The text is cleared whenever a field is chosen, even the same one again.
    Edit1->clear();
    switch (field) {
    case ForeignField:
        Edit1->setFont(InstalledFont(s.MainFont, kDialogPoints + 3));
        Edit1->setAttribute(Qt::WA_InputMethodEnabled, false);
        PageControl1->setCurrentWidget(TabSheet2);
        break;
    case PhoneticField:
        Edit1->setFont(InstalledFont(s.IPAFont, kDialogPoints + 5));
        Edit1->setAttribute(Qt::WA_InputMethodEnabled, false);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), true);
        PageControl1->setCurrentWidget(TabSheet3);
        break;
    default:
        // Kana and Japanese are typed through the input method.
        Edit1->setFont(InstalledFont(QStringLiteral("MS UI Gothic"), kDialogPoints + 3));
        Edit1->setAttribute(Qt::WA_InputMethodEnabled, true);
        PageControl1->setCurrentWidget(TabSheet1);
        break;
    }
    Edit1->setFocus(Qt::OtherFocusReason);
}

int TSearchFrm::CheckedFolder() const
{
    // With no button checked this gives 0, the same as the first folder.
    return RadioButton2->isChecked() ? 1 : RadioButton3->isChecked() ? 2 : 0;
}

QString TSearchFrm::FolderPath(int folder) const
{
    switch (folder) {
    // The numbers follow the radio buttons top to bottom: 0 bookA, 1 bookG, 2 bookS.
    case 1: return context_.paths.BookGFolder;
    case 2: return context_.paths.BookSFolder;
    default: return context_.paths.BookAFolder;
    }
}

void TSearchFrm::Button2Click()
{
    // The folder is fixed at search time, so edit requests name the searched folder even if the
    // radios change afterwards.
    searchedFolder_ = CheckedFolder();
    if (context_.speech) {
        // The speech language is taken again at each search; speaking uses this one rather than a
        // later choice.
        searchedLanguage_ = context_.languageCode();
        CheckSpeech();
    }
    const QString text = Edit1->text();
    PageControl1->setCurrentWidget(TabSheet1);
    // An empty text clears the list without reading any book.
    if (text.isEmpty()) {
        results_->Clear();
        return;
    }
    WordSearch search(ComboBox1->currentIndex(), text);
    // A folder of large books takes a while: the window answers meanwhile, and the main
    // window's status bar tells after 300 ms.
    if (!progress_) {
        progress_ = new StatusProgress(this);
        connect(progress_, &StatusProgress::Shown, this, &TSearchFrm::LongWorkShown);
        connect(progress_, &StatusProgress::Ended, this, &TSearchFrm::LongWorkEnded);
    }
    // Called, when set, before the folder is read.
    if (context_.finishWrites)
        context_.finishWrites();
    const QString folder = FolderPath(searchedFolder_);
    WordSearchResult result;
    // The work fills result through references; it is read only after RunBusy returns.
    RunBusy(progress_, QStringLiteral("単語帳を検索しています…"), [&search, &folder, &result] {
        search.SearchFolder(folder);
        result = search.TakeResult();
    });
    results_->ShowHits(std::move(result));
    // Books that share a title are told apart by their file names: the book column widens to
    // show them (within reason; the tooltip holds the whole text).
    const auto *delegate = static_cast<WordSearchDelegate *>(ListView1->itemDelegate());
    const auto textWidth = [&](int column, const QString &text) {
        return QFontMetrics(delegate->ColumnFont(column, kListPoints)).horizontalAdvance(text) + 12;
    };
    // qBound(current, needed, 260) never narrows the column and caps it at 260: with current 100,
    // a needed 180 gives 180, 300 gives 260, and 80 keeps 100.
    if (results_->TitlesRepeat()) {
        ListView1->setColumnWidth(WordSearchModel::Title,
                                  qBound(ListView1->columnWidth(WordSearchModel::Title),
                                         textWidth(WordSearchModel::Title, results_->LongestTitle()), 260));
    }
    // The numbers of a large book widen their column, so that none is cut.
    ListView1->setColumnWidth(WordSearchModel::Number,
                              qMax(ListView1->columnWidth(WordSearchModel::Number),
                                   textWidth(WordSearchModel::Number, results_->WidestNumber())));
    ListView1->scrollToTop();
    if (!search.Unreadable().isEmpty()) {
        // While the message shows, closeEvent and done() refuse to close the dialog.
        telling_ = true;
        MessageSeam::Notify(this, UnreadableBooksText(search.Unreadable()));
        telling_ = false;
    }
}

void TSearchFrm::SelectionChanged()
{
    const bool selected = ListView1->selectionModel()->hasSelection();
    SpeedButton2->setEnabled(selected);
    SpeedButton3->setEnabled(selected);
    if (SpeakHit)
        SpeakHit->setEnabled(selected && cannotSpeak_.isEmpty());
}

void TSearchFrm::CheckSpeech()
{
    // An empty string means speech can work for the language; any other text is the reason, shown
    // as the tooltip.
    cannotSpeak_ = context_.speech->SpeakingUnavailable(searchedLanguage_);
    SpeakHit->setToolTip(cannotSpeak_.isEmpty() ? QStringLiteral("選んだ単語を読み上げます（F7）。") : cannotSpeak_);
    SpeakHit->setEnabled(cannotSpeak_.isEmpty() && ListView1->selectionModel()->hasSelection());
}

void TSearchFrm::SpeakHitExecute()
{
    const QModelIndex current = ListView1->currentIndex();
    // HitAt gives null for a row that holds no hit.
    if (!current.isValid() || !results_->HitAt(current.row()))
        return;  // "- なし -" is no word
    // The foreign word is spoken in the language taken at the last search.
    context_.speech->Speak(results_->index(current.row(), WordSearchModel::Foreign).data().toString(),
                           searchedLanguage_);
}

void TSearchFrm::SpeedButton2Click()
{
    const QModelIndex current = ListView1->currentIndex();
    if (!current.isValid() || !results_->HitAt(current.row()))
        return;  // "- なし -" is no word
    // The signal is sent before the dialog closes, while its model still holds the row.
    emit InsertWordRequested(results_->index(current.row(), WordSearchModel::Foreign).data().toString());
    close();
}

void TSearchFrm::SpeedButton3Click()
{
    const QModelIndex current = ListView1->currentIndex();
    const WordSearchHit *hit = current.isValid() ? results_->HitAt(current.row()) : nullptr;
    if (!hit)
        return;
    // The host gets the folder index, the hit's book file and its number, and opens it itself; the
    // dialog stays open.
    emit EditWordRequested(searchedFolder_, results_->FileOf(*hit), hit->number);
}

bool TSearchFrm::EntryPending() const
{
    switch (ComboBox1->currentIndex()) {
    // Enter while a composition or a phonetic choice is pending belongs to that entry, not to the
    // search.
    case ForeignField: return context_.engine.PendingTrigger().has_value();
    case PhoneticField: return ipaBoard3_->Entry().Selecting();
    default: return false;
    }
}

bool TSearchFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !EntryPending()) {
                Button2Click();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn && ComboBox1->currentIndex() == PhoneticField) {
            PageControl1->setCurrentWidget(TabSheet3);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSearchFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The pad is laid out after the base show, once the dialog's size is set.
    quillmaren3_->LayoutPad();
}

void TSearchFrm::closeEvent(QCloseEvent *event)
{
    // The dialog goes when the user has read its message: closed under the open message box,
    // it would be deleted while the box still runs from inside one of its handlers.
    if (telling_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TSearchFrm::done(int result)
{
    // done() is also ignored while a message is open, so no button or key ends the dialog under
    // it.
    if (telling_)
        return;
    const int folder = CheckedFolder();
    // The checked folder is saved on each close, even when nothing was searched.
    context_.settings.Change([folder](Settings &s) { s.SearchFolderIndex = folder; });
    RememberedGeometry() = QRect(pos(), size());  // pos() is the frame's corner, as move() takes it
    QDialog::done(result);
}
