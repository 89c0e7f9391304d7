/*
 * Fills KikakuTables from the table sheets and tells which rows of a product table belong to a
 * sub-type. LoadAllTables takes the files one by one and hands each loaded sheet to the reader at
 * the same position. A reader first lets RequireStoredValues refuse the sheet, then builds a local
 * copy and assigns it to its table at the end, so an exception on the way leaves the old table
 * whole. The row ranges are constants of this code and do not depend on what was loaded.
 */
#include "reaction/tables/baskikaku.h"
#include "reaction/tables/tableschema.h"
#include "platform/grid/sheetvalues.h"

#include "common/numeric/commonevent.h"
#include "common/vb/vberror.h"

#include <QDir>

#include <array>
#include <memory>

namespace kovo {

namespace basKikaku {

namespace {

constexpr double KgfToNewton = 9.80665;

// A product block: first and last row of each sub-type.
struct Block {
    int16_t first;
    int16_t last;
};

// The sub-type is the zero-based position in the block array. It is checked before the cast to
// size_t, where a negative number would turn into a huge index. For KTB, sub-type 2 gives row 26
// with which 0 and row 57 with which 1.
template <std::size_t N>
int16_t blockIndex(const std::array<Block, N>& blocks, int16_t which, int16_t subType)
{
    if (subType < 0 || subType >= int16_t(N))
        return 0;
    if (which == 0)
        return blocks[std::size_t(subType)].first;
    if (which == 1)
        return blocks[std::size_t(subType)].last;
    return 0;
}

// Both ends belong to the block, hence the + 1: FFU sub-type 1 has 46 - 41 + 1 = 6 rows.
template <std::size_t N>
int16_t blockCount(const std::array<Block, N>& blocks, int16_t subType)
{
    if (subType < 0 || subType >= int16_t(N))
        return 0;
    const Block& b = blocks[std::size_t(subType)];
    return b.last >= b.first ? int16_t(b.last - b.first + 1) : int16_t(0);
}

// Within a table the blocks follow one another without a gap, and the last one ends at the upper
// bound of the matching array in KikakuTables (PUC at 54, KTB at 67). A change to a table's length
// has to be made in both places.
constexpr std::array<Block, 3> PUC = {{{1, 24}, {25, 39}, {40, 54}}};
constexpr std::array<Block, 2> FFU = {{{1, 40}, {41, 46}}};
constexpr std::array<Block, 4> KTB = {{{1, 13}, {14, 25}, {26, 57}, {58, 67}}};
constexpr std::array<Block, 4> DCR = {{{1, 8}, {9, 13}, {14, 14}, {15, 15}}};
constexpr std::array<Block, 2> ACR = {{{1, 13}, {14, 26}}};
// The second block starts at row 5, one past the four rows of the table, so its first row must not
// be used as an index. A loop from first to last does not run at all.
constexpr std::array<Block, 2> GET = {{{1, 4}, {5, 4}}};
constexpr std::array<Block, 3> KAL = {{{1, 6}, {7, 12}, {13, 18}}};
constexpr std::array<Block, 2> RCC = {{{1, 18}, {19, 30}}};
constexpr std::array<Block, 2> KIT = {{{1, 36}, {37, 72}}};
constexpr std::array<Block, 2> DSC = {{{1, 12}, {13, 23}}};

// Product rows: name, four sizes, area, allowable force, mass (columns 1-8).
void readProduct(const grid::SheetModel& s, int r, typNijiProduct& p)
{
    p.Name = s.text(1, r);
    p.Tate = grid::numberValue(s, 2, r);
    p.Yoko = grid::numberValue(s, 3, r);
    p.Naname = grid::numberValue(s, 4, r);
    p.Atsusa = grid::numberValue(s, 5, r);
    p.A = grid::numberValue(s, 6, r);
    p.Ta = grid::numberValue(s, 7, r);
    p.W = grid::numberValue(s, 8, r);
}

// Reads every row of a product table into a copy, then replaces the table.
template <class Table>
void readProductTable(const grid::SheetModel& s, Table& table)
{
    // The rows are built apart from the live table, which is replaced only after the last one has
    // been read. The loop takes its bounds from the table type, so the same code serves the 4 rows
    // of GET and the 72 of KIT.
    auto read = std::make_unique<Table>();
    for (int r = Table::lower; r <= Table::upper; ++r)
        readProduct(s, r, (*read)[r]);
    table = *read;
}

// The H-section and channel tables end at the first row whose columns 2 and
// 3 are both 0; the rows after it keep what they held.
template <class Row, int LastCol>
int16_t readEndedTable(const grid::SheetModel& s, vb::Array<Row, 1, 99>& table)
{
    // The copy starts from the present contents, unlike in readProductTable, because the rows
    // behind the end row are not read and would otherwise be cleared.
    auto read = std::make_unique<vb::Array<Row, 1, 99>>(table);
    // Stands when no end row is met, that is when all 99 rows are in use.
    int16_t count = 99;
    for (int r = 1; r <= 99; ++r) {
        Row& row = (*read)[r];
        row.IsUse = grid::markValue(s, 1, r);
        row.Value[2] = grid::numberValue(s, 2, r);
        row.Value[3] = grid::numberValue(s, 3, r);
        // Both columns must be 0; a single 0 does not end the table. The end row has already
        // received its mark and the two zeros, while its columns from 4 on keep their old values.
        // It is not counted: an end at row 31 gives 30, an end at row 1 gives 0.
        if (row.Value[2] == 0 && row.Value[3] == 0) {
            count = int16_t(r - 1);
            break;
        }
        // The sheet column is also the index into Value, so LastCol has to equal the upper bound
        // of the row type: 14 for typKoH, 13 for typKoMizo.
        for (int c = 4; c <= LastCol; ++c)
            row.Value[c] = grid::numberValue(s, c, r);
    }
    table = *read;
    return count;
}

// Angle tables have no end row and no count: all rows are read, and Rows is deduced from the table
// passed in (40 for KoTohen, 13 for KoHuto).
template <int Rows>
void readAngleTable(const grid::SheetModel& s, vb::Array<typKoAngle, 1, Rows>& table)
{
    vb::Array<typKoAngle, 1, Rows> read;
    for (int r = 1; r <= Rows; ++r) {
        read[r].IsUse = grid::markValue(s, 1, r);
        for (int c = 2; c <= 12; ++c)
            read[r].Value[c] = grid::numberValue(s, c, r);
    }
    table = read;
}

// 1 N/mm2 is 100 N/cm2, and dividing by the newtons of one kgf gives kgf/cm2. For 140 N/mm2 this
// is 14000 / 9.80665 = 1427.6, cut to 1427. The quotient is narrowed to float before it is cut.
double gravitationalOf(double siValue)
{
    return CommonEvent::RoundDownDigits(float(siValue * 100.0 / KgfToNewton), 0);
}

// The gravitational value of a cell (columns 3 and 4); a cell left empty is
// derived from its SI value, so that a check in gravitational units never
// meets an allowable stress of 0.
double gravitationalCell(const grid::SheetModel& s, int r, int c, double siValue)
{
    // The test looks at the cell's text, not its number, so only an empty or blank cell is
    // derived; a cell with any other text is read as it stands.
    if (s.text(c, r).trimmed().isEmpty())
        return gravitationalOf(siValue);
    return grid::numberValue(s, c, r);
}

void readSteel(const grid::SheetModel& s, vb::Array<typKozaiKyoyo, 1, 2>& table)
{
    vb::Array<typKozaiKyoyo, 1, 2> read = table;
    for (int r = 1; r <= 2; ++r) {
        read[r].SIChouki = grid::numberValue(s, 1, r);
        read[r].SITanki = grid::numberValue(s, 2, r);
        // The SI fields must be filled before this, since an empty column 3 falls back on column 1
        // and an empty column 4 on column 2.
        read[r].GravChouki = gravitationalCell(s, r, 3, read[r].SIChouki);
        read[r].GravTanki = gravitationalCell(s, r, 4, read[r].SITanki);
    }
    table = read;
}

// Either kind of trailing separator is accepted; otherwise a slash is added, which Qt also
// understands on Windows.
QString joinPath(const QString& folder, const QString& name)
{
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + name;
    return folder + u'/' + name;
}

} // namespace

// The list is built on the first call and shared afterwards. The position of a name selects its
// reader in LoadAllTables, so the order carries meaning.
const QStringList& TableFileNames()
{
    static const QStringList names = {
        QStringLiteral("KoIkei.dat"),  QStringLiteral("KoH.dat"),     QStringLiteral("KoMizo.dat"),
        QStringLiteral("KoTohen.dat"), QStringLiteral("KoHuto.dat"),  QStringLiteral("NijiPC.dat"),
        QStringLiteral("NijiPUC.dat"), QStringLiteral("NijiFIT.dat"), QStringLiteral("NijiFFU.dat"),
        QStringLiteral("NijiKTB.dat"), QStringLiteral("NijiACR.dat"), QStringLiteral("NijiGET.dat"),
        QStringLiteral("NijiKAL.dat"), QStringLiteral("NijiRCC.dat"), QStringLiteral("NijiKIT.dat"),
        QStringLiteral("NijiDSC.dat"), QStringLiteral("NijiAPL.dat"), QStringLiteral("KozaiSS400.dat"),
        QStringLiteral("KozaiSS490.dat"),
    };
    return names;
}

// Here the mark comes first and the name is in column 2, so the numbers start at column 3, one
// later than in the product rows.
void ReadKoIkei(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::KoIkei);
    section::TekkinTable read;
    for (int16_t r = 1; r <= 12; ++r) {
        section::TekkinRow& row = read.row(r);
        row.IsUse = grid::markValue(s, 1, r);
        row.Name = s.text(2, r);
        row.Diameter = grid::numberValue(s, 3, r);
        row.UnitMass = grid::numberValue(s, 4, r);
        row.Area = grid::numberValue(s, 5, r);
        row.Perimeter = grid::numberValue(s, 6, r);
    }
    t.KoIkeiTable = read;
}

// The count is assigned after the table has been replaced, so an exception during reading leaves
// both at their former state and they keep matching.
void ReadKoH(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::KoH);
    t.KoHCount = readEndedTable<typKoH, 14>(s, t.KoHTable);
}

void ReadKoMizo(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::KoMizo);
    t.KoMizoCount = readEndedTable<typKoMizo, 13>(s, t.KoMizoTable);
}

void ReadKoTohen(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::KoTohen);
    readAngleTable(s, t.KoTohenTable);
}
void ReadKoHuto(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::KoHuto);
    readAngleTable(s, t.KoHutoTable);
}
// The plain product readers differ only in the table id and the member they replace; the number of
// rows follows from that member's type.
void ReadNijiPC(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::NijiPC);
    readProductTable(s, t.NijiPCTable);
}
void ReadNijiPUC(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::NijiPUC);
    readProductTable(s, t.NijiPUCTable);
}
void ReadNijiFIT(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::NijiFIT);
    readProductTable(s, t.NijiFITTable);
}
void ReadNijiFFU(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::NijiFFU);
    readProductTable(s, t.NijiFFUTable);
}
void ReadNijiKTB(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::NijiKTB);
    readProductTable(s, t.NijiKTBTable);
}
void ReadNijiGET(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::NijiGET);
    readProductTable(s, t.NijiGETTable);
}
void ReadNijiKAL(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::NijiKAL);
    readProductTable(s, t.NijiKALTable);
}
void ReadNijiRCC(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::NijiRCC);
    readProductTable(s, t.NijiRCCTable);
}
void ReadNijiKIT(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::NijiKIT);
    readProductTable(s, t.NijiKITTable);
}
void ReadNijiDSC(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::NijiDSC);
    readProductTable(s, t.NijiDSCTable);
}
void ReadNijiAPL(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::NijiAPL);
    readProductTable(s, t.NijiAPLTable);
}

// ACR rows have a type of their own, so readProductTable does not fit. Each row still passes
// through readProduct, which keeps the column order defined in one place, and is then copied field
// by field.
void ReadNijiACR(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::NijiACR);
    vb::Array<typNijiACR, 1, 26> read;
    for (int r = 1; r <= 26; ++r) {
        typNijiProduct p;
        readProduct(s, r, p);
        typNijiACR& a = read[r];
        a.Name = p.Name;
        a.Tate = p.Tate;
        a.Yoko = p.Yoko;
        a.Naname = p.Naname;
        a.Atsusa = p.Atsusa;
        // Column 6 goes to A, not to this field, although Spare stands before A in the struct.
        a.Spare = 0;
        a.A = p.A;
        a.Ta = p.Ta;
        a.W = p.W;
    }
    t.NijiACRTable = read;
}

void ReadKozaiSS400(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::KozaiSS400);
    readSteel(s, t.KozaiSS400Table);
}
void ReadKozaiSS490(const grid::SheetModel& s, KikakuTables& t)
{
    RequireStoredValues(s, TableId::KozaiSS490);
    readSteel(s, t.KozaiSS490Table);
}

QStringList LoadAllTables(KikakuTables& tables, const QString& dataPath)
{
    using Reader = void (*)(const grid::SheetModel&, KikakuTables&);
    // Must keep the order of TableFileNames, because one index picks both the name and the reader.
    // An entry added to one list needs its partner at the same position in the other.
    static const std::array<Reader, 19> readers = {
        ReadKoIkei,  ReadKoH,     ReadKoMizo,  ReadKoTohen, ReadKoHuto,     ReadNijiPC,     ReadNijiPUC,
        ReadNijiFIT, ReadNijiFFU, ReadNijiKTB, ReadNijiACR, ReadNijiGET,    ReadNijiKAL,    ReadNijiRCC,
        ReadNijiKIT, ReadNijiDSC, ReadNijiAPL, ReadKozaiSS400, ReadKozaiSS490,
    };
    QStringList problems;
    const QStringList& names = TableFileNames();
    for (std::size_t i = 0; i < readers.size(); ++i) {
        const QString& name = names.at(qsizetype(i));
        // A fresh sheet for each file, so no cells of the previous one can remain.
        grid::SheetModel sheet;
        QString why;
        if (!sheet.load(joinPath(dataPath, name), &why)) {
            // A file that fails to load skips only its own reader; the loop goes on with the next
            // table.
            problems << QStringLiteral("%1 を読み込めませんでした。%2").arg(name, why);
            continue;
        }
        try {
            readers[i](sheet, tables);
        } catch (const StoredValueError& e) {
            // The error's own text says which cell was refused, while a VbError below supplies
            // only its source, which is put into the sentence as the place of the non-numeric
            // value.
            problems << QStringLiteral("%1 を読み込めませんでした。\r%2").arg(name, e.text());
        } catch (const vb::VbError& e) {
            problems << QStringLiteral("%1 を読み込めませんでした。%2の値が数値ではありません。").arg(name, e.source());
        }
    }
    return problems;
}

int16_t GetNijiPUCIndex(int16_t which, int16_t subType) { return blockIndex(PUC, which, subType); }
int16_t GetNijiFFUIndex(int16_t which, int16_t subType) { return blockIndex(FFU, which, subType); }
int16_t GetNijiKTBIndex(int16_t which, int16_t subType) { return blockIndex(KTB, which, subType); }
int16_t GetNijiDCRIndex(int16_t which, int16_t subType) { return blockIndex(DCR, which, subType); }
int16_t GetNijiACRIndex(int16_t which, int16_t subType) { return blockIndex(ACR, which, subType); }
int16_t GetNijiGETIndex(int16_t which, int16_t subType) { return blockIndex(GET, which, subType); }
int16_t GetNijiKALIndex(int16_t which, int16_t subType) { return blockIndex(KAL, which, subType); }
int16_t GetNijiRCCIndex(int16_t which, int16_t subType) { return blockIndex(RCC, which, subType); }
int16_t GetNijiKITIndex(int16_t which, int16_t subType) { return blockIndex(KIT, which, subType); }
int16_t GetNijiDSCIndex(int16_t which, int16_t subType) { return blockIndex(DSC, which, subType); }

// The counts come from the same constants as the row ranges, so the two agree: DSC sub-type 1
// spans rows 13 to 23 and counts 11.
int16_t GetNijiFFUCount(int16_t subType) { return blockCount(FFU, subType); }
int16_t GetNijiKTBCount(int16_t subType) { return blockCount(KTB, subType); }
int16_t GetNijiDCRCount(int16_t subType) { return blockCount(DCR, subType); }
int16_t GetNijiACRCount(int16_t subType) { return blockCount(ACR, subType); }
int16_t GetNijiGETCount(int16_t subType) { return blockCount(GET, subType); }
int16_t GetNijiKALCount(int16_t subType) { return blockCount(KAL, subType); }
int16_t GetNijiRCCCount(int16_t subType) { return blockCount(RCC, subType); }
int16_t GetNijiKITCount(int16_t subType) { return blockCount(KIT, subType); }
int16_t GetNijiDSCCount(int16_t subType) { return blockCount(DSC, subType); }

} // namespace basKikaku

} // namespace kovo
