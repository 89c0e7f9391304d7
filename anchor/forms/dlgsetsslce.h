#pragma once
// Detail setting of an SSL-CE (kind 1) or QSA (kind 0) tendon: the allowable
// compressive stress sigma_ca of the grout, N/mm2.

#include <QDialog>

#include <cstdint>

class QPushButton;

namespace lumo {

class DetailEntryBox;

class DlgSetSSLCE : public QDialog {
    Q_OBJECT
public:
    explicit DlgSetSSLCE(QWidget* owner = nullptr);

    void setValues(float sigmaca, int16_t kind);
    float sigmaca() const { return sigmaca_; }

    // Shows the dialog modally; -1 (True) with sigma_ca when closed by OK,
    // otherwise 0 and sigmaca as it was.
    static int16_t ShowForm(QWidget* owner, float& sigmaca, int16_t kind);

private:
    void onOK();
    void onReference();

    float sigmaca_ = 0;
    int16_t kind_ = 0;
    DetailEntryBox* imTxtSigmaca = nullptr;
    QPushButton* cmdEx = nullptr;
};

} // namespace lumo
