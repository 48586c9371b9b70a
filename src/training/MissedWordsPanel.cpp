/*
 * Lists the missed words of a finished set in a four-column table and turns double clicks, F8 and
 * Enter into requests to the window. MissedWordViews builds the entries from the session.
 * ShowMissed fills the table, cutting each text with ShownCellText and diffing the typed answer
 * against the right one. After every viewport resize a queued FitRows fits the rows to their
 * wrapped heights. The table holds only table rows; words_ maps each back to the book row that
 * EditWordRequested carries.
 */
#include "training/MissedWordsPanel.h"

#include "app/Settings.h"
#include "dialogs/InstalledFonts.h"
#include "training/AnswerDiff.h"
#include "training/AnswerMarkup.h"
#include "training/QuizSession.h"
#include "training/WrappedTextDelegate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The heading is drawn two points larger than the Japanese text.
constexpr int kJapanesePoints = 12;
constexpr int kLatinPoints = 13;

QTableWidgetItem *Cell(const QString &text, const QFont &font)
{
    auto *item = new QTableWidgetItem(text);
    item->setFont(font);
    // Without ItemIsEditable a cell can be selected but never edited, so a double click reaches
    // cellDoubleClicked instead of opening an editor.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

QList<MissedWordView> MissedWordViews(const QuizSession &session)
{
    QList<MissedWordView> words;
    // Book rows already listed. For example, rows 4, 7, 4 missed in a small set give two entries,
    // row 4 keeping its first answer.
    QSet<int> listed;
    for (const QuizSession::MissedAnswer &answer : session.Missed()) {
        if (listed.contains(answer.row))
            continue;
        listed.insert(answer.row);
        const WordEntry word = session.WordAt(answer.row);
        words.append({answer.row, word.Japanese, answer.answer, word.Foreign});
    }
    return words;
}

MissedWordsPanel::MissedWordsPanel(const Settings &settings, QWidget *parent) : QFrame(parent), settings_(settings)
{
    setObjectName(QStringLiteral("MissedWordsPanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    BuildControls();
    // Starts empty: the heading says nothing was missed, and the table, legend and note are
    // hidden.
    ShowMissed({});
}

void MissedWordsPanel::BuildControls()
{
    const QFont japanese = InstalledFont(settings_.MyJpFont, kJapanesePoints);
    MissedHeadingLabel = new QLabel(this);
    MissedHeadingLabel->setObjectName(QStringLiteral("MissedHeadingLabel"));
    QFont heading = InstalledFont(settings_.MyJpFont, kJapanesePoints + 2);
    heading.setBold(true);
    MissedHeadingLabel->setFont(heading);
    MissedHeadingLabel->setWordWrap(true);

    // Column order follows the Column enum, JapaneseColumn 0 to AccentColumn 3.
    MissedWordsTable = new QTableWidget(0, 4, this);
    MissedWordsTable->setObjectName(QStringLiteral("MissedWordsTable"));
    MissedWordsTable->setHorizontalHeaderLabels(
        {QStringLiteral("日本語"), QStringLiteral("あなたの解答"), QStringLiteral("正解"), QStringLiteral("打ち方")});
    MissedWordsTable->horizontalHeader()->setFont(japanese);
    // Stretched sections share the width exactly, so the horizontal scroll bar is turned off.
    MissedWordsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    MissedWordsTable->verticalHeader()->hide();
    MissedWordsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    MissedWordsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    MissedWordsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MissedWordsTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    MissedWordsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MissedWordsTable->setWordWrap(true);
    // The delegate is parented to the table, which deletes it with itself.
    MissedWordsTable->setItemDelegate(new WrappedTextDelegate(MissedWordsTable));
    // The table is filtered for F8 and Enter; see eventFilter.
    MissedWordsTable->installEventFilter(this);
    connect(MissedWordsTable, &QTableWidget::cellDoubleClicked, this, [this](int row) { EditWord(row); });
    // The columns follow the panel's width and the rows their wrapped texts, once the header
    // has stretched its sections to the new width.
    MissedWordsTable->viewport()->installEventFilter(this);
    // Focus given to the panel goes to the table, so its keys pass through the filter.
    setFocusProxy(MissedWordsTable);

    MissedLegendLabel = new QLabel(AnswerMarkLegendHtml(), this);
    MissedLegendLabel->setObjectName(QStringLiteral("MissedLegendLabel"));
    MissedLegendLabel->setTextFormat(Qt::RichText);
    MissedLegendLabel->setFont(japanese);
    MissedLegendLabel->setWordWrap(true);
    MissedEditNoteLabel = new QLabel(QStringLiteral("ダブルクリックまたはF8で単語を編集できます。"), this);
    MissedEditNoteLabel->setObjectName(QStringLiteral("MissedEditNoteLabel"));
    MissedEditNoteLabel->setFont(japanese);
    MissedEditNoteLabel->setWordWrap(true);

    BackToQuestionBtn = new QPushButton(QStringLiteral("問題に戻る"), this);
    BackToQuestionBtn->setObjectName(QStringLiteral("BackToQuestionBtn"));
    BackToQuestionBtn->setFont(japanese);
    // Not auto-default, so Enter in the panel is not taken by a button.
    BackToQuestionBtn->setAutoDefault(false);
    connect(BackToQuestionBtn, &QPushButton::clicked, this, &MissedWordsPanel::BackRequested);
    // The book's record is where a learner looks next, after seeing what was missed.
    RecordButton = new QPushButton(QStringLiteral("学習の記録"), this);
    RecordButton->setObjectName(QStringLiteral("RecordButton"));
    RecordButton->setFont(japanese);
    RecordButton->setAutoDefault(false);
    connect(RecordButton, &QPushButton::clicked, this, &MissedWordsPanel::RecordRequested);

    auto *bottom = new QHBoxLayout;
    // The note takes the spare width, and the buttons sit at the bottom right.
    bottom->addWidget(MissedEditNoteLabel, 1);
    bottom->addWidget(RecordButton, 0, Qt::AlignRight | Qt::AlignBottom);
    bottom->addWidget(BackToQuestionBtn, 0, Qt::AlignRight | Qt::AlignBottom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(MissedHeadingLabel);
    layout->addWidget(MissedWordsTable, 1);
    layout->addWidget(MissedLegendLabel);
    layout->addStretch(0);
    layout->addLayout(bottom);
}

QString MissedWordsPanel::ShownCellText(const QString &text)
{
    if (text.size() <= kShownUnits)
        return text;
    // With kShownUnits 300, a high surrogate at index 299 means only 299 units are kept, so the
    // pair is not split before the ellipsis.
    const qsizetype cut = text[kShownUnits - 1].isHighSurrogate() ? kShownUnits - 1 : kShownUnits;
    return text.left(cut) + u'…';
}

void MissedWordsPanel::SetRecordAvailable(bool available)
{
    RecordButton->setEnabled(available);
    // The tooltip is empty while the button works, and gives the reason only when it is disabled.
    RecordButton->setToolTip(available ? QString()
                                       : QStringLiteral("今日の復習は複数の単語帳の単語なので、"
                                                        "学習の記録はそれぞれの単語帳で見て下さい。"));
}

void MissedWordsPanel::ShowMissed(const QList<MissedWordView> &words)
{
    words_ = words;
    const bool any = !words_.isEmpty();
    MissedHeadingLabel->setText(any ? QStringLiteral("この勝負で間違えた単語（%1語）").arg(words_.size())
                                    : QStringLiteral("この勝負で間違えた単語はありません。"));
    MissedWordsTable->setVisible(any);
    MissedLegendLabel->setVisible(any);
    MissedEditNoteLabel->setVisible(any);

    const QFont japanese = InstalledFont(settings_.MyJpFont, kJapanesePoints);
    const QFont latin = InstalledFont(QStringLiteral("Arial"), kLatinPoints);
    MissedWordsTable->clearContents();
    MissedWordsTable->setRowCount(int(words_.size()));
    for (int i = 0; i < int(words_.size()); ++i) {
        const MissedWordView &word = words_[i];
        // The diff runs on the cut texts, so the marks line up with what the cells show.
        const QString typed = ShownCellText(word.answer), expected = ShownCellText(word.expected);
        const AnswerDiff diff = DiffAnswer(typed, expected);
        // An empty answer shows NotTypedText in the cell, while the diff still saw the empty text.
        auto *answer = Cell(typed.isEmpty() ? QString::fromUtf16(NotTypedText) : typed, latin);
        answer->setData(WrappedTextDelegate::HtmlRole, MarkedAnswerHtml(diff));
        MissedWordsTable->setItem(i, JapaneseColumn, Cell(ShownCellText(word.japanese), japanese));
        MissedWordsTable->setItem(i, AnswerColumn, answer);
        MissedWordsTable->setItem(i, ExpectedColumn, Cell(expected, latin));
        MissedWordsTable->setItem(i, AccentColumn, Cell(diff.HintsText(), latin));
    }
    // The first row is made current so that F8 and Enter work without a click.
    if (any)
        MissedWordsTable->setCurrentCell(0, JapaneseColumn);
    // Rows are fitted now for the current width; a later resize fits them again.
    FitRows();
}

void MissedWordsPanel::FitRows()
{
    MissedWordsTable->resizeRowsToContents();
}

void MissedWordsPanel::EditCurrentWord()
{
    // currentRow is -1 when no row is current, which EditWord ignores.
    EditWord(MissedWordsTable->currentRow());
}

void MissedWordsPanel::EditWord(int tableRow)
{
    // Table rows index words_; the signal carries the word's book row. Out-of-range rows such as
    // -1 do nothing.
    if (tableRow >= 0 && tableRow < words_.size())
        emit EditWordRequested(words_[tableRow].row);
}

bool MissedWordsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Queued so that the header has stretched its sections to the new width before the rows are
    // measured.
    if (watched == MissedWordsTable->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &MissedWordsPanel::FitRows, Qt::QueuedConnection);
    // F8 edits the selected word; the table takes it before the window's own F8.
    if (watched == MissedWordsTable &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // ShortcutOverride is accepted but not eaten, so the window's own F8 shortcut does not
        // fire and the key press follows. The edit happens and the event is consumed only on that
        // KeyPress.
        if (key->key() == Qt::Key_F8 && key->modifiers() == Qt::NoModifier) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                EditWord(MissedWordsTable->currentRow());
            return event->type() == QEvent::KeyPress;
        }
        // Enter goes on with the training, as it does on NEXT before the list shows.
        if (event->type() == QEvent::KeyPress && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Consumed so that the table does not also act on Enter.
            emit ContinueRequested();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
