#pragma once
// "単価設定": the unit-price editor of one unit-price file. It edits working
// copies of the Stdd and Price tables of the price record, one price
// category (material) at a time, the machine page and the back-fill prices
// per frame type, and writes them back through the unit-price file writer.
//
// In back-fill view mode ("単価参照" of the reaction-structure settings) it
// shows only the back-fill page of one frame type, read-only.
//
// The category rows of a material are found by key and counted while they
// keep the material's code (tankakinds.h). Nothing is saved, and nothing is
// asked, while no file is shown; a failed "名前を付けて保存" keeps the form
// open with its edits and its file.

#include "cost/files/priceinfo.h"
#include "cost/forms/tankakinds.h"
#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {
class FlatButton;
class SheetView;
} // namespace ui

namespace qost {

class frmTanka : public QDialog {
    Q_OBJECT
public:
    explicit frmTanka(QWidget* owner = nullptr);
    ~frmTanka() override;

    // Edit mode on the file; returns when the form has closed.
    void ShowForm(const QString& fileName);
    // Back-fill view mode on the file and frame type (0 cross, 1 semi-square,
    // 2 square, -1 none): -1 when the file is not among the listed files (the
    // form closes at once), else 0 after the form has closed.
    int16_t ShowFormUragomeOnly(const QString& fileName, int16_t frameType);

    // The form loaded in a mode (0 edit, -1 back-fill view) as the two Show
    // members show it, without running it: what they and the tests drive.
    // False in view mode when the file is not listed (view result -1).
    bool Prepare(const QString& fileName, int16_t mode, int16_t frameType);

    QString fileName() const { return fileName_; }
    int16_t fileState() const { return fileState_; }
    int16_t viewResult() const { return viewResult_; }
    int16_t shownFrameType() const { return shownFrameType_; }
    const std::vector<typPRICE_STDD>& workStdd() const { return stdd_; }
    const std::vector<typPRICE_UNIT>& workPrice() const { return price_; }
    // The material code of category entry i.
    int16_t kindCode(int i) const { return kindList_[std::size_t(i)]; }
    // The category entry whose prices the category or back-fill grid holds
    // (the machine entry leaves it at the category shown before).
    int shownKind() const { return shownKind_; }

private:
    void buildControls();
    void FormLoad();
    void cboData_Click();
    void cboKind_Click();
    void OptZabuton_Click(int index);
    void CmdSave_Click();
    void CmdCancel_Click();
    void CmdReName_Click();
    void ApplyViewMode();

    // 0 read, -1 invalid file, 1 not opened.
    int16_t LoadTankaData();
    uint8_t SaveTankaData();
    void SetKindList();
    void CountKindRows();
    void ShowFileData();
    void SetTankaHeader(int entry);
    void SetKindGrid(int entry);
    void GetKindGrid();
    void SetMachineRows();
    void GetMachineRows();
    void GetAllGrids();
    void SetZabutonGrid(int frameType);
    void GetZabutonGrid(int frameType);
    void ClearTankaGrids();
    void ShowPage(int page);
    void showBasePlates(bool shown);
    void setSaveButtons(bool enabled);
    // The working tables as a set of tables for the row look-ups.
    PriceTables workTables() const;
    const tanka::MaterialRows& rowsOf(int16_t mtCode) const;

    // --- state
    QString fileName_;
    int16_t mode_ = 0;
    int16_t viewResult_ = 0;
    int16_t requestedFrameType_ = -1;
    int16_t shownFrameType_ = 0;
    std::vector<typPRICE_STDD> stdd_ = std::vector<typPRICE_STDD>(1);
    std::vector<typPRICE_PARTS> parts_ = std::vector<typPRICE_PARTS>(1);
    std::vector<typPRICE_UNIT> price_ = std::vector<typPRICE_UNIT>(1);
    std::array<int16_t, tanka::KindCount> kindList_{};
    int shownKind_ = 0;
    std::array<tanka::MaterialRows, 90> rows_{};
    int16_t fileState_ = 1;
    QString refusal_; // why the file shown last was refused for its content
    // The grids show the prices of the file named (a load succeeded): only
    // then is there anything to save or to ask about.
    bool fileShown_ = false;
    bool muteData_ = false;
    bool allowFill_ = false;
    bool muteZabuton_ = false;
    bool restoringData_ = false;
    // The base-plate prices as the panel was filled: only a price changed
    // since then goes to every GRASP standard.
    std::array<QString, 5> bpShown_{};

    // --- controls
    QComboBox* cboKind_ = nullptr;
    QComboBox* cboData_ = nullptr;
    std::array<QWidget*, 3> pages_{};
    std::array<QLabel*, 4> lblBikou_{};
    std::array<QRadioButton*, 3> optZabuton_{};
    QWidget* picBP_ = nullptr;
    QLabel* lblHistory_ = nullptr;
    QPushButton* cmdReName_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    ui::SheetView* sprTanka_ = nullptr;
    ui::SheetView* sprMachine_ = nullptr;
    ui::SheetView* sprZabuton_ = nullptr;
    ui::SheetView* spdGRBPPrice_ = nullptr;
    grid::SheetModel tankaSheet_;
    grid::SheetModel machineSheet_;
    grid::SheetModel zabutonSheet_;
    grid::SheetModel bpSheet_;
};

} // namespace qost
