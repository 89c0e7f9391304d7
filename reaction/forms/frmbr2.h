#pragma once
// The bracket result window "ブラケットの計算結果": for angle brackets the
// sections of the angle tables checked for both bracket rows, one picked per
// row; for plate brackets the two plate checks. Leads on to the pedestal
// window and to the bracket report.

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabBar;

namespace grid {
class SheetModel;
}

namespace ui {
class SheetView;
}

namespace kovo {

class ResultOutput;

class frmBR2 : public QDialog {
    Q_OBJECT
public:
    explicit frmBR2(QWidget* owner = nullptr);
    ~frmBR2() override;
    static void ShowForm(QWidget* owner = nullptr);

    bool isBusy() const;
    // Closes the window unless a document is being written.
    void reject() override;
    grid::SheetModel& sheet() { return *sheet_; }
    grid::SheetModel& plateSheet() { return *plate_; }
    void RefreshAngleGrid(int tab);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void Form_Load();
    void ShowPlateResults();
    void onButton(int col, int row, int st);
    void setNextButtons(bool pedestal, bool outputs);
    bool askWeldThickness();
    void cmdPrintout_Click(int index);
    void cmdCalcDaiza_Click();

    std::unique_ptr<grid::SheetModel> sheet_;
    std::unique_ptr<grid::SheetModel> plate_;
    QTabBar* TabBR2 = nullptr;
    QWidget* FrameYamagata = nullptr;
    ui::SheetView* grdBRRes1 = nullptr;
    QLabel* lblBR2_0 = nullptr;
    std::array<QLabel*, 6> lblBR2_18{};
    QLabel* LblD = nullptr;
    QWidget* FramePlate = nullptr;
    ui::SheetView* SpdBRPlate = nullptr;
    QLabel* PicPlate = nullptr;
    QCheckBox* chkBROut = nullptr;
    QWidget* FrameButton = nullptr;
    QPushButton* cmdCalcDaiza = nullptr;
    std::array<QPushButton*, 3> cmdPrintout{};
    ResultOutput* output_ = nullptr;
};

} // namespace kovo
