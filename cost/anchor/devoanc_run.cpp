/*
 * Runs the anchor estimate stage by stage and adds the stages up. Devo() loads a row into
 * usrCurAnc, PrepareRow() derives the product code, family and item table from it, the family's
 * routine runs, and slots 1 to 40 are summed into the stage's money and days. After the loop the
 * total lines are written and the stage amounts are added. The unset markers pass through the
 * money sums, so one unknown amount makes the sum unknown instead of too low.
 */
#include "cost/anchor/devoanc.h"

namespace qost {

namespace {

// Long sums beyond the range of a Long are not computed.
int32_t toLongSum(int64_t s)
{
    if (s > INT32_MAX || s < INT32_MIN)
        return kLngUnset;
    return static_cast<int32_t>(s);
}

} // namespace

uint8_t clsDevoAnc::Devo()
{
    if (intStepNum <= 0) {
        lngTotalKingaku = 0;
        return 0;
    }
    // One extra element, because stages count from 1 and index 0 stays at zero.
    const std::size_t n = static_cast<std::size_t>(intStepNum) + 1;
    lngStepKingaku.assign(n, 0);
    sglStepDay.assign(n, 0.0f);
    // Must follow the two assigns, since it marks entries 1 and up by the current vector sizes. If
    // base_.Devo() then fails, the results stay marked unset.
    InitResult();
    if (base_.Devo() != 0)
        return 0;
    base_.SetAmountColStep(0);

    sglSumAncL = 0;
    int k = 0;
    int16_t prevNo = 0;
    int16_t prevStdd1 = 0;
    int16_t prevStdd2 = 0;
    // The row counter is a Byte: at most 255 rows are looked at.
    const int last = intStepNum > 255 ? 255 : intStepNum;
    for (int i = 1; i <= last; ++i) {
        ClearSlots();
        base_.curstep(static_cast<uint8_t>(i));
        // SetDevoKind() leaves the family alone when no code matches, so without this reset a row
        // would inherit the family of the row before.
        base_.DevoKind = 0;
        usrCurAnc = usrAnc[static_cast<std::size_t>(i)];
        SetAncNumR();
        if (usrCurAnc.usrComm.bytIsWork != 1 || usrCurAnc.intNo == -1)
            continue;
        // Counts only the rows that are worked, so results are packed: if rows 1 and 3 are worked,
        // they fill stage entries 1 and 2.
        ++k;
        PrepareRow();

        const uint8_t kind = base_.DevoKind;
        // Price indexes depend on the catalogue number and the two standards, so they are looked
        // up again only when one of these differs from the last worked row.
        if (usrCurAnc.intNo != prevNo) {
            base_.PriceInfoIndexMt(usrCurAnc.intNo);
            base_.PriceInfoIndexStdd(usrCurAnc.intNo, usrCurAnc.intStdd1, usrCurAnc.intStdd2);
            // A row without a rate family has no machine table to look up.
            if (kind != 0)
                SetKikaiIndexes();
        } else if (usrCurAnc.intStdd1 != prevStdd1 || usrCurAnc.intStdd2 != prevStdd2) {
            base_.PriceInfoIndexStdd(usrCurAnc.intNo, usrCurAnc.intStdd1, usrCurAnc.intStdd2);
        }
        if (bytDigFaiKind != 0)
            PriceInfoIndexFai(bytDigFaiKind);

        if (kind == 0) {
            // No family prices the row: its stage is not free but unknown.
            lngStepKingaku[static_cast<std::size_t>(k)] = kLngUnset;
            sglStepDay[static_cast<std::size_t>(k)] = kSglUnset;
        } else {
            DevoFamily();
            lngStepKingaku[static_cast<std::size_t>(k)] = GetSlotKingaku();
            sglStepDay[static_cast<std::size_t>(k)] = GetSlotDay();
        }
        prevNo = usrCurAnc.intNo;
        prevStdd1 = usrCurAnc.intStdd1;
        prevStdd2 = usrCurAnc.intStdd2;
    }
    MakeAllStepLines();
    lngTotalKingaku = SumTotalKingaku();
    sglTotalDay = SumTotalDay();
    return 0;
}

// The order matters: SetDevoKind() reads the product code, and MakeItemTable() reads both the
// family and bytDigType.
void clsDevoAnc::PrepareRow()
{
    SetProductCode();
    SetDevoKind();
    SetDigType();
    MakeItemTable();
    SetDigLength();
    SetAncLength();
    SetFreeLength();
    SetTendonLength();
    SetDigFaiKind();
}

void clsDevoAnc::ClearSlots()
{
    lngSlotKingaku.fill(0);
    sglSlotDay.fill(0.0f);
}

void clsDevoAnc::InitResult()
{
    lngTotalKingaku = kLngUnset;
    sglTotalDay = kSglUnset;
    for (std::size_t i = 1; i < lngStepKingaku.size(); ++i)
        lngStepKingaku[i] = kLngUnset;
    for (std::size_t i = 1; i < sglStepDay.size(); ++i)
        sglStepDay[i] = kSglUnset;
}

int32_t clsDevoAnc::GetSlotKingaku() const
{
    int64_t s = 0;
    for (std::size_t i = 1; i <= 40; ++i) {
        // A single unset slot ends the sum, because adding the marker as a number would give a
        // false amount.
        if (lngSlotKingaku[i] == kLngUnset)
            return kLngUnset;
        s += lngSlotKingaku[i];
    }
    return toLongSum(s);
}

float clsDevoAnc::GetSlotDay() const
{
    float s = 0.0f;
    for (std::size_t i = 1; i <= 40; ++i) {
        const float d = sglSlotDay[i];
        // Slots are checked in order and the first marker met decides: unset in slot 3 wins over
        // kDayNone in slot 5.
        if (d == kDayNone)
            return kDayNone;
        if (d == kSglUnset)
            return kSglUnset;
        s += d;
    }
    return s;
}

int32_t clsDevoAnc::SumTotalKingaku() const
{
    int64_t s = 0;
    for (std::size_t i = 1; i < lngStepKingaku.size(); ++i) {
        if (lngStepKingaku[i] == kLngUnset)
            return kLngUnset;
        s += lngStepKingaku[i];
    }
    return toLongSum(s);
}

float clsDevoAnc::SumTotalDay() const
{
    for (std::size_t i = 1; i <= 40; ++i) {
        if (sglSlotDay[i] == kDayNone)
            return kDayNone;
    }
    float s = 0.0f;
    for (std::size_t i = 1; i < sglStepDay.size(); ++i) {
        if (sglStepDay[i] == kSglUnset)
            return kSglUnset;
        s += sglStepDay[i];
    }
    return s;
}

void clsDevoAnc::SetProductCode()
{
    const int16_t no = usrCurAnc.intNo;
    switch (no) {
    case 55: bytProductCode = 19; break;
    case 56: bytProductCode = 20; break;
    case 59: bytProductCode = 21; break;
    case 61: bytProductCode = 22; break;
    case 62: bytProductCode = 23; break;
    case 63: bytProductCode = 24; break;
    case 64: bytProductCode = 25; break;
    case 70: bytProductCode = 26; break;
    case 71: bytProductCode = 27; break;
    case 77: bytProductCode = 28; break;
    case 78: bytProductCode = 29; break;
    case 84: bytProductCode = 30; break;
    case 85: bytProductCode = 11; break;
    case 86: bytProductCode = 12; break;
    case 87: bytProductCode = 31; break;
    case 88: bytProductCode = 32; break;
    case 89: bytProductCode = 33; break;
    // Other numbers from 0 to 255 are their own code, so 17 stays 17, while 300 would not fit the
    // Byte and becomes 0.
    default:
        // Catalogue numbers outside a Byte have no product code.
        bytProductCode = (no >= 0 && no <= 255) ? static_cast<uint8_t>(no) : 0;
        break;
    }
}

// Works on the product code, not the catalogue number: number 70 becomes code 26 and so family 5.
// Codes such as 0 and 31 match no branch and leave the family at 0, which Devo() treats as
// unknown.
void clsDevoAnc::SetDevoKind()
{
    const uint8_t c = bytProductCode;
    if (c == 5 || c == 26 || c == 27 || c == 33) {
        base_.DevoKind = 5;
    } else if (c == 17) {
        base_.DevoKind = 3;
    } else if (c == 18) {
        base_.DevoKind = 4;
    } else if (c == 28 || c == 29) {
        base_.DevoKind = 6;
    } else if ((c >= 1 && c <= 4) || (c >= 6 && c <= 16) || (c >= 19 && c <= 25) || c == 30 || c == 32) {
        // These codes can be priced by two methods, and a method other than 0 or 1 leaves the
        // family at 0.
        if (base_.MethodANC() == 0)
            base_.DevoKind = 1;
        else if (base_.MethodANC() == 1)
            base_.DevoKind = 2;
    }
}

void clsDevoAnc::DevoFamily()
{
    switch (base_.DevoKind) {
    case 1: DevoA1(); break;
    case 3: DevoNM(); break;
    case 5: DevoA5(); break;
    case 6: DevoRSI(); break;
    default: break;
    }
}

} // namespace qost
