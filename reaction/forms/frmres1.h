#pragma once
// 「反力体計算結果（許容応力度法）」: the candidates of the allowable-stress
// design per beam direction, one per usable bar size, coloured by their
// checks. The user ticks one per direction; from the ticks the window
// changes bars, writes the report, draws the frame; without ticks it writes
// the list and opens the approximate cost. What the window shows and does
// is the core's (result::Res1Session); the window shows it and passes the
// clicks on.

#include "reaction/result/res1session.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QWidget;

namespace ui {
class NumberBox;
class SheetView;
} // namespace ui

namespace kovo {

class ResultOutput;

class frmRes1 : public QDialog {
    Q_OBJECT
public:
    explicit frmRes1(int16_t calcKind, QWidget* owner = nullptr);
    ~frmRes1() override;

    // Shows the window modally with the calculation kind (1 from the
    // slope-frame calculation dialog, 0 otherwise).
    static void ShowForm(int16_t calcKind, QWidget* owner = nullptr);

    result::Res1Session& session() { return session_; }
    bool isBusy() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void Form_Load();
    void refresh();
    void SetFrameEnabled(bool on);

    void chkRES1_8_Click();
    void tabRES1_9_Click(int index);
    void onTick(int g, int col, int row);
    void cmdRES1_13_Click();
    void ChangeTekkinhi();
    void cmdRES1_16_Click(int index);
    void cmdRES1_17_Click(int index);
    void cmdRES1_18_Click();
    void CmdPAGINO_Click();

    result::Res1Session session_;
    ResultOutput* output_ = nullptr;
    bool loading_ = true;

    QWidget* fraRes1_ = nullptr;
    QWidget* fraGrids_ = nullptr;
    QWidget* frameButton_ = nullptr;
    QLabel* lblTd_ = nullptr;
    QLabel* lblMmax_ = nullptr;
    QLabel* lblSmax_ = nullptr;
    std::array<QLabel*, 3> units_{};
    std::array<ui::NumberBox*, 4> sizes_{}; // imnRES1_5 ... 8
    QWidget* fraHuku_ = nullptr;
    ui::NumberBox* imnTekkinhi_ = nullptr;
    QLabel* lblJiban_ = nullptr;
    QLabel* lblJibanHantei_ = nullptr;
    QCheckBox* chkOut_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::array<QWidget*, 4> frames_{};
    std::array<ui::SheetView*, 4> grids_{};
    std::array<std::array<QLabel*, 5>, 4> limits_{};
    QPushButton* cmdBarChange_ = nullptr;
    QLabel* lblFromAutoCalc_ = nullptr;
    std::array<QPushButton*, 3> cmdList_{};
    std::array<QPushButton*, 3> cmdReport_{};
    QPushButton* cmdCost_ = nullptr;
    QPushButton* cmdPagino_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};

// The three output buttons of one report (index 0 print with its caption,
// 1 preview, 2 document), for a row laid out document, preview, print.
std::array<QPushButton*, 3> makeOutputButtons(const QString& arrayName, const QString& caption, QWidget* parent);

} // namespace kovo
