#pragma once
// 「鉄筋の配置長」: how the placing length of the bars follows from the beam
// width and the cover to the bar centres. Shown by the main program's
// automatic-design conditions and by the reaction-structure library's frame
// and cross-block dialogs.

#include <QDialog>

namespace ui {

class DlgHaitiLen : public QDialog {
public:
    explicit DlgHaitiLen(QWidget* owner = nullptr);

    // The beam section with its bars, the width and the centre covers.
    static QPixmap picture();
};

} // namespace ui
