#pragma once

#include "wordbook/WordEntries.h"

#include <vector>

/// What a column of the word list shows. Columns 0 and 4 exchange Foreign and Japanese with
/// the word order; column 1 is the row number; column 6 (Reserve) is never drawn.
enum class WordField { Foreign, Number, Phonetic, Kana, Japanese, Notes, Reserve };

/// The order of the words sorted by a field (not Number) in direction +1 (ascending) or -1
/// (descending): texts compared code unit by code unit, Foreign after lowercasing both; equal
/// keys keep their order. Element k is the position the k-th word comes from.
std::vector<qsizetype> SortOrder(const WordEntries &entries, WordField field, int direction);

/// The order that takes a sort back: element k is where the word of row k went.
std::vector<qsizetype> InverseOrder(const std::vector<qsizetype> &order);
