/*
 * Works on the caller's record in place and keeps no state: one helper folds the not-entered
 * values of an anchor row onto single markers, the other matches a line kind against the base code
 * of a setting.
 */
#include "cost/engine/ancrow.h"

namespace qost::devoanc {

namespace {

void intUnset(int16_t& v)
{
    // Zero stays an entered value; a negative such as -5 becomes -1, so later code can test for
    // one marker.
    if (v < 0)
        v = -1;
}

void sglUnset(float& v)
{
    if (v < 0.0f)
        v = kSglUnset;
}

} // namespace

void NormalizeCondAnc(typCOND_ANC& r)
{
    intUnset(r.intNo);
    intUnset(r.intStdd1);
    intUnset(r.intStdd2);
    intUnset(r.intStrandNum);
    intUnset(r.intDigFAI);
    intUnset(r.intFrameNo);
    sglUnset(r.sglPlateThick);
    sglUnset(r.sglMansL);
    sglUnset(r.sglTeiL);
    sglUnset(r.sglRingL);
    sglUnset(r.sglRestL);
    sglUnset(r.sglFixL);
    sglUnset(r.sglFrameThick);
    for (float& l : r.usrDigL.sglLength)
        sglUnset(l);
    sglUnset(r.usrComm.sglAncNum);
    sglUnset(r.usrComm.sglHorzSpace);
    sglUnset(r.usrComm.sglVertSpace);
    for (float& td : r.usrComm.sglTd)
        sglUnset(td);
    // Unlike the other lengths, 0 also counts as not entered here, and the negated comparison
    // catches NaN as well.
    if (!(r.sglFreeL > 0.0f))
        r.sglFreeL = kSglUnset;
}

uint8_t CheckZappiBase(const typBUGA_ZAPPI& setting, uint8_t lineKind)
{
    const uint8_t b = setting.bytBase;
    if (b == lineKind || b == 7)
        return 1;
    if (b == 4 && (lineKind == 1 || lineKind == 2))
        return 1;
    if (b == 5 && (lineKind == 1 || lineKind == 3))
        return 1;
    if (b == 6 && (lineKind == 2 || lineKind == 3))
        return 1;
    return 0;
}

} // namespace qost::devoanc
