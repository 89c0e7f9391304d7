#include "anchor/calc/tendonwalk.h"

#include "anchor/calc/methods.h"
#include "common/vb/vbnum.h"

namespace lumo::basCal {

namespace {

bool sameKey(const typTENDON& a, const typTENDON& b)
{
    return a.TD_CODE == b.TD_CODE && a.TD_MECODE == b.TD_MECODE && a.TD_STCODE == b.TD_STCODE
        && a.TD_NUM == b.TD_NUM;
}

int16_t cacheTendon(CalcState& s, const typTENDON& row)
{
    for (int16_t i = 0; i < s.intTendonCacheCount; ++i) {
        if (sameKey(s.usrTendonCache[static_cast<size_t>(i)], row))
            return i;
    }
    StoreGrowing(s.usrTendonCache, s.intTendonCacheCount, row);
    const int16_t at = s.intTendonCacheCount;
    CountUp(s.intTendonCacheCount);
    return at;
}

// Position of the tendon-master row (code, meCode) in the calculation's
// cache, read and appended when absent; -1 when it cannot be read.
int16_t cacheTmst(const CalcContext& ctx, int16_t code, int16_t meCode)
{
    CalcState& s = ctx.state;
    for (int16_t i = 0; i < s.intTmstCacheCount; ++i) {
        const typTMSTINF& r = s.usrTmstCache[static_cast<size_t>(i)];
        if (r.intCode == code && r.intMeCode == meCode)
            return i;
    }
    typTMSTINF row;
    if (ctx.tmst.lookup(code, meCode, row) != 0)
        return -1;
    StoreGrowing(s.usrTmstCache, s.intTmstCacheCount, row);
    const int16_t at = s.intTmstCacheCount;
    CountUp(s.intTmstCacheCount);
    return at;
}

} // namespace

int16_t ReadTendonRow(const CalcContext& ctx, int16_t direction, typCALINF& rec)
{
    typTENDON row;
    const int16_t r = ctx.tendons.read(direction, row);
    if (r != 0)
        return r;
    rec.intTenRow = cacheTendon(ctx.state, row);
    rec.intTdNum = row.TD_NUM;
    return 0;
}

bool IsTendonUsable(const CalcContext& ctx, const typTENDON& row)
{
    if (row.TD_CODE == 2 && row.TD_MECODE == 1 && (row.TD_STCODE == 3 || row.TD_STCODE == 4)) {
        if (ctx.anc.bytBindType > 1)
            return false;
        const typTENDONBODY& b = row.TD_BODY[ctx.anc.bytBindType];
        return b.TD_FIX != 0 && b.TD_MAN != 0 && b.TD_RNG != 0;
    }
    return true;
}

int16_t RunMethod(const CalcContext& ctx, typCALINF& rec)
{
    const typTENINF& t = rec.usrTendon;
    if (t.intCode == 1) {
        switch (t.intMeCode) {
        case 6: return CalcKtb(ctx, rec, ctx.criteria.pusrSpanKTB);
        case 11: return CalcOpc(ctx, rec);
        case 9: return CalcKtb(ctx, rec, ctx.criteria.pusrSpanSuperMC);
        case 7:
        case 20: return CalcSslCeQsa(ctx, rec);
        case 15: return CalcSslMP(ctx, rec, 2);
        case 16: return CalcSslMP(ctx, rec, 1);
        case 17: return CalcRsi(ctx, rec);
        case 19: return CalcKusabi(ctx, rec);
        default: break;
        }
    } else if (t.intCode == 2 && t.intMeCode == 1 && (t.intStaNo == 2 || t.intStaNo == 3)) {
        // The standard just taken from the row decides, while the calculation
        // type was set from the chosen entry.
        return CalcSeee(ctx, rec);
    }
    return CalcCommon(ctx, rec);
}

int16_t WalkTendons(const CalcContext& ctx, int16_t direction, typCALINF& rec)
{
    int16_t v = 0;
    for (;;) {
        const int16_t r = ReadTendonRow(ctx, direction, rec);
        if (r == 1)
            return kReadFailed;
        if (r != 0)
            return kNoStandard;
        const typTENDON& row = ctx.tendonRow(rec);
        if (row.TD_CODE != rec.usrTendon.intCode || row.TD_MECODE != rec.usrTendon.intMeCode)
            v = kNoStandard;
        if (row.TD_STCODE != rec.usrTendon.intStaNo && vb::Val(ctx.methodRow(rec).strIntFlg) == 0) {
            // The walk may not go on into the next standard. The record keeps
            // pointing at the row before (never before the first cached row).
            if (rec.intTenRow > 0)
                --rec.intTenRow;
            return kNoStandard;
        }
        if (v == kNoStandard)
            return kNoStandard;
        rec.usrLsa.intType = 1;
        rec.usrLa.intType = 1;
        rec.usrTendon.intStaNo = row.TD_STCODE;
        if (vb::Val(row.TD_FLG) != 1)
            continue;
        if (!IsTendonUsable(ctx, row))
            continue;
        const int16_t result = RunMethod(ctx, rec);
        if (result == 0)
            return kAdopted;
        v = result;
    }
}

int16_t CacheTmstRows(const CalcContext& ctx, typCALINF& rec)
{
    const int16_t mat = cacheTmst(ctx, rec.usrTendon.intCode, 0);
    if (mat < 0)
        return 1;
    const int16_t meth = cacheTmst(ctx, rec.usrTendon.intCode, rec.usrTendon.intMeCode);
    if (meth < 0)
        return 1;
    rec.intMatRow = mat;
    rec.intMethRow = meth;
    return 0;
}

} // namespace lumo::basCal
