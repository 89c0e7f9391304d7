#include "numeric/fixedpoint.h"

#include "vb/vberror.h"

#include <limits>

namespace numeric {

namespace {

constexpr int64_t kScale = 10000;

int64_t checked(__int128 v)
{
    if (v < std::numeric_limits<int64_t>::min() || v > std::numeric_limits<int64_t>::max())
        vb::raise(vb::ErrNo::Overflow);
    return static_cast<int64_t>(v);
}

} // namespace

int64_t fixedMul(int64_t a, int64_t b)
{
    const __int128 raw = static_cast<__int128>(a) * b;
    __int128 q = raw / kScale;
    __int128 r = raw % kScale;
    // Floor division first, then a half to the even neighbour.
    if (r < 0) {
        r += kScale;
        --q;
    }
    if (2 * r > kScale || (2 * r == kScale && (q & 1) != 0))
        ++q;
    return checked(q);
}

int64_t fixedFloor(int64_t c)
{
    int64_t whole = c / kScale;
    if (c % kScale < 0)
        --whole;
    return checked(static_cast<__int128>(whole) * kScale);
}

int64_t fixedNeg(int64_t c)
{
    return checked(-static_cast<__int128>(c));
}

} // namespace numeric
