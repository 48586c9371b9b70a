#pragma once

#include <QtGlobal>

#include <vector>

namespace ULib {

/// Asks the system to back a large buffer that is about to be filled with huge pages: filling
/// it then takes one page fault per 2 MB instead of one per 4 KB, and on a virtual machine the
/// faults are most of what filling fresh memory costs. Does nothing for a buffer of a few
/// megabytes, or where the system has no such pages.
void PreferHugePages(void *data, qsizetype bytes);

/// A vector of count elements, value-initialised, whose memory is asked for as PreferHugePages
/// asks.
template <typename T> std::vector<T> LargeVector(qsizetype count)
{
    std::vector<T> vector;
    vector.reserve(std::size_t(count));
    PreferHugePages(vector.data(), count * qsizetype(sizeof(T)));
    vector.resize(std::size_t(count));
    return vector;
}

}  // namespace ULib
