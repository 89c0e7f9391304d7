#pragma once
// "自動計算結果": the result list of the automatic design, step 3 of the
// slope-section flow, shown modally over the section window. Three grids side
// by side (the pattern values, the lengths, costs and days, the totals) that
// share their rows and scroll together, the line above them, and the commands
// on the chosen row. The rows, their sort and the choice rules are the core's
// KekkaList; the window shows its sheets and runs the commands.
//
// What lies outside the window (the section's redisplay, the range results,
// the quantity take-off, leaving for the anchor settings, the remembered
// height) is reached through KekkaHost; an unset member does nothing.

#include "main/autodesign/enginetypes.h"
#include "main/autodesign/kekkalist.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {
class FlatButton;
class SheetView;
class WaitWindow;
} // namespace ui

namespace tervan {

namespace prj {
struct ProjectData;
}

namespace report {
struct WordOutInputs;
}

struct KekkaHost {
    // Shows result row k (run order, from 0) on the slope section
    // (coordinate_INPUT.Index_Set).
    std::function<void(int& k)> IndexSet;
    // The installation-range records of the row shown on the section; the
    // range costs are written into them before the range window opens.
    std::function<autodesign::SettiHanniArray*()> SettiHanni;
    // The reaction structures per installation range of result row k, modal;
    // ijikanriTotal is the maintenance total of the row (yen, 0 without).
    std::function<void(int k, int32_t ijikanriTotal)> ShowHanRept;
    // The hand-over of result row k to the quantity take-off.
    std::function<void(int k)> AncSuuryouList;
    // Keeps the shown pattern in the slope-anchor record, closes the section
    // window and runs the main window's anchor settings. Called after the
    // list has closed and its modal chain has unwound.
    std::function<void()> LeaveForAnchorSettings;
    // The anchor report of result row k, shown on the section just before:
    // the anchor library's report dialog for the row (j 0 print, 1 preview).
    std::function<void(int k, int j)> AnchorReport;
    // The wait window's cancel: the running document output stops at its
    // next field (WordOutErr 2 of the program's document object).
    std::function<void()> CancelDocument;
    // The program's part of the inputs of the documents (program folder,
    // page numbers, the libraries' values); unset: the documents stay off.
    std::function<void(tervan::report::WordOutInputs& in)> DocumentInputs;
    // The remembered height of the window, twips (0: none yet).
    int32_t* KekkaFormHeight = nullptr;
};

class frmKekka : public QDialog {
    Q_OBJECT
public:
    frmKekka(prj::ProjectData& project, KekkaHost host, QWidget* owner = nullptr);
    ~frmKekka() override;

    // Loads the window and shows it modally (frmKekka.Show vbModal).
    static void ShowForm(prj::ProjectData& project, KekkaHost host, QWidget* owner = nullptr);

    // The loading: top line, grids, pricing once per run, rows, the row
    // chosen after a run, highlight and locks.
    void Form_Load();

    autodesign::KekkaList& list() { return *list_; }
    const autodesign::KekkaList& list() const { return *list_; }

    // --- commands ---------------------------------------------------------
    void CmdSort_Click();
    void CmdCopy_Click();
    void CmdClose_Click();
    void CmdHanryokutai_Click();
    void CmdGaisan_Click(int j);
    void CmdSettingAnchor_Click();
    void CmdAnchorReport_Click(int j);
    void CmdAncSuuryouList_Click();
    void VmFlatBtn1_Click();
    void VmFlatBtn2_Click();
    void VmFlatBtnIjikanri_Click();
    // The result list and the selection conditions as documents.
    void CmdIchiranWord_Click();
    void CmdAncJyouken0_Click();

    // The busy state of an output: commands disabled, closing refused, the
    // wait cursor; leaving it enables them again.
    void SetWaitState(int flag);
    void EnableCommands(bool enabled);
    // Runs a document output in the busy state with the wait window over the
    // list (its cancel goes to KekkaHost::CancelDocument); output returns
    // true when it ended cancelled. Whatever way it ends (done, error,
    // cancel) the wait window closes and the window is usable again; after a
    // cancel the list comes to the front. An error is passed on to the
    // caller's guard.
    void RunDocumentOutput(const std::function<bool()>& output);
    ui::WaitWindow* waitWindow() const { return objWaitForm_; }

    // The design size in pixels: the width never changes, the height never
    // goes below.
    int designWidth() const { return designWidth_; }
    int designHeight() const { return designHeight_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The two "解説" buttons above the columns they explain.
    void placeExplanationButtons();
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void build();
    QWidget* buildTopLine();
    QWidget* buildGrids();
    QWidget* buildOutputButtons();
    void connectGrids();
    void showTopLine();
    void fitGrids();
    void showWholeHeadingAtLeft(ui::SheetView& view);
    void showOnSection(int k);
    // The common start of the commands on the chosen row: its index k, or
    // -1 after the "選択エラー" message.
    int chosenRow();
    void rememberHeight();

    prj::ProjectData& p_;
    KekkaHost host_;
    std::unique_ptr<autodesign::KekkaList> list_;
    int designWidth_ = 0;
    int designHeight_ = 0;
    ui::WaitWindow* objWaitForm_ = nullptr;

    QLabel* LblPr = nullptr;
    QWidget* FrameTdLimit = nullptr;
    QLabel* LblTdLimit = nullptr;
    ui::FlatButton* VmFlatBtn1 = nullptr;
    ui::FlatButton* VmFlatBtn2 = nullptr;
    QLineEdit* LblFrameName = nullptr;
    QPushButton* CmdSort = nullptr;
    QWidget* Frame = nullptr;
    ui::SheetView* SpreadBaseList = nullptr;
    ui::SheetView* SpreadKekka = nullptr;
    ui::SheetView* SpreadTotal = nullptr;
    QPushButton* CmdCopy = nullptr;
    QPushButton* CmdIchiranWord = nullptr;
    QPushButton* CmdIchiranPreview = nullptr;
    QPushButton* CmdIchiranPrinter = nullptr;
    std::array<QPushButton*, 3> CmdAncJyouken{};
    std::array<QPushButton*, 3> CmdAnchorReport{};
    QPushButton* CmdHanryokutai = nullptr;
    QWidget* FrameDevo = nullptr;
    std::array<QPushButton*, 3> CmdGaisan{};
    ui::FlatButton* VmFlatBtnIjikanri = nullptr;
    QPushButton* CmdSettingAnchor = nullptr;
    QPushButton* CmdAncSuuryouList = nullptr;
    QPushButton* CmdClose = nullptr;
};

} // namespace tervan
