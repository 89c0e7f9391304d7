/*
 * Works out how much of each part an anchor needs and turns the quantities into material-cost
 * lines. Some anchors are asked part by part; four anchor numbers fill whole arrays in which index
 * i is the same part throughout. Two marks steer the flow: -1 is a part the row does not use,
 * whose cost line is dropped, and kSglUnset is a quantity that cannot be given, whose line stays.
 * The cost methods clear the work amounts, add lines and amounts, write the total line and return
 * the sum. They rely on usrCurAnc and the indexes in base_ being set for the row.
 */
#include "cost/anchor/devoanc.h"
#include "cost/anchor/ratecells.h"

#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <cmath>

namespace qost {

namespace {

bool unset(float v)
{
    return v == kSglUnset;
}

// Whole 2 m pieces of a length, and the 1 m pieces that remain.
float pieces2(float l)
{
    // Adding 0.49 before rounding down gives a further 2 m piece once the rest exceeds about 1.02
    // m: 5.0 m gives 2.99 and so 2 pieces, 5.2 m gives 3.09 and so 3.
    return basMath::RoundDownAtUnit(vb::CSng(static_cast<double>(l) / 2.0 + 0.49), 1.0f);
}

// Rounds up what the 2 m pieces leave over: 5.0 m less 2 x 2 m leaves 1 m, so one piece; 4.5 m
// leaves 0.5 m, also one.
float pieces1(float l)
{
    return static_cast<float>(basMath::RoundUpDigits(static_cast<double>(l) - 2.0 * pieces2(l), 1));
}

float infoValue(int row, int k)
{
    const auto& info = state().priceInfo.ZaiInfo;
    // Row 0 stands for no row, and k runs from 1 to 20. Anything outside yields kSglUnset, so
    // callers can read a column without first checking that the row exists.
    if (row <= 0 || static_cast<std::size_t>(row) >= info.size() || k < 1 || k > 20)
        return kSglUnset;
    return info[static_cast<std::size_t>(row)].Value[static_cast<std::size_t>(k)];
}

} // namespace

void clsDevoAnc::PartArrays::resize(std::size_t n)
{
    quantity.assign(n, 0.0f);
    kikaku.assign(n, QString());
    bikou.assign(n, QString());
}

float clsDevoAnc::InfoComm(int k) const
{
    return infoValue(base_.AncInfoCommIndex, k);
}

float clsDevoAnc::InfoStdd(int k) const
{
    return infoValue(base_.AncInfoStddIndex, k);
}

namespace {

// Weight (kg) of a square steel plate; a side or thickness that is missing
// (-1 or not entered) has no weight.
float plateWeight(float length, float thick)
{
    if (length == -1.0f || thick == -1.0f || unset(length) || unset(thick))
        return kSglUnset;
    // Side and thickness go from metres to millimetres; cubic millimetres / 1000000 x 7.85 gives
    // kilograms. A 0.3 m side, 0.03 m thick: 300 x 300 x 30 / 1000000 = 2.7, and x 7.85 = 21.195
    // kg.
    const double side = static_cast<double>(length) * 1000.0;
    const double w = side * side * (static_cast<double>(thick) * 1000.0) / 1000000.0 * 7.85;
    const float weight = static_cast<float>(w);
    return weight > 0.0f ? weight : kSglUnset;
}

} // namespace

float clsDevoAnc::GetAncPlateWeight(float length, float thick)
{
    return plateWeight(length, thick);
}

QString clsDevoAnc::GetTeityakuTypeName() const
{
    return usrCurAnc.TeityakuMethod != 0 ? QStringLiteral("荷重調整タイプ") : QStringLiteral("標準タイプ");
}

// --- RSI anchors, one part at a time

float clsDevoAnc::GetAncPartSuryouRSIFU(uint8_t part, QString& kikaku) const
{
    const float lt = sglTendonL;
    const float lx = usrCurAnc.sglFixL;
    const float lf = usrCurAnc.sglFreeL;
    // Injection type 0 uses parts 9 and 10 for the 1 m and 2 m pieces of sglFixL, other types use
    // parts 11 and 12; the pair not chosen gets -1 so that its cost lines drop out.
    const bool typeA = InjectionType() == 0;
    switch (part) {
    case 0: return lt;
    case 1:
        if (unset(lt) || unset(lx) || unset(usrCurAnc.sglRSIMansL))
            return kSglUnset;
        return lt - lx - GetRSIMansL();
    case 2: case 3: case 4: case 7: case 13: return 1.0f;
    case 5: return 2.0f;
    case 6:
        kikaku = GetAncPlateSizeText();
        return 1.0f;
    case 8: return InfoStdd(1);
    case 9: return typeA ? (unset(lx) ? kSglUnset : pieces1(lx)) : -1.0f;
    case 10: return typeA ? (unset(lx) ? kSglUnset : pieces2(lx)) : -1.0f;
    case 11: return !typeA ? (unset(lx) ? kSglUnset : pieces1(lx)) : -1.0f;
    case 12: return !typeA ? (unset(lx) ? kSglUnset : pieces2(lx)) : -1.0f;
    case 14: return unset(lf) ? kSglUnset : pieces1(lf);
    case 15: return unset(lf) ? kSglUnset : pieces2(lf);
    default: return kSglUnset;
    }
}

// Answers the parts that differ from GetAncPartSuryouRSIFU and passes the others, such as 8 to 12,
// 14 and 15, on to it. A part added there also appears here unless it gets a case of its own.
float clsDevoAnc::GetAncPartSuryouRSIKS(uint8_t part, QString& kikaku) const
{
    const float lx = usrCurAnc.sglFixL;
    switch (part) {
    case 0: case 7: return sglTendonL;
    case 1: case 3: case 4: case 13: return 1.0f;
    case 2:
        kikaku = GetAncPlateSizeText();
        return 1.0f;
    case 5:
    case 6: {
        const float c2 = InfoComm(2);
        // The divisor is tested before the division. With sglFixL 5.0 and column 2 at 1.5, 3.33
        // rounds down to 3: part 5 is 3, part 6 is 6.
        if (unset(lx) || base_.AncInfoCommIndex == 0 || unset(c2) || c2 == 0.0f)
            return kSglUnset;
        const float n = static_cast<float>(std::floor(static_cast<double>(lx) / c2));
        return part == 5 ? n : 2.0f * n;
    }
    default: {
        QString ignored;
        return GetAncPartSuryouRSIFU(part, ignored);
    }
    }
}

// --- family-5 anchors, whole anchor at once

void clsDevoAnc::SetAncPartsSuryouQSA(PartArrays& a) const
{
    // The length set here must cover the highest index written below, and it also decides how many
    // parts the callers go through.
    a.resize(18);
    const float lt = sglTendonL;
    const float lx = usrCurAnc.sglFixL;
    // A column value of exactly 1 switches parts 10 to 15 off; an unset column compares unequal to
    // 1, so the parts stay in.
    const bool noPacker = InfoComm(2) == 1.0f;
    a.quantity[0] = lt;
    for (int n = 1; n <= 5; ++n)
        a.quantity[static_cast<std::size_t>(n)] = 1.0f;
    a.quantity[6] = plateWeight(usrCurAnc.sglPlateL, usrCurAnc.sglPlateThick);
    a.kikaku[6] = plateText();
    a.bikou[6] = QStringLiteral("比重=7.85");
    a.quantity[7] = usrCurAnc.intStdd2 > 2 ? 1.1f : 0.7f;
    a.quantity[8] = 0.2f;
    a.quantity[9] = lt;
    for (int n = 10; n <= 12; ++n)
        a.quantity[static_cast<std::size_t>(n)] = noPacker ? -1.0f : 1.0f;
    a.quantity[13] = noPacker ? -1.0f : lt;
    a.quantity[14] = noPacker ? -1.0f : ((unset(lt) || unset(lx)) ? kSglUnset : lt - lx + 0.2f);
    a.quantity[15] = noPacker ? -1.0f : ((unset(lt) || unset(lx)) ? kSglUnset : lt - lx - 0.3f);
    a.quantity[16] = InfoComm(3) == 1.0f ? -1.0f : 1.0f;
    a.quantity[17] = InfoComm(4) == 1.0f ? -1.0f : 1.0f;
}

void clsDevoAnc::SetAncPartsSuryouSSL(PartArrays& a) const
{
    a.resize(17);
    const float lt = sglTendonL;
    const float la = sglAncL;
    const float lf = usrCurAnc.sglFreeL;
    const float e = usrCurAnc.bytExtention;
    const bool hasStdd = base_.AncInfoStddIndex != 0;
    const float s1 = InfoStdd(1);
    const float s2 = InfoStdd(2);
    const int16_t st1 = usrCurAnc.intStdd1;
    a.quantity[0] = 1.0f;
    if (hasStdd && !unset(s1) && !unset(s2))
        a.bikou[0] = QStringLiteral("耐荷体=") + vb::CStr(s1 + 0.5f * e + s2) + QStringLiteral("m");
    // The part takes what the length named in the remark leaves of la: with la 8, s1 2, e 2 and s2
    // 0.5 that length is 3.5 and the part is 4.5.
    a.quantity[1] = (hasStdd && !unset(la) && !unset(s1) && !unset(s2)) ? la - (s1 + 0.5f * e) - s2 : kSglUnset;
    a.quantity[2] = 1.0f;
    a.bikou[2] = QStringLiteral("鋼線長=1.0m");
    // Parts 3 and 4 exclude each other: intStdd1 equal to 2 selects part 4 and also part 5, the
    // strand count.
    a.quantity[3] = st1 != 2 ? 1.0f : -1.0f;
    a.quantity[4] = st1 == 2 ? 1.0f : -1.0f;
    a.quantity[5] = st1 == 2 ? static_cast<float>(usrCurAnc.intStrandNum) : -1.0f;
    a.quantity[6] = 1.0f;
    a.quantity[7] = 1.0f;
    a.quantity[8] = 0.1f;
    a.quantity[9] = st1 == 1 ? 1.1f : 2.0f;
    a.quantity[10] = plateWeight(usrCurAnc.sglPlateL, usrCurAnc.sglPlateThick);
    a.kikaku[10] = plateText();
    a.bikou[10] = QStringLiteral("比重=7.85");
    if (e != 0.0f) {
        a.quantity[11] = e;
        a.bikou[11] = QStringLiteral("L=0.5m");
    } else {
        a.quantity[11] = -1.0f;
    }
    const bool lengths = !unset(lt) && !unset(la) && !unset(lf);
    // With lt 20, la 8 and lf 12 this is 24. Part 13 is then 23, and part 15 is 24, or 23 when
    // column 2 holds 2.
    const float hose = lengths ? (lt - la) + lf : kSglUnset;
    const float c2 = InfoComm(2);
    a.quantity[12] = c2 == 1.0f ? -1.0f : 1.0f;
    a.quantity[13] = c2 == 1.0f ? -1.0f : (lengths ? hose - 1.0f : kSglUnset);
    a.quantity[14] = InfoComm(3) == 1.0f ? -1.0f : 1.0f;
    a.quantity[15] = InfoComm(4) == 1.0f ? -1.0f : (lengths ? (c2 == 2.0f ? hose - 1.0f : hose) : kSglUnset);
    a.quantity[16] = InfoComm(5) == 1.0f ? -1.0f : 1.0f;
}

namespace {

// Closure pieces by the closure length h: anchor 70 has three, anchor 71 two.
void closurePieces(float h, bool three, std::vector<float>& q)
{
    // q needs three elements when three is set and at least two otherwise, so the caller sizes it
    // beforehand; the third value is ignored for two pieces.
    auto set = [&](float a, float b, float c) {
        q[0] = a;
        q[1] = b;
        if (three)
            q[2] = c;
    };
    if (three) {
        // The exact comparisons work because 1.0, 1.5 and 2.0 have exact float values. A length
        // between them, such as 1.2, gives 0 for each piece, and 0 keeps its cost line while -1
        // drops it.
        if (h < 1.0f || h > 2.0f || unset(h))
            set(-1, -1, -1);
        else if (h == 1.0f)
            set(1, -1, -1);
        else if (h < 1.5f)
            set(0, 0, 0);
        else if (h == 1.5f)
            set(-1, 1, -1);
        else if (h < 2.0f)
            set(0, 0, 0);
        else
            set(-1, -1, 1);
    } else {
        // Here 1.0 m is already below the shortest piece, so both quantities become -1; 1.5 gives
        // 1 and -1, 2.0 gives -1 and 1.
        if (h < 1.5f || h > 2.0f || unset(h))
            set(-1, -1, 0);
        else if (h == 1.5f)
            set(1, -1, 0);
        else if (h < 2.0f)
            set(0, 0, 0);
        else
            set(-1, 1, 0);
    }
}

} // namespace

void clsDevoAnc::SetAncPartsSuryouSSLM(PartArrays& a) const
{
    a.resize(16);
    const float h = usrCurAnc.sglHeisoku;
    closurePieces(h, true, a.quantity);
    const QString closure = QStringLiteral("芯抜き閉塞長=") + vb::Format(h, QStringLiteral("0.0")) + QStringLiteral("m");
    for (std::size_t n = 0; n <= 2; ++n)
        a.bikou[n] = closure;
    const float la = sglAncL;
    const float lt = sglTendonL;
    const float lf = usrCurAnc.sglFreeL;
    const int16_t st1 = usrCurAnc.intStdd1;
    a.quantity[3] = (unset(h) || unset(la)) ? kSglUnset : la - h - usrCurAnc.sglSSLShiatu;
    a.quantity[4] = 1.0f;
    a.bikou[4] = QStringLiteral("鋼線長=1.0m");
    a.quantity[5] = st1 != 2 ? 1.0f : -1.0f;
    a.quantity[6] = st1 == 2 ? 1.0f : -1.0f;
    a.quantity[7] = st1 == 2 ? static_cast<float>(usrCurAnc.intStrandNum) : -1.0f;
    a.quantity[8] = 1.0f;
    a.quantity[9] = 1.0f;
    a.quantity[10] = 0.1f;
    a.quantity[11] = st1 == 1 ? 1.1f : 2.0f;
    a.quantity[12] = plateWeight(usrCurAnc.sglPlateL, usrCurAnc.sglPlateThick);
    a.kikaku[12] = plateText();
    a.bikou[12] = QStringLiteral("比重=7.85");
    a.quantity[13] = InfoComm(3) == 1.0f ? -1.0f : 1.0f;
    a.quantity[14] = InfoComm(4) == 1.0f ? -1.0f
                                         : ((unset(lt) || unset(la) || unset(lf)) ? kSglUnset : (lt - la) + lf);
    a.quantity[15] = InfoComm(5) == 1.0f ? -1.0f : 1.0f;
}

void clsDevoAnc::SetAncPartsSuryouSSLP(PartArrays& a) const
{
    a.resize(13);
    const float h = usrCurAnc.sglHeisoku;
    std::vector<float> q(3, 0.0f);
    closurePieces(h, false, q);
    a.quantity[0] = q[0];
    a.quantity[1] = q[1];
    const QString closure = QStringLiteral("芯抜き閉塞長=") + vb::Format(h, QStringLiteral("0.0")) + QStringLiteral("m");
    a.bikou[0] = closure;
    a.bikou[1] = closure;
    const float la = sglAncL;
    const float lt = sglTendonL;
    const float lf = usrCurAnc.sglFreeL;
    a.quantity[2] = (unset(h) || unset(la)) ? kSglUnset : la - h - usrCurAnc.sglSSLShiatu;
    a.quantity[3] = 1.0f;
    a.bikou[3] = QStringLiteral("鋼線長=1.0m");
    a.quantity[4] = 1.0f;
    a.quantity[5] = 1.0f;
    a.quantity[6] = 1.0f;
    a.quantity[7] = 0.1f;
    a.quantity[8] = 1.1f;
    a.quantity[9] = plateWeight(usrCurAnc.sglPlateL, usrCurAnc.sglPlateThick);
    a.kikaku[9] = plateText();
    a.bikou[9] = QStringLiteral("比重=7.85");
    a.quantity[10] = InfoComm(3) == 1.0f ? -1.0f : 1.0f;
    a.quantity[11] = InfoComm(4) == 1.0f ? -1.0f
                                         : ((unset(lt) || unset(la) || unset(lf)) ? kSglUnset : (lt - la) + lf);
    a.quantity[12] = InfoComm(5) == 1.0f ? -1.0f : 1.0f;
}

// Returns true when the anchor number is one that is filled as a whole. False leaves parts as it
// was and makes the quantity list ask part by part, while AddZairyouAmtSSL then writes just a
// total line.
bool clsDevoAnc::SetAncPartsSuryouA5(PartArrays& parts) const
{
    switch (usrCurAnc.intNo) {
    case 89: SetAncPartsSuryouQSA(parts); return true;
    case 5: SetAncPartsSuryouSSL(parts); return true;
    case 70: SetAncPartsSuryouSSLM(parts); return true;
    case 71: SetAncPartsSuryouSSLP(parts); return true;
    default: return false;
    }
}

QString clsDevoAnc::plateText() const
{
    const auto mm = [](float v) { return unset(v) ? QString() : basMath::SglToText(v * 1000.0f); };
    return QStringLiteral("□") + mm(usrCurAnc.sglPlateL) + QStringLiteral("×t") + mm(usrCurAnc.sglPlateThick);
}

// --- material-cost lines

int32_t clsDevoAnc::AddZairyouAmtRSI()
{
    // Skipped parts write no slot below, so amounts from an earlier item would remain in theirs
    // without this.
    ClearWorkAmount();
    const int n = base_.AncPartsNum;
    const int first = basF_PRICE::FindPartsIndex(usrCurAnc.intNo, 1);
    const QString tani = bytCurItem < strItemTani.size() ? strItemTani[bytCurItem] : QString();
    const float per = bytCurItem < intItemPer.size() ? intItemPer[bytCurItem] : 1.0f;
    if (n == 0) {
        AddTotalLine(2, tani, per, QString(), 0);
        // The total line is still written for an anchor without parts, but the caller gets
        // kLngUnset instead of a sum.
        return kLngUnset;
    }
    // Amounts go to slot i + 1, so the limit of 31 parts keeps the highest slot at 31.
    for (int i = 0; i < n && i < 31; ++i) {
        QString kikaku;
        // Chooses by product code, while the quantity list chooses between the same two methods by
        // anchor number 77 or 78; a change of numbering concerns both places.
        const float q = bytProductCode == 29 ? GetAncPartSuryouRSIKS(static_cast<uint8_t>(i), kikaku)
                                             : GetAncPartSuryouRSIFU(static_cast<uint8_t>(i), kikaku);
        if (q == -1.0f)
            continue;
        QString name;
        QString unit;
        if (first != 0) {
            if (const typPRICE_PARTS* p = ratecells::partsRow(state().priceInfo, first + i)) {
                name = p->PartsPrintName;
                unit = p->Unit;
            }
        }
        const int32_t tanka = ratecells::priceOf(state().priceInfo, base_.AncPriceIndex, i + 1);
        base_.AddAmt(2, 0, name, kikaku, unit, q, tanka, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        lngWorkAmt[static_cast<std::size_t>(i + 1)] = basMath::GetKingaku(q, tanka);
    }
    AddTotalLine(2, tani, per, ratecells::stddName(state().priceInfo, base_.AncStddIndex), 0);
    return SumWorkAmount();
}

int32_t clsDevoAnc::AddZairyouAmtSSL()
{
    ClearWorkAmount();
    const int n = base_.AncPartsNum;
    const int first = basF_PRICE::FindPartsIndex(usrCurAnc.intNo, 1);
    const QString tani = bytCurItem < strItemTani.size() ? strItemTani[bytCurItem] : QString();
    const float per = bytCurItem < intItemPer.size() ? intItemPer[bytCurItem] : 1.0f;
    PartArrays parts;
    // n gates the lines but does not count them: the loop below runs over the filled arrays.
    if (n == 0 || !SetAncPartsSuryouA5(parts)) {
        AddTotalLine(2, tani, per, QString(), 0);
        return kLngUnset;
    }
    for (std::size_t i = 0; i < parts.quantity.size() && i < 31; ++i) {
        const float q = parts.quantity[i];
        if (q == -1.0f)
            continue;
        QString name;
        QString unit;
        if (first != 0) {
            if (const typPRICE_PARTS* p = ratecells::partsRow(state().priceInfo, first + static_cast<int>(i))) {
                name = p->PartsPrintName;
                unit = p->Unit;
            }
        }
        const int32_t tanka = ratecells::priceOf(state().priceInfo, base_.AncPriceIndex, static_cast<int>(i) + 1);
        base_.AddAmt(2, 0, name, parts.kikaku[i], unit, q, tanka, kLngUnset, parts.bikou[i], kSglUnset, kSglUnset,
                     -1, 0);
        lngWorkAmt[i + 1] = basMath::GetKingaku(q, tanka);
    }
    AddTotalLine(2, tani, per, QString(), 0);
    return SumWorkAmount();
}

int32_t clsDevoAnc::AddAncPartsLines()
{
    const int n = base_.AncPartsNum;
    const int first = basF_PRICE::FindPartsIndex(usrCurAnc.intNo, 1);
    ClearWorkAmount();
    const QString tani = bytCurItem < strItemTani.size() ? strItemTani[bytCurItem] : QString();
    const float per = bytCurItem < intItemPer.size() ? intItemPer[bytCurItem] : 1.0f;
    if (n == 0) {
        AddTotalLine(2, tani, per, QString(), 0);
        return kLngUnset;
    }
    // Part i is stored in slot i here, without the shift by 1 of the two methods above, so 32
    // parts fit up to the same slot 31.
    for (int i = 0; i < n && i < 32; ++i) {
        QString name;
        QString unit;
        if (first != 0) {
            if (const typPRICE_PARTS* p = ratecells::partsRow(state().priceInfo, first + i)) {
                name = p->PartsPrintName;
                unit = p->Unit;
            }
        }
        QString kikaku;
        QString bikou;
        float q = kSglUnset;
        GetAncPartsSuuryou(static_cast<uint8_t>(i), kikaku, bikou, q);
        // The rounded value feeds both the line and the amount, so the two agree: 12.34567 is
        // shown and priced as 12.346.
        const float quantity = basMath::RoundAtUnit(q, 0.001f);
        if (quantity == -1.0f)
            continue;
        const int32_t tanka = ratecells::priceOf(state().priceInfo, base_.AncPriceIndex, i + 1);
        base_.AddAmt(2, 0, name, kikaku, unit, quantity, tanka, kLngUnset, bikou, kSglUnset, kSglUnset, -1, 0);
        lngWorkAmt[static_cast<std::size_t>(i)] = basMath::GetKingaku(quantity, tanka);
    }
    AddTotalLine(2, tani, per, ratecells::stddName(state().priceInfo, base_.AncStddIndex), 0);
    return SumWorkAmount();
}

void clsDevoAnc::GetAncPartsSuuryou(uint8_t part, QString& kikaku, QString& bikou, float& quantity) const
{
    quantity = kSglUnset;
    const uint8_t c = bytProductCode;
    // The codes mirror the cases of GetPartsSuuryouOfProduct. A code missing here gets kSglUnset
    // before its rule is reached, so both lists must be changed together.
    const bool ruled = (c >= 1 && c <= 4) || (c >= 6 && c <= 16) || (c >= 19 && c <= 25) || c == 30 || c == 32;
    if (!ruled)
        return;
    float v = kSglUnset;
    GetPartsSuuryouOfProduct(c, part, kikaku, bikou, v);
    // Lets the two marks through and lifts other negative results to 0: 2.5 stays 2.5, -0.3
    // becomes 0.
    quantity = (v == -1.0f || unset(v) || v >= 0.0f) ? v : 0.0f;
}

} // namespace qost
