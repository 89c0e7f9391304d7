#pragma once
// 「必要抑止力について」: which of the two formulas of the required
// restraint force Pr the program expects.

#include <QDialog>

namespace tervan {

class frmHosokuDlg : public QDialog {
    Q_OBJECT
public:
    explicit frmHosokuDlg(QWidget* owner = nullptr);
    // Shows the note modally with its top-left corner at the screen position
    // (twips).
    static void ShowForm(double topTwips, double leftTwips, QWidget* owner = nullptr);
};

// 「プログラム概要」: the parts of the program and what to prepare first.
class DlgGaiyou : public QDialog {
    Q_OBJECT
public:
    explicit DlgGaiyou(QWidget* owner = nullptr);
    static void ShowForm(QWidget* owner = nullptr);
};

} // namespace tervan
