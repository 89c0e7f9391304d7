#pragma once
// UserCtrlAncSelect: the method selection control. One grid row per standard
// of the methods of a CSelectAncList (material kind where it changes, method
// name on the method's first row, a tick box, the standard's name and, for
// permanent methods, a "説明" button); ticking a box sets the standard's
// IsCheck in the host's own list. In the one-standard kind a tick clears all
// others. The control shows no messages and touches no file.
//
// Host order: setAncSlectList, setAncSelectType and, if wanted,
// setCtrlSizeHeight while the control is hidden; the grid is built each time
// the control is shown. The host reads the IsCheck flags of its list.

#include "anchor/catalog/selectionmodel.h"
#include "platform/grid/sheetmodel.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace ui {
class SheetView;
}

namespace lumo {

// Places w at left, top with width and height, all in twips, as the method
// selection forms give their controls.
void placeTwips(QWidget* w, double left, double top, double width, double height);

class UserCtrlAncSelect : public QWidget {
    Q_OBJECT
public:
    // Grid columns.
    enum Column { ColKind = 1, ColName = 2, ColCheck = 3, ColStandard = 4, ColButton = 5 };

    explicit UserCtrlAncSelect(QWidget* parent = nullptr);

    // 0 one standard only, 1 several standards.
    int16_t AncSelectType() const { return selectType_; }
    void setAncSelectType(int16_t kind) { selectType_ = kind; }
    // The host's list, edited in place (not owned, not copied).
    CSelectAncList* AncSlectList() const { return list_; }
    void setAncSlectList(CSelectAncList* list) { list_ = list; }
    // AncNo and list position (1-based) of the method whose "説明" was
    // clicked last; 0 before the first click.
    int16_t ClickAncNo() const { return clickAncNo_; }
    int16_t ClickAncKata() const { return clickAncKata_; }
    // Grid height in twips given at each show; 0 or less keeps the design
    // height.
    double CtrlSizeHeight() const { return sizeHeight_; }
    void setCtrlSizeHeight(double twips) { sizeHeight_ = twips; }

    // The grid, for hosts and tests that read it.
    grid::SheetModel& sheet() { return sheet_; }
    ui::SheetView* view() const { return view_; }

    // More than 30 ticked standards cannot be calculated at once: shows the
    // selection error with the count and returns false. Both hosts ask this
    // before they take a selection over.
    static bool CheckTendonCount(const CSelectAncList& list);

signals:
    // A tick was applied to the list.
    void ClickCheckMark();
    // A "説明" button was clicked; ClickAncNo and ClickAncKata tell which.
    void ClickKaisetuButton();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void fillGrid();
    void onButtonClicked(int col, int row);
    void onCheckClicked(int row);
    void onOptionChosen(int index);
    // Unticks every standard, in the list and in the grid.
    void clearAllTicks();
    CPCType& standardOfRow(int row) const;

    grid::SheetModel sheet_;
    ui::SheetView* view_ = nullptr;
    QGroupBox* frame9_ = nullptr;
    QRadioButton* opt_[2] = {};
    QLabel* lblComment_ = nullptr;

    int16_t selectType_ = 0;
    CSelectAncList* list_ = nullptr;
    int16_t clickAncNo_ = 0;
    int16_t clickAncKata_ = 0;
    double sizeHeight_ = 0;

    std::vector<int> rowMethod_;   // per grid row: 1-based method position
    std::vector<int> rowStandard_; // per grid row: 1-based standard position
    bool filling_ = false;
    bool clearing_ = false;
};

} // namespace lumo
