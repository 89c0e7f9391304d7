#include "main/quantity/suuryoufromdesign.h"

#include "main/glue/condanc.h"
#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"

#include "cost/records/costmarkers.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace tervan::quantity {

namespace {

// Soil codes 2..10 are drilled; code 1 (no drilling) counts as thickness.
constexpr int kFirstDrilledCode = 2;
constexpr int kLastDrilledCode = 10;

void checkInputs(int16_t n, const qost::AncRows& rows, const SoilClassTable& soils)
{
    if (n > 0 && static_cast<size_t>(n) >= rows.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    for (int c = kFirstDrilledCode; c <= kLastDrilledCode; ++c) {
        const int16_t k = soils[static_cast<size_t>(c)];
        if (k < 1 || k > SoilClassCount)
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
    }
}

// A length the row holds: neither 0 nor a cell the user emptied, which the
// drilling-length window stores as "no value" (-9E+10).
bool drilled(float length)
{
    return length != 0 && length != qost::kSglUnset;
}

// True when the row holds no length at all: no thickness and every drilling
// length 0, as the program leaves rows that nobody filled (after a new
// calculation, or rows beyond the stages of the design at hand).
bool nothingEntered(const qost::typCOND_ANC& row)
{
    if (row.sglFrameThick != 0)
        return false;
    for (int c = 1; c <= kLastDrilledCode; ++c)
        if (drilled(row.usrDigL.sglLength[static_cast<size_t>(c)]))
            return false;
    return true;
}

// One anchor type from cost row t; true when a drilled code at or above the
// threshold has a length (the hole is then drilled with a double tube).
bool addType(CDataAncTyouList& list, const qost::typCOND_ANC& row, const SoilClassTable& soils, int threshold)
{
    bool hard = false;
    CDataAncTyouItem& item = vb::need(list.AddNew());
    for (int c = kFirstDrilledCode; c <= kLastDrilledCode; ++c) {
        const float length = row.usrDigL.sglLength[static_cast<size_t>(c)];
        if (!drilled(length))
            continue;
        const int16_t k = soils[static_cast<size_t>(c)];
        double s = item.SakukouList()[static_cast<size_t>(k - 1)];
        if (s == vb::UnsetDouble)
            s = 0;
        item.SetSakukouList(s + length, k);
        if (c >= threshold)
            hard = true;
    }
    item.HanPlateAtusa = row.sglFrameThick;
    if (drilled(row.usrDigL.sglLength[1]))
        item.HanPlateAtusa = static_cast<double>(row.usrDigL.sglLength[1]) + row.sglFrameThick;
    const double anchorLength = item.AnchorTyou();
    if (anchorLength != vb::UnsetDouble)
        item.AncName = vb::Format(anchorLength, QStringLiteral("0.0")) + QStringLiteral("m タイプ");
    return hard;
}

} // namespace

void SetSuuryouJyoukenFromAnc(CDataSuuryouJyouken& q, const lumo::typ_Anc& anc, int16_t n, const qost::AncRows& rows,
                              const SoilClassTable& soils, const FromDesignSources& src)
{
    checkInputs(n, rows, soils);

    q.InitData();
    q.KouzaiIndex = anc.TDCODENUM;
    q.KouhouIndex = anc.TDMECODENUM;
    q.KikakuIndex = anc.TDSTCODE;
    q.YobinaIndex = static_cast<int16_t>(anc.Int_Stdd2 - 1);
    q.Td = anc.Sgl_Td[1];
    q.yotyou = static_cast<double>(anc.Sgl_RestL) / 1000.0; // mm in the design, m here
    q.La = anc.Sgl_FixL;
    q.Fai = anc.Int_DigFAI;
    q.PlateHaba = anc.intTdPltLeg;
    q.PlateAtusa = anc.Sgl_PlateThick;
    q.SEEEKousoku = src.bindType;
    q.SSLExtention = anc.byt_Extention;
    q.SSLHeisoutyou = anc.sngHeisoku;
    q.BousyokuType = bas_Gaisan::GetBousyokuType(q.KouzaiIndex, q.KouhouIndex, q.KikakuIndex);
    q.KumitateType = src.choice.bytAssembleType;
    q.TeityakuMethodType = src.choice.TeityakuMethod;
    q.RSITyuunyuuType = src.rsiInjectionType;
    q.HanryokuType = HanryokuTypeOf(src.typeHan);

    // Boulders and rock need the double tube for material 4, rock otherwise.
    int16_t digType = src.choice.bytDigTypeANC;
    const int threshold = q.KouzaiIndex == 4 ? 7 : 8;
    CDataAncTyouList& list = vb::need(q.AnctyouList);
    for (int16_t t = 1; t <= n; ++t) {
        // A row nobody entered lengths for would show as an anchor 0 m long
        // with a negative free length: it is no anchor type of the design.
        const qost::typCOND_ANC& row = rows[static_cast<size_t>(t)];
        if (nothingEntered(row))
            continue;
        if (addType(list, row, soils, threshold))
            digType = 1;
    }
    q.Sakukoutype = digType;
}

void SetSuuryouJyoukenFromAnc(prj::ProjectData& p, const lumo::typ_Anc& anc, int16_t n)
{
    FromDesignSources src;
    src.choice = p.gCondChoice;
    src.bindType = p.gAncInf.bytBindType;
    src.typeHan = p.gHanInf.Type_Han;
    src.rsiInjectionType = p.Auto.AutoRSIInjectionType;
    SetSuuryouJyoukenFromAnc(p.gSuuryouJyouken, anc, n, glue::state().Gaisan.gCondAnc, p.gQtySoilClass, src);
}

} // namespace tervan::quantity
