#pragma once
// 「計算結果の並べ替え」: the three sort keys of the automatic-design result
// list, each with its order (0 ascending, 1 descending).

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QRadioButton;

namespace tervan {

struct SortKeyItem {
    int16_t code;
    const char* caption;
};

class frmSort : public QDialog {
    Q_OBJECT
public:
    // The key list offered by every box: the day keys only when construction
    // days are computed, the maintenance key only with the maintenance cost.
    static QList<SortKeyItem> KeyList(bool dayConstruct, bool maintenance);

    frmSort(const std::array<int16_t, 4>& keys, const std::array<int16_t, 4>& orders, bool dayConstruct,
            bool maintenance, QWidget* owner = nullptr);

    // -1 after OK (entries 1..3 of keys and orders replaced), 0 otherwise.
    static int ShowForm(std::array<int16_t, 4>& keys, std::array<int16_t, 4>& orders, bool dayConstruct,
                        bool maintenance, QWidget* owner = nullptr);

private:
    void select(int n, int16_t code, int16_t order);
    std::array<QComboBox*, 4> Combo1{};
    std::array<std::array<QRadioButton*, 2>, 4> Option{};
    std::array<int16_t, 4> keys_;
    std::array<int16_t, 4> orders_;
    bool ok_ = false;
};

} // namespace tervan
