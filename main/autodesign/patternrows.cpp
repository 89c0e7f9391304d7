// The result rows of one pattern: the slip-surface gradient, the anchor
// calculation, and per chosen tendon the error code, the reaction structure,
// the free, total and drilled lengths of every anchor row, the order from top
// to bottom and the totals.

#include "main/autodesign/anchordrawmodule.h"

#include "main/autodesign/autocalcconditions.h"
#include "main/autodesign/autoresultstore.h"
#include "main/project/projectdata.h"
#include "main/section/scaffolding.h"
#include "main/section/sectionmeasure.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "reaction/section/datauragome.h"

#include <algorithm>
#include <cmath>

namespace tervan::autodesign {

namespace {

constexpr int kMaxCrossings = 51; // crossings of one anchor with the strata that are measured
constexpr int kMaxAnchorRows = kRowSlots - 1; // anchor rows 0..99: the size list holds entries 1..100

bool weakCode(int16_t code)
{
    return code == 0 || code == 7;
}

// Back-fill mortar heights of the registered choices (cm).
constexpr std::array<int, 8> kRegMortarH = {5, 10, 20, 30, 40, 50, 60, 70};

} // namespace

struct AnchorDrawModule::RowContext {
    int16_t j = 0;          // the row's tendon within the pattern
    int r = 0;              // the row in the result store
    float La = 0;
    int16_t code = 0;
    bool hasHan = false;    // the reaction structure was sized
    bool calcRan = false;   // the sizing ran for this row
    double designForce = 0;
    double sakukoukei = 0;
};

// --- θ --------------------------------------------------------------------------

double AnchorDrawModule::GetSuberiTheta(int16_t method, QString& caption) const
{
    const LayoutState& L = Layout;
    double theta = 0;
    switch (method) {
    case 0:
        theta = cond_.AutoTheta;
        caption = QStringLiteral("角度固定");
        break;
    case 1: {
        if (L.SuberiCount < 2) {
            theta = L.SuberiAngle[0];
        } else {
            int lo = 0;
            int hi = 0;
            for (int i = 1; i < std::min<int>(L.SuberiCount, kRowSlots); ++i) {
                if (L.SuberiPoint[i].X < L.SuberiPoint[lo].X)
                    lo = i;
                if (L.SuberiPoint[i].X > L.SuberiPoint[hi].X)
                    hi = i;
            }
            theta = GetChordAngle(L.SuberiPoint[lo], L.SuberiPoint[hi], !section::IsRightDown(p_.Section.Lines));
        }
        caption = QStringLiteral("作図平均");
        break;
    }
    case 2:
        theta = (L.SuberiAngleSum == 0 || L.SuberiCount <= 1) ? L.SuberiAngle[0] : L.SuberiAngleSum / L.SuberiCount;
        caption = QStringLiteral("単純平均");
        break;
    default:
        break;
    }
    return vb::RoundByFormat(theta, QStringLiteral("0.00"));
}

// Δx and Δy run from the point with the smaller x to the other; the angle
// changes sign when flag is false (a slope facing right), so θ is positive
// for a slip surface falling in the slope's direction.
double AnchorDrawModule::GetChordAngle(const section::typZAHYOU& p, const section::typZAHYOU& q, bool flag)
{
    const double dx = p.X >= q.X ? p.X - q.X : q.X - p.X;
    const double dy = p.X >= q.X ? p.Y - q.Y : q.Y - p.Y;
    double angle = 0;
    if (dx == 0)
        angle = dy > 0 ? 3.1415926 / 2 : -3.1415926 / 2;
    else
        angle = std::atan(dy / dx);
    if (!flag)
        angle = -angle;
    return vb::RoundByFormat(RadToDeg(angle), QStringLiteral("0.00"));
}

// --- the anchor calculation -------------------------------------------------------

int16_t AnchorDrawModule::CalcPatternAnchor(std::vector<lumo::TypKekka>& rows)
{
    lumo::typANCINF& anc = p_.gAncInf;
    const bool checked = anc_.ExecCalcA(anc, p_.gSelectAncNumType, p_.gSelectType, vb::need(p_.gDataCheck));
    const int16_t count = anc_.ResultCount();
    rows.assign(std::size_t(std::max<int16_t>(count, 0)) + 1, {});
    anc_.MVkekka(rows);
    // Rows line up with the patterns only when every chosen tendon has its
    // row; otherwise the pattern keeps rows without results, and the cost
    // list gets empty records in their place.
    const int16_t n = (checked && count == anc.intTendonNum) ? count : int16_t(0);
    if (store_.SkipDorEred != 1) {
        if (n > 0)
            bas_hensu::AddDorEredData(dorEred_, [this](std::vector<lumo::typ_Anc>& w) { anc_.Joy(w); },
                                      anc.intTendonNum);
        else
            bas_hensu::AddDorEredData(dorEred_, [](std::vector<lumo::typ_Anc>&) {}, anc.intTendonNum);
    }
    if (const int16_t e = anc_.ResErrorNumber(); e != 0)
        PatternCode = e;
    return n;
}

QString AnchorDrawModule::GetErrText(int16_t code, const QString& text)
{
    switch (code) {
    case 1: return QStringLiteral("Td範囲外");
    case 2: return QStringLiteral("分母0以下");
    case 3: return QStringLiteral("配置不可2");
    case 4: return QStringLiteral("配置不可1");
    case 5: return QStringLiteral("規格なし");
    case 6: return QStringLiteral("La範囲外");
    default: return text;
    }
}

double AnchorDrawModule::AddUragomeHeight(double& offset) const
{
    const kovo::CDataUragome* u = p_.gUragome.get();
    if (u && u->IsUragome && u->IsAddPlate) {
        if (u->MortarHType != 0)
            offset += u->MortarH / 1000.0;
        else if (u->TankaType != 0)
            offset += u->SetMortarH / 100.0;
        else if (u->RegMortarHIndex >= 0 && u->RegMortarHIndex < int(kRegMortarH.size()))
            offset += kRegMortarH[std::size_t(u->RegMortarHIndex)] / 100.0;
    }
    return offset;
}

double AnchorDrawModule::GetDoshituLength(int16_t& soil, const section::typZAHYOU& p,
                                          const section::typZAHYOU& q) const
{
    const int polygon = strata_.FindPolygon((p.X + q.X) / 2, (p.Y + q.Y) / 2);
    const auto& soils = p_.Section.Lines.TisouDoshitu;
    soil = (polygon < 0 || polygon >= int(soils.size())) ? int16_t(1) : soils[std::size_t(polygon)];
    if (soil < 1)
        return 0;
    return vb::CLng(section::GetLength3(p, q) * 1000) / 1000.0;
}

double AnchorDrawModule::GetJiyuutyouSum(int n) const
{
    double sum = 0;
    for (int i = 0; i < std::min(n, kRowSlots); ++i)
        sum += Layout.AncJiyuutyou[std::size_t(i)];
    return sum;
}

// --- the rows of a pattern --------------------------------------------------------

// Anchor rows the pattern laid out, within the store's bounds.
int AnchorDrawModule::laidOut() const
{
    return std::clamp<int>(Layout.HaichiCount, 0, kMaxAnchorRows);
}

void AnchorDrawModule::storeRowsWithoutResult()
{
    const lumo::typANCINF& anc = p_.gAncInf;
    // The library clears its number when it calculates; a layout failure
    // (anchors that miss the section) then stays the rows' code.
    const int16_t libraryCode = anc_.ResErrorNumber();
    const int16_t code = libraryCode != 0 ? libraryCode : PatternCode;
    for (int j = 0; j < anc.intTendonNum; ++j) {
        const auto r = std::size_t(store_.AutoKekkaNum + j);
        if (r + 1 >= store_.AutoKekka.size())
            break;
        lumo::TypKekka& row = store_.AutoKekka[r];
        row.Dansuu = anc.intGPlateNum;
        row.Kankaku = anc.sngGHInterval;
        row.Anckeikaku = anc.sngGIncUpp;
        row.theta = anc.sngGrade;
        row.ErrNo = code;
        row.Tendon = GetErrText(code, row.Tendon);
    }
    store_.AutoKekkaNum = int16_t(store_.AutoKekkaNum + anc.intTendonNum);
}

void AnchorDrawModule::storePatternRows(const std::vector<lumo::TypKekka>& rows, int16_t n)
{
    // Every row starts again from the layout's distances.
    const std::array<double, kRowSlots> distances = Layout.AncJiyuutyou;
    for (int16_t j = 0; j < n; ++j) {
        if (std::size_t(store_.AutoKekkaNum) + 1 >= store_.AutoKekka.size())
            break;
        storeRow(j, rows[std::size_t(j)], distances);
    }
}

bool AnchorDrawModule::limitBroken(const lumo::TypKekka& row) const
{
    switch (row.intKekkaType) {
    case 6: return row.Tei_la > Limits.pusrKUSABI.sngUpp;
    case 7: return row.QSAL2Hantei != 0;
    default: return row.Kettei_La > Limits.pusrM2.sngUpp;
    }
}

void AnchorDrawModule::showBodyLength(const lumo::TypKekka& row, bool broken)
{
    const bool otherKind = row.intKekkaType != 6 && row.intKekkaType != 7;
    const bool red = broken || (otherKind && row.Kettei_La <= 0);
    view_.showNumber(ResultBox::BodyLength, row.Kettei_La, red ? draw::Red : draw::Black);
}

void AnchorDrawModule::storeRow(int16_t j, const lumo::TypKekka& result,
                                const std::array<double, kRowSlots>& distances)
{
    RowContext c;
    c.j = j;
    c.r = store_.AutoKekkaNum;
    c.code = PatternCode;
    anc_.setResErrorNumber(0);
    AncZentyou.fill(0);
    Layout.AncJiyuutyou.fill(0);
    MinFlag.fill(0);

    lumo::TypKekka& row = store_.AutoKekka[std::size_t(c.r)];
    typPatternSum& sum = store_.AutoPatternSum[std::size_t(c.r)];
    row = result;
    c.La = row.Kettei_La;
    bool good = true;
    if (c.La == 0) {
        if (weakCode(c.code))
            c.code = 5;
        good = false;
    }
    const bool broken = limitBroken(row);
    if (broken) {
        if (weakCode(c.code))
            c.code = 6;
        good = false;
    }
    if (good) {
        sum.SumTaityou = c.La * row.Dansuu;
    } else {
        sum.SumTaityou = 0;
        row.Tendon.clear();
        row.Tei_lsa = 0;
    }
    showBodyLength(row, broken);
    view_.showRowLabels(row.Syubetu, row.Tendon);
    view_.showNumber(ResultBox::DesignForce, row.AncRyoku);
    view_.setCounterCurrent(c.r + 1);
    store_.AutoHanniAncCount[std::size_t(std::min(c.r, kResultRowUpper))] = Layout.HanniAncCount;
    c.designForce = row.AncRyoku;
    c.sakukoukei = row.sakukoukei;

    const int n = laidOut();
    for (int i = 0; i < n; ++i)
        anchorRow(c, i, distances[std::size_t(i)]);
    row.sakukoukei = c.sakukoukei;
    row.Tendon = GetErrText(c.code, row.Tendon);
    row.ErrNo = c.code;
    // A row whose structure was not sized keeps no records of another row.
    if (c.calcRan) {
        store_.AutoHanniKekka[std::size_t(c.r)] = hanStep_.SettiHanni();
    } else {
        store_.AutoHanniKekka[std::size_t(c.r)] = SettiHanniArray{};
        store_.AutoHanSize[std::size_t(std::min(c.r, kResultRowUpper))] = typAutoHanSize{};
    }

    // Only the rows laid out count: fewer than m when the ranges were short.
    const int m = std::min<int>(row.Dansuu, n);
    std::vector<section::typZAHYOU> heads;
    sortRows(c.r, m, j == 0, heads);
    sum.SumJiyuutyou = GetJiyuutyouSum(m);
    sum.SumZentyou = sum.SumJiyuutyou + sum.SumTaityou;
    const float interval = p_.gAncInf.sngGHInterval;
    sum.Zentyou10m = interval != 0 ? double(10 / interval) * sum.SumZentyou : 0;
    SetKekkaSheet(view_.kekkaSheet(), view_.summarySheet(), m, CurKankaku, Theta, ThetaCaption, MinFlag);
    row.AshibaArea = drawScaffolding(heads, m);

    store_.AutoKekkaNum = int16_t(store_.AutoKekkaNum + 1);
    if (MovieOpened)
        view_.movieCapture();
}

HanryokuAutoInput AnchorDrawModule::hanInput(double designForce) const
{
    HanryokuAutoInput in;
    in.layout = &Layout;
    in.TateKankaku = GetTateKankaku();
    in.Kankaku = CurKankaku;
    in.DesignForce = designForce;
    in.KekkaIndex = KekkaIndex;
    return in;
}

// The height of the reaction structure under the head of anchor row i (m),
// with the size summary of the row in `summary` when given.
double AnchorDrawModule::headBase(int i, bool hasHan, const SettiHanniArray& records, typAutoHanSize* summary)
{
    // The caller passes rows below kMaxAnchorRows, so entry i + 1 exists.
    HanSizeArray& list = hanStep_.HanSizeList();
    typAutoHanSize scratch;
    typAutoHanSize& size = summary ? *summary : scratch;
    const typSettiHanni& first = records[0];
    size.HanName = first.NijiName;
    size.HanOK = hasHan;
    const int16_t kind = han_.HanType();
    if (kind == 1 || kind == 2 || kind == 5) {
        size.Size1 = float(GetTateKankaku());
        size.Size2 = float(CurKankaku);
        HanSize& entry = list[std::size_t(i + 1)];
        if (hasHan) {
            const HanSize& before = list[std::size_t(i)];
            if (i < 2) {
                size.SizeH = float(entry.h);
                size.SizeB = float(entry.b);
            } else {
                size.SizeH = (entry.h != before.h || size.SizeH == 0) ? 0.0f : float(entry.h);
                size.SizeB = entry.b != before.b ? 0.0f : float(entry.b);
            }
        } else {
            size.SizeH = 0;
            entry = {};
        }
        return entry.h / 1000.0;
    }
    size.Size1 = float(first.HanLen1);
    size.Size2 = float(first.HanLen2);
    size.SizeB = first.HanB;
    size.SizeH = first.HanH;
    return first.HanH / 1000.0;
}

void AnchorDrawModule::anchorRow(RowContext& c, int i, double distance)
{
    // The structure is decided once per row, at its first anchor row.
    if (i == 0 && weakCode(c.code)) {
        KekkaIndex = c.j;
        const int16_t s = hanStep_.CalcHanryokuAuto(hanInput(c.designForce), c.sakukoukei);
        c.calcRan = true;
        if (s == 1)
            c.code = 8;
        else if (s != 0)
            c.code = 9; // 2, or a product kind without a size table
        c.hasHan = s == 0;
    }
    static const SettiHanniArray cleared{};
    const double h0 = headBase(i, c.hasHan, c.calcRan ? hanStep_.SettiHanni() : cleared,
                               &store_.AutoHanSize[std::size_t(std::min(c.r, kResultRowUpper))]);
    double e = h0;
    AddUragomeHeight(e);

    const double lf = freeLength(e, distance, i);
    AncZentyou[std::size_t(i)] = c.La + lf;
    store_.AutoJiyuutyou[std::size_t(c.r)][std::size_t(i)] = lf;

    const double beta = Layout.AncDirection;
    const section::typZAHYOU p0 = Layout.AncHeadDraw[std::size_t(i)];
    const section::typZAHYOU tip = section::GetPolarPoint(p0, -beta, c.La + lf - e);
    drawAnchor(i, e, c.La);
    measureDrilling(c.r, i, tip, e);
}

// The free length of anchor row i from the head offset and the layout's
// distance: rounded up to the unit, raised to the lower limit.
double AnchorDrawModule::freeLength(double offset, double distance, int i)
{
    const float unit = GetMarumeUnit(cond_.AutoJiyuMarumeType);
    cond_.AutoJiyuMarume = unit;
    double& lf = Layout.AncJiyuutyou[std::size_t(i)];
    lf = 0;
    if (unit != 0) {
        const double t = offset + distance;
        const double whole = std::floor(t / unit);
        lf = whole * unit == t ? t : (whole + 1) * unit;
    }
    if (float(lf) < Limits.pusrM3.sngLow) {
        lf = Limits.pusrM3.sngLow;
        MinFlag[std::size_t(i)] = 1;
    }
    return lf;
}

// The drilled length of the anchor in each soil class, from the ground
// point P0 to the tip.
void AnchorDrawModule::measureDrilling(int r, int i, const section::typZAHYOU& tip, double offset)
{
    const section::typZAHYOU p0 = Layout.AncHeadDraw[std::size_t(i)];
    std::vector<section::typZAHYOU> cross = strata_.GetCrossPointsByPolygon(p0.X, p0.Y, tip.X, tip.Y);
    if (cross.size() > std::size_t(kMaxCrossings))
        cross.resize(kMaxCrossings);
    typAutoSakukou& drill = store_.AutoSakukou[std::size_t(r)];
    for (std::size_t k = 0; k + 1 < cross.size(); ++k) {
        int16_t soil = 0;
        const double len = GetDoshituLength(soil, cross[k], cross[k + 1]);
        if (soil >= 1 && soil <= section::SoilCodeUpper)
            drill.SakukouLen[std::size_t(i)][std::size_t(soil)] += len;
        drill.HeadHeight[std::size_t(i)] = offset;
    }
}

// Top-to-bottom order of the first n anchor rows of result row r: the
// highest head first. heads receives the sorted heads.
void AnchorDrawModule::sortRows(int r, int n, bool withSlip, std::vector<section::typZAHYOU>& heads)
{
    heads.assign(Layout.AncHead.begin(), Layout.AncHead.begin() + n);
    auto& free = store_.AutoJiyuutyou[std::size_t(r)];
    typAutoSakukou& drill = store_.AutoSakukou[std::size_t(r)];
    for (int p = 0; p + 1 < n; ++p) {
        for (int q = p + 1; q < n; ++q) {
            if (heads[std::size_t(p)].Y > heads[std::size_t(q)].Y)
                continue;
            const auto a = std::size_t(p);
            const auto b = std::size_t(q);
            std::swap(heads[a], heads[b]);
            std::swap(AncZentyou[a], AncZentyou[b]);
            std::swap(Layout.AncJiyuutyou[a], Layout.AncJiyuutyou[b]);
            std::swap(MinFlag[a], MinFlag[b]);
            std::swap(free[a], free[b]);
            std::swap(drill.SakukouLen[a], drill.SakukouLen[b]);
            std::swap(drill.HeadHeight[a], drill.HeadHeight[b]);
            if (withSlip)
                std::swap(Layout.SuberiAngle[a], Layout.SuberiAngle[b]);
        }
    }
}

double AnchorDrawModule::drawScaffolding(const std::vector<section::typZAHYOU>& heads, int n)
{
    section::AshibaContext ctx;
    ctx.IsAshiba = p_.gCondChoice.IsAshiba;
    ctx.AshibaHaba = p_.gCondChoice.AshibaHaba;
    ctx.AshibaHikou = p_.gCondChoice.AshibaHikou;
    ctx.SlopeFlag = section::IsRightDown(p_.Section.Lines);
    ctx.Lines = &p_.Section.Lines;
    ctx.Ranges = &p_.Section.Ranges;
    ctx.Cad = view_.cadCollector();
    section::AshibaDrawing drawing;
    const bool on = view_.drawAshibaOn();
    const double area =
        section::DrawAshibaArea(heads, int16_t(n), view_.drawScale(), on, ctx, on ? &drawing : nullptr);
    if (on)
        view_.drawAshiba(drawing);
    return area;
}

} // namespace tervan::autodesign
