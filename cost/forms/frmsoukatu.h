#pragma once
// 「総括表」: the summary of one estimate, one row per general line of one
// stage or of all stages, with the stage box and its arrows, "全段表示", the
// breakdown of a row, the copy and the output buttons of the cost table and
// of the construction-days table. What it shows comes from
// cost/output/soukatutable.h; the window only moves it into its controls.

#include "cost/engine/costhost.h"

#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace ui {
class FlatButton;
class SheetView;
class TextBox;
} // namespace ui

namespace qost {

struct AmountOutputRequest;

class frmSoukatu : public QDialog {
    Q_OBJECT
public:
    explicit frmSoukatu(QWidget* owner = nullptr);

    // Inputs, set before Form_Load.
    int16_t DevoKind = 0;
    uint8_t bytUnit = 0;
    bool IsDayConstruct = false;
    float ExchangeRate = 0;
    bool IsIsetu = false;
    bool IsAshiba = false;
    void setSoukatuAmountCol(AmountColPtr lines) { lines_ = std::move(lines); }

    // Lays out and fills the window from the inputs.
    void Form_Load();
    // The window of the output facade: inputs, load, modal.
    static void ShowForm(const SoukatuInputs& inputs, QWidget* owner);

    int16_t curStage() const { return curDan_; }
    int16_t curRow() const { return curRow_; }
    grid::SheetModel& sheet() { return sheet_; }

    // The row check for a grid row (click, move, double click).
    void RowCheck(int row);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void FillTable();
    void onZendan();
    void onDecri();
    void onIncri();
    void onStageBoxLeave(bool* cancel);
    void onCopy();
    void onUtiwake();
    void onIjikanri();
    void setArrows(int16_t shown);
    AmountOutputRequest request(int16_t tableType, bool withRate) const;
    void output(int kind, int16_t tableType, bool withRate);

    AmountColPtr lines_;
    grid::SheetModel sheet_;
    QString basis_;
    int16_t curDan_ = 1;
    int16_t totalDan_ = 0;
    int16_t curRow_ = 1;
    bool busy_ = false;

    QFrame* FrameButton;
    QLabel* lbl;
    QLabel* lblBugaRef;
    std::array<QLabel*, 2> Label2{};
    QPushButton* cmdDecri;
    ui::TextBox* imtCurDan;
    QPushButton* cmdIncri;
    QLabel* lblTotalDan;
    QCheckBox* chkZendan;
    QLabel* lblAtari1;
    QLabel* lblExchangeRate;
    QLabel* LblNMMessage;
    ui::FlatButton* VmFlatBtnIjikanri;
    ui::SheetView* sprSou1;
    QPushButton* Command2;
    QPushButton* cmdUtiwakeForm;
    QPushButton* Command5;
    QPushButton* Command11;
    QPushButton* Command6;
    std::array<QPushButton*, 3> cmdConstructDay{};
    QPushButton* Command3;
};

} // namespace qost
