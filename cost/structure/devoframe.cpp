// The driver of the reaction-structure estimator: takes the rows, walks the
// worked rows, prices each with the cost routine of its estimate kind and
// sums money, days and frame quantities per row and over all rows.
#include "cost/structure/devoframe.h"

#include "cost/engine/basmath.h"

#include "common/vb/vberror.h"

namespace qost {

namespace {

// Price-material code of a product type; 0 for a type that has none.
uint8_t priceMtCodeOf(int16_t type)
{
    // Types 1, 3, 4 and 5 share code 19, so consecutive rows of these types can reuse one price
    // lookup in Devo. The 0 of the default is a signal to SetPriceMtCode, not a code to look up.
    switch (type) {
    case 1: case 3: case 4: case 5: return 19;
    case 2: return 20;
    case 6: return 58;
    case 7: return 22;
    case 8: return 23;
    case 9: return 24;
    case 10: return 25;
    case 11: return 26;
    case 12: return 27;
    case 13: return 57;
    case 14: return 60;
    case 15: return 65;
    case 16: return 66;
    case 17: return 67;
    case 18: return 68;
    case 19: return 69;
    case 20: return 75;
    case 21: return 76;
    default: return 0;
    }
}

// Zero stays an entered value. Every negative collapses to the one marker, because later code
// tests for it with an exact comparison.
void unsetBelowZero(int16_t& v)
{
    if (v < 0)
        v = kIntUnset;
}

void unsetBelowZero(float& v)
{
    if (v < 0.0f)
        v = kSglUnset;
}

// For these sizes zero also counts as not entered, unlike in unsetBelowZero.
void unsetNotPositive(float& v)
{
    if (v <= 0.0f)
        v = kSglUnset;
}

} // namespace

clsDevoFrame::clsDevoFrame() = default;

void clsDevoFrame::SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, FrameRows& frame, uint8_t withItem)
{
    // The rows go first: when their count does not fit the array this raises, and the base has not
    // yet been given any of the new data.
    SetFrameRows(frame, comm.intStepNumFrame);
    base_.SetCondChoice(choice);
    base_.SetCondComm(comm);
    base_.WithItem = withItem;
}

void clsDevoFrame::SetFrameRows(FrameRows& frame, int16_t count)
{
    // On a new object intFrameNum then stays 0, which Devo answers with zero totals.
    if (count <= 0)
        return;
    // Rows are numbered from 1 and slot 0 is unused, so 3 rows need an array of at least 4
    // entries.
    if (static_cast<std::size_t>(count) >= frame.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    intFrameNum = count;
    usrFrame.assign(static_cast<std::size_t>(count) + 1, typCOND_FRAME{});
    for (int i = 1; i <= count; ++i) {
        typCOND_FRAME& row = frame[static_cast<std::size_t>(i)];
        NormalizeFrameRow(row);
        usrFrame[static_cast<std::size_t>(i)] = row;
    }
}

void clsDevoFrame::NormalizeFrameRow(typCOND_FRAME& row)
{
    unsetBelowZero(row.intNo);
    unsetBelowZero(row.intStdd1);
    unsetBelowZero(row.intStdd2);
    unsetBelowZero(row.usrMainSize.intSpanNum);
    if (row.usrMainSize.intGRASPTekkin <= 0)
        row.usrMainSize.intGRASPTekkin = kIntUnset;

    typFRAME_SIZE& m = row.usrMainSize;
    for (float* v : {&row.sglRowNum, &row.sglColNum, &m.sglSpanL1, &m.sglSpanL2, &m.sglTopHari1, &m.sglTopHari2,
                     &m.sglBtmHari1, &m.sglBtmHari2, &row.usrChildSize.sglWidth, &row.usrChildSize.sglHeight,
                     &row.sglChildSetWidth, &row.usrComm.sglAncNum, &row.usrComm.sglHorzSpace,
                     &row.usrComm.sglVertSpace, &row.usrComm.sglTd[0], &row.usrComm.sglTd[1], &row.sglSuryoIn,
                     &row.sglDayIn})
        unsetBelowZero(*v);
    // A plan size or section of 0 cannot be a real product, so it is marked as missing, while the
    // fields above may be 0.
    for (float* v : {&m.sglWidth, &m.sglHeight, &m.sglVert, &m.sglHorz})
        unsetNotPositive(*v);
    if (row.lngTankaIn < 0)
        row.lngTankaIn = kLngUnset;
    if (row.lngKingakuIn < 0)
        row.lngKingakuIn = kLngUnset;
}

void clsDevoFrame::RoundAncNum()
{
    sglAncNumR = basMath::RoundAtUnit(usrCurFrame.usrComm.sglAncNum, 0.01f);
}

void clsDevoFrame::SetPriceMtCode()
{
    // A type without a code leaves the member as the row before set it.
    if (const uint8_t code = priceMtCodeOf(intNo()); code != 0)
        bytPriceMtCode = code;
}

uint8_t clsDevoFrame::Devo()
{
    // Having no rows is a valid estimate of 0, not an undefined one, and the base is not run at
    // all.
    if (intFrameNum <= 0) {
        sglFrameSuryo_ = 0;
        lngKingakuIn_ = 0;
        lngKingakuKobari_ = 0;
        lngTotalKingaku = 0;
        sglTotalDay = 0;
        return 0;
    }
    const std::size_t n = static_cast<std::size_t>(intFrameNum) + 1;
    lngStepKingaku.assign(n, 0);
    sglStepFrameSuryo.assign(n, 0.0f);
    sglStepDay.assign(n, 0.0f);
    InitStepKingaku();

    if (base_.Devo() != 0)
        return 0;
    base_.SetAmountColStep(1);

    // The row number is passed to the base as a uint8_t below; 256 would wrap to 0.
    if (intFrameNum > 255)
        vb::raise(vb::ErrNo::Overflow);
    uint8_t prevCode = 0;
    int16_t prevStdd1 = 0;
    int16_t prevStdd2 = 0;
    std::size_t k = 0;
    for (int i = 1; i <= intFrameNum; ++i) {
        // Clearing comes before the skip test, so no item money or days of one row can reach the
        // next sum.
        ClearItemKingaku();
        base_.curstep(static_cast<uint8_t>(i));
        // A row that is given no kind afterwards falls to the default of DispatchKind and is
        // costed with nothing.
        base_.DevoKind = 0;
        usrCurFrame = usrFrame[static_cast<std::size_t>(i)];
        RoundAncNum();
        if (bytIsWork() != 1 || intNo() == kIntUnset)
            continue;
        // k counts worked rows only, while i counts all rows: if rows 1 and 3 of 3 are worked,
        // their results stand in steps 1 and 2.
        ++k;
        // A row without an estimate kind is costed with nothing: its frame
        // quantity is 0, not what the row before left.
        sglRowFrameSuryo = 0;
        SetPriceMtCode();
        MakeItemTable();
        // A new material code needs the material index, the size index and the machine table
        // again; a change of size alone needs only the size index. Types 3 and 4 with equal sizes
        // both give code 19, so the second row looks nothing up.
        if (bytPriceMtCode != prevCode) {
            base_.PriceInfoIndexMt(bytPriceMtCode);
            base_.PriceInfoIndexStdd(bytPriceMtCode, intStdd1(), intStdd2());
            SetKikaiTable();
        } else if (intStdd1() != prevStdd1 || intStdd2() != prevStdd2) {
            base_.PriceInfoIndexStdd(bytPriceMtCode, intStdd1(), intStdd2());
        }
        DispatchKind();
        lngStepKingaku[k] = SumItemKingaku();
        sglStepFrameSuryo[k] = sglRowFrameSuryo;
        sglStepDay[k] = SumItemDay();
        // Skipped rows never get here, so the comparison is with the row whose indexes the base
        // still holds.
        prevCode = bytPriceMtCode;
        prevStdd1 = intStdd1();
        prevStdd2 = intStdd2();
    }

    const uint8_t kind = base_.DevoKind;
    if (kind == 7 || kind == 8 || kind == 11)
        MakeGeneLinesKei();
    else
        MakeGeneLines();

    sglFrameSuryo_ = SumFrameSuryo();
    lngTotalKingaku = SumStepKingaku();
    sglTotalDay = SumStepDay();
    return 0;
}

void clsDevoFrame::DispatchKind()
{
    // Kinds not listed, such as 15, 16 and 20, add no items.
    switch (base_.DevoKind) {
    case 7: DevoGenbaWaku(); break;
    case 8: DevoFukitukeWaku(); break;
    case 9: DevoJujiBlock(); break;
    case 10: DevoHeibanBlock(); break;
    case 11: DevoRenzokuBan(); break;
    case 12: DevoPCFrame(); break;
    case 13: DevoPUCPlate(); break;
    case 14: DevoFitFrame(); break;
    case 17: DevoFFU(); break;
    case 18: DevoGrasp(); break;
    case 19: DevoMetalFrame(); break;
    case 21: DevoACRFrame(); break;
    case 22: DevoGETPlate(); break;
    case 23: DevoKoalaPlate(); break;
    case 24: DevoRCBlock(); break;
    case 25: DevoKITPlate(); break;
    case 26: DevoDSPlate(); break;
    case 27: DevoAnchorPanel(); break;
    default: break;
    }
}

int32_t clsDevoFrame::StepKingaku(uint8_t step) const
{
    // The vector has one slot more than there are rows, so size() itself is already out of range.
    // Before Devo has filled it, every step raises.
    if (step < 1 || step >= lngStepKingaku.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return lngStepKingaku[step];
}

float clsDevoFrame::StepDay(uint8_t step) const
{
    if (step < 1 || step >= sglStepDay.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return sglStepDay[step];
}

float clsDevoFrame::GetJujiWakuArea(float tate, float yoko, float takasa) const
{
    if (tate == kSglUnset || yoko == kSglUnset || takasa == kSglUnset)
        return kSglUnset;
    // With tate 3, yoko 1 and takasa 0.5 this gives (3 - 1) x 2 x 0.5 + 3 x 1 = 5. The arithmetic
    // runs in double and is narrowed once at the end.
    return static_cast<float>((static_cast<double>(tate) - yoko) * 2.0 * takasa + static_cast<double>(tate) * yoko);
}

float clsDevoFrame::GetTd() const
{
    const uint8_t si = base_.SI();
    if (si > 1)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return usrCurFrame.usrComm.sglTd[si];
}

float clsDevoFrame::GetMaxSize() const
{
    const int16_t t = intNo();
    const bool spans = t == 1 || t == 2 || t == 5;
    const float a = spans ? sglSpanL1() : sglVert();
    const float b = spans ? sglSpanL2() : sglHorz();
    // This test must precede the comparison: the marker is a large negative number, so the other
    // side would win and pass as a valid maximum.
    if (a == kSglUnset || b == kSglUnset)
        return kSglUnset;
    return a > b ? a : b;
}

float clsDevoFrame::GetDayRateIn() const
{
    const float d = usrCurFrame.sglDayIn;
    // Zero is caught here because the next step divides by it.
    if (d == 0.0f || d == kSglUnset)
        return kSglUnset;
    // An entry of 8 days gives 0.125 and one of 3 days gives 0.333.
    return basMath::RoundAtUnit(static_cast<float>(1.0 / d), 0.001f);
}

} // namespace qost
