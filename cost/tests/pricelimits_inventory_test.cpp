// The unit-price file held to the price editors' cells on reading: every
// declared field (the unit prices, the back-fill plate sizes, every cell of
// the material-information pages) is tried with a value outside its
// declaration in the delivered file, which must then be refused whole,
// naming the item and the range, with the record read into left as it was.

#include "cost_support.h"

#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/files/pricefile.h"
#include "cost/files/pricelimits.h"
#include "cost/files/zaiinfopages.h"
#include "cost/records/costmarkers.h"

#include "platform/grid/sheetinput.h"

#include <QFile>

#include <cmath>
#include <functional>

namespace qost {

namespace {

using namespace basF_PRICE;

const QString kCurrent = QString::fromLatin1(kHeader);

// The page tables keep their names as const char*. Both these and the literals in this test go
// through here as UTF-8, so that they compare correctly with the reader's messages.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Reads the bytes directly instead of through LoadPriceFile, so the shared state is not touched. A
// function that returns a value cannot use ASSERT, so a failed read still returns a record; the
// caller checks that it has prices.
PriceInfoRecord deliveredRecord()
{
    QFile f(costtest::binDir() + QStringLiteral("/DorEred/Default/Tanka.t131"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    PriceInfoRecord record;
    QString error;
    EXPECT_EQ(ReadPriceBytes(f.readAll(), kCurrent, record, nullptr, &error), 0) << error.toStdString();
    return record;
}

// Why the reader refuses the file written from the record, empty when it
// reads it; a refused file leaves the record read into as it was.
QString refusalOf(const PriceInfoRecord& record, const PriceInfoRecord& kept)
{
    // Starts from a copy of the kept record so that a partial read shows up as a difference.
    // HeaderRead is compared as well.
    PriceInfoRecord out = kept;
    QString error;
    const int16_t r = ReadPriceBytes(WritePriceBytes(kCurrent, record), kCurrent, out, nullptr, &error);
    if (r != 0) {
        EXPECT_EQ(out, kept) << error.toStdString();
    }
    // An empty text means "read". A refusal without a message would look like an accepted file to
    // the callers, so the reader has to give a reason whenever it refuses.
    return r == 0 ? QString() : error;
}

// A declared field counts as tried or as skipped, and the test ends by checking that the two add
// up to fields. That way a field cannot drop out unnoticed.
struct Tally {
    int fields = 0, tried = 0;
    QStringList skipped;
};

} // namespace

TEST(PriceLimitsInventory, EveryDeclaredFieldIsHeldOnReading)
{
    const PriceInfoRecord delivered = deliveredRecord();
    ASSERT_GT(delivered.PriceCount(), 0);
    // The unchanged file must be accepted first; otherwise the refusals below could come from
    // something other than the value under test.
    ASSERT_TRUE(refusalOf(delivered, delivered).isEmpty());
    Tally t;

    // Tries the bad values in one stored value; every refusal names all of
    // the words.
    auto tryField = [&](const QString& field, const std::function<void(PriceInfoRecord&, double)>& set,
                        std::initializer_list<double> bad, const QStringList& words) {
        // Counts the field once, however many bad values follow. The ASSERT below leaves only this
        // lambda, so after a failure the remaining fields are still tried.
        ++t.tried;
        for (double v : bad) {
            // Takes a fresh copy for each value, so that the file never holds more than one bad
            // cell and the message can only be about that one.
            PriceInfoRecord r = delivered;
            set(r, v);
            const QString error = refusalOf(r, delivered);
            ASSERT_FALSE(error.isEmpty()) << field.toStdString() << " " << v << " taken";
            for (const QString& w : words)
                EXPECT_TRUE(error.contains(w)) << field.toStdString() << " " << v << ": no \"" << w.toStdString()
                                               << "\" in " << error.toStdString();
        }
    };

    // Unit prices 1..30: whole yen 0..9999999, in a row whose material names
    // that price column (named by its number where no material does).
    for (int k = 1; k <= 30; ++k) {
        ++t.fields;
        const QString field = QStringLiteral("単価 %1").arg(k);
        // 0 means no row found yet, which works because real rows start at index 1. The loop stops
        // at the first row whose material has a part numbered k and whose standard is listed,
        // since the message can then name both.
        std::size_t row = 0;
        for (std::size_t i = 1; i < delivered.Price.size() && !row; ++i) {
            const typPRICE_UNIT& p = delivered.Price[i];
            if (FindPartsIndex(delivered, p.MtCode, uint8_t(k)) > 0
                && FindStddIndex(delivered, p.MtCode, p.StddCode1, p.StddCode2) > 0)
                row = i;
        }
        QStringList words{u("0～9999999 の整数")};
        if (row) {
            const typPRICE_UNIT& p = delivered.Price[row];
            words << delivered.Mt[std::size_t(FindMtIndex(delivered, p.MtCode))].MtName
                  << delivered.Parts[std::size_t(FindPartsIndex(delivered, p.MtCode, uint8_t(k)))].PartsName
                  << delivered.Stdd[std::size_t(FindStddIndex(delivered, p.MtCode, p.StddCode1, p.StddCode2))].StddName;
        } else {
            // No material names this column, so any row will do and the message must give the
            // column number. The closing bracket belongs to the search text: "単価 1" alone would
            // also match "単価 11".
            row = 1;
            words << QStringLiteral("単価 %1）").arg(k);
        }
        // The two values lie one step outside the range on either side: 9999999 + 1 and 0 - 1.
        tryField(field, [&](PriceInfoRecord& r, double v) { r.Price[row].Price[std::size_t(k)] = int32_t(v); },
                 {10000000, -1}, words);
    }

    // The plate sizes of the back-fill prices: whole centimetres 1..9999.
    {
        ++t.fields;
        const int16_t s = FindStddIndex(delivered, 87, 1, 1);
        ASSERT_GT(s, 0);
        // The size is stored as text in the standard's name, so there are four ways to be wrong:
        // below 1, above 9999, not whole, and not a number.
        for (const char* bad : {"0", "10000", "12.5", "L"}) {
            PriceInfoRecord r = delivered;
            r.Stdd[std::size_t(s)].StddName = QString::fromLatin1(bad);
            const QString error = refusalOf(r, delivered);
            EXPECT_TRUE(error.contains(u("受圧板寸法")) && error.contains(QStringLiteral("「%1」").arg(bad))
                        && error.contains(u("1～9999 の整数")))
                << bad << ": " << error.toStdString();
        }
        ++t.tried;
    }

    // Every cell of the material-information pages.
    for (const zaiinfo::Page& page : zaiinfo::pages()) {
        for (const zaiinfo::Slot& slot : page.materials) {
            const zaiinfo::SlotRows rows = zaiinfo::slotRows(delivered, slot);
            // One common form for the different kinds of cell on a page. comm chooses between the
            // material's common row and its first row per standard, and value is the index into
            // Value, counted from 1.
            struct Field {
                QString item;
                bool comm;
                int value;
                double minimum, maximum;
                int decimals;
            };
            std::vector<Field> fields;
            for (const zaiinfo::CommRow& c : slot.comm)
                fields.push_back({u(c.item), true, c.value, c.format.minimum, c.format.maximum, c.format.decimals});
            if (slot.pour > 0)
                fields.push_back({u("注入材"), true, 1, 0, double(slot.pour), 0});
            // A choice takes 0 up to and including the number of entries, but a list in a
            // per-standard row stops one lower. With three entries the first allows 0 to 3 and the
            // second 0 to 2.
            for (const zaiinfo::Choice& c : slot.choices)
                fields.push_back({u(c.label), true, c.value, 0, double(c.entries.size()), 0});
            if (slot.special == zaiinfo::Special::NM)
                for (int col = 1; col <= 2; ++col)
                    for (int r = 1; r <= 2; ++r) {
                        const zaiinfo::NumberFormat f = zaiinfo::nmGravFormat(col);
                        fields.push_back({u(r == 1 ? "スミクレー" : "ベントナイト"), true, zaiinfo::nmGravValue(col, r),
                                          f.minimum, f.maximum, f.decimals});
                    }
            if (slot.special == zaiinfo::Special::RsiFU || slot.special == zaiinfo::Special::RsiKS)
                for (int col = 1; col <= 4; ++col)
                    for (int r = 1; r <= 2; ++r) {
                        const zaiinfo::NumberFormat f = zaiinfo::rsiPourFormat();
                        fields.push_back({u("1ステップ値の注入量の目安"), true, zaiinfo::rsiPourValue(col, r), f.minimum,
                                          f.maximum, f.decimals});
                    }
            // The position in slot.each decides where the value is stored: entry i belongs to
            // Value[i + 1]. Reordering the entries would therefore change which stored value each
            // cell is checked against.
            for (std::size_t i = 0; i < slot.each.size(); ++i) {
                const zaiinfo::EachRow& e = slot.each[i];
                if (e.listEntries.isEmpty())
                    fields.push_back({u(e.item), false, int(i) + 1, e.format.minimum, e.format.maximum, e.format.decimals});
                else
                    fields.push_back({u(e.item), false, int(i) + 1, 0, double(e.listEntries.size() - 1), 0});
            }
            for (const Field& f : fields) {
                ++t.fields;
                const QString name = QStringLiteral("%1 %2 値 %3").arg(u(page.name), f.item).arg(f.value);
                const int16_t row = f.comm ? rows.comm : rows.firstEach;
                // Without a row in the delivered file there is nothing to change, so the field is
                // recorded as skipped and printed at the end.
                if (row <= 0) {
                    t.skipped << name + u(": 納品ファイルにこの材料の行がない");
                    continue;
                }
                // The smallest step the cell can show: 0.1 for one decimal, 1 for none. For the
                // range 0.0 to 9.9 the values tried are 10.0 and -0.1.
                const double step = std::pow(10.0, -f.decimals);
                QStringList words{u(page.name), f.item, pricelimits::RangeText(f.minimum, f.maximum, f.decimals)};
                if (!f.comm) {
                    // A message about a per-standard row must also name the standard, because the
                    // item alone would fit several rows.
                    const typPRICE_ZAIINFO& z = delivered.ZaiInfo[std::size_t(row)];
                    words << delivered.Stdd[std::size_t(FindStddIndex(delivered, z.MtCode, z.StddCode1, z.StddCode2))]
                                 .StddName;
                }
                tryField(name,
                         [&](PriceInfoRecord& r, double v) {
                             r.ZaiInfo[std::size_t(row)].Value[std::size_t(f.value)] = float(v);
                         },
                         {f.maximum + step, f.minimum - step}, words);
            }
        }
    }
    std::printf("unit-price file: %d declared fields, %d tried, %d skipped\n", t.fields, t.tried, int(t.skipped.size()));
    for (const QString& s : t.skipped)
        std::printf("  skipped %s\n", qPrintable(s));
    EXPECT_EQ(t.fields, t.tried + t.skipped.size());

    // Limits as the editors' pages state them, a value on each side, and the
    // delivered values that lie outside their cells: more decimals than a
    // cell shows are judged at its decimals, the range on the stored value;
    // GRASP's shotcrete kind loads only as delivered.
    struct Case {
        int16_t mt, s1, s2;
        uint8_t comm;
        int value;
        float v;
        bool taken;
    };
    // Some pairs to note: for material 84, 0.05 is taken although the cell shows one decimal,
    // while for 59 it is below the minimum. Material 27 takes 2 and 4 but not 3, a choice must be
    // whole (1.5 is refused), and the not-set marker is taken while NaN is refused.
    const Case cases[] = {
        {84, 1, 1, 0, 1, 9.9f, true},    {84, 1, 1, 0, 1, 10.0f, false},  {84, 1, 1, 0, 1, 0.05f, true},
        {84, 1, 1, 0, 1, -0.1f, false},  {88, 1, 1, 0, 2, 0.45f, true},   {88, 1, 1, 0, 2, 9.95f, false},
        {59, 1, 0, 0, 1, 0.1f, true},    {59, 1, 0, 0, 1, 0.05f, false},  {17, 1, 1, 0, 2, 99, true},
        {17, 1, 1, 0, 2, 100, false},    {17, 0, 0, 1, 2, 999, true},     {17, 0, 0, 1, 2, 1000, false},
        {63, 0, 0, 1, 2, 10, true},      {63, 0, 0, 1, 2, 10.001f, false}, {77, 0, 0, 1, 7, 99, true},
        {77, 0, 0, 1, 7, 100, false},    {27, 0, 0, 1, 1, 4, true},       {27, 0, 0, 1, 1, 3, false},
        {27, 0, 0, 1, 1, 2, true},       {5, 0, 0, 1, 2, 2, true},        {5, 0, 0, 1, 2, 3, false},
        {5, 0, 0, 1, 2, 1.5f, false},    {56, 1, 1, 0, 3, 4, true},       {56, 1, 1, 0, 3, 5, false},
        {56, 1, 1, 0, 1, kSglUnset, true}, {56, 1, 1, 0, 1, std::nanf(""), false},
    };
    for (const Case& c : cases) {
        PriceInfoRecord r = delivered;
        const int16_t i = FindZaiInfoIndex(r, c.mt, c.s1, c.s2, c.comm);
        ASSERT_GT(i, 0) << c.mt << " " << c.s1 << " " << c.s2;
        r.ZaiInfo[std::size_t(i)].Value[std::size_t(c.value)] = c.v;
        // Asks the check directly, without writing a file, so the exact float is judged and not
        // its text form.
        EXPECT_EQ(pricelimits::PriceRefusal(r).isEmpty(), c.taken) << c.mt << " value " << c.value << " = " << c.v;
    }
    const int16_t labour = FindPriceIndex(delivered, 28, 0, 0);
    ASSERT_GT(labour, 0);
    // The not-set marker is accepted beside the range 0 to 9999999, but -1 is not, so negative
    // numbers in general do not count as "not set".
    for (const auto& [v, taken] : {std::pair{9999999, true}, {0, true}, {kLngUnset, true}, {10000000, false}, {-1, false}}) {
        PriceInfoRecord r = delivered;
        r.Price[std::size_t(labour)].Price[1] = v;
        EXPECT_EQ(pricelimits::PriceRefusal(r).isEmpty(), taken) << v;
    }
}

class PriceLimitsLoad : public costtest::CostFixture {};

TEST_F(PriceLimitsLoad, DeliveredFilesLoadAndADamagedCopyLeavesTheRecordAndNamesTheCell)
{
    copyDefault(QStringLiteral("Tanka.t131"));
    QString error;
    ASSERT_EQ(LoadPriceFile(QStringLiteral("Tanka.t131"), &error), 0) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    const PriceInfoRecord before = state().priceInfo;
    // 0.05 has more decimals than its cell shows and must be loaded as it is, without rounding to
    // 0.1 or 0.0.
    EXPECT_EQ(before.ZaiInfo[std::size_t(FindZaiInfoIndex(84, 1, 1, 0))].Value[1], 0.05f);

    PriceInfoRecord damaged = deliveredRecord();
    damaged.ZaiInfo[std::size_t(FindZaiInfoIndex(damaged, 84, 1, 1, 0))].Value[1] = 12.5f;
    writeFile(QStringLiteral("Bad.t131"), WritePriceBytes(kCurrent, damaged));
    EXPECT_EQ(LoadPriceFile(QStringLiteral("Bad.t131"), &error), -1);
    // The expected text includes the row number 213 and the value number 1. If rows are added to
    // or removed from the delivered file ahead of this one, the number here has to change with
    // them.
    EXPECT_EQ(error, u("単価ファイル「Bad.t131」：「材料情報設定」の「KPアンカー」、規格別設定の「防錆剤使用量」、規格「KP12.7-1」"
                       "（材料情報 213 行目の値 1）の値「12.5」は 0.0～9.9（小数点以下 1 桁まで）の範囲にありません。"));
    // The whole record can be compared, HeaderRead included, because both files carry the same
    // header.
    EXPECT_EQ(state().priceInfo, before);

    // The merge file of the older files' conversion brings rows that every
    // converted file then holds.
    QFile merge(costtest::binDir() + QStringLiteral("/DorEred/AddTankaV1102.tnk"));
    ASSERT_TRUE(merge.open(QIODevice::ReadOnly));
    PriceTables tables;
    ASSERT_EQ(ReadPriceTablesBytes(merge.readAll(), tables), 0);
    // Makes sure the tables were really filled, since an empty set of rows would pass the next
    // check without proving anything.
    EXPECT_GT(tables.ZaiInfoCount(), 0);
    EXPECT_EQ(pricelimits::PriceRefusals(tables), QStringList{});
}

} // namespace qost
