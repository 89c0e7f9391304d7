/*
 * Maps material codes to what a price page needs: layout, notes and the rows to read from the
 * Stdd, Parts and Price tables. layoutOf and notesOf depend on the code alone, whereas
 * materialRows looks up the first row by the keys of priceKey and stddKey and then counts onward.
 * The machine and back-fill look-ups build on materialRows and turn offsets within a material into
 * table rows or lists. No state is kept between calls, so results hold only as long as the tables
 * passed in stay unchanged.
 */
#include "cost/forms/tankakinds.h"

#include "cost/files/pricefile.h"

#include <algorithm>

namespace qost::tanka {

namespace {

// The order matters: ZabutonEntry (42) and MachineEntry (43) are positions in this list and must
// keep pointing at codes 87 and 31. A new entry needs KindCount raised, and those two constants
// adjusted if it goes in before them.
constexpr std::array<Kind, KindCount> kKinds{{
    {28, "労務費"},
    {29, "削孔損耗材料"},
    {72, "拡孔損耗材料(SSL永久アンカー)"},
    {79, "繰り返し注入損耗材料（RSIｸﾞﾗｳﾝﾄﾞｱﾝｶｰ）"},
    {30, "コンクリート･モルタル等"},
    {1, "仮設-残置式[KJS,KTB,SHS]"},
    {2, "SHS永久アンカー"},
    {64, "VSL永久アンカー"},
    {4, "KTB・荷重分散型永久アンカー"},
    {55, "KTB・引張型SCアンカー"},
    {7, "スーパーフロテックアンカー"},
    {56, "SuperMCアンカー"},
    {8, "SEEE F型"},
    {9, "SEEE F-U型"},
    {85, "SEEE F-TA型"},
    {86, "SEEE F-UA型"},
    {59, "EHD永久アンカー"},
    {63, "OPSアンカー"},
    {84, "KPアンカー"},
    {88, "くさび型アンカー"},
    {77, "RSIグラウンドアンカー(RSI-F-U)"},
    {78, "RSIグラウンドアンカー(RSI-KS)"},
    {5, "SSL-CE型永久アンカー"},
    {70, "SSL-M型アンカー"},
    {71, "SSL-P型アンカー"},
    {89, "QSA型永久アンカー"},
    {17, "NMグラウンドアンカー"},
    {19, "現場打ち反力体(吹付枠除く)"},
    {20, "吹付枠"},
    {58, "PCフレーム"},
    {22, "PUC受圧板"},
    {23, "フィットフレーム"},
    {26, "FFU受圧板"},
    {57, "スーパーメタルフレーム"},
    {65, "ACRフレーム"},
    {66, "GET受圧板"},
    {67, "コアラ受圧板"},
    {68, "RCクロアブロック"},
    {69, "KIT受圧板"},
    {75, "D&S円形受圧板"},
    {76, "アンカーパネル"},
    {27, "GRASP"},
    {87, "ざぶとんわく裏込め工"},
    {31, "機械損料・賃料"},
}};

bool oneOf(int16_t code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Both ends of a range belong to it, so {26, 26} matches just code 26.
bool inRanges(int16_t c, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [lo, hi] : ranges)
        if (c >= lo && c <= hi)
            return true;
    return false;
}

// The codes whose first standard is (1, 1).
bool firstStddIsOneOne(int16_t c)
{
    return inRanges(c, {{1, 5}, {11, 12}, {17, 18}, {21, 24}, {26, 26}, {55, 58}, {60, 60}, {64, 71}, {75, 78}, {84, 89}});
}

// Rows of the material counted from first while the rows keep its code.
template <class Row>
int16_t runLength(const std::vector<Row>& table, int16_t first, int16_t mtCode)
{
    // Row 0 means that the look-up found nothing, so it must not be counted as a row of the
    // material.
    if (first <= 0)
        return 0;
    int16_t n = 0;
    // Stops at the first row with another code or at the end of the table. With codes 5, 5, 5, 7,
    // 5 from row 10 on, a start at row 10 gives 3; the later 5 is not reached.
    for (std::size_t r = std::size_t(first); r < table.size() && table[r].MtCode == mtCode; ++r)
        ++n;
    return n;
}

// Full-width spaces, used to line up the second column of the note lines with the Japanese text
// before it; sp adds half-width ones for the fine adjustment.
QString ideo(int n)
{
    return QString(n, QChar(0x3000));
}

QString sp(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// Lets the cases of notesOf write {} for an unused line, so that a note can sit on a lower line
// with blank ones above it.
std::array<QString, 4> N(const QString& a, const QString& b, const QString& c, const QString& d)
{
    return {a, b, c, d};
}

// The three numbers are the material code, the offset from the material's first row and the price
// number. {45, 1, 10} therefore reads price 10 in the second row of material 45. Offsets follow
// the row order of the price tables, so they must change together with it.
constexpr std::array<MachineRow, MachineRowCount> kMachineRows{{
    {31, 0, 2, "ボーリングマシン損料", "ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝｽｷｯﾄﾞﾀｲﾌﾟ55kW", "日"},
    {32, 0, 2, "グラウトポンプ損料", "8.0kW(37〜100l/min)", "日"},
    {32, 2, 2, "グラウトポンプ損料", "15.0kW(300l/min)", "日"},
    {34, 0, 2, "水中サンドポンプ損料", "5.5kW(φ80mm,15m)", "日"},
    {35, 0, 3, "ゼネレータ運転", "5KVA", "日"},
    {35, 1, 3, "ゼネレータ運転", "10KVA", "日"},
    {35, 2, 3, "ゼネレータ運転", "20KVA", "日"},
    {35, 3, 3, "ゼネレータ運転", "60KVA", "日"},
    {35, 4, 3, "ゼネレータ運転", "100KVA", "日"},
    {36, 0, 2, "水槽損料", "5m^3", "日"},
    {36, 1, 2, "水槽損料", "10m^3", "日"},
    {37, 0, 2, "ジャッキ損料", "400kN(40tf)", "日"},
    {37, 1, 2, "ジャッキ損料", "700kN(70tf)", "日"},
    {37, 2, 2, "ジャッキ損料", "1500kN(150tf)", "日"},
    {37, 3, 2, "ジャッキ損料", "2500kN(250tf)", "日"},
    {37, 4, 2, "ジャッキ損料", "10000kN(1000tf)", "日"},
    {41, 0, 2, "グラウトミキサー損料", "11.0kW", "日"},
    {42, 0, 2, "タービンポンプ損料", "3.7kW (φ 50mm×4段)", "日"},
    {44, 0, 2, "テンショニングセット損料", "", "日"},
    {45, 0, 3, "ホイールクレーン運転", "4.8t吊", "日"},
    {45, 1, 10, "ホイールクレーン賃料", "油圧式4.9t吊", "日"},
    {45, 2, 10, "ホイールクレーン賃料", "油圧式25t吊", "日"},
    {46, 0, 9, "コンクリートポンプ車運転", "ブーム式90〜110m^3/h", "h"},
    {48, 0, 3, "モルタル・コンクリート吹付機運転", "湿式0.8〜1.2m^3/ｈ", "日"},
    {49, 0, 3, "空気圧縮機運転", "10.5〜11.0m^3/min", "日"},
    {50, 0, 3, "トラクタショベル運転", "ホイール型 0.35m^3", "日"},
    {51, 0, 2, "揚水ポンプ損料", "φ50mm", "日"},
    {53, 0, 2, "計量機損料", "300kg", "日"},
    {73, 0, 2, "センターホールジャッキ損料", "345kN", "日"},
    {74, 0, 2, "手動ポンプ損料", "複動ジャッキ", "日"},
    {80, 0, 2, "インジェクションポンプ", "油圧式 0〜20l/min 10MPa,11kw", "日"},
    {81, 0, 2, "電磁流量計", "記録式 0〜120l/min 6MPa,0.4kw", "日"},
    {82, 0, 2, "発動発電機", "ﾃﾞｨｰｾﾞﾙｴﾝｼﾞﾝ駆動 45KVA,75PS", "日"},
    {83, 0, 2, "水中ポンプ", "φ50mm×20m,2.2kw", "日"},
}};

} // namespace

const std::array<Kind, KindCount>& kinds()
{
    return kKinds;
}

Layout layoutOf(int16_t c)
{
    if (c == 31)
        return Layout::Machine;
    if (c == 87)
        return Layout::Zabuton;
    if (c == 27)
        return Layout::Grasp;
    // These codes list their standards downwards with a single price column; a code not named in
    // this function falls to the parts-by-standards grid.
    if (oneOf(c, {20, 22, 24, 25, 26, 57, 58, 65, 66, 67, 68, 69, 75}))
        return Layout::RowPerStdd;
    return Layout::PartsByStdd;
}

// Agrees with stddKey except for three codes: 11 and 12 start at (1, 0) here but at (1, 1) there,
// and 19 starts at (1, 0) here but at (0, 0) there. That is why the two tables are searched with
// separate keys.
std::pair<int16_t, int16_t> priceKey(int16_t c)
{
    if (oneOf(c, {28, 30, 79}))
        return {0, 0};
    if (firstStddIsOneOne(c) && c != 11 && c != 12)
        return {1, 1};
    return {1, 0};
}

std::pair<int16_t, int16_t> stddKey(int16_t c)
{
    if (oneOf(c, {19, 28, 30, 79}))
        return {0, 0};
    if (firstStddIsOneOne(c))
        return {1, 1};
    return {1, 0};
}

MaterialRows materialRows(const PriceTables& t, int16_t c)
{
    MaterialRows r;
    const auto [p1, p2] = priceKey(c);
    const auto [s1, s2] = stddKey(c);
    r.firstPrice = basF_PRICE::FindPriceIndex(t, c, p1, p2);
    r.firstStdd = basF_PRICE::FindStddIndex(t, c, s1, s2);
    r.firstParts = basF_PRICE::FindPartsIndex(t, c, 1);
    // Counting starts at the row found by key, so rows of the same material that stand before it
    // are not included.
    r.stddCount = runLength(t.Stdd, r.firstStdd, c);
    r.priceCount = runLength(t.Price, r.firstPrice, c);
    // Parts are cut off at 30 however many rows the material has; the other two counts have no
    // such limit.
    r.partsCount = std::min<int16_t>(runLength(t.Parts, r.firstParts, c), 30);
    return r;
}

int16_t priceColumns(const MaterialRows& r)
{
    if (r.stddCount == 0)
        return r.priceCount > 0 ? 1 : 0;
    // The smaller count keeps each column backed by both a standard and a price row: 5 standards
    // with 3 price rows give 3 columns. Without standards, 4 price rows still give one column.
    return std::min(r.stddCount, r.priceCount);
}

int visibleRowsOf(int16_t c)
{
    if (c == 4 || c == 63 || c == 64)
        return 18;
    if (c == 7)
        return 19;
    return 20;
}

// Returns four lines in every case, with empty strings for the unused ones. The texts n1 to n9 are
// lines shared by several codes or holding two notes side by side, because some materials have
// more than four notes.
std::array<QString, 4> notesOf(int16_t c)
{
    const QString adjust = u("(アジャストプレートを使用する場合は、角度に応じた単価を登録してください。)");
    const QString n1 = u("※1:標準タイプの場合に計上") + ideo(17) + u("※5:スーパーメタルフレームの場合に計上");
    const QString n2 = u("※2:荷重調整タイプの場合に計上") + ideo(15) + u("※6:PCフレームの場合は計上しない") + ideo(1);
    const QString n3 = u("※3:PCフレーム、スーパーメタルフレームの場合は計上しない") + ideo(2) + u("※7:工場組立加工の場合に計上");
    const QString n4 = u("※1:35CE(ストランド本数1本)の場合に計上") + ideo(2) + sp(4) + u("※4:必要に応じて計上");
    const QString n5 = u("※2:65CE(ストランド本数4～7本)の場合に計上") + sp(5) + u("※5:CEパッカーを計上した場合に計上");
    const QString n6 = u("※1:標準タイプの場合に計上") + ideo(13) + u("※5:工場組立加工の場合に計上");
    const QString n7 = u("※1:設計計算によりいずれかを計上") + ideo(3) + sp(4) + ideo(2) + sp(1) +
                       u("※3:70M(ストランド本数4～7本)の場合に計上");
    const QString n8 = u("※2:35M(ストランド本数1本)の場合に計上") + ideo(3) + sp(3) + u("※4:必要に応じて計上");
    const QString n9 = u("※1:標準タイプの場合に計上") + ideo(6) + u("※5:パッカーを計上した場合に計上");
    switch (c) {
    case 1:
        return N({}, {}, {}, u("※1:工場組立加工の場合に計上"));
    case 2:
    case 59:
        return N({}, u("※1:標準タイプの場合に計上"), u("※2:荷重調整タイプの場合に計上"), u("※3:工場組立加工の場合に計上"));
    case 4:
    case 55:
        // Seven notes on four lines: the first three lines carry 1 and 5, 2 and 6, 3 and 7, and
        // the last one carries 4 alone.
        return N(n1, n2, n3, u("※4:PCフレームの場合に計上"));
    case 5:
        return N(adjust, n4, n5, u("※3:設計計算により本数を算出"));
    case 7:
        return N({}, u("※1:荷重調整タイプの場合に計上"), u("※2:SFL-1,SFL-2,SFL-4,SFL-5の時は計上しない"),
                u("※3:工場組立加工の場合に計上"));
    case 56:
        return N({}, {}, u("※1:標準タイプの場合に計上"), u("※2:荷重調整タイプの場合に計上"));
    case 63:
        return N({}, {}, u("※1:OPS-2～7の時に計上"), u("※2:工場組立加工の場合に計上"));
    case 64:
        return N(n6, u("※2:荷重調整タイプの場合に計上"), u("※3:E5-8,E6-8以上の場合は2本使用(数量を2倍する)"),
                u("※4:E5-8,E6-8以上の場合は計上しない"));
    case 70:
        return N({}, adjust, n7, n8);
    case 71:
        return N({}, adjust, u("※1:設計計算によりいずれかを計上"), u("※2:必要に応じて計上"));
    case 77:
    case 78:
        return N(u("※1,※2:A、Bのいずれかを選択して計上"),
                u("・インジェクションパイプの単価は永久と仮設で異なりますので、取り扱い説明書を参考に適宜修正して下さい。"),
                u("　初期登録は永久の単価となっています。"),
                u("　取り扱い説明書は、メニュー[ヘルプ]-[概算工事費説明書の表示]で確認することができます。"));
    case 84:
        return N({}, u("※1:荷重調整タイプの場合に計上"), u("※2:KP5-1、KP6-1は計上しない"), u("※3:工場組立加工の場合に計上"));
    case 85:
    case 86:
        return N({}, {}, {}, u("※1:いずれかを選択して計上"));
    case 88:
        return N(n9, u("※2:荷重調整タイプの場合に計上"), u("※3:300Wsの場合に計上"), u("※4:800Wsの場合に計上"));
    case 89:
        return N({}, adjust, u("※1:必要に応じて計上"), u("※2:パッカーを計上した場合に計上"));
    default:
        return {};
    }
}

const std::array<MachineRow, MachineRowCount>& machineRows()
{
    return kMachineRows;
}

int16_t machinePriceRow(const PriceTables& t, const MachineRow& row)
{
    const MaterialRows r = materialRows(t, row.mtCode);
    // The offset is checked against the count, since otherwise a short material would read a row
    // of the next one. With the first row at 120 and 3 rows, offset 2 gives 122 and offset 3 gives
    // 0.
    return row.offset < r.priceCount ? int16_t(r.firstPrice + row.offset) : int16_t(0);
}

// Counts the Stdd rows independently of the Price rows, so one of the two look-ups can give 0
// while the other finds its row.
int16_t machineStddRow(const PriceTables& t, const MachineRow& row)
{
    const MaterialRows r = materialRows(t, row.mtCode);
    return row.offset < r.stddCount ? int16_t(r.firstStdd + row.offset) : int16_t(0);
}

std::vector<int16_t> zabutonOffsets(const PriceTables& t, int frameType)
{
    const MaterialRows r = materialRows(t, 87);
    std::vector<int16_t> out;
    // Only offsets present in both tables are offered, so an offset returned here can be added to
    // firstStdd as well as to firstPrice.
    const int16_t n = std::min(r.stddCount, r.priceCount);
    for (int16_t i = 0; i < n; ++i)
        if (t.Stdd[std::size_t(r.firstStdd + i)].StddCode1 == frameType + 1)
            out.push_back(i);
    return out;
}

} // namespace qost::tanka
