#pragma once
// The window of the automatic design, "自動計算の地形条件": the flow chart on
// the left (section input, slope ranges, conditions, result list), the input
// tabs with the coordinate and strata grids below it, and the section drawing
// on the right. It works on the project's section data and working slope
// ranges; the records the automatic design may change are guarded by
// SectionRecordGuard (backups at opening, restored at closing unless a
// pattern was adopted).
//
// The steps that start the conditions form, the engine and the result list
// go through SectionWindowHost, whose default does nothing; the automatic
// design installs them. The main window shows this window modeless and is
// disabled while it is open; closing calls back through the host.

#include "main/forms/sectionoutput.h"
#include "main/project/projectdata.h"
#include "main/section/cadexport.h"
#include "main/section/commonxmlread.h"
#include "main/section/drawtransform.h"
#include "main/section/picking.h"
#include "main/section/sectiondrawing.h"
#include "main/section/sectionflow.h"
#include "main/section/sectionwindowhooks.h"
#include "main/section/stblin.h"
#include "main/section/strata.h"
#include "main/section/sectionzoom.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPrinter;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace ui {
class DrawingView;
}

namespace lumo {
struct TypKekka;
}

namespace tervan::preview {
struct KaniInput;
}

namespace tervan {

class Norimen_Select;
class SectionInputTabs;
class SectionResultPanel;

namespace report {
struct WordOutInputs;
}

// What the window asks of the program around it.
struct SectionWindowHost {
    // The conditions form; true when it started a run (Auto_Cal.ShowForm).
    std::function<bool()> ShowConditions;
    // The engine over the window's drawing (Anchor_DrawModule.ExecAutoCalc).
    std::function<void()> ExecAutoCalc;
    // The result list, modal (frmKekka).
    std::function<void()> ShowResultList;
    // Save as, through the main window's File menu.
    std::function<void()> SaveAs;
    // The window closed: the main window is enabled again; returnTo 1, 2, 3
    // opens the anchor, reaction-structure or cost settings.
    std::function<void(int returnTo)> Closed;
    // Writes the soil-class colours to the colour file.
    std::function<bool(const std::array<int32_t, 11>&)> WriteColors;
    // The project's file name (no folder) for the caption; empty when none.
    std::function<QString()> FileName;
    // Redisplays one stored pattern on the drawing (Anchor_DrawModule.
    // ShowPattern); it fills the vertical spacing and the body length. While
    // a CAD export runs (cadExport().output() is set) its lines also go there.
    std::function<void(int& index, float& kankaku, int16_t& dansuu, float& keikaku)> ShowPattern;
    // The explanation of the anchor error codes, modal (frmKekkaOUT).
    std::function<void()> ShowErrorCodes;
    // The shown pattern's part of the simple report: its result row, tendon
    // and stages, for pattern number pattern (from 1); false when no row is
    // shown. Unset: the report's print and preview buttons say it is not
    // available.
    std::function<bool(int pattern, lumo::TypKekka& row, preview::KaniInput& in)> KaniReport;
    // The window's state (0 normal, 1 minimised, 2 maximised), height and
    // width in twips, as kept in the settings file.
    std::function<std::array<int32_t, 3>()> WindowSize;
    std::function<void(const std::array<int32_t, 3>&)> StoreWindowSize;
    // The window's file dialog: the chosen path, empty after cancel. Unset:
    // Qt's file dialog.
    std::function<QString(const FileDialogRequest&)> ChooseFile;
    // Reads a slope-stability data file into the import buffers; 0 when no
    // file was read. Unset: no such file format is known, and the import
    // says so.
    std::function<int16_t(section::StblIn&)> ReadStblFile;
    // The common terrain XML reader. Unset: the file reader of the exchange.
    section::CommonXmlReader* CommonXml = nullptr;
    // Shows the project's site texts in the main window's site boxes again,
    // after a common XML read replaced them (frmMainMenu.ShowGenbaInfo).
    std::function<void()> ShowGenbaInfo;
    // The program's part of the inputs of the documents (program folder,
    // page numbers, the libraries' values). Unset: the coordinate document
    // says it is not available.
    std::function<void(tervan::report::WordOutInputs& in)> DocumentInputs;
    // The shown pattern's part of the simple report: its result row and
    // stages into in, its eight values (spacing, stages, inclination, body
    // length, pattern number, design force, anchor kind, tendon standard);
    // false when there is none. Unset: the simple report is not available.
    std::function<bool(tervan::report::WordOutInputs& in, std::array<QVariant, 8>& values)> SimpleReportInputs;
};

class coordinate_INPUT : public QWidget, private section::SectionWindowHooks, private section::StrataView {
    Q_OBJECT
    friend class SectionAutoView; // the automatic design draws and reports on the window
public:
    coordinate_INPUT(prj::ProjectData& project, std::array<int32_t, 11>& colors, SectionWindowHost host,
                     QWidget* owner = nullptr);
    ~coordinate_INPUT() override;

    // Opening by the main window: either the kept window with all its state
    // (closed before in this project, nothing changed since), or afresh with
    // new backups, loaded again and without results.
    void Open(bool autoFormOpened, bool anchorSettingsChanged, bool autoDataChanged);

    void Form_Load();
    void ClearKekkaList();
    void coordinate_INPUT_EnabledCtrl(bool flag);
    bool IsInputSide() const;
    void ShowInputSide(bool flag);
    void VmFBFlow_Click(int index);
    void CmdDataSave_Click();
    void CloseAutoForm();
    // One pick at a point of the drawing (drawing units), as a mouse-up on
    // the input side does it.
    void DRAW_Picture_Aria(float x, float y, bool typed);

    // The result panel: pattern index (0-based) of the run-order rows shown
    // on the drawing and in the panel.
    void Index_Set(int& index);
    void Command20_Click(int button);
    int FindShownPattern();
    void ShowMatchingPattern();
    void RedrawPattern();
    void ShowAutoRanges();
    // Written by the redisplay of a pattern.
    void ShowPatternLengths(double tate, double taityou);
    // Shown by the engine during a run.
    void SetProgressBarVisible(bool visible);
    void SetProgress(int value, int maximum);
    void QuitCalcButton_Click();

    // The bottom bar of the drawing.
    void CmdScaleRange_Click();
    void CmdZoom_Click();
    void Command29_Click();
    void CmdTikeiCopy_Click();
    void ChkDrawAshiba_Click();

    // "データ互換": the exchange dialog, then the chosen exchange.
    void VmFBVelmoFile_Click();
    void StblFile_Read();
    void CadFile_Write();
    // Reads a common terrain XML file: the section is replaced only when
    // the whole file was read.
    void ReadCommonXml(const QString& path);
    // Writes the section as a common terrain XML file; a failure shows the
    // path and the reason.
    void WriteCommonXml(const QString& path);
    const section::CadExportState& cadExport() const { return cadExport_; }

    // The drawing's pop-up menu and the report commands of the result side.
    void PictureWfmFile_Click();
    void PicturePrint_Click();
    bool PrintDrawing(QPrinter& printer);
    void CmdPrint_Click(int index);
    void CmdPrintWord_Click();
    QMenu* viewPopup() const { return ViewPopup_; }
    // Whether the scaffolding outlines are drawn with the patterns.
    bool DrawAshibaOn() const;
    const section::SectionZoom& zoomState() const { return zoom_; }

    bool BusyFlag() const { return busy_; }
    // Locks (done false) or releases (done true) the window around a
    // document output or a direct print: BusyFlag, the areas of
    // EnableDrawArea, and the refused close.
    void Busy_Set(bool done);
    // The result panel, the bottom bar, the input panel with its tabs and
    // the drawing, enabled or disabled together.
    void EnableDrawArea(bool enabled);
    section::SectionRecordGuard& guard() { return guard_; }
    const section::DrawTransform& transform() const { return t_; }
    ui::DrawingView* drawingView() const { return vsDraw1_; }
    SectionInputTabs* inputTabs() const { return tabs_; }
    Norimen_Select* rangeDialog() const { return norimen_; }
    SectionResultPanel* resultPanel() const { return panel_; }
    // The strata polygons of the last recognition (the engine measures the
    // drilled lengths in them).
    const section::StblIn& strataShapes() const { return stbl_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // SectionWindowHooks
    void ALL_Redraw() override;
    void DrawZahyouLine(int kind, int32_t color) override;
    void MarkPoint(double x, double y) override;
    void DrawSuberimenCurve(int32_t color) override;
    void DrawTeityakuCurve(int32_t color) override;
    int Tisou_Ninshiki() override;
    void InitListRows() override;
    void InitAutoCalcData() override;
    void ResetRealArray() override;
    void CmdTanenko_Click() override;
    void CmdZahyou_Click() override; // the coordinate tables' preview
    void CmdZahyouWord_Click() override; // the coordinate document
    bool WriteAncColorIni(const std::array<int32_t, 11>& colors) override;
    // StrataView
    void setMouseInput(bool on) override;
    void showInputTab(int tab) override;
    void drawStrataPolygons(int count) override;

    void build();
    void SetCaption();
    bool Tisou_Check();
    section::DrawUnits units() const;
    void onMouseDown(int button, int shift, float x, float y);
    void onMouseMove(int button, int shift, float x, float y);
    void onMouseUp(int button, int shift, float x, float y);
    void SetMousePoint(double x, double y, int16_t kind);
    void refresh();
    void buildBottomBar(QLayout* right);
    void applyWindowSize();
    void storeWindowSize();
    void setZoomButtonPicture(QPushButton* b, const QString& file, const QString& caption);
    void Zoom(float x, float y);
    QString chooseFile(const FileDialogRequest& request);
    QSize pictureSize() const;
    bool patternShown();
    // The mouse-input hint: shown on the input side while "マウス入力" is on.
    void ShowMouseHint();

    prj::ProjectData& p_;
    std::array<int32_t, 11>& colors_;
    SectionWindowHost host_;
    section::SectionRecordGuard guard_;
    section::DrawTransform t_;
    section::StblIn stbl_;
    section::CadExportState cadExport_;
    section::StrataRecognition strata_;
    section::MouseClickState mouse_;
    std::unique_ptr<section::SectionDrawing> drawing_;
    bool busy_ = false;
    int returnTo_ = 0;
    bool closing_ = false;
    section::SectionZoom zoom_;
    // The values of the shown row, for finding it again after a redraw.
    struct ShownPattern {
        float Kankaku = 0;
        int16_t Dansuu = 0;
        float Anckeikaku = 0;
        QString Syubetu;
    } shown_;
    // The run-order index of the pattern the panel and drawing show; -1
    // when none is shown.
    int shownIndex_ = -1;
    // Shows one pattern in the panel and the drawing; false when the pattern
    // cannot be shown (a refused product table), with the refusal in a box
    // unless quiet.
    bool showPatternAt(int index, bool quiet);
    int windowState_ = 2;

    ui::DrawingView* vsDraw1_ = nullptr;
    SectionInputTabs* tabs_ = nullptr;
    Norimen_Select* norimen_ = nullptr;
    QStackedWidget* sides_ = nullptr;
    QCheckBox* Check2_ = nullptr;
    QFrame* mouseHint_ = nullptr;
    QLabel* cursorLabel_ = nullptr;
    SectionResultPanel* panel_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
    QPushButton* QuitCalcButton_ = nullptr;
    QCheckBox* ChkDrawAshiba_ = nullptr;
    QPushButton* CmdZoom_ = nullptr;
    QPushButton* Command29_ = nullptr;
    QMenu* ViewPopup_ = nullptr;
};

} // namespace tervan
