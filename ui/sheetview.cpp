#include "ui/sheetview.h"

#include "ui/colors.h"
#include "ui/guard.h"
#include "ui/keycodes.h"
#include "ui/messagewrap.h"
#include "ui/sheetdelegate.h"
#include "ui/sheetheader.h"
#include "ui/sheettablemodel.h"

#include "platform/msg/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QHeaderView>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>

#include <cmath>
#include <climits>
#include <utility>
#include <vector>

namespace ui {
namespace {

constexpr double DefaultColumnWidth = 9.0; // characters
constexpr double DefaultRowHeight = 12.0;  // points
// Room around a cell's text: the text margins of a cell (or of a heading) and
// the grid line.
constexpr int TextPadding = 10;
constexpr int ButtonPadding = 16;

// A grid the form made of fixed width grows by what the fitting added to its
// columns, where the columns as the sheet sizes them fitted in it and the
// fitted ones no longer do: the form meant them to show whole.
void growFixedWidth(SheetView& view)
{
    grid::SheetModel* sheet = view.sheet();
    if (!sheet || view.minimumWidth() != view.maximumWidth() || view.maximumWidth() >= QWIDGETSIZE_MAX)
        return;
    int chrome = 2 * view.frameWidth();
    if (view.verticalScrollBar()->isVisible())
        chrome += view.verticalScrollBar()->width();
    int base = chrome;
    int fitted = chrome;
    if (!view.verticalHeader()->isHidden()) {
        const double w = sheet->columnWidth(0);
        base += view.widthToPixels(w > 0 ? w : 4);
        fitted += view.verticalHeader()->minimumWidth();
    }
    for (int c = 1; c <= sheet->columnCount(); ++c) {
        if (view.isColumnHidden(c - 1))
            continue;
        const double w = sheet->columnWidth(c);
        base += view.widthToPixels(w > 0 ? w : DefaultColumnWidth);
        fitted += view.columnWidth(c - 1);
    }
    if (fitted > view.width() && base <= view.width() + 2)
        view.setFixedWidth(view.width() + fitted - std::max(base, chrome));
}

// The metrics of a font and of its bold face, for measuring many cells.
struct Measure {
    explicit Measure(QFont font)
        : plain(font)
        , bold((font.setBold(true), font))
        , key(font.key() + QLatin1Char('/') + QString::number(plain.height()) + QLatin1Char('/')
              + QString::number(plain.averageCharWidth()) + QLatin1Char('/'))
    {
    }
    QFontMetrics plain;
    QFontMetrics bold;
    QString key; // the font and its size in pixels, for the width memory

    // The width of the widest line of text. A grid is fitted again after
    // every change of its cells, mostly to the same texts: the widths
    // measured (text shaping is the costly part) are remembered by font and
    // text.
    int widest(const QString& text, bool inBold) const
    {
        static QHash<QString, int> widths;
        const QString k = key + (inBold ? QLatin1Char('b') : QLatin1Char('p')) + text;
        const auto it = widths.constFind(k);
        if (it != widths.constEnd())
            return *it;
        if (widths.size() >= 20000)
            widths.clear();
        const int w = widestLine(text, inBold ? bold : plain);
        widths.insert(k, w);
        return w;
    }
};

// The width in pixels the cell's text needs; 0 for none.
int neededWidth(const grid::SheetCell& cell, const Measure& measure)
{
    const QString text = SheetTableModel::shownText(cell);
    if (text.isEmpty())
        return 0;
    const int padding = cell.type == grid::CellType::Button ? ButtonPadding : TextPadding;
    return measure.widest(text, cell.bold) + padding;
}

// The width in pixels a cell needs in a row of the given height: a row high
// enough for two or more lines holds its text wrapped (the cells draw word-
// wrapped, Japanese breaking between characters), so it needs only the width
// that keeps the text within the row; a row of one line needs the whole line.
int neededCellWidth(const grid::SheetCell& cell, const Measure& measure, int rowHeight)
{
    const int single = neededWidth(cell, measure);
    if (single == 0 || cell.type == grid::CellType::Button)
        return single;
    const QFontMetrics& fm = cell.bold ? measure.bold : measure.plain;
    const int room = rowHeight - 2;
    if (room < 2 * fm.lineSpacing())
        return single;
    const QString text = SheetTableModel::shownText(cell);
    auto fits = [&](int width) {
        return fm.boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, text).height() <= room;
    };
    int low = 2 * fm.averageCharWidth();
    int high = single - TextPadding;
    if (low >= high || fits(low))
        return std::min(single, low + TextPadding);
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (fits(mid) ? high : low) = mid;
    }
    return high + TextPadding;
}

// The width in pixels a heading needs within the height of its heading rows.
// Headings wrap (the header draws them word-wrapped), and a design lays a long
// heading out in several lines by the spaces in it: such a heading needs only
// the width that keeps it within its rows' height, and no less than its
// widest space-separated piece. A heading whose one line does not fit the
// height either needs its whole line, as a cell does.
int neededHeadingWidth(const grid::SheetCell& cell, const Measure& measure, int height)
{
    const QString text = SheetTableModel::shownText(cell);
    if (text.isEmpty())
        return 0;
    const QFontMetrics& fm = cell.bold ? measure.bold : measure.plain;
    const int whole = measure.widest(text, cell.bold);
    // The header draws inside a rectangle one pixel short at top and bottom,
    // two at either side.
    const int room = height - 2;
    auto fits = [&](int width) {
        return fm.boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, text).height() <= room;
    };
    if (room <= 0 || !fits(whole))
        return whole + TextPadding;
    int piece = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("[\\s\u3000]+")), Qt::SkipEmptyParts))
        piece = std::max(piece, fm.horizontalAdvance(word));
    int low = std::min(piece, whole);
    int high = whole;
    if (!fits(low)) {
        while (high - low > 1) {
            const int mid = (low + high) / 2;
            (fits(mid) ? high : low) = mid;
        }
        low = high;
    }
    return low + TextPadding;
}

// A column is never narrower than the texts of its cells and headings need at
// the view's fonts, nor the header column than its texts, so that nothing
// shows cut off; a joined cell widens the last column it covers. Only widens:
// the widths the sheet gives stay the least. A block with rows or columns
// outside the data cells, or an invalid one, looks at every cell.
void fitColumns(SheetView& view, const grid::CellBlock& block)
{
    grid::SheetModel* sheet = view.sheet();
    if (!sheet || sheet->columnCount() == 0)
        return;
    const grid::CellBlock b = block.normalized();
    const bool whole = b.col1 < 1 || b.row1 < 1 || b.col2 > sheet->columnCount() || b.row2 > sheet->rowCount()
                       || b.col2 < b.col1 || b.row2 < b.row1;
    const int c1 = whole ? 1 : b.col1;
    const int c2 = whole ? sheet->columnCount() : b.col2;
    const int r1 = whole ? 1 : b.row1;
    const int r2 = whole ? sheet->rowCount() : b.row2;
    const Measure cellFont(view.font());
    const Measure headingFont(view.horizontalHeader()->font());
    // What a joined cell needs beyond its columns, settled after the single
    // cells.
    QList<std::pair<grid::CellBlock, int>> joined;
    const QList<int> headingHeights = static_cast<SheetHeader*>(view.horizontalHeader())->headingHeights();
    // The height of the heading rows from..to (sheet rows), in pixels.
    auto headingHeight = [&](int from, int to) {
        auto index = [](int row) { return row == 0 ? 0 : row - grid::SheetModel::HeadingRow; };
        int height = 0;
        for (int h = std::min(index(from), index(to)); h <= std::max(index(from), index(to)); ++h)
            height += h >= 0 && h < headingHeights.size() ? headingHeights[h] : 0;
        return height;
    };
    auto fitCell = [&](int c, int row, bool heading) {
        const grid::CellBlock join = sheet->joinedBlock(c, row).normalized();
        const bool across = !join.isSingleCell() && join.col2 > join.col1;
        // A hidden column counts only where it starts a joined cell that
        // reaches shown columns.
        if (across ? join.col1 != c : view.isColumnHidden(c - 1))
            return;
        const int need = heading ? neededHeadingWidth(sheet->cell(c, row), headingFont, headingHeight(join.row1, join.row2))
                                 : neededCellWidth(sheet->cell(c, row), cellFont, view.rowHeight(row - 1));
        if (need == 0)
            return;
        if (across) {
            joined.append({join, need});
            return;
        }
        if (view.columnWidth(c - 1) < need)
            view.setColumnWidth(c - 1, need);
    };
    for (int c = c1; c <= c2; ++c) {
        if (whole) {
            for (int h = 0; h < sheet->headingRowCount(); ++h) {
                const int row = h == 0 ? 0 : grid::SheetModel::HeadingRow + h;
                if (!sheet->isRowHidden(row))
                    fitCell(c, row, true);
            }
        }
        for (int r = r1; r <= r2; ++r) {
            if (!view.isRowHidden(r - 1))
                fitCell(c, r, false);
        }
    }
    for (const auto& [join, need] : joined) {
        int have = 0;
        int last = -1;
        for (int c = join.col1; c <= join.col2; ++c) {
            if (!view.isColumnHidden(c - 1)) {
                have += view.columnWidth(c - 1);
                last = c - 1;
            }
        }
        if (last >= 0 && have < need)
            view.setColumnWidth(last, view.columnWidth(last) + need - have);
    }
    QHeaderView* rowHeader = view.verticalHeader();
    if (whole && !rowHeader->isHidden()) {
        int need = rowHeader->minimumWidth();
        for (int r = 1; r <= sheet->rowCount(); ++r) {
            if (view.isRowHidden(r - 1))
                continue;
            grid::SheetCell cell = sheet->cell(0, r);
            if (cell.text.isEmpty())
                cell.text = QString::number(r);
            need = std::max(need, neededWidth(cell, headingFont));
        }
        if (need > rowHeader->minimumWidth())
            rowHeader->setFixedWidth(need);
    }
    if (view.isVisible())
        growFixedWidth(view);
}

// The heading as high as its rows: a heading text that gains or loses a line
// changes the height of a row that sizes itself by its texts.
void fitHeadingHeight(SheetView& view)
{
    auto* heading = static_cast<SheetHeader*>(view.horizontalHeader());
    int height = 0;
    for (int h : heading->headingHeights())
        height += h;
    heading->setVisible(height > 0);
    if (heading->minimumHeight() == height && heading->maximumHeight() == height)
        return;
    heading->setFixedHeight(height);
    // The view places its viewport below the heading in its geometry update.
    QMetaObject::invokeMethod(&view, "updateGeometries", Qt::DirectConnection);
}

// Grows a fixed-width grid when it is first shown, after the form has set its
// size.
class ShowWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            growFixedWidth(*static_cast<SheetView*>(watched));
        return false;
    }
};

} // namespace

SheetView::SheetView(QWidget* parent)
    : QTableView(parent),
      headerBack_(ButtonFace),
      headerFore_(0x80000012u),
      headerLine_(ButtonShadow),
      selectionBack_(0x8000000Du),
      selectionFore_(0x8000000Eu),
      lockBack_(grid::DefaultColor)
{
    model_ = new SheetTableModel(this);
    setModel(model_);
    heading_ = new SheetHeader(Qt::Horizontal, this);
    setHorizontalHeader(heading_);
    rowHeader_ = new SheetHeader(Qt::Vertical, this);
    setVerticalHeader(rowHeader_);
    delegate_ = new SheetDelegate(this);
    setItemDelegate(delegate_);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    applyColors();
    installEventFilter(new ShowWatcher(this));
}

SheetView::~SheetView()
{
    if (sheet_)
        sheet_->setListener(nullptr);
}

void SheetView::setSheet(grid::SheetModel* sheet)
{
    if (sheet_)
        sheet_->setListener(nullptr);
    sheet_ = sheet;
    model_->setSheet(sheet);
    if (sheet_)
        sheet_->setListener([this](const grid::SheetChange& change) { onSheetChange(change); });
    applyLayout();
    syncCurrentFromSheet();
}

// --- look -------------------------------------------------------------------

void SheetView::setHeaderBackColor(uint32_t color)
{
    headerBack_ = color;
    applyColors();
}

void SheetView::setHeaderForeColor(uint32_t color)
{
    headerFore_ = color;
    applyColors();
}

void SheetView::setHeaderLineColor(uint32_t color)
{
    headerLine_ = color;
    applyColors();
}

void SheetView::setSelectionColors(uint32_t back, uint32_t fore)
{
    selectionBack_ = back;
    selectionFore_ = fore;
    applyColors();
}

void SheetView::setLockBackColor(uint32_t color)
{
    lockBack_ = color;
    viewport()->update();
}

void SheetView::applyColors()
{
    QPalette p = palette();
    const QColor back = toQColor(selectionBack_, p);
    const QColor fore = toQColor(selectionFore_, p);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, back);
        p.setColor(group, QPalette::HighlightedText, fore);
    }
    setPalette(p);
    heading_->viewport()->update();
    rowHeader_->viewport()->update();
    viewport()->update();
}

void SheetView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange && sheet_)
        applyLayout();
}

// --- geometry ---------------------------------------------------------------

int SheetView::widthToPixels(double width) const
{
    return int(std::lround(width * fontMetrics().horizontalAdvance(QLatin1Char('0')))) + 4;
}

int SheetView::heightToPixels(double height) const
{
    return int(std::lround(height * logicalDpiY() / 72.0));
}

QRect SheetView::cellRect(int col, int row) const
{
    if (!sheet_ || col < 1 || row < 1 || col > sheet_->columnCount() || row > sheet_->rowCount())
        return {};
    return visualRect(model_->index(row - 1, col - 1));
}

QRect SheetView::headingRect(int col, int row) const
{
    if (!sheet_ || col < 1 || col > sheet_->columnCount() || heading_->isSectionHidden(col - 1))
        return {};
    const QList<int> heights = heading_->headingHeights();
    const int h = row == 0 ? 0 : row - grid::SheetModel::HeadingRow;
    if (h < 0 || h >= heights.size())
        return {};
    int top = 0;
    for (int k = 0; k < h; ++k)
        top += heights[k];
    return QRect(heading_->sectionViewportPosition(col - 1), top, heading_->sectionSize(col - 1), heights[h]);
}

void SheetView::applyLayout()
{
    clearSpans();
    if (!sheet_)
        return;
    const bool wasSyncing = std::exchange(syncing_, true);
    for (int c = 1; c <= sheet_->columnCount(); ++c) {
        const double w = sheet_->columnWidth(c);
        setColumnWidth(c - 1, widthToPixels(w > 0 ? w : DefaultColumnWidth));
        setColumnHidden(c - 1, sheet_->isColumnHidden(c));
    }
    for (int r = 1; r <= sheet_->rowCount(); ++r) {
        const double h = sheet_->rowHeight(r);
        setRowHeight(r - 1, heightToPixels(h > 0 ? h : DefaultRowHeight));
        setRowHidden(r - 1, sheet_->isRowHidden(r));
    }
    const double headerWidth = sheet_->columnWidth(0);
    rowHeader_->setVisible(!sheet_->isColumnHidden(0));
    if (headerWidth > 0)
        rowHeader_->setFixedWidth(widthToPixels(headerWidth));
    else
        rowHeader_->setFixedWidth(widthToPixels(4));

    fitHeadingHeight(*this);

    for (const grid::CellBlock& join : sheet_->joins()) {
        const grid::CellBlock b = join.normalized();
        if (b.row1 >= 1 && b.col1 >= 1)
            setSpan(b.row1 - 1, b.col1 - 1, b.row2 - b.row1 + 1, b.col2 - b.col1 + 1);
    }
    fitColumns(*this, {});
    syncing_ = wasSyncing;
    updateGeometries();
    heading_->viewport()->update();
    rowHeader_->viewport()->update();
}

// --- following the sheet ----------------------------------------------------

void SheetView::onSheetChange(const grid::SheetChange& change)
{
    switch (change.kind) {
    case grid::SheetChange::Cells:
        model_->cellsChanged(change.block);
        fitColumns(*this, change.block);
        // Only a change that reaches the heading rows can change their height.
        if (change.block.normalized().row1 < 1)
            fitHeadingHeight(*this);
        heading_->viewport()->update();
        rowHeader_->viewport()->update();
        break;
    case grid::SheetChange::Sheet:
        if (isEditing())
            QTableView::closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
        model_->reset();
        applyLayout();
        syncCurrentFromSheet();
        break;
    case grid::SheetChange::Selection:
        if (!syncing_)
            syncCurrentFromSheet();
        break;
    case grid::SheetChange::Destroyed:
        // Members of a form die before the form's child widgets: the view
        // shows nothing from here on.
        if (isEditing())
            QTableView::closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
        editor_ = nullptr;
        sheet_ = nullptr;
        model_->setSheet(nullptr);
        break;
    }
}

void SheetView::syncCurrentFromSheet()
{
    if (!sheet_)
        return;
    setSelectionMode(sheet_->blockSelectAllowed() ? QAbstractItemView::ContiguousSelection
                                                  : QAbstractItemView::SingleSelection);
    if (sheet_->rowCount() == 0 || sheet_->columnCount() == 0)
        return;
    const int col = sheet_->activeColumn();
    const int row = sheet_->activeRow();
    if (col < 1 || row < 1 || col > sheet_->columnCount() || row > sheet_->rowCount())
        return;
    const bool wasSyncing = std::exchange(syncing_, true);
    const grid::CellBlock b = sheet_->selection().normalized();
    selectionModel()->setCurrentIndex(model_->index(row - 1, col - 1), QItemSelectionModel::NoUpdate);
    const QModelIndex topLeft = model_->index(std::max(b.row1, 1) - 1, std::max(b.col1, 1) - 1);
    const QModelIndex bottomRight = model_->index(std::min(b.row2, sheet_->rowCount()) - 1,
                                                  std::min(b.col2, sheet_->columnCount()) - 1);
    selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    syncing_ = wasSyncing;
}

void SheetView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (syncing_ || !sheet_ || !current.isValid())
        return;
    const bool wasSyncing = std::exchange(syncing_, true);
    sheet_->setActiveCell(SheetTableModel::col(current), SheetTableModel::row(current));
    syncing_ = wasSyncing;
}

void SheetView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (syncing_ || !sheet_)
        return;
    const bool wasSyncing = std::exchange(syncing_, true);
    sheet_->setSelection(selectedBlock());
    syncing_ = wasSyncing;
}

grid::CellBlock SheetView::selectedBlock() const
{
    const QModelIndex current = currentIndex();
    grid::CellBlock block = current.isValid()
        ? grid::CellBlock::cell(SheetTableModel::col(current), SheetTableModel::row(current))
        : grid::CellBlock::cell(sheet_ ? sheet_->activeColumn() : 1, sheet_ ? sheet_->activeRow() : 1);
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty())
        return block;
    int c1 = INT_MAX, r1 = INT_MAX, c2 = INT_MIN, r2 = INT_MIN;
    for (const QItemSelectionRange& range : selection) {
        c1 = std::min(c1, range.left() + 1);
        r1 = std::min(r1, range.top() + 1);
        c2 = std::max(c2, range.right() + 1);
        r2 = std::max(r2, range.bottom() + 1);
    }
    return {c1, r1, c2, r2};
}

// --- the user's actions -----------------------------------------------------

bool SheetView::mayLeaveFor(const QModelIndex& target)
{
    const QModelIndex current = currentIndex();
    if (!sheet_ || !target.isValid() || !current.isValid() || target == current)
        return true;
    bool cancel = false;
    guard(this, [&] {
        emit leaveCell(SheetTableModel::col(current), SheetTableModel::row(current), SheetTableModel::col(target),
                       SheetTableModel::row(target), &cancel);
    });
    return !cancel;
}

void SheetView::keyPressEvent(QKeyEvent* event)
{
    // A key that reaches the grid while its editor is open belongs to the
    // edit, as keys typed fast do that were on their way to the grid when
    // the first of them opened the editor: typed characters go into the
    // editor, Enter ends the edit there (the delegate commits it, and the key
    // goes no further, not to the dialog's default button) and Escape gives
    // the edit up (not the dialog).
    const bool editKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                         || event->key() == Qt::Key_Escape
                         || (!event->text().isEmpty() && event->text().at(0).isPrint()
                             && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)));
    if (isEditing() && editKey) {
        QApplication::sendEvent(editor_, event);
        event->accept();
        return;
    }
    if (!sheet_) {
        QTableView::keyPressEvent(event);
        return;
    }
    // Enter on a cell that takes input opens its editor, as F2 does; it is
    // the grid's key, not the dialog's default button.
    if (!isEditing() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier) && currentIndex().isValid()) {
        const grid::SheetCell& cell = sheet_->cell(SheetTableModel::col(currentIndex()), SheetTableModel::row(currentIndex()));
        if (cell.editable() && !cell.locked && isEnabled()) {
            edit(currentIndex(), EditKeyPressed, event);
            event->accept();
            return;
        }
    }
    guard(this, [&] { emit keyDown(keyCode(*event), shiftState(*event)); });
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Delete && mods == Qt::NoModifier) {
        clearSelectedCells();
        return;
    }
    if (autoClipboard_ && event->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    if (autoClipboard_ && event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        return;
    }
    const QModelIndex current = currentIndex();
    if (event->key() == Qt::Key_Space && mods == Qt::NoModifier && current.isValid()) {
        const int col = SheetTableModel::col(current);
        const int row = SheetTableModel::row(current);
        const grid::CellType type = sheet_->cell(col, row).type;
        if (type == grid::CellType::Check) {
            toggleCheck(col, row);
            return;
        }
        if (type == grid::CellType::Button) {
            clickButton(col, row);
            return;
        }
    }
    // A character typed on a cell that takes no typing (locked, static, a
    // check or a button cell) types nowhere: the grid beeps and the active
    // cell stays the one the user chose. It must not start an edit of any
    // other cell.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()
        && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && current.isValid()
        && !(model_->flags(current) & Qt::ItemIsEditable)) {
        QApplication::beep();
        event->accept();
        return;
    }
    if (!mayLeaveFor(navigationTarget(*event)))
        return;
    QTableView::keyPressEvent(event);
}

void SheetView::keyboardSearch(const QString&)
{
    // The grid has no search by typed text: the item view's search would move
    // the active cell to a cell whose text begins with the keys, where the
    // next keys would land.
}

QModelIndex SheetView::navigationTarget(const QKeyEvent& event)
{
    CursorAction action;
    switch (event.key()) {
    case Qt::Key_Up: action = MoveUp; break;
    case Qt::Key_Down: action = MoveDown; break;
    case Qt::Key_Left: action = MoveLeft; break;
    case Qt::Key_Right: action = MoveRight; break;
    case Qt::Key_Home: action = MoveHome; break;
    case Qt::Key_End: action = MoveEnd; break;
    case Qt::Key_PageUp: action = MovePageUp; break;
    case Qt::Key_PageDown: action = MovePageDown; break;
    default: return {};
    }
    return moveCursor(action, event.modifiers());
}

bool SheetView::cellAt(const QPoint& pos, int* col, int* row) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return false;
    *col = SheetTableModel::col(index);
    *row = SheetTableModel::row(index);
    return true;
}

void SheetView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!sheet_ || !index.isValid()) {
        QTableView::mousePressEvent(event);
        return;
    }
    if (!mayLeaveFor(index))
        return;
    const int col = SheetTableModel::col(index);
    const int row = SheetTableModel::row(index);
    guard(this, [&] { emit clicked(col, row); });
    const grid::SheetCell& cell = sheet_->cell(col, row);
    if (event->button() == Qt::LeftButton && !cell.locked
        && (cell.type == grid::CellType::Check || cell.type == grid::CellType::Button)) {
        pressed_ = index;
        viewport()->update(visualRect(index));
    }
    QTableView::mousePressEvent(event);
}

void SheetView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const QPersistentModelIndex pressed = std::exchange(pressed_, QPersistentModelIndex());
    if (pressed.isValid())
        viewport()->update(visualRect(pressed));
    QTableView::mouseReleaseEvent(event);
    if (!sheet_ || !pressed.isValid() || QPersistentModelIndex(index) != pressed)
        return;
    const int col = SheetTableModel::col(index);
    const int row = SheetTableModel::row(index);
    if (sheet_->cell(col, row).type == grid::CellType::Check)
        toggleCheck(col, row);
    else
        clickButton(col, row);
}

void SheetView::toggleCheck(int col, int row)
{
    const grid::SheetCell& cell = sheet_->cell(col, row);
    if (!cell.editable() || !isEnabled())
        return;
    const bool checked = cell.text != QLatin1String("1");
    sheet_->setText(col, row, checked ? QStringLiteral("1") : QString());
    guard(this, [&] { emit buttonClicked(col, row, checked ? 1 : 0); });
}

void SheetView::clickButton(int col, int row)
{
    if (sheet_->cell(col, row).locked || !isEnabled())
        return;
    guard(this, [&] { emit buttonClicked(col, row, 1); });
}

void SheetView::clearSelectedCells()
{
    if (!sheet_)
        return;
    // Delete empties the cells the user may change, and the window hears of
    // each as of a typed edit, so that what it keeps follows what it shows.
    const grid::CellBlock b = selectedBlock().normalized();
    std::vector<std::pair<int, int>> emptied;
    for (int r = b.row1; r <= b.row2; ++r)
        for (int c = b.col1; c <= b.col2; ++c)
            if (sheet_->cell(c, r).editable() && !sheet_->text(c, r).isEmpty())
                emptied.emplace_back(c, r);
    sheet_->clearEditable(b);
    guard(this, [&] {
        for (const auto& [c, r] : emptied)
            if (sheet_)
                emit changed(c, r);
    });
}

void SheetView::copySelection()
{
    QApplication::clipboard()->setText(sheet_->copyText(selectedBlock()));
}

void SheetView::pasteClipboard()
{
    pasteText(QApplication::clipboard()->text());
}

bool SheetView::pasteText(const QString& text)
{
    const QModelIndex current = currentIndex();
    if (!sheet_ || !current.isValid())
        return false;
    const std::optional<grid::CellBlock> block =
        sheet_->pasteText(SheetTableModel::col(current), SheetTableModel::row(current), text, &refusal_);
    if (!block) {
        showRefusal();
        return false;
    }
    guard(this, [&] {
        for (int r = block->row1; r <= block->row2; ++r)
            for (int c = block->col1; c <= block->col2; ++c)
                if (sheet_->cell(c, r).editable())
                    emit changed(c, r);
    });
    return true;
}

void SheetView::editRefused(const QString& message)
{
    refusal_ = message;
    QApplication::beep();
}

void SheetView::showRefusal()
{
    const QString message = std::exchange(refusal_, QString());
    if (!message.isEmpty())
        guard(this, [&] { msg::MsgBox(message, msg::vbExclamation); });
}

// --- editing ----------------------------------------------------------------

bool SheetView::isEditing() const
{
    return state() == QAbstractItemView::EditingState && editor_;
}

QString SheetView::editorSelectedText() const
{
    auto* line = qobject_cast<QLineEdit*>(editor_.data());
    return line && isEditing() ? line->selectedText() : QString();
}

void SheetView::commitEdit()
{
    if (!isEditing())
        return;
    QWidget* editor = editor_;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool SheetView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A key typed on a cell replaces its text, as in a spreadsheet; F2 and a
    // double click edit the text as it stands.
    const bool wasTyping = std::exchange(typingStart_, trigger == AnyKeyPressed);
    const bool opened = QTableView::edit(index, trigger, event);
    typingStart_ = wasTyping;
    return opened;
}

void SheetView::editorOpened(int col, int row, QWidget* editor)
{
    editCol_ = col;
    editRow_ = row;
    editChanged_ = false;
    editor_ = editor;
    guard(this, [&] { emit editModeChanged(col, row, 1, false); });
}

void SheetView::editAccepted(int col, int row)
{
    editChanged_ = true;
    guard(this, [&] { emit changed(col, row); });
}

void SheetView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Requests for an editor that is no longer the open one come late (the
    // delegate asks from the event loop after an edit that commitEdit has
    // already ended): nothing is left to close. An editor that a change of the
    // whole sheet closed under the edit (the commit of the edit itself may
    // change the sheet) is closed in the view already; its edit ends here.
    if (!editor || editor != editor_.data())
        return;
    const bool open = state() == QAbstractItemView::EditingState;
    const int col = editCol_;
    const int row = editRow_;
    const bool changeMade = editChanged_;
    const bool next = open && hint == QAbstractItemDelegate::EditNextItem;
    const bool previous = open && hint == QAbstractItemDelegate::EditPreviousItem;
    if (open)
        QTableView::closeEditor(editor, next || previous ? QAbstractItemDelegate::NoHint : hint);
    editor_ = nullptr;
    guard(this, [&] { emit editModeChanged(col, row, 0, changeMade); });
    showRefusal();
    if (next || previous) {
        const QModelIndex target = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
        if (mayLeaveFor(target))
            setCurrentIndex(target);
    }
}

} // namespace ui
