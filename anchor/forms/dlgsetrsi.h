#pragma once
// Detail settings of an RSI tendon: the increase rate of the anchor-body skin
// friction and the allowable bond tau_ta between injection pipe and grout,
// with the increased skin friction shown for the record's base skin friction.

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

namespace lumo {

class DetailEntryBox;

// The texts of the two result labels: LblTau "＝ τ × rate" and LblTauRitu
// "＝ τ·rate (unit)"; the unit is the stress unit of the unit system, in which
// tau comes.
struct RsiResultTexts {
    QString tau;
    QString increased;
};
RsiResultTexts RsiResultLabels(float tau, float rate, int unit);

class DlgSetRSI : public QDialog {
    Q_OBJECT
public:
    explicit DlgSetRSI(QWidget* owner = nullptr);

    // tau: base skin friction in the stress unit of unit (0 kgf/cm2, 1 N/mm2).
    void setValues(float tau, int unit, float tauR, float tauTa);
    float tauR() const { return tauR_; }
    float tauTa() const { return tauTa_; }

    // Shows the dialog modally; -1 (True) when closed by OK. tauR and tauTa
    // receive the dialog's values in every case.
    static int16_t ShowForm(QWidget* owner, float tau, int unit, float& tauR, float& tauTa);

private:
    void refreshResult();
    void onReference();
    void onOK();

    float tau_ = 0;
    int unit_ = 1;
    float tauR_ = 0;
    float tauTa_ = 0;

    DetailEntryBox* imTauR = nullptr;
    DetailEntryBox* imTauta = nullptr;
    QLabel* LblTau = nullptr;
    QLabel* LblTauRitu = nullptr;
    QPushButton* CmdTauta = nullptr;
};

} // namespace lumo
