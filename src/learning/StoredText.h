#pragma once

#include <QString>

namespace learning_record {

/// A text as the record stores it. The driver binds a null QString as SQL NULL; the record's
/// texts are never NULL, so an empty text from a book matches the same word every time.
/// Texts go into the record through UTF-8, which has no lone surrogate, and SQLite reads U+FFFE
/// and U+FFFF back as U+FFFD: each of these, and the escape character itself (the noncharacter
/// U+FDEF), is written as the escape and four hex digits, so that any UTF-16 text comes back as
/// it went in (any other text is stored as it stands).
QString ToStored(const QString &text);
/// A text read back from the record: the escapes of ToStored undone.
QString FromStored(const QString &stored);

}  // namespace learning_record
