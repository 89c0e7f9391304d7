#pragma once
// Detail settings of an SSL-M (kind 0) or SSL-P (kind 1) tendon: whether a
// field pull-out test was made, its maximum load and whether it reached the
// ultimate pull-out force, and the strength values of the anchorage ground
// (soil type and cohesion for SSL-P only). OK derives the safety factors of
// the failure load and of the core-removal blocking length.

#include "anchor/entry/detaildialogs.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace lumo {

class DetailEntryBox;

class DlgSetSSLPM : public QDialog {
    Q_OBJECT
public:
    explicit DlgSetSSLPM(QWidget* owner = nullptr);

    // Fills the controls from the values (the dialog's load).
    void setValues(int16_t kind, const SslPMValues& values);
    // The values as the dialog holds them now; after OK with the derived
    // safety factors.
    const SslPMValues& values() const { return values_; }

    // Shows the dialog modally over owner on the values; -1 (True) when it was
    // closed by OK. The values receive the dialog's values in every case.
    static int16_t ShowForm(QWidget* owner, int16_t kind, SslPMValues& values);

private:
    void onTestClicked();
    void onSoilClicked(int index);
    void enableTestControls(bool enabled);
    void onOK();

    int16_t kind_ = 0;
    SslPMValues values_;
    bool loading_ = false;

    QCheckBox* ChkGenba = nullptr;
    QGroupBox* Framef = nullptr;
    std::array<QRadioButton*, 2> Optf{};
    std::array<QLabel*, 2> lblTt{};
    DetailEntryBox* imTTt = nullptr;
    DetailEntryBox* imTqu = nullptr;
    DetailEntryBox* imTPoason = nullptr;
    DetailEntryBox* imTFai = nullptr;
    DetailEntryBox* imTC = nullptr;
    std::array<QLabel*, 3> lblC{}; // name, "c =", unit
    QGroupBox* FrameDoshituType = nullptr;
    std::array<QRadioButton*, 2> OpDoshitu{};
};

} // namespace lumo
