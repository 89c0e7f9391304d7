#pragma once
// "材料情報設定": the material-information editor of one unit-price file. It
// edits a working copy of the ZaiInfo table of the price record, one product
// page at a time (zaiinfopages.h), and writes it back through the unit-price
// file writer. Every page is filled when a file is shown and read back when
// it is saved, so switching products never loses an edit.
//
// The standard columns of a page are the file's per-standard rows of the
// material, titled with the file's names of those standards. A list whose
// stored value names none of its entries shows no selection and keeps the
// stored value unless an entry is chosen. Nothing is saved, and nothing is
// asked, while no file is shown; a failed "名前を付けて保存" keeps the form
// open with its edits and its file.

#include "cost/files/priceinfo.h"
#include "cost/files/zaiinfopages.h"
#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace ui {
class SheetView;
}

namespace qost {

class frmZaiInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmZaiInfo(QWidget* owner = nullptr);
    ~frmZaiInfo() override;

    // Opens the form modally on the file; returns when it has closed.
    void ShowForm(const QString& fileName);
    // The form loaded on the file as ShowForm shows it, without running it.
    void Prepare(const QString& fileName);

    QString fileName() const { return fileName_; }
    int16_t fileState() const { return fileState_; }
    const std::vector<typPRICE_ZAIINFO>& workZaiInfo() const { return zai_; }

private:
    struct SlotControls;

    void buildControls();
    QWidget* buildPage(const zaiinfo::Page& page, int index);
    void buildSlot(SlotControls& s, QWidget* page, class QVBoxLayout* layout);
    void FormLoad();
    void cboData_Click();
    void cboZairyou_Click();
    void CmdSave_Click();
    void CmdReName_Click();

    int16_t LoadZaiData();
    uint8_t SaveZaiData();
    void GetZaiRows();
    void ShowZaiData();
    void GetZaiData();
    void SetEachGrid(SlotControls& s);
    void GetEachGrid(SlotControls& s);
    void ClearZaiGrids();
    void setSaveButtons(bool enabled);
    // The value of the slot's material-wide row (nullptr when the file has none).
    float* commValue(SlotControls& s, int16_t value);

    QString fileName_;
    std::vector<typPRICE_ZAIINFO> zai_ = std::vector<typPRICE_ZAIINFO>(1);
    int16_t fileState_ = 1;
    QString refusal_; // why the file shown last was refused for its content
    bool fileShown_ = false;
    bool muteData_ = false;
    bool restoringData_ = false;

    std::vector<std::unique_ptr<SlotControls>> slots_;
    std::vector<QWidget*> pages_;
    grid::SheetModel nmGrav_;
    ui::SheetView* sprNMGrav_ = nullptr;
    QComboBox* cboZairyou_ = nullptr;
    QComboBox* cboData_ = nullptr;
    QLabel* lblHistory_ = nullptr;
    QPushButton* cmdReName_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace qost
