#pragma once

#include <QString>

/// The reason a database gave for a failure, told in Japanese: SQLite's common texts ("database
/// is locked", "disk I/O error" …) and the record's own reasons each become a sentence for the
/// user. Empty when the text is none of them; the caller then shows the text only as a detail.
QString DatabaseReasonInJapanese(const QString &databaseText);
