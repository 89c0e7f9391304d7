// A pattern on the section window: the anchors drawn over the section, the
// two result sheets, and the redisplay of a stored result row.

#include "main/autodesign/anchordrawmodule.h"

#include "main/autodesign/autocalcconditions.h"
#include "main/autodesign/autoresultstore.h"
#include "main/project/projectdata.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <algorithm>

namespace tervan::autodesign {

namespace {

constexpr draw::Colour kAnchorPen = draw::Blue;

} // namespace

// Fills both sheets from the state left by the last layout, so callers sort Layout and AncZentyou
// before this runs. Row i takes its free length, total length and slip angle from slot i, and
// minFlags has to be in the same order.
void AnchorDrawModule::SetKekkaSheet(grid::SheetModel& rows, grid::SheetModel& summary, int n, double a,
                                     double theta, const QString& caption,
                                     const std::array<int16_t, kRowSlots>& minFlags)
{
    // Layout's arrays and minFlags hold kRowSlots entries, so the clamp bounds every index below;
    // a negative n just leaves the rows sheet empty.
    n = std::clamp(n, 0, kRowSlots);
    for (grid::SheetModel* sheet : {&rows, &summary}) {
        sheet->setRedraw(false);
        sheet->clearBlock(grid::CellBlock{1, 1, sheet->columnCount(), sheet->rowCount()});
    }
    if (n > rows.rowCount())
        rows.setRowCount(n);
    double totalSum = 0;
    for (int i = 0; i < n; ++i) {
        const auto k = std::size_t(i);
        const double lf = Layout.AncJiyuutyou[k];
        draw::Colour colour = float(lf) > Limits.pusrM3.sngUpp ? draw::Red : draw::Black;
        // Blue is tested last and wins over red: freeLength sets the flag when it has raised the
        // length to the lower limit.
        if (minFlags[k] == 1)
            colour = draw::Blue;
        rows.setText(1, i + 1, vb::CStr(lf));
        rows.setForeColor(1, i + 1, colour);
        rows.setText(2, i + 1, vb::CStr(AncZentyou[k]));
        // Angles with two decimals, as θ is rounded and the simple report prints them.
        rows.setText(3, i + 1, vb::Format(Layout.SuberiAngle[k], QStringLiteral("0.00")));
        totalSum += AncZentyou[k];
    }
    const double freeSum = GetJiyuutyouSum(n);
    summary.setText(1, 1, vb::CStr(freeSum));
    summary.setText(2, 1, vb::CStr(totalSum));
    // The second summary line scales the sums to 10 m of width. At a spacing of 2.5 m, free
    // lengths adding up to 30 m give 10 / 2.5 * 30 = 120.00. A zero spacing shows 0 instead of
    // dividing.
    if (a != 0) {
        summary.setText(1, 2, vb::Format(10 / a * freeSum, QStringLiteral("0.00")));
        summary.setText(2, 2, vb::Format(totalSum * 10 / a, QStringLiteral("0.00")));
    } else {
        summary.setText(1, 2, QStringLiteral("0"));
        summary.setText(2, 2, QStringLiteral("0"));
    }
    summary.setText(3, 1, vb::Format(theta, QStringLiteral("0.00")));
    summary.setText(3, 2, caption);
    rows.setRedraw(true);
    summary.setRedraw(true);
}

// On entry tip only gives the direction from head; it is overwritten with the end of the free
// length, so a caller that still needs the anchor's far end must keep its own copy.
void AnchorDrawModule::DrawAncFreeLine(const section::typZAHYOU& head, section::typZAHYOU& tip, double freeLength)
{
    tip = section::GetPointOnLine(section::SegRec{head.X, head.Y, tip.X, tip.Y}, freeLength);
    view_.drawLine(head, tip, kAnchorPen);
    if (section::CadCollector* cad = view_.cadCollector()) {
        cad->CreateLine();
        cad->AddPoint(head.X, head.Y);
        cad->AddPoint(tip.X, tip.Y);
        cad->EntryShape();
    }
}

void AnchorDrawModule::DrawAncBody(const std::array<section::typZAHYOU, 4>& outline)
{
    // Sides 1-4, 2-1, 3-2, 4-3 of the outline.
    for (std::size_t k = 0; k < 4; ++k)
        view_.drawLine(outline[k], outline[(k + 3) % 4], kAnchorPen);
    if (section::CadCollector* cad = view_.cadCollector()) {
        cad->CreateLine();
        // Runs to 4 so that the first corner is added again and the CAD outline closes.
        for (std::size_t k = 0; k <= 4; ++k)
            cad->AddPoint(outline[k % 4].X, outline[k % 4].Y);
        cad->EntryShape();
    }
}

// Anchor row i: the head e above the ground point against the anchor
// direction, the free length as a line and the body as an outline of width
// 0.5 m and length la.
void AnchorDrawModule::drawAnchor(int i, double offset, double la)
{
    const auto k = std::size_t(i);
    const double beta = Layout.AncDirection;
    const double lf = Layout.AncJiyuutyou[k];
    const section::typZAHYOU p0 = Layout.AncHeadDraw[k];
    const section::typZAHYOU head = section::GetPolarPoint(p0, -DegToRad(RadToDeg(beta) - 180), offset);
    // The tip is measured from the ground point, so the part above ground comes off. With offset
    // 0.5, lf 10 and la 3 it lies 12.5 m in, and head to tip is the full 13 m.
    section::typZAHYOU tip = section::GetPolarPoint(p0, -beta, la + lf - offset);
    DrawAncFreeLine(head, tip, lf);
    const section::typZAHYOU bodyStart = section::GetPolarPoint(head, -beta, lf);
    std::array<section::typZAHYOU, 4> outline{};
    section::GetRectPoints(bodyStart, -beta, 0.5, la, outline);
    DrawAncBody(outline);
}

void AnchorDrawModule::ShowPattern(int index, float kankaku, int16_t dansuu, float keikaku)
{
    // The last slot of the store is refused as well, the same bound storePatternRows keeps: with 5
    // entries, index 3 is shown and index 4 is not.
    if (index < 0 || std::size_t(index) + 1 >= store_.AutoKekka.size())
        return;
    const float a = vb::RoundByFormat(kankaku, QStringLiteral("0.00"));
    const float alpha = vb::RoundByFormat(keikaku, QStringLiteral("0.0"));
    if (store_.SkipDorEred != 1) {
        dorEred_.DorEredOffset = 0;
        dorEred_.DorEredPatternCount = 0;
    }
    AncZentyou.fill(0);
    Layout = {};
    Limits = anc_.AncLimitGet();
    view_.Tisou_Ninshiki();

    lumo::typANCINF& anc = p_.gAncInf;
    CurKankaku = a;
    anc.bytExtType = 0;
    anc.sngGHInterval = a;
    CurDansuu = dansuu;
    anc.intGPlateNum = dansuu;
    CurKeikaku = alpha;
    setPatternRecord();
    view_.Draw_TikeiPolygon();
    // Cleared before the layout so that a code from an earlier pattern does not carry over.
    PatternCode = 0;
    layOut();

    try {
        lumo::TypKekka& row = store_.AutoKekka[std::size_t(index)];
        QString caption = ThetaCaption;
        // The averaging methods read the slip points and angles in Layout, so this has to follow
        // layOut. The gradient must then be in anc before CalcPatternAnchor hands anc to the
        // library.
        Theta = GetSuberiTheta(cond_.AutoThetaType, caption);
        ThetaCaption = caption;
        anc.sngGrade = float(Theta);
        row.theta = Theta;
        std::vector<lumo::TypKekka> rows;
        // Only the count is used from here on; the figures shown come from the stored row. n is
        // either 0 or the number of chosen tendons.
        const int16_t n = CalcPatternAnchor(rows);

        row.Kettei_La = vb::RoundByFormat(row.Kettei_La, QStringLiteral("0.0"));
        showBodyLength(row, limitBroken(row));
        view_.showNumber(ResultBox::TateKankaku, GetTateKankaku());

        const int count = laidOut();
        auto& free = store_.AutoJiyuutyou[std::size_t(index)];
        // Without an anchor row laid out no structure is sized for this
        // pattern: the ranges of the pattern sized before are not its own.
        if (n == 0 || count == 0)
            hanStep_.ClearRecords();
        if (n != 0) {
            // freeLength overwrites Layout.AncJiyuutyou with rounded lengths, so the layout's raw
            // distances are kept in a copy.
            const std::array<double, kRowSlots> distances = Layout.AncJiyuutyou;
            // A local copy is passed to the sizing, so the stored row keeps its own value;
            // storeRow writes its value back.
            double sakukoukei = row.sakukoukei;
            for (int i = 0; i < count; ++i) {
                // Each pattern takes n consecutive result rows, so the remainder is the tendon
                // within it: with 3 tendons, index 7 is tendon 1 of the third pattern. The check
                // on n above also keeps the divisor from being zero.
                KekkaIndex = int16_t(index % n);
                const int16_t s = hanStep_.CalcHanryokuAuto(hanInput(row.AncRyoku), sakukoukei);
                double e = headBase(i, s == 0, hanStep_.SettiHanni(), nullptr);
                AddUragomeHeight(e);
                // Rounds offset plus distance up to the unit: 0.35 + 9.30 = 9.65 becomes 10.0 with
                // a unit of 0.5.
                const double lf = freeLength(e, distances[std::size_t(i)], i);
                AncZentyou[std::size_t(i)] = row.Kettei_La + lf;
                free[std::size_t(i)] = lf;
                // Reads the free length just written for this row. Drawing must come before the
                // sort, which reorders the lengths but not AncHeadDraw.
                drawAnchor(i, e, row.Kettei_La);
            }
        }
        // Top to bottom, directly on the heads.
        for (int p = 0; p + 1 < count; ++p) {
            for (int q = p + 1; q < count; ++q) {
                const auto x = std::size_t(p);
                const auto y = std::size_t(q);
                // Heads at 10, 12 and 11 end up as 12, 11, 10. Every array indexed by anchor row
                // and used below must be swapped along, or lengths, angles and flags would land
                // beside the wrong head. The stored free lengths are reordered too.
                if (Layout.AncHead[x].Y > Layout.AncHead[y].Y)
                    continue;
                std::swap(Layout.AncHead[x], Layout.AncHead[y]);
                std::swap(AncZentyou[x], AncZentyou[y]);
                std::swap(Layout.AncJiyuutyou[x], Layout.AncJiyuutyou[y]);
                std::swap(Layout.SuberiAngle[x], Layout.SuberiAngle[y]);
                std::swap(MinFlag[x], MinFlag[y]);
                std::swap(free[x], free[y]);
            }
        }
        SetKekkaSheet(view_.kekkaSheet(), view_.summarySheet(), count, a, Theta, ThetaCaption, MinFlag);
        const std::vector<section::typZAHYOU> heads(Layout.AncHead.begin(), Layout.AncHead.begin() + count);
        row.AshibaArea = drawScaffolding(heads, count);
    } catch (...) {
        // Both calculations are ended here as on the normal path, then the error goes on to the
        // caller.
        han_.ExecCalcAEnd(p_.gHanInf);
        anc_.ExecCalcAEnd();
        throw;
    }

    // Saved first, because the next line clears the count.
    store_.LastHaichiCount = Layout.HaichiCount;
    Layout.HaichiCount = 0;
    Layout.SuberiAngleSum = 0;
    Layout.SuberiCount = 0;
    Layout.AncHead.fill({});
    han_.ExecCalcAEnd(p_.gHanInf);
    anc_.ExecCalcAEnd();
}

} // namespace tervan::autodesign
