#pragma once
// 「鉄筋の変更」: a new bar size and bar count for the tension side and the
// compression side (the compression column only for double reinforcement).
// A count of 0 asks the calculation to choose the count itself.

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;

namespace ui {
class NumberBox;
}

namespace kovo {

class frmRes7 : public QDialog {
    Q_OBJECT
public:
    frmRes7(int16_t tIndex, int32_t tCount, int16_t cIndex, int32_t cCount, QWidget* owner = nullptr);

    // Bar-size indexes (from 1, 0 none) and counts of the tension and the
    // compression side; true when closed with OK. All four are written back
    // in every case: callers take them only on true.
    static bool ShowForm(int16_t& tIndex, int32_t& tCount, int16_t& cIndex, int32_t& cCount,
                         QWidget* owner = nullptr);

    int16_t index(int side) const { return index_[size_t(side)]; }
    int32_t count(int side) const { return count_[size_t(side)]; }
    bool confirmed() const { return ok_; }

private:
    std::array<int16_t, 2> index_{};
    std::array<int32_t, 2> count_{};
    std::array<QComboBox*, 2> size_{};
    std::array<ui::NumberBox*, 2> num_{};
    bool ok_ = false;
};

} // namespace kovo
