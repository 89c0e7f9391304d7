#pragma once
// 「反力体計算結果（限界状態設計法）」: the limit-state check of the slope-frame
// beam, one candidate per usable bar size with its checks, the row of
// judgement conditions, the tick of one candidate, the bar change, the
// reports, the frame drawing and the approximate cost. What the window shows
// and does is the core's (result::SeinouSession).

#include "reaction/result/seinousession.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QWidget;

namespace ui {
class SheetView;
}

namespace kovo {

class ResultOutput;

class frmResSeinou : public QDialog {
    Q_OBJECT
public:
    explicit frmResSeinou(int16_t calcKind, QWidget* owner = nullptr);
    ~frmResSeinou() override;

    static void ShowForm(int16_t calcKind, QWidget* owner = nullptr);

    result::SeinouSession& session() { return session_; }
    bool isBusy() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void refresh();
    void SetWaitState(bool done);
    void onTick(int col, int row);
    void CmdTekkinChange_Click();
    void cmdReport_Click(int index);
    void cmdReportList_Click(int index);
    void cmdGaisan_Click();
    void CmdPAGINO_Click();

    result::SeinouSession session_;
    ResultOutput* output_ = nullptr;
    QWidget* fraRes_ = nullptr;
    std::array<QLabel*, 8> values_{}; // Td, b, h, d, ultimate Md, Vd, serviceability Md, Vd
    ui::SheetView* sprdRes_ = nullptr;
    QPushButton* cmdTekkinChange_ = nullptr;
    QLabel* lblFromAutoCalc_ = nullptr;
    std::array<QPushButton*, 3> cmdReportList_{};
    std::array<QPushButton*, 3> cmdReport_{};
    QPushButton* cmdGaisan_ = nullptr;
    QPushButton* cmdPagino_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

} // namespace kovo
