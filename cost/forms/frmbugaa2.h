#pragma once
// 「歩掛設定―アンカー工(日本アンカー協会)」: the anchor-association rates
// (block BugaA2) of a labour-rate file on seven pages. The cells and their
// members are rates::BugaA2Cells(); the tool-wear grids show the table of
// the drilling length chosen above each, and the insertion grid that of the
// chosen tendon length (rates::BugaA2ToolWearCells, BugaA2InsertCells).
//
// Where it departs from the other editors: its save-as button reads
// "名前をつけて保存"; closing by the close box asks the file question (Yes
// saves); F3 empties a grid's active cell; the misc-expense bases of the
// head treatments are list cells of sprZappiAnc; the rows of product code 3
// ("VSL永久アンカー") are hidden, their values kept.

#include "cost/forms/bugaeditor.h"
#include "cost/forms/frmbugapaged.h"

#include <QPointer>

#include <array>

namespace qost {

class OutputBox;

class frmBugaA2 : public BugaEditor<frmBugaPaged, typBUGA_A2> {
    Q_OBJECT
public:
    explicit frmBugaA2(QWidget* owner = nullptr);

protected:
    void showBoxes() override;
    void readBoxes() override;
    void clearBlock() override;
    void resetAfterLoad() override;

private:
    void buildCrewPage();
    void buildDigPages();
    void buildMoveProcPage();
    void buildInsPage();
    void buildPourFixPage();
    void buildHeadPage();
    // F3 on the grid empties its active cell.
    void takeKeys(ui::SheetView* view);
    // The base list cells of sprZappiAnc rows 1 and 2 (made again when the
    // grid has dropped them).
    QComboBox* baseCell(int row);
    void ShowToolWear(int pipe);
    void StoreToolWear(int pipe);
    void ShowInsertRates();
    void StoreInsertRates();

    std::array<int, 2> shownLength_{-1, -1};
    int shownTendon_ = -1;
    bool lengthReady_ = false;

    // The grids, page by page.
    grid::SheetModel crew_{5, 40};
    grid::SheetModel dig_{7, 9}, digCorr_{1, 4};
    std::array<grid::SheetModel, 2> pipe_{grid::SheetModel{6, 6}, grid::SheetModel{10, 8}};
    grid::SheetModel proc_{8, 23};
    grid::SheetModel ins_{6, 23};
    grid::SheetModel pourExt_{1, 9}, fix_{5, 1};
    grid::SheetModel head_{1, 2}, zappi_{2, 3};

    ui::SheetView* zappiView_ = nullptr;
    std::array<QPointer<QComboBox>, 2> baseCells_{};
    std::array<QComboBox*, 2> cboDigL{};
    QComboBox* cboTendonL = nullptr;
    // The misc-expense lines: 0 drilling, 1 moving, 2 assembly, 3 insertion,
    // 4 grouting, 5 tensioning.
    std::array<ZappiLine, 6> lines_{};
    OutputBox* imtMove = nullptr;
    OutputBox* imtPour = nullptr;
};

} // namespace qost
