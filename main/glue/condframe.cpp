/*
 * Fills the reaction-structure rows of the cost conditions from an automatic-design pattern and
 * links the anchor rows to them. SetCondFrameRows walks the frame steps, stores each row count
 * first, then has SetCondFrame work out product type, sizes, extra item and standards. Order
 * matters within a row: the sizes use the row count, and the standards use the product type and
 * the main section. The rows live in the shared glue state, so a switched-off extra item or small
 * beam is written as unset or zero rather than skipped. SetCondAncFrameNo comes last, since it
 * reads the finished rows.
 */
#include "main/glue/condframe.h"

#include "main/glue/gluestate.h"
#include "main/glue/patternsource.h"
#include "main/glue/rounding.h"
#include "main/project/projectdata.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "cost/records/costmarkers.h"

#include <vector>

namespace tervan::bas_Gaisan {

namespace {

// Product types by reaction-structure kind 1 .. 21.
constexpr int16_t kFrameNo[22] = {-1, 1, 2, 4, 3, 5, 12, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21};

// The pair for intStdd1 and intStdd2; a case that assigns nothing yields -1 in both.
struct Stdd {
    int16_t s1 = -1;
    int16_t s2 = -1;
};

// The band of p among consecutive bands of the given sizes starting at 1:
// band b (0-based) and p's position in it, or b = -1 when p lies outside.
struct Band {
    int index = -1;
    int pos = 0;
};

// Moves the lower end of the band up by each size. With sizes 5, 6, 6, 2 the bands are 1-5, 6-11,
// 12-17 and 18-19, so p = 12 gives index 2 and position 1, while 0 or 20 gives index -1.
Band bandOf(int p, std::initializer_list<int> sizes)
{
    int first = 1;
    int b = 0;
    for (int size : sizes) {
        if (p >= first && p < first + size)
            return {b, p - first + 1};
        first += size;
        ++b;
    }
    return {};
}

// Splits a running product index into a standard and a position within it. With sizes 6, 6, 6 and
// firstStd 4, product 8 is second in the second band and gives standard 5, index 2.
Stdd banded(int p, std::initializer_list<int> sizes, int firstStd)
{
    const Band b = bandOf(p, sizes);
    if (b.index < 0)
        return {};
    return {int16_t(firstStd + b.index), int16_t(b.pos)};
}

// Types 0 .. last give standards 1 .. last + 1 with the product index as the
// second; outside, both stay -1 unless keepIndex.
Stdd typed(int16_t type, int last, int p, bool keepIndex = false)
{
    Stdd s;
    if (type >= 0 && type <= last)
        s.s1 = int16_t(type + 1);
    if (s.s1 != -1 || keepIndex)
        s.s2 = int16_t(p);
    return s;
}

// Section class of a sprayed frame's main beam by its area in mm².
int16_t sectionClass(float widthM, float heightM)
{
    // Back to whole millimetres, as the row holds metres; a side below 1 mm has no class.
    const int32_t b = vb::CLng(double(widthM) * 1000);
    const int32_t h = vb::CLng(double(heightM) * 1000);
    if (b < 1 || h < 1)
        return 0;
    // The 64-bit product cannot overflow for two int32 sides. 0.2 m by 0.25 m gives 50000, above
    // 200² = 40000 but within 300² = 90000, so class 3; beyond 600² the class is 0.
    const int64_t area = int64_t(b) * h;
    const int edges[] = {150, 200, 300, 400, 500, 600};
    for (int k = 0; k < 6; ++k) {
        if (area <= int64_t(edges[k]) * edges[k])
            return int16_t(k + 1);
    }
    return 0;
}

} // namespace

int16_t GetCondFrameNo(int16_t hanType)
{
    // The numbering differs from the kinds: 3 and 4 swap, 6 becomes 12, and 7 to 12 move down by
    // one. Tests on row.intNo and tests on the raw kind therefore use different numbers.
    return hanType >= 1 && hanType <= 21 ? kFrameNo[hanType] : -1;
}

void SetCondFrameRows(int n, const lumo::typ_Anc& anc)
{
    const PatternSource pattern = patternSource(n);
    auto& g = glue::state().Gaisan;
    const int steps = g.gCondComm.intStepNumFrame;
    if (steps > autodesign::kPatternFrameSteps)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    for (int i = 1; i <= steps; ++i) {
        qost::typCOND_FRAME& row = g.gCondFrame[size_t(i)];
        // Set before the two calls below, which both read it. Rows count from 1, the pattern's
        // arrays from 0.
        row.sglRowNum = (*pattern.rows)[size_t(i - 1)];
        // SetCondFrame repeats this step with the anchor record's spacing, so the pattern's own
        // spacing survives only when that one is 0.
        SetCondFrameStep(row, pattern.kept->Kankaku);
        SetCondFrame(row, (*pattern.steps)[size_t(i - 1)], anc);
    }
}

void SetCondFrameStep(qost::typCOND_FRAME& row, double spacing)
{
    row.usrComm.bytIsWork = 1;
    // Avoids the division by zero below; the step still counts as work, but its other values stay
    // as they were.
    if (spacing == 0)
        return;
    row.usrComm.sglHorzSpace = float(spacing);
    // Anchors per 10 m of width over the rows of the step: spacing 2.5 and 3 rows give 10 / 2.5 *
    // 3 = 12.
    row.usrComm.sglAncNum = float(10 / spacing * row.sglRowNum);
    row.usrComm.intSekouDan = vb::CInt(row.sglRowNum);
}

void SetCondFrame(qost::typCOND_FRAME& row, const autodesign::PatternFrameStep& step, const lumo::typ_Anc& anc)
{
    const prj::ProjectData& p = prj::project();
    row.intNo = GetCondFrameNo(gaisanHost().HanType());
    SetCondFrameStep(row, anc.Sgl_HorzSpace);
    // One column more than spans: 4 spans have 5 columns.
    row.sglColNum = float(step.ColSpanNum + 1);
    SetCondFrameExtraItem(row, step);
    SetCondFrameSize(row, step);
    row.sglChildSetWidth =
        SetCondFrameSubSize(row.usrChildSize, step) ? float(p.Auto.AutoNoriwaku.dblKobariKankaku) : 0.0f;
    // Must follow the setting of intNo and usrMainSize, which it reads.
    SetCondFrameStdd(row, step, anc.Int_DigFAI);
    if (row.intNo == 17) {
        row.sngKoalaUnpan = step.KoalaUnpan;
        row.sngKoalaKoubai = step.KoalaKoubai;
        row.intKoalaDoshitu = step.KoalaDoshitu;
        row.sngKoalaKimenMenseki = step.KoalaKimenMenseki;
    }
    row.sngPlateW = step.PlateW;
    row.intJointDevo = step.JointDevo;
    row.sngSheetMenseki = step.SheetMenseki;
    row.IsAPLSheetDevo = p.gHanInf.IsAPLSheetDevo;

    const kovo::CDataUragome& u = vb::need(p.gUragome);
    row.IsUragome = u.IsUragome;
    row.UragomeRitu = u.Ritu;
    row.MortarH = u.SetMortarH;
    const auto& sizes = vb::need(u.SetSizeList);
    const auto& prices = vb::need(u.SetPriceList);
    const auto& days = vb::need(u.SetDayList);
    // The loop below copies entries 0 to 4 to the row's elements 1 to 5, so each list needs at
    // least five; further entries are not used.
    if (sizes.size() < 5 || prices.size() < 5 || days.size() < 5)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    for (size_t k = 1; k <= 5; ++k) {
        row.UragomeSize[k] = sizes[k - 1];
        row.UragomeTanka[k] = prices[k - 1];
        row.UragomeDayConstruct[k] = days[k - 1];
    }
    row.UragomeTankaType = u.TankaType;
    row.MortarHIndex = u.RegMortarHIndex;
    row.GRASP_c = p.gHan2Inf.Grasp_c;
}

void SetCondFrameSize(qost::typCOND_FRAME& row, const autodesign::PatternFrameStep& step)
{
    const int16_t hanType = gaisanHost().HanType();
    qost::typFRAME_SIZE& m = row.usrMainSize;
    m.intSpanNum = vb::CInt(double(row.sglRowNum) - 1);
    m.sglSpanL1 = float(step.SpanL1);
    m.sglSpanL2 = float(step.SpanL2);
    m.sglTopHari1 = float(step.TopHari1);
    m.sglTopHari2 = float(step.TopHari2);
    m.sglBtmHari1 = float(step.BtmHari1);
    m.sglBtmHari2 = float(step.BtmHari2);
    // The step's section is in millimetres, the row's in metres.
    m.sglWidth = step.Width / 1000;
    if (hanType == 7 || hanType == 8)
        m.sglTanbuAtu = step.TanbuAtu;
    m.sglHeight = step.Height / 1000;
    // The raw kind, not row.intNo, decides what sglVert and sglHorz carry.
    if (hanType >= 7) {
        m.sglVert = step.Vert;
        m.sglHorz = step.Horz;
    } else if (hanType == 6) {
        // Not divided by 1000, unlike sglWidth: a width of 300 stays 300 here.
        m.sglVert = step.Width;
        m.sglHorz = float(step.TopHari1);
        m.sglBP_t = float(step.BtmHari1);
        m.intGRASPTekkin = step.GRASPTekkin;
    } else {
        m.sglVert = float(step.TopHari1);
        m.sglHorz = float(step.BtmHari1);
    }
}

int SetCondFrameSubSize(qost::typFRAME_SIZE& child, const autodesign::PatternFrameStep& step)
{
    const auto& frame = prj::project().Auto.AutoNoriwaku;
    if (frame.intKobari != 1) {
        child.sglWidth = 0;
        child.sglHeight = 0;
        return 0;
    }
    // 0 reuses the main beam's section; another value gives a square one, so a size of 200 becomes
    // 0.2 by 0.2.
    if (frame.intKobariDanmen == 0) {
        child.sglWidth = step.Width / 1000;
        child.sglHeight = step.Height / 1000;
    } else {
        child.sglWidth = float(frame.dblKobariSize / 1000);
        child.sglHeight = child.sglWidth;
    }
    return 1;
}

void SetCondFrameExtraItem(qost::typCOND_FRAME& row, const autodesign::PatternFrameStep& step)
{
    const auto& item = prj::project().Auto.AutoNorimenHogo;
    // Without the extra item each of its fields is cleared or marked unset, so nothing from an
    // earlier case stays in the row.
    if (item.intHogo != 1) {
        row.strNameIn.clear();
        row.strKikakuIn.clear();
        row.strTaniIn.clear();
        row.strBikouIn.clear();
        row.sglSuryoIn = qost::kSglUnset;
        row.sglDayIn = qost::kSglUnset;
        row.lngTankaIn = qost::kLngUnset;
        row.lngKingakuIn = qost::kLngUnset;
        return;
    }
    row.strNameIn = item.strHogoName;
    row.strKikakuIn.clear();
    row.strTaniIn = QStringLiteral("m^2");
    row.sglSuryoIn = float(RoundHalfEven(step.Area, 2));
    // The project holds the price in thousands: 5 becomes 5000.
    row.lngTankaIn = int32_t(item.intHogoTanka) * 1000;
    row.sglDayIn = item.sngHogoDay;
    row.strBikouIn.clear();
    // The cost library's amount field holds at most nine digits; a larger
    // amount is marked as not computed.
    if (double(row.lngTankaIn) * step.Area > qost::kMaxKingaku)
        row.lngKingakuIn = qost::kLngUnset;
    else
        row.lngKingakuIn = vb::CLng(double(row.sglSuryoIn) * row.lngTankaIn);
}

void SetCondFrameStdd(qost::typCOND_FRAME& row, const autodesign::PatternFrameStep& step, int16_t digFAI)
{
    const kovo::typHanInf& h = prj::project().gHanInf;
    const int p = step.ProductIndex;
    Stdd s;
    switch (row.intNo) {
    case 1: case 3: case 4: case 5:
        s = {1, 0};
        break;
    case 2:
        // Uses the metre sizes SetCondFrameSize has just written; a section without a class gives
        // standard 0, not -1.
        s = {sectionClass(row.usrMainSize.sglWidth, row.usrMainSize.sglHeight), 0};
        break;
    case 6: {
        // Each type has three standards of six products. Type 2 starts at 3 * 2 + 1 = 7, so
        // product 13 gives standard 9, index 1.
        const int t = h.Type_PC[0];
        if (t >= 0 && t <= 2)
            s = banded(p, {6, 6, 6}, 3 * t + 1);
        break;
    }
    case 7:
        // A non-standard product has no index, so both stay -1.
        if (step.NoStandard != 0)
            break;
        // Type 0 has eight products per standard, types 1 and 2 have five; the starts 1, 4 and 7
        // keep their standards apart.
        switch (h.Type_PUC[0]) {
        case 0: s = banded(p, {8, 8, 8}, 1); break;
        case 1: s = banded(p, {5, 5, 5}, 4); break;
        case 2: s = banded(p, {5, 5, 5}, 7); break;
        default: break;
        }
        break;
    case 8:
        if (h.Type_FIT == 0)
            s = banded(p, {4, 4}, 1);
        else if (h.Type_FIT == 1)
            s = banded(p, {5, 5}, 3);
        break;
    case 9:
        s = banded(p, {5, 6, 6, 2}, 1);
        break;
    case 10:
        if (p >= 1 && p <= 5)
            s = {int16_t(p), 0};
        break;
    case 11:
        s = {int16_t(h.Type_FFU + 1), int16_t(p)};
        break;
    case 12:
        s = {int16_t(digFAI > 100 ? 2 : 1), 0};
        break;
    case 13: s = typed(h.Type_KTB, 3, p); break;
    case 14: s = typed(h.Type_DCR, 3, p); break;
    case 15: s = typed(h.Type_ACR, 1, p); break;
    // Here and for type 17 the product index is kept even when the type is out of range and
    // intStdd1 is -1.
    case 16: s = typed(h.Type_GET, 1, p, true); break;
    case 17: s = typed(h.Type_KAL[0], 2, p, true); break;
    case 18: s = typed(h.Type_RCC, 1, p); break;
    case 19: s = typed(h.Type_KIT, 1, p); break;
    case 20: s = typed(h.Type_DSC, 1, p); break;
    case 21:
        s = {1, int16_t(p)};
        break;
    default:
        break;
    }
    row.intStdd1 = s.s1;
    row.intStdd2 = s.s2;
}

void SetCondAncFrameNo()
{
    auto& g = glue::state().Gaisan;
    const int stages = g.gCondComm.intStepNumAnc;
    if (stages <= 0)
        return;
    if (stages > kCondRows)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    // map[k]: the frame step covering anchor row k (1-based), 0 for none. A
    // step's rows beyond the last stage are dropped.
    std::vector<int> map(size_t(stages) + 1, 0);
    // k runs on across the steps. With 4 stages and steps covering 2 and 3 rows, the map becomes
    // 1, 1, 2, 2 and the second step's third row is dropped.
    int k = 1;
    for (int i = 1; i <= g.gCondComm.intStepNumFrame && i <= kCondRows && k <= stages; ++i) {
        const int covered = vb::CInt(g.gCondFrame[size_t(i)].sglRowNum);
        for (int j = 0; j < covered && k <= stages; ++j)
            map[size_t(k++)] = i;
    }
    for (int r = 1; r <= stages; ++r) {
        const int step = map[size_t(r)];
        g.gCondAnc[size_t(r)].intFrameNo = step ? g.gCondFrame[size_t(step)].intNo : int16_t(0);
    }
}

} // namespace tervan::bas_Gaisan
