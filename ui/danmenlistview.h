#pragma once
// The section list: the candidate beam sections of one site frame type in a
// grid (selection, b, h, d, placement length, centre cover, main-bar range
// and count, stirrup choice) with the three settings common to the type
// below it. It edits a danmenlist::DanmenListData; the caller hands the data
// in, has it shown, and takes the edited data back.
//
// The switches: the explanation line under the grid; editing of the values
// (off: only the selection can change); single selection (the user chooses
// one row, the selection column is hidden); the beam kind (off for the block
// and slab kinds, whose width and placement lengths do not come from the
// list: those columns are hidden); and the placement-length rule (0 the
// placement length is entered, 1 it follows from the centre cover, any other
// value both are entered), read at every redisplay.

#include "platform/danmenlist/danmenlistdata.h"
#include "platform/grid/sheetmodel.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <optional>

class QLabel;

namespace ui {

class NumberBox;
class SheetView;

class UCtrlDanmenList : public QWidget {
    Q_OBJECT
public:
    // The grid's columns.
    enum Column : int {
        ColSelect = 1,
        ColB,
        ColH,
        ColD,
        ColHaitiLen,
        ColShinKaburi,
        ColTekkinMin,
        ColTekkinMax,
        ColTekkinMaxNum,
        ColStirrupSelect,
        ColStirrupIndex,
        ColStirrupNum,
        ColStirrupMin,
        ColStirrupMax,
        ColumnCount = ColStirrupMax,
    };

    explicit UCtrlDanmenList(QWidget* parent = nullptr);

    // The bar names of the library's bar table, joined by tabs; a bar index
    // n (from 1) is shown as the n-th name.
    void SetTekkinNameList(const QString& tabbed);
    void setHasKaisetu(bool on);
    void setIsEdit(bool on);
    void setIsSingleSelect(bool on);
    void setIsBeamKind(bool on);
    bool isBeamKind() const { return beamKind_; }
    // The placement-length rule, by reference: the list reads it whenever it
    // redisplays its rows. nullptr: both lengths are entered.
    void setHaitiLenType(const int16_t* rule);

    // The rows and common settings to edit (a copy is kept).
    void setData(const danmenlist::DanmenListData& data);
    // The rows and common settings as they stand in the list now.
    danmenlist::DanmenListData data() const;
    // Shows the data with the switches in effect; edits not taken by data()
    // are replaced.
    void Redisplay();
    // The row chosen (from 1); 0 when there are no rows.
    int chosenRow() const;

    SheetView* grid() const { return grid_; }
    grid::SheetModel& sheet() { return sheet_; }

private:
    void buildSheet();
    void applySwitches();
    QString barName(int32_t index) const;
    // The bar index of a cell's text: from the names, or the number itself
    // when no names are set; -32768 for an empty cell, none for an unknown
    // name.
    std::optional<int32_t> barIndex(const QString& text) const;
    void onCellChanged(int col, int row);

    grid::SheetModel sheet_;
    SheetView* grid_;
    QLabel* kaisetu_;
    NumberBox* minKaburi_;
    NumberBox* suiheiAki_;
    NumberBox* stirrupMarume_;
    QStringList barNames_;
    danmenlist::DanmenListData data_;
    const int16_t* haitiLenType_ = nullptr;
    bool edit_ = true;
    bool singleSelect_ = false;
    bool beamKind_ = true;
    bool filling_ = false;
};

} // namespace ui
