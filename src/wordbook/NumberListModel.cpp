#include "wordbook/NumberListModel.h"

#include <QComboBox>
#include <QListView>
#include <QProxyStyle>

namespace {

/// Rows of a number list laid out between two events: about a millisecond's work.
constexpr int kRowsPerBatch = 20000;

/// The application's style, with a combo's list dropped below it instead of laid over it.
class DroppedListStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

NumberListModel::NumberListModel(int count, std::function<qsizetype(int row)> numberAt, QString prefix, QObject *parent)
    : QAbstractListModel(parent), count_(count), numberAt_(std::move(numberAt)), prefix_(std::move(prefix))
{
}

int NumberListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count_;
}

QVariant NumberListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count_ || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return prefix_ + QString::number(numberAt_(index.row()));
}

void NumberListModel::Fill(QComboBox *combo, int count, std::function<qsizetype(int row)> numberAt,
                           const QString &prefix)
{
    const qsizetype widest = count > 0 ? qMax(numberAt(0), numberAt(count - 1)) : 0;
    combo->setModel(new NumberListModel(count, std::move(numberAt), prefix, combo));
    // Measuring every row for the combo's width would take seconds in a large book.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(int(prefix.size() + QString::number(widest).size()) + 1);
    if (auto *list = qobject_cast<QListView *>(combo->view())) {
        list->setUniformItemSizes(true);
        // Laid out at once, a million rows stop the window for a tenth of a second when the list
        // first opens. In batches, the list shows at once and the rest are laid out between
        // events; the first batch reaches the chosen row, so that the list opens on it.
        list->setLayoutMode(QListView::Batched);
        list->setBatchSize(kRowsPerBatch);
        QObject::connect(combo, &QComboBox::currentIndexChanged, list,
                         [list](int row) { list->setBatchSize(qMax(kRowsPerBatch, row + 1)); });
    }
    // A popup laid over the combo like a menu is sized by walking every row: seconds for a
    // million numbers. A list dropped below it shows a screenful and scrolls.
    auto *style = new DroppedListStyle;
    style->setParent(combo);
    combo->setStyle(style);
}
