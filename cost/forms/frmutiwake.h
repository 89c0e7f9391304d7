#pragma once
// 「内訳表」: what one row of the summary is made of: its item lines on the first
// tab, the class lines of its labour, machine-operation and material items on
// the other three; the copy and the output buttons of the cost breakdown and
// of the construction-days breakdown. What it shows comes from
// cost/output/utiwaketable.h.

#include "cost/engine/amount.h"

#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTabBar;

namespace ui {
class SheetView;
}

namespace qost {

struct AmountOutputRequest;

class frmUtiwake : public QDialog {
    Q_OBJECT
public:
    explicit frmUtiwake(QWidget* owner = nullptr);

    void setUtiwakeAmountCol(AmountColPtr lines) { lines_ = std::move(lines); }
    void setUtiwakeCurDan(int16_t v) { curDan_ = v; }
    void setUtiwakeTotalDan(int16_t v) { totalDan_ = v; }
    void setUtiwakeCurRow(int16_t v) { curRow_ = v; }
    int16_t DevoKind = 0;
    bool IsDayConstruct = false;

    void Form_Load();
    grid::SheetModel& sheet() { return sheet_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void fillTab();
    void onCopy();
    AmountOutputRequest request(int16_t tableType) const;
    void output(int kind, int16_t tableType);

    AmountColPtr lines_;
    int16_t curDan_ = 1;
    int16_t totalDan_ = 1;
    int16_t curRow_ = 1;
    bool dayLayout_ = false;
    bool loaded_ = false;
    bool busy_ = false;
    grid::SheetModel sheet_;

    QFrame* FrameButton;
    QLabel* lblHyoudai;
    QLabel* lblKingaku;
    QLabel* lblAtari;
    QTabBar* TabStrip1;
    ui::SheetView* sprUti1;
    QPushButton* Command3;
    QPushButton* Command5;
    QPushButton* Command11;
    QPushButton* Command1;
    std::array<QPushButton*, 3> cmdConstructDay{};
    QPushButton* Command2;
};

} // namespace qost
