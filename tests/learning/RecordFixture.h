#pragma once

// What the learning record's tests share: a start time, a book and words, and a second
// connection to the record's file.

#include "learning/LearningTypes.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace record_fixture {

inline const QDateTime kStart = QDateTime(QDate(2024, 4, 1), QTime(9, 0), Qt::UTC);

inline BookKey Book(const QString &fileName = QStringLiteral("words.utx"),
                    const QString &title = QStringLiteral("単語"))
{
    return BookKey{QStringLiteral("E"), QStringLiteral("bookS"), fileName, title};
}

inline WordKey Word(const QString &foreign)
{
    return WordKey{foreign, u'j' + foreign};
}

/// A second connection to a file, as another program would hold it; gone with its scope.
class OtherConnection
{
public:
    static inline const QString kName = QStringLiteral("other program");

    explicit OtherConnection(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(path);
        db.open();
    }
    ~OtherConnection() { QSqlDatabase::removeDatabase(kName); }
    OtherConnection(const OtherConnection &) = delete;
    OtherConnection &operator=(const OtherConnection &) = delete;

    /// Runs a statement; whether it ran (its error is shown when not).
    bool Run(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(kName, false));
        if (!query.exec(sql))
            qWarning() << sql << query.lastError().text();
        return query.isActive();
    }
    /// The first column of the first row of a query.
    QVariant Value(const QString &sql, const QVariantList &values = {}) const
    {
        QSqlQuery query(QSqlDatabase::database(kName, false));
        query.prepare(sql);
        for (qsizetype i = 0; i < values.size(); ++i)
            query.bindValue(int(i), values[i]);
        return query.exec() && query.next() ? query.value(0) : QVariant();
    }
};

}  // namespace record_fixture
