#pragma once
// How the table editors show each standard table: its file, the size of the
// sheet, the cell type, decimals and limits of every column, the headings the
// editor writes over the file's own, the rows it shows and the sub-type
// blocks of the product tables. A table file keeps values and headings only;
// everything else about a cell comes from here.

#include "reaction/tables/kikakutables.h"

#include "platform/grid/gridlimits.h"
#include "platform/grid/sheetmodel.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace kovo {

namespace basKikaku {

enum class TableId {
    KoIkei, KoH, KoMizo, KoTohen, KoHuto,
    NijiPC, NijiPUC, NijiFIT, NijiFFU, NijiKTB, NijiACR, NijiGET, NijiKAL, NijiRCC, NijiKIT, NijiDSC, NijiAPL,
    KozaiSS400, KozaiSS490, Jiban, ConCon, Hakonuki,
};

// Columns first .. last share one cell type and, for number cells, their
// decimals and limits. A required number column holds a value in every
// stored row: an empty cell there is refused as a value outside the range.
struct ColumnFormat {
    int first = 1;
    int last = 1;
    grid::CellType type = grid::CellType::Edit;
    int decimals = 0;
    double minimum = 0;
    double maximum = 0;
    bool required = false;
};

// A heading cell: column, heading row (0 the first, 1 the second) and text.
struct HeadingText {
    int col = 1;
    int headingRow = 0;
    QString text;
};

// One block of rows: the option caption and its first and last row.
struct RowBlock {
    QString caption;
    int16_t first = 1;
    int16_t last = 0;
};

// How a product form shows one block: rows of 18 a block, the unequal blocks
// after a row, or a row range.
enum class BlockView { RowBlock, RowsAfter, RowRange, All };

struct TableSchema {
    TableId id = TableId::KoIkei;
    QString fileName;
    // The table as a refusal names it (the editor's caption).
    QString title;
    int columns = 0;
    int headingRows = 1;
    // Data rows of the sheet; 0 takes the table's row count as last read
    // (KoHCount, KoMizoCount).
    int rows = 0;
    // Most rows rows may grow to through the add-row dialog (0: fixed).
    int maxRows = 0;
    // Rows the grid shows at once.
    int visibleRows = 0;
    std::vector<ColumnFormat> formats;
    // Headings the editor writes at every load over those of the file.
    std::vector<HeadingText> headings;
    // Heading cells joined over columns or heading rows.
    std::vector<grid::CellBlock> headingJoins;
    std::vector<RowBlock> blocks;
    BlockView blockView = BlockView::All;
    // The table's reader (none for the ground, concrete and box-out tables,
    // which only their editors read).
    void (*reader)(const grid::SheetModel&, KikakuTables&) = nullptr;
};

const TableSchema& Schema(TableId id);
// Every table, in the order of TableId.
const std::vector<TableId>& AllTableIds();

// The limits the editor's grid keeps in columns firstCol .. lastCol, taken
// from the schema's formats: the one declaration the editor's cells and the
// readers of the table files both hold to.
std::vector<grid::ColumnLimit> EditorLimits(TableId id, int firstCol = 1, int lastCol = grid::ColumnLimit::LastColumn);

// The data rows of a loaded table file that its reader stores: the fixed
// row count, or for the H-section and channel tables the rows before the
// end row (at most 99).
int StoredRowCount(const grid::SheetModel& sheet, const TableSchema& schema);

// True for a product table's row that holds no product: no name, and every
// number cell empty or 0 (a row of the tables no file fills reads so). Such
// a row is taken as an empty row of the list, not checked against the
// cells' limits, and offers no product.
bool IsEmptyProductRow(const grid::SheetModel& sheet, int row);
// True for the twelve product tables.
bool IsProductTable(TableId id);

// The schema of a table file name ("NijiPC.dat"), or nullptr for a name of
// no standard table.
const TableSchema* SchemaOfFile(const QString& fileName);

// Why a loaded table file cannot be taken: the first stored cell that the
// editor's cell would not keep (a number outside its range or with more
// decimals than the cell keeps, a text the data files cannot hold, an empty
// cell of a required column), named by table, row and column headings, with
// the range; empty when every stored cell is one the editor could have
// written. Mark cells hold no value to refuse: any text but "0" and the
// empty text counts as set. An empty product row is not checked.
QString StoredValueRefusal(const grid::SheetModel& sheet, const TableSchema& schema);
// Every such refusal of the sheet (the first only when firstOnly).
QStringList StoredValueRefusals(const grid::SheetModel& sheet, const TableSchema& schema, bool firstOnly = false);

// A value a delivered table file holds that its editor's cell would not keep
// (more decimals than the cell shows): taken as it stands, so that the
// delivered data loads, and only in that cell with that very text.
struct DeliveredValue {
    TableId table;
    int row;
    int col;
    const char* text;
};
const std::vector<DeliveredValue>& DeliveredValues();

// Raised by a table's reader when StoredValueRefusal refuses the sheet; the
// table is left as it was.
class StoredValueError : public std::runtime_error {
public:
    explicit StoredValueError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// Raises StoredValueError when StoredValueRefusal refuses the sheet.
void RequireStoredValues(const grid::SheetModel& sheet, TableId id);

// The least number of rows the H-section and channel editors keep when a row
// is deleted: the editors refuse to delete while the sheet holds no more.
inline constexpr int SteelSectionMinimumRows = 5;

// The product form of a structure kind: its form name, caption, table and
// whether its sub-type comes from the record.
struct NijiForm {
    int16_t kind = 0;
    QString formName;
    QString caption;
    TableId table = TableId::NijiPC;
};

// The twelve product forms in kind order.
const std::vector<NijiForm>& NijiForms();
// The product form of kind, or nullptr for a kind without one.
const NijiForm* NijiFormOfKind(int16_t kind);

// Gives a loaded sheet the schema: rows (when rowCount > 0, else the
// schema's fixed count) and columns, heading rows, cell types, decimals and
// limits, the editor's headings and the heading joins.
void ApplySchema(grid::SheetModel& sheet, const TableSchema& schema, int rowCount = 0);

// The sheet an editor shows when its file cannot be read: the schema's size
// with the content stored with the editor (the steel and ground tables), or
// empty cells.
void FillBuiltInContent(grid::SheetModel& sheet, const TableSchema& schema);
// True when the table has built-in content (steel and ground).
bool HasBuiltInContent(TableId id);

} // namespace basKikaku

} // namespace kovo
