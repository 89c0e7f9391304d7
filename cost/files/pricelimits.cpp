/*
 * Holds the tables of a unit-price file to the ranges of their editor cells and words a Japanese
 * refusal for each stored value that does not fit. PriceRefusals goes through the prices, then the
 * plate-size names, then the material information, whose cells ZaiValueCells derives from the
 * editor's page table and the rows the file has. Values marked as not set are skipped before the
 * range is judged, and the delivered exceptions are asked only after the range has failed.
 * PriceBlock and PlateSizeBlock give the first two ranges as column limits.
 */
#include "cost/files/pricelimits.h"

#include "cost/engine/basmath.h"
#include "cost/files/pricefile.h"
#include "cost/files/zaiinfopages.h"
#include "cost/records/costmarkers.h"

#include "platform/grid/sheetinput.h"

#include <cmath>

namespace qost::pricelimits {

namespace {

using grid::ColumnLimit;

constexpr double kPriceMax = 9999999;
constexpr int16_t kBackFill = 87; // ざぶとんわく裏込め工: plate sizes as standard names

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// The text of a stored value as a refusal quotes it, and whether it lies in
// the range. The value is taken as the shortest text that gives it back, so
// that 0.45 stored as a float is 0.45 and not 0.4499999.
bool inRange(double value, double minimum, double maximum, bool whole, QString& text)
{
    // NaN and infinity skip the number parser, so n stays empty and they are refused, quoted in
    // Qt's own spelling. A finite value is compared as the number read back from its text, not as
    // the widened float, so 0.45 still meets a limit of exactly 0.45.
    const bool finite = std::isfinite(value);
    text = finite ? basMath::SglToText(float(value)) : QStringLiteral("%1").arg(value);
    const std::optional<double> n = finite ? grid::plainNumber(text) : std::nullopt;
    // PriceRefusals passes a cell's list flag as whole: 1.5 fails in a list of 0 to 2 but passes
    // in a number cell of 0 to 99.
    return n && *n >= minimum && *n <= maximum && (!whole || *n == std::floor(*n));
}

QString priceText(int32_t v)
{
    return QString::number(v);
}

// Index 0 counts as not found here and in the two lookups below. A missing row or an empty name
// falls back to the bare code, so the refusal can still say which material is meant.
QString mtName(const PriceTables& t, int16_t mtCode)
{
    const int16_t i = basF_PRICE::FindMtIndex(t, mtCode);
    return i > 0 && !t.Mt[std::size_t(i)].MtName.isEmpty() ? t.Mt[std::size_t(i)].MtName
                                                            : QStringLiteral("材料コード %1").arg(mtCode);
}

QString stddName(const PriceTables& t, int16_t mtCode, int16_t s1, int16_t s2)
{
    const int16_t i = basF_PRICE::FindStddIndex(t, mtCode, s1, s2);
    return i > 0 && !t.Stdd[std::size_t(i)].StddName.isEmpty() ? t.Stdd[std::size_t(i)].StddName
                                                              : QStringLiteral("規格コード %1-%2").arg(s1).arg(s2);
}

// k is the number of the price within its row, 1 to 30, so the narrowing to uint8_t loses nothing.
QString partsName(const PriceTables& t, int16_t mtCode, int k)
{
    const int16_t i = basF_PRICE::FindPartsIndex(t, mtCode, uint8_t(k));
    return i > 0 && !t.Parts[std::size_t(i)].PartsName.isEmpty() ? t.Parts[std::size_t(i)].PartsName
                                                                 : QStringLiteral("単価 %1").arg(k);
}

QString refusal(const QString& where, const QString& text, const QString& range)
{
    // The three-argument arg fills all places in one pass, so a "%1" inside a quoted name or value
    // is not taken for a place to fill.
    return QStringLiteral("%1の値「%2」は %3の範囲にありません。").arg(where, text, range);
}

// Material, both standard codes, value number and text must all agree. The text is the one inRange
// produced, so the comparison depends on how that function writes numbers.
bool isDelivered(const typPRICE_ZAIINFO& row, int value, const QString& text)
{
    for (const DeliveredZaiValue& d : DeliveredZaiValues())
        if (d.mtCode == row.MtCode && d.stdd1 == row.StddCode1 && d.stdd2 == row.StddCode2 && d.value == value
            && text == QLatin1String(d.text))
            return true;
    return false;
}

} // namespace

grid::ColumnLimit PriceBlock(int col1, int col2)
{
    return ColumnLimit::number(col1, col2, 0, kPriceMax, 0);
}

// Starts at 1, where prices start at 0. PriceRefusals reads minimum and maximum from this block,
// so a change here moves the editor's range and the file check together.
grid::ColumnLimit PlateSizeBlock(int col1, int col2)
{
    return ColumnLimit::number(col1, col2, 1, 9999, 0);
}

const std::vector<DeliveredZaiValue>& DeliveredZaiValues()
{
    // The delivered unit-price file gives these outside the declaration of
    // the cell that shows them; they load as delivered.
    static const std::vector<DeliveredZaiValue> values = {
        // GRASP's RC plate shotcrete: 4, "モルタル(アンカー)" of the four
        // concrete kinds, in the two-entry list "コンクリート", "モルタル".
        {27, 0, 0, 1, "4"},
    };
    return values;
}

// Each cell's row is an index into the ZaiInfo of the tables passed in, so the result fits those
// tables only while their rows stay in place. Slots whose rows the file lacks add no cells.
std::vector<ZaiValueCell> ZaiValueCells(const PriceTables& t)
{
    std::vector<ZaiValueCell> out;
    for (const zaiinfo::Page& page : zaiinfo::pages()) {
        for (const zaiinfo::Slot& s : page.materials) {
            QString title = QStringLiteral("「材料情報設定」の「%1」").arg(u(page.name));
            if (s.frame)
                title += QStringLiteral("（%1）").arg(u(s.frame));
            const zaiinfo::SlotRows rows = zaiinfo::slotRows(t, s);
            auto add = [&](std::size_t row, int value, const QString& what, double lo, double hi, int dec,
                           bool list = false) {
                out.push_back({title + what, row, value, lo, hi, dec, list});
            };
            if (rows.comm > 0) {
                const std::size_t c = std::size_t(rows.comm);
                for (const zaiinfo::CommRow& r : s.comm)
                    add(c, r.value, QStringLiteral("、全規格共通設定の「%1」").arg(u(r.item)), r.format.minimum,
                        r.format.maximum, r.format.decimals);
                // Lists store the entry chosen as its index + 1, 0 for none.
                if (s.pour > 0)
                    add(c, 1, u("、注入材の選択"), 0, s.pour, 0, true);
                // The upper limit is the number of entries, not one less: a choice of two entries
                // may hold 0, 1 or 2.
                for (const zaiinfo::Choice& ch : s.choices)
                    add(c, ch.value, QStringLiteral("、「%1」の選択").arg(u(ch.label)), 0, ch.entries.size(), 0, true);
                if (s.special == zaiinfo::Special::NM) {
                    const char* const materials[] = {"スミクレー", "ベントナイト"};
                    const char* const columns[] = {"1m^3当りの重さ", "ロス率"};
                    for (int r = 1; r <= 2; ++r)
                        for (int col = 1; col <= 2; ++col) {
                            const zaiinfo::NumberFormat f = zaiinfo::nmGravFormat(col);
                            add(c, zaiinfo::nmGravValue(col, r),
                                QStringLiteral("、比重調整材配合の「%1」の%2").arg(u(materials[r - 1]), u(columns[col - 1])),
                                f.minimum, f.maximum, f.decimals);
                        }
                }
                // Both RSI grids have two rows of soil kind and four columns of drill diameter,
                // which rsiPourValue maps to values 7 to 14 of the material-wide row.
                if (s.special == zaiinfo::Special::RsiFU || s.special == zaiinfo::Special::RsiKS) {
                    const char* const kinds[] = {"1.0〜1.5 (風化の著しい岩盤)", "1.6〜2.0 (砂質土,粘性土)"};
                    const char* const diameters[] = {"φ90", "φ115", "φ135", "φ145"};
                    const zaiinfo::NumberFormat f = zaiinfo::rsiPourFormat();
                    for (int r = 1; r <= 2; ++r)
                        for (int col = 1; col <= 4; ++col)
                            add(c, zaiinfo::rsiPourValue(col, r),
                                QStringLiteral("、1ステップ値の注入量の目安の「%1」、削孔径 %2")
                                    .arg(u(kinds[r - 1]), u(diameters[col - 1])),
                                f.minimum, f.maximum, f.decimals);
                }
            }
            // firstEach is 0 when the slot has no per-standard rows, and the loop then ends at
            // once. Otherwise every row of the run gets one cell for each grid row, with grid row
            // r, counted from 0, held in value r + 1.
            for (int i = 0; rows.firstEach > 0 && i < rows.eachCount; ++i) {
                const std::size_t z = std::size_t(rows.firstEach + i);
                const typPRICE_ZAIINFO& zr = t.ZaiInfo[z];
                const QString stdd = stddName(t, zr.MtCode, zr.StddCode1, zr.StddCode2);
                for (std::size_t r = 0; r < s.each.size(); ++r) {
                    const zaiinfo::EachRow& e = s.each[r];
                    const QString what = QStringLiteral("、規格別設定の「%1」、規格「%2」").arg(u(e.item), stdd);
                    // A list cell stores the entry's index, 0 the first.
                    if (!e.listEntries.isEmpty())
                        add(z, int(r) + 1, what, 0, e.listEntries.size() - 1, 0, true);
                    else
                        add(z, int(r) + 1, what, e.format.minimum, e.format.maximum, e.format.decimals);
                }
            }
        }
    }
    return out;
}

// Refusals come in table order: prices, plate sizes, material information. With firstOnly the
// function returns at the first one, which spares building the cell list when an earlier table
// already fails.
QStringList PriceRefusals(const PriceTables& t, bool firstOnly)
{
    QStringList out;
    const QString priceRange = RangeText(0, kPriceMax, 0);
    // Row 0 is skipped in this table and the next, in line with index 0 meaning not found in the
    // lookups.
    for (std::size_t i = 1; i < t.Price.size(); ++i) {
        const typPRICE_UNIT& r = t.Price[i];
        for (int k = 1; k <= 30; ++k) {
            const int32_t v = r.Price[std::size_t(k)];
            // The unset mark is negative, so it has to be let through before the range is asked.
            if (v == kLngUnset || (v >= 0 && v <= kPriceMax))
                continue;
            out << refusal(QStringLiteral("「単価設定」の「%1」、項目「%2」、規格「%3」（単価表 %4 行目の単価 %5）")
                               .arg(mtName(t, r.MtCode), partsName(t, r.MtCode, k),
                                    stddName(t, r.MtCode, r.StddCode1, r.StddCode2))
                               .arg(i)
                               .arg(k),
                           priceText(v), priceRange);
            if (firstOnly)
                return out;
        }
    }
    const ColumnLimit plate = PlateSizeBlock(1, 1);
    for (std::size_t i = 1; i < t.Stdd.size(); ++i) {
        const typPRICE_STDD& s = t.Stdd[i];
        // Only back-fill standards carry a size in their name; other materials' names are free
        // text. An empty name is taken as no size.
        if (s.MtCode != kBackFill || s.StddName.isEmpty())
            continue;
        const std::optional<double> n = grid::plainNumber(s.StddName);
        // "200" passes, while "0", "200.5" and any name that is no plain number are refused.
        if (n && *n >= plate.minimum && *n <= plate.maximum && *n == std::floor(*n))
            continue;
        const QString text = s.StddName;
        out << refusal(QStringLiteral("「単価設定」の「%1」、受圧板寸法 L（規格コード %2-%3、規格表 %4 行目）")
                           .arg(mtName(t, s.MtCode))
                           .arg(s.StddCode1)
                           .arg(s.StddCode2)
                           .arg(i),
                       text, RangeText(plate.minimum, plate.maximum, 0));
        if (firstOnly)
            return out;
    }
    for (const ZaiValueCell& c : ZaiValueCells(t)) {
        const typPRICE_ZAIINFO& row = t.ZaiInfo[c.row];
        const float v = row.Value[std::size_t(c.value)];
        // Compared exactly and ahead of inRange, because the unset mark is not a value to be
        // judged.
        if (v == kSglUnset)
            continue;
        QString text;
        // A stored 4 in GRASP's grout list, material 27, fails its range of 0 to 2 and is then
        // taken as a delivered value; a 3 there is refused.
        if (inRange(v, c.minimum, c.maximum, c.list, text) || isDelivered(row, c.value, text))
            continue;
        out << refusal(c.where + QStringLiteral("（材料情報 %1 行目の値 %2）").arg(c.row).arg(c.value), text,
                       RangeText(c.minimum, c.maximum, c.decimals));
        if (firstOnly)
            return out;
    }
    return out;
}

// Gives a null string when all values fit, so callers can test for emptiness.
QString PriceRefusal(const PriceTables& t)
{
    const QStringList r = PriceRefusals(t, true);
    return r.isEmpty() ? QString() : r.first();
}

} // namespace qost::pricelimits
