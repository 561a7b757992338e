#pragma once
// The middle of a benchmark's timed rounds (the upper middle of an even count; 0 for none).

#include <QList>

#include <algorithm>

namespace bench {

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace bench
