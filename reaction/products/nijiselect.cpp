/*
 * Picks a product by walking the rows of its table in sorted order and taking the first that
 * passes every test. A member list tells for each kind which file to load, where the sub-type
 * comes from and which rows belong to it. selectWith does the work: load, cut, number and sort,
 * scan, then write the outcome into the record. What precedes the scan depends only on the table's
 * content, the kind, the sub-type and the sort keys, so it is kept in a static list and reused,
 * while the scan runs afresh for each record.
 */
#include "reaction/products/nijiselect.h"

#include "reaction/state/modulestate.h"
#include "reaction/tables/baskikaku.h"
#include "reaction/tables/tableschema.h"

#include "common/numeric/commonevent.h"
#include "common/vb/vbformat.h"

#include <functional>

namespace kovo {

namespace mSubHanryoku {

namespace {

// Turns tf into kN as well as kgf into N: 50 tf gives 490.3325 kN.
constexpr double KgfToNewton = 9.80665;
// Columns of a product table.
constexpr int ColName = 1, ColSize1 = 2, ColSize2 = 3, ColSize45 = 4, ColHeight = 5, ColArea = 6, ColTa = 7,
              ColMass = 8;

// How one member cuts its table and what it adds to the result.
struct Member {
    int16_t kind;
    const char* file;
    std::function<int16_t(const typHanInf&)> subType;    // the configured sub-type
    std::function<void(NijiSheet&, int16_t)> cut;        // rows of that sub-type to the top
    int16_t semiSquare;                                  // sub-type of the 45-degree override; -1 none
};

// Cut by a pair of row-range functions: the block moves to the top when the
// sub-type is not 0, and the row count is always the function's count.
std::function<void(NijiSheet&, int16_t)> byRange(int16_t (*index)(int16_t, int16_t), int16_t (*count)(int16_t))
{
    // The function pointers are captured by value, so the returned cut outlives this call.
    // Sub-type 0 already starts at row 1 and needs no move.
    return [index, count](NijiSheet& g, int16_t s) {
        if (s != 0)
            g.moveBlockToTop(index(0, s), index(1, s));
        g.setRowCount(count(s));
    };
}

// Built once and never changed, so the pointers memberOf returns stay valid for the rest of the
// run.
const std::vector<Member>& members()
{
    static const std::vector<Member> all = {
        {6, "NijiPC.dat", [](const typHanInf& r) { return r.Type_PC[0]; },
         [](NijiSheet& g, int16_t s) {
             // Each sub-type owns 18 consecutive rows: 1 takes rows 19 to 36, 2 takes rows 37 to
             // 54. A shorter file is padded with empty rows, which the scan skips as incomplete.
             if (s != 0)
                 g.moveBlockToTop(18 * s + 1, 18 * s + 18);
             g.setRowCount(18);
         },
         1},
        {7, "NijiPUC.dat", [](const typHanInf& r) { return r.Type_PUC[0]; },
         [](NijiSheet& g, int16_t s) {
             // The blocks differ in length: rows 1 to 24, 25 to 39 and 40 to 54. An unknown
             // sub-type empties the table, so nothing is chosen and ErrIndex ends as 2.
             if (s == 0) {
                 g.setRowCount(24);
             } else if (s == 1) {
                 g.moveBlockToTop(25, 39);
                 g.setRowCount(15);
             } else if (s == 2) {
                 g.moveBlockToTop(40, 54);
                 g.setRowCount(15);
             } else {
                 g.setRowCount(0);
             }
         },
         1},
        {8, "NijiFIT.dat", [](const typHanInf& r) { return r.Type_FIT; },
         [](NijiSheet& g, int16_t s) {
             // Sub-type 1 is rows 9 to 18 and sub-type 0 the eight rows before them; any other
             // value leaves the table uncut.
             if (s == 1) {
                 g.moveBlockToTop(9, 18);
                 g.setRowCount(10);
             } else if (s == 0) {
                 g.setRowCount(8);
             }
         },
         1},
        {11, "NijiFFU.dat", [](const typHanInf& r) { return r.Type_FFU; },
         byRange(basKikaku::GetNijiFFUIndex, basKikaku::GetNijiFFUCount), -1},
        {12, "NijiKTB.dat", [](const typHanInf& r) { return r.Type_KTB; },
         byRange(basKikaku::GetNijiKTBIndex, basKikaku::GetNijiKTBCount), 1},
        {14, "NijiACR.dat", [](const typHanInf& r) { return r.Type_ACR; },
         byRange(basKikaku::GetNijiACRIndex, basKikaku::GetNijiACRCount), 1},
        {15, "NijiGET.dat", [](const typHanInf& r) { return r.Type_GET; },
         byRange(basKikaku::GetNijiGETIndex, basKikaku::GetNijiGETCount), -1},
        {16, "NijiKAL.dat", [](const typHanInf& r) { return r.Type_KAL[0]; },
         byRange(basKikaku::GetNijiKALIndex, basKikaku::GetNijiKALCount), 2},
        {17, "NijiRCC.dat", [](const typHanInf& r) { return r.Type_RCC; },
         byRange(basKikaku::GetNijiRCCIndex, basKikaku::GetNijiRCCCount), -1},
        {18, "NijiKIT.dat", [](const typHanInf& r) { return r.Type_KIT; },
         byRange(basKikaku::GetNijiKITIndex, basKikaku::GetNijiKITCount), 1},
        {19, "NijiDSC.dat", [](const typHanInf& r) { return r.Type_DSC; },
         byRange(basKikaku::GetNijiDSCIndex, basKikaku::GetNijiDSCCount), -1},
        {20, "NijiAPL.dat", [](const typHanInf&) { return int16_t(0); },
         [](NijiSheet& g, int16_t) { g.setRowCount(27); }, -1},
    };
    return all;
}

const Member* memberOf(int16_t kind)
{
    for (const Member& m : members())
        if (m.kind == kind)
            return &m;
    return nullptr;
}

QString tablePath(const QString& dataPath, const char* file)
{
    // An empty data path gives the bare file name, not a path from the root.
    QString path = dataPath;
    if (!path.isEmpty() && !path.endsWith(u'/') && !path.endsWith(u'\\'))
        path += u'/';
    return path + QString::fromLatin1(file);
}

// The room left in one direction: a fixed clearance or a ratio of the length,
// kept to three decimals as the table sizes are compared with it.
float limitOf(const typHanAuto2& rec, int i)
{
    const float l = rec.l[i];
    const float v = rec.value[i];
    // With a length of 1.5 and a value of 0.1, the fixed clearance leaves 1.4 and the ratio leaves
    // 1.35.
    const float limit = rec.Koteichi[i] ? l - v : (1.0f - v) * l;
    return vb::RoundByFormat(limit, QStringLiteral("0.000"));
}

// The product a scan chose.
struct Choice {
    // Row numbers start at 1, so 0 means that no row was chosen.
    int32_t index = 0;
    QString name;
    double size1 = 0, size2 = 0, height = 0, area = 0, mass = 0;
};

// One row of a cut and sorted table, its cells read as the scan reads them.
struct ProductRow {
    bool complete = false; // name, both sizes, height, area and Ta all read
    QString name;
    double size1 = 0, size2 = 0, height = 0, area = 0, ta = 0;
    bool hasSize45 = false;
    double size45 = 0;
    bool hasMass = false;
    double mass = 0;
    int32_t index = 0;
};

std::vector<ProductRow> productRows(const NijiSheet& grid, int rowNumberCol)
{
    std::vector<ProductRow> rows(std::size_t(grid.rowCount()));
    for (int r = 1; r <= grid.rowCount(); ++r) {
        ProductRow& p = rows[std::size_t(r - 1)];
        // Reading stops at the first cell that fails and the later fields keep 0, so the values
        // count only when complete is true.
        p.complete = grid.getText(ColName, r, p.name) && grid.getFloat(ColSize1, r, p.size1)
                     && grid.getFloat(ColSize2, r, p.size2) && grid.getFloat(ColHeight, r, p.height)
                     && grid.getFloat(ColArea, r, p.area) && grid.getFloat(ColTa, r, p.ta);
        // The 45-degree size and the mass may be absent without spoiling the row; the scan puts in
        // a substitute where it needs them.
        p.hasSize45 = grid.getFloat(ColSize45, r, p.size45);
        p.hasMass = grid.getFloat(ColMass, r, p.mass);
        grid.getInteger(rowNumberCol, r, p.index);
    }
    return rows;
}

// Returns the first row that passes all the tests, so the sort order alone decides which of
// several fitting products wins. The tests on rec and the module settings are made here, not
// stored with the rows.
Choice scan(const std::vector<ProductRow>& rows, typHanAuto2& rec, const Member& m, int16_t s)
{
    const ModuleState& st = state();
    const int16_t unit = st.SIunit == 1 ? 1 : 0;
    const typHanInf& han = st.HanInf;
    const double limit1 = limitOf(rec, 1);
    const double limit2 = limitOf(rec, 2);
    // Ta is in kN, so only a force in gravitational units is converted.
    const double forceKN = unit == 1 ? double(rec.AnchorPow) : double(rec.AnchorPow) * KgfToNewton;
    const bool override45 = m.semiSquare >= 0 && s == m.semiSquare && rec.IsSemiSquare45do;

    Choice chosen;
    // -1 stands for no room failure so far; writeResult turns it into 2 if nothing is chosen.
    rec.ErrIndex = -1;
    for (const ProductRow& row : rows) {
        if (!row.complete)
            continue;
        double size1 = row.size1, size2 = row.size2, height = row.height;
        const double area = row.area;
        // A row without a 45-degree size gets 9999 cm, which becomes 99.99 m below and so exceeds
        // any smaller limit in the room comparison.
        if (override45)
            size1 = size2 = row.hasSize45 ? row.size45 : 9999;
        // This must come before the division by 100, because MinSize is compared in the table's
        // centimetres while the room limits are in metres.
        if (!CheckNijiMinSize(rec, size1, size2))
            continue;
        size1 /= 100;
        size2 /= 100;
        height /= 100;
        if (forceKN > row.ta)
            continue;
        // The pressure is taken from AnchorPow in its own unit, not from forceKN, so Siji has to
        // be in the matching unit. A zero area is passed over before it can divide.
        if (han.IsSiji) {
            if (area == 0)
                continue;
            const float q = CommonEvent::RoundUpDigits(float(double(rec.AnchorPow) / area), int16_t(1 - unit));
            if (q > han.Siji)
                continue;
        }
        // Kept as the last test: a row that gets here has passed all the others, so ErrIndex 1
        // means that room alone ruled it out. An earlier place would also mark rows that are too
        // weak.
        if (!CheckNijiHaichi(rec, limit1, size1, limit2, size2)) {
            rec.ErrIndex = 1;
            continue;
        }
        chosen.index = row.index;
        chosen.name = row.name;
        chosen.size1 = size1;
        chosen.size2 = size2;
        chosen.height = height;
        chosen.area = area;
        if (m.kind == 18)
            chosen.mass = row.hasMass ? row.mass : 0;
        break;
    }
    return chosen;
}

// Without a choice only HanOK and, where needed, ErrIndex change; the other product fields keep
// what they held before, so callers must look at HanOK first.
void writeResult(typHanAuto2& rec, const Choice& c, const Member& m)
{
    rec.HanOK = c.index != 0;
    if (!rec.HanOK) {
        // A 1 left by the scan is kept, since it says more than 2 does.
        if (rec.ErrIndex == -1)
            rec.ErrIndex = 2;
        return;
    }
    const typHanInf& han = state().HanInf;
    rec.HanIndex = int16_t(c.index);
    rec.HanYobina = c.name;
    rec.HanSize[1] = float(c.size1);
    rec.HanSize[2] = float(c.size2);
    rec.HanHeight = float(c.height);
    rec.HanArea = float(c.area);
    rec.HanTan = 0;
    rec.HanCon = 0;
    // Kinds 7 and 16 have two settings: element 0 selected the rows of the table, element 1 is
    // passed on here.
    rec.ConType = m.kind == 7 ? han.Type_PUC[1] : (m.kind == 16 ? han.Type_KAL[1] : int16_t(0));
    if (m.kind == 18)
        rec.FrameW = float(c.mass);
    // Clears the 1 that a larger row may have left before a later row fitted.
    rec.ErrIndex = 0;
}

// The sort keys of a product table under the record's options.
std::array<NijiSheet::SortKey, 4> nijiSortKeys(const typHanAuto2& rec)
{
    using Key = NijiSheet::SortKey;
    // Condition 1 sorts sizes upwards, so the first fit is the smallest; any other value sorts
    // them downwards, so the first fit is the largest.
    const bool smallest = rec.Condition == 1;
    const bool deg45 = rec.IsSemiSquare45do;
    std::array<Key, 4> keys;
    if (smallest && rec.IsSortPriorityTa) {
        // With Ta first and ascending, the scan meets the weakest sufficient product first: for Ta
        // values of 300, 400 and 500 and a force of 350 it passes over 300 and tries 400.
        keys = {Key{ColTa, true}, Key{deg45 ? ColSize45 : ColSize1, true}, Key{deg45 ? ColSize45 : ColSize2, true},
                Key{ColArea, true}};
    } else if (!deg45) {
        // Ta and area ascend in both directions, so among equal sizes the lower Ta comes first,
        // then the smaller area.
        keys = {Key{ColSize1, smallest}, Key{ColSize2, smallest}, Key{ColTa, true}, Key{ColArea, true}};
    } else {
        keys = {Key{ColSize45, smallest}, Key{ColSize45, smallest}, Key{ColTa, true}, Key{ColArea, true}};
    }
    return keys;
}

// A table as the scan takes it: loaded, cut to the sub-type's rows, sorted
// and read. An automatic design selects a product for every pattern from the
// same table under the same settings, so the last few are kept, each with
// what it was made from.
struct PreparedTable {
    // Identifies the loaded content: a table parsed again gets a new serial, so entries made from
    // the former content no longer match.
    quint64 loadSerial = 0;
    int16_t kind = 0;
    int16_t subType = 0;
    std::array<NijiSheet::SortKey, 4> keys;
    NijiSheet grid;
    std::vector<ProductRow> rows;
};

bool sameKeys(const std::array<NijiSheet::SortKey, 4>& a, const std::array<NijiSheet::SortKey, 4>& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].column != b[i].column || a[i].ascending != b[i].ascending)
            return false;
    return true;
}

std::vector<PreparedTable>& preparedTables()
{
    static std::vector<PreparedTable> tables;
    return tables;
}

// Fills both grid and rec. A missing file gives no refusal text, so the selection goes on with no
// usable rows and ends with ErrIndex 2.
typHanAuto2 selectWith(const Member& m, NijiSheet& grid, typHanAuto2& rec)
{
    const ModuleState& st = state();
    // A damaged table is no table without a fitting product: the refusal
    // ends the selection and goes to the caller, which shows it.
    QString refusal;
    if (!grid.load(tablePath(st.DataPath, m.file), basKikaku::NijiFormOfKind(m.kind)->table, &refusal)
        && !refusal.isEmpty())
        throw basKikaku::StoredValueError(refusal);
    const int16_t s = m.subType(st.HanInf);
    const std::array<NijiSheet::SortKey, 4> keys = nijiSortKeys(rec);
    std::vector<PreparedTable>& cache = preparedTables();
    // Read before the cut and the sort, since each change to the sheet resets its serial to 0.
    const quint64 serial = grid.loadSerial();
    const PreparedTable* prepared = nullptr;
    if (serial != 0) {
        for (const PreparedTable& t : cache)
            if (t.loadSerial == serial && t.kind == m.kind && t.subType == s && sameKeys(t.keys, keys))
                prepared = &t;
    }
    if (!prepared) {
        // The cut counts rows by their place in the file, so it has to run before the sort moves
        // them.
        m.cut(grid, s);
        SortNijiTable(grid, rec);
        // The row-number column was appended last, so columnCount() is its position.
        PreparedTable t{serial, m.kind, s, keys, grid, productRows(grid, grid.columnCount())};
        // Serial 0 identifies no content, so a table with it is scanned at once and not kept; a
        // later lookup could not tell it from another.
        if (serial == 0) {
            const Choice chosen = scan(t.rows, rec, m, s);
            writeResult(rec, chosen, m);
            return rec;
        }
        // At 16 entries the oldest makes way. The pointer is taken only after push_back, which may
        // move the elements.
        if (cache.size() >= 16)
            cache.erase(cache.begin());
        cache.push_back(std::move(t));
        prepared = &cache.back();
    } else {
        // The caller's sheet holds the table as loaded; this leaves it cut and sorted, just as a
        // fresh preparation does.
        grid = prepared->grid;
    }
    const Choice chosen = scan(prepared->rows, rec, m, s);
    writeResult(rec, chosen, m);
    return rec;
}

// The kind must be in members(), as the result of memberOf is used without a test; the callers
// below pass fixed kinds that are all listed.
typHanAuto2 selectKind(int16_t kind, NijiSheet& grid, typHanAuto2& rec)
{
    return selectWith(*memberOf(kind), grid, rec);
}

} // namespace

typHanAuto2 SelectNijiPC(NijiSheet& grid, typHanAuto2& rec) { return selectKind(6, grid, rec); }
typHanAuto2 SelectNijiPUC(NijiSheet& grid, typHanAuto2& rec) { return selectKind(7, grid, rec); }
typHanAuto2 SelectNijiFIT(NijiSheet& grid, typHanAuto2& rec) { return selectKind(8, grid, rec); }
typHanAuto2 SelectNijiFFU(NijiSheet& grid, typHanAuto2& rec) { return selectKind(11, grid, rec); }
typHanAuto2 SelectNijiKTB(NijiSheet& grid, typHanAuto2& rec) { return selectKind(12, grid, rec); }
typHanAuto2 SelectNijiACR(NijiSheet& grid, typHanAuto2& rec) { return selectKind(14, grid, rec); }
typHanAuto2 SelectNijiGET(NijiSheet& grid, typHanAuto2& rec) { return selectKind(15, grid, rec); }
typHanAuto2 SelectNijiKAL(NijiSheet& grid, typHanAuto2& rec) { return selectKind(16, grid, rec); }
typHanAuto2 SelectNijiRCC(NijiSheet& grid, typHanAuto2& rec) { return selectKind(17, grid, rec); }
typHanAuto2 SelectNijiKIT(NijiSheet& grid, typHanAuto2& rec) { return selectKind(18, grid, rec); }
typHanAuto2 SelectNijiDSC(NijiSheet& grid, typHanAuto2& rec) { return selectKind(19, grid, rec); }
typHanAuto2 SelectNijiAPL(NijiSheet& grid, typHanAuto2& rec) { return selectKind(20, grid, rec); }

QString NijiTableFileName(int16_t typeHan)
{
    const Member* m = memberOf(typeHan);
    return m ? QString::fromLatin1(m->file) : QString();
}

bool SelectNijiByKind(int16_t typeHan, typHanAuto2& rec)
{
    // Looked up here rather than through selectKind, because typeHan may be a kind with no table.
    const Member* m = memberOf(typeHan);
    if (!m)
        return false;
    NijiSheet grid;
    selectWith(*m, grid, rec);
    return true;
}

void SortNijiTable(NijiSheet& grid, const typHanAuto2& rec)
{
    // The row number sits after the eight product columns even when a damaged
    // file holds fewer, so it never takes the place of a product column.
    grid.appendRowNumberColumn(ColMass);
    // Numbering comes first so that each number travels with its row: if row 5 of the cut block
    // sorts to the top, it still reads 5, and that becomes HanIndex.
    grid.sort(nijiSortKeys(rec));
}


bool CheckNijiHaichi(const typHanAuto2& rec, double limit1, double size1, double limit2, double size2)
{
    if (rec.Condition == 1 && rec.IsNoneHaichi)
        return true;
    // Each size is held against its own limit only; a product that would fit when turned by 90
    // degrees is not accepted.
    const QString ge = QStringLiteral(">=");
    return CommonEvent::CompareByOperator(limit1, ge, size1) && CommonEvent::CompareByOperator(limit2, ge, size2);
}

bool CheckNijiMinSize(const typHanAuto2& rec, double size1, double size2)
{
    if (rec.Condition != 1 || !rec.IsMinSize)
        return true;
    const QString le = QStringLiteral("<=");
    // One side at or below the minimum is enough to reject: with MinSize 50, a 50 by 80 product
    // fails and a 51 by 51 product passes.
    return !(CommonEvent::CompareByOperator(size1, le, rec.MinSize)
             || CommonEvent::CompareByOperator(size2, le, rec.MinSize));
}

} // namespace mSubHanryoku

} // namespace kovo
