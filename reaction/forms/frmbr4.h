#pragma once
// The report-choice dialogs of the steel windows: how much of the steel
// calculation a report covers. frmBR4 serves the bracket results (waler and
// bracket, or bracket only), frmBR5 the pedestal results (waler, bracket and
// pedestal, or pedestal only).

#include <QDialog>

#include <array>

class QPushButton;
class QRadioButton;

namespace kovo {

class SteelReportChoice : public QDialog {
    Q_OBJECT
public:
    // kind: 0 print, 1 preview, 2 document. Returns the go-on flag; kind
    // takes the option chosen (0 or 1).
    bool run(int16_t& kind);
    int16_t choice() const { return choice_; }

protected:
    SteelReportChoice(const QString& name, const QString& option0, const QString& option1, const QString& goName,
                      const QString& cancelName, int16_t kind, QWidget* owner);

private:
    std::array<QRadioButton*, 2> options_{};
    QPushButton* go_ = nullptr;
    int16_t choice_ = 0;
    bool goOn_ = false;
};

class frmBR4 : public SteelReportChoice {
    Q_OBJECT
public:
    explicit frmBR4(int16_t kind, QWidget* owner = nullptr);
    static bool ShowForm(int16_t& kind, QWidget* owner = nullptr);
};

class frmBR5 : public SteelReportChoice {
    Q_OBJECT
public:
    explicit frmBR5(int16_t kind, QWidget* owner = nullptr);
    static bool ShowForm(int16_t& kind, QWidget* owner = nullptr);
};

} // namespace kovo
