/*
 * Turns a WordSearchResult into the rows and cells of the result table. ShowHits works out each
 * book's title as shown, then takes the result over. data answers each cell from that result and
 * reads the five word fields of a hit's line only when its row is drawn. Clear leaves no rows at
 * all, while a search without hits leaves the one "- なし -" row. Both methods reset the model and
 * forget the cached row, because row numbers then point at other hits.
 */
#include "wordbook/WordSearchModel.h"

#include "wordbook/WordBookFile.h"

#include <QHash>

void WordSearchModel::ShowHits(WordSearchResult result)
{
    beginResetModel();
    // The titles are counted first so the second pass knows which ones repeat. For example, two
    // books titled "A" from a.utx and b.utx show as "A（a.utx）" and "A（b.utx）".
    QHash<QString, int> booksWithTitle;
    for (const SearchedBook &book : result.books)
        ++booksWithTitle[book.title];
    titles_.clear();
    titlesRepeat_ = false;
    for (const SearchedBook &book : result.books) {
        // Books of one title are told apart by their files.
        titlesRepeat_ = titlesRepeat_ || booksWithTitle.value(book.title) > 1;
        titles_ << (booksWithTitle.value(book.title) > 1 ? book.title + QStringLiteral("（") + book.fileName + u'）'
                                                         : book.title);
    }
    result_ = std::move(result);
    noneRow_ = result_.hits.isEmpty();
    // The old cached fields belong to the previous result's row of the same number, so they must
    // not be reused.
    cachedRow_ = -1;
    endResetModel();
}

void WordSearchModel::Clear()
{
    beginResetModel();
    titles_.clear();
    result_ = {};
    // This gives zero rows, unlike a search without hits, which has the one "- なし -" row.
    noneRow_ = false;
    cachedRow_ = -1;
    endResetModel();
}

QString WordSearchModel::LongestTitle() const
{
    QString longest;
    for (const QString &title : titles_) {
        if (title.size() > longest.size())
            longest = title;
    }
    return longest;
}

QString WordSearchModel::WidestNumber() const
{
    qint32 largest = 0;
    for (const WordSearchHit &hit : result_.hits)
        largest = qMax(largest, hit.number);
    // The "*" counts toward the width because exact hits show it. For example, a largest number of
    // 1234 gives "*1234".
    return u'*' + QString::number(largest);
}

const WordSearchHit *WordSearchModel::HitAt(int row) const
{
    return row >= 0 && row < result_.hits.size() ? &result_.hits[row] : nullptr;
}

int WordSearchModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return noneRow_ ? 1 : int(result_.hits.size());
}

int WordSearchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant WordSearchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignVCenter | (index.column() == Number ? Qt::AlignHCenter : Qt::AlignLeft));
    // HitAt gives null for the "- なし -" row, so that row has no tooltip.
    if (role == Qt::ToolTipRole && index.column() == Title && HitAt(index.row()))
        return titles_.value(HitAt(index.row())->book);  // the whole title, with its file's name
    if (role != Qt::DisplayRole)
        return {};
    if (noneRow_)
        return index.column() == Foreign ? QStringLiteral("- なし -") : QString();
    const WordSearchHit *hit = HitAt(index.row());
    if (!hit)
        return {};
    switch (index.column()) {
    case Title: return titles_.value(hit->book);
    case Number: return (hit->exact ? QStringLiteral("*") : QString()) + QString::number(hit->number);
    case Reserve: return QString();
    default: break;
    }
    // Every cell of a row asks in turn, so each field is read from the line once per row, not once
    // per cell.
    if (cachedRow_ != index.row()) {
        for (int field = 0; field < 5; ++field)
            cachedFields_[std::size_t(field)] = WordLineField(result_.Line(*hit), field);
        cachedRow_ = index.row();
    }
    // Title, Number and Reserve have already returned in the switch, so their -1 is never used as
    // an index.
    static constexpr std::array<int, ColumnCount> kFieldOfColumn{0, 1, 2, -1, -1, 3, 4, -1};
    return cachedFields_[std::size_t(kFieldOfColumn[std::size_t(index.column())])];
}

QVariant WordSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const std::array<QString, ColumnCount> captions{
        QStringLiteral("外国語"), QStringLiteral("発音記号"), QStringLiteral("発音カナ"), QStringLiteral("単語帳"),
        QStringLiteral("No"),     QStringLiteral("日本語"),   QStringLiteral("備考"),     QStringLiteral("予備")};
    // A section outside the columns gets an empty QVariant.
    return section >= 0 && section < ColumnCount ? captions[std::size_t(section)] : QVariant();
}
