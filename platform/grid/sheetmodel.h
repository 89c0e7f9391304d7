#pragma once
// A sheet without a window: the cells of a grid (text with cell type, lock,
// colours, bold and number format), its heading rows and joined cells, column
// widths, row heights and hidden rows and columns, the active cell and the
// selected block. Forms show a sheet through the grid view of ui/; code that
// only needs a table (a product table sorted for a selection, a grid file of
// the cost library) uses a sheet alone.
//
// Addresses are (column, row). Data columns and rows count from 1. Column 0
// is the header column at the left. Row 0 is the heading row; a sheet with
// several heading rows reaches heading row h as HeadingRow + h - 1 (the first
// is both 0 and HeadingRow). Where a setter says so, All (-1) as column or
// row means every data column or every data row. An address outside the
// sheet reads as an empty cell and is ignored by the setters.

#include "grid/sheetcell.h"
#include "grid/sheetinput.h"
#include "grid/sheetsort.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace grid {

// The cells from (col1, row1) to (col2, row2); the corners may come in any
// order.
struct CellBlock {
    int col1 = 0;
    int row1 = 0;
    int col2 = 0;
    int row2 = 0;

    static CellBlock cell(int col, int row) { return {col, row, col, row}; }
    // The same block with col1 <= col2 and row1 <= row2.
    CellBlock normalized() const;
    bool contains(int col, int row) const;
    bool isSingleCell() const { return col1 == col2 && row1 == row2; }
    bool operator==(const CellBlock&) const = default;
};

// What changed, for a view that follows the sheet.
struct SheetChange {
    enum Kind {
        Cells,     // the cells of block (text or settings)
        Sheet,     // anything: rows, columns, headings, sizes, order
        Selection, // the active cell or the selected block
        Destroyed, // the sheet is going away: forget it
    };
    Kind kind = Sheet;
    CellBlock block;
};

class SheetModel {
public:
    static constexpr int All = -1;
    static constexpr int HeadingRow = -1000;

    using Listener = std::function<void(const SheetChange&)>;

    // A sheet of the given size with one heading row.
    explicit SheetModel(int columns = 0, int rows = 0);
    // Not copied: a copy would report its changes to the original's listener.
    // A move takes the listener along.
    SheetModel(const SheetModel&) = delete;
    SheetModel& operator=(const SheetModel&) = delete;
    SheetModel(SheetModel&&) = default;
    // Tells the listener (always, whatever the redraw switch) that the sheet
    // is gone, so a view that shows it lets go of it.
    ~SheetModel();
    SheetModel& operator=(SheetModel&&) = default;

    // --- size ---------------------------------------------------------------
    int columnCount() const { return int(columns_.size()) - 1; }
    int rowCount() const { return int(rows_.size()); }
    int headingRowCount() const { return int(headings_.size()); }
    // Added columns and rows are empty cells with default settings; removed
    // ones are gone with everything they held.
    void setColumnCount(int count);
    void setRowCount(int count);
    void setHeadingRowCount(int count);
    // Cuts the data rows to rows first .. first + count - 1, which become rows
    // 1 .. count; rows of that range beyond the sheet come back empty.
    void keepRows(int first, int count);

    // --- cells --------------------------------------------------------------
    const SheetCell& cell(int col, int row) const;
    QString text(int col, int row) const { return cell(col, row).text; }
    // The cell's number; none when the cell is empty or not a number.
    std::optional<double> number(int col, int row) const;
    void setText(int col, int row, const QString& text);
    // What the cell keeps of a text the user gives it (sheetinput.h); a
    // refusal's reason is a whole Japanese message that names the cell.
    CellInput acceptInput(int col, int row, const QString& text) const;
    // The data cell as a message names it, by the captions the window shows
    // around it: its row and the headings of its column, a group heading
    // before the item under it ("3行目「距離 X(m)」", "2行目「配置間隔 (mm)
    // 最小」"); with a caption in its row heading, both captions
    // ("「再緊張定着工」の「実施率 (%)」"); a sheet that draws its captions in
    // fixed cells at its top and left edge is read the same way; its row and
    // column number when nothing names it.
    QString cellLabel(int col, int row) const;
    // These take All for the column, the row or both.
    void setCellType(int col, int row, CellType type);
    void setAlignment(int col, int row, Qt::Alignment alignment);
    void setLocked(int col, int row, bool locked);
    void setBold(int col, int row, bool bold);
    void setBackColor(int col, int row, uint32_t color);
    void setForeColor(int col, int row, uint32_t color);
    void setDecimals(int col, int row, int decimals);
    void setNumberRange(int col, int row, double minimum, double maximum);
    // The CP932 bytes an edit cell's text may take (0: no fixed width).
    void setTextLimit(int col, int row, int maxBytes);
    // The characters an edit cell's text may take (0: no limit).
    void setTextLength(int col, int row, int maxChars);

    // --- joined cells -------------------------------------------------------
    // Joins the block into one cell shown with the text of its top-left cell;
    // joins it overlaps are undone. A block that mixes heading and data rows
    // or leaves the sheet is not joined.
    void joinCells(const CellBlock& block);
    // Undoes the join that holds the cell.
    void splitCells(int col, int row);
    // The joined block that holds the cell, or the cell alone. Heading rows in
    // the result are given as HeadingRow + h - 1.
    CellBlock joinedBlock(int col, int row) const;
    const std::vector<CellBlock>& joins() const { return joins_; }

    // --- sizes and hidden rows and columns (0: the view's default size) ----
    // The setters take All for every data column or data row.
    double columnWidth(int col) const;
    void setColumnWidth(int col, double width);
    bool isColumnHidden(int col) const;
    void setColumnHidden(int col, bool hidden);
    double rowHeight(int row) const;
    void setRowHeight(int row, double height);
    bool isRowHidden(int row) const;
    void setRowHidden(int row, bool hidden);

    // --- active cell and selection -------------------------------------------
    int activeColumn() const { return activeCol_; }
    int activeRow() const { return activeRow_; }
    // Makes a data cell active and the selection that one cell.
    void setActiveCell(int col, int row);
    CellBlock selection() const { return selection_; }
    // Selects a block of data cells (clipped to the sheet); while blocks may
    // not be selected only its first corner is.
    void setSelection(const CellBlock& block);
    bool blockSelectAllowed() const { return blockSelect_; }
    void setBlockSelectAllowed(bool allowed);

    // --- block operations on data cells (All in col1 or row1: every column or
    //     row) ----------------------------------------------------------------
    // Empties every cell of the block but buttons, whose text is a caption.
    void clearBlock(const CellBlock& block);
    // Empties the cells of the block that the user may change (SheetCell::
    // editable): what the Delete key clears.
    void clearEditable(const CellBlock& block);
    // Sorts all data rows by the keys; rows move whole, with their settings,
    // heights and header cells. Joins stay where they are.
    void sort(const std::vector<SortKey>& keys);
    // The block's texts as tab-separated text (sheettabtext.h).
    QString copyText(const CellBlock& block) const;
    // Writes tab-separated text into the cells from (col, row) on, each cell
    // through its own check (acceptInput); cells the user may not change are
    // skipped. All or nothing: when a text is refused by its cell, or the
    // block runs past the sheet's last column or row, no cell changes and
    // refusal (when given) is set to a Japanese message that names the cell.
    // Returns the block the text covered in the sheet; none when nothing was
    // written ((col, row) is not a data cell, the text holds no cell, or the
    // paste was refused).
    std::optional<CellBlock> pasteText(int col, int row, const QString& text, QString* refusal = nullptr);
    // A sheet whose cells the user may change lie between cells that hold
    // fixed values or nothing: a paste that would put a text on such a cell
    // (a non-empty text other than the one it holds) is refused whole,
    // naming that cell, instead of leaving the cell out. Off by default.
    void setPasteRefusesFixedCells(bool on) { pasteRefusesFixed_ = on; }
    bool pasteRefusesFixedCells() const { return pasteRefusesFixed_; }

    // --- file (sheetfile.h) ---------------------------------------------------
    // The note lines of the file the sheet came from; saved with it.
    const QStringList& notes() const { return notes_; }
    void setNotes(const QStringList& notes);
    // Replaces the sheet by the file: its heading and data rows as plain cells
    // (default settings, default sizes, no joins), the first cell active. On
    // failure returns false, leaves the sheet as it was and sets errorText
    // (when given) to a Japanese description.
    bool load(const QString& path, QString* errorText = nullptr);
    // Writes the heading and data rows' texts (columns 1 .. columnCount()) and
    // the notes. The file is replaced only when everything was written.
    bool save(const QString& path, QString* errorText = nullptr) const;

    // --- following the sheet ------------------------------------------------
    // While redraw is off no change is reported; switching it on reports one
    // change of the whole sheet when anything changed meanwhile.
    bool redraw() const { return redraw_; }
    void setRedraw(bool on);
    // The one function told of every change (none: nobody is told).
    void setListener(Listener listener) { listener_ = std::move(listener); }

private:
    struct Line {
        std::vector<SheetCell> cells; // [0] is the header column
        double height = 0;
        bool hidden = false;
    };
    struct Column {
        double width = 0;
        bool hidden = false;
    };

    Line makeLine() const;
    Line* line(int row);
    const Line* line(int row) const;
    SheetCell* at(int col, int row);
    // Heading rows as HeadingRow + h - 1 (row 0 is the first).
    int canonicalRow(int row) const;
    // The data cells of the block, All resolved; nullopt when none.
    std::optional<CellBlock> dataBlock(const CellBlock& block) const;
    // Applies change to the cell, or with All to every data column or row.
    void forCells(int col, int row, const std::function<void(SheetCell&)>& change);
    // Applies change to the column or line, or with All to every data one.
    void forColumns(int col, const std::function<void(Column&)>& change);
    void forLines(int row, const std::function<void(Line&)>& change);
    void forDataCells(const CellBlock& block, const std::function<void(int col, int row, SheetCell&)>& change);
    void dropOutsideJoins();
    void clampSelection();
    void notify(const SheetChange& change);
    void notifySheet() { notify({SheetChange::Sheet, {}}); }

    std::vector<Line> headings_;
    std::vector<Line> rows_;
    std::vector<Column> columns_{Column{}}; // [0] is the header column
    std::vector<CellBlock> joins_;
    QStringList notes_;
    int activeCol_ = 1;
    int activeRow_ = 1;
    CellBlock selection_ = CellBlock::cell(1, 1);
    bool blockSelect_ = true;
    bool pasteRefusesFixed_ = false;
    bool redraw_ = true;
    bool changedWhileHidden_ = false;
    Listener listener_;
};

} // namespace grid
