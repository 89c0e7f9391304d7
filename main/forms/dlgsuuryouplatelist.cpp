/*
 * Lists the plate sizes of one method and returns the edge and thickness of the row picked. The
 * constructor loads the plate types into CmbPlateType and the rows of the first one into the grid;
 * choosing another type runs SetPlateList again. The base class tracks the active row, from which
 * take() reads U_ and t_, and ShowForm hands these to the caller.
 */
#include "main/forms/dlgsuuryouplatelist.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "main/quantity/picklists.h"

#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

namespace tervan {

DlgSuuryouPlateList::DlgSuuryouPlateList(quantity::QuantityCatalog& catalog, int16_t mt_code, int16_t me_code,
                                         int16_t st_code, int16_t selectindex, const QString& kouhoumei,
                                         QWidget* owner)
    : SuuryouPickDialog(3, owner), catalog_(catalog), mt_code_(mt_code), me_code_(me_code), st_code_(st_code)
{
    setObjectName(QStringLiteral("DlgSuuryouPlateList"));
    grid::SheetModel& s = *sheet_;
    s.setText(1, 0, QStringLiteral("呼び名"));
    s.setText(2, 0, QStringLiteral("プレート辺長\n(mm)"));
    s.setText(3, 0, QStringLiteral("プレート厚さ\n(mm)"));
    s.setRowHeight(grid::SheetModel::HeadingRow, 28);
    s.setColumnWidth(0, 4);
    s.setColumnWidth(1, 16);
    s.setColumnWidth(2, 11);
    s.setColumnWidth(3, 11);

    auto* LblKouhou = new QLabel(kouhoumei, this);
    LblKouhou->setObjectName(QStringLiteral("LblKouhou"));
    CmbPlateType = new QComboBox(this);
    CmbPlateType->setObjectName(QStringLiteral("CmbPlateType"));
    CmbPlateType->setMinimumWidth(200);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("プレート種別　："), this));
    typeRow->addWidget(CmbPlateType, 1);

    // Plate types of the method; the first one's rows are shown.
    CmbPlateType->addItems(catalog_.PlateTypeNames(mt_code_, me_code_));
    if (CmbPlateType->count() > 0) {
        CmbPlateType->setCurrentIndex(0);
        // Called directly because activated is emitted only when the user chooses an entry, not by
        // setCurrentIndex. The rows must be in the grid before placeCursor below, which treats a
        // selectindex above the row count as no row at all.
        SetPlateList(0);
    }
    placeCursor(1, selectindex);
    connect(CmbPlateType, &QComboBox::activated, this,
            [this](int position) { ui::guard(this, [this, position] { SetPlateList(position); }); });

    // The sum repeats the widths of columns 0 to 3 set above, 42 in all; change both together.
    SprdKikaku->setFixedSize(SprdKikaku->widthToPixels(4 + 16 + 11 + 11) + 24, 280);
    auto* box = new QVBoxLayout(this);
    box->addWidget(LblKouhou);
    box->addLayout(typeRow);
    box->addWidget(SprdKikaku);
    box->addLayout(buttonRow());
    makeFixedDialog(*this, QStringLiteral("プレート規格の参照"));
}

// Refills the grid for the plate type at this combo position. The row is remembered before the
// rows are replaced; entry n of the list goes to sheet row n + 1.
void DlgSuuryouPlateList::SetPlateList(int position)
{
    grid::SheetModel& s = *sheet_;
    const std::vector<quantity::PlateRow> rows = catalog_.PlateRows(mt_code_, me_code_, st_code_, position);
    const int active = activeRow();
    s.setRowCount(int(rows.size()));
    s.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    s.setAlignment(2, grid::SheetModel::All, Qt::AlignRight | Qt::AlignVCenter);
    s.setAlignment(3, grid::SheetModel::All, Qt::AlignRight | Qt::AlignVCenter);
    for (size_t n = 0; n < rows.size(); ++n) {
        s.setText(1, int(n + 1), rows[n].name);
        s.setText(2, int(n + 1), rows[n].edge);
        s.setText(3, int(n + 1), rows[n].thickness);
    }
    // The cursor stays on its row when the other plate type is shown.
    if (active >= 1)
        placeCursor(1, active);
}

// Without an active row the user gets a message and false keeps the dialog open. Otherwise columns
// 2 and 3 of that row give the edge and the thickness.
bool DlgSuuryouPlateList::take()
{
    if (activeRow() <= 0) {
        msg::MsgBox(MsgChooseRow, msg::vbInformation);
        return false;
    }
    U_ = quantity::PickedValue(sheet_->text(2, activeRow()));
    t_ = quantity::PickedValue(sheet_->text(3, activeRow()));
    return true;
}

bool DlgSuuryouPlateList::ShowForm(quantity::QuantityCatalog& catalog, int16_t mt_code, int16_t me_code,
                                   int16_t st_code, int16_t selectindex, const QString& kouhoumei, int32_t& U,
                                   int32_t& t, QWidget* owner)
{
    DlgSuuryouPlateList dlg(catalog, mt_code, me_code, st_code, selectindex, kouhoumei, owner);
    ui::showModal(dlg, formRegistry());
    // Both outputs are written on either outcome, so a caller that wants to keep its old values
    // after a cancel must test the return value first.
    U = dlg.result_ ? dlg.U_ : 0;
    t = dlg.result_ ? dlg.t_ : 0;
    return dlg.result_;
}

} // namespace tervan
