/*
 * Declares, per standard table, the sheet layout, cell formats, limits, headings and row blocks,
 * and applies those declarations to sheets and stored values. buildSchemas assembles the schemas
 * on the first call of Schema, and later calls hand out references into that one constant map.
 * ApplySchema turns a schema into sheet settings, EditorLimits turns the same formats into grid
 * limits, and StoredValueRefusals tests a loaded sheet against them through a probe sheet. One
 * change to a format therefore moves the editor's limits and the file check together.
 * StoredValueRefusal and RequireStoredValues are narrower forms of that check, giving a text or an
 * exception.
 */
#include "reaction/tables/tableschema.h"

#include "reaction/tables/baskikaku.h"

#include "platform/grid/gridlimits.h"
#include "platform/grid/sheetinput.h"

#include <algorithm>
#include <optional>

#include <array>
#include <map>

namespace kovo {

namespace basKikaku {

namespace {

using grid::CellType;
using grid::SheetModel;

// Heading rows are counted from SheetModel::HeadingRow, apart from the data rows, which start at
// 1. H1 exists only in sheets whose schema sets headingRows to 2.
constexpr int H0 = SheetModel::HeadingRow;     // first heading row
constexpr int H1 = SheetModel::HeadingRow + 1; // second heading row

// The braces fill ColumnFormat in member order, so moving a member there changes the meaning here.
// The required flag keeps its default of false. A minimum of one unit in the last decimal, such as
// 0.001 with 3 decimals, is how a column shuts out 0.
ColumnFormat number(int first, int last, int decimals, double minimum, double maximum)
{
    return {first, last, CellType::Number, decimals, minimum, maximum};
}

// Works on its own copy of the format and returns it, so it can wrap a number(...) call inside a
// format list. StoredValueRefusals acts on the flag; EditorLimits does not pass it on to the grid.
ColumnFormat required(ColumnFormat f)
{
    f.required = true;
    return f;
}

// The zero limits of text and check columns are placeholders: ApplySchema and EditorLimits use
// decimals and range for number columns only.
ColumnFormat text(int first, int last) { return {first, last, CellType::Edit, 0, 0, 0}; }
ColumnFormat check(int col) { return {col, col, CellType::Check, 0, 0, 0}; }

// Joins the two heading rows of one column into a single cell, so it belongs only in a schema with
// two heading rows.
grid::CellBlock down(int col) { return {col, H0, col, H1}; }

// The eight columns of every product table; the diagonal and the two main
// sizes of the D&S and anchor-panel tables accept 0.
TableSchema product(TableId id, const char* file, int rows, int visible, std::vector<RowBlock> blocks,
                    BlockView view, void (*reader)(const SheetModel&, KikakuTables&), bool sizesFromZero = false)
{
    TableSchema s;
    s.id = id;
    s.fileName = QString::fromLatin1(file);
    s.columns = 8;
    s.headingRows = 2;
    s.rows = rows;
    s.visibleRows = visible;
    // sizesFromZero lowers the minimum of columns 2 and 3 alone; columns 4 and 5 accept 0 in every
    // product table. IsEmptyProductRow relies on this layout, with the name in column 1 and
    // numbers in columns 2 to 8, so a changed column count must be followed there.
    s.formats = {text(1, 1),
                 number(2, 3, 0, sizesFromZero ? 0 : 1, 999),
                 number(4, 5, 0, 0, 999),
                 number(6, 6, 3, 0.001, 99.999),
                 number(7, 7, 1, 0.1, 99999.9),
                 number(8, 8, 3, 0.001, 9.999)};
    s.headings = {{6, 0, QStringLiteral("受圧面積\nA(m2)")},
                  {7, 0, QStringLiteral("許容ｱﾝｶｰ力\nTa(kN/本)")},
                  {8, 0, QStringLiteral("単体質量\nW(t)")}};
    // Columns 2 to 5 share one joined cell in the first heading row and keep separate cells in the
    // second. The other columns are joined downwards, which is why their heading texts go to
    // heading row 0, the top of the joined cell.
    s.headingJoins = {down(1), {2, H0, 5, H0}, down(6), down(7), down(8)};
    s.blocks = std::move(blocks);
    s.blockView = view;
    s.reader = reader;
    return s;
}

// The captions are Japanese and must be decoded as UTF-8, unlike the file names, which are plain
// Latin-1. The casts are needed because braces do not allow an int variable to narrow to int16_t;
// rows must stay within that range.
RowBlock block(const char* caption, int first, int last)
{
    return {QString::fromUtf8(caption), int16_t(first), int16_t(last)};
}

// With rows at 0 the row count is not fixed: StoredRowCount finds it from the data, up to maxRows.
// The unit weight heading goes to the column right after areaCol, so the two columns must stay
// neighbours; areaCol 9 gives headings in columns 9 and 10.
TableSchema steelSection(TableId id, const char* file, int columns, std::vector<ColumnFormat> formats, int areaCol,
                         void (*reader)(const SheetModel&, KikakuTables&))
{
    TableSchema s;
    s.id = id;
    s.fileName = QString::fromLatin1(file);
    s.columns = columns;
    s.rows = 0;
    s.maxRows = 99;
    s.visibleRows = 12;
    s.formats = std::move(formats);
    s.headings = {{areaCol, 0, QStringLiteral("断面積\nA(cm2)")}, {areaCol + 1, 0, QStringLiteral("単位重量\nW(kg/m)")}};
    s.reader = reader;
    return s;
}

// Both angle tables share these twelve columns and differ only in file, row counts and reader.
// Columns 2 and 3 accept 0, while column 4 starts at 1.
TableSchema angle(TableId id, const char* file, int rows, int visible, void (*reader)(const SheetModel&, KikakuTables&))
{
    TableSchema s;
    s.id = id;
    s.fileName = QString::fromLatin1(file);
    s.columns = 12;
    s.rows = rows;
    s.visibleRows = visible;
    s.formats = {check(1),          number(2, 3, 0, 0, 999),       number(4, 4, 0, 1, 999),
                 number(5, 5, 3, 0.001, 999.999), number(6, 6, 2, 0.01, 999.99), number(7, 8, 2, 0.01, 9999.99),
                 number(9, 10, 2, 0.01, 99.99),   number(11, 12, 2, 0.01, 9999.99)};
    s.headings = {{1, 0, QStringLiteral("対象")},
                  {5, 0, QStringLiteral("断面積\nA(cm2)")},
                  {6, 0, QStringLiteral("単位重量\nW(kg/m)")}};
    s.reader = reader;
    return s;
}

// Two SI columns (long- and short-term, N/mm2) shown, the gravitational
// pair (columns 3 and 4) carried along unseen. Every allowable stress is
// greater than 0, as the editor's OK asks of both SI columns: an SI cell
// must hold one; a gravitational cell may be empty (then derived from its
// SI value on reading) but never 0.
TableSchema steelAllowable(TableId id, const char* file, void (*reader)(const SheetModel&, KikakuTables&))
{
    TableSchema s;
    s.id = id;
    s.fileName = QString::fromLatin1(file);
    s.columns = 4;
    s.rows = 2;
    s.visibleRows = 2;
    s.formats = {required(number(1, 2, 1, 0.1, 99999.9)), number(3, 4, 1, 0.1, 99999.9)};
    s.headings = {{1, 0, QStringLiteral("長期")}, {2, 0, QStringLiteral("短期")}};
    s.reader = reader;
    return s;
}

// The order counts: buildSchemas gives the first text to rows 1 to 10 of the ground table and the
// second to rows 11 to 20.
QStringList groundStandards()
{
    return {QStringLiteral("(社)日本道路協会　道路土工-擁壁工指針(平成24年7月)"),
            QStringLiteral("NEXCO　グラウンドアンカー設計・施工要領（平成19年8月）")};
}

// The limits each table editor's grid "spd1" (and the SS490 sheet "spd2")
// keeps are the formats of its schema (the product editors' beside their
// windows, tablewindowsqt.cpp). Texts are kept whole in the grid's own sheet
// file (no fixed width). Opened for viewing, an editor locks every cell.
TV_GRID_LIMITS(tableBars, "frmKozai1", "spd1", EditorLimits(TableId::KoIkei))
TV_GRID_LIMITS(tableHSections, "frmKozai2", "spd1", EditorLimits(TableId::KoH))
TV_GRID_LIMITS(tableChannels, "frmKozai3", "spd1", EditorLimits(TableId::KoMizo))
TV_GRID_LIMITS(tableEqualAngles, "frmKozai4", "spd1", EditorLimits(TableId::KoTohen))
TV_GRID_LIMITS(tableUnequalAngles, "frmKozai5", "spd1", EditorLimits(TableId::KoHuto))
// Steel allowables (N/mm2): long and short term. The gravitational pair in
// columns 3 and 4 is carried along unseen (always hidden, derived again from
// an edited SI value), so it takes no input.
TV_GRID_LIMITS(tableSS400, "frmKyoyoKo", "spd1", EditorLimits(TableId::KozaiSS400, 1, 2))
TV_GRID_LIMITS(tableSS490, "frmKyoyoKo", "spd2", EditorLimits(TableId::KozaiSS490, 1, 2))
// Ground: qa normal and seismic (kN/m2), then the two guide texts.
TV_GRID_LIMITS(tableGround, "frmKyoyoJi", "spd1", EditorLimits(TableId::Jiban))
// Concrete: σck, σca, τca, τpa, τoa, σsa and the remark, in gravitational
// units (columns 1-7) and in SI units (columns 8-14). The window shows the
// block of the program's unit system; the program works in SI units only (a
// gravitational project is converted as it is opened), so the gravitational
// block is hidden in every state and only the SI block takes input.
TV_GRID_LIMITS(tableConcrete, "frmKyoyoCon", "spd1", EditorLimits(TableId::ConCon, 8, 14))
// Box-outs: name, approximate inner and outer diameter (mm).
TV_GRID_LIMITS(tableBoxOut, "frmHakonuki", "spd1", EditorLimits(TableId::Hakonuki))

std::map<TableId, TableSchema> buildSchemas()
{
    // Runs while the static map inside Schema is being initialised, so nothing called from here
    // may call Schema or EditorLimits; that would re-enter the unfinished initialisation.
    std::map<TableId, TableSchema> m;
    // Files each schema under its own id. The id must be set before the call, since one left at
    // its default would replace the KoIkei entry.
    auto put = [&m](TableSchema s) { m[s.id] = std::move(s); };

    TableSchema bars;
    bars.id = TableId::KoIkei;
    bars.fileName = QStringLiteral("KoIkei.dat");
    bars.columns = 6;
    bars.headingRows = 2;
    bars.rows = 12;
    bars.visibleRows = 12;
    bars.formats = {check(1), text(2, 2), number(3, 3, 2, 0.01, 99.99), number(4, 4, 3, 0.001, 99.999),
                    number(5, 5, 4, 0.0001, 99.9999), number(6, 6, 1, 0.1, 99.9)};
    // The bar table lists joins but no heading texts, so the headings shown are those the sheet
    // already holds from its file.
    bars.headingJoins = {down(1), {2, H0, 3, H0}, down(4), down(5), down(6)};
    bars.reader = ReadKoIkei;
    put(bars);

    // The format ranges must cover the columns without gap or overlap, and the area column passed
    // after them must be the one declared with three decimals: 9 here, 8 for the channels, which
    // have one column fewer before it.
    put(steelSection(TableId::KoH, "KoH.dat", 14,
                     {check(1), number(2, 5, 0, 0, 999), number(6, 8, 1, 0.1, 99.9), number(9, 9, 3, 0.001, 999.999),
                      number(10, 10, 2, 0.01, 999.99), number(11, 12, 1, 0.1, 999999.9),
                      number(13, 14, 2, 0.01, 9999.99)},
                     9, ReadKoH));
    put(steelSection(TableId::KoMizo, "KoMizo.dat", 13,
                     {check(1), number(2, 3, 0, 0, 999), number(4, 7, 1, 0.1, 99.9), number(8, 8, 3, 0.001, 999.999),
                      number(9, 9, 2, 0.01, 999.99), number(10, 11, 1, 0.1, 999999.9),
                      number(12, 13, 2, 0.01, 9999.99)},
                     8, ReadKoMizo));
    put(angle(TableId::KoTohen, "KoTohen.dat", 40, 15, ReadKoTohen));
    put(angle(TableId::KoHuto, "KoHuto.dat", 13, 13, ReadKoHuto));

    // The blocks of a product table follow each other without a gap and end at its row count:
    // three blocks of 18 rows make 54 here. A change in one block's length shifts the first and
    // last rows of the blocks after it.
    put(product(TableId::NijiPC, "NijiPC.dat", 54, 20,
                {block("クロス", 1, 18), block("セミスクエア", 19, 36), block("スクエア", 37, 54)}, BlockView::RowBlock,
                ReadNijiPC));
    // The blocks are unequal, 24 + 15 + 15 = 54 rows, so a block's start cannot be worked out from
    // its index as with blocks of 18. The 24 visible rows match the longest block.
    put(product(TableId::NijiPUC, "NijiPUC.dat", 54, 24,
                {block("クロス", 1, 24), block("セミスクエア", 25, 39), block("スクエア", 40, 54)}, BlockView::RowsAfter,
                ReadNijiPUC));
    put(product(TableId::NijiFIT, "NijiFIT.dat", 18, 10, {block("N型", 1, 8), block("WEB型", 9, 18)},
                BlockView::RowRange, ReadNijiFIT));
    put(product(TableId::NijiFFU, "NijiFFU.dat", 46, 20, {block("スクエア", 1, 40), block("クロス", 41, 46)},
                BlockView::RowRange, ReadNijiFFU));
    put(product(TableId::NijiKTB, "NijiKTB.dat", 67, 20,
                {block("クロス", 1, 13), block("セミスクエア", 14, 25), block("スクエア（全面緑化型）", 26, 57),
                 block("オクト（全面緑化型）", 58, 67)},
                BlockView::RowRange, ReadNijiKTB));
    put(product(TableId::NijiACR, "NijiACR.dat", 26, 20, {block("クロス", 1, 13), block("セミスクエア", 14, 26)},
                BlockView::RowRange, ReadNijiACR));
    put(product(TableId::NijiGET, "NijiGET.dat", 4, 4, {block("ポリゴン（多角形）", 1, 4)}, BlockView::RowRange,
                ReadNijiGET));
    put(product(TableId::NijiKAL, "NijiKAL.dat", 18, 6,
                {block("クロス[一体型]", 1, 6), block("クロス[組立型]", 7, 12), block("セミスクエア", 13, 18)},
                BlockView::RowRange, ReadNijiKAL));
    put(product(TableId::NijiRCC, "NijiRCC.dat", 30, 20, {block("クロス", 1, 18), block("スクエア", 19, 30)},
                BlockView::RowRange, ReadNijiRCC));
    put(product(TableId::NijiKIT, "NijiKIT.dat", 72, 20, {block("クロス", 1, 36), block("セミスクエア", 37, 72)},
                BlockView::RowRange, ReadNijiKIT));
    put(product(TableId::NijiDSC, "NijiDSC.dat", 23, 12, {block("Dタイプ", 1, 12), block("DSタイプ", 13, 23)},
                BlockView::RowRange, ReadNijiDSC, true));
    // This table has no sub-types: the block list is empty and BlockView::All goes with it. Code
    // that walks the blocks has to expect an empty list.
    put(product(TableId::NijiAPL, "NijiAPL.dat", 27, 20, {}, BlockView::All, ReadNijiAPL, true));

    put(steelAllowable(TableId::KozaiSS400, "KozaiSS400.dat", ReadKozaiSS400));
    put(steelAllowable(TableId::KozaiSS490, "KozaiSS490.dat", ReadKozaiSS490));

    // Ground, concrete and box-out schemas leave reader at nullptr, so a caller must test the
    // pointer before running it.
    TableSchema ground;
    ground.id = TableId::Jiban;
    ground.fileName = QStringLiteral("Jiban.dat");
    ground.columns = 4;
    ground.rows = 20;
    ground.visibleRows = 10;
    ground.formats = {number(1, 2, 0, 0, 99999), text(3, 4)};
    // Column 4 gets no heading from here, so ApplySchema leaves the heading text it finds in the
    // sheet.
    ground.headings = {{1, 0, QStringLiteral("常時\n(kN/m2)")},
                       {2, 0, QStringLiteral("地震時\n(kN/m2)")},
                       {3, 0, QStringLiteral("目安とする値\nN値")}};
    const QStringList gs = groundStandards();
    ground.blocks = {{gs[0], 1, 10}, {gs[1], 11, 20}};
    ground.blockView = BlockView::RowRange;
    put(ground);

    TableSchema concrete;
    concrete.id = TableId::ConCon;
    concrete.fileName = QStringLiteral("ConCon.dat");
    concrete.columns = 14;
    concrete.rows = 90;
    concrete.visibleRows = 10;
    // The SI half repeats the gravitational half seven columns further on: numbers in 1 to 6 and 8
    // to 13, remarks in 7 and 14. StoredValueRefusals checks both halves, although the grid limits
    // cover only columns 8 to 14.
    concrete.formats = {number(1, 6, 2, 0, 99999.99), text(7, 7), number(8, 13, 2, 0, 99999.99), text(14, 14)};
    const char* standards[] = {
        "(一社)全国特定法面保護協会　のり枠工の設計・施工指針(改定版第3版)　（H25.10）",
        "NEXCO　グラウンドアンカー設計・施工要領（H19.8）",
        "フリーフレーム協会　フリーフレーム工法設計・施工の手引き（H15.3）",
        "(社)土木学会　コンクリート標準示方書（H14.3）",
        "(社)土木学会　コンクリート標準示方書（H14.3）【地震時】",
        "(社)日本道路協会　道路橋示方書　Ⅳ下部構造編（H24.3）",
        "(社)日本道路協会　道路橋示方書　Ⅳ下部構造編（H24.3）【地震時】",
        "(社)日本道路協会　道路橋示方書　Ⅲコンクリート橋編（H24.3）",
        "(社)日本道路協会　道路橋示方書　Ⅲコンクリート橋編（H24.3）【地震時】",
    };
    // Each standard owns ten rows: i = 4 gives rows 41 to 50, and the last, i = 8, ends at row 90,
    // the sheet's row count. DeliveredValues uses the same zero-based index, so reordering the
    // standards would put its cells in the wrong blocks.
    for (int i = 0; i < 9; ++i)
        concrete.blocks.push_back(block(standards[i], 10 * i + 1, 10 * i + 10));
    concrete.blockView = BlockView::RowRange;
    put(concrete);

    TableSchema boxOut;
    boxOut.id = TableId::Hakonuki;
    boxOut.fileName = QStringLiteral("Hakonuki.dat");
    boxOut.columns = 3;
    boxOut.rows = 23;
    boxOut.visibleRows = 8;
    boxOut.formats = {text(1, 1), number(2, 3, 0, 0, 9999)};
    boxOut.headings = {{1, 0, QStringLiteral("呼び名")},
                       {2, 0, QStringLiteral("近似内径\n(mm)")},
                       {3, 0, QStringLiteral("外径\n(mm)")}};
    boxOut.blocks = {block("VU(薄肉管)", 1, 8), block("VP（厚肉管)", 9, 16), block("ボイド管（小口径)", 17, 23)};
    boxOut.blockView = BlockView::RowRange;
    put(boxOut);

    const std::map<TableId, const char*> titles = {
        {TableId::KoIkei, "異形鉄筋"},
        {TableId::KoH, "Ｈ形鋼規格"},
        {TableId::KoMizo, "溝形鋼規格"},
        {TableId::KoTohen, "等辺山形鋼規格"},
        {TableId::KoHuto, "不等辺山形鋼規格"},
        {TableId::KozaiSS400, "鋼材の許容応力度 SS400"},
        {TableId::KozaiSS490, "鋼材の許容応力度 SS490"},
        {TableId::Jiban, "地盤の許容支持力"},
        {TableId::ConCon, "コンクリートの許容応力度"},
        {TableId::Hakonuki, "アンカー箱抜径"},
    };
    // The titles are set after every schema is stored, because refusal messages name the table by
    // its title. A table found neither in this list nor in NijiForms would keep an empty title.
    for (auto& [id, schema] : m) {
        const auto t = titles.find(id);
        if (t != titles.end())
            schema.title = QString::fromUtf8(t->second);
    }
    // Product tables take their title from the form caption, so the wording is kept in one place.
    // The subscript would create a blank schema for an id not stored yet, so this has to follow
    // the put calls.
    for (const NijiForm& f : NijiForms())
        m[f.table].title = f.caption;
    return m;
}

} // namespace

// The map is built once, on first use, and never changed, so returned references stay valid until
// the program ends. An id without a schema makes at() throw std::out_of_range.
const TableSchema& Schema(TableId id)
{
    static const std::map<TableId, TableSchema> schemas = buildSchemas();
    return schemas.at(id);
}

// Counts through the enum values, so it depends on KoIkei being first, Hakonuki last and no gaps
// between. An id added after Hakonuki would be left out, and one added between them needs a
// schema, or SchemaOfFile throws when its search reaches it.
const std::vector<TableId>& AllTableIds()
{
    static const std::vector<TableId> ids = [] {
        std::vector<TableId> v;
        for (int i = int(TableId::KoIkei); i <= int(TableId::Hakonuki); ++i)
            v.push_back(TableId(i));
        return v;
    }();
    return ids;
}

std::vector<grid::ColumnLimit> EditorLimits(TableId id, int firstCol, int lastCol)
{
    std::vector<grid::ColumnLimit> limits;
    for (const ColumnFormat& f : Schema(id).formats) {
        // Cuts the format's columns to the requested range. For ConCon with 8 to 14, the format 1
        // to 6 becomes 8 to 6 and is skipped, as is column 7, while 8 to 13 and 14 pass unchanged.
        const int first = std::max(f.first, firstCol);
        const int last = std::min(f.last, lastCol);
        if (first > last)
            continue;
        grid::ColumnLimit c;
        switch (f.type) {
        case CellType::Number:
            c = grid::ColumnLimit::number(first, last, f.minimum, f.maximum, f.decimals);
            break;
        case CellType::Check:
            c = grid::ColumnLimit::check(first, last);
            break;
        default:
            c = grid::ColumnLimit::text(first, last);
            break;
        }
        limits.push_back(c.lockedInSomeStates());
    }
    return limits;
}

const std::vector<DeliveredValue>& DeliveredValues()
{
    // The concrete table's seismic blocks (1.5 times the normal values) of
    // standards 4, 6 and 8 give the SI shear stresses τca and τpa of their
    // first four rows with three decimals (0.39 x 1.5 = 0.585); the SI cells
    // keep two.
    static const std::vector<DeliveredValue> values = [] {
        std::vector<DeliveredValue> v;
        // Block 4 gives r = 40, so its cells lie in rows 41 to 44, alternating between column 11
        // and column 10. The other entries follow the same factor: 0.85 x 1.5 = 1.275, 0.95 x 1.5
        // = 1.425 and 0.45 x 1.5 = 0.675.
        for (int block : {4, 6, 8}) {
            const int r = 10 * block;
            v.push_back({TableId::ConCon, r + 1, 11, "1.275"});
            v.push_back({TableId::ConCon, r + 2, 10, "0.585"});
            v.push_back({TableId::ConCon, r + 3, 11, "1.425"});
            v.push_back({TableId::ConCon, r + 4, 10, "0.675"});
        }
        return v;
    }();
    return values;
}

namespace {

// Compares the text, not the number: "0.585" with blanks around it matches, "0.5850" does not.
// Such a cell then goes through the ordinary check of its column.
bool isDeliveredValue(TableId id, int row, int col, const QString& text)
{
    for (const DeliveredValue& v : DeliveredValues())
        if (v.table == id && v.row == row && v.col == col && text.trimmed() == QLatin1String(v.text))
            return true;
    return false;
}

} // namespace

// For a table without a fixed count, the result is the number of rows before the end row: if row 4
// is the first with columns 2 and 3 both empty or 0, it returns 3. A row with a value in just one
// of them still counts, as does text that is no number. Without an end row the result is the limit
// itself.
int StoredRowCount(const SheetModel& sheet, const TableSchema& schema)
{
    if (schema.rows > 0)
        return schema.rows;
    // The H-section and channel readers stop at the first row whose columns
    // 2 and 3 both read 0; the cells after it are not read.
    const int last = schema.maxRows > 0 ? schema.maxRows : 99;
    for (int r = 1; r <= last; ++r) {
        const auto zero = [&](int c) {
            const QString t = sheet.text(c, r).trimmed();
            return t.isEmpty() || grid::plainNumber(t) == std::optional<double>(0);
        };
        if (zero(2) && zero(3))
            return r - 1;
    }
    return last;
}

QStringList StoredValueRefusals(const SheetModel& sheet, const TableSchema& schema, bool firstOnly)
{
    QStringList refusals;
    const int rows = StoredRowCount(sheet, schema);
    // A sheet set up as the editor sets up its grid, with the file's own
    // headings, so that a refusal names the cell as the editor would.
    SheetModel probe;
    // The probe gets headings and formats but no data; the stored texts are handed to acceptInput
    // one at a time. The sheet's headings are copied before ApplySchema runs, so that the schema's
    // own headings replace them where both exist, as in the editor.
    probe.setHeadingRowCount(schema.headingRows);
    probe.setColumnCount(schema.columns);
    probe.setRowCount(rows);
    for (int h = 0; h < schema.headingRows; ++h)
        for (int c = 1; c <= schema.columns; ++c)
            probe.setText(c, SheetModel::HeadingRow + h, sheet.text(c, SheetModel::HeadingRow + h));
    ApplySchema(probe, schema, rows);
    const bool products = IsProductTable(schema.id);
    // Goes row by row and, within a row, through the formats in ascending column order, so the
    // first refusal is the topmost faulty row's leftmost cell.
    for (int r = 1; r <= rows; ++r) {
        if (products && IsEmptyProductRow(sheet, r))
            continue;
        for (const ColumnFormat& f : schema.formats) {
            if (f.type == CellType::Check)
                continue;
            for (int c = f.first; c <= f.last; ++c) {
                const QString text = sheet.text(c, r);
                // Must come before acceptInput, which would refuse these texts for their third
                // decimal.
                if (isDeliveredValue(schema.id, r, c, text))
                    continue;
                grid::CellInput input = probe.acceptInput(c, r, text);
                // Reached only when the ordinary input check let the empty text through. Blanks
                // alone count as empty. For the SI columns of the steel allowables, the reason
                // gives the range 0.1 to 99999.9 with the column's one decimal.
                if (input.accepted && f.required && text.trimmed().isEmpty()) {
                    // An empty cell reads as 0, which the column does not hold.
                    input.accepted = false;
                    input.reason = QStringLiteral("%1が空欄です。\r%2")
                                       .arg(probe.cellLabel(c, r),
                                            grid::rangeReason(grid::numberText(f.minimum, f.decimals),
                                                              grid::numberText(f.maximum, f.decimals)));
                }
                if (input.accepted)
                    continue;
                refusals << QStringLiteral("表「%1」の").arg(schema.title) + input.reason;
                if (firstOnly)
                    return refusals;
            }
        }
    }
    return refusals;
}

// A range test on the enum order: the product tables must stay together between NijiPC and
// NijiAPL, and another kind of table inserted there would be treated as a product table.
bool IsProductTable(TableId id)
{
    return id >= TableId::NijiPC && id <= TableId::NijiAPL;
}

// Text in columns 2 to 8 that is not a number makes the row non-empty, so it is checked and
// refused instead of being passed over as an empty row.
bool IsEmptyProductRow(const SheetModel& sheet, int row)
{
    if (!sheet.text(1, row).trimmed().isEmpty())
        return false;
    for (int c = 2; c <= 8; ++c) {
        const QString t = sheet.text(c, row).trimmed();
        if (!t.isEmpty() && grid::plainNumber(t) != std::optional<double>(0))
            return false;
    }
    return true;
}

// Compares the bare file name without regard to case; a path in front of it would not match. The
// pointer refers into the constant schema map, so the caller must not delete it.
const TableSchema* SchemaOfFile(const QString& fileName)
{
    for (TableId id : AllTableIds()) {
        const TableSchema& s = Schema(id);
        if (s.fileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

// An empty result means that the sheet is accepted. The search stops at the first refusal.
QString StoredValueRefusal(const SheetModel& sheet, const TableSchema& schema)
{
    const QStringList refusals = StoredValueRefusals(sheet, schema, true);
    return refusals.isEmpty() ? QString() : refusals.first();
}

void RequireStoredValues(const SheetModel& sheet, TableId id)
{
    const QString refusal = StoredValueRefusal(sheet, Schema(id));
    if (!refusal.isEmpty())
        throw StoredValueError(refusal);
}

// The kinds have gaps (9, 10 and 13 are absent), so the list must be searched by kind, not
// indexed. The form name cannot be built from the table name either: NijiKAL belongs to
// frmNijiKoala.
const std::vector<NijiForm>& NijiForms()
{
    static const std::vector<NijiForm> forms = {
        {6, QStringLiteral("frmNijiPC"), QStringLiteral("PCフレーム 規格"), TableId::NijiPC},
        {7, QStringLiteral("frmNijiPUC"), QStringLiteral("PUC受圧板 規格"), TableId::NijiPUC},
        {8, QStringLiteral("frmNijiFIT"), QStringLiteral("フィットフレーム 規格"), TableId::NijiFIT},
        {11, QStringLiteral("frmNijiFFU"), QStringLiteral("ＦＦＵ受圧板 規格"), TableId::NijiFFU},
        {12, QStringLiteral("frmNijiKTB"), QStringLiteral("スーパーメタルフレーム 規格"), TableId::NijiKTB},
        {14, QStringLiteral("frmNijiACR"), QStringLiteral("ACRフレーム　規格"), TableId::NijiACR},
        {15, QStringLiteral("frmNijiGET"), QStringLiteral("GET受圧板　規格"), TableId::NijiGET},
        {16, QStringLiteral("frmNijiKoala"), QStringLiteral("コアラ受圧板 規格"), TableId::NijiKAL},
        {17, QStringLiteral("frmNijiRCC"), QStringLiteral("RCクロアブロック 規格"), TableId::NijiRCC},
        {18, QStringLiteral("frmNijiKIT"), QStringLiteral("KIT受圧板 規格"), TableId::NijiKIT},
        {19, QStringLiteral("frmNijiDSC"), QStringLiteral("D&S円形受圧板 規格"), TableId::NijiDSC},
        {20, QStringLiteral("frmNijiAPL"), QStringLiteral("アンカーパネル　規格"), TableId::NijiAPL},
    };
    return forms;
}

const NijiForm* NijiFormOfKind(int16_t kind)
{
    for (const NijiForm& f : NijiForms())
        if (f.kind == kind)
            return &f;
    return nullptr;
}

void ApplySchema(SheetModel& sheet, const TableSchema& schema, int rowCount)
{
    // The previous redraw state is put back at the end, not simply switched on, so a caller that
    // has already suspended redrawing keeps it suspended.
    const bool redraw = sheet.redraw();
    sheet.setRedraw(false);
    sheet.setHeadingRowCount(schema.headingRows);
    sheet.setColumnCount(schema.columns);
    // A table without a fixed row count has schema.rows at 0, so a call without rowCount gives it
    // no data rows. Callers holding loaded H-section or channel data must pass the count.
    sheet.setRowCount(rowCount > 0 ? rowCount : schema.rows);
    for (const ColumnFormat& f : schema.formats) {
        for (int c = f.first; c <= f.last; ++c) {
            sheet.setCellType(c, SheetModel::All, f.type);
            if (f.type == CellType::Number) {
                sheet.setDecimals(c, SheetModel::All, f.decimals);
                sheet.setNumberRange(c, SheetModel::All, f.minimum, f.maximum);
            }
        }
    }
    for (const HeadingText& h : schema.headings)
        sheet.setText(h.col, SheetModel::HeadingRow + h.headingRow, h.text);
    for (const grid::CellBlock& j : schema.headingJoins)
        sheet.joinCells(j);
    sheet.setRedraw(redraw);
}

// Must name the same tables as the cases in FillBuiltInContent; a table given content there has to
// be added here too.
bool HasBuiltInContent(TableId id)
{
    return id == TableId::KozaiSS400 || id == TableId::KozaiSS490 || id == TableId::Jiban;
}

void FillBuiltInContent(SheetModel& sheet, const TableSchema& schema)
{
    // Emptied in place: a grid view may be showing this sheet.
    sheet.setRowCount(0);
    sheet.setColumnCount(0);
    sheet.setNotes({});
    ApplySchema(sheet, schema);
    // Writes from column 1 and leaves columns beyond the list alone. The steel allowables pass two
    // values, so their gravitational columns 3 and 4 stay empty.
    auto row = [&sheet](int r, const QStringList& cells) {
        for (int c = 0; c < cells.size(); ++c)
            sheet.setText(c + 1, r, cells[c]);
    };
    switch (schema.id) {
    case TableId::KozaiSS400:
        row(1, {QStringLiteral("140"), QStringLiteral("210")});
        row(2, {QStringLiteral("80"), QStringLiteral("120")});
        break;
    case TableId::KozaiSS490:
        row(1, {QStringLiteral("185"), QStringLiteral("277")});
        row(2, {QStringLiteral("105"), QStringLiteral("157")});
        break;
    case TableId::Jiban: {
        const QStringList normal0 = {"1000", "600", "300", "600", "300", "300", "200", "200", "100", ""};
        const QStringList normal1 = {"1000", "600", "300", "600", "300", "300", "200", "200", "100", "50"};
        const QStringList seismic1 = {"1500", "900", "450", "900", "450", "450", "300", "300", "150", "75"};
        const QStringList nValue = {"-", "-", "-", "-", "-", "30～50", "15～30", "15～30", "8～15", ""};
        const QStringList strength = {"10000以上", "10000以上", "1000以上", "-", "-", "-", "-", "200～400"};
        // Fills both standards in one pass, rows 1 to 10 and 11 to 20. The first has no seismic
        // values, so its column 2 stays empty; the second's are 1.5 times the normal ones, such as
        // 50 and 75 in row 20. strength holds only eight texts, hence the test i < 8 before it is
        // indexed.
        for (int i = 0; i < 10; ++i) {
            row(i + 1, {normal0[i], QString(), nValue[i], i < 8 ? strength[i] : QString()});
            row(i + 11, {normal1[i], seismic1[i], i == 9 ? QStringLiteral("4～8") : nValue[i],
                         i < 8 ? strength[i] : QString()});
        }
        // These cells belong to the ninth and tenth rows of the blocks, where the loop writes an
        // empty text in column 4. They must be set after the loop, or it would clear them.
        sheet.setText(4, 9, QStringLiteral("50～100"));
        sheet.setText(4, 19, QStringLiteral("100～200"));
        sheet.setText(4, 20, QStringLiteral("50～100"));
        break;
    }
    default:
        break;
    }
}

} // namespace basKikaku

} // namespace kovo
