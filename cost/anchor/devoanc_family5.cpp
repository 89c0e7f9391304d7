/*
 * Prices one anchor type item by item, writing for each an item line and a sheet of detail rows
 * behind its unit price. DevoA5 calls the Add methods in line order; an Add method gets the price
 * from its GetTanka method, whose Roumu, Kikai and Zairyou steps write rows and leave their
 * amounts in lngWorkAmt. The Roumu methods are then called again with mode 0 for the days per unit
 * on the item line. Rates come from the shared state, and a missing rate travels on as kSglUnset
 * or kLngUnset, not as zero.
 */
#include "cost/anchor/devoanc.h"

#include "cost/anchor/ratecells.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"

#include "common/vb/vbformat.h"

#include <cmath>
#include <vector>

// Rate family 5, the SSL and QSA anchors (catalogue numbers 5, 70, 71, 89):
// drilling per soil class 2-10, for the enlarged-hole anchors 70 and 71 bit
// exchange, hole enlarging and (70) diameter expansion, insertion, grout
// placing with its grout material, tensioning, relocation, scaffolding, the
// anchor steel and the misc expense of the anchor work. The money of most
// items goes into the slot the item table gives for the product.

namespace qost {

using namespace ratecells;

namespace {

// Hands out a reference into the shared state, not a copy, so the methods read the rates as they
// stand at the time of the call.
const typBUGA_A5& a5()
{
    return state().bugaData.BugaA5;
}

// The first misc-expense setting of a list; none chosen and rate not
// defined when the list is empty.
typBUGA_ZAPPI firstZappi(const vb::DynArray<typBUGA_ZAPPI, 1>& list)
{
    const typBUGA_ZAPPI* z = at(list, 0);
    return z ? *z : typBUGA_ZAPPI{0, kSglUnset};
}

QString geoName(int16_t soil)
{
    // The range test comes before the lookup, so class 255, which DevoA5 passes for an undefined
    // soil, gets an empty name.
    return soil >= 0 && soil <= 10 ? basMath::GetGeoName(static_cast<uint8_t>(soil)) : QString();
}

const QString& boringName()
{
    // Built once on first use and kept until the program ends, so returning a reference is sound.
    static const QString s = QStringLiteral("ボーリングマシン運転");
    return s;
}

// The money slot of a work item (1-40); 0, a spare, for an item the table
// gives no slot.
uint8_t slotOf(const std::vector<uint8_t>& table, uint8_t item)
{
    // The size test must come first, since the table may be shorter than the item number. A table
    // of 11 entries has no entry 11, so item 11 gets slot 0; an entry of 41 gets slot 0 as well.
    if (item >= table.size() || table[item] > 40)
        return 0;
    return table[item];
}

// Enlarging type t of an enlarged-hole anchor: 2 35M, 3 70M (product 70),
// 4 P300, 5 P400 (product 71); 0 none.
uint8_t enlargeType(const typCOND_ANC& row)
{
    // For product 70 any intStdd1 other than 1 counts as type 3, whereas product 71 knows only 1
    // and 2. Type 0 finds no crew in enlargeCrew, which leaves the labour price not defined.
    if (row.intNo == 70)
        return row.intStdd1 == 1 ? 2 : 3;
    if (row.intNo == 71)
        return row.intStdd1 == 1 ? 4 : (row.intStdd1 == 2 ? 5 : 0);
    return 0;
}

// Drilling days per drilling per-quantity: the rate cell of (diameter, tube)
// times the rate coefficient, at 0.01.
float drillRate(uint8_t dia, uint8_t tube, uint8_t soil)
{
    const typBUGA_WORK11& dig = a5().usrDig;
    const typBUGA_ROW* cell = at(dig.usrRowCube, dia, tube, 0);
    const float v = cell ? val(*cell, soil) : kSglUnset;
    const float f = val(dig.sglList, 0);
    // Both factors are tested before the product is formed, because the marker for "not defined"
    // is itself a large negative number and would multiply into a plausible-looking rate. With
    // both defined, a coefficient of 1.2 and a cell of 0.35 give 0.42 days.
    if (v == kSglUnset || f == kSglUnset)
        return kSglUnset;
    return basMath::RoundAtUnit(static_cast<float>(static_cast<double>(f) * v), 0.01f);
}

// Enlarging days per enlarging per-quantity in the soil of the anchor body.
float enlargeRate(const typCOND_ANC& row, uint8_t soil)
{
    // The second index of the enlarging tables is 1 for product 71 and 0 for product 70;
    // GetSonmoKakukouA5 picks its column the same way.
    const uint8_t product = row.intNo == 71 ? 1 : 0;
    const typBUGA_ROWS* cells = at(a5().usrKakukou.usrRowsGrid, enlargeType(row), product);
    const typBUGA_ROW* cell = cells ? at(cells->usrRow, 0) : nullptr;
    return r3(cell ? val(*cell, soil) : kSglUnset);
}

// The crew of enlarging type t in a crew list whose row t - 1 belongs to it.
const typBUGA_ROW* enlargeCrew(const vb::DynArray<typBUGA_ROW, 1>& crews, uint8_t t)
{
    // Types count from 1 and rows from 0, so type 4 reads row 3. The test on t keeps type 0 from
    // becoming index -1.
    return t > 0 ? at(crews, t - 1) : nullptr;
}

// What the grout volume of one anchor depends on.
struct GroutInput {
    // The defaults mean "no length"; a packer or hose value counts as absent only when it is
    // exactly 1, so 0 selects the formulas with packer and hose.
    int16_t product = 0;
    float packer = 0;     // "パッカー": 1 none
    float hose = 0;       // "二次注入ホース": 1 not used
    int16_t diameter = 0; // drilled hole, mm
    float enlarged = 0;   // enlarged hole, mm
    float enlargedL = 0;  // enlarged length, m
    float lt = 0;         // drilled length over soil classes 0-10
    float la = 0;         // anchor length
    float freeL = 0;
    float heisoku = 0;
};

// Grout volume of one anchor (m^3) through "0.000"; -9E10 when a length or a
// factor that the product's formula uses is not defined.
float groutVolume(const GroutInput& in)
{
    const typBUGA_WORK15& pour = a5().usrPour;
    // Both factors sit in column 11 of their rows. They are read here without judging them: a
    // missing c1 must not spoil a formula that uses only c0.
    const typBUGA_ROW* row0 = at(pour.usrRowList, 0);
    const typBUGA_ROW* row1 = at(pour.usrRowList, 1);
    const float c0 = row0 ? val(*row0, 11) : kSglUnset;
    const float c1 = row1 ? val(*row1, 11) : kSglUnset;

    // The single-precision constant is widened to double on purpose of the arithmetic below; a
    // more exact pi could shift a result across a rounding step of 0.001.
    const double pi = 3.1415927f;
    // Cross-section in m^2 from a diameter in mm: 135 mm gives a radius of 0.0675 m and about
    // 0.01431 m^2.
    const double a = pi * std::pow(static_cast<double>(in.diameter) / 1000.0 / 2.0, 2);
    const double ae = pi * std::pow(static_cast<double>(in.enlarged) / 1000.0 / 2.0, 2);
    const double le = in.enlargedL;

    bool undefined = false;
    // Passes a value into the formula and notes if it is not defined. Only the branch taken calls
    // it, so just the inputs of that formula count; the number computed with a marker in it is
    // dropped after the switch.
    auto use = [&undefined](float v) {
        if (v == kSglUnset)
            undefined = true;
        return static_cast<double>(v);
    };
    double v = 0;
    // Without a packer the hole is filled over its drilled length: 135 mm, lt 20 m and c0 2.0 give
    // 0.01431 × 20 × 2.0, which is 0.573 m^3. With packer and hose, one metre of the hole takes c1
    // and the other lt - 1 = 19 m take c0.
    switch (in.product) {
    case 5:
        if (in.packer == 1.0f)
            v = a * use(in.lt) * use(c0);
        else if (in.hose == 1.0f)
            v = a * (use(in.la) - use(in.freeL)) * use(c0) + a * use(c1);
        else
            v = a * (use(in.lt) - 1.0) * use(c0) + a * use(c1);
        break;
    case 89:
        if (in.packer == 1.0f)
            v = a * use(in.lt) * use(c0);
        else
            v = a * (use(in.la) - use(in.freeL)) * use(c0) + a * use(c1);
        break;
    // The drilled bore and the enlarged part are summed separately, with sections a and ae. The
    // enlarged part takes c0 here, but c1 for product 71.
    case 70:
        if (in.hose == 1.0f)
            v = a * use(in.heisoku) * use(c1) + a * use(c0) + ae * le * use(c0);
        else
            v = a * (use(in.lt) - (use(in.la) - use(in.freeL))) * use(c0) + a * use(in.heisoku) * use(c1) +
                ae * le * use(c0);
        break;
    // With a hose, the length at c0 is what remains of lt after the bonded length la - freeL and
    // one metre: lt 20, la 19 and freeL 14 leave 20 - 5 - 1 = 14 m.
    case 71:
        if (in.hose == 1.0f)
            v = a * use(in.heisoku) * use(c1) + ae * le * use(c1);
        else
            v = a * (use(in.lt) - (use(in.la) - use(in.freeL)) - 1.0) * use(c0) + a * use(in.heisoku) * use(c1) +
                ae * le * use(c1);
        break;
    default:
        return kSglUnset;
    }
    // The range is tested while the value is still a double, because converting a double beyond
    // the range of float is undefined behaviour.
    if (undefined || !std::isfinite(v) || std::fabs(v) > 3.4e38)
        return kSglUnset;
    return vb::RoundByFormat(static_cast<float>(v), QStringLiteral("0.000"));
}

} // namespace

void clsDevoAnc::DevoA5()
{
    const int16_t p = usrCurAnc.intNo;
    const bool enlarged = p == 70 || p == 71;

    uint8_t drilled = 0;
    // Counts the soil classes that produced a line. Classes 0 and 1 are not priced here, though
    // the drilled length used for grout includes them.
    for (uint8_t c = 2; c <= 10; ++c)
        drilled += AddSakukouA5(c);
    // Without any drilled class an empty line still stands for item 1, and its slot is marked not
    // defined so that the missing drilling does not pass for a cost of zero.
    if (drilled == 0) {
        AddItemLine(QString(), kSglUnset, kLngUnset, QString(), kSglUnset, -1, QString(), -1);
        lngSlotKingaku[1] = kLngUnset;
        sglSlotDay[1] = kSglUnset;
    }

    if (enlarged) {
        AddBitKoukanA5();
        const int16_t g = usrCurAnc.intAncTaiGeo;
        // A class that does not fit a byte becomes 255 instead of being cut down: 256 would
        // otherwise wrap to 0 and pass for a real soil class.
        AddKakukouA5(g >= 0 && g <= 255 ? static_cast<uint8_t>(g) : 255);
    }
    AddSounyuuA5();
    if (p == 70)
        AddKakukeiA5();
    AddTyuunyuuA5();
    AddKintyouA5();
    if (IsIsetu)
        AddIsetuA5();
    if (IsAshiba)
        AddAshibaA5();
    AddZairyouA5();

    // Set directly because this closing item does not go through BeginFamilyItem. The same amount
    // is booked in the slot and handed to the closing sheet, so the two agree.
    bytCurItem = 11;
    const typBUGA_ZAPPI& z = a5().usrZappiAnc;
    const int32_t misc = GetZappiStepAmount(z);
    lngSlotKingaku[slotOf(bytItemSlot, 11)] = misc;
    CloseSheet(1, z, misc, strItemTani[12], 1.0f, QString(), 11);
}

// --- item 1, drilling of soil class c (2-10)

uint8_t clsDevoAnc::AddSakukouA5(uint8_t soil)
{
    // Returns 0 without writing a line when the item cannot be begun for this class; DevoA5 adds
    // up the return values.
    if (!BeginSoilItem(1, soil))
        return 0;
    // Drilled length over the whole group of anchors: 12.5 m in this class for 8 anchors give 100
    // m.
    const float q = basMath::RoundAtUnit(basMath::MultiplyPositive(GetDigL(soil), sglAncNumR), 0.001f);
    // The price is worked out before the item line is put, as this call writes the detail rows.
    // The later call with mode 0 only returns a figure and writes nothing.
    const int32_t tanka = GetTankaSakukouA5(soil);
    PutFamilyItem(soil, basMath::GetDigFaiName(bytDigFaiKind), q, tanka, QStringLiteral("ロータリーパーカッション式"),
                  RoumuSakukouA5(soil, 0), soil, -1);
    return 1;
}

// Builds the drilling sheet: labour, machine and wear material fill lngWorkAmt 1 to 3, and only
// then is the sheet closed with the misc setting and the per-quantity p1. The three steps must run
// before the close.
int32_t clsDevoAnc::GetTankaSakukouA5(uint8_t soil)
{
    const typBUGA_WORK11& dig = a5().usrDig;
    const typBUGA_ZAPPI z = firstZappi(dig.usrZappiList);
    const float p1 = per(dig.usrUnit);
    RoumuSakukouA5(soil, -1);
    KikaiSakukouA5(soil);
    ZairyouSakukouA5(soil);
    const QString kikaku = basMath::GetDigFaiName(bytDigFaiKind) + QLatin1Char(',') + geoName(soil) +
                         (bytDigType == 1 ? QStringLiteral(",二重管削孔") : QStringLiteral(",単管削孔"));
    return CloseFamilySheet(z, p1, kikaku);
}

// Mode 0 returns the days for one unit and has no side effect; other modes write the labour row
// and return the days for the whole per-quantity. With 0.42 days and a per-quantity of 10 m, mode
// 0 gives 0.042. The other Roumu methods with a mode follow the same split.
float clsDevoAnc::RoumuSakukouA5(uint8_t soil, int16_t mode)
{
    const typBUGA_WORK11& dig = a5().usrDig;
    const float rc = drillRate(bytDigFaiKind, bytDigType, soil);
    if (mode == 0)
        return r3(divide(rc, per(dig.usrUnit)));
    // A missing crew leaves the price not defined, yet the row is still written, so the gap shows
    // on the sheet.
    const typBUGA_ROW* crew = at(dig.usrRowPair, bytDigFaiKind, bytDigType);
    const int32_t tanka = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(firstZappi(dig.usrZappiList), 1), labourName(), QString(),
                              dayUnit(), rc, tanka);
    return rc;
}

void clsDevoAnc::KikaiSakukouA5(uint8_t soil)
{
    // The machine is charged for the same days as the crew, since both rows take drillRate with
    // the same arguments. Changing the rate in one place only would break that.
    const int32_t machine = GetKikaiDayKingaku(0, {1}, {1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(firstZappi(a5().usrDig.usrZappiList), 2), boringName(),
                              QString(), dayUnit(), drillRate(bytDigFaiKind, bytDigType, soil), machine);
}

void clsDevoAnc::ZairyouSakukouA5(uint8_t soil)
{
    const typBUGA_WORK11& dig = a5().usrDig;
    const typBUGA_TABLE* wear = at(dig.usrTables.usrTable, 0);
    // A wear table that is absent or not usable yields an undefined price, not a free material.
    // The row quantity is the full per-quantity, so the price stays per unit.
    const int32_t price = wear && usable(*wear) ? GetSonmoTanka(soil, *wear, 1.0f) : kLngUnset;
    lngWorkAmt[3] = sheetLine(base_, CheckZappiBase(firstZappi(dig.usrZappiList), 3), QStringLiteral("削孔材料"),
                              QString(), dig.usrUnit.strTani, r3(per(dig.usrUnit)), price);
}

// --- item 2, bit exchange

float clsDevoAnc::GetBitKoukanDays() const
{
    // Written as a negated comparison so that zero, the negative "not defined" marker and NaN are
    // all turned away.
    const float ls = sglDigLSoil;
    if (!(ls > 0.0f))
        return kSglUnset;
    // The bit is changed every 1.5 m of drilling: the smallest n with n × 1.5 ≥ Ls.
    const double n = std::ceil(static_cast<double>(ls) / 1.5);
    // Ls = 10 m gives n = 7, since 10 / 1.5 is 6.67, and (3 × 7 + 20) / 372 is about 0.110 days
    // before rounding at 0.01.
    return basMath::RoundAtUnit(static_cast<float>((3.0 * n + 20.0) / 372.0), 0.01f);
}

uint8_t clsDevoAnc::AddBitKoukanA5()
{
    bytCurItem = 2;
    // Without a drilled length no line is written, but bytCurItem has already moved on to this
    // item.
    if (!(sglDigL2 > 0.0f))
        return 0;
    BeginFamilyItem(2);
    const int32_t tanka = GetTankaBitKoukanA5();
    PutFamilyItem(slotOf(bytItemSlot, 2), QString(), sglAncNumR, tanka, QString(), RoumuBitKoukanA5(0), -1, -1);
    return 1;
}

// The sheet is made for one anchor, so the per-quantity is fixed at 1, and RoumuBitKoukanA5 with
// mode 0 returns its days undivided. A unit taken from the tables would need both places changed.
int32_t clsDevoAnc::GetTankaBitKoukanA5()
{
    const typBUGA_ZAPPI z = firstZappi(a5().usrKakukou.usrZappiList);
    const float p2 = 1.0f;
    RoumuBitKoukanA5(-1);
    KikaiBitKoukanA5();
    const QString kikaku = QStringLiteral("削孔長=") + vb::Format(sglDigLSoil, QStringLiteral("0.000")) + QLatin1Char('m');
    return CloseFamilySheet(z, p2, kikaku);
}

float clsDevoAnc::RoumuBitKoukanA5(int16_t mode)
{
    const float d2 = r3(GetBitKoukanDays());
    if (mode == 0)
        return d2;
    // Bit exchange has no tables of its own: crew and misc setting are those of hole enlarging,
    // with the crew row chosen by the enlarging type.
    const typBUGA_WORK12& kk = a5().usrKakukou;
    uint8_t t = 0;
    GetKakukouType(t);
    const typBUGA_ROW* crew = enlargeCrew(kk.usrRow, t);
    const int32_t tanka = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(firstZappi(kk.usrZappiList), 1), labourName(), QString(),
                              dayUnit(), d2, tanka);
    return d2;
}

void clsDevoAnc::KikaiBitKoukanA5()
{
    const int32_t machine = GetKikaiDayKingaku(0, {1}, {1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(firstZappi(a5().usrKakukou.usrZappiList), 2), boringName(),
                              QString(), dayUnit(), r3(GetBitKoukanDays()), machine);
}

// --- item 3, hole enlarging in the soil class of the anchor body

uint8_t clsDevoAnc::AddKakukouA5(uint8_t soil)
{
    bytCurItem = 3;
    if (!(sglDigL2 > 0.0f))
        return 0;
    BeginFamilyItem(3);
    float le = 0;
    GetKakukouLength(le);
    // Enlarged length of all anchors: product 70 with intStdd1 1 has 1.2 m each, so 8 anchors give
    // 9.6 m.
    const float q = basMath::RoundAtUnit(basMath::MultiplyPositive(le, sglAncNumR), 0.001f);
    const int32_t tanka = GetTankaKakukouA5(soil);
    QString remark = QStringLiteral("拡孔長=") + vb::Format(le, QStringLiteral("0.0")) + QLatin1Char('m');
    if (usrCurAnc.intNo == 71)
        remark += QStringLiteral(" (風化が進んだ軟岩)");
    PutFamilyItem(slotOf(bytItemSlot, 3), QString(), q, tanka, remark, RoumuKakukouA5(soil, 0),
                  soil <= 12 ? soil : -1, -1);
    return 1;
}

// Works like the drilling sheet, with rows 1 to 3 for labour, machine and wear, but the rates are
// looked up by the soil of the anchor body.
int32_t clsDevoAnc::GetTankaKakukouA5(uint8_t soil)
{
    const typBUGA_WORK12& kk = a5().usrKakukou;
    const typBUGA_ZAPPI z = firstZappi(kk.usrZappiList);
    const float p3 = per(kk.usrUnit);
    RoumuKakukouA5(soil, -1);
    KikaiKakukouA5(soil);
    ZairyouKakukouA5(soil);
    return CloseFamilySheet(z, p3, geoName(soil));
}

float clsDevoAnc::RoumuKakukouA5(uint8_t soil, int16_t mode)
{
    const typBUGA_WORK12& kk = a5().usrKakukou;
    // The rate is for the per-quantity of kk.usrUnit. KikaiKakukouA5 reads it through the same
    // function, which keeps crew days and machine days equal.
    const float r = enlargeRate(usrCurAnc, soil);
    if (mode == 0)
        return r3(divide(r, per(kk.usrUnit)));
    uint8_t t = 0;
    GetKakukouType(t);
    const typBUGA_ROW* crew = enlargeCrew(kk.usrRow, t);
    const int32_t tanka = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(firstZappi(kk.usrZappiList), 1), labourName(), QString(),
                              dayUnit(), r, tanka);
    return r;
}

void clsDevoAnc::KikaiKakukouA5(uint8_t soil)
{
    const int32_t machine = GetKikaiDayKingaku(0, {1}, {1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(firstZappi(a5().usrKakukou.usrZappiList), 2), boringName(),
                              QString(), dayUnit(), enlargeRate(usrCurAnc, soil), machine);
}

void clsDevoAnc::ZairyouKakukouA5(uint8_t soil)
{
    const typBUGA_WORK12& kk = a5().usrKakukou;
    const int32_t price = GetSonmoKakukouA5(soil);
    lngWorkAmt[3] = sheetLine(base_, CheckZappiBase(firstZappi(kk.usrZappiList), 3), QStringLiteral("損耗材料費"),
                              QString(), kk.usrUnit.strTani, r3(per(kk.usrUnit)), price);
}

// The wear materials of 10 m of enlarging (material 72), returned per metre.
// The prices come from the row (72, 1, 0); without that row they are not
// defined.
int32_t clsDevoAnc::GetSonmoKakukouA5(uint8_t soil)
{
    const PriceInfoRecord& price = state().priceInfo;
    const typBUGA_TABLE& wear = a5().usrKakukou.usrTable;
    const uint8_t product = usrCurAnc.intNo == 71 ? 1 : 0;
    const int16_t first = basF_PRICE::FindPartsIndex(72, 1);
    const int16_t row = basF_PRICE::FindPriceIndex(72, 1, 0);
    // Clears the part amounts before the loop, because the sum at the end covers lngPartAmt and
    // must hold this list only.
    ClearPartAmount();
    // The bound intNum is inclusive, as in a table counted from 0; the second test keeps the index
    // inside the flag list. Part i is priced from column i + 1 and booked at i + 1.
    for (int i = 0; i <= wear.intNum && i < static_cast<int>(bytPartFlag.size()); ++i) {
        if (bytPartFlag[static_cast<std::size_t>(i)] != 1)
            continue;
        const QString name = first == 0 ? QString() : partsName(price, first + i);
        const QString unit = first == 0 ? QString() : partsUnit(price, first + i);
        const typBUGA_ROW* cell = at(wear.usrRow, i, product);
        const float q = r3(cell ? val(*cell, soil) : kSglUnset);
        const int32_t tanka = priceOf(price, row, i + 1);
        base_.AddAmt(3, 0, name, QString(), unit, q, tanka, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        lngPartAmt[static_cast<std::size_t>(i + 1)] = basMath::GetKingaku(q, tanka);
    }
    AddTotalLine(3, QStringLiteral("m"), 10.0f, QString(), 0);
    // The quantities are for 10 m, so the sum is spread over 10: materials of 5000 come to 500 per
    // metre.
    return basMath::GetTanka(10.0f, SumPartAmount());
}

// --- item 4, insertion

void clsDevoAnc::AddSounyuuA5()
{
    BeginFamilyItem(4);
    const int32_t tanka = GetTankaSounyuuA5();
    PutFamilyItem(slotOf(bytItemSlot, 4), QString(), sglAncNumR, tanka, QString(), RoumuSounyuuA5(0), -1, -1);
}

int32_t clsDevoAnc::GetTankaSounyuuA5()
{
    const float p4 = per(a5().usrIns.usrUnit);
    RoumuSounyuuA5(-1);
    // This sheet carries no misc expense: it is closed with a plain total, the labour row has base
    // 0, and the unit price is formed here from the summed work amounts and p4.
    CloseSheetTotal(2, strItemTani[4], p4, QString());
    return basMath::GetTanka(p4, SumWorkAmount());
}

float clsDevoAnc::RoumuSounyuuA5(int16_t mode)
{
    const typBUGA_WORK14& ins = a5().usrIns;
    // The insertion days are entry 1 of the list, independent of soil, diameter and product.
    const float r = r3(val(ins.sglList, 1));
    if (mode == 0)
        return r3(divide(r, per(ins.usrUnit)));
    const int32_t tanka = AddHenseiRoumu(ins.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, 0, labourName(), QString(), dayUnit(), r, tanka);
    return r;
}

// --- item 5, diameter expansion (catalogue number 70)

void clsDevoAnc::AddKakukeiA5()
{
    BeginFamilyItem(5);
    const int32_t tanka = GetTankaKakukeiA5();
    PutFamilyItem(slotOf(bytItemSlot, 5), QString(), sglAncNumR, tanka, QString(), RoumuKakukeiA5(0), -1, -1);
}

int32_t clsDevoAnc::GetTankaKakukeiA5()
{
    const float p5 = per(a5().usrKakukei.usrUnit);
    RoumuKakukeiA5(-1);
    KikaiKakukeiA5();
    // Expansion has labour and machine but no material, so the third amount is set to 0 before
    // SumWorkAmount adds up the sheet.
    lngWorkAmt[3] = 0;
    CloseSheetTotal(2, strItemTani[5], p5, QString());
    return basMath::GetTanka(p5, SumWorkAmount());
}

float clsDevoAnc::RoumuKakukeiA5(int16_t mode)
{
    const typBUGA_WORK13& kk = a5().usrKakukei;
    // The list is indexed by intStdd1 directly, not by the enlarging type that picks the crew
    // below. KikaiKakukeiA5 must read the same entry to keep machine and crew days equal.
    const float r = r3(val(kk.sglList, usrCurAnc.intStdd1));
    if (mode == 0)
        return r3(divide(r, per(kk.usrUnit)));
    uint8_t t = 0;
    GetKakukouType(t);
    const typBUGA_ROW* crew = enlargeCrew(kk.usrRow, t);
    const int32_t tanka = crew ? AddHenseiRoumu(*crew, QString(), kSglUnset) : kLngUnset;
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(kk.usrZappi, 1), labourName(), QString(), dayUnit(), r, tanka);
    return r;
}

void clsDevoAnc::KikaiKakukeiA5()
{
    const typBUGA_WORK13& kk = a5().usrKakukei;
    const float r = r3(val(kk.sglList, usrCurAnc.intStdd1));
    const int32_t machine = GetKikaiDayKingaku(1, {2, 3}, {1.0f, 1.0f});
    lngWorkAmt[2] = sheetLine(base_, CheckZappiBase(kk.usrZappi, 2), QStringLiteral("拡径工運転"), QString(),
                              dayUnit(), r, machine);
}

// --- item 6, grout placing

void clsDevoAnc::AddTyuunyuuA5()
{
    // Gathers the inputs for one anchor, takes the volume times the number of anchors as quantity,
    // and prices it per unit separately. A volume of 0.573 m^3 for 8 anchors gives 4.584 m^3.
    BeginFamilyItem(6);
    GroutInput in;
    in.product = usrCurAnc.intNo;
    in.packer = InfoComm(2);
    in.hose = InfoComm(4);
    in.diameter = intDigFaiSize;
    // For products 5 and 89 this and the next call return 0, which is harmless as their formulas
    // do not use the enlarged hole.
    GetKakukouKei(in.enlarged);
    GetKakukouLength(in.enlargedL);
    in.lt = sglDigL2;
    in.la = sglAncL;
    in.freeL = usrCurAnc.sglFreeL;
    in.heisoku = usrCurAnc.sglHeisoku;
    const float v = groutVolume(in);
    const float q = basMath::RoundAtUnit(basMath::MultiplyPositive(v, sglAncNumR), 0.001f);
    const int32_t tanka = GetTankaTyuunyuuA5();
    QString remark;
    if (usrCurAnc.intNo == 70 || usrCurAnc.intNo == 71) {
        float de = 0;
        GetKakukouKei(de);
        remark = QStringLiteral("拡孔径=φ") + QString::number(static_cast<double>(de));
    }
    PutFamilyItem(slotOf(bytItemSlot, 6), basMath::GetDigFaiName(bytDigFaiKind), q, tanka, remark,
                  RoumuTyuunyuuA5(0), -1, -1);
}

int32_t clsDevoAnc::GetTankaTyuunyuuA5()
{
    const typBUGA_WORK15& pour = a5().usrPour;
    const float p6 = per(pour.usrUnit);
    RoumuTyuunyuuA5(-1);
    ZairyouTyuunyuuA5();
    return CloseFamilySheet(pour.usrZappi, p6, QString());
}

float clsDevoAnc::RoumuTyuunyuuA5(int16_t mode)
{
    const typBUGA_WORK15& pour = a5().usrPour;
    // Days are the reciprocal of sglVal: 8 gives 0.125 days. The test for a positive value keeps
    // zero out of the division and leaves an undefined output undefined.
    const float r = pour.sglVal > 0.0f ? r3(divide(1.0f, pour.sglVal)) : kSglUnset;
    if (mode == 0)
        return r3(divide(r, per(pour.usrUnit)));
    const int32_t tanka = AddHenseiRoumu(pour.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(pour.usrZappi, 1), labourName(), QString(), dayUnit(), r, tanka);
    return r;
}

void clsDevoAnc::ZairyouTyuunyuuA5()
{
    const typBUGA_WORK15& pour = a5().usrPour;
    const int32_t price = GetTankaTyuunyuuZairyou();
    // The material price is worked out first because it writes its own, deeper list of parts; the
    // row here then carries the result as a single price.
    lngWorkAmt[3] = sheetLine(base_, CheckZappiBase(pour.usrZappi, 3), QStringLiteral("注入材料"), QString(),
                              pour.usrUnit.strTani, r3(per(pour.usrUnit)), price);
}

// --- item 7, tensioning, anchoring and head treatment

uint8_t clsDevoAnc::GetTdRankA5() const
{
    // Ranks are half-open, matching the names in GetTdRankNameA5: exactly 400 is already rank 2
    // and exactly 2000 is rank 4. A force that is zero, negative or not defined gets rank 0 and an
    // empty name.
    const float td = GetTd();
    if (!(td > 0.0f))
        return 0;
    if (td < 400.0f)
        return 1;
    if (td < 1300.0f)
        return 2;
    if (td < 2000.0f)
        return 3;
    return 4;
}

QString clsDevoAnc::GetTdRankNameA5(uint8_t rank) const
{
    switch (rank) {
    case 1: return QStringLiteral("400kN未満");
    case 2: return QStringLiteral("1300kN未満");
    case 3: return QStringLiteral("2000kN未満");
    case 4: return QStringLiteral("2000kN以上");
    default: return QString();
    }
}

void clsDevoAnc::AddKintyouA5()
{
    BeginFamilyItem(7);
    const int32_t tanka = GetTankaKintyouA5();
    PutFamilyItem(slotOf(bytItemSlot, 7), GetTdRankNameA5(GetTdRankA5()), sglAncNumR, tanka, QString(),
                  RoumuKintyouA5(0), -1, -1);
}

int32_t clsDevoAnc::GetTankaKintyouA5()
{
    const typBUGA_WORK10& fix = a5().usrFix;
    RoumuKintyouA5(-1);
    return CloseFamilySheet(fix.usrZappi, per(fix.usrUnit), GetTdRankNameA5(GetTdRankA5()));
}

float clsDevoAnc::RoumuKintyouA5(int16_t mode)
{
    const typBUGA_WORK10& fix = a5().usrFix;
    // The same rank picks the days here and the name on the sheet and item line, so the limits in
    // GetTdRankA5 must stay in step with the order of this list.
    const float r = r3(val(fix.sglList, GetTdRankA5()));
    if (mode == 0)
        return r3(divide(r, per(fix.usrUnit)));
    const int32_t tanka = AddHenseiRoumu(fix.usrRow, QString(), kSglUnset);
    lngWorkAmt[1] = sheetLine(base_, CheckZappiBase(fix.usrZappi, 1), labourName(), QString(), dayUnit(), r, tanka);
    return r;
}

// --- item 8, relocation of the boring machine

void clsDevoAnc::AddIsetuA5()
{
    BeginFamilyItem(8);
    const int32_t tanka = GetTankaIsetuA5();
    // Relocation books into the fixed slot 28 and scaffolding into 29, whatever the product;
    // neither goes through the item table.
    PutFamilyItem(28, QString(), RelocationCount(), tanka, RelocationRemark(), RoumuIsetuA5(0), -1, -1);
}

int32_t clsDevoAnc::GetTankaIsetuA5()
{
    const typBUGA_WORK05& move = a5().usrMove;
    RoumuIsetuA5(-1);
    KikaiIsetuA5();
    return CloseFamilySheet(move.usrZappi, per(move.usrUnit), QString());
}

float clsDevoAnc::RoumuIsetuA5(int16_t mode)
{
    return RelocationLabour(a5().usrMove, mode);
}

void clsDevoAnc::KikaiIsetuA5()
{
    lngWorkAmt[2] = RelocationMachine(a5().usrMove, 4);
}

// --- item 9, scaffolding

void clsDevoAnc::AddAshibaA5()
{
    BeginFamilyItem(9);
    // The trade flags are switched to trade 8 instead of 1 after the item is begun and before the
    // sheet is worked out.
    bytTradeFlag[8] = 1;
    bytTradeFlag[1] = 0;
    const int32_t tanka = GetTankaAshibaA5();
    PutFamilyItem(29, QString(), ScaffoldCount(), tanka, ScaffoldRemark(), RoumuAshibaA5(0), -1, -1);
}

int32_t clsDevoAnc::GetTankaAshibaA5()
{
    RoumuAshibaA5(-1);
    KikaiAshibaA5();
    // The scaffold sheet has a per-quantity of 1, so its total is already the unit price.
    return CloseFamilySheet(a5().usrAshiba.usrZappi, 1.0f, QString());
}

float clsDevoAnc::RoumuAshibaA5(int16_t mode)
{
    return ScaffoldLabour(a5().usrAshiba, mode);
}

void clsDevoAnc::KikaiAshibaA5()
{
    lngWorkAmt[2] = ScaffoldMachine(a5().usrAshiba, 4);
}

// --- item 10, anchor steel

void clsDevoAnc::AddZairyouA5()
{
    // This item bypasses BeginFamilyItem and PutFamilyItem, so the item number, the titles in the
    // shared state and the slot amount are all set by hand. The line has no labour, hence kDayNone
    // for the days.
    bytCurItem = 10;
    const PriceInfoRecord& price = state().priceInfo;
    state().ancZairyoumei = mtName(price, base_.AncIndex);
    state().devoSubTitle = state().ancZairyoumei;
    const float q = sglAncNumR;
    const int32_t tanka = AddZairyouAmtSSL();
    AddItemLine(stddName(price, base_.AncStddIndex), q, tanka, QString(), kDayNone, -1, QString(), -1);
    lngSlotKingaku[slotOf(bytItemSlot, 10)] = basMath::GetKingaku(q, tanka);
}

// --- enlarged-hole geometry

void clsDevoAnc::GetKakukouType(uint8_t& type) const
{
    // The geometry getters write their result on every path, so callers need not prepare the
    // variable.
    type = enlargeType(usrCurAnc);
}

void clsDevoAnc::GetKakukouLength(float& length) const
{
    // Lengths are in metres and feed both the enlarging quantity and the grout volume; a change
    // here moves both.
    const int16_t p = usrCurAnc.intNo;
    if (p == 71)
        length = 1.0f;
    else if (p == 70)
        length = usrCurAnc.intStdd1 == 1 ? 1.2f : 1.3f;
    else
        length = 0.0f;
}

void clsDevoAnc::GetKakukouKei(float& diameter) const
{
    // Diameters are in mm, as GroutInput expects. The split on intStdd1 equal to 1 must match the
    // one in GetKakukouLength, or length and diameter would belong to different sizes.
    const int16_t p = usrCurAnc.intNo;
    const bool first = usrCurAnc.intStdd1 == 1;
    if (p == 71)
        diameter = first ? 300.0f : 400.0f;
    else if (p == 70)
        diameter = first ? 146.0f : 170.0f;
    else
        diameter = 0.0f;
}

// --- grout material

// Cement and admixture of one m^3 of grout (material 30, parts 5 and 6) at
// W/C 50 % with 1 % admixture of specific gravity 0.7. The prices come from
// the row (30, 0, 0); without that row they are not defined.
int32_t clsDevoAnc::GetTankaTyuunyuuZairyou()
{
    const PriceInfoRecord& price = state().priceInfo;
    const int16_t first = basF_PRICE::FindPartsIndex(30, 5);
    const int16_t row = basF_PRICE::FindPriceIndex(30, 0, 0);
    const float konwaHijyuu = 0.7f;
    const int16_t wPerC = 50;
    ClearPartAmount();
    // Order matters: the admixture is derived from the number of cement bags. The mix here gives
    // 48.17 bags and 12.04 kg.
    const float q0 = GetResultCementNeriageRyo(konwaHijyuu, wPerC);
    const float q1 = GetResultKonwaRyo(q0);
    const float q[2] = {q0, q1};
    const QString kikaku[2] = {QStringLiteral("普通ポルトランド 25kg/袋"), QString()};
    const QString remark[2] = {
        QStringLiteral("W/C=%1%,比重=3.15").arg(wPerC),
        QStringLiteral("セメント重量の1%,比重=") + vb::Format(konwaHijyuu, QStringLiteral("0.0")),
    };
    for (int i = 0; i < 2; ++i) {
        if (q[i] == kDayNone)
            continue;
        // The index found is that of part 5, so adding i reaches part 6 for the admixture; an
        // index of 0 means not found and leaves name and unit empty. The price columns are 5 and 6
        // accordingly.
        const QString name = first == 0 ? QString() : partsName(price, first + i);
        const QString unit = first == 0 ? QString() : partsUnit(price, first + i);
        const int32_t tanka = priceOf(price, row, 5 + i);
        base_.AddAmt(3, 0, name, kikaku[i], unit, q[i], tanka, kLngUnset, remark[i], kSglUnset, kSglUnset, -1, 0);
        lngPartAmt[static_cast<std::size_t>(i + 1)] = basMath::GetKingaku(q[i], tanka);
    }
    AddTotalLine(3, QStringLiteral("m^3"), 1.0f, QString(), 0);
    // The quantities are already for 1 m^3, so the sum is the unit price without a division.
    return SumPartAmount();
}

float clsDevoAnc::GetResultKonwaRyo(float Neriage)
{
    if (Neriage == kSglUnset)
        return kSglUnset;
    // One percent of the cement weight in kg, at 25 kg a bag: 48.17 × 25 × 0.01 = 12.0425, rounded
    // to 12.04.
    return static_cast<float>(
        vb::RoundByFormat(static_cast<double>(Neriage) * 25.0 * 0.01, QStringLiteral("0.00")));
}

float clsDevoAnc::GetResultCementNeriageRyo(float KonwaHijyuu, int16_t WPerC)
{
    // The water of one bag is WPerC × 25 / 100 kg, formed as an Integer
    // product: beyond the Integer range, or without a specific gravity, the
    // mix has no defined quantity.
    const int32_t water = static_cast<int32_t>(WPerC) * 25;
    // The limit falls between WPerC 1310, whose product is 32750, and 1311, whose product is
    // 32775.
    if (KonwaHijyuu == 0.0f || KonwaHijyuu == kSglUnset || water > INT16_MAX || water < INT16_MIN)
        return kSglUnset;
    const float x = vb::RoundByFormat(static_cast<float>(0.25 / static_cast<double>(KonwaHijyuu)), QStringLiteral("0.00"));
    // Litres of grout from one bag. For W/C 50 and gravity 0.7: 12.5 of water, 0.25 / 0.7 rounded
    // to 0.36 of admixture and 7.9 of cement make 20.76, and 1000 / 20.76 gives 48.17 bags per
    // m^3.
    const double denom = static_cast<double>(water) / 100.0 + static_cast<double>(x) + 7.9;
    // A negative gravity or W/C passes the first test and can bring the sum to zero, so the
    // divisor is tested on its own.
    if (denom == 0.0)
        return kSglUnset;
    const double r = 1000.0 / denom;
    if (!std::isfinite(r) || std::fabs(r) > 3.4e38)
        return kSglUnset;
    return static_cast<float>(vb::RoundByFormat(r, QStringLiteral("0.00")));
}

} // namespace qost
