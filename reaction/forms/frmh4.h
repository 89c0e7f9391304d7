#pragma once
// 「仮想梁幅の選択」: the rule of the virtual beam width (0-7), the anchor plate
// width u and whether the member's dimensions limit the width. Works on a
// copy of the library's hand-over record HanInfForH4: the caller puts its
// record there, calls Show and takes the record back; OK writes the copy
// back, キャンセル leaves the hand-over record as it was.

#include "reaction/record/haninf.h"

#include <QDialog>

#include <array>

class QLabel;
class QRadioButton;

namespace ui {
class NumberBox;
}

namespace kovo {

class frmH4 : public QDialog {
    Q_OBJECT
public:
    explicit frmH4(QWidget* owner = nullptr);

    // Shows the dialog modally over owner on mSubHanryoku::state().HanInfForH4.
    static void Show(QWidget* owner);

    const typHanInf& record() const { return rec_; }
    // Whether picture i is drawn plain (the chosen rule).
    bool picturePlain(int i) const { return plain_[size_t(i)]; }

private:
    void choose(int index);
    void ShadeOptionPictures();
    void onOK();

    typHanInf rec_;
    std::array<QRadioButton*, 8> optHarihaba{};
    std::array<QLabel*, 8> Picture1{};
    std::array<QPixmap, 8> pictures_;
    std::array<bool, 8> plain_{};
    std::array<QRadioButton*, 2> Option1{};
    ui::NumberBox* imnAncPlate = nullptr;
};

} // namespace kovo
