#pragma once
// 「歩掛設定―反力体工」: the labour rates of the reaction-structure work of a
// labour-rate file (block BugaH) on 17 pages chosen in the product combo, one
// frame of grids per product family, plus three frames that no page shows but
// whose grids are filled and read back with the others. The cells and their
// members are rates::BugaHCells(); the grids are built in frmbugahpages.cpp.
//
// Two ways in: ShowForm, the full editor on the rate editor frame, and
// ShowFormUragomeOnly, a read-only view of the back-fill page for one back-fill
// type with only the "閉じる" button.

#include "cost/forms/frmbugaframe.h"

#include "cost/files/bugarecord.h"

#include <array>
#include <deque>
#include <vector>

class QComboBox;
class QRadioButton;

namespace grid {
class SheetModel;
}
namespace ui {
class NumberBox;
class SheetView;
} // namespace ui

namespace qost {

class frmBugaH : public frmBugaFrame {
    Q_OBJECT
public:
    explicit frmBugaH(QWidget* owner = nullptr);
    ~frmBugaH() override;

    // The read-only back-fill view on the file for one back-fill type (-1 none,
    // 0 cross, 1 semi-square, 2 square): 0, or -1 without showing when the
    // file is not among the valid labour-rate files.
    int16_t ShowFormUragomeOnly(const QString& fileName, int16_t index);
    // The view's set-up without showing it (what ShowFormUragomeOnly does
    // before the window opens): false when the file is not listed.
    bool loadUragomeOnly(const QString& fileName, int16_t index);

    const typBUGA_H& work() const { return usrWork; }
    int16_t pageIndex() const { return intPageIndex; }
    int16_t zabutonIndex() const { return intZabutonIndex; }

    // The frames picBuga(0) .. picBuga(19).
    static constexpr int FrameCount = 20;
    // The frame of each page of the product combo.
    static const std::array<int, 17>& PageFrames();

protected:
    void takeBlock() override;
    void putBlock() override;
    void showBlock() override;
    void readBlock() override;
    void clearBlock() override;
    void afterLoad() override;
    void fileChosen() override;

private:
    struct BaseList {
        grid::SheetModel* sheet;
        int col;
        int row;
        QComboBox* combo;
    };

    // --- building (frmbugahpages.cpp)
    void buildPages();
    void applyCellFormats();
    ui::SheetView* addSheet(QWidget* frame, const char* name, int cols, int rows, int left, int top, int width,
                            int height);
    grid::SheetModel& sheet(const char* name) const;
    void addBaseLists();
    QWidget* frame(int index) const { return picBuga[std::size_t(index)]; }

    // --- behaviour
    void pageChosen();
    void zabutonClicked(int index);
    void selectZabuton(int index);
    void showZabutonRows(int type);
    void syncBaseLists();
    void putComboBack();
    void lockBackFill();

    typBUGA_H usrWork;
    int16_t intShowMode = 0;
    int16_t intUragomeType = -1;
    int16_t intResult = 0;
    int16_t intPageIndex = 0;
    int16_t intZabutonIndex = 0;
    uint8_t bytPageReady = 1;
    float spare_ = 0; // what a text box edits when its list element is missing

    std::array<QWidget*, FrameCount> picBuga{};
    QComboBox* cboKouhou = nullptr;
    std::array<QRadioButton*, 3> OptZabuton{};
    RateBox* imtSetFF = nullptr;
    RateBox* imTZappi = nullptr;
    ui::NumberBox* imNSekouryouFF = nullptr;
    ui::NumberBox* imNSekouryoSheetAPL = nullptr;
    ui::NumberBox* imNSekouryoSetAPL = nullptr;
    std::deque<grid::SheetModel> sheets_;
    std::vector<std::pair<QString, ui::SheetView*>> views_;
    std::vector<BaseList> baseLists_;
};

} // namespace qost
