// Cross blocks (kind 9) and flat blocks (kind 10), priced per block, and the
// continuous plate (kind 11), priced per square metre, each from the
// concrete / formwork / rebar build-up of its own rate block.
#include "cost/structure/devoframe.h"

#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"

namespace qost {

namespace {

bool defined(float v)
{
    return v != kSglUnset;
}

// n x L1 + (B + T): the extent of a run of spans with its two ends;
// -9E10 when a length is undefined or the count was not entered.
float extent(float n, float l, float b, float t)
{
    if (!defined(t) || !defined(b) || !defined(l) || n == -1.0f)
        return kSglUnset;
    return n * l + (b + t);
}

} // namespace

// --- kind 9

void clsDevoFrame::DevoJujiBlock()
{
    AddJujiBlock();
    // The block is item 1, so the tail starts at item 2 with the input line; misc expense then
    // takes item 3 and the back-fill items 4 to 6.
    AddFrameTail(state().bugaData.BugaH.usrCrossBlock.usrZappi, 2);
}

void clsDevoFrame::AddJujiBlock()
{
    bytCurItem = 1;
    ClearKindKingaku();
    const float q = sglAncNumR;
    sglRowFrameSuryo = q;
    // The build-up has to run before SumKindDay, because it writes the day figures of concrete,
    // formwork and rebar that are summed there.
    const int32_t u = GetJujiBlockTanka();
    const float d = SumKindDay();
    AddItemLine(QString(), q, u, kLngUnset, QString(), d, -1);
    lngItemKingaku[1] = basMath::GetKingaku(q, u);
    sglItemDay[1] = GetItemDay(q, d);
}

int32_t clsDevoFrame::GetJujiBlockTanka()
{
    const float w = sglWidth();
    const float h = sglHeight();
    float tate = kSglUnset;
    // With the arms measured from the centre, their sum counts the crossing twice, so one width
    // comes off: four arms of 1.0 m at a width of 0.4 m give 3.6 m of beam. A single undefined
    // length leaves the total undefined.
    if (defined(sglTopHari1()) && defined(sglTopHari2()) && defined(sglBtmHari1()) && defined(sglBtmHari2())
        && defined(w))
        tate = sglTopHari1() + sglTopHari2() + sglBtmHari1() + sglBtmHari2() - w;
    const float v = basMath::Multiply3(tate, w, h);
    const float a = GetJujiWakuArea(tate, w, h);
    return BuildUpTanka(state().bugaData.BugaH.usrCrossBlock, v, a, QStringLiteral("基"));
}

// --- kind 10

void clsDevoFrame::DevoHeibanBlock()
{
    AddHeibanBlock();
    AddFrameTail(state().bugaData.BugaH.usrFlatBlock.usrZappi, 2);
}

void clsDevoFrame::AddHeibanBlock()
{
    bytCurItem = 1;
    ClearKindKingaku();
    const float q = sglAncNumR;
    sglRowFrameSuryo = q;
    const int32_t u = GetHeibanBlockTanka();
    const float d = SumKindDay();
    AddItemLine(QString(), q, u, kLngUnset, QString(), d, -1);
    lngItemKingaku[1] = basMath::GetKingaku(q, u);
    sglItemDay[1] = GetItemDay(q, d);
}

int32_t clsDevoFrame::GetHeibanBlockTanka()
{
    // The block is taken as a plain box, and both figures are for one block, to match a quantity
    // counted in blocks.
    const float v = basMath::Multiply3(sglVert(), sglHorz(), sglHeight());
    const float a = basMath::GetSideAndTopArea(sglVert(), sglHorz(), sglHeight());
    return BuildUpTanka(state().bugaData.BugaH.usrFlatBlock, v, a, QStringLiteral("基"));
}

// --- kind 11

void clsDevoFrame::DevoRenzokuBan()
{
    AddRenzokuBan();
    AddFrameTail(state().bugaData.BugaH.usrSlab.usrZappi, 2);
}

void clsDevoFrame::AddRenzokuBan()
{
    bytCurItem = 1;
    ClearKindKingaku();
    const float n = intSpanNum();
    float a;
    float b;
    // Unit 1 measures a strip 10 m wide over the whole extent: three spans of 2 m with ends of 0.5
    // m give 7 m, so 70 m². Otherwise the quantity is one cell, L1 x L2.
    if (base_.unit() == 1) {
        a = extent(n, sglSpanL1(), sglBtmHari1(), sglTopHari1());
        b = 10.0f;
    } else {
        a = sglSpanL1();
        b = sglSpanL2();
    }
    const float p = basMath::Multiply2(a, b);
    const QString kikaku = SectionKikaku(sglHeight(), sglWidth());
    const float ev = extent(n, sglSpanL1(), sglBtmHari1(), sglTopHari1());
    const float cols = sglColNum();
    // Columns are lines, not spans, hence one less: five columns 2 m apart with ends of 0.5 m
    // reach 9 m. The -1 has to be caught before the subtraction, since -2 would pass the check
    // inside extent.
    const float eh = cols == kSglUnset || cols == -1.0f ? kSglUnset
                                                         : extent(cols - 1.0f, sglSpanL2(), sglBtmHari2(), sglTopHari2());
    const float q = basMath::RoundAtUnit(p, 0.01f);
    sglRowFrameSuryo = q;
    const int32_t u = GetRenzokuBanTanka(ev, eh);
    const float d = SumKindDay();
    AddItemLine(kikaku, q, u, kLngUnset, QString(), d, -1);
    lngItemKingaku[1] = basMath::GetKingaku(q, u);
    sglItemDay[1] = GetItemDay(q, d);
}

int32_t clsDevoFrame::GetRenzokuBanTanka(float vertExtent, float horzExtent)
{
    const float h = sglHeight();
    const float v = basMath::Multiply3(1.0f, 1.0f, h);
    const float a = basMath::GetSideAndTopArea(vertExtent, horzExtent, h);
    float r;
    // The area found for the whole plate is spread over its plan area, giving formwork per square
    // metre. A zero plan area yields 0 instead of a division by zero, while undefined input stays
    // undefined.
    if (!defined(vertExtent) || !defined(horzExtent) || !defined(a))
        r = kSglUnset;
    else if (vertExtent * horzExtent == 0.0f)
        r = 0.0f;
    else
        r = a / (vertExtent * horzExtent);
    return BuildUpTanka(state().bugaData.BugaH.usrSlab, v, r, QStringLiteral("m^2"));
}

} // namespace qost
