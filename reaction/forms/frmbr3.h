#pragma once
// The steel pedestal window "鋼製台座・支圧板の計算条件": the pedestal and its
// bearing plate with the required sizes shown as the values change,
// automatic pedestal dimensions, and the steel report with the pedestal.
// "OK" keeps the working record; "キャンセル" and the close box put back the
// record as it was when the window opened.

#include "reaction/record/haninf.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {
class NumberBox;
}

namespace kovo {

class ResultOutput;

class frmBR3 : public QDialog {
    Q_OBJECT
public:
    explicit frmBR3(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);

    const typHanInf& record() const { return rec_; }
    bool isBusy() const;
    // Closes the window unless a document is being written.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void Form_Load();
    void bindStore(ui::NumberBox* box, float typHanInf::*member, bool daiza, bool plate);
    void aChanged();
    void aValidate(bool* cancel);
    void runCalcDaiza();
    void runCalcPlate();
    void OptPCalcType_Click(int index);
    void showModelPicture();
    void arrangePlateFrames(int method);
    void CmdCalc_Click();
    void cmdBR3_36_Click(int index);
    float spanL() const;
    void restoreBackup();

    typHanInf rec_;
    typHanInf backup_;
    ResultOutput* output_ = nullptr;
    ui::NumberBox* imnBR3_23 = nullptr; // t1
    ui::NumberBox* imnBR3_24 = nullptr; // a
    ui::NumberBox* imnBR3_25 = nullptr; // b
    ui::NumberBox* imnBR3_26 = nullptr; // L
    ui::NumberBox* imnBR3_27 = nullptr; // h1
    ui::NumberBox* imnBR3_28 = nullptr; // h2
    ui::NumberBox* imnBR3_29 = nullptr; // h3
    ui::NumberBox* imnBR3_31 = nullptr; // Dr
    ui::NumberBox* imnBR3_32 = nullptr; // G
    ui::NumberBox* imnBR3_33 = nullptr; // D
    ui::NumberBox* imNuDash = nullptr;
    ui::NumberBox* imnBR3_34 = nullptr; // u
    ui::NumberBox* imnBR3_35 = nullptr; // t2
    std::array<QLabel*, 3> lblH{};      // lblBR3_27 ... 29
    QLabel* lblBR3_34 = nullptr;
    QLabel* lblBR3_35 = nullptr;
    QLabel* lblU_ = nullptr;
    QLabel* lblT2_ = nullptr;
    QLabel* lblx = nullptr;
    QLabel* lblMessage = nullptr;
    QWidget* FrameKajyuModel = nullptr;
    QWidget* FrameToubunpu = nullptr;
    QLabel* PicModel = nullptr;
    QLabel* PicPlate = nullptr;
    QWidget* FrameButton = nullptr;
    std::array<QRadioButton*, 3> OptPCalcType{};
    std::array<QPushButton*, 3> cmdBR3_36{};
};

} // namespace kovo
