#pragma once
// 「仮想梁幅の選択」: the formula of the virtual beam width (0..7) and
// whether the member's dimensions limit it (0 limit, 1 do not).

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QRadioButton;

namespace tervan {

class frmH4 : public QDialog {
    Q_OBJECT
public:
    static QString FormulaText(int index);

    frmH4(int16_t formula, int16_t limit, QWidget* owner = nullptr);

    // -1 after OK (both values written back), 0 after キャンセル (untouched).
    static int ShowForm(int16_t& formula, int16_t& limit, QWidget* owner = nullptr);

    int16_t formula() const { return formula_; }
    // Whether picture i is shown at full strength.
    bool pictureActive(int i) const;

private:
    void choose(int index);
    std::array<QRadioButton*, 8> optH4_5{};
    std::array<QLabel*, 8> Picture1{};
    std::array<QRadioButton*, 2> Option1{};
    int16_t formula_;
    int16_t limit_;
    bool ok_ = false;
};

} // namespace tervan
