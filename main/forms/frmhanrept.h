#pragma once
// 「反力体設置範囲別詳細」: the reaction structure and the costs of one result
// row per installation range, with a total row, over the result list. One
// range is chosen with the check boxes of column 1 (they act as radio
// buttons, and a second click on the ticked box clears it) and taken into
// the detailed reaction-structure calculation; the list goes to the range
// sheet outputs. The list itself is made by the core (hanrept.h); the range
// commands turn the chosen range back into the program's reaction-structure
// record (hanreptrange.h).
//
// The outputs and the window the detailed calculation leads to come from
// the caller (HanReptHost); a command whose function is not given stays
// disabled.

#include "common/pagino/paginodata.h"
#include "main/autodesign/hanrept.h"

#include "anchor/entry/typanc.h"
#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumo {
using pagino::PaginoData;
}

namespace kovo {
class clsHanryoku;
class DataContener;
struct typHanInf;
} // namespace kovo

namespace ui {
class SheetView;
class WaitWindow;
} // namespace ui

namespace tervan {

namespace prj {
struct ProjectData;
}

// What the result list has prepared for the shown result row.
struct HanReptData {
    autodesign::SettiHanniArray* settiHanni = nullptr;   // its installation ranges, costs written
    std::array<double, autodesign::kRangeSlots> noriAngle{};     // per slope range (°)
    std::array<double, autodesign::kRangeSlots> toritukeAngle{};
    // The shown pattern's anchor cost records (from 1); empty when it sized
    // no structure.
    const std::vector<lumo::typ_Anc>* ancJoyList = nullptr;
    int16_t kekkaIndex = 0;     // the result row within its pattern
    int16_t hanType = 0;        // library kind + 1; 0: ask the cost glue's host
    int32_t ijikanriTotal = 0;  // maintenance total of the row (yen)
};

// What the window's commands reach outside it.
struct HanReptHost {
    lumo::PaginoData* pagino = nullptr;      // the frame-drawing output's data object
    kovo::clsHanryoku* hanryoku = nullptr;   // holds the cost library's output object
    // The section window keeps the reaction-structure record as it now is
    // (KeepHanInf) instead of restoring its backup.
    std::function<void()> keepHanInf;
    // Closes the result list and the section window and runs the main
    // window's reaction-structure command. Called from the event loop once
    // this window's modal loop has returned.
    std::function<void()> leaveToReactionSettings;
    // The range sheet: preview (true) or print (false) of sheet listType.
    std::function<void(const autodesign::SettiSheetData& data, int16_t listType, bool preview)> printSheet;
    // The range document of sheet listType; stops when wordOutErr becomes 2
    // (cancelled) and then returns true.
    std::function<bool(const autodesign::SettiSheetData& data, int16_t listType, const int16_t& wordOutErr)>
        writeDocument;
    // The reaction-structure report of the range: the library recomputes it
    // with the bar text and shows its result window.
    std::function<void(kovo::typHanInf& han, const QString& barText, kovo::DataContener& c,
                       lumo::PaginoData* pagino)>
        reportRange;
};

class frmHanRept : public QDialog {
    Q_OBJECT
public:
    frmHanRept(prj::ProjectData& p, int patternIndex, const HanReptData& data, HanReptHost host,
               QWidget* owner = nullptr);
    ~frmHanRept() override;

    int16_t ListType() const { return listType_; }
    int CheckedRow() const { return checkedRow_; }
    bool IsBusy() const { return isBusy_; }
    const grid::SheetModel& sheet() const { return *sheet_; }
    // True after the detailed calculation closed the window.
    bool leaving() const { return leaving_; }

    // Fills the range sheet data from the window.
    void SetPrintData(autodesign::SettiSheetData& data) const;
    // False: busy (buttons and list disabled, wait cursor, closing refused);
    // true: idle.
    void SetBusy(bool idle);

    void CmdPrint_Click(int index);
    void CmdWordOut_Click();
    void CmdHanReportOut_Click();
    void Command4_Click();

    // The wait window's cancel: the document output stops.
    void objWaitForm_OnCancelButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void Form_Load();
    void onListClick(int col, int row);
    // The chosen range (0-based); false after the message when there is none.
    bool chooseRange(int& rangeIndex);
    // Whether the shown pattern has a sized structure to take the range
    // from; false after the refusal is shown.
    bool hasStructure(const QString& refusal);
    // The project's reaction-structure record and the container from the
    // range, and the range's slope gradient into the drawing data.
    void fillFromRange(int rangeIndex, kovo::DataContener& c);

    prj::ProjectData& p_;
    int patternIndex_;
    HanReptData data_;
    HanReptHost host_;
    std::unique_ptr<grid::SheetModel> sheet_;
    std::vector<int16_t> ranges_; // slope range of each listed row
    int16_t listType_ = autodesign::kLayoutFrames;
    int checkedRow_ = 0;
    bool isBusy_ = false;
    bool leaving_ = false;
    int16_t wordOutErr_ = 0;
    ui::WaitWindow* objWaitForm_ = nullptr;

    QFrame* fraPattern_ = nullptr;
    std::array<QLineEdit*, 5> imNumber_{}; // 1..4 the pattern, 0 the angle limit
    QLabel* lblLimit_ = nullptr;
    QLabel* lblLimitUnit_ = nullptr;
    QLabel* lblSemiSquer45do_ = nullptr;
    ui::SheetView* sprdList_ = nullptr;
    QFrame* frame_ = nullptr;
    std::array<QPushButton*, 2> cmdPrint_{};
    QPushButton* cmdWordOut_ = nullptr;
    QPushButton* cmdHanReportOut_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};

// "反力体範囲別計算" after the result list has prepared the row: shows the
// window modally over owner for result row kekkaRow (0-based) and returns
// when it closes. When its detailed calculation closed it, the host's
// leaveToReactionSettings runs from the event loop afterwards.
void ShowHanRept(QWidget* owner, prj::ProjectData& p, int kekkaRow, const HanReptData& data, HanReptHost host);

} // namespace tervan
