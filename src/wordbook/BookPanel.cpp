/*
 * Builds the word-book page's book panel in code and turns the user's clicks into signals
 * (BookChosen, FolderChosen, WordOrderChosen, SlideEnded), leaving the page to act on them. The
 * setters (ShowFolder, ShowWordOrder, SetSlidesOnChoice) change state without emitting those
 * signals. The slide is driven by DoorTimer: Slide starts it, and each tick moves the width 20 px
 * toward 40 or 400. open_ flips only when the end is reached, and quietSlide_ decides whether that
 * end is announced.
 */
#include "wordbook/BookPanel.h"

#include "wordbook/BookProgressDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Stepping 20 px per tick, a slide between these widths takes 18 ticks of 10 ms plus one final
// tick that settles the width and flips open_.
constexpr int kOpenWidth = 400;
constexpr int kClosedWidth = 40;

}  // namespace

BookPanel::BookPanel(QAction *newBook, QAction *deleteBook, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel8"));
    setFixedWidth(kOpenWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(3);

    auto *menuRow = new QHBoxLayout;
    SpeedButton13 = new QToolButton(this);
    SpeedButton13->setObjectName(QStringLiteral("SpeedButton13"));
    SpeedButton13->setText(QStringLiteral("→"));
    SpeedButton13->setFixedSize(32, 28);
    SpeedButton13->setFocusPolicy(Qt::NoFocus);
    menuRow->addWidget(SpeedButton13);
    Label1 = new QLabel(QStringLiteral("単語帳メニュー："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    menuRow->addWidget(Label1);
    SpeedButton9 = new QToolButton(this);
    SpeedButton9->setObjectName(QStringLiteral("SpeedButton9"));
    SpeedButton9->setDefaultAction(newBook);
    SpeedButton9->setFocusPolicy(Qt::NoFocus);
    menuRow->addWidget(SpeedButton9);
    menuRow->addStretch(1);
    column->addLayout(menuRow);

    auto *folderRow = new QHBoxLayout;
    for (int kind = 0; kind < 3; ++kind) {
        // One group in which at most one button is down; clicking the one that is down
        // releases it (so none is down) and changes nothing else.
        FolderButtons[kind] = new QToolButton(this);
        FolderButtons[kind]->setObjectName(QStringLiteral("SpeedButton%1").arg(10 + kind));
        FolderButtons[kind]->setCheckable(true);
        FolderButtons[kind]->setFixedSize(60, 40);
        FolderButtons[kind]->setFocusPolicy(Qt::NoFocus);
        folderRow->addWidget(FolderButtons[kind]);
        // kind is captured by value, so each button reports its own index 0..2 (named
        // SpeedButton10..12).
        connect(FolderButtons[kind], &QToolButton::clicked, this, [this, kind] { FolderButtonClicked(kind); });
    }
    folderRow->addStretch(1);
    column->addLayout(folderRow);

    ListView2 = new QTreeView(this);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setModel(&books_);
    ListView2->setRootIsDecorated(false);
    ListView2->setItemsExpandable(false);
    ListView2->setUniformRowHeights(true);
    ListView2->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView2->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView2->setFocusPolicy(Qt::NoFocus);
    ListView2->header()->setStretchLastSection(false);
    ListView2->header()->setSectionsMovable(false);
    // All six columns fit the open panel, 習得 included, with or without a scroll bar: the
    // title takes what the others leave; the group (a number and a short name), the count and
    // the type letter take only the room their captions need.
    const int widths[BookListModel::ColumnCount] = {0, 96, 66, 44, 24, 44};
    // The loop starts at 1 because column 0 is set to stretch below, so its entry in widths is
    // never used.
    for (int c = 1; c < BookListModel::ColumnCount; ++c)
        ListView2->setColumnWidth(c, widths[c]);
    ListView2->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ListView2->setItemDelegateForColumn(BookListModel::MasteredColumn, new BookProgressDelegate(ListView2));
    QPalette dark = ListView2->palette();
    dark.setColor(QPalette::Base, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::Text, Qt::white);
    ListView2->setPalette(dark);
    ListView2->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu3 = new QMenu(ListView2);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    PopupMenu3->addAction(deleteBook);
    connect(ListView2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu3->popup(ListView2->viewport()->mapToGlobal(at)); });
    // The signal-to-signal connection drops the clicked index, so listeners read the choice
    // through SelectedBook.
    connect(ListView2, &QAbstractItemView::clicked, this, &BookPanel::BookChosen);
    column->addWidget(ListView2, 1);

    auto *orderRow = new QHBoxLayout;
    RadioButton1 = new QRadioButton(this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    CheckBox2 = new QCheckBox(this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setFocusPolicy(Qt::NoFocus);
    for (QRadioButton *radio : {RadioButton1, RadioButton2}) {
        radio->setFocusPolicy(Qt::NoFocus);
        orderRow->addWidget(radio);
    }
    orderRow->addStretch(1);
    orderRow->addWidget(CheckBox2);
    column->addLayout(orderRow);
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { emit WordOrderChosen(true); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { emit WordOrderChosen(false); });

    DoorTimer = new QTimer(this);
    DoorTimer->setObjectName(QStringLiteral("DoorTimer"));
    DoorTimer->setInterval(10);
    connect(DoorTimer, &QTimer::timeout, this, &BookPanel::DoorTimerTimer);
    connect(SpeedButton13, &QToolButton::clicked, this, &BookPanel::Slide);
}

std::optional<int> BookPanel::SelectedBook() const
{
    const QModelIndexList rows = ListView2->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    // Single-row selection means the first selected row is the only one.
    return rows.constFirst().row();
}

void BookPanel::ChooseBook(int row)
{
    const QModelIndex index = books_.index(row, 0);
    ListView2->setCurrentIndex(index);
    ListView2->scrollTo(index);
    // Emitted here because setCurrentIndex does not emit QAbstractItemView::clicked, and the page
    // must react as it does to a click.
    emit BookChosen();
}

void BookPanel::ClearSelection()
{
    ListView2->clearSelection();
}

// Unlike ClearSelection, this also clears the current index, so no row keeps the focus mark.
void BookPanel::ClearChoice()
{
    ListView2->clearSelection();
    ListView2->setCurrentIndex({});
}

void BookPanel::CaptionFolderButtons(bool dictionaryName)
{
    FolderButtons[0]->setText(QStringLiteral("会話\nﾌｫﾙﾀﾞ"));
    FolderButtons[1]->setText(dictionaryName ? QStringLiteral("辞書\nﾌｫﾙﾀﾞ") : QStringLiteral("文法\nﾌｫﾙﾀﾞ"));
    FolderButtons[2]->setText(QStringLiteral("語彙\nﾌｫﾙﾀﾞ"));
}

void BookPanel::ShowFolder(int kind)
{
    // setChecked does not emit clicked, so showing a folder here never raises FolderChosen.
    for (int k = 0; k < 3; ++k)
        FolderButtons[k]->setChecked(k == kind);
}

bool BookPanel::FolderShown(int kind) const
{
    // kind must be 0..2, since std::array's operator[] does no range check.
    return FolderButtons[kind]->isChecked();
}

void BookPanel::FolderButtonClicked(int kind)
{
    // The choice counts only when its button is down: a click on the button that was down
    // releases it and does nothing else.
    for (int k = 0; k < 3; ++k) {
        if (k != kind)
            FolderButtons[k]->setChecked(false);
    }
    // By the time clicked arrives, Qt has already toggled the clicked button, so isChecked gives
    // its new state.
    if (FolderButtons[kind]->isChecked())
        emit FolderChosen(kind);
}

void BookPanel::CaptionWordOrder(const QString &forward, const QString &backward)
{
    RadioButton1->setText(forward);
    RadioButton2->setText(backward);
}

void BookPanel::ShowWordOrder(bool foreignFirst)
{
    (foreignFirst ? RadioButton1 : RadioButton2)->setChecked(true);
}

bool BookPanel::SlidesOnChoice() const
{
    return CheckBox2->isChecked();
}

void BookPanel::SetSlidesOnChoice(bool slides)
{
    CheckBox2->setChecked(slides);
}

void BookPanel::Slide()
{
    // Closing hides only the 新規作成 button now; the rest stays until the strip is narrow. Opening
    // shows the contents first so they widen into view. A call during a slide keeps the same
    // direction, because open_ changes only at its end.
    if (open_)
        SpeedButton9->hide();
    else
        ShowContents(true);
    DoorTimer->start();
}

void BookPanel::SlideShutQuietly()
{
    if (!open_)
        return;
    // The flag is set before Slide so that this slide's end, read in DoorTimerTimer, goes
    // unannounced.
    quietSlide_ = true;
    Slide();
}

void BookPanel::ShowContents(bool shown)
{
    for (QWidget *part : std::initializer_list<QWidget *>{FolderButtons[0], FolderButtons[1], FolderButtons[2],
                                                          ListView2, RadioButton1, RadioButton2, CheckBox2})
        part->setVisible(shown);
}

void BookPanel::DoorTimerTimer()
{
    if (open_) {
        // Each tick reads the current width: from 400, ticks narrow it to 380, 360 … 40, and the
        // next tick sees 40 and finishes the close.
        if (width() > kClosedWidth) {
            setFixedWidth(width() - 20);
            return;
        }
        // The end is fixed at exactly kClosedWidth before the contents are hidden and the arrow
        // flips to "←".
        setFixedWidth(kClosedWidth);
        open_ = false;
        SpeedButton13->setText(QStringLiteral("←"));
        Label1->hide();
        ShowContents(false);
    } else {
        if (width() < kOpenWidth) {
            setFixedWidth(width() + 20);
            return;
        }
        setFixedWidth(kOpenWidth);
        open_ = true;
        SpeedButton13->setText(QStringLiteral("→"));
        SpeedButton9->show();
        // The contents were already shown when the opening slide began, so only the label and the
        // 新規作成 button return here.
        Label1->show();
    }
    // The timer stops before the end is announced: a large book is read while the window's
    // events go on.
    DoorTimer->stop();
    // The flag is read and cleared before emitting, so a slide started from a SlideEnded slot is
    // announced normally.
    const bool announce = !quietSlide_;
    quietSlide_ = false;
    if (announce)
        emit SlideEnded();
}
