#include "wordbook/NumberListModel.h"

#include <QComboBox>
#include <QListView>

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
    if (auto *list = qobject_cast<QListView *>(combo->view()))
        list->setUniformItemSizes(true);
}
