// The helpers of the checks that need no window: the direction of a curve.
#include "listing/listing.h"

#include "platform/runtime/convert.h"

#include <algorithm>

namespace listing {

int monotonysteps(std::int32_t n)
{
    if (n < 100)
        return std::min<std::int32_t>(n, 10);
    if (n < 1000)
        return runtime::CInt(n / 20.0) + 10;
    if (n < 10000)
        return runtime::CInt(n / 200.0) + 15;
    return 75;
}

QString monotony(const std::vector<float> &values, float min, float max)
{
    const auto n = std::int64_t(values.size());
    const int m = monotonysteps(std::int32_t(n));
    for (std::int64_t i = 0; i <= m && i < n; ++i) {
        const float a = values[std::size_t(i)];
        const float b = values[std::size_t(n - 1 - i)];
        if (a == min && b == max)
            return QStringLiteral("cr");
        if (a == max && b == min)
            return QStringLiteral("dec");
        if (a == min)
            return QStringLiteral("cr0");
        if (a == max)
            return QStringLiteral("dec0");
        if (b == max)
            return QStringLiteral("cr0");
        if (b == min)
            return QStringLiteral("dec0");
    }
    return QStringLiteral("n/a");
}

} // namespace listing
