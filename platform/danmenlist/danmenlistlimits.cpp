#include "platform/danmenlist/danmenlistlimits.h"

#include <algorithm>
#include <cmath>

namespace danmenlist {

bool withinLimit(const NumberLimit& limit, double v)
{
    // A value stored as a Single holds 9999.9 as 9999.900390625: it counts
    // as the number the cell showed.
    const double scale = std::pow(10.0, limit.decimals);
    const double shown = std::round(v * scale) / scale;
    if (!(std::abs(v - shown) <= 1e-6 * std::max(1.0, std::abs(v))))
        return false;
    return shown >= limit.minimum && shown <= limit.maximum;
}

} // namespace danmenlist
