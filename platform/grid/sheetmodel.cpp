#include "grid/sheetmodel.h"

#include "grid/sheetfile.h"
#include "grid/sheettabtext.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace grid {

namespace {

const SheetCell EmptyCell;

} // namespace

// --- CellBlock ----------------------------------------------------------------

CellBlock CellBlock::normalized() const
{
    return {std::min(col1, col2), std::min(row1, row2), std::max(col1, col2), std::max(row1, row2)};
}

bool CellBlock::contains(int col, int row) const
{
    const CellBlock b = normalized();
    return col >= b.col1 && col <= b.col2 && row >= b.row1 && row <= b.row2;
}

// --- addressing ----------------------------------------------------------------

SheetModel::SheetModel(int columns, int rows)
{
    setHeadingRowCount(1);
    setColumnCount(columns);
    setRowCount(rows);
}

SheetModel::~SheetModel()
{
    if (listener_)
        listener_({SheetChange::Destroyed, {}});
}

SheetModel::Line SheetModel::makeLine() const
{
    Line l;
    l.cells.resize(columns_.size());
    return l;
}

int SheetModel::canonicalRow(int row) const
{
    return row == 0 && !headings_.empty() ? HeadingRow : row;
}

const SheetModel::Line* SheetModel::line(int row) const
{
    row = canonicalRow(row);
    if (row >= 1 && row <= rowCount())
        return &rows_[std::size_t(row - 1)];
    if (row >= HeadingRow && row < HeadingRow + headingRowCount())
        return &headings_[std::size_t(row - HeadingRow)];
    return nullptr;
}

SheetModel::Line* SheetModel::line(int row)
{
    return const_cast<Line*>(std::as_const(*this).line(row));
}

SheetCell* SheetModel::at(int col, int row)
{
    Line* l = line(row);
    return l && col >= 0 && col <= columnCount() ? &l->cells[std::size_t(col)] : nullptr;
}

const SheetCell& SheetModel::cell(int col, int row) const
{
    const Line* l = line(row);
    return l && col >= 0 && col <= columnCount() ? l->cells[std::size_t(col)] : EmptyCell;
}

std::optional<CellBlock> SheetModel::dataBlock(const CellBlock& block) const
{
    CellBlock b = block;
    if (b.col1 == All) {
        b.col1 = 1;
        b.col2 = columnCount();
    }
    if (b.row1 == All) {
        b.row1 = 1;
        b.row2 = rowCount();
    }
    b = b.normalized();
    b.col1 = std::max(b.col1, 1);
    b.row1 = std::max(b.row1, 1);
    b.col2 = std::min(b.col2, columnCount());
    b.row2 = std::min(b.row2, rowCount());
    if (b.col1 > b.col2 || b.row1 > b.row2)
        return std::nullopt;
    return b;
}

// --- size ----------------------------------------------------------------------

void SheetModel::setColumnCount(int count)
{
    count = std::max(count, 0);
    columns_.resize(std::size_t(count) + 1);
    for (Line& l : headings_)
        l.cells.resize(columns_.size());
    for (Line& l : rows_)
        l.cells.resize(columns_.size());
    dropOutsideJoins();
    clampSelection();
    notifySheet();
}

void SheetModel::setRowCount(int count)
{
    rows_.resize(std::size_t(std::max(count, 0)), makeLine());
    dropOutsideJoins();
    clampSelection();
    notifySheet();
}

void SheetModel::setHeadingRowCount(int count)
{
    headings_.resize(std::size_t(std::clamp(count, 0, MaxHeadingRows)), makeLine());
    dropOutsideJoins();
    notifySheet();
}

void SheetModel::keepRows(int first, int count)
{
    std::vector<Line> kept;
    kept.reserve(std::size_t(std::max(count, 0)));
    for (int r = first; r < first + count; ++r)
        kept.push_back(r >= 1 && r <= rowCount() ? std::move(rows_[std::size_t(r - 1)]) : makeLine());
    rows_ = std::move(kept);
    dropOutsideJoins();
    clampSelection();
    notifySheet();
}

// --- cells -----------------------------------------------------------------------

std::optional<double> SheetModel::number(int col, int row) const
{
    const QString& t = cell(col, row).text;
    if (!vb::IsNumeric(t))
        return std::nullopt;
    // A text beyond the Double range, or a "nan" or "inf" some program wrote,
    // is no number of the cell.
    try {
        const double v = vb::CDblText(t);
        if (std::isfinite(v))
            return v;
    } catch (const vb::VbError&) {
    }
    return std::nullopt;
}

CellInput SheetModel::acceptInput(int col, int row, const QString& text) const
{
    CellInput input = acceptCellInput(cell(col, row), text);
    if (!input.accepted)
        input.reason = refusedInputText(cellLabel(col, row), text, input.reason);
    return input;
}

namespace {

// A caption cell's text on one line; empty for a number (a row number).
QString captionText(const SheetModel& sheet, int col, int row)
{
    // A joined caption shows the text of its first cell; one line, as the
    // message shows it.
    const CellBlock join = sheet.joinedBlock(col, row).normalized();
    QString t = sheet.text(join.col1, join.row1 == SheetModel::HeadingRow ? 0 : join.row1);
    t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    t = t.trimmed();
    // A mark after a row caption ("上端点*", the row the next pick fills) is
    // no part of its name.
    while (t.endsWith(QLatin1Char('*')))
        t.chop(1);
    bool number = false;
    t.toDouble(&number);
    return number ? QString() : t;
}

} // namespace

QString SheetModel::cellLabel(int col, int row) const
{
    // Every heading over the column, top down: a group heading over several
    // columns ("標準断面寸法(cm)") and the column's own item under it ("縦"),
    // so that the message names the cell's item and not only its group.
    QStringList column;
    auto addTo = [](QStringList& list, const QString& t) {
        if (!t.isEmpty() && !list.contains(t))
            list.append(t);
    };
    for (int h = 0; h < headingRowCount(); ++h)
        addTo(column, captionText(*this, col, h == 0 ? 0 : HeadingRow + h));
    // A group heading that its item repeats ("許容付着応力度" over "…の許容
    // 付着応力度τb") is said once.
    for (int i = column.size() - 2; i >= 0; --i)
        if (column.at(i + 1).contains(column.at(i)))
            column.removeAt(i);
    // The row's own caption, in the row heading.
    QStringList rowCaption;
    if (!isColumnHidden(0))
        addTo(rowCaption, captionText(*this, 0, row));
    // A row heading joined over several rows names their group
    // ("リフトオフ試験工" over "クサビ" and "ナット"): the row's own item
    // follows from the fixed cells at its left.
    const CellBlock rowJoin = joinedBlock(0, row).normalized();
    const bool groupHeading = !rowCaption.isEmpty() && rowJoin.row2 > rowJoin.row1;
    // A sheet that draws its captions in fixed cells of the data area (no
    // heading rows, the row heading hidden): the fixed cells at the top of
    // the column and at the left of the row.
    auto fixedCaption = [this](int c, int r) { return !cell(c, r).editable() && !captionText(*this, c, r).isEmpty(); };
    // A value drawn between two of those captions is part of the heading
    // the user reads ("受圧板寸法 L" over "120" over "cm以下" names the
    // column "受圧板寸法 L 120cm以下"): it goes in front of the caption under it.
    if (column.isEmpty()) {
        QString value;
        bool between = false;
        for (int r = 1; r < row; ++r) {
            if (fixedCaption(col, r)) {
                addTo(column, value + captionText(*this, col, r));
                value.clear();
                between = false;
                continue;
            }
            if (column.isEmpty() || between || r + 1 >= row || !fixedCaption(col, r + 1))
                break;
            value = text(col, r).trimmed();
            between = true;
        }
    }
    if (groupHeading)
        for (int c = 1; c < col && fixedCaption(c, row); ++c)
            addTo(rowCaption, captionText(*this, c, row));
    // The same at the left of the row where the row heading shows only a
    // number (or nothing): the row's item is drawn in the data area, from
    // the first column on. A row that starts with a cell of its own
    // ("モルタルの平均厚さ" before "単価(円/基)") is named by the caption
    // nearest the cell on its left instead, past the row's other values.
    if (rowCaption.isEmpty()) {
        for (int c = 1; c < col && !cell(c, row).editable(); ++c) {
            if (fixedCaption(c, row)) {
                addTo(rowCaption, captionText(*this, c, row));
                continue;
            }
            // A number after the row's caption is part of its name (the N
            // value after "砂礫 Ｎ値"); on its own it is no caption.
            const CellBlock join = joinedBlock(c, row).normalized();
            const QString value = text(join.col1, join.row1).trimmed();
            bool number = false;
            value.toDouble(&number);
            if (!number)
                break;
            // A number on its own is named by the caption over its column
            // ("5" under "モルタルの平均厚さ (cm)" is the row of that class).
            if (rowCaption.isEmpty()) {
                for (int r = 1; r < join.row1 && fixedCaption(c, r); ++r)
                    addTo(rowCaption, captionText(*this, c, r));
                if (rowCaption.isEmpty())
                    break;
            }
            rowCaption.append(value);
        }
        if (rowCaption.isEmpty()) {
            int last = col - 1; // the caption nearest the cell, past the row's other values
            while (last >= 1 && !fixedCaption(last, row))
                --last;
            int first = last;
            while (first > 1 && fixedCaption(first - 1, row))
                --first;
            for (int c = std::max(first, 1); c <= last; ++c)
                addTo(rowCaption, captionText(*this, c, row));
        }
    }

    const QString item = column.join(QLatin1Char(' '));
    const QString name = rowCaption.join(QLatin1Char(' '));
    // The row as the grid numbers it: a row heading that shows its own
    // number (a marker row above the data left without one) is named by it.
    QString rowNo = QString::number(row);
    if (!isColumnHidden(0)) {
        const QString shown = text(0, row).trimmed();
        bool number = false;
        shown.toInt(&number);
        if (number)
            rowNo = shown;
    }
    if (!item.isEmpty() && !name.isEmpty())
        return QStringLiteral("「%1」の「%2」").arg(item, name);
    if (!name.isEmpty())
        return QStringLiteral("「%1」の%2列目").arg(name).arg(col);
    if (!item.isEmpty())
        return QStringLiteral("%1行目「%2」").arg(rowNo, item);
    return QStringLiteral("%1行 %2列目").arg(rowNo).arg(col);
}

void SheetModel::setText(int col, int row, const QString& text)
{
    if (SheetCell* c = at(col, row)) {
        c->text = text;
        notify({SheetChange::Cells, CellBlock::cell(col, canonicalRow(row))});
    }
}

void SheetModel::forCells(int col, int row, const std::function<void(SheetCell&)>& change)
{
    const int c1 = col == All ? 1 : col;
    const int c2 = col == All ? columnCount() : col;
    const int r1 = row == All ? 1 : canonicalRow(row);
    const int r2 = row == All ? rowCount() : canonicalRow(row);
    bool any = false;
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            if (SheetCell* cell = at(c, r)) {
                change(*cell);
                any = true;
            }
        }
    }
    if (any)
        notify({SheetChange::Cells, {c1, r1, c2, r2}});
}

void SheetModel::setCellType(int col, int row, CellType type)
{
    forCells(col, row, [&](SheetCell& c) { c.type = type; });
}

void SheetModel::setAlignment(int col, int row, Qt::Alignment alignment)
{
    forCells(col, row, [&](SheetCell& c) { c.alignment = alignment; });
}

void SheetModel::setLocked(int col, int row, bool locked)
{
    forCells(col, row, [&](SheetCell& c) { c.locked = locked; });
}

void SheetModel::setBold(int col, int row, bool bold)
{
    forCells(col, row, [&](SheetCell& c) { c.bold = bold; });
}

void SheetModel::setBackColor(int col, int row, uint32_t color)
{
    forCells(col, row, [&](SheetCell& c) { c.backColor = color; });
}

void SheetModel::setForeColor(int col, int row, uint32_t color)
{
    forCells(col, row, [&](SheetCell& c) { c.foreColor = color; });
}

void SheetModel::setDecimals(int col, int row, int decimals)
{
    const auto d = int8_t(std::clamp(decimals, 0, 15));
    forCells(col, row, [&](SheetCell& c) { c.decimals = d; });
}

void SheetModel::setNumberRange(int col, int row, double minimum, double maximum)
{
    forCells(col, row, [&](SheetCell& c) {
        c.minimum = minimum;
        c.maximum = maximum;
    });
}

void SheetModel::setTextLimit(int col, int row, int maxBytes)
{
    const auto n = int16_t(std::clamp(maxBytes, 0, 32767));
    forCells(col, row, [&](SheetCell& c) { c.maxBytes = n; });
}

void SheetModel::setTextLength(int col, int row, int maxChars)
{
    const auto n = int16_t(std::clamp(maxChars, 0, 32767));
    forCells(col, row, [&](SheetCell& c) { c.maxChars = n; });
}

// --- joined cells ------------------------------------------------------------------

void SheetModel::joinCells(const CellBlock& block)
{
    CellBlock b{block.col1, canonicalRow(block.row1), block.col2, canonicalRow(block.row2)};
    b = b.normalized();
    const bool inHeadings = b.row2 < HeadingRow + headingRowCount() && b.row1 >= HeadingRow;
    const bool inData = b.row1 >= 1 && b.row2 <= rowCount();
    if (b.col1 < 0 || b.col2 > columnCount() || !(inHeadings || inData) || b.isSingleCell())
        return;
    std::erase_if(joins_, [&](const CellBlock& j) {
        return j.col1 <= b.col2 && b.col1 <= j.col2 && j.row1 <= b.row2 && b.row1 <= j.row2;
    });
    joins_.push_back(b);
    notifySheet();
}

void SheetModel::splitCells(int col, int row)
{
    row = canonicalRow(row);
    if (std::erase_if(joins_, [&](const CellBlock& j) { return j.contains(col, row); }) > 0)
        notifySheet();
}

CellBlock SheetModel::joinedBlock(int col, int row) const
{
    row = canonicalRow(row);
    for (const CellBlock& j : joins_) {
        if (j.contains(col, row))
            return j;
    }
    return CellBlock::cell(col, row);
}

void SheetModel::dropOutsideJoins()
{
    std::erase_if(joins_, [&](const CellBlock& j) {
        return j.col2 > columnCount() || !line(j.row1) || !line(j.row2);
    });
}

// --- sizes ---------------------------------------------------------------------------

double SheetModel::columnWidth(int col) const
{
    return col >= 0 && col <= columnCount() ? columns_[std::size_t(col)].width : 0;
}

bool SheetModel::isColumnHidden(int col) const
{
    return col >= 0 && col <= columnCount() && columns_[std::size_t(col)].hidden;
}

double SheetModel::rowHeight(int row) const
{
    const Line* l = line(row);
    return l ? l->height : 0;
}

bool SheetModel::isRowHidden(int row) const
{
    const Line* l = line(row);
    return l && l->hidden;
}

void SheetModel::forColumns(int col, const std::function<void(Column&)>& change)
{
    const int first = col == All ? 1 : std::max(col, 0);
    const int last = col == All ? columnCount() : std::min(col, columnCount());
    for (int c = first; c <= last; ++c)
        change(columns_[std::size_t(c)]);
    notifySheet();
}

void SheetModel::forLines(int row, const std::function<void(Line&)>& change)
{
    if (row == All) {
        for (Line& l : rows_)
            change(l);
    } else if (Line* l = line(row)) {
        change(*l);
    }
    notifySheet();
}

void SheetModel::setColumnWidth(int col, double width)
{
    forColumns(col, [&](Column& c) { c.width = std::max(width, 0.0); });
}

void SheetModel::setColumnHidden(int col, bool hidden)
{
    forColumns(col, [&](Column& c) { c.hidden = hidden; });
}

void SheetModel::setRowHeight(int row, double height)
{
    forLines(row, [&](Line& l) { l.height = std::max(height, 0.0); });
}

void SheetModel::setRowHidden(int row, bool hidden)
{
    forLines(row, [&](Line& l) { l.hidden = hidden; });
}

// --- active cell and selection ----------------------------------------------------------

void SheetModel::setActiveCell(int col, int row)
{
    if (col < 1 || col > columnCount() || row < 1 || row > rowCount())
        return;
    activeCol_ = col;
    activeRow_ = row;
    selection_ = CellBlock::cell(col, row);
    notify({SheetChange::Selection, selection_});
}

void SheetModel::setSelection(const CellBlock& block)
{
    CellBlock b = block;
    if (!blockSelect_)
        b = CellBlock::cell(block.col1, block.row1);
    const std::optional<CellBlock> d = dataBlock(b);
    if (!d)
        return;
    selection_ = *d;
    notify({SheetChange::Selection, selection_});
}

void SheetModel::setBlockSelectAllowed(bool allowed)
{
    if (blockSelect_ == allowed)
        return;
    blockSelect_ = allowed;
    // A view follows the switch as a change of the selection.
    if (!allowed && !selection_.isSingleCell())
        setSelection(CellBlock::cell(activeCol_, activeRow_));
    else
        notify({SheetChange::Selection, selection_});
}

void SheetModel::clampSelection()
{
    // An empty sheet keeps (1, 1) as its active cell, as a new grid has.
    activeCol_ = std::clamp(activeCol_, 1, std::max(columnCount(), 1));
    activeRow_ = std::clamp(activeRow_, 1, std::max(rowCount(), 1));
    selection_ = dataBlock(selection_).value_or(CellBlock::cell(activeCol_, activeRow_));
}

// --- block operations ----------------------------------------------------------------------

void SheetModel::forDataCells(const CellBlock& block,
                              const std::function<void(int col, int row, SheetCell&)>& change)
{
    const std::optional<CellBlock> b = dataBlock(block);
    if (!b)
        return;
    for (int r = b->row1; r <= b->row2; ++r) {
        for (int c = b->col1; c <= b->col2; ++c)
            change(c, r, rows_[std::size_t(r - 1)].cells[std::size_t(c)]);
    }
    notify({SheetChange::Cells, *b});
}

void SheetModel::clearBlock(const CellBlock& block)
{
    forDataCells(block, [](int, int, SheetCell& c) {
        if (c.type != CellType::Button)
            c.text.clear();
    });
}

void SheetModel::clearEditable(const CellBlock& block)
{
    forDataCells(block, [](int, int, SheetCell& c) {
        if (c.editable())
            c.text.clear();
    });
}

void SheetModel::sort(const std::vector<SortKey>& keys)
{
    const std::vector<int> order = sortedRowOrder(rowCount(), keys,
        [this](int col, int row) { return text(col, row); });
    std::vector<Line> sorted;
    sorted.reserve(rows_.size());
    for (int r : order)
        sorted.push_back(std::move(rows_[std::size_t(r - 1)]));
    rows_ = std::move(sorted);
    notifySheet();
}

QString SheetModel::copyText(const CellBlock& block) const
{
    const std::optional<CellBlock> b = dataBlock(block);
    if (!b)
        return {};
    std::vector<QStringList> rows;
    for (int r = b->row1; r <= b->row2; ++r) {
        QStringList row;
        for (int c = b->col1; c <= b->col2; ++c)
            row.append(text(c, r));
        rows.push_back(row);
    }
    return toTabText(rows);
}

std::optional<CellBlock> SheetModel::pasteText(int col, int row, const QString& text, QString* refusal)
{
    const std::vector<QStringList> rows = fromTabText(text);
    qsizetype width = 0;
    for (const QStringList& r : rows)
        width = std::max(width, r.size());
    if (col < 1 || col > columnCount() || row < 1 || row > rowCount() || width == 0)
        return std::nullopt;
    // A block that does not fit would lose what falls outside the sheet.
    const qsizetype rowsLeft = rowCount() - row + 1;
    const qsizetype columnsLeft = columnCount() - col + 1;
    if (qsizetype(rows.size()) > rowsLeft || width > columnsLeft) {
        if (refusal)
            *refusal = QStringLiteral("貼り付けるデータ（%1行 %2列）が%3から先の表（%4行 %5列）に収まりません。\r"
                                      "貼り付けは行いませんでした。")
                           .arg(rows.size())
                           .arg(width)
                           .arg(cellLabel(col, row))
                           .arg(rowsLeft)
                           .arg(columnsLeft);
        return std::nullopt;
    }
    const CellBlock b{col, row, col + int(width) - 1, row + int(rows.size()) - 1};
    // Every cell's text is checked before any cell changes.
    std::vector<std::pair<SheetCell*, QString>> writes;
    for (int r = b.row1; r <= b.row2; ++r) {
        const QStringList& source = rows[std::size_t(r - row)];
        for (int c = b.col1; c <= b.col2 && c - col < source.size(); ++c) {
            SheetCell* target = at(c, r);
            if (target && !target->editable() && pasteRefusesFixed_) {
                const QString pasted = source[c - col].trimmed();
                if (!pasted.isEmpty() && pasted != target->text.trimmed()) {
                    if (refusal)
                        *refusal = refusedInputText(cellLabel(c, r), source[c - col],
                                                    QStringLiteral("このセルは変更できません。")) +
                                   QStringLiteral("\r貼り付けは行いませんでした。");
                    return std::nullopt;
                }
            }
            if (!target || !target->editable())
                continue;
            const CellInput input = acceptInput(c, r, source[c - col]);
            if (!input.accepted) {
                if (refusal)
                    *refusal = input.reason + QStringLiteral("\r貼り付けは行いませんでした。");
                return std::nullopt;
            }
            writes.emplace_back(target, input.text);
        }
    }
    for (auto& [target, kept] : writes)
        target->text = kept;
    notify({SheetChange::Cells, b});
    return b;
}

// --- file -----------------------------------------------------------------------------------

void SheetModel::setNotes(const QStringList& notes)
{
    notes_ = notes;
}

bool SheetModel::load(const QString& path, QString* errorText)
{
    SheetText file;
    if (!readSheetFile(path, file, errorText))
        return false;
    qsizetype width = 0;
    for (const QStringList& r : file.rows)
        width = std::max(width, r.size());

    columns_.assign(std::size_t(width) + 1, Column{});
    headings_.clear();
    rows_.clear();
    for (std::size_t i = 0; i < file.rows.size(); ++i) {
        Line l = makeLine();
        for (qsizetype c = 0; c < file.rows[i].size(); ++c)
            l.cells[std::size_t(c) + 1].text = file.rows[i][c];
        (int(i) < file.headingRows ? headings_ : rows_).push_back(std::move(l));
    }
    notes_ = file.notes;
    joins_.clear();
    activeCol_ = activeRow_ = 1;
    selection_ = CellBlock::cell(1, 1);
    notifySheet();
    return true;
}

bool SheetModel::save(const QString& path, QString* errorText) const
{
    SheetText file;
    file.headingRows = headingRowCount();
    file.notes = notes_;
    for (const std::vector<Line>* lines : {&headings_, &rows_}) {
        for (const Line& l : *lines) {
            QStringList row;
            for (int c = 1; c <= columnCount(); ++c)
                row.append(l.cells[std::size_t(c)].text);
            file.rows.push_back(row);
        }
    }
    return writeSheetFile(path, file, errorText);
}

// --- following the sheet --------------------------------------------------------------------

void SheetModel::setRedraw(bool on)
{
    redraw_ = on;
    if (on && changedWhileHidden_) {
        changedWhileHidden_ = false;
        notifySheet();
    }
}

void SheetModel::notify(const SheetChange& change)
{
    if (!redraw_) {
        changedWhileHidden_ = true;
        return;
    }
    if (listener_)
        listener_(change);
}

} // namespace grid
