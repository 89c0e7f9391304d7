#pragma once
// The steel tables of the reaction structures: deformed bars (frmKozai1),
// H-sections (frmKozai2), channels (frmKozai3), equal-leg (frmKozai4) and
// unequal-leg angles (frmKozai5), each opened for editing only. The
// H-section and channel editors add a row through frmAddData and delete the
// active row while more than the minimum rows remain.

#include "reaction/forms/tableeditor.h"

#include <QList>

#include <cstdint>

class QGroupBox;

namespace ui {
class NumberBox;
}

namespace kovo {

class frmKozai : public TableEditor {
    Q_OBJECT
public:
    // 1 bars, 2 H-sections, 3 channels, 4 equal-leg, 5 unequal-leg angles.
    explicit frmKozai(int16_t index, QWidget* parent = nullptr);

    void Prepare();
    void ShowForm();

    void cmdAdd_Click();
    void cmdDel_Click();

protected:
    // The bar names are checked before the save is asked for.
    void onOk() override;

private:
    int16_t index_;
};

#define KOVO_KOZAI_FORM(Name, Index)                                                                                   \
    class Name final : public frmKozai {                                                                               \
    public:                                                                                                            \
        explicit Name(QWidget* parent = nullptr) : frmKozai(Index, parent) {}                                          \
    };
KOVO_KOZAI_FORM(frmKozai1, 1)
KOVO_KOZAI_FORM(frmKozai2, 2)
KOVO_KOZAI_FORM(frmKozai3, 3)
KOVO_KOZAI_FORM(frmKozai4, 4)
KOVO_KOZAI_FORM(frmKozai5, 5)
#undef KOVO_KOZAI_FORM

// "データ追加": the values of a new H-section (boxes 0-12) or channel (boxes
// 13-24) row, appended to the caller's sheet on OK.
class frmAddData : public QDialog {
    Q_OBJECT
public:
    // channel: the caller is the channel editor.
    frmAddData(grid::SheetModel& target, bool channel, QWidget* parent = nullptr);

    void cmdOk_Click();

private:
    grid::SheetModel& target_;
    bool channel_;
    QList<ui::NumberBox*> boxes_;
    QStringList items_; // each box's item, as its label names it
};

} // namespace kovo
