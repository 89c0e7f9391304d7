#pragma once
// cdlgSort: the choice of the order of the result table, calculation order
// ("アンカー傾角優先") or anchor-kind order ("アンカー種別優先"). "OK" with a new
// order sets the sort mode and runs the rebuild the result form gives.

#include <QDialog>

#include <functional>

namespace lumo {

class cdlgSort : public QDialog {
    Q_OBJECT
public:
    cdlgSort(std::function<void()> rebuild, QWidget* owner = nullptr);

private:
    void onOK();

    std::function<void()> rebuild_;
};

} // namespace lumo
