#pragma once
// 「表示範囲の設定」: the display settings of the section drawing (the range of
// the axes, axes and grid on or off, grid and scale-number intervals), held
// to section::DrawRangeItems: a zero width or height and an interval of 0 or
// less are refused; reversed bounds are accepted (the drawing puts them in
// order).

#include "main/section/sectiondata.h"

#include <QDialog>

class QCheckBox;

namespace ui {
class NumberBox;
}

namespace tervan {

class landform_M : public QDialog {
    Q_OBJECT
public:
    explicit landform_M(const section::typDRAWRANGE& range, QWidget* owner = nullptr);

    // -1 after OK with range replaced; 0 after "キャンセル" or the close box.
    static int ShowForm(section::typDRAWRANGE& range, QWidget* owner = nullptr);

private:
    // A bound box was left: the width (or height) box and the working copy.
    void boundLeft(bool xAxis);
    void onOK();

    ui::NumberBox* number(const char* name, double value);

    section::typDRAWRANGE work_;
    ui::NumberBox* TxtXMin_;
    ui::NumberBox* TxtXMax_;
    ui::NumberBox* TxtYMin_;
    ui::NumberBox* TxtYMax_;
    ui::NumberBox* TxtWidth_;
    ui::NumberBox* TxtHeight_;
    QCheckBox* ChkAxis_;
    QCheckBox* ChkGrid_;
    ui::NumberBox* TxtGridX_;
    ui::NumberBox* TxtGridY_;
    ui::NumberBox* TxtLabelX_;
    ui::NumberBox* TxtLabelY_;
    bool ok_ = false;
};

} // namespace tervan
