#pragma once

// The spread of a set of timings: median, lowest and highest.

#include <algorithm>
#include <vector>

namespace velimora::bench {

struct Spread {
    double median, min, max;
};

inline Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

} // namespace velimora::bench
