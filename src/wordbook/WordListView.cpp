#include "wordbook/WordListView.h"

#include "app/SettingsStore.h"
#include "dialogs/InstalledFonts.h"
#include "dialogs/MessageSeam.h"
#include "lib/ULib.h"
#include "speech/SpeechPlayer.h"
#include "wordbook/OpenBook.h"
#include "wordbook/WordList.h"
#include "wordbook/WordListDelegate.h"
#include "wordbook/WordListModel.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace {

/// The settings that hold the widths of the columns 0 to 5.
constexpr std::array<int Settings::*, 6> kColumnWidthSettings{&Settings::ColWidth0, &Settings::ColWidth1,
                                                              &Settings::ColWidth2, &Settings::ColWidth3,
                                                              &Settings::ColWidth4, &Settings::ColWidth5};

/// The undo and redo keys of the list; the text fields keep Ctrl+Z for their own undo.
const QKeySequence kUndoKey(Qt::CTRL | Qt::Key_Z);
const QKeySequence kRedoKey(Qt::CTRL | Qt::Key_Y);

}  // namespace

WordListView::WordListView(SettingsStore &store, const OpenBook &book, RowActions actions, QWidget *parent)
    : QTableView(parent), store_(store), settings_(store.Get()), book_(book.Book()),
      model_(new WordListModel(book, this)), actions_(actions)
{
    setObjectName(QStringLiteral("ListView1"));
    setModel(model_);
    setItemDelegate(new WordListDelegate(
        settings_, [this] { return model_->ForeignFirst(); }, [this] { return book_.Type(); }, this));
    QFont listFont = InstalledFont(QStringLiteral("Tahoma"));
    listFont.setPixelSize(15);
    setFont(listFont);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    // A click gives the list the focus, so that its undo and redo keys reach it; choosing a
    // book and taking a word over give it back to the input area.
    setFocusPolicy(Qt::ClickFocus);
    verticalHeader()->hide();
    // Every row the same height: the view lays out and paints only the rows in sight.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setMinimumSectionSize(1);  // the reserve column is 1 pixel wide
    horizontalHeader()->setHighlightSections(false);

    // Undo and redo work on the list: their keys reach them only while it has the focus.
    for (auto [action, key] : {std::pair{actions_.UndoWord, kUndoKey}, std::pair{actions_.RedoWord, kRedoKey}}) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }

    setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({actions_.ModWord, actions_.MoveWord, actions_.DelWord});
    // 発音を聞く, once a player is set: F7 while the list has the focus, and the menu's last entry.
    SpeakWord = new QAction(QStringLiteral("発音を聞く"), this);
    SpeakWord->setObjectName(QStringLiteral("SpeakWord"));
    SpeakWord->setShortcut(QKeySequence(Qt::Key_F7));
    SpeakWord->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    SpeakWord->setVisible(false);
    addAction(SpeakWord);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(SpeakWord);
    PopupMenu1->setToolTipsVisible(true);  // a disabled entry tells why
    connect(SpeakWord, &QAction::triggered, this, &WordListView::SpeakWordExecute);
    // Outside the menu the key stays live, so that it can tell why it cannot speak.
    connect(PopupMenu1, &QMenu::aboutToHide, SpeakWord, [this] { SpeakWord->setEnabled(true); });
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        ShowSpeakWordState();
        PopupMenu1->popup(viewport()->mapToGlobal(at));
    });

    connect(this, &QAbstractItemView::clicked, this, &WordListView::UpdateRowActions);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &WordListView::UpdateRowActions);
    connect(this, &QAbstractItemView::doubleClicked, this, &WordListView::TakeOverWord);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &WordListView::SortRequested);
    connect(model_, &QAbstractItemModel::modelReset, this, &WordListView::FitNumberColumn);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &WordListView::FitNumberColumn);
}

void WordListView::RestoreColumns(bool foreignFirst)
{
    for (int c = 0; c < 6; ++c)
        setColumnWidth(c, BoundColumnWidth(c, settings_.*kColumnWidthSettings[std::size_t(c)]));
    setColumnWidth(6, 1);
    model_->SetWordOrder(foreignFirst);
}

void WordListView::SwitchWordOrder(bool foreignFirst)
{
    if (model_->ForeignFirst() == foreignFirst)
        return;
    const int first = columnWidth(0);
    setColumnWidth(0, columnWidth(4));
    setColumnWidth(4, first);
    model_->SetWordOrder(foreignFirst);
}

bool WordListView::ForeignFirst() const
{
    return model_->ForeignFirst();
}

void WordListView::SaveColumnWidths()
{
    store_.Change([this](Settings &s) {
        for (int c = 0; c < 6; ++c)
            s.*kColumnWidthSettings[std::size_t(c)] = BoundColumnWidth(c, columnWidth(c));
    });
}

void WordListView::ApplyRowHeight()
{
    // The line height needs the list's font loaded: a hidden list waits for its show.
    rowHeightPending_ = !isVisible();
    if (rowHeightPending_)
        return;
    verticalHeader()->setDefaultSectionSize(qMax(settings_.LV1LNHeight, fontMetrics().height()));
}

void WordListView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (rowHeightPending_)
        ApplyRowHeight();
}

void WordListView::FitNumberColumn()
{
    // The usual width holds the numbers of ordinary books; a larger book's numbers widen the
    // column so that none is cut. The widest number is the last.
    const int rows = model_->rowCount();
    if (rows == 0)
        return;
    QStyleOptionViewItem option;
    option.font = font();
    const int wanted = itemDelegate()->sizeHint(option, model_->index(rows - 1, 1)).width() + 4;
    if (wanted > columnWidth(1))
        setColumnWidth(1, wanted);
}

void WordListView::SetLanguageName(const QString &languageName)
{
    model_->SetLanguageName(languageName);
}

void WordListView::SetPhoneticCaption(const QString &caption)
{
    model_->SetPhoneticCaption(caption);
}

QString WordListView::ColumnCaption(int column) const
{
    return model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString WordListView::ForeignCaption() const
{
    return ColumnCaption(model_->ForeignFirst() ? 0 : 4);
}

std::optional<int> WordListView::SelectedWord() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.constFirst().row();
}

void WordListView::SelectWord(qsizetype row)
{
    const QModelIndex index = model_->index(int(row), 0);
    setCurrentIndex(index);
    scrollTo(index);
    UpdateRowActions();
}

void WordListView::UpdateRowActions()
{
    const bool selected = SelectedWord().has_value();
    for (QAction *action : {actions_.ModWord, actions_.DelWord, actions_.MoveWord})
        action->setEnabled(selected);
}

void WordListView::TakeOverWord(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const TakeOverTexts texts = TakeOver(book_.Entries.at(index.row()), book_.Type(), settings_.KanaFlg);
    emit TakeOverRequested(texts.secondField, texts.foreign);
}

void WordListView::SetSpeech(SpeechPlayer *speech, std::function<QString()> languageCode)
{
    speech_ = speech;
    languageCode_ = std::move(languageCode);
    SpeakWord->setVisible(speech_ != nullptr);
}

void WordListView::ShowSpeakWordState()
{
    if (!speech_)
        return;
    const QString cannot = speech_->SpeakingUnavailable(languageCode_());
    SpeakWord->setEnabled(cannot.isEmpty() && SelectedWord().has_value());
    SpeakWord->setToolTip(cannot.isEmpty() ? QStringLiteral("選んだ単語を読み上げます（F7）。") : cannot);
}

void WordListView::SpeakWordExecute()
{
    const std::optional<int> row = SelectedWord();
    if (!speech_ || !row || !book_.IsOpen())
        return;
    const QString code = languageCode_();
    if (const QString cannot = speech_->SpeakingUnavailable(code); !cannot.isEmpty()) {
        MessageSeam::Notify(this, cannot);
        return;
    }
    speech_->Speak(ULib::MarkersToBreaks(book_.Entries.at(*row).Foreign), code);
}

bool WordListView::event(QEvent *event)
{
    // The window's own Ctrl+Z (the text fields' undo) would make the key ambiguous while the
    // list has the focus: the list takes its two keys before any shortcut sees them.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        const bool undo = pressed == kUndoKey;
        if (undo || pressed == kRedoKey) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                QAction *action = undo ? actions_.UndoWord : actions_.RedoWord;
                if (action->isEnabled())
                    action->trigger();
            }
            return true;
        }
    }
    return QTableView::event(event);
}
