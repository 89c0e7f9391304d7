#pragma once
// The steel waler result window "鋼製腹起こし計算結果": every section of the
// chosen kind checked, one row ticked at a time, the design forces of the
// ticked row, and the way on to the brackets and to the list and report
// outputs of the waler.

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace grid {
class SheetModel;
}

namespace ui {
class SheetView;
}

namespace kovo {

class ResultOutput;

class frmKHRes1 : public QDialog {
    Q_OBJECT
public:
    explicit frmKHRes1(QWidget* owner = nullptr);
    ~frmKHRes1() override;
    static void ShowForm(QWidget* owner = nullptr);

    bool isBusy() const;
    // Closes the window unless a document is being written.
    void reject() override;
    grid::SheetModel& sheet() { return *sheet_; }
    int16_t checkedRow() const { return KHCheckedRow; }

    // Refills the grid (and the shown sections) after the OUT box changed.
    void FillResultGrid();
    void ShowMaxForces(int row);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void Form_Load();
    void InitResult();
    void onButton(int col, int row, int state);
    void setRowButtons(bool on);

    std::unique_ptr<grid::SheetModel> sheet_;
    ui::SheetView* grdKHRes1 = nullptr;
    QLabel* lblKHtype = nullptr;
    QLabel* lblKH7_21_2 = nullptr;
    QLabel* lblKH7_21_9 = nullptr;
    QLabel* lblKH7_21_10 = nullptr;
    std::array<QLabel*, 6> forces_{}; // lblKH7_21_3 ... lblKH7_21_8
    QWidget* fraJoubu = nullptr;
    QLabel* lblUDtitle1 = nullptr;
    QLabel* PicModel = nullptr;
    QWidget* FrameButton = nullptr;
    QCheckBox* chkKHOut = nullptr;
    QPushButton* cmdKHRES1_24 = nullptr;
    std::array<QPushButton*, 3> cmdKHRES1_25{};
    std::array<QPushButton*, 3> cmdKHRES1_26{};
    ResultOutput* output_ = nullptr;
    int16_t KHCheckedRow = 0;
    int16_t KHRowChecked = 0;
};

} // namespace kovo
