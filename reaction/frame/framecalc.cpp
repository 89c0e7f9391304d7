/*
 * Chains the steps over one record, each reading what earlier ones left there, so their order
 * matters. The effective width must stand before the beam loads, and the loads before the moments.
 */
#include "reaction/frame/framecalc.h"

#include "reaction/frame/framehelpers.h"
#include "reaction/frame/groundload.h"
#include "reaction/frame/localchecks.h"
#include "reaction/frame/sectionforces.h"
#include "reaction/state/modulestate.h"

namespace kovo {

namespace mSubHanryoku {

bool CalcHanryoku(typHanInf& r)
{
    ModuleState& st = state();
    const bool automatic = st.IsAutoCalc;
    if (!automatic)
        st.AncNukikei = r.Shiatsu[3];

    bool result = true;
    if (r.IsSiji) {
        result = CheckSiji(r);
        if (!result && automatic)
            return false;
    }

    const bool blockOrSlab = r.Type_Han == 2 || r.Type_Han == 4;
    if (blockOrSlab) {
        if (automatic)
            r.PHaba = r.Shiatsu[2];
        CalcYuukouHaba(r);
    }

    CalcAncPlate(r);

    if (blockOrSlab) {
        CalcPunchingShear(r);
        if (automatic) {
            // Only automatic sizing stops here; interactive use keeps the stress in the record and
            // goes on.
            if (r.O_Tp > r.Kyoyou[4])
                return false;
            result = true;
        }
    }

    if (r.Kouzou == 0) {
        CalcToubunpuKajuu(r);
    } else {
        // CalcKajuuBuntan reads the beta of direction 1, so it has to be computed from the current
        // section first.
        CalcBeta(r);
        CalcKajuuBuntan(r);
    }

    CalcMmax(r, 1);
    CalcMmax(r, 2);
    CalcSmax(r, 1);
    CalcSmax(r, 2);

    CalcHituyouTekkin(r);

    if (automatic && !r.bolShiatuCalcONOFF)
        return result;
    CalcShiatsu(r);

    if (!automatic)
        return result;
    // Equality still passes: only a bearing stress above its limit rejects the section.
    return !(r.S_Sb > r.S_Sba);
}

} // namespace mSubHanryoku

} // namespace kovo
