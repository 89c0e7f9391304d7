/*
 * Turns one result of the automatic design into quantity conditions. FillSuuryouJyouken copies the
 * design's values, gathers the drilled lengths of the cost rows by soil class and rounds each
 * anchor type to 0.1 m. AncSuuryouList runs this on a proposed copy, adds what was typed earlier
 * for the same types, and then stores the copy or hands it to the host. The design list and cost
 * rows come from the shared glue state; the design list is indexed from 0, the cost rows from 1.
 */
#include "main/quantity/suuryouhandover.h"

#include "main/glue/condanc.h"
#include "main/glue/gaisan.h"
#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"

#include "cost/records/costmarkers.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

namespace tervan::quantity {

namespace {

// A value as "0.0" prints it, read back.
double tenth(double value)
{
    // The type names use the same "0.0" format, so a rounded length agrees with the number in the
    // name.
    return vb::Val(vb::Format(value, QStringLiteral("0.0")));
}

} // namespace

int16_t HanryokuTypeOf(int16_t typeHan)
{
    if (typeHan == 6)
        return 0;
    if (typeHan == 12)
        return 1;
    return 2;
}

// Rounds the parts so that they still add up to the rounded anchor length. With a thickness of
// 0.24 and portions of 5.24 and 3.24, the total 8.72 becomes 8.7, the thickness 0.2 and the
// shorter portion 3.2; the longest takes 8.7 - 3.4 = 5.3, although it would round to 5.2 by
// itself.
void RoundAncTyouItem(CDataAncTyouItem& item)
{
    // Must be read before any part is rounded, or the rounding errors of the parts would enter the
    // total.
    const double lr = tenth(item.AnchorTyou());
    item.HanPlateAtusa = tenth(item.HanPlateAtusa);
    // The first of the longest set portions takes the rest.
    int16_t longest = 0;
    // Starts below 0 so that a set portion of length 0 can still be chosen.
    double most = -1.0;
    for (int16_t m = 1; m <= SoilClassCount; ++m) {
        const double v = item.SakukouList()[size_t(m - 1)];
        if (v != vb::UnsetDouble && v > most) {
            most = v;
            longest = m;
        }
    }
    double taken = item.HanPlateAtusa;
    for (int16_t m = 1; m <= SoilClassCount; ++m) {
        const double v = item.SakukouList()[size_t(m - 1)];
        if (v == vb::UnsetDouble)
            continue;
        const double rounded = tenth(v);
        // The longest portion is rounded here too, but left out of the sum and overwritten after
        // the loop.
        item.SetSakukouList(rounded, m);
        if (m != longest)
            taken += rounded;
    }
    item.SetSakukouList(lr - taken, longest);
}

void FillSuuryouJyouken(CDataSuuryouJyouken& q, const lumo::typ_Anc& anc, const qost::AncRows& rows,
                        const SoilClassTable& soils, const SuuryouSources& src)
{
    const int16_t stages = anc.Int_StepNumAnc;
    // Element 0 of the rows is not used, so 3 stages need at least 4 elements. Tested before q is
    // touched.
    if (stages > 0 && size_t(stages) >= rows.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);

    q.KouzaiIndex = anc.TDCODENUM;
    q.KouhouIndex = anc.TDMECODENUM;
    q.KikakuIndex = anc.TDSTCODE;
    // Shifted down by one: 1 in the design becomes index 0.
    q.YobinaIndex = int16_t(anc.Int_Stdd2 - 1);
    q.Td = anc.Sgl_Td[1];
    // From mm to m: 1500 becomes 1.5.
    q.yotyou = anc.Sgl_RestL / 1000.0f;
    q.La = anc.Sgl_FixL;
    q.Fai = anc.Int_DigFAI;
    q.PlateHaba = anc.intTdPltLeg;
    q.PlateAtusa = anc.Sgl_PlateThick;
    q.BousyokuType = bas_Gaisan::GetBousyokuType(q.KouzaiIndex, q.KouhouIndex, q.KikakuIndex);
    q.KumitateType = src.assembleType;
    q.TeityakuMethodType = src.teityakuMethod;
    q.SEEEKousoku = src.bindType;
    q.SSLExtention = anc.byt_Extention;
    q.SSLHeisoutyou = anc.sngHeisoku;
    q.RSITyuunyuuType = src.rsiInjectionType;
    q.KusabiKousokugutyou = anc.KUSABI_la;
    q.HanryokuType = HanryokuTypeOf(src.typeHan);
    q.IsAshiba = src.isAshiba;
    // Left unset, like the machine moves below, so that KeepTypedForSameTypes can recognise them
    // as open and put the earlier values back.
    q.Ashiba = vb::UnsetSingle;
    q.IsIsetu = src.isIsetu;
    q.Isetu = vb::UnsetSingle;

    CDataAncTyouList& list = vb::need(q.AnctyouList);
    list.Clear();
    for (int16_t t = 1; t <= stages; ++t) {
        CDataAncTyouItem& item = vb::need(list.AddNew());
        // Each stage gives a type, even one without lengths, so type t always belongs to cost row
        // t.
        const qost::typCOND_ANC& row = rows[size_t(t)];
        // Several drilling soils of one class add up in that class.
        for (int j = 2; j <= 10; ++j) {
            const float length = row.usrDigL.sglLength[size_t(j)];
            if (length == 0 || length == qost::kSglUnset) // a cell left empty holds no length
                continue;
            const int16_t c = soils[size_t(j)];
            // Checked only for soils that hold a length; the class of an unused soil does not
            // matter.
            if (c < 1 || c > SoilClassCount)
                vb::raise(vb::ErrNo::SubscriptOutOfRange);
            double s = item.SakukouList()[size_t(c - 1)];
            if (s == vb::UnsetDouble)
                s = 0;
            // Soils of 2.0 and 3.5 in one class are stored as 5.5.
            item.SetSakukouList(s + length, c);
        }
        item.HanPlateAtusa = row.sglFrameThick;
        // The length not drilled lies above the hole like the structure.
        if (row.usrDigL.sglLength[1] != 0 && row.usrDigL.sglLength[1] != qost::kSglUnset)
            item.HanPlateAtusa += row.usrDigL.sglLength[1];
        // The name needs the complete length, so it is made after the portions and the thickness
        // are set.
        item.AncName = vb::Format(item.AnchorTyou(), QStringLiteral("0.0")) + QStringLiteral("m タイプ");
    }
    for (int16_t t = 1; t <= list.count(); ++t)
        RoundAncTyouItem(vb::need(list.item(t)));
}

// Carries earlier entries over only if the tendon, load, anchor body length, number of types and
// every anchor length agree; one difference keeps them all out. Values already set in filled are
// not replaced.
void KeepTypedForSameTypes(CDataSuuryouJyouken& filled, const CDataSuuryouJyouken& before)
{
    if (!filled.AnctyouList || !before.AnctyouList)
        return;
    const CDataAncTyouList& now = *filled.AnctyouList;
    const CDataAncTyouList& then = *before.AnctyouList;
    if (now.count() == 0 || now.count() != then.count())
        return;
    if (filled.KouzaiIndex != before.KouzaiIndex || filled.KouhouIndex != before.KouhouIndex
        || filled.KikakuIndex != before.KikakuIndex || filled.YobinaIndex != before.YobinaIndex
        || filled.Td != before.Td || filled.La != before.La)
        return;
    // Compared at 0.1 m, so 12.3 and 12.3000001 count as equal. All types are compared before the
    // first count is copied.
    for (int16_t t = 1; t <= now.count(); ++t)
        if (tenth(now.item(t)->AnchorTyou()) != tenth(then.item(t)->AnchorTyou()))
            return;
    for (int16_t t = 1; t <= now.count(); ++t) {
        CDataAncTyouItem& item = *now.item(t);
        if (item.AncHonsuu == vb::UnsetInteger)
            item.AncHonsuu = then.item(t)->AncHonsuu;
    }
    if (filled.Isetu == vb::UnsetSingle)
        filled.Isetu = before.Isetu;
    if (filled.Ashiba == vb::UnsetSingle)
        filled.Ashiba = before.Ashiba;
}

void SetSuuryouJyouken(prj::ProjectData& p, int n)
{
    SetSuuryouJyouken(p, n, p.gSuuryouJyouken);
}

void SetSuuryouJyouken(prj::ProjectData& p, int n, CDataSuuryouJyouken& q)
{
    const auto& costList = glue::state().DorEred.DorEredList;
    // n counts from 1: n = 3 reads element 2, and n may equal the size of the list.
    if (n < 1 || size_t(n) > costList.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    SuuryouSources src;
    src.assembleType = p.gCondChoice.bytAssembleType;
    src.teityakuMethod = p.gCondChoice.TeityakuMethod;
    src.isAshiba = p.gCondChoice.IsAshiba;
    src.isIsetu = p.gCondChoice.IsIsetu;
    src.bindType = p.gAncInf.bytBindType;
    src.rsiInjectionType = p.Auto.AutoRSIInjectionType;
    src.typeHan = p.gHanInf.Type_Han;
    FillSuuryouJyouken(q, costList[size_t(n - 1)], glue::state().Gaisan.gCondAnc, p.gQtySoilClass, src);
}

// k counts from 0, while the drilling type and the fill are asked for with k + 1.
SuuryouHandoverOutcome AncSuuryouList(prj::ProjectData& p, int k, const SuuryouHandoverHost& host)
{
    autodesign::AutoResultStore& store = p.AutoResults;
    store.SkipDorEred = 0;
    if (k < 0 || size_t(k) >= store.AutoKekka.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    const lumo::TypKekka& row = store.AutoKekka[size_t(k)];
    // A row with no anchor force or no decided length is refused before the estimate object is
    // created.
    if (row.AncRyoku == 0 || row.Kettei_La == 0) {
        msg::MsgBox(MsgSuuryouNotCalculable, msg::vbInformation);
        return SuuryouHandoverOutcome::Refused;
    }

    // The drilling type of the row; the estimate object is let go also when
    // the cost library fails. The cost glue writes it into the project's
    // conditions: it goes into the proposed copy instead, and the project's
    // conditions keep their own until the conditions form is accepted.
    const int16_t keptType = p.gSuuryouJyouken.Sakukoutype;
    bas_Gaisan::CreateDevoCalc();
    try {
        bas_Gaisan::SetSuuryouSakukouType(k + 1);
    } catch (...) {
        // The old type is put back before the error goes on, since the call may already have
        // written the new one.
        p.gSuuryouJyouken.Sakukoutype = keptType;
        bas_Gaisan::ReleaseDevoCalc();
        throw;
    }
    bas_Gaisan::ReleaseDevoCalc();
    // The copy has to be taken between the glue's write and the restoring line below; any later
    // and it would hold the old drilling type.
    CDataSuuryouJyouken proposed = p.gSuuryouJyouken;
    p.gSuuryouJyouken.Sakukoutype = keptType;

    if (host.chooseSoilClasses) {
        const int16_t stages = glue::state().DorEred.DorEredList[size_t(k)].Int_StepNumAnc;
        // Asked before the fill, because the fill sorts the lengths by this table.
        if (!host.chooseSoilClasses(glue::state().Gaisan.gCondAnc, stages, p.gQtySoilClass))
            return SuuryouHandoverOutcome::Cancelled;
    }
    SetSuuryouJyouken(p, k + 1, proposed);
    // The counts, machine moves and scaffold typed for these anchor types
    // after an earlier hand-over of the same pattern stay.
    KeepTypedForSameTypes(proposed, p.gSuuryouJyouken);
    // Without this callback the proposal is stored at once; with it, storing is left to the host.
    if (!host.leaveToQuantity) {
        p.gSuuryouJyouken = proposed;
        return SuuryouHandoverOutcome::Filled;
    }
    if (!host.leaveToQuantity(proposed))
        return SuuryouHandoverOutcome::Cancelled;
    return SuuryouHandoverOutcome::Left;
}

} // namespace tervan::quantity
