/*
 * Works out the misc money in three steps: baseAmount picks the base, money takes the rate of it,
 * and remarks words the same choice for the cost line. An undefined amount, kLngUnset, passes
 * through each step instead of being counted as a number.
 */
#include "cost/engine/miscexpense.h"

#include "cost/records/costmarkers.h"

#include "common/vb/vbnum.h"

#include <cmath>

namespace qost::miscexpense {

namespace {

QString baseKindText(uint8_t k)
{
    // The kinds must match the cases of baseAmount, or a line would name another base than the one
    // it was priced on.
    switch (k) {
    case 1: return QStringLiteral("労務費の");
    case 2: return QStringLiteral("機械運転費・損料の");
    case 3: return QStringLiteral("材料費の");
    case 4: return QStringLiteral("労務費+機械運転費・損料の");
    case 5: return QStringLiteral("労務費+材料費の");
    case 6: return QStringLiteral("機械運転費・損料+材料費の");
    case 7: return QStringLiteral("全体の");
    default: return QString();
    }
}

} // namespace

int32_t toLong(double v)
{
    // The range is tested before rounding, so even 2147483647.4 counts as out of range.
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0)
        return kLngUnset;
    return vb::CLng(v);
}

int32_t addBase(int32_t a, int32_t b)
{
    // Without this test the marker would be added as money: -9999999 + 500000 would pass as
    // -9499999.
    if (a == kLngUnset || b == kLngUnset)
        return kLngUnset;
    return toLong(static_cast<double>(a) + static_cast<double>(b));
}

int32_t baseAmount(const typBUGA_ZAPPI& setting, int32_t labour, int32_t machine, int32_t material, int32_t all)
{
    switch (setting.bytBase) {
    case 1: return labour;
    case 2: return machine;
    case 3: return material;
    case 4: return addBase(labour, machine);
    case 5: return addBase(labour, material);
    case 6: return addBase(machine, material);
    case 7: return all;
    default: return 0; // no base chosen: no misc money
    }
}

int32_t money(float rate, int32_t base)
{
    // This must come before the test below zero, since the never-entered rate is negative too and
    // would give 0 instead of undefined.
    if (rate == kSglUnset || base == kLngUnset)
        return kLngUnset;
    if (rate < 0.0f)
        return 0;
    // Formed in double, as a float product would lose single yen on large bases. 12% of 150000
    // gives 18000; 2.5% of 100 is 2.5 and rounds to 2.
    return toLong(static_cast<double>(rate) * static_cast<double>(base) / 100.0);
}

QString remarks(const typBUGA_ZAPPI& setting)
{
    const float rate = setting.sglRitu;
    if ((rate == -1.0f && setting.bytBase == 0) || rate == kSglUnset)
        return QString();
    // Kind 4 at 5% reads "労務費+機械運転費・損料の5%"; without a base only "5%" is left.
    return baseKindText(setting.bytBase) + vb::CStr(rate) + QStringLiteral("%");
}

} // namespace qost::miscexpense
