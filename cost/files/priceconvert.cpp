// Conversion of unit-price files of earlier releases. Both converters work on
// a copy of the record and put it into the library's record only when every
// change could be made, so a file that lacks a row the changes need leaves
// neither a half-changed record nor a written file behind.

#include "cost/files/pricefile.h"
#include "cost/files/pricelimits.h"

#include "cost/engine/coststate.h"
#include "cost/files/costfileio.h"
#include "cost/files/costpaths.h"

#include "common/io/vmfileutil.h"

#include <QFileInfo>

namespace qost::basF_PRICE {

namespace {

// A key row the changes need is missing.
struct MissingRow {};

QString latin1(const char* s)
{
    return QString::fromLatin1(s);
}

// The Find functions give row 0 when a key is absent; this turns that into MissingRow, so a change
// is never applied to row 0.
int16_t need(int16_t row)
{
    if (row <= 0)
        throw MissingRow{};
    return row;
}

// Tables are one-based: element 0 is no data row, so a table of size 5 has rows 1 to 4. Any other
// row ends the conversion with MissingRow instead of an access outside the vector.
template <class Row> Row& rowAt(std::vector<Row>& table, int row)
{
    if (row < 1 || row >= static_cast<int>(table.size()))
        throw MissingRow{};
    return table[static_cast<std::size_t>(row)];
}

void setNames(typPRICE_MT& r, const char* name)
{
    r.MtName = QString::fromUtf8(name);
    r.MtPrintName = r.MtName;
}

template <class Row> void append(std::vector<Row>& dst, const std::vector<Row>& src)
{
    // Skips the unused element 0 of src, which would otherwise land as a stray row in the middle
    // of dst. src must therefore hold at least that element.
    dst.insert(dst.end(), src.begin() + 1, src.end());
}

// --- H22_03

void applyH22Changes(PriceInfoRecord& rec, const PriceTables& merge)
{
    // The merge rows go in first so that the row numbers and key lookups below see the complete
    // tables. Appending at the end leaves the numbers of the existing rows unchanged.
    append(rec.Mt, merge.Mt);
    append(rec.Stdd, merge.Stdd);
    append(rec.Parts, merge.Parts);
    append(rec.Price, merge.Price);
    append(rec.Extra, merge.Extra);
    append(rec.ZaiInfo, merge.ZaiInfo);

    // Category names, by row number.
    setNames(rowAt(rec.Mt, 29), "削孔損耗材料");
    setNames(rowAt(rec.Mt, 72), "削孔損耗材料(SSL永久アンカー)");
    setNames(rowAt(rec.Mt, 79), "繰り返し注入損耗材料(RSIｸﾞﾗｳﾝﾄﾞｱﾝｶｰ)");
    setNames(rowAt(rec.Mt, 30), "コンクリート・モルタル等");
    setNames(rowAt(rec.Mt, 18), "アラミドFRPグラウンドアンカー");
    setNames(rowAt(rec.Mt, 67), "コアラ受圧板(鋼製)");
    setNames(rowAt(rec.Mt, 31), "機械損料・賃料");

    // The new products take the prices of the products they replace.
    auto copyPrices = [&](int16_t a, int16_t b, int rows) {
        // Only the price array is copied; the target row keeps its own material and standard
        // codes. Rows are taken by position, so both runs must be consecutive, and a run that
        // passes the end of the table throws.
        for (int i = 0; i < rows; ++i)
            rowAt(rec.Price, a + i).Price = rowAt(rec.Price, b + i).Price;
    };
    // Material 85 takes 28 rows from material 11, and material 86 takes 20 rows from material 12,
    // each run starting at the row of standard 1, 1.
    copyPrices(need(FindPriceIndex(rec, 85, 1, 1)), need(FindPriceIndex(rec, 11, 1, 1)), 28);
    copyPrices(need(FindPriceIndex(rec, 86, 1, 1)), need(FindPriceIndex(rec, 12, 1, 1)), 20);
}

// --- H25

struct PartsName {
    const char* name;
    const char* print; // nullptr: the same as name
    const char* unit;
};

// Overwrites 18 existing rows from q on, and the caller must have made room for them. Part numbers
// start at 1, so row q gets PartsNo 1 and row q + 17 gets PartsNo 18.
void setParts(PriceInfoRecord& rec, int q, int16_t mt, const PartsName (&names)[18])
{
    for (int k = 0; k < 18; ++k) {
        typPRICE_PARTS& p = rowAt(rec.Parts, q + k);
        p.MtCode = mt;
        p.PartsNo = static_cast<int16_t>(k + 1);
        p.PartsName = QString::fromUtf8(names[k].name);
        p.PartsPrintName = QString::fromUtf8(names[k].print ? names[k].print : names[k].name);
        p.Unit = QString::fromUtf8(names[k].unit);
    }
}

// Builds a complete row from a zero-based price list. Price slots are numbered like the parts, so
// p[0] goes to Price[1] and p[17] to Price[18]; slot 0 keeps what InitPriceRow gave it.
typPRICE_UNIT priceRow(int16_t mt, int16_t s1, int16_t s2, const int32_t (&p)[18])
{
    typPRICE_UNIT r;
    InitPriceRow(r);
    r.MtCode = mt;
    r.StddCode1 = s1;
    r.StddCode2 = s2;
    for (int k = 0; k < 18; ++k)
        r.Price[static_cast<std::size_t>(k + 1)] = p[k];
    return r;
}

// Marks a part without a price in the tables below; short so that the columns stay readable.
constexpr int32_t U = kLngUnset;

// The order fixes the part numbers and must match the columns of kPrices63. Where a name carries a
// ※ mark, the print name is given separately without it.
const PartsName kParts63[18] = {
    {"ストランド", nullptr, "m"},           {"シース管", nullptr, "m"},
    {"注入管", nullptr, "m"},               {"ベルキャップ", nullptr, "個"},
    {"アンカーヘッド", nullptr, "個"},       {"ベルワッシャー(RN)", nullptr, "個"},
    {"背面止水ゴム", nullptr, "個"},         {"アンカープレート", nullptr, "個"},
    {"スペーサー", nullptr, "個"},           {"パイロットキャップ", nullptr, "個"},
    {"くさび", nullptr, "個"},               {"ベルコート※1", "ベルコート", "本"},
    {"止水材(ウルトラシール)", nullptr, "本"}, {"止水テープ", nullptr, "本"},
    {"シースキャップ", nullptr, "個"},       {"熱収縮チューブ", nullptr, "m"},
    {"タイバンド", nullptr, "個"},           {"工場組立加工費※2", "工場組立加工費", "m"},
};

// One line for each StddCode1 from 1 to 7, one column for each part of kParts63. In the first line
// the twelfth column is unset, so part 12, ベルコート, has no price for that standard.
const int32_t kPrices63[7][18] = {
    {520, 90, 90, 2700, 2200, 2400, 1900, 1400, 300, 30, 870, U, 2000, 1120, 120, 1780, 40, 890},
    {1040, 180, 90, 4120, 6200, 3400, 2500, 2100, 300, 900, 870, 1170, 2000, 1120, 120, 1780, 40, 890},
    {1560, 270, 90, 4120, 7400, 3400, 2600, 2800, 300, 900, 870, 1170, 2000, 1120, 120, 1780, 40, 1000},
    {2080, 360, 90, 4120, 7500, 3400, 3700, 4000, 300, 900, 870, 1170, 2000, 1120, 120, 1780, 40, 1230},
    {2600, 450, 90, 10200, 13000, 5700, 7500, 3800, 300, 900, 870, 1170, 2000, 1120, 120, 1780, 40, 1460},
    {3120, 540, 90, 10200, 13000, 5700, 8300, 5000, 300, 900, 870, 1170, 2000, 1120, 120, 1780, 40, 1680},
    {3640, 630, 90, 10200, 13000, 5700, 9300, 8600, 300, 900, 870, 1170, 2000, 1120, 120, 1780, 40, 1910},
};

// Lines follow the same seven standards as kPrices63; the four columns go to Value[1] to Value[4].
const float kZai63[7][4] = {
    {kSglUnset, 0.1f, 0.1f, 0.1f}, {1.0f, 0.1f, 0.2f, 0.2f}, {1.0f, 0.1f, 0.3f, 0.3f},
    {1.0f, 0.1f, 0.4f, 0.4f},      {2.0f, 0.2f, 0.5f, 0.5f}, {2.0f, 0.2f, 0.6f, 0.6f},
    {2.0f, 0.2f, 0.7f, 0.7f},
};

const PartsName kParts89[18] = {
    {"アンボンドPC鋼より線", nullptr, "m"},   {"圧着グリップ", nullptr, "個"},
    {"QSA耐荷体", nullptr, "本"},             {"オイルキャップ", nullptr, "個"},
    {"ヘッドアダプター", nullptr, "個"},       {"アンカーグリップ[クサビ付]", nullptr, "個"},
    {"アンカープレート", nullptr, "kg"},       {"防錆材(オイルキャップ内＋ボトムカバー内)", nullptr, "kg"},
    {"止水材", nullptr, "本"},                 {"テンドン工場組立加工費", nullptr, "m"},
    {"パッカー※1", "パッカー", "本"},          {"パッカー取付加工費※2", "パッカー取付加工費", "ヶ所"},
    {"結束材※2", "結束材", "ヶ所"},            {"定着部注入パイプ※2", "定着部注入パイプ", "m"},
    {"排気パイプ※2", "排気パイプ", "m"},        {"パッカー注入パイプ※2", "パッカー注入パイプ", "m"},
    {"アジャストプレート※1", "アジャストプレート", "組"}, {"ズレ止め加工※1", "ズレ止め加工", "ヶ所"},
};

// One line for each StddCode2 from 1 to 4, columns in the order of kParts89. Part 17, アジャストプレート,
// is unset in all four lines.
const int32_t kPrices89[4][18] = {
    {367, 1452, 15500, 1800, 5650, 1452, 500, 850, 2200, 700, 5800, 3550, 400, 115, 70, 70, U, 1500},
    {525, 1672, 16700, 1800, 5890, 1672, 500, 850, 2200, 700, 5800, 3550, 400, 115, 70, 70, U, 1500},
    {843, 2910, 17400, 4000, 6570, 2255, 500, 850, 2200, 700, 5800, 3550, 400, 115, 70, 70, U, 1500},
    {1268, 4570, 19500, 4000, 6730, 3432, 500, 850, 2200, 700, 5800, 3550, 400, 115, 70, 70, U, 1500},
};

// Inserting and erasing rows shifts the ones behind them, so each block looks up its own start
// rows just before using them. A throw can come after some changes are already made; the record
// passed in must be a copy that the caller drops in that case.
void applyH25Changes(PriceInfoRecord& rec, bool h25_03)
{
    // The wear material of drilling-diameter kind 4 of H25_03 files had a
    // price ten times too low.
    if (h25_03) {
        typPRICE_UNIT& w = rowAt(rec.Price, need(FindPriceIndex(rec, 29, 4, 0)));
        // Only the exact old value is replaced, so a price that the user has changed stays as it
        // is.
        if (w.Price[1] == 10500)
            w.Price[1] = 105000;
    }

    // Four more standards of the anchor panel (material 76).
    {
        const int s = need(FindStddIndex(rec, 76, 1, 1));
        // Called only for its check: once row s + 22 exists, the insert position s + 23 is at most
        // the end of the table. With s = 100 the rows 100 to 122 stay in place and the new ones
        // become 123 to 126, with StddCode2 24 to 27.
        rowAt(rec.Stdd, s + 22);
        const char* names[4] = {"AP-5.6-470", "AP-5.6-550", "AP-5.6-660", "AP-5.6-800"};
        std::vector<typPRICE_STDD> rows;
        for (int k = 0; k < 4; ++k) {
            typPRICE_STDD r;
            r.MtCode = 76;
            r.StddCode1 = 1;
            r.StddCode2 = static_cast<int16_t>(24 + k);
            r.StddName = QString::fromLatin1(names[k]);
            r.StddPrintName = r.StddName;
            rows.push_back(r);
        }
        rec.Stdd.insert(rec.Stdd.begin() + (s + 23), rows.begin(), rows.end());

        // The price table has its own row numbers, so the start row is looked up again and the
        // same 23 rows are required before the insert. The codes must match those of the standards
        // added above.
        const int p = need(FindPriceIndex(rec, 76, 1, 1));
        rowAt(rec.Price, p + 22);
        const int32_t price1[4] = {358000, 378000, 398000, 448000};
        std::vector<typPRICE_UNIT> prices;
        for (int k = 0; k < 4; ++k) {
            typPRICE_UNIT r;
            InitPriceRow(r);
            r.MtCode = 76;
            r.StddCode1 = 1;
            r.StddCode2 = static_cast<int16_t>(24 + k);
            r.Price[1] = price1[k];
            r.Price[2] = 251;
            prices.push_back(r);
        }
        rec.Price.insert(rec.Price.begin() + (p + 23), prices.begin(), prices.end());
    }

    // Material 63: eighteen parts in place of twenty-six, new prices and
    // material information.
    {
        const int q = need(FindPartsIndex(rec, 63, 1));
        // Makes sure that all 26 old rows exist before eight of them are erased. With q = 200,
        // rows 218 to 225 go and rows 200 to 217 are then rewritten by setParts.
        rowAt(rec.Parts, q + 25);
        rec.Parts.erase(rec.Parts.begin() + (q + 18), rec.Parts.begin() + (q + 26));
        setParts(rec, q, 63, kParts63);

        const int r = need(FindPriceIndex(rec, 63, 1, 0));
        // Replaces whole rows by position, so the seven standards must follow each other from r
        // on. For this material the size is in StddCode1, and StddCode2 is 0.
        for (int k = 1; k <= 7; ++k)
            rowAt(rec.Price, r + k - 1) = priceRow(63, static_cast<int16_t>(k), 0, kPrices63[k - 1]);

        const int e = need(FindExtraIndex(rec, 63, 1, 2));
        rec.Extra.erase(rec.Extra.begin() + e);

        // The row with both standard codes 0 and the common flag 1 holds the values shared by the
        // material. The reference stays valid because this block adds no rows to ZaiInfo.
        typPRICE_ZAIINFO& comm = rowAt(rec.ZaiInfo, need(FindZaiInfoIndex(rec, 63, 0, 0, 1)));
        comm.Value[2] = 1.5f;
        comm.Value[3] = kSglUnset;
        // The seven rows of the single standards, consecutive from StddCode1 = 1, take the lines
        // of kZai63 in order.
        const int t = need(FindZaiInfoIndex(rec, 63, 1, 0, 0));
        for (int i = 0; i < 7; ++i) {
            typPRICE_ZAIINFO& z = rowAt(rec.ZaiInfo, t + i);
            for (int k = 0; k < 4; ++k)
                z.Value[static_cast<std::size_t>(k + 1)] = kZai63[i][k];
        }
    }

    // The QSA permanent anchor (material 89).
    {
        typPRICE_MT mt;
        mt.MtCode = 89;
        setNames(mt, "QSA型永久アンカー");
        // The new material goes to the end of each table, so the row numbers of the existing
        // materials do not move.
        rec.Mt.push_back(mt);

        const char* names[4] = {"φ12.7-1", "φ15.2-1", "φ17.8-1", "φ21.8-1"};
        for (int k = 1; k <= 4; ++k) {
            typPRICE_STDD s;
            s.MtCode = 89;
            s.StddCode1 = 1;
            s.StddCode2 = static_cast<int16_t>(k);
            s.StddName = QString::fromUtf8(names[k - 1]);
            s.StddPrintName = s.StddName;
            rec.Stdd.push_back(s);
        }
        // Taken before the resize, this is the index of the first new row; setParts can only fill
        // rows that already exist.
        const int first = static_cast<int>(rec.Parts.size());
        rec.Parts.resize(rec.Parts.size() + 18);
        setParts(rec, first, 89, kParts89);
        for (int k = 1; k <= 4; ++k)
            rec.Price.push_back(priceRow(89, 1, static_cast<int16_t>(k), kPrices89[k - 1]));

        typPRICE_EXTRA x;
        InitExtraRow(x);
        x.MtCode = 89;
        x.ExtraFlag = 1;
        x.ExtraNo = 1;
        x.ExtraName = QStringLiteral("注入材");
        rec.Extra.push_back(x);

        typPRICE_ZAIINFO z;
        InitZaiInfoRow(z);
        z.IsComm = 1;
        z.MtCode = 89;
        z.StddCode1 = 0;
        z.StddCode2 = 0;
        z.Value[1] = 3.0f;
        z.Value[2] = z.Value[3] = z.Value[4] = 1.0f;
        rec.ZaiInfo.push_back(z);
    }

    // Names by code.
    setNames(rowAt(rec.Mt, need(FindMtIndex(rec, 70))), "SSL-M型永久アンカー");
    setNames(rowAt(rec.Mt, need(FindMtIndex(rec, 71))), "SSL-P型永久アンカー");
    setNames(rowAt(rec.Mt, need(FindMtIndex(rec, 72))), "拡孔損耗材料(SSL永久アンカー)");
    setNames(rowAt(rec.Mt, need(FindMtIndex(rec, 4))), "KTB・荷重分散型永久アンカー");

    // Counts are 16-bit in the file.
    if (rec.Stdd.size() > 32768 || rec.Parts.size() > 32768 || rec.Price.size() > 32768)
        throw MissingRow{};
}

} // namespace

// Gives 0 when the new file is written, 1 when the old file cannot be read from disk, -1 when its
// content is not accepted or a converted value is refused, 2 when the merge file is unusable or a
// needed row is missing, and 3 when saving fails. Only a refused value fills error.
int16_t ConvertPriceFileH22(const QString& oldName, const QString& newName, QString* error)
{
    QByteArray bytes;
    if (!fileio::readFile(costFilePath(oldName), bytes))
        return 1;
    PriceInfoRecord rec;
    QString first;
    const int16_t read = ReadPriceBytes(bytes, latin1(kHeaderH22), rec, &first);
    // Stored even when the read fails, so the header found in the file can still be looked at
    // after a result of -1.
    state().priceInfo.HeaderRead = first;
    if (read != 0)
        return -1;

    QByteArray mergeBytes;
    PriceTables merge;
    if (!fileio::readFile(costFilePath(QStringLiteral("AddTankaV1102.tnk")), mergeBytes)
        || ReadPriceTablesBytes(mergeBytes, merge) != 0)
        return 2;
    try {
        applyH22Changes(rec, merge);
    } catch (const MissingRow&) {
        return 2;
    }
    // The converted file is held to what the editors can write, as a file
    // read is: a value outside its declaration writes nothing.
    const QString refusal = pricelimits::PriceRefusal(rec);
    if (!refusal.isEmpty()) {
        if (error)
            *error = QStringLiteral("単価ファイル「%1」：%2").arg(oldName, refusal);
        return -1;
    }
    PriceInfoRecord& live = state().priceInfo;
    // The move below replaces the whole live record, so the header stored above is carried over
    // first.
    rec.HeaderRead = live.HeaderRead;
    live = std::move(rec);
    // SavePriceFile is given no record, so the converted one has to be live before the call. After
    // a result of 3 it therefore stays in memory although no save succeeded.
    return SavePriceFile(newName, QStringLiteral("データ変換による変更")) == 0 ? 0 : 3;
}

// Reads straight into the live record. The H25_03 layout is tried first, and the bytes are read a
// second time only when the first line turns out to be the H25_12 header.
int16_t LoadPriceFileH25(const QString& fileName)
{
    int16_t result = 1;
    QByteArray bytes;
    if (fileio::readFile(costFilePath(fileName), bytes)) {
        PriceInfoRecord& rec = state().priceInfo;
        QString first;
        result = ReadPriceBytes(bytes, latin1(kHeaderH25_03), rec, &first);
        if (result != 0 && first == latin1(kHeaderH25_12))
            result = ReadPriceBytes(bytes, latin1(kHeaderH25_12), rec, &first);
        rec.HeaderRead = first;
    }
    // Runs after a failed load too, and has no influence on the result, which tells only how the
    // reading went.
    RebuildCatalogues();
    return result;
}

// fileName is both input and output: it changes to the new name only when true is returned. False
// covers an upgrade that was not needed as well as one that failed.
bool UpgradePriceFileH25(QString& fileName)
{
    if (!isBareFileName(fileName))
        return false;
    const QString newName = VmFileUtil::instance().ExtractExt(fileName) + QStringLiteral(".t131");
    // An upgraded file that already exists is never overwritten; this is checked before the load,
    // so the live record is not touched either.
    if (QFileInfo::exists(costFilePath(newName)))
        return false;
    if (LoadPriceFileH25(fileName) != 0)
        return false;

    // The load above has already made the file's record the live one. Working on a copy keeps that
    // record as read if a row is missing or a value is refused.
    PriceInfoRecord rec = state().priceInfo;
    try {
        // The header stored by the load decides whether the price correction meant for H25_03
        // files applies.
        applyH25Changes(rec, rec.HeaderRead == latin1(kHeaderH25_03));
    } catch (const MissingRow&) {
        return false;
    }
    // The upgraded file is held to what the editors can write; a value
    // outside its declaration leaves the file as it is, unconverted, and the
    // record as read.
    if (!pricelimits::PriceRefusal(rec).isEmpty())
        return false;
    state().priceInfo = std::move(rec);
    if (SavePriceFile(newName, QStringLiteral("初期読込み時変更")) != 0)
        return false;
    fileName = newName;
    return true;
}

} // namespace qost::basF_PRICE
