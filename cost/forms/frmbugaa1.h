#pragma once
// 「歩掛設定―アンカー工(国土交通省)」: the labour rates of the anchor work by
// the ministry estimation standard (block BugaA1) on seven pages: crews,
// drilling, drilling-tool wear, assembly and insertion per product and design
// load, grouting, tensioning, machine moves and scaffolding, each with its
// misc-expense setting. The cells and their members are rates::BugaA1Cells().

#include "cost/forms/bugaeditor.h"
#include "cost/forms/frmbugaframe.h"

#include "platform/grid/sheetmodel.h"

#include <array>

class QComboBox;

namespace ui {
class NumberBox;
class Tabs;
} // namespace ui

namespace qost {

class frmBugaA1 : public BugaEditor<frmBugaFrame, typBUGA_A1> {
    Q_OBJECT
public:
    explicit frmBugaA1(QWidget* owner = nullptr);

protected:
    void showBoxes() override;
    void readBoxes() override;
    void clearBlock() override;
    void afterLoad() override;

private:
    struct Zappi {
        QComboBox* base;
        RateBox* box;
        typBUGA_ZAPPI& (*member)(typBUGA_A1&);
    };

    void buildCrewPage(QWidget* page);
    void buildDigPage(QWidget* page);
    void buildToolPage(QWidget* page);
    void buildProcPage(QWidget* page);
    void buildPourPage(QWidget* page);
    void buildFixPage(QWidget* page);
    void buildOtherPage(QWidget* page);
    void addZappi(QWidget* page, const QString& caption, const QString& combo, const QString& box, int top,
                  typBUGA_ZAPPI& (*member)(typBUGA_A1&));
    void tabClicked();
    void HideProcRows();

    uint8_t bytTabReady = 0;
    ui::Tabs* TabStrip1 = nullptr;
    // The grids, page by page.
    grid::SheetModel crew_{3, 10};
    grid::SheetModel dig_{9, 12};
    std::array<grid::SheetModel, 2> pipe_{grid::SheetModel(7, 5), grid::SheetModel(10, 8)};
    grid::SheetModel proc_{9, 27}, procCorr_{3, 1};
    grid::SheetModel pour_{1, 1}, pourExt_{1, 9};
    grid::SheetModel fix_{4, 27};
    grid::SheetModel machineMove_{1, 1}, ashiba_{1, 4};
    std::vector<Zappi> zappi_;
    RateBox* imtAncZ = nullptr;
    ui::NumberBox* imTAshibaDay = nullptr;
};

} // namespace qost
