/*
 * Turns one stored range back into the live structure record and section container, then lets the
 * results flow back to the project. SetHanDataFromRange writes straight into the project's record,
 * and fields it does not assign for a kind keep their earlier values. KeepRangeSections goes the
 * other way, from container to project, so it belongs after the container has been filled. The
 * kind number steers nearly every choice, and 1 to 5 are handled as one group. The gradient, bar
 * text and cost choice functions stand apart and need no such order.
 */
#include "main/autodesign/hanreptrange.h"

#include "main/project/projectdata.h"
#include "main/section/planegeometry.h"
#include "main/section/sectionmeasure.h"

#include "anchor/result/handover.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "cost/entry/clsfrmout.h"
#include "reaction/entry/clshanryoku.h"
#include "reaction/section/datacontener.h"

#include <cmath>

namespace tervan::autodesign {

namespace {

bool isFrameKind(int16_t hanType)
{
    return hanType >= 1 && hanType <= 5;
}

// A placement length of the range, 0 for the unset marker.
float placementLength(float value)
{
    return value == vb::UnsetSingle ? 0.0f : value;
}

// The GRASP plate sizes as the library takes them: texts in mm (the RC plate
// thickness as stored), all five empty when one size is 0.
void setGraspTexts(kovo::typHanInf& h, const typSettiHanni& r, const lumo::TypKekka& k)
{
    h.G_RC_B = vb::CStr(r.HanB * 1000.0f);
    h.G_RC_t = vb::CStr(r.HanH);
    // The product is narrowed to single before it becomes text, so the text carries single
    // precision like the width above.
    h.G_BP_B = vb::CStr(vb::CSng(r.HanLen1 * 1000));
    h.G_BP_t = vb::CStr(vb::CSng(r.HanLen2 * 1000));
    h.G_TekkinNum = vb::CStr(int32_t(r.BarCnt));
    h.G_Type_Saku = k.sakukoukei >= 100 ? 1 : 0;
    // The bar count is not among the tested sizes: a count of 0 alone stays as text, but a zero
    // size clears it too. G_Type_Saku keeps its value either way.
    for (const QString* size : {&h.G_RC_B, &h.G_RC_t, &h.G_BP_B, &h.G_BP_t}) {
        if (vb::Val(*size) == 0) {
            h.G_RC_B.clear();
            h.G_RC_t.clear();
            h.G_BP_B.clear();
            h.G_BP_t.clear();
            h.G_TekkinNum.clear();
            break;
        }
    }
}

float boxOutDiameter(const AutoCalcConditions& cond, int16_t hanType, float current)
{
    switch (hanType) {
    case 1:
    case 2: return cond.AutoNoriwaku.sngAncNukikei;
    case 3: return cond.AutoHeiban.sngAncNukikei;
    case 4: return cond.AutoJyuji.sngAncNukikei;
    case 5: return cond.AutoRenzoku.sngAncNukikei;
    // Kinds without a box-out setting hand back the value passed in, so the caller's assignment
    // changes nothing.
    default: return current;
    }
}

} // namespace

int16_t PlateKindOf(const lumo::typ_Anc& anc)
{
    const int16_t m = anc.TDCODENUM;
    const int16_t me = anc.TDMECODENUM;
    // Both codes must match as a pair: material 1 with method 18 gives 1, while material 2 with
    // method 18 falls through to 0.
    if ((m == 2 && me == 1) || (m == 1 && me == 18))
        return 1;
    if (m == 1 && (me == 6 || me == 8))
        return 2;
    if (m == 1 && (me == 7 || me == 15 || me == 16 || me == 20))
        return 3;
    return 0;
}

void SetHanDataFromRange(prj::ProjectData& p, const RangeSource& src, kovo::DataContener& c)
{
    // Checked before the record is touched, so a missing range leaves the project unchanged.
    if (!src.range)
        vb::raise(vb::ErrNo::ObjectNotSet);
    const typSettiHanni& r = *src.range;
    const lumo::typ_Anc& t = src.anc;
    const int16_t kind = src.hanType;
    kovo::typHanInf& h = p.gHanInf;

    h.SekkeiAnchor = src.kekka.AncRyoku;
    h.WakuKeijou(1, 1) = r.SpanCount;
    h.WakuKeijou(2, 1) = r.YokoSpan;
    h.WakuKeijou(1, 2) = float(r.HanKankaku[1]);
    h.WakuKeijou(2, 2) = float(r.HanKankaku[2]);
    if (kind == 1 || kind == 2 || kind == 5) {
        // Kouzou is read from the project's record, not from the range, so it must already be
        // right. When it is not 0, execFrames has stored half the spacings crosswise: with
        // spacings 3 and 2, YokoLen2 is 1.5 and YokoLen1 is 1. Hence direction 1 takes YokoLen2 at
        // both ends, and HanLen1 and HanLen2 are left out.
        if (h.Kouzou != 0) {
            h.WakuKeijou(1, 3) = h.WakuKeijou(1, 4) = float(r.YokoLen2);
            h.WakuKeijou(2, 3) = h.WakuKeijou(2, 4) = float(r.YokoLen1);
        } else {
            h.WakuKeijou(1, 3) = float(r.HanLen1);
            h.WakuKeijou(2, 3) = float(r.YokoLen1);
            h.WakuKeijou(1, 4) = float(r.HanLen2);
            h.WakuKeijou(2, 4) = float(r.YokoLen2);
        }
    } else if (kind == 3 || kind == 4) {
        // Blocks store whole side lengths, while the record wants the reach from the anchor to
        // each end: a side of 2.0 gives 1.0 and 1.0.
        h.WakuKeijou(1, 3) = h.WakuKeijou(1, 4) = float(r.HanLen1 / 2);
        h.WakuKeijou(2, 3) = h.WakuKeijou(2, 4) = float(r.HanLen2 / 2);
    } else if (kind == 6) {
        setGraspTexts(h, r, src.kekka);
    }
    h.DanmenKeijou(1, 1) = h.DanmenKeijou(2, 1) = r.HanB;
    h.DanmenKeijou(1, 2) = h.DanmenKeijou(2, 2) = r.HanH;
    h.DanmenKeijou(1, 3) = r.DanmenD1;
    h.DanmenKeijou(2, 3) = r.DanmenD2;

    h.Shiatsu[2] = t.intTdPltLeg;
    h.PHaba = t.intTdPltLeg;
    h.PAtsusa = t.Sgl_PlateThick;
    h.PAna = t.sngTdPltH;
    h.PNut = t.sgl_Nut;
    h.PAncplateAna = t.sgl_Nut;
    h.PPlate = PlateKindOf(t);
    h.Shiatsu[3] = boxOutDiameter(p.Auto, kind, h.Shiatsu[3]);
    // Only these two kinds carry the settings; for the others the record keeps what it had.
    if (kind == 3) {
        h.Type_Harihaba = p.Auto.AutoHeiban.intKasouHari;
        h.KasouHariLimit = p.Auto.AutoHeiban.intKasouHariLimit;
    } else if (kind == 5) {
        h.Type_Harihaba = p.Auto.AutoRenzoku.intKasouHari;
        h.KasouHariLimit = p.Auto.AutoRenzoku.intKasouHariLimit;
    }

    // Must follow the section assignments above, since the width test reads DanmenKeijou.
    // execFrames stores section objects even for a range the library rejected but writes HanB only
    // after a pass, so a zero width keeps the container's own objects.
    if (isFrameKind(kind)) {
        // The range's own section objects, shared with the container.
        if (h.DanmenKeijou(1, 1) != 0 && h.DanmenKeijou(2, 1) != 0) {
            if (r.DanmenCommon)
                c.DanmenCommon = r.DanmenCommon;
            if (r.TekkinRange)
                c.TekkinRange = r.TekkinRange;
            if (r.StirrupRange)
                c.StirrupRange = r.StirrupRange;
        }
        vb::need(c.SeinouKeisuu).Copy(vb::need(p.gSeinouKeisuu));
        // The length type comes from the current conditions, the lengths themselves from the
        // range; both directions get the same pair.
        h.Type_CalcHaitiLen = p.Auto.AutoHaitiLenType;
        h.HaitiLenKeijyou(1, 1) = h.HaitiLenKeijyou(2, 1) = placementLength(r.HaitiLenKeijyou[1]);
        h.HaitiLenKeijyou(1, 2) = h.HaitiLenKeijyou(2, 2) = placementLength(r.HaitiLenKeijyou[2]);
    }
    // Applies to every kind and shares the project's object, so a change made through the
    // container reaches the project.
    if (p.gUragome)
        c.Uragome = p.gUragome;
}

void KeepRangeSections(prj::ProjectData& p, const kovo::DataContener& c, int16_t hanType)
{
    if (!isFrameKind(hanType))
        return;
    // Copying into the existing objects, instead of swapping pointers, lets other holders of them
    // see the new sections.
    vb::need(p.gDanmenCommon).Copy(vb::need(c.DanmenCommon));
    vb::need(p.gTekkinRange).Copy(vb::need(c.TekkinRange));
    vb::need(p.gStirrupRange).Copy(vb::need(c.StirrupRange));
    vb::need(p.gSeinouKeisuu).Copy(vb::need(c.SeinouKeisuu));
}

QString NorimenKoubaiText(const prj::ProjectData& p, int16_t slopeRange)
{
    const section::SlopeRanges& ranges = p.Section.Ranges;
    if (slopeRange < 0 || slopeRange >= section::SlopeRanges::RangeCount)
        return {};
    // End points are numbered from 1, so numbers below 1 are rejected and 1 is subtracted on
    // reading.
    const int upperNo = ranges.NoriIdx(0, slopeRange);
    const int lowerNo = ranges.NoriIdx(1, slopeRange);
    const auto& lines = p.Section.Lines;
    const int count = lines.ZahyouCount[section::KindGround];
    if (upperNo < 1 || lowerNo < 1 || upperNo > count || lowerNo > count)
        return {};
    const section::typZAHYOU upper = lines.Zahyou(upperNo - 1, section::KindGround);
    const section::typZAHYOU lower = lines.Zahyou(lowerNo - 1, section::KindGround);
    // A level range has no gradient n (1 : n would be infinite).
    if (upper.Y == lower.Y)
        return {};
    // Negating the angle only flips the sign of the tangent. A rise of 1 over a run of 1.5 has a
    // tangent of size 0.667, and its inverse is written as 1.50.
    double theta = section::GetAngle(lower, upper);
    if (section::IsRightDown(lines))
        theta = -theta;
    const double tangent = std::tan(theta);
    if (tangent == 0)
        return {};
    return vb::Format(1 / tangent, QStringLiteral("0.00"));
}

void SetNorimenKoubai(const prj::ProjectData& p, int16_t slopeRange, lumo::PaginoData& pagino)
{
    // An empty result also overwrites the text, so no gradient of an earlier range remains.
    pagino.KoubaiText = NorimenKoubaiText(p, slopeRange);
}

QString ChosenBarText(const typSettiHanni& range, int16_t hanType)
{
    if (isFrameKind(hanType))
        return range.Bars;
    if (hanType == 6)
        return {};
    return range.NijiName;
}

void HandCostChoice(kovo::clsHanryoku& hanryoku, const qost::typCOND_CHOICE& choice)
{
    // The cast yields null both for an absent object and for one of another class; otherwise it
    // points to the object hanryoku holds, so the choice reaches the library.
    if (auto out = std::dynamic_pointer_cast<qost::clsFrmOut>(hanryoku.clsGaisan))
        out->SetChoice(choice);
}

} // namespace tervan::autodesign
