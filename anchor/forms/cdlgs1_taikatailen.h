#pragma once
// The minimum and maximum load-body spacing of the KTB or SuperMC method,
// chosen by the product shown in the registration dialog. OK writes the pair
// to the method's spacing file at once; the library's values take it only
// when the file was written, and a failed write keeps the dialog open with
// its entries.

#include <QDialog>

#include <array>
#include <cstdint>

namespace ui {
class TextBox;
}

namespace lumo {

class cdlgS1_TaikataiLen : public QDialog {
    Q_OBJECT
public:
    explicit cdlgS1_TaikataiLen(QWidget* owner = nullptr);

    static void ShowForm(QWidget* owner);

    // The pair the dialog holds: minimum, maximum (m).
    const std::array<float, 2>& pair() const { return pair_; }

private:
    // Tests the entry of box i (0 minimum, 1 maximum); false when it was
    // refused (its held value is shown again).
    bool leave(int i);
    void onOK();

    std::array<ui::TextBox*, 2> boxes_{};
    std::array<float, 2> pair_{};
    uint8_t flag_ = 0; // 0 KTB, 1 SuperMC
};

} // namespace lumo
