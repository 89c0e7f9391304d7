/*
 * Holds the material values and coefficients for the limit-state check, with the partial safety
 * factors in an object of their own. Copy and CheckModify cover the same set of members, so a new
 * member belongs in both and in InitData.
 */
#include "reaction/section/dataseinoukeisuu.h"

#include "common/vb/vbnum.h"
#include "reaction/section/sectiontypes.h"

namespace kovo {

using section::need;
using vb::UnsetSingle;

void CDataSeinouKeisuu::InitData()
{
    GammaKeisuu = std::make_shared<CDataGammaKeisuu>();
    fck = UnsetSingle;
    Ec = UnsetSingle;
    Tekkin.clear();
    fyk = UnsetSingle;
    Es = UnsetSingle;
    Stirrup.clear();
    fwyk = UnsetSingle;
    // Five members start with usable numbers: k1, k2, Ecsd, TypeWa and Sigmaa. The other numbers
    // start unset, k4 among them.
    k1 = 1.0f;
    k2 = 0.9f;
    Ecsd = 150.0f;
    TypeWa = 0;
    k4 = UnsetSingle;
    Sigmaa = 120.0f;
}

void CDataSeinouKeisuu::Copy(const CDataSeinouKeisuu& vData)
{
    // The factors are copied into the object already held, so later edits to one set do not reach
    // the other.
    need(GammaKeisuu).Copy(need(vData.GammaKeisuu));
    fck = vData.fck;
    Ec = vData.Ec;
    Tekkin = vData.Tekkin;
    fyk = vData.fyk;
    Es = vData.Es;
    Stirrup = vData.Stirrup;
    fwyk = vData.fwyk;
    k1 = vData.k1;
    k2 = vData.k2;
    Ecsd = vData.Ecsd;
    TypeWa = vData.TypeWa;
    k4 = vData.k4;
    Sigmaa = vData.Sigmaa;
}

bool CDataSeinouKeisuu::CheckModify(const CDataSeinouKeisuu& vData) const
{
    if (need(GammaKeisuu).CheckModify(need(vData.GammaKeisuu)))
        return true;
    return fck != vData.fck || Ec != vData.Ec || Tekkin != vData.Tekkin || fyk != vData.fyk
        || Es != vData.Es || Stirrup != vData.Stirrup || fwyk != vData.fwyk || k1 != vData.k1
        || k2 != vData.k2 || Ecsd != vData.Ecsd || TypeWa != vData.TypeWa || k4 != vData.k4
        || Sigmaa != vData.Sigmaa;
}

} // namespace kovo
