#pragma once
// 「安全係数」: the four partial-safety-factor sets of SeinouAnzen.ini. In edit
// mode OK writes the file; in reference mode the sets cannot be changed and
// 「一括代入」 copies the set shown into the caller's factors.

#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/sectiondesignvars.h"

#include <QDialog>

#include <memory>

class QComboBox;

namespace grid {
class SheetModel;
}
namespace ui {
class SheetView;
class TextBox;
}

namespace kovo {

class DlgAnzenKeisuu : public QDialog {
    Q_OBJECT
public:
    DlgAnzenKeisuu(bool isEdit, const QString& wakuzai, CDataGammaKeisuu* gamma, QWidget* owner = nullptr);
    ~DlgAnzenKeisuu() override;

    // True when OK was pressed (and, in edit mode, the file was written).
    static bool ShowForm(bool isEdit, const QString& wakuzai, CDataGammaKeisuu* gamma, QWidget* owner = nullptr);

    bool result() const { return result_; }
    grid::SheetModel& sheet() { return *sheet_; }
    const section::AnzenSetArray& workingSets() const { return work_; }

private:
    void showSet(int index);
    void takeSet(int index);
    void applyLock();
    void onOK();
    void onCellChanged(int col, int row);
    void onKeyDown(int keyCode);

    bool isEdit_;
    QString wakuzai_; // the frame material the labels name
    CDataGammaKeisuu* gamma_;
    section::AnzenSetArray work_;
    int shown_ = 0;
    bool loading_ = true;
    bool result_ = false;
    std::unique_ptr<grid::SheetModel> sheet_;
    ui::SheetView* SprdAnzenKeisuu = nullptr;
    QComboBox* CmbSyutten = nullptr;
    ui::TextBox* imTComment = nullptr;
};

} // namespace kovo
