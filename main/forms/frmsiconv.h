#pragma once
// 「SI単位変換」: the gravity coefficient with which a project entered in
// gravitational units is converted to SI units. The dialog has no close box
// and no cancel: it ends only through "変換" with a coefficient chosen, so
// Esc and a close request of the window manager leave it open.

#include <QDialog>

class QComboBox;

namespace tervan {

class frmSIConv : public QDialog {
    Q_OBJECT
public:
    explicit frmSIConv(QWidget* owner = nullptr);

    // Shows the dialog modally and returns the coefficient text chosen (one
    // of prj::GravityCoefficientTexts).
    static QString ShowForm(QWidget* owner = nullptr);

    // The text chosen when the dialog ended, else empty.
    QString coefficient() const { return coefficient_; }

public slots:
    void reject() override {}

private:
    void OKButton_Click();

    QComboBox* cboCoef = nullptr;
    QString coefficient_;
};

} // namespace tervan
