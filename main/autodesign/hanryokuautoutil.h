#pragma once
// Small rules the reaction-structure sizing of the automatic design shares
// between its structure kinds.

#include "common/numeric/commonevent.h"

#include <QString>

#include <cstdint>

namespace tervan::autodesign::hanauto {

// A length of the conditions that is either fixed (rule 0) or a multiple of
// the pattern's spacing (rule 1, "linked").
inline double linkedLength(int16_t rule, double fixed, double ratio, double spacing)
{
    return rule == 1 ? ratio * spacing : fixed;
}

// Greater and not nearly equal, so a size computed from the spacings that
// equals a room or a spacing counts as fitting.
inline bool greater(double x, double y)
{
    return CommonEvent::CompareByOperator(x, QStringLiteral(">"), y);
}

inline bool lessOrNear(double x, double y)
{
    return CommonEvent::CompareByOperator(x, QStringLiteral("<="), y);
}

} // namespace tervan::autodesign::hanauto
