#pragma once
// "スターラップについて": what two design guidelines say about stirrups, with a
// drawing of a frame beam and its stirrups. Holds no data; opens on the
// slope-frame guideline.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace kovo {

class frmStirrup : public QDialog {
    Q_OBJECT
public:
    explicit frmStirrup(QWidget* owner = nullptr);

    // Shows the dialog modally over owner.
    static void ShowForm(QWidget* owner);

private:
    void CmbBunken_Click();

    QComboBox* CmbBunken;
    QLabel* Picture1;
    QLabel* PicArea;
    QLabel* LblBunken[2];
    QPushButton* OKButton;
};

} // namespace kovo
