/*
 * Runs the grid, cursor and buttons common to the pick lists. Cursor moves and clicks in the view
 * update activeRow_ and then go to the virtual cursorMoved(), while placeCursor() sets the row
 * from code. Derived classes must fill sheet_ before calling placeCursor(), which checks the row
 * against rowCount().
 */
#include "main/forms/dlgsuuryoupick.h"

#include "platform/grid/sheetmodel.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>

namespace tervan {

SuuryouPickDialog::SuuryouPickDialog(int columns, QWidget* owner) : QDialog(owner)
{
    sheet_ = std::make_unique<grid::SheetModel>(columns, 0);
    sheet_->setBlockSelectAllowed(false);
    SprdKikaku = new ui::SheetView(this);
    SprdKikaku->setObjectName(QStringLiteral("SprdKikaku"));
    SprdKikaku->setSheet(sheet_.get());
    ui::CommonControl::SetSpreadStyle(*SprdKikaku);
    // The test for activeRow_ == 0 lets the first pick count even if the view reports the same
    // cell as old and new. Heading cells are ignored.
    connect(SprdKikaku, &ui::SheetView::leaveCell, this, [this](int col, int row, int newCol, int newRow, bool*) {
        ui::guard(this, [&] {
            if ((newCol != col || newRow != row || activeRow_ == 0) && newCol >= 0 && newRow >= 1) {
                activeRow_ = newRow;
                cursorMoved(newCol, newRow);
            }
        });
    });
    // Catches a click on a row that leaveCell has not already recorded; a row recorded there is
    // not handled twice.
    connect(SprdKikaku, &ui::SheetView::clicked, this, [this](int col, int row) {
        ui::guard(this, [&] {
            if (row >= 1 && col >= 0 && row != activeRow_) {
                activeRow_ = row;
                cursorMoved(col, row);
            }
        });
    });
}

// The view is a child widget and outlives sheet_, so it must let go first.
SuuryouPickDialog::~SuuryouPickDialog() { SprdKikaku->setSheet(nullptr); }

void SuuryouPickDialog::placeCursor(int col, int row)
{
    if (row >= 1 && row <= sheet_->rowCount()) {
        sheet_->setActiveCell(std::max(col, 1), row);
        activeRow_ = row;
        return;
    }
    // No row yet: the grid shows no cursor until the user picks one.
    activeRow_ = 0;
    if (SprdKikaku->selectionModel())
        SprdKikaku->selectionModel()->clear();
}

QHBoxLayout* SuuryouPickDialog::buttonRow()
{
    auto* ok = new QPushButton(QStringLiteral("代入"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(ok, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            // result_ is set only once take() has accepted the input; otherwise the dialog stays
            // open.
            if (take()) {
                result_ = true;
                accept();
            }
        });
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace tervan
