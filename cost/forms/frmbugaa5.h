#pragma once
// 「歩掛設定―アンカー工(SSL,QSAアンカー)」: the SSL and QSA anchor rates
// (block BugaA5) of a labour-rate file on seven pages, with hole enlarging
// and diameter expansion. The cells and their members are
// rates::BugaA5Cells(). The bases of drilling, hole enlarging and the whole
// anchor work are fixed texts and never change; grouting and tensioning keep
// theirs in hidden combos.

#include "cost/forms/bugaeditor.h"
#include "cost/forms/frmbugapaged.h"

#include <array>

namespace qost {

class frmBugaA5 : public BugaEditor<frmBugaPaged, typBUGA_A5> {
    Q_OBJECT
public:
    explicit frmBugaA5(QWidget* owner = nullptr);

protected:
    void showBoxes() override;
    void readBoxes() override;
    void clearBlock() override;

private:
    void buildCrewPages();
    void buildDigPages();
    void buildEnlargePage();
    void buildPourFixPage();
    void buildMovePage();
    // The misc-expense settings: 0 drilling, 1 hole enlarging, 2 grouting,
    // 3 tensioning, 4 machine moves, 5 scaffolding, 6 the whole anchor work.
    // nullptr where the block has no such element.
    typBUGA_ZAPPI* zappi(int i);

    typBUGA_ZAPPI missing_;

    // The grids, page by page.
    grid::SheetModel crew_{3, 16}, crew2_{3, 6};
    grid::SheetModel dig_{9, 12};
    std::array<grid::SheetModel, 2> pipe_{grid::SheetModel{7, 5}, grid::SheetModel{10, 8}};
    grid::SheetModel wdig_{11, 12}, wdigPipe_{12, 6}, wkei_{1, 5}, proc_{1, 1};
    grid::SheetModel pour_{1, 1}, pourExt_{1, 2}, fix_{4, 1};
    grid::SheetModel machineMove_{1, 1}, ashiba_{1, 4};

    // The misc-expense lines, as zappi(i) numbers them.
    std::array<ZappiLine, 7> lines_{};
    ui::NumberBox* imTAshibaDay = nullptr;
};

} // namespace qost
