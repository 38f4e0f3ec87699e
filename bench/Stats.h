#pragma once

#include <vector>

namespace bench {

// The middle value; the mean of the two middle ones for an even count. Zero when empty.
double median(std::vector<double> values);

// The nearest-rank percentile (0 < p <= 100): the smallest value that at least p % of
// the values do not exceed. Zero when empty.
double percentile(std::vector<double> values, double p);

} // namespace bench
