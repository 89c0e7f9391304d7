/*
 * Translates between Qt's zero-based model indexes and the sheet's one-based data cells, where
 * column 0 and row 0 hold header texts. The view hands over a sheet or reports a change; the model
 * then resets or emits dataChanged, and Qt comes back through data(), headerData() and flags(),
 * which read the sheet afresh. Only the row and column counts are kept here, and they change only
 * inside a reset. The sheet is not owned: the view passes null once it is destroyed, and the model
 * is then empty.
 */
#include "ui/sheettablemodel.h"

#include "ui/colors.h"
#include "ui/sheetview.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include "platform/grid/sheetinput.h"

#include <QFont>

#include <cmath>

namespace ui {
namespace {

// The unset markers of Single and Double and everything beyond them.
constexpr double UnsetMagnitude = 1E+37;

} // namespace

QString numberCellText(double value, int decimals)
{
    return grid::numberText(value, decimals);
}

SheetTableModel::SheetTableModel(SheetView* view) : QAbstractTableModel(view), view_(view) {}

void SheetTableModel::setSheet(grid::SheetModel* sheet)
{
    beginResetModel();
    sheet_ = sheet;
    // The counts must change between the begin and end calls, since attached views ask for the new
    // shape as soon as the reset ends.
    takeShape();
    endResetModel();
}

void SheetTableModel::reset()
{
    beginResetModel();
    takeShape();
    endResetModel();
}

void SheetTableModel::takeShape()
{
    rows_ = sheet_ ? sheet_->rowCount() : 0;
    columns_ = sheet_ ? sheet_->columnCount() : 0;
}

void SheetTableModel::cellsChanged(const grid::CellBlock& block)
{
    if (!sheet_)
        return;
    // The block is cut to the data cells by the counts last told to the view, so both indexes
    // exist. With 5 columns and 10 rows, columns 0 to 3 and rows 0 to 2 become model columns 0 to
    // 2 and rows 0 to 1. A block of row 0 alone gives r2 = -1 and emits nothing; the view repaints
    // its headers itself.
    const grid::CellBlock b = block.normalized();
    const int c1 = std::max(b.col1, 1) - 1;
    const int r1 = std::max(b.row1, 1) - 1;
    const int c2 = std::min(b.col2, columns_) - 1;
    const int r2 = std::min(b.row2, rows_) - 1;
    if (c1 <= c2 && r1 <= r2)
        emit dataChanged(index(r1, c1), index(r2, c2));
}

int SheetTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so any valid parent has none.
    return parent.isValid() ? 0 : rows_;
}

int SheetTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QString SheetTableModel::shownText(const grid::SheetCell& cell)
{
    QString text;
    switch (cell.type) {
    case grid::CellType::Check:
        return {};
    case grid::CellType::Number: {
        // A number cell never shows a value that is none: infinity, "nan",
        // a text beyond the Double range or an unset marker (-1E+38,
        // -1E+308) is shown empty.
        bool ok = false;
        const QString t = cell.text.trimmed();
        const double v = t.toDouble(&ok);
        if (ok && std::isfinite(v) && std::abs(v) < UnsetMagnitude)
            text = numberCellText(v, cell.decimals);
        else if (ok || vb::IsNumeric(t))
            text.clear();
        else
            text = cell.text;
        break;
    }
    default:
        text = cell.text;
        break;
    }
    // Pairs go first: replacing the single CR before them would turn each CR LF into two new
    // lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

Qt::Alignment SheetTableModel::alignment(const grid::SheetCell& cell)
{
    Qt::Alignment a = cell.alignment;
    // Each axis is filled in on its own: a number cell that sets only top alignment is drawn right
    // and top.
    if (!(a & Qt::AlignHorizontal_Mask)) {
        switch (cell.type) {
        case grid::CellType::Number: a |= Qt::AlignRight; break;
        case grid::CellType::Check:
        case grid::CellType::Button: a |= Qt::AlignHCenter; break;
        default: a |= Qt::AlignLeft; break;
        }
    }
    if (!(a & Qt::AlignVertical_Mask))
        a |= Qt::AlignVCenter;
    return a;
}

QVariant SheetTableModel::data(const QModelIndex& index, int role) const
{
    if (!sheet_ || !index.isValid())
        return {};
    const grid::SheetCell& cell = sheet_->cell(col(index), row(index));
    switch (role) {
    case Qt::DisplayRole:
        return shownText(cell);
    case Qt::EditRole:
        return cell.text;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignment(cell));
    case Qt::BackgroundRole:
        // The lock colour wins over the cell's own colour; when it is unset, a locked cell keeps
        // its own.
        if (cell.locked && view_->lockBackColor() != grid::DefaultColor)
            return toQColor(view_->lockBackColor(), view_->palette());
        if (cell.backColor != grid::DefaultColor)
            return toQColor(cell.backColor, view_->palette());
        return {};
    case Qt::ForegroundRole:
        if (cell.foreColor != grid::DefaultColor)
            return toQColor(cell.foreColor, view_->palette());
        return {};
    case Qt::FontRole:
        if (cell.bold) {
            QFont f = view_->font();
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

QVariant SheetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!sheet_ || role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical) {
        // Row headers without text show their sheet row number, which fitColumns() also measures.
        const QString text = shownText(sheet_->cell(0, section + 1));
        return text.isEmpty() ? QString::number(section + 1) : text;
    }
    return shownText(sheet_->cell(section + 1, 0));
}

Qt::ItemFlags SheetTableModel::flags(const QModelIndex& index) const
{
    if (!sheet_ || !index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const grid::SheetCell& cell = sheet_->cell(col(index), row(index));
    // Check and button cells stay without the edit flag even when editable; the view handles their
    // clicks and Space itself, and beeps at characters typed on cells lacking the flag.
    if (cell.editable() && (cell.type == grid::CellType::Edit || cell.type == grid::CellType::Number))
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace ui
