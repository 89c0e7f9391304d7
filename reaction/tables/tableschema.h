#pragma once
// How the table editors show each standard table: its file, the size of the
// sheet, the cell type, decimals and limits of every column, the headings the
// editor writes over the file's own, the rows it shows and the sub-type
// blocks of the product tables. A table file keeps values and headings only;
// everything else about a cell comes from here.

#include "reaction/tables/kikakutables.h"

#include "platform/grid/sheetmodel.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kovo {

namespace basKikaku {

enum class TableId {
    KoIkei, KoH, KoMizo, KoTohen, KoHuto,
    NijiPC, NijiPUC, NijiFIT, NijiFFU, NijiKTB, NijiACR, NijiGET, NijiKAL, NijiRCC, NijiKIT, NijiDSC, NijiAPL,
    KozaiSS400, KozaiSS490, Jiban, ConCon, Hakonuki,
};

// Columns first .. last share one cell type and, for number cells, their
// decimals and limits.
struct ColumnFormat {
    int first = 1;
    int last = 1;
    grid::CellType type = grid::CellType::Edit;
    int decimals = 0;
    double minimum = 0;
    double maximum = 0;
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
