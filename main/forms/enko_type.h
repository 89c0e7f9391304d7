#pragma once
// 「円弧のタイプ」: the segment shape of one point of the slip surface or the
// anchorage ground, chosen with six picture buttons whose index is the shape
// code (0 straight, 1..5 the arc types).

#include <QDialog>

#include <cstdint>

namespace tervan {

class Enko_type : public QDialog {
    Q_OBJECT
public:
    explicit Enko_type(int16_t code, QWidget* owner = nullptr);

    // -1 and the chosen code after a shape button; 0 after "キャンセル" or
    // the close box, code unchanged.
    static int ShowForm(int16_t& code, QWidget* owner = nullptr);

private:
    int16_t code_;
    bool chosen_ = false;
};

} // namespace tervan
