#include "anchor/entry/entrylookups.h"

#include "anchor/calc/calcstate.h"
#include "anchor/catalog/namedb.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorstate.h"
#include "common/vb/vberror.h"

namespace lumo::basAnchor {

AncLimit AncLimitGet()
{
    const CriteriaValues& c = state().criteria;
    AncLimit limit;
    limit.pusrM0 = c.pusrM0;
    limit.pusrM1 = c.pusrM1;
    limit.pusrM2 = c.pusrM2;
    limit.pusrM3 = c.pusrM3;
    limit.pusrKUSABI.sngLow = 1.0f;
    limit.pusrKUSABI.sngUpp = 3.0f;
    limit.pusrKUSABI.intReCal = 0;
    return limit;
}

QString Anc_Syubetu(int16_t cnt)
{
    const CalcState& calc = state().calc;
    if (cnt < 0 || cnt >= static_cast<int>(calc.usrCalInf.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("Anc_Syubetu"));
    const typCALINF& rec = calc.usrCalInf[static_cast<std::size_t>(cnt)];
    const int row = rec.intMethRow;
    const int sta = rec.usrTendon.intStaNo;
    if (row < 0 || row >= static_cast<int>(calc.usrTmstCache.size()) || sta < 0 || sta > 6)
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("Anc_Syubetu"));
    return calc.usrTmstCache[static_cast<std::size_t>(row)].usrSTA[static_cast<std::size_t>(sta)].strStaTitl;
}

namespace {

// Opens the name and tendon master databases for one lookup and closes them
// afterwards; a database that did not open (its box shown) is skipped.
struct NameAndMaster {
    bool name = basDB_NAME::OpenNameDB();
    bool master = basDB_TMST::OpenTmstDB();
    ~NameAndMaster()
    {
        if (master)
            basDB_TMST::CloseTmstDB();
        if (name)
            basDB_NAME::CloseNameDB();
    }
};

} // namespace

bool GET_DBName(int16_t code, int16_t meCode, int16_t staCode, QString& strPlateNo1, QString& strAnc,
                QString& strKikaku)
{
    NameAndMaster dbs;
    int16_t plateNo = 0;
    if (dbs.master)
        basDB_TMST::GetPlateNo(code, meCode, staCode, plateNo, strAnc, strKikaku);
    if (dbs.name)
        basDB_NAME::GetPlateName(code, meCode, plateNo, strPlateNo1);
    return true;
}

bool GET_TeityakuguInfo(int16_t code, int16_t meCode, int16_t staCode, QString& strAnc, QString& strKikaku,
                        int16_t& teityakuIndex, QString& strNutNo1, int16_t& kakouIndex)
{
    NameAndMaster dbs;
    int16_t nutNo = 0;
    if (dbs.master) {
        basDB_TMST::GetNutNo(code, meCode, staCode, nutNo, strAnc, strKikaku);
        basDB_TMST::GetTeityakugu(code, meCode, staCode, teityakuIndex);
        basDB_TMST::GetKakoukou(code, meCode, staCode, kakouIndex);
    }
    if (dbs.name)
        basDB_NAME::GetNutName(code, meCode, nutNo, strNutNo1);
    return true;
}

} // namespace lumo::basAnchor
