#pragma once
// "許容ひび割れ幅": the allowable crack width of the frames by the corrosion
// environment of the steel, shown for reading only.

#include "platform/grid/sheetmodel.h"

#include <QDialog>

namespace kovo {

class DlgHibiwareHaba : public QDialog {
    Q_OBJECT
public:
    explicit DlgHibiwareHaba(QWidget* parent = nullptr);

    // Shows the dialog modally.
    void ShowForm();

    const grid::SheetModel& values() const { return values_; }

private:
    grid::SheetModel values_;
};

} // namespace kovo
