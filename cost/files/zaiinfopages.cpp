/*
 * Builds the table of material-information pages and answers questions about it. makePages fills
 * the table once, pages hands it out by reference, and slotOf searches it by slot number. slotRows
 * ties a slot to its rows in a loaded price file, while nmGravValue and rsiPourValue give the
 * value numbers of the special grids. The limit functions turn the same formats into grid column
 * limits, so the editor's cells and the file check rest on one set of numbers.
 */
#include "cost/files/zaiinfopages.h"

#include "cost/files/pricefile.h"

#include <stdexcept>

// The page table leaves the trailing members of a slot at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace qost::zaiinfo {

namespace {

constexpr NumberFormat f(double lo, double hi, int dec)
{
    return {lo, hi, dec};
}

constexpr NumberFormat kDefaultPitch{0, 99.99, 2};

QStringList L(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* i : items)
        out << QString::fromUtf8(i);
    return out;
}

// For pages whose row labels carry ※1 or ※2; the marks in the labels refer to these two lines.
QStringList typeNotes()
{
    return L({"※1:標準タイプの場合に計上", "※2:荷重調整タイプの場合に計上"});
}

// Goes with the pages that offer the ajast choice below.
QStringList adjustNote()
{
    return L({"※アジャストプレートを使用する場合は、角度によって価格が異なるためメーカーに問い合わて単価登録を行って下さい。"});
}

// Shared by both KTB pages, so a change reaches slots 3 and 27 alike. The order counts: these rows
// are values 1, 2 and 3 of each standard's row.
std::vector<EachRow> ktbRows()
{
    const NumberFormat k = f(0, 9.999, 3);
    return {{"ヘッドキャップ内防錆材(L型)※1", "kg/本", k, {}},
            {"ヘッドキャップ内防錆材(LL型)※2", "kg/本", k, {}},
            {"アンダーキャップ内防錆材", "kg/本", k, {}}};
}

// In these four helpers v is the value number in the material-wide row, which differs between
// pages, as with the ズレ止め管加工 choice in value 5 for SSL and 4 for QSA. The entry order is part of
// the file's meaning: a stored 1 is the first entry, 2 the second and 0 no choice.
Choice packer(const char* object, int16_t v) { return {object, "パッカー", L({"なし", "あり"}), v}; }
Choice ajast(const char* object, int16_t v) { return {object, "アジャストプレート", L({"使用しない", "使用する"}), v}; }
Choice nijiPipe(int16_t v) { return {"cboSSLNijiPipe", "二次注入ホース", L({"使用しない", "使用する"}), v}; }
Choice zurePipe(const char* object, int16_t v) { return {object, "ズレ止め管加工", L({"計上しない", "計上する"}), v}; }

std::vector<Page> makePages()
{
    // These minimums are above zero, so a stored 0 is out of range in rows that use k3 or k2. Rows
    // that may hold 0 spell out their own format.
    const NumberFormat k3 = f(0.001, 9.999, 3);
    const NumberFormat k2 = f(0.01, 9.99, 2);
    const QStringList smc = L({"なし", "SMC-1", "SMC-2", "SMC-3", "SMC-4"});
    std::vector<Page> p;

    // The braces follow the member order of Slot. Here that is slot 0, material code 1, first
    // standard key 1, no frame, one material-wide row kept in value 2, that grid shown, one
    // per-standard row, and a grout list of four entries. Value 1 belongs to the grout list, which
    // is why material-wide rows start at 2.
    p.push_back({"仮設-残置式[KJS･KTB･SHS]", 0,
                 {{0, 1, 1, nullptr, {{"スペーサー配置ピッチ", "m/個", kDefaultPitch, 2}}, false,
                   {{"防錆油(自由長部)塗布量", "kg/m", k3, {}}}, 4}},
                 {}});
    p.push_back({"SHS永久アンカー", 1,
                 {{1, 2, 1, nullptr, {}, false,
                   {{"ポリテープ使用量", "m/本", k2, {}},
                    {"止水パテ使用量", "kg/本", k2, {}},
                    {"止水材使用量", "kg/本", k2, {}},
                    {"オイルキャップ充填量", "kg/本", k2, {}},
                    {"スライドシース充填量", "kg/本", k2, {}}},
                   4}},
                 {}});
    p.push_back({"VSL永久アンカー", 18,
                 {{33, 64, 1, nullptr,
                   {{"スペーサー配置ピッチ", "m/個", f(0, 9.999, 3), 2}, {"結束テープ配置ピッチ", "m/箇所", f(0, 9.999, 3), 3}},
                   false,
                   {{"結束テープ使用量", "m/箇所", k3, {}},
                    {"アンカーシール材使用量(Eタイプ)※1", "本/箇所", k3, {}},
                    {"アンカーシール材使用量(ERタイプ)※2", "本/箇所", k3, {}},
                    {"アンカー止水材使用量", "kg/本", k3, {}},
                    {"防錆油(ｼﾞｮｲﾝﾄｺﾈｸﾀ内)充填量", "kg/箇所", k3, {}},
                    {"防錆油(ヘッドキャップ内)充填量(Eタイプ)※1", "kg/本", k3, {}},
                    {"防錆油(ヘッドキャップ内)充填量(ERタイプ)※2", "kg/本", k3, {}}},
                   4}},
                 typeNotes()});
    p.push_back({"KTB・荷重分散型永久アンカー", 3, {{3, 4, 1, nullptr, {}, false, ktbRows(), 4}}, typeNotes()});
    // The true after the material-wide rows is commHidden. ZaiValueCells and commLimits do not
    // look at that flag, so the pitch in value 2 is still held to its range.
    p.push_back({"KTB・引張型SCアンカー", 4,
                 {{27, 55, 1, nullptr, {{"スペーサー配置ピッチ", "m/本", kDefaultPitch, 2}}, true, ktbRows(), 4}},
                 typeNotes()});
    p.push_back({"スーパーフロテックアンカー", 7,
                 {{6, 7, 0, nullptr,
                   {{"スペーサー・結束テープ配置ピッチ(自由長部)", "m/個", k2, 2}, {"スペーサー配置ピッチ(定着長部)", "m/個", k2, 3}},
                   false,
                   {{"エポキシ補修用塗料使用量", "缶/本", k3, {}}, {"防錆材使用量", "kg/本", k3, {}}},
                   4}},
                 {}});
    // Two number rows come before four list rows. The empty format of a list row goes unused,
    // since its entries set the range: smc has five, so 0 to 4 may be stored. Inserting a row
    // would shift the value numbers of the rows after it.
    p.push_back({"SuperMCアンカー", 8,
                 {{28, 56, 1, nullptr, {}, false,
                   {{"防錆材使用量(N型)※1", "kg", f(0, 9.999, 3), {}},
                    {"防錆材使用量(RN型)※2", "kg", f(0, 9.999, 3), {}},
                    {"耐荷体1規格", "−", {}, smc},
                    {"耐荷体2規格", "−", {}, smc},
                    {"耐荷体3規格", "−", {}, smc},
                    {"耐荷体4規格", "−", {}, smc}},
                   4}},
                 typeNotes()});
    // One page with four framed slots. F型 and F-U型 have no per-standard rows, so slotRows returns
    // before it would use their standard key.
    p.push_back({"SEEEグラウンドアンカー", 9,
                 {{7, 8, 0, "F型", {}, false, {}, 4},
                  {8, 9, 0, "F-U型", {}, false, {}, 4},
                  {10, 85, 1, "F-TA型", {}, false, {{"防錆材使用量", "kg/本", k3, {}}}, 4},
                  {11, 86, 1, "F-UA型", {}, false, {{"防錆材使用量", "kg/本", k3, {}}}, 4}},
                 {}});
    p.push_back({"EHD永久アンカー", 14,
                 {{29, 59, 0, nullptr,
                   {{"スペーサー配置ピッチ", "m/個", f(0, 99.9, 1), 2}, {"結束テープ配置ピッチ", "m/箇所", f(0, 99.9, 1), 3}},
                   false,
                   {{"防錆剤使用量(N型)※1", "kg", f(0.1, 9.9, 1), {}},
                    {"防錆剤使用量(RN型)※2", "kg", f(0.1, 9.9, 1), {}},
                    {"結束テープ使用量", "m/箇所", f(0.1, 9.9, 1), {}}},
                   4}},
                 typeNotes()});
    p.push_back({"OPSアンカー", 17,
                 {{32, 63, 0, nullptr, {{"スペーサー(定着長部)配置ピッチ", "m/個", f(0, 10, 3), 2}}, false,
                   {{"ベルコート使用量", "本/本", k3, {}},
                    {"アンカー止水材使用量", "本/本", k3, {}},
                    {"止水テープ使用量", "本/本", k3, {}},
                    {"熱収縮チューブ使用量", "m/本", k3, {}}},
                   4}},
                 {}});
    p.push_back({"KPアンカー", 30,
                 {{38, 84, 1, nullptr,
                   {{"KPスペーサ配置ピッチ", "m/個", f(0, 9.9, 1), 2},
                    {"結束テープ配置ピッチ", "m/箇所", f(0, 9.9, 1), 3},
                    {"結束テープ使用量", "m/箇所", f(0, 9.9, 1), 4}},
                   false, {{"防錆剤使用量", "kg", f(0, 9.9, 1), {}}}, 4}},
                 {}});
    // The packer choice is written out because its entries are worded differently from those of
    // the packer helper. The false before it is pourHidden, needed to reach the choices member.
    p.push_back({"くさび型アンカー", 31,
                 {{39, 88, 1, nullptr, {}, false,
                   {{"防錆剤使用量(定着型)※1", "kg/本", f(0, 9.9, 1), {}},
                    {"防錆剤使用量(再緊張型)※2", "kg/本", f(0, 9.9, 1), {}}},
                   4, false, {{"cboKSBPacker", "パッカー", L({"計上しない", "計上する"}), 2}}}},
                 typeNotes()});
    const NumberFormat r3 = f(0, 10, 3);
    p.push_back({"RSIグラウンドアンカー(RSI-F-U)", 28,
                 {{36, 77, 1, nullptr,
                   {{"二重管ホース", "本/m^3", r3, 2}, {"接続アダプタ", "ケ/m^3", r3, 3}, {"シールパッカー", "ケ/m^3", r3, 4},
                    {"シールセット", "ケ/m^3", r3, 5}},
                   false, {{"防錆材使用料", "kg/本", k3, {}}}, 4, false, {}, Special::RsiFU}},
                 {}});
    // The five rows take values 2 to 6, which leaves 7 to 14 for the pouring grid that
    // Special::RsiKS adds. A further row in value 7 would collide with it.
    p.push_back({"RSIグラウンドアンカー(RSI-KS)", 29,
                 {{37, 78, 1, nullptr,
                   {{"スペーサー配置ピッチ", "m/本", r3, 2}, {"二重管ホース", "本/m^3", r3, 3}, {"接続アダプタ", "ケ/m^3", r3, 4},
                    {"シールパッカー", "ケ/m^3", r3, 5}, {"シールセット", "ケ/m^3", r3, 6}},
                   false, {{"防錆材使用料", "kg/本", k3, {}}}, 4, false, {}, Special::RsiKS}},
                 {}});
    // The four grout entries are followed by pourHidden set to true, yet ZaiValueCells still holds
    // value 1 to 0 to 4. The choices then fill values 2 to 5.
    p.push_back({"SSL-CE型永久アンカー", 5,
                 {{4, 5, 1, nullptr, {}, false,
                   {{"固定金具付着長", "m/本", f(0, 9.999, 3), {}}, {"耐荷体付着長", "m/本", f(0, 9.999, 3), {}}}, 4, true,
                   {packer("cboSSLPacker", 2), ajast("cboSSLAjast", 3), nijiPipe(4), zurePipe("cboSSLZurePipe", 5)}}},
                 adjustNote()});
    // Both pages differ only in name, picture, slot and material code. They have no packer choice,
    // so value 2 belongs to no cell here and the other choices keep the numbers they have on the
    // SSL-CE page.
    for (const auto& [name, pic, slot, mt] : {std::tuple{"SSL-M型永久アンカー", 26, 34, 70}, std::tuple{"SSL-P型永久アンカー", 27, 35, 71}})
        p.push_back({name, pic,
                     {{slot, int16_t(mt), 1, nullptr, {}, false, {}, 4, true,
                       {ajast("cboSSLAjast", 3), nijiPipe(4), zurePipe("cboSSLZurePipe", 5)}}},
                     adjustNote()});
    p.push_back({"QSA型永久アンカー", 32,
                 {{40, 89, 1, nullptr, {}, false, {}, 4, true,
                   {packer("cboQSAPacker", 2), ajast("cboQSAAjast", 3), zurePipe("cboQSAZurePipe", 4)}}},
                 adjustNote()});
    // The pitches sit in values 6 and 7 because the specific-gravity grid of Special::NM takes 2
    // to 5.
    p.push_back({"NMグラウンドアンカー", 19,
                 {{16, 17, 1, nullptr,
                   {{"Aスペーサー配置ピッチ", "m", kDefaultPitch, 6},
                    {"Fスペーサー配置ピッチ", "m", kDefaultPitch, 7}},
                   false,
                   {{"断面積", "cm^2", k2, {}}, {"自由長部シースの外径", "mm", f(1, 99, 0), {}}, {"自由長部シースの内径", "mm", f(1, 99, 0), {}}},
                   4, false, {}, Special::NM}},
                 {}});
    // フィットフレーム has neither a grout list nor material-wide rows, so only its per-standard value is
    // checked. GRASP is the reverse: a grout list of two entries and nothing else.
    p.push_back({"フィットフレーム", 23, {{22, 23, 1, nullptr, {}, false, {{"コンクリート打設量", "m^3/基", k2, {}}}, 0}}, {}});
    p.push_back({"GRASP", 25, {{26, 27, 0, nullptr, {}, false, {}, 2}}, {}});
    return p;
}

} // namespace

// Built on the first call and unchanged afterwards, so references and pointers into the table,
// such as those from slotOf, stay valid while the program runs.
const std::vector<Page>& pages()
{
    static const std::vector<Page> p = makePages();
    return p;
}

// Any count other than 2 gives the four entries. The same stored number can name different grouts:
// 2 is モルタル in the short list and モルタル(反力体) in the long one.
QStringList pourEntries(int count)
{
    if (count == 2)
        return L({"コンクリート", "モルタル"});
    return L({"コンクリート", "モルタル(反力体)", "セメントペースト", "モルタル(アンカー)"});
}

// Finds the rows by key on each call. The count relies on a material's per-standard rows standing
// together: if they fill rows 10 to 12 and row 13 has another code, firstEach is 10 and eachCount
// 3. A row beyond a gap is not counted.
SlotRows slotRows(const PriceTables& t, const Slot& s)
{
    SlotRows r;
    r.comm = basF_PRICE::FindZaiInfoIndex(t, s.mtCode, 0, 0, 1);
    if (s.each.empty())
        return r;
    r.firstEach = basF_PRICE::FindZaiInfoIndex(t, s.mtCode, 1, s.stdd2, 0);
    if (r.firstEach > 0)
        for (std::size_t i = std::size_t(r.firstEach);
             i < t.ZaiInfo.size() && t.ZaiInfo[i].MtCode == s.mtCode && t.ZaiInfo[i].IsComm == 0; ++i)
            ++r.eachCount;
    return r;
}

// Column 1 gives values 2 and 3 for rows 1 and 2, column 2 gives 4 and 5.
int16_t nmGravValue(int col, int row)
{
    return int16_t(col == 1 ? row + 1 : row + 3);
}

// Row 1 gives values 7 to 10 across the four columns, row 2 gives 11 to 14. For column 3 of row 2
// that is 3 + 8 + 2 = 13.
int16_t rsiPourValue(int col, int row)
{
    return int16_t(col + 4 * row + 2);
}

NumberFormat nmGravFormat(int col)
{
    // The loss rate has no range on its page: 0 to 99.99 with two decimals.
    return col == 1 ? NumberFormat{0, 999, 0} : NumberFormat{0, 99.99, 2};
}

NumberFormat rsiPourFormat()
{
    return {0, 99, 0};
}

const Slot& slotOf(int slot)
{
    for (const Page& p : pages())
        for (const Slot& s : p.materials)
            if (s.slot == slot)
                return s;
    throw std::out_of_range("no material page has slot " + std::to_string(slot));
}

namespace {

using grid::ColumnLimit;

bool sameFormat(const NumberFormat& a, const NumberFormat& b)
{
    return a.minimum == b.minimum && a.maximum == b.maximum && a.decimals == b.decimals;
}

// Rows r of column 3 given by format(r) (none: no input), consecutive rows of
// one format joined into one block.
template <class F>
std::vector<ColumnLimit> blocks(int rows, F format, bool toLastColumn)
{
    std::vector<ColumnLimit> out;
    // The format of the block being extended, or null when the row before took no input. It points
    // to what format(r) returned, so those objects must outlive the loop; here they live in the
    // page table.
    const NumberFormat* open = nullptr;
    for (int r = 1; r <= rows; ++r) {
        const NumberFormat* f = format(r);
        // A set open means a block has been pushed, so out.back() exists. The NM per-standard rows
        // show the effect: row 1 has its own format and rows 2 and 3 share one, which makes two
        // blocks, 1 to 1 and 2 to 3.
        if (f && open && sameFormat(*f, *open) && out.back().row2 == r - 1) {
            out.back().row2 = r;
            continue;
        }
        // Set even when f is null, so that a row without input ends the block and equal formats on
        // either side of it stay apart.
        open = f;
        if (!f)
            continue;
        ColumnLimit c = ColumnLimit::number(3, 3, f->minimum, f->maximum, f->decimals).rows(r, r);
        out.push_back(toLastColumn ? c.toLastColumn() : c);
    }
    return out;
}

} // namespace

std::vector<grid::ColumnLimit> commLimits(int slot)
{
    const Slot& s = slotOf(slot);
    return blocks(int(s.comm.size()), [&](int r) { return &s.comm[std::size_t(r - 1)].format; }, false);
}

std::vector<grid::ColumnLimit> eachLimits(int slot)
{
    const Slot& s = slotOf(slot);
    return blocks(int(s.each.size()), [&](int r) -> const NumberFormat* {
        // List rows give null and so get no number limit; on the SuperMC page only rows 1 and 2
        // remain, as one block.
        const EachRow& e = s.each[std::size_t(r - 1)];
        return e.listEntries.isEmpty() ? &e.format : nullptr;
    }, true);
}

// One block for each column, since the two columns have different formats; both span rows 1 and 2.
std::vector<grid::ColumnLimit> nmGravLimits()
{
    std::vector<ColumnLimit> out;
    for (int c = 1; c <= 2; ++c) {
        const NumberFormat f = nmGravFormat(c);
        out.push_back(ColumnLimit::number(c, c, f.minimum, f.maximum, f.decimals).rows(1, 2));
    }
    return out;
}

std::vector<grid::ColumnLimit> rsiPourLimits()
{
    const NumberFormat f = rsiPourFormat();
    return {ColumnLimit::number(1, 4, f.minimum, f.maximum, f.decimals).rows(1, 2)};
}

} // namespace qost::zaiinfo
