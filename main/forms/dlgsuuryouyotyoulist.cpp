/*
 * Fills a two-column pick list from the catalog and hands the number in the chosen row back to the
 * caller. The constructor works on the sheet and grid inherited from SuuryouPickDialog, take()
 * turns the text of the cursor's row into a number, and ShowForm copies that number out once the
 * modal loop has ended.
 */
#include "main/forms/dlgsuuryouyotyoulist.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "main/quantity/picklists.h"

#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QLabel>

namespace tervan {

DlgSuuryouYotyouList::DlgSuuryouYotyouList(quantity::QuantityCatalog& catalog, int16_t mt_code, int16_t me_code,
                                           int16_t st_code, int16_t selectindex, const QString& kouhoumei,
                                           const QString& kikaku, QWidget* owner)
    : SuuryouPickDialog(2, owner)
{
    setObjectName(QStringLiteral("DlgSuuryouYotyouList"));
    grid::SheetModel& s = *sheet_;
    s.setText(1, 0, QStringLiteral("呼び名"));
    s.setText(2, 0, QStringLiteral("余長\n(mm)"));
    s.setRowHeight(grid::SheetModel::HeadingRow, 28);
    s.setColumnWidth(0, 4);
    s.setColumnWidth(1, 16);
    s.setColumnWidth(2, 8);

    auto* LblKouhou = new QLabel(quantity::KouhouLabel(kouhoumei), this);
    LblKouhou->setObjectName(QStringLiteral("LblKouhou"));
    auto* LblKikaku = new QLabel(quantity::KikakuLabel(kikaku), this);
    LblKikaku->setObjectName(QStringLiteral("LblKikaku"));

    const std::vector<quantity::YotyouRow> rows = catalog.YotyouRows(mt_code, me_code, st_code);
    s.setRowCount(int(rows.size()));
    s.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    s.setAlignment(2, grid::SheetModel::All, Qt::AlignRight | Qt::AlignVCenter);
    for (size_t n = 0; n < rows.size(); ++n) {
        // Sheet rows count from 1, with the headings in row 0, so rows[0] goes into row 1.
        s.setText(1, int(n + 1), rows[n].name);
        s.setText(2, int(n + 1), rows[n].remain);
    }
    placeCursor(1, selectindex);

    // The sum repeats the widths given to columns 0, 1 and 2 above; change them together, or the
    // grid no longer fits its columns.
    SprdKikaku->setFixedSize(SprdKikaku->widthToPixels(4 + 16 + 8) + 24, 280);
    auto* box = new QVBoxLayout(this);
    box->addWidget(LblKouhou);
    box->addWidget(LblKikaku);
    box->addWidget(SprdKikaku);
    box->addLayout(buttonRow());
    makeFixedDialog(*this, QStringLiteral("緊張余長の参照"));
}

bool DlgSuuryouYotyouList::take()
{
    // Without an active row there is nothing to convert: the user is told to choose one, and
    // yotyou_ keeps its value.
    if (activeRow() <= 0) {
        msg::MsgBox(MsgChooseRow, msg::vbInformation);
        return false;
    }
    yotyou_ = quantity::PickedValue(sheet_->text(2, activeRow()));
    return true;
}

bool DlgSuuryouYotyouList::ShowForm(quantity::QuantityCatalog& catalog, int16_t mt_code, int16_t me_code,
                                    int16_t st_code, int16_t selectindex, const QString& kouhoumei,
                                    const QString& kikaku, int32_t& yotyou, QWidget* owner)
{
    DlgSuuryouYotyouList dlg(catalog, mt_code, me_code, st_code, selectindex, kouhoumei, kikaku, owner);
    ui::showModal(dlg, formRegistry());
    // Written on both paths, so a cancel replaces the caller's old value with 0. As 0 can also be
    // a real pick, the return value is what tells the two apart.
    yotyou = dlg.result_ ? dlg.yotyou_ : 0;
    return dlg.result_;
}

} // namespace tervan
