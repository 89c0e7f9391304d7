// KTB and SuperMC (several load bodies along the anchor body, their spacing
// held between the limits of KTB.ini / SUPERMC.ini), OPC and SEEE (anchorage
// parts of fixed length that bound the tendon restraint length from below).

#include "anchor/calc/calcround.h"
#include "anchor/calc/methods.h"
#include "anchor/calc/tendonwalk.h"
#include "common/vb/vbnum.h"

#include <algorithm>

namespace lumo::basCal {

float KtbSpacing(float la, int16_t n)
{
    if (n < 1)
        return 0;
    return RoundUpCenti(static_cast<float>(la / n));
}

int16_t CalcKtb(const CalcContext& ctx, typCALINF& rec, const std::array<float, 2>& spacing)
{
    CalcLa(ctx, rec, true, rec.usrLa);
    if (CheckTensile(ctx, rec))
        return 1;
    float s = KtbSpacing(rec.usrLa.sngLaFin, ctx.tendonRow(rec).TD_N);
    rec.usrLsa.sngLen = s;
    rec.intPitchAdj = 0;
    const float minimum = spacing[0];
    const float maximum = spacing[1];
    if (s < minimum) {
        rec.intPitchAdj = 1;
        rec.intOrgTenRow = rec.intTenRow;
        rec.usrOrgLsa = rec.usrLsa;
        rec.usrOrgLa = rec.usrLa;
        const int16_t n = ctx.tendonRow(rec).TD_N;
        rec.usrLa.sngLaFin = R(static_cast<float>(n * minimum), 1);
        rec.usrLsa.sngLen = KtbSpacing(rec.usrLa.sngLaFin, n);
        return 0;
    }
    if (s > maximum) {
        rec.intPitchAdj = 2;
        rec.intOrgTenRow = rec.intTenRow;
        rec.usrOrgLsa = rec.usrLsa;
        rec.usrOrgLa = rec.usrLa;
        // The body length stays the one found for the first tendon; larger
        // tendons bring more load bodies until the spacing fits. The record
        // carries the adopted tendon's own la (its drilling diameter is the
        // one drilled), so la, its formula and the diameter the result list
        // and the reports print belong together; only the final La is the
        // first tendon's. sngLaMax and sngLaRnd stay the adopted tendon's own
        // figures, which the reports compare with the kept La.
        while (s > maximum) {
            if (NextKtbTendon(ctx, rec) != 0)
                return 1;
            if (CalcLa(ctx, rec, true, rec.usrLa) != 0)
                return 1;
            rec.usrLa.sngLaFin = rec.usrOrgLa.sngLaFin;
            s = KtbSpacing(rec.usrOrgLa.sngLaFin, ctx.tendonRow(rec).TD_N);
            rec.usrLsa.sngLen = s;
        }
    }
    return 0;
}

int16_t NextKtbTendon(const CalcContext& ctx, typCALINF& rec)
{
    const typTENINF& t = rec.usrTendon;
    const TendonKey low{t.intCode, t.intMeCode, t.intStaNo, static_cast<int16_t>(rec.intTdNum + 1)};
    const TendonKey high{t.intCode, t.intMeCode, t.intStaNo, 9999};
    int16_t n = ctx.tendons.select(low, high);
    if (n < 0)
        return 1;
    if (n == 0) {
        if (vb::Val(ctx.methodRow(rec).strIntFlg) != 1)
            return 2;
        n = ctx.tendons.select({t.intCode, t.intMeCode, static_cast<int16_t>(t.intStaNo + 1), 0},
                               {t.intCode, t.intMeCode, 9999, 9999});
        if (n < 0)
            return 1;
        if (n == 0)
            return 2;
    }
    for (;;) {
        const int16_t r = ReadTendonRow(ctx, 0, rec);
        if (r != 0)
            return r; // 1 the read failed, 2 no usable row left
        const typTENDON& row = ctx.tendonRow(rec);
        if (vb::Val(row.TD_FLG) == 1) {
            rec.usrTendon.intStaNo = row.TD_STCODE;
            return 0;
        }
    }
}

int16_t CalcOpc(const CalcContext& ctx, typCALINF& rec)
{
    if (CheckTensile(ctx, rec))
        return 1;
    rec.usrLsa = CalcLsa(ctx, rec);
    const size_t nType = ctx.anc.bytNType == 1 ? 1 : 0;
    rec.sngMinFixLen = RoundUpCenti(static_cast<float>(ctx.tendonRow(rec).TD_OPC[nType] / 1000.0));
    if (rec.usrLsa.sngLen < rec.sngMinFixLen)
        rec.usrLsa.sngLen = rec.sngMinFixLen;
    return CalcLa(ctx, rec, false, rec.usrLa) != 0 ? 1 : 0;
}

int16_t CalcSeee(const CalcContext& ctx, typCALINF& rec)
{
    if (CheckTensile(ctx, rec))
        return 1;
    rec.usrBondLsa = CalcLsa(ctx, rec);
    if (ctx.anc.bytBindType > 1)
        return 1;
    const typTENDONBODY& body = ctx.tendonRow(rec).TD_BODY[ctx.anc.bytBindType];
    const int32_t m = int32_t{body.TD_MAN} + body.TD_FIX + body.TD_RNG;
    if (m == 0)
        return 1;
    rec.sngMinFixLen = RoundUpCenti(static_cast<float>(m / 1000.0));
    rec.usrLsa.sngLen = std::max(rec.usrBondLsa.sngLen, rec.sngMinFixLen);
    return CalcLa(ctx, rec, false, rec.usrLa) != 0 ? 1 : 0;
}

} // namespace lumo::basCal
