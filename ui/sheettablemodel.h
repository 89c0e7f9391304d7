#pragma once
// The item model a SheetView shows: the data cells of a grid::SheetModel,
// row r and column c of the model being the sheet's data cell (c + 1, r + 1).
// It reads the cells at every call; the view resets it when the sheet tells
// of a change of its shape.

#include "platform/grid/sheetmodel.h"

#include <QAbstractTableModel>

namespace ui {

class SheetView;

class SheetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SheetTableModel(SheetView* view);

    void setSheet(grid::SheetModel* sheet);
    grid::SheetModel* sheet() const { return sheet_; }
    // Tells the view that the shape or everything changed.
    void reset();
    void cellsChanged(const grid::CellBlock& block);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static int col(const QModelIndex& index) { return index.column() + 1; }
    static int row(const QModelIndex& index) { return index.row() + 1; }

    // What a cell shows: a number cell's number with its decimals, a check
    // cell nothing (its box is drawn), any other its text; line breaks as the
    // forms write them (CR, CR LF) become new lines.
    static QString shownText(const grid::SheetCell& cell);
    // The alignment a cell is drawn with: its own, else by its type.
    static Qt::Alignment alignment(const grid::SheetCell& cell);

private:
    void takeShape();

    SheetView* view_;
    grid::SheetModel* sheet_ = nullptr;
    // The shape last told to the view: while the sheet's redraw is off it
    // may differ from the sheet's, which the view learns of at the reset.
    int rows_ = 0;
    int columns_ = 0;
};

// The text a number cell keeps for value: the value with the cell's decimals.
QString numberCellText(double value, int decimals);

} // namespace ui
