#pragma once

#include <QAbstractListModel>
#include <QString>

#include <functional>

class QComboBox;

/// A list of word numbers computed row by row instead of held: the choice of a word's
/// position among a million words costs nothing to build, and the list shows only the rows in
/// sight.
class NumberListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    /// count rows; row r shows prefix followed by numberAt(r).
    NumberListModel(int count, std::function<qsizetype(int row)> numberAt, QString prefix, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    /// Gives combo these numbers, sized for the widest of them rather than by measuring every
    /// row.
    static void Fill(QComboBox *combo, int count, std::function<qsizetype(int row)> numberAt,
                     const QString &prefix = {});

private:
    int count_;
    std::function<qsizetype(int)> numberAt_;
    QString prefix_;
};
