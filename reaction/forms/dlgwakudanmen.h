#pragma once
// 「標準断面」: the standard beam sections of the five site frame types. Edit
// mode edits all five; assign-all mode (「一括代入」) and assign-one mode
// (「代入」, one chosen section) are fixed to the caller's frame type. A
// successful OK stores all five lists in the library and in the product
// database.

#include "platform/danmenlist/danmenlistdata.h"
#include "reaction/section/datadanmen.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datagenbaframe.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;
class QPushButton;

namespace ui {
class UCtrlDanmenList;
}

namespace kovo {

class DlgWakuDanmen : public QDialog {
    Q_OBJECT
public:
    DlgWakuDanmen(int16_t kind, bool isEdit, bool isSingleSelect, bool hasKaisetu, QWidget* owner = nullptr);

    // True after a successful OK; danmen and common then refer to the section
    // and common settings chosen (objects of the stored list).
    static bool ShowForm(int16_t kind, bool isEdit, bool isSingleSelect, bool hasKaisetu,
                         std::shared_ptr<CDataDanmen>& danmen, std::shared_ptr<CDataDanmenCommon>& common,
                         QWidget* owner = nullptr);

    bool result() const { return ok_; }
    int currentListIndex() const { return listIndex_; }
    ui::UCtrlDanmenList* table() const { return UCtrlDanmenTable; }

private:
    void ShowFrameType();
    void keepShown();
    void onOK();

    int16_t kind_;
    bool isEdit_;
    bool single_;
    int listIndex_ = 0;
    std::shared_ptr<CDataGenbaFrameList> work_;
    std::vector<danmenlist::DanmenListData> frames_; // per list index
    std::shared_ptr<CDataDanmen> danmen_;
    std::shared_ptr<CDataDanmenCommon> common_;
    bool ok_ = false;
    bool chosen_ = false; // assign-one mode: the user chose a row
    QComboBox* CmbFrameType = nullptr;
    ui::UCtrlDanmenList* UCtrlDanmenTable = nullptr;
    QPushButton* OKButton = nullptr;
};

} // namespace kovo
