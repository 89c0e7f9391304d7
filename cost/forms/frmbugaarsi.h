#pragma once
// 「歩掛設定―アンカー工(RSIグラウンドアンカー工)」: the RSI anchor rates (block
// BugaRSI) of a labour-rate file on nine pages, with the injection pipes and
// the repeated grouting. The cells and their members are
// rates::BugaRSICells().
//
// Where it departs from the other editors: its buttons are CmdSave,
// CmdReName and CmdCance; its file question names the file, and its Cancel
// reads the current file again from disk (the edits are dropped); every load
// shows the first page; its misc-expense boxes are only realigned on leaving,
// except the moving and scaffolding ones, which are checked as everywhere.
// "解説" shows the correction factors of the repeated grouting (DlgRSIHosei).

#include "cost/forms/bugaeditor.h"
#include "cost/forms/frmbugapaged.h"

#include <array>

namespace qost {

class AlignBox;

class frmBugaARSI : public BugaEditor<frmBugaPaged, typBUGA_RSI> {
    Q_OBJECT
public:
    explicit frmBugaARSI(QWidget* owner = nullptr);

protected:
    void showBoxes() override;
    void readBoxes() override;
    void clearBlock() override;
    void resetAfterLoad() override;
    void afterLoad() override;
    void fileChosen() override;

private:
    void buildCrewAndDigPages();
    void buildProcPourFixPages();
    void buildInjectionPages();
    void buildMovePage();
    // Reads strFileName again and shows it from the first page.
    void openBugaBlock();
    // The misc-expense settings in page order: 0 drilling, 1 assembly,
    // 2 grouting, 3 tensioning, 4 injection pipe, 5 repeated grouting,
    // 6 machine moves, 7 scaffolding.
    typBUGA_ZAPPI& zappi(int i);

    // The grids, page by page.
    grid::SheetModel crew_{3, 10};
    grid::SheetModel dig_{9, 8};
    std::array<grid::SheetModel, 2> pipe_{grid::SheetModel{7, 5}, grid::SheetModel{10, 8}};
    grid::SheetModel proc_{5, 2}, procCorr_{3, 1};
    grid::SheetModel pour_{1, 1}, pourExt_{1, 9};
    grid::SheetModel fix_{4, 2};
    grid::SheetModel injection_{2, 1}, injectionCorr_{3, 1};
    grid::SheetModel repeatPour_{7, 12};
    grid::SheetModel machineMove_{1, 1}, ashiba_{1, 4};

    std::array<QComboBox*, 8> bases_{};
    // The boxes of settings 0 .. 5 and the whole anchor work's: realigned
    // only. Moving and scaffolding: checked rate boxes.
    std::array<AlignBox*, 6> aligned_{};
    AlignBox* imtAncZ = nullptr;
    std::array<RateBox*, 2> checked_{};
    AlignBox* imtRepeatPourHosei = nullptr;
    ui::NumberBox* imTAshibaDay = nullptr;
};

// The correction factors of the repeated grouting by working condition: a
// fixed table, read only.
class DlgRSIHosei : public QDialog {
    Q_OBJECT
public:
    explicit DlgRSIHosei(QWidget* owner = nullptr);

private:
    grid::SheetModel sheet_{3, 5};
};

} // namespace qost
