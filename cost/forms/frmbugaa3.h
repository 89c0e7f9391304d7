#pragma once
// 「歩掛設定―アンカー工(NMグラウンド アンカー)」: the NM anchor rates (block
// BugaA3) of a labour-rate file on seven pages. The cells and their members
// are rates::BugaA3Cells(); the tool-wear grids show the table of the
// drilling length chosen above each of them (rates::BugaA3ToolWearCells).

#include "cost/forms/bugaeditor.h"
#include "cost/forms/frmbugapaged.h"

#include <array>

namespace qost {

class OutputBox;

class frmBugaA3 : public BugaEditor<frmBugaPaged, typBUGA_A3> {
    Q_OBJECT
public:
    explicit frmBugaA3(QWidget* owner = nullptr);

protected:
    void showBoxes() override;
    void readBoxes() override;
    void clearBlock() override;
    void resetAfterLoad() override;

private:
    void buildCrewPage();
    void buildDigPage();
    void buildWearPage();
    void buildProcPage();
    void buildInsPage();
    void buildPourFixPage();
    void buildHeadPage();
    void ShowToolWear(int pipe);
    void StoreToolWear(int pipe);
    void onDigLength(int pipe);

    // Drilling-length list index shown by each tool-wear grid (-1: none).
    std::array<int, 2> shownLength_{-1, -1};
    bool digLReady_ = false;

    // The grids, page by page.
    grid::SheetModel crew_{4, 17};
    grid::SheetModel dig_{7, 9}, tearGeo_{2, 9}, digCorr_{1, 4};
    grid::SheetModel digLength_{1, 4};
    std::array<grid::SheetModel, 2> pipe_{grid::SheetModel{6, 5}, grid::SheetModel{10, 8}};
    grid::SheetModel proc_{3, 1};
    grid::SheetModel ins_{3, 2};
    grid::SheetModel pourExt_{1, 9}, fix_{3, 1};
    grid::SheetModel head_{2, 1};

    std::array<QComboBox*, 2> cboDigL{};
    // The misc-expense lines: 0 drilling, 1 moving, 2 assembly, 3 insertion,
    // 4 grouting, 5 tensioning, 6 head treatment, 7 the whole anchor work.
    std::array<ZappiLine, 8> lines_{};
    OutputBox* imtMove = nullptr;
    OutputBox* imtPour = nullptr;
};

} // namespace qost
