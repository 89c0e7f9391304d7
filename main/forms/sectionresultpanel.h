#pragma once
// The result side of the automatic-design window, "計算結果": the values of
// the shown pattern beside the bounds of the conditions, the design force,
// anchor kind, tendon and body length, the two result grids, the browse
// buttons with the pattern counter, and the output buttons below.
//
// The panel only shows what it is given; which pattern is shown and when is
// the window's business (Index_Set, the browse buttons).

#include "anchor/result/typkekka.h"

#include <QGroupBox>

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace grid {
class SheetModel;
}

namespace ui {
class NumberBox;
class SheetView;
}

namespace tervan {

class SectionResultPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SectionResultPanel(QWidget* parent = nullptr);
    ~SectionResultPanel() override;

    // The design-force box by the unit flag: 1 SI "（kN/本）", 99999,
    // "####0.0"; 0 gravitational "（tf/本）", 9999, "####0.00".
    void setUnit(int16_t unitSI);

    // The bounds of the conditions: row 0 spacing, 1 vertical spacing,
    // 2 stages, 3 inclination; lower bound in box 0, upper in box 1.
    void setRange(int row, double lower, double upper);

    // The shown row: kind and tendon (red when the row has an error code),
    // design force; then the spacing, stages and inclination.
    void showRowLabels(const lumo::TypKekka& row);
    void showRowValues(float kankaku, int16_t dansuu, float keikaku);
    // Written by the redisplay of a pattern: vertical spacing, body length.
    void showLengths(double tate, double taityou);
    // One box while the automatic design runs, with its text colour
    // (0xBBGGRR): 0 spacing, 1 vertical spacing, 2 stages, 3 inclination,
    // 4 design force, 5 body length.
    void showNumber(int box, double value, uint32_t colour);
    // The anchor-kind and tendon labels of the row being calculated.
    void showRowTexts(const QString& syubetu, const QString& tendon);
    // The pattern counter, current over total.
    void setCounter(int current, int total);
    int counterCurrent() const { return current_; }
    int counterTotal() const { return total_; }

    // Every number box, label and grid empty, the counter 0 / 0.
    void clearAll();

    // The anchor-kind and tendon labels are hidden while the window is busy.
    void setLabelsVisible(bool visible);
    // The result grids are shown only where the panel is tall enough.
    void setGridsVisible(bool visible);

    grid::SheetModel& kekkaList() { return *kekkaSheet_; }
    grid::SheetModel& summary() { return *summarySheet_; }

signals:
    void browse(int button);   // 0 "《", 1 "<", 2 ">", 3 "》"
    void redraw();             // "再表示"
    void explain();            // "解説"
    void toInputSide();        // "座標表示"
    void print(int index);     // 0 "プレビュー", 1 "印刷"
    void printWord();          // "文書"

private:
    ui::NumberBox* numberBox(const QString& name, const QString& format);

    std::array<ui::NumberBox*, 4> shown_{};       // imNumber5 .. imNumber8
    std::array<std::array<ui::NumberBox*, 2>, 4> bounds_{}; // imNumber1 .. imNumber4
    ui::NumberBox* force_ = nullptr;      // imNumber11
    ui::NumberBox* bodyLength_ = nullptr; // imNumber9
    QLabel* forceUnit_ = nullptr;
    QLabel* kind_ = nullptr;    // Label15
    QLabel* tendon_ = nullptr;  // Label16
    QLabel* counter_ = nullptr; // imNumber10
    std::unique_ptr<grid::SheetModel> kekkaSheet_;
    std::unique_ptr<grid::SheetModel> summarySheet_;
    ui::SheetView* kekkaView_ = nullptr;
    ui::SheetView* summaryView_ = nullptr;
    int current_ = 0;
    int total_ = 0;
};

} // namespace tervan
