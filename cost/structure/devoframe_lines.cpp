// The line builders every structure family shares: detail lines of labour,
// machines and product parts, the concrete and product lines, the work-item
// line and the row's own extra line, totals and subtotals, misc expense, the
// back-fill item, the day helpers and the sums of the money and day slots.
// Every line goes through the base, which keeps it only with WithItem 1;
// the slots are filled either way.
#include "cost/structure/devoframe.h"

#include "cost/engine/ancrow.h"
#include "cost/engine/basdorered.h"
#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/engine/miscexpense.h"
#include "cost/files/pricefile.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <climits>
#include <cmath>

namespace qost {

namespace {

// The unset size or price of the reaction-structure library's back-fill settings.
constexpr int32_t kHanUnsetLong = INT32_MIN;
// Crew cells name the labour kinds 0 to 12; a longer cell's further entries are not read.
constexpr int kLastLabourKind = 12;

// The leading blanks belong to the printed name. The static holds one string for the whole run and
// callers get a reference to it.
const QString& totalName()
{
    static const QString name = QStringLiteral("      合　計");
    return name;
}

const QString& subtotalName()
{
    static const QString name = QStringLiteral("      小　計");
    return name;
}

// Sum of slots 1 to 50; -9999999 at the first undefined slot or when the sum
// leaves the range of a Long.
int32_t sumSlots(const std::array<int32_t, 51>& cells)
{
    // The sum runs in 64 bits, so fifty Long values cannot overflow it before the range test
    // below. Slot 0 is left out: the slots count from 1, like the item numbers.
    int64_t s = 0;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // One undefined slot makes the whole sum undefined, so a missing price cannot pass for a
        // smaller total.
        if (cells[i] == kLngUnset)
            return kLngUnset;
        s += cells[i];
    }
    if (s > INT32_MAX || s < INT32_MIN)
        return kLngUnset;
    return static_cast<int32_t>(s);
}

// Same rule as for the money: the first undefined day makes the sum undefined. The marker is
// compared exactly, which holds because it is stored as it is and not computed.
float sumDaySlots(const std::array<float, 51>& cells)
{
    float s = 0.0f;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        if (cells[i] == kSglUnset)
            return kSglUnset;
        s += cells[i];
    }
    return s;
}

// Column col (1-30) of unit-price row r; -9999999 without a row or outside the columns.
int32_t priceAt(int16_t r, int col)
{
    const PriceInfoRecord& p = state().priceInfo;
    // Rows count from 1, so 0 stands for "no row found". An index or column outside the table
    // gives the undefined price instead of a read past the array.
    if (r <= 0 || r > p.PriceCount() || col < 1 || col > 30)
        return kLngUnset;
    return p.Price[static_cast<std::size_t>(r)].Price[static_cast<std::size_t>(col)];
}

// Row r of the parts table, or null when r is outside it. Callers pass sums such as r + i, hence
// the int and the check here; a null means an empty name and unit on the line.
const typPRICE_PARTS* partsRow(int r)
{
    const PriceInfoRecord& p = state().priceInfo;
    if (r <= 0 || r > p.PartsCount())
        return nullptr;
    return &p.Parts[static_cast<std::size_t>(r)];
}

// A whole number of centimetres read from a standard name; false when the
// name is no whole number.
bool wholeNumber(const QString& text, int32_t& value)
{
    // On failure the value is left as it was, so the caller must look at the result before using
    // it.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

} // namespace

// --- cells and their sums

void clsDevoFrame::ClearItemKingaku()
{
    // Zero, not undefined: an item that is not used must add nothing to the sum. Clear before the
    // items are filled, or amounts of the previous row stay in the slots.
    lngItemKingaku.fill(0);
    sglItemDay.fill(0.0f);
}

// Each work item clears the kind slots before it builds its breakdown, as the Koala items do,
// since the misc expense and the sum read all of them.
void clsDevoFrame::ClearKindKingaku()
{
    lngKindKingaku.fill(0);
    sglKindDay.fill(0.0f);
}

void clsDevoFrame::ClearClassKingaku()
{
    // The detail builders share these slots, and each clears them at its start. A builder's sum
    // must therefore be taken before the next one runs.
    lngClassKingaku.fill(0);
}

int32_t clsDevoFrame::SumItemKingaku() const
{
    return sumSlots(lngItemKingaku);
}

int32_t clsDevoFrame::SumKindKingaku() const
{
    return sumSlots(lngKindKingaku);
}

int32_t clsDevoFrame::SumClassKingaku() const
{
    return sumSlots(lngClassKingaku);
}

float clsDevoFrame::SumItemDay() const
{
    return sumDaySlots(sglItemDay);
}

float clsDevoFrame::SumKindDay() const
{
    return sumDaySlots(sglKindDay);
}

void clsDevoFrame::InitStepKingaku()
{
    // The stages start undefined, unlike the item slots, which start at zero. The stage sum thus
    // stays undefined until every slot from 1 on has been filled, a stage without cost included.
    lngTotalKingaku = kLngUnset;
    sglTotalDay = kSglUnset;
    for (std::size_t i = 1; i < lngStepKingaku.size(); ++i)
        lngStepKingaku[i] = kLngUnset;
    for (std::size_t i = 1; i < sglStepDay.size(); ++i)
        sglStepDay[i] = kSglUnset;
}

int32_t clsDevoFrame::SumStepKingaku() const
{
    // The stage array has its own size, so the walk of the fifty-slot sums is repeated here with
    // the same rules: slot 0 ignored, undefined at the first gap or beyond the range of a Long.
    int64_t s = 0;
    for (std::size_t i = 1; i < lngStepKingaku.size(); ++i) {
        if (lngStepKingaku[i] == kLngUnset)
            return kLngUnset;
        s += lngStepKingaku[i];
    }
    if (s > INT32_MAX || s < INT32_MIN)
        return kLngUnset;
    return static_cast<int32_t>(s);
}

float clsDevoFrame::SumStepDay() const
{
    float s = 0.0f;
    for (std::size_t i = 1; i < sglStepDay.size(); ++i) {
        if (sglStepDay[i] == kSglUnset)
            return kSglUnset;
        s += sglStepDay[i];
    }
    return s;
}

float clsDevoFrame::SumFrameSuryo() const
{
    // Sums the quantities kept per stage; one undefined stage quantity leaves the frame quantity
    // undefined.
    float s = 0.0f;
    for (std::size_t i = 1; i < sglStepFrameSuryo.size(); ++i) {
        if (sglStepFrameSuryo[i] == kSglUnset)
            return kSglUnset;
        s += sglStepFrameSuryo[i];
    }
    return s;
}

// --- days

float clsDevoFrame::GetItemDay(float quantity, float dayRate) const
{
    // Both inputs are tested first, because the marker is an ordinary number and would be
    // multiplied as one. The construction days are worked out first and then turned into calendar
    // days with the base's exchange rate, both with a unit of 0.1.
    if (quantity == kSglUnset || dayRate == kSglUnset)
        return kSglUnset;
    return basMath::GetCalendarDay(basMath::GetConstructDay(quantity, dayRate, 0.1f), base_.ExchangeRate(), 0.1f);
}

float clsDevoFrame::GetClassDay(float quantity, float dayRate)
{
    if (quantity == kSglUnset || dayRate == kSglUnset)
        return kSglUnset;
    // Plain working days to three decimals, with no calendar conversion: 12 units at 0.125 days
    // each give 1.5.
    return basMath::RoundAtUnit(quantity * dayRate, 0.001f);
}

float clsDevoFrame::GetDayRate(float output)
{
    // The day rate is the reciprocal of the daily output: 8 units a day give 0.125 days per unit.
    // A zero output means that no output is known, and testing it here also avoids the division by
    // zero.
    if (output == 0.0f || output == kSglUnset)
        return kSglUnset;
    return basMath::RoundAtUnit(1.0f / output, 0.001f);
}

// --- work-item lines

void clsDevoFrame::AddInputItem(uint8_t n)
{
    // The current item moves to n even when the input turns out to be empty, so later lines that
    // read it refer to this number.
    bytCurItem = n;
    const float d = GetDayRateIn();
    base_.AddAmt(1, 1, strNameIn(), strKikakuIn(), strTaniIn(), sglSuryoIn(), lngTankaIn(), lngKingakuInRow(),
                 strBikouIn(), d, kSglUnset, -1, n);
    // Without a name the line has been handed to the base, but the slots keep their values, zero
    // after a clear. An empty input item therefore neither adds to the item sum nor makes it
    // undefined.
    if (strNameIn().isEmpty())
        return;
    lngItemKingaku[n] = basMath::GetKingaku(sglSuryoIn(), lngTankaIn());
    sglItemDay[n] = GetItemDay(sglSuryoIn(), d);
    lngKingakuIn_ = lngItemKingaku[n];
}

// Name, unit and tag all come from bytCurItem, so the caller has to set it before this call. This
// adds the line only; the money and day slots are left to the caller.
void clsDevoFrame::AddItemLine(const QString& kikaku, float quantity, int32_t tanka, int32_t kingaku,
                               const QString& bikou, float dayRate, int16_t geo)
{
    base_.AddAmt(1, 1, strItemName.at(bytCurItem), kikaku, strItemTani.at(bytCurItem), quantity, tanka, kingaku, bikou,
                 dayRate, kSglUnset, geo, bytCurItem);
}

void clsDevoFrame::AddProductLine(uint8_t zappi, float quantity, uint8_t n)
{
    const PriceInfoRecord& p = state().priceInfo;
    const int16_t mt = base_.AncIndex;
    const int16_t sd = base_.AncStddIndex;
    const QString name = (mt > 0 && mt <= p.MtCount()) ? p.Mt[static_cast<std::size_t>(mt)].MtPrintName : QString();
    const QString kikaku =
        (sd > 0 && sd <= p.StddCount()) ? p.Stdd[static_cast<std::size_t>(sd)].StddPrintName : QString();
    // Column 1 of the row's price record is the price of the product itself. Without a valid price
    // row it is undefined, while the line is still added.
    const int32_t tanka = priceAt(base_.AncPriceIndex, 1);
    QString remarks = basDorEred::GetFrameTypeName(intNo(), intStdd1());
    if (base_.DevoKind == 22) {
        // The text is padded to a column counted in bytes of its 16-bit form.
        const int len = static_cast<int>(remarks.size()) * 2;
        // Example: a name of 5 characters counts 10 bytes and gets 7 blanks.
        const int pad = len < 16 ? 17 - len : len;
        remarks += QString(pad, QLatin1Char(' ')) + QStringLiteral("(球座ｾｯﾄ価格)");
    }
    base_.AddAmt(1, zappi, name, kikaku, QStringLiteral("基"), quantity, tanka, kLngUnset, remarks, -1.0f, kSglUnset,
                 -1, n);
    // Only the money slot is filled. The product line takes no working time, so the day slot of
    // item n is not touched.
    lngItemKingaku[n] = basMath::GetKingaku(quantity, tanka);
}

// --- detail lines

namespace {

// The labour detail lines of a crew cell under the given flags.
template <typename Qty>
void roumuDetails(clsDevoBase& base, const typBUGA_ROW& crew, const std::array<int16_t, 15>& flags,
                  std::array<int32_t, 51>& classCells, Qty quantityOf)
{
    // The labour kinds stand in consecutive parts rows: kind i is looked for at r + i, counted
    // from the first row found here.
    const int16_t r = basF_PRICE::FindPartsIndex(28, 1);
    const int last = std::min<int>(crew.intNum, kLastLabourKind);
    for (int i = 0; i <= last; ++i) {
        // A kind is listed only when its flag is exactly 1. The size test comes first, so the flag
        // is read only for entries the crew cell really has.
        if (static_cast<std::size_t>(i) >= crew.sglVal.size() || flags[static_cast<std::size_t>(i)] != 1)
            continue;
        const float q = quantityOf(crew.sglVal(i));
        // A zero or negative quantity gives no line and leaves its slot at zero. An undefined one
        // is kept, so that the gap shows in the breakdown instead of vanishing.
        if (!(q > 0.0f || q == kSglUnset))
            continue;
        // Kind i is priced by column i + 1 of the labour price row, since the columns count from
        // 1.
        const int32_t u = priceAt(base.RoumuPriceIndex, i + 1);
        const typPRICE_PARTS* part = r > 0 ? partsRow(r + i) : nullptr;
        // The row found by counting on must still be a labour row. Past the end of the group the
        // line keeps its quantity and price but has no name or unit.
        const bool labour = part && part->MtCode == 28;
        base.AddAmt(3, 0, labour ? part->PartsPrintName : QString(), QString(), labour ? part->Unit : QString(), q,
                    u, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        // Shifted by one because slot 0 is not summed: kind 0 goes to slot 1, kind 12 to slot 13.
        classCells[static_cast<std::size_t>(i + 1)] = basMath::GetKingaku(q, u);
    }
}

} // namespace

// The close of a detail list: the total line over the daily output (or one
// day) and the unit price per output unit.
static int32_t perOutput(int32_t s, float output, const QString& unit)
{
    // Example: 250000 for a daily output of 100 gives a unit price of 2500, rounded to a whole
    // number. Without a unit or a positive output the sum is returned undivided, as the price of
    // one day.
    if (output > 0.0f && !unit.isEmpty()) {
        if (s == kLngUnset)
            return kLngUnset;
        return static_cast<int32_t>(
            basMath::RoundAtUnit(static_cast<float>(s) / output, 1.0f));
    }
    return s;
}

// Prices a crew: the detail lines fill the class slots, the total line closes them, and the slot
// sum is then divided by the output. The total has to follow directly, because it sums the
// siblings of the last line.
int32_t clsDevoFrame::AddRoumuLines(const typBUGA_ROW& crew, const QString& unit, float output)
{
    ClearClassKingaku();
    roumuDetails(base_, crew, intRoumuUse, lngClassKingaku,
                 [](float v) { return basMath::RoundAtUnit(v, 0.001f); });
    // With an output and a unit the total is stated for that quantity, otherwise for one day.
    if (output != kSglUnset && !unit.isEmpty())
        AddGoukeiLine(3, unit, output, QString(), 0);
    else
        AddGoukeiLine(3, QStringLiteral("日"), 1.0f, QString(), 0);
    return perOutput(SumClassKingaku(), output, unit);
}

// Like AddRoumuLines, but with its own set of labour flags and with the crew quantities divided by
// the divisor. The Koala base shaping passes 0 as divisor and 100 m^2 as output, so its crew is
// taken undivided and priced per square metre.
int32_t clsDevoFrame::AddRoumuLinesDiv(const typBUGA_ROW& crew, float& divisor, const QString& unit, float output)
{
    // Zero means "no divisor". It is replaced in the caller's variable too, since the parameter is
    // a reference.
    if (divisor == 0.0f)
        divisor = 1.0f;
    const float d = divisor;
    ClearClassKingaku();
    roumuDetails(base_, crew, intRoumuUseDiv, lngClassKingaku, [d](float v) {
        // An undefined quantity or divisor must stay undefined; dividing the marker would turn it
        // into an ordinary number.
        if (v == kSglUnset || d == kSglUnset)
            return kSglUnset;
        return basMath::RoundAtUnit(v / d, 0.001f);
    });
    if (output != kSglUnset && !unit.isEmpty())
        AddGoukeiLine(3, unit, output, QString(), 0);
    else
        AddGoukeiLine(3, QStringLiteral("日"), 1.0f, QString(), 0);
    return perOutput(SumClassKingaku(), output, unit);
}

QString clsDevoFrame::GetKikaiTani(int16_t code)
{
    // The unit codes run from 1 to 17. Codes 6 to 9 and 14 to 17 are hourly, code 1 is the day of
    // availability and the others are plain days.
    if (code < 1 || code > 17)
        return QString();
    if (code == 1)
        return QStringLiteral("供用日");
    if ((code >= 6 && code <= 9) || (code >= 14 && code <= 17))
        return QStringLiteral("h");
    return QStringLiteral("日");
}

// The parameter last is the index of the last entry, not a count: both vectors need last + 1
// entries, and at() throws when one is shorter. Apart from the source of the lines it works like
// the labour builder.
int32_t clsDevoFrame::AddKikaiLines(uint8_t last, const std::vector<int16_t>& machines,
                                    const std::vector<float>& quantities, const QString& unit, float output)
{
    const PriceInfoRecord& p = state().priceInfo;
    ClearClassKingaku();
    for (std::size_t i = 0; i <= last; ++i) {
        // The machine number is an index into the three index tables and the unit codes, which
        // must stay parallel.
        const int j = machines.at(i);
        const float q = quantities.at(i);
        QString name, kikaku, tani;
        int32_t u = kLngUnset;
        // A machine number outside the table gives an empty, unpriced line.
        if (j >= 1 && static_cast<std::size_t>(j) < intKikaiMtIndex.size()) {
            const auto ju = static_cast<std::size_t>(j);
            const int16_t mt = intKikaiMtIndex[ju];
            const int16_t sd = intKikaiStddIndex[ju];
            if (mt > 0 && mt <= p.MtCount())
                name = p.Mt[static_cast<std::size_t>(mt)].MtPrintName;
            if (sd > 0 && sd <= p.StddCount())
                kikaku = p.Stdd[static_cast<std::size_t>(sd)].StddPrintName;
            tani = GetKikaiTani(intKikaiTaniCode[ju]);
            // The unit code is also the price column, so the unit shown and the price used cannot
            // differ for a machine.
            u = priceAt(intKikaiPriceIndex[ju], intKikaiTaniCode[ju]);
        }
        base_.AddAmt(3, 0, name, kikaku, tani, q, u, kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        // An unknown machine has an undefined price here, and its slot is written all the same,
        // not skipped.
        lngClassKingaku[i + 1] = basMath::GetKingaku(q, u);
    }
    if (output != kSglUnset && !unit.isEmpty())
        AddGoukeiLine(3, unit, output, QString(), 0);
    else
        AddGoukeiLine(3, QStringLiteral("日"), 1.0f, QString(), 0);
    return perOutput(SumClassKingaku(), output, unit);
}

// Prices the parts of one product. The fifth place (i = 4) is the base plate, whose price column
// follows from its width; the others are priced by the column of their part number.
int32_t clsDevoFrame::AddPartsLines(uint8_t last, const std::vector<uint8_t>& parts, const QString& unit)
{
    ClearClassKingaku();
    for (std::size_t i = 0; i <= last; ++i) {
        const uint8_t n = i <= 4 ? parts.at(i) : parts.at(i - 1);
        const int16_t r = basF_PRICE::FindPartsIndex(bytPriceMtCode, n);
        const typPRICE_PARTS* row = partsRow(r);
        // The part numbers count from 1, while GetPartsSuryo takes them from 0.
        const float q = basMath::RoundAtUnit(GetPartsSuryo(static_cast<uint8_t>(parts.at(i) - 1)), 0.001f);
        if (i != 4) {
            const int32_t u = priceAt(base_.AncPriceIndex, n);
            base_.AddAmt(3, 0, row ? row->PartsPrintName : QString(), QString(), row ? row->Unit : QString(), q, u,
                         kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
            // Slot 5 is kept for the base plate: i = 3 goes to slot 4, i = 5 to slot 7.
            lngClassKingaku[i < 4 ? i + 1 : i + 2] = basMath::GetKingaku(q, u);
            continue;
        }
        // Fifth place: the base plate, priced by the column of its size.
        const float b = sglHorz();
        QString kikaku;
        int32_t u = kLngUnset;
        // With an undefined width neither the size text nor the column can be formed, so the plate
        // keeps an empty size and an undefined price.
        if (b != kSglUnset) {
            kikaku = QStringLiteral("BP") + vb::CStr(b * 100.0f) + vb::CStr(sglBP_t() * 1000.0f);
            // The columns go by steps of 0.1 in the width: 0.3 gives 3 + 6 = column 9. The
            // rounding is needed because 0.3 has no exact binary form. A result outside 1 to 30
            // leaves the price undefined.
            const double w = std::nearbyint(static_cast<double>(b) / 0.1 + 6.0);
            if (w >= 1.0 && w <= 30.0)
                u = priceAt(base_.AncPriceIndex, static_cast<int>(w));
        }
        const typPRICE_PARTS* plateUnit = partsRow(basF_PRICE::FindPartsIndex(bytPriceMtCode, parts.at(4)));
        base_.AddAmt(3, 0, QStringLiteral("ベースプレート"), kikaku, plateUnit ? plateUnit->Unit : QString(), q, u,
                     kLngUnset, QString(), kSglUnset, kSglUnset, -1, 0);
        lngClassKingaku[5] = basMath::GetKingaku(q, u);
    }
    AddGoukeiLine(3, unit, 1.0f, QString(), 0);
    // The total line was stated for a quantity of 1, so the sum is the unit price and needs no
    // division.
    return SumClassKingaku();
}

// Quantity of the part p, counted from 0, in one product of the current kind. A part the kind does
// not have is undefined rather than zero, so it is not silently priced at nothing.
float clsDevoFrame::GetPartsSuryo(uint8_t p)
{
    switch (base_.DevoKind) {
    case 14: return p <= 1 ? 1.0f : kSglUnset;
    case 17: return p == 0 ? 1.0f : kSglUnset;
    case 18: return GetPartsSuryoGRASP(p);
    case 27: return 1.0f;
    default: return kSglUnset;
    }
}

uint8_t clsDevoFrame::GetConcreteKind() const
{
    const PriceInfoRecord& p = state().priceInfo;
    const int16_t r = base_.AncInfoCommIndex;
    if (r <= 0 || r > p.ZaiInfoCount())
        return 1;
    // An unset or unusable concrete kind names no price column (0).
    const float v = p.ZaiInfo[static_cast<std::size_t>(r)].Value[1];
    // Written as a negated range test so that a value that is not a number fails it too. The
    // bounds also keep the conversion to an 8-bit number valid.
    if (!(v >= 0.0f && v <= 255.0f))
        return 0;
    return static_cast<uint8_t>(std::nearbyint(static_cast<double>(v)));
}

// The material line of the concrete: the table's base quantity, times the factor if there is one,
// at the price of the concrete kind.
void clsDevoFrame::AddConcreteLine(const typBUGA_WORK10& table, float factor)
{
    const uint8_t k = GetConcreteKind();
    const uint8_t zappi = devoanc::CheckZappiBase(table.usrZappi, 3);
    const float n = static_cast<float>(table.usrUnit.intAtari);
    // A factor of 0 means "no factor", not "no concrete": the base quantity is then used as it is.
    const float q = basMath::RoundAtUnit(factor != 0.0f ? basMath::Multiply2(n, factor) : n, 0.001f);
    // Kind 0 falls outside the price columns, so the price becomes undefined, and the line below
    // gets no name for the concrete.
    const int32_t u = priceAt(base_.PourPriceIndex, k);
    const typPRICE_PARTS* row = k >= 1 ? partsRow(basF_PRICE::FindPartsIndex(30, k)) : nullptr;
    // Slot 3 holds the material money, which GetZappiKingaku hands on as one of the possible bases
    // of the misc expense.
    lngKindKingaku[3] = basMath::GetKingaku(q, u);
    base_.AddAmt(2, zappi, QStringLiteral("材料費"), QString(), table.usrUnit.strTani, q, u, kLngUnset,
                 row ? row->PartsPrintName : QString(), kSglUnset, kSglUnset, -1, 0);
}

// --- totals and subtotals

namespace {

QString perUnitRemark(float quantity, int32_t money, const QString& unit)
{
    // For a quantity of 1 the unit price would only repeat the total. The negated test also leaves
    // out a quantity that is not a number.
    if (!(quantity > 1.0f))
        return QString();
    const int32_t tanka = basMath::GetTanka(quantity, money);
    // A price of 2500 for the unit m^2 reads "1m^2当り=2,500円". When the price has no text, the
    // number is left out and the words around it stay.
    const QString text = basMath::LngToText(tanka);
    return QStringLiteral("1") + unit + QStringLiteral("当り=")
        + (text.isEmpty() ? QString() : vb::Format(static_cast<double>(tanka), QStringLiteral("###,##0")))
        + QStringLiteral("円");
}

} // namespace

// One total or subtotal line over the siblings of the last line (level 0:
// over the stage).
static void closingLine(clsDevoBase& base, const QString& name, bool remarks, uint8_t level, const QString& unit,
                        float quantity, const QString& kikaku, uint8_t tag)
{
    // Without kept lines there is nothing to sum up. The money is not lost, since the slots are
    // filled independently of the lines.
    if (base.WithItem == 0)
        return;
    int32_t money;
    float construct;
    float calendar;
    if (level == 0) {
        money = base.GetStepTotal();
        construct = base.GetStepConstructTotal();
        calendar = base.GetStepConstructCalenderTotal();
    } else {
        AmountPtr last;
        // The three sums are separate walks that take the same pointer by reference; it is emptied
        // in between so that each begins from the same state.
        money = base.GetSubTotal(0, last);
        last.reset();
        construct = base.GetSubConstructTotal(0, last);
        last.reset();
        calendar = base.GetSubConstructCalenderTotal(0, last);
    }
    base.AddAmtGene(level, 0, name, kikaku, unit, quantity, kLngUnset, money,
                    remarks ? perUnitRemark(quantity, money, unit) : QString(), kSglUnset, construct, calendar, -1,
                    tag);
}

// A total differs from a subtotal only in its name and in the remark with the price per unit.
void clsDevoFrame::AddGoukeiLine(uint8_t level, const QString& unit, float quantity, const QString& kikaku, uint8_t tag)
{
    closingLine(base_, totalName(), true, level, unit, quantity, kikaku, tag);
}

void clsDevoFrame::AddSyoukeiLine(uint8_t level, const QString& unit, float quantity, const QString& kikaku,
                                  uint8_t tag)
{
    closingLine(base_, subtotalName(), false, level, unit, quantity, kikaku, tag);
}

// Adds the total and returns its money: for level 0 read from the line just added, otherwise from
// the base's unit price. It returns 0 when no lines are kept, so that 0 must not be taken for a
// price.
int32_t clsDevoFrame::AddGoukeiTanka(uint8_t level, const QString& unit, float quantity, const QString& kikaku)
{
    if (base_.WithItem == 0)
        return 0;
    AddGoukeiLine(level, unit, quantity, kikaku, 0);
    if (level != 0)
        return base_.KoujiTanka();
    const AmountPtr last = base_.GetAmtCol()->LastItem();
    return last ? last->lngKingaku : kLngUnset;
}

void clsDevoFrame::AddItemGoukei(uint8_t level, const QString& unit, float quantity, const QString& kikaku, uint8_t tag,
                                 int32_t& tanka)
{
    // Set before the early return, so the caller gets a defined value even when no line is added.
    tanka = 0;
    if (base_.WithItem == 0)
        return;
    AddGoukeiLine(level, unit, quantity, kikaku, tag);
    tanka = base_.KoujiTanka();
}

// --- misc expense

// The misc line shows the money that enters the item or stage it closes, so
// that the lines of a breakdown or stage add up to the unit price and the
// stage money that every other view of the estimate reads.
void clsDevoFrame::AddZappiLine(uint8_t level, const typBUGA_ZAPPI& setting, uint8_t tag, const QString& name,
                                int32_t money)
{
    if (base_.WithItem == 0)
        return;
    base_.AddAmt(level, 0, name, QString(), QStringLiteral("式"), 1.0f, kLngUnset, money,
                 miscexpense::remarks(setting), -1.0f, kSglUnset, -1, tag);
}

int32_t clsDevoFrame::AddZappiGoukei(uint8_t level, const typBUGA_ZAPPI& setting, int32_t money, const QString& unit,
                                     float quantity, const QString& kikaku, uint8_t tag)
{
    if (base_.WithItem == 0)
        return 0;
    // The misc line has to come before the total, which sums the lines already there. It takes the
    // given tag and the total the next one, so the caller must keep tag + 1 free.
    AddZappiLine(level, setting, tag, QStringLiteral("諸雑費"), money);
    AddGoukeiLine(level, unit, quantity, kikaku, static_cast<uint8_t>(tag + 1));
    return base_.KoujiTanka();
}

int32_t clsDevoFrame::AddZappiSyoukei(uint8_t level, const typBUGA_ZAPPI& setting, int32_t money,
                                      const QString& unit, float quantity, const QString& kikaku, uint8_t tag)
{
    if (base_.WithItem == 0)
        return 0;
    // Same order and numbering as with the total, but closed by a subtotal: after misc item 5 the
    // subtotal is number 6.
    AddZappiLine(level, setting, tag, QStringLiteral("諸雑費"), money);
    AddSyoukeiLine(level, unit, quantity, kikaku, static_cast<uint8_t>(tag + 1));
    return base_.KoujiTanka();
}

int32_t clsDevoFrame::GetZappiKingaku(const typBUGA_ZAPPI& setting) const
{
    // Call this after the kind slots of the item are filled. Depending on the setting, the rate
    // applies to a base made from slots 1 to 3 or the sum of all kinds.
    const auto& s = lngKindKingaku;
    return miscexpense::money(setting.sglRitu,
                              miscexpense::baseAmount(setting, s[1], s[2], s[3], SumKindKingaku()));
}

int32_t clsDevoFrame::GetZappiKingakuItem(const typBUGA_ZAPPI& setting) const
{
    // The base is the sum of all item slots, so this has to run after the items are priced and
    // before the result goes into its own slot, as the Koala plate does with slot 5. Otherwise the
    // misc expense would count itself.
    return miscexpense::money(setting.sglRitu, SumItemKingaku());
}

// --- the stage tail and the back-fill item

void clsDevoFrame::AddUragomeItem(const typBUGA_ZAPPI& setting, uint8_t m, uint8_t s, uint8_t b, uint8_t t)
{
    if (!IsUragome()) {
        // The stage total carries the total item's number, which the roll-up
        // looks for.
        if (base_.WithItem != 0) {
            // Without back-fill the subtotal and back-fill numbers are skipped: for the Koala
            // plate the misc line is 5 and the total 8. The caller must have stored the misc money
            // in slot m before.
            AddZappiLine(1, setting, m, QStringLiteral("諸雑費"), lngItemKingaku[m]);
            AddGoukeiLine(1, strItemTani.at(t), 1.0f, QString(), t);
        }
        return;
    }
    // With back-fill the misc expense closes the work before it: for the Koala plate misc 5,
    // subtotal 6, back-fill 7 and total 8. The back-fill money is thus not part of the misc base.
    AddZappiSyoukei(1, setting, lngItemKingaku[m], strItemTani.at(s), kSglUnset, QString(), m);
    // The rate is a percentage of the frames: 50 % of 12 frames gives 6. The next line discards
    // the result when the number of frames is undefined.
    const float q = static_cast<float>(UragomeRitu()) * sglAncNumR / 100.0f;
    const float qty = sglAncNumR == kSglUnset ? kSglUnset : q;
    QString z, k;
    // Fills z and k as well. If no size class fits, z stays empty and the remark says that the
    // length is out of range.
    const int32_t u = GetUragomeTanka(z, k);
    const float d = GetUragomeDay();
    const QString remarks = (z.isEmpty() ? QStringLiteral("L=範囲外") : QStringLiteral("L=") + z + QStringLiteral("cm以下"))
        + QStringLiteral("、施工率") + QString::number(UragomeRitu()) + QStringLiteral("%");
    base_.AddAmt(1, 0, strItemName.at(b), k, strItemTani.at(b), qty, u, kLngUnset, remarks, d, kSglUnset, -1, b);
    lngItemKingaku[b] = basMath::GetKingaku(qty, u);
    sglItemDay[b] = GetItemDay(qty, d);
    int32_t unused = 0;
    // The total line is what counts here; the unit price it hands back is not used.
    AddItemGoukei(1, strItemTani.at(t), 1.0f, QString(), t, unused);
}

namespace {

// The section length in whole centimetres; false when undefined.
bool sectionCm(float l, int32_t& a)
{
    if (l == kSglUnset)
        return false;
    // Metres to centimetres, rounded and not cut off: 0.35 as a float is slightly below 0.35 and
    // must still give 35.
    a = vb::CLng(static_cast<double>(l) * 100.0);
    return true;
}

// The first of the five registered rows (87, shape class, …) whose upper
// length reaches a; -1 when none or when a row's length is no whole number
// (*bad set), the walk stopping at the first row of another key.
int registeredClass(int16_t c, int32_t a, QString* name, bool* bad)
{
    const PriceInfoRecord& p = state().priceInfo;
    const int16_t r = basF_PRICE::FindStddIndex(87, c, 1);
    if (r == 0)
        return -1;
    // The position j is also the row offset in the price table, so a row with an empty name is
    // passed over but still counted.
    for (int j = 0; j <= 4; ++j) {
        const int idx = r + j;
        if (idx > p.StddCount())
            return -1;
        const typPRICE_STDD& row = p.Stdd[static_cast<std::size_t>(idx)];
        if (row.MtCode != 87 || row.StddCode1 != c)
            return -1;
        if (row.StddName.isEmpty())
            continue;
        int32_t upper = 0;
        if (!wholeNumber(row.StddName, upper)) {
            *bad = true;
            return -1;
        }
        // The limit is inclusive and the first match wins: with classes 50 and 100, a length of 50
        // takes the first and 51 the second. The rows must therefore be in ascending order.
        if (upper >= a) {
            if (name)
                *name = row.StddName;
            return j;
        }
    }
    return -1;
}

} // namespace

// Price of the back-fill for the largest section size. Type 0 takes it from the registered tables
// by shape class, length class and mortar height; other types take it from the five sizes of the
// settings.
int32_t clsDevoFrame::GetUragomeTanka(QString& sizeText, QString& kikakuText) const
{
    int32_t a = 0;
    if (!sectionCm(GetMaxSize(), a))
        return kLngUnset;
    if (UragomeTankaType() == 0) {
        const int16_t c = basDorEred::GetFrameShapeClass(intNo(), intStdd1());
        const int16_t h = MortarHIndex();
        // The height index counts from 0 and becomes price column h + 1, so 29 is the highest that
        // still has a column.
        if (c < 1 || c > 3 || h < 0 || h > 29)
            return kLngUnset;
        QString name;
        bool bad = false;
        const int j = registeredClass(c, a, &name, &bad);
        if (j < 0)
            return kLngUnset;
        // Set before the price is looked up, so the remark can name the size class even when the
        // price is missing.
        sizeText = name;
        const int16_t pr = basF_PRICE::FindPartsIndex(87, 1);
        const typPRICE_PARTS* part = pr > 0 ? partsRow(pr + h) : nullptr;
        kikakuText = QStringLiteral("t=") + ((part && part->MtCode == 87) ? part->PartsName : QString())
            + QStringLiteral("cm");
        const int16_t p = basF_PRICE::FindPriceIndex(87, c, 1);
        if (p == 0)
            return kLngUnset;
        const PriceInfoRecord& rec = state().priceInfo;
        const int row = p + j;
        // The offset j was found in another table, so the price row must be checked to belong to
        // the same shape class; otherwise a neighbouring class would be priced.
        if (row > rec.PriceCount() || rec.Price[static_cast<std::size_t>(row)].MtCode != 87
            || rec.Price[static_cast<std::size_t>(row)].StddCode1 != c)
            return kLngUnset;
        return priceAt(static_cast<int16_t>(row), h + 1);
    }
    for (int j = 1; j <= 5; ++j) {
        const int32_t size = UragomeSize(j);
        // Sizes not set or too small are passed over. As the first that fits is taken, the sizes
        // need ascending order.
        if (size == kHanUnsetLong || size < a)
            continue;
        const int32_t tanka = UragomeTanka(j);
        // The fitting size decides: when it has no price the result is undefined, and no larger
        // size is tried in its place.
        if (tanka == kHanUnsetLong || tanka == kLngUnset)
            return kLngUnset;
        sizeText = QString::number(size);
        kikakuText = QStringLiteral("t=") + QString::number(MortarH()) + QStringLiteral("cm");
        return tanka;
    }
    return kLngUnset;
}

// Days per back-fill unit, chosen by the same type and size as the price. Type 0 reads the outputs
// from the rate table, whose limits differ from those of the price table, so a price can exist
// without a day rate.
float clsDevoFrame::GetUragomeDay() const
{
    int32_t a = 0;
    if (!sectionCm(GetMaxSize(), a))
        return kSglUnset;
    if (UragomeTankaType() == 0) {
        const int16_t c = basDorEred::GetFrameShapeClass(intNo(), intStdd1());
        const typBUGA_ZABUTON& z = state().bugaData.BugaH.usrZabuton;
        const int16_t h = MortarHIndex();
        if (c < 1 || c > 3 || h < 0 || h > z.intHeight)
            return kSglUnset;
        const typBUGA_ZABUTONTYPE& t = z.usrType[static_cast<std::size_t>(c - 1)];
        // Stays 0 when no size reaches the length, which GetDayRate turns into an undefined rate.
        float x = 0.0f;
        for (int j = 0; j <= z.intSize && static_cast<std::size_t>(j) < t.sglSize.size(); ++j) {
            // The sizes are in centimetres, like a, with the limit inclusive.
            if (t.sglSize(j) >= static_cast<float>(a)) {
                x = t.sglDay(j, h);
                break;
            }
        }
        return GetDayRate(x);
    }
    for (int j = 1; j <= 5; ++j) {
        const int32_t size = UragomeSize(j);
        if (size == kHanUnsetLong || size < a)
            continue;
        const float d = UragomeDayConstruct(j);
        // Two markers for "undefined" can arrive here, and both are turned into the one the day
        // sums test for.
        if (d == vb::UnsetSingle || d == kSglUnset)
            return kSglUnset;
        return GetDayRate(d);
    }
    return kSglUnset;
}

} // namespace qost
