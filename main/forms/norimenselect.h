#pragma once
// 「配置のり面指定」: the up to ten slope ranges on the ground line, on which
// the automatic design lays its anchor rows. For each range: its upper and
// lower end point (picked on the section drawing or typed), straight or
// along the ground, lengths excluded at either end, the most anchors, where
// the first anchor goes, and a memo.
//
// The dialog edits the working copy of the ranges (and its own copy of the
// most anchors); OK checks it and stores it, Cancel takes back the stored
// end points. It is modeless over the section window, whose other controls
// are disabled while it is open; the drawing stays live, and the window
// hands every pick on it to PickEndPoint. The dialog deletes itself when it
// unloads.

#include "main/section/slopeendpick.h"
#include "main/section/sloperanges.h"

#include <QDialog>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace ui {
class NumberBox;
class SheetView;
} // namespace ui

namespace tervan {

// What the dialog asks of the section window and its drawing. An empty hook
// does nothing, except: Norimen_Line then measures the range without
// drawing it, and DRAW_Picture_Aria hands typed coordinates straight back to
// PickEndPoint.
struct NorimenSelectHooks {
    // Redraws the input picture (the ranges as the working copy holds them).
    std::function<void()> ALL_Redraw;
    // Draws range n (isSelect: as the selected range) and returns its slope
    // length in m (0 when an end is missing).
    std::function<float(int16_t n, bool isSelect)> Norimen_Line;
    // Coordinates typed into the end point grid, to be found on the ground
    // line: the window answers with PickEndPoint(x, y, typed = true, …).
    std::function<void(float x, float y)> DRAW_Picture_Aria;
    // Enables (true) or disables the section window's controls.
    std::function<void(bool flag)> coordinate_INPUT_EnabledCtrl;
    // Repaints the section window.
    std::function<void()> Refresh;
};

class Norimen_Select : public QDialog {
    Q_OBJECT
public:
    // lines: the section (read); stored: the project's ranges; wk: their
    // working copy, which the drawing shows. All must outlive the dialog.
    Norimen_Select(const section::SectionLines& lines, section::SlopeRanges& stored, section::SlopeRangesWork& wk,
                   NorimenSelectHooks hooks, QWidget* owner = nullptr);

    // Loads the working copy, places the dialog at (left, top) in twips and
    // shows it modeless; lineNo is the line kind the end points address (the
    // ground line, 0). Returns at once.
    void ShowForm(int32_t left, int32_t top, int16_t lineNo);

    // One pick of the current range's end in the active row of the end point
    // grid: a click on the drawing (section coordinates, tolerance in m) or
    // typed coordinates; slopeFallsRight decides which ground point wins
    // where several count. Ends with the redraw and the range's length.
    void PickEndPoint(double x, double y, bool typed, double tolerance, bool slopeFallsRight);

    // Shows slope length and gradient of range n and its remaining length.
    void SetDataNorinaga(int n);
    // Marks the grid row the next pick fills.
    void SetPointBackColor(int32_t newRow, int32_t oldRow);

    // The range shown (0..9).
    int currentRange() const;
    const section::MaxAncArray& maxAncWk() const { return MaxAncWk; }

protected:
    void done(int result) override;

private:
    void buildControls();
    void connectControls();
    void onRangeChanged(int n);
    void ShowNoriData(int n);
    void SetJyogaiData(int k);
    void EnableJyogai(bool e);
    void SetHaniPicture(int t);
    void onJyogaiCheck(bool ticked);
    void onLineType(int t);
    void onMethod(int m);
    void onPichLeft(int m);
    void onMaxAncLeft();
    void onCellChanged(int col, int row);
    void onLeaveCell(int col, int row, int newCol, int newRow, bool* cancel);
    void onClear();
    void onOK();
    void onCancel();
    void redraw();
    float rangeLength(int n, bool select);
    void unload();

    const section::SectionLines& lines_;
    section::SlopeRanges& stored_;
    section::SlopeRangesWork& wk_;
    NorimenSelectHooks hooks_;
    section::MaxAncArray MaxAncWk{};
    int16_t PrevNoriNo = 0;
    int16_t PointLineNo = 0;
    bool showing_ = false;  // filling the controls from the working copy
    bool unloaded_ = false;

    grid::SheetModel sheet_;
    QComboBox* CmbNorimen = nullptr;
    ui::SheetView* vaSpread1 = nullptr;
    std::array<QRadioButton*, 2> OptNoriType{};
    QLabel* PicHani = nullptr;
    ui::NumberBox* imNMaxAnc = nullptr;
    QCheckBox* Check2 = nullptr;
    std::array<ui::NumberBox*, 2> imNumber1{};
    ui::NumberBox* imNNoriLen = nullptr;
    std::array<QLabel*, 7> LblJyogai{};
    QLineEdit* TxtMemo = nullptr;
    std::array<QRadioButton*, 5> Option2{};
    std::array<ui::NumberBox*, 5> imNPich{};     // 1..4
    std::array<QLabel*, 5> LblPichTani{};        // 1..4
    QLabel* PicHaiti = nullptr;
};

} // namespace tervan
