/*
 * Asks the user to confirm a merge by showing the selected rows in one grid and the merged row in
 * a second grid below it. ShowForm builds the dialog on the stack, runs it modally and returns a
 * flag that the 統合 button sets. The constructor copies both lists, creates the sheets and their
 * views, and then calls Form_Load, which styles the views and fills the sheets. The final grid
 * sizes are worked out after that, because they depend on the column widths of the filled sheet.
 */
#include "main/forms/dlgsuuryoutougou.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "main/quantity/anctypemerge.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/grid/gridlimits.h"
#include "platform/grid/sheetmodel.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tervan {

namespace {

// The row heights the sheets give are in the grid unit of the layout; the
// view draws points, so the three heading rows and the data rows are given
// room for their lines.
void fitHeights(grid::SheetModel& s)
{
    s.setColumnWidth(0, 7.5); // room for "統合後"
    const int top = grid::SheetModel::HeadingRow;
    s.setRowHeight(top, 16);
    s.setRowHeight(top + 1, 16);
    s.setRowHeight(top + 2, 44);
    // Data rows count from 1. The sheet of selected rows is created with no rows, so this has to
    // run after FillMergeSheet, or the loop would find nothing to size.
    for (int r = 1; r <= s.rowCount(); ++r)
        s.setRowHeight(r, 17);
}

} // namespace

// The selected rows and the merged row, as the anchor-type grid shows them;
// nothing typed here is read back.
TV_GRID_LIMITS(mergeSelected, "DlgSuuryouTougou", "SprdList",
               {grid::ColumnLimit::text(1, 1), grid::ColumnLimit::number(2, 2, 0, 999, 0),
                grid::ColumnLimit::number(5, 5, 0, 9.9, 1), grid::ColumnLimit::number(7, 11, 0, 999.9, 1),
                grid::ColumnLimit::text(12, 12)})
TV_GRID_LIMITS(mergeResult, "DlgSuuryouTougou", "SprdAnchorInf",
               {grid::ColumnLimit::text(1, 1), grid::ColumnLimit::number(2, 2, 0, 999, 0),
                grid::ColumnLimit::number(5, 5, 0, 9.9, 1), grid::ColumnLimit::number(7, 11, 0, 999.9, 1),
                grid::ColumnLimit::text(12, 12)})

DlgSuuryouTougou::DlgSuuryouTougou(double ancLength, const QString& tendonText,
                                   const quantity::CDataAncTyouList& selected, const quantity::CDataAncTyouList& merged,
                                   QWidget* owner)
    : QDialog(owner), ancLength_(ancLength), tendonText_(tendonText)
{
    setObjectName(QStringLiteral("DlgSuuryouTougou"));
    selected_.Copy(selected);
    mergedList_.Copy(merged);

    list_ = std::make_unique<grid::SheetModel>(12, 0);
    merged_ = std::make_unique<grid::SheetModel>(12, 1);

    auto* label2 = new QLabel(QStringLiteral("【選択データ】"), this);
    label2->setObjectName(QStringLiteral("Label1_2"));
    SprdList = new ui::SheetView(this);
    SprdList->setObjectName(QStringLiteral("SprdList"));
    SprdList->setSheet(list_.get());
    auto* arrow = new QLabel(QStringLiteral("↓"), this);
    arrow->setObjectName(QStringLiteral("Label2"));
    arrow->setAlignment(Qt::AlignCenter);
    SprdAnchorInf = new ui::SheetView(this);
    SprdAnchorInf->setObjectName(QStringLiteral("SprdAnchorInf"));
    SprdAnchorInf->setSheet(merged_.get());
    auto* note = new QLabel(
        QStringLiteral("※反力体等厚さ(m)および各削孔土質(m)は、本数を重みとした加重平均値となります。"), this);
    note->setObjectName(QStringLiteral("Label1_1"));
    auto* OKButton = new QPushButton(QStringLiteral("統合"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    auto* CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    // Must come after both views have their sheets, since it styles the views and fills the
    // sheets, and before the width sum below, which reads the column widths.
    Form_Load();

    int gridWidth = 4;
    // Covers column 0, which holds the row headings, as well as the 12 data columns. A column
    // whose width is not positive is counted as 64 pixels.
    for (int c = 0; c <= list_->columnCount(); ++c)
        gridWidth += list_->columnWidth(c) > 0 ? SprdList->widthToPixels(list_->columnWidth(c)) : 64;
    SprdList->setFixedSize(gridWidth + 18, ui::twipsToPixels(3255));
    // Same width as the list, so that the columns of the two grids can line up. The height is that
    // of one data row, 17 as set in fitHeights, plus 6 pixels, so there is room for the merged row
    // alone.
    SprdAnchorInf->setFixedSize(gridWidth + 18, SprdAnchorInf->heightToPixels(17) + 6);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addWidget(OKButton);
    bottom->addWidget(CancelButton);
    auto* box = new QVBoxLayout(this);
    box->addWidget(label2);
    box->addWidget(SprdList);
    box->addWidget(arrow);
    box->addWidget(SprdAnchorInf);
    box->addLayout(bottom);
    makeFixedDialog(*this, QStringLiteral("アンカータイプの統合"));

    connect(OKButton, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            // Set before accept() ends the modal loop; キャンセル and the close box leave it false.
            result_ = true;
            accept();
        });
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

DlgSuuryouTougou::~DlgSuuryouTougou()
{
    // The sheets are members and are destroyed before the QWidget base deletes its child views, so
    // the views must let go of them here or they would be left pointing at freed memory.
    SprdList->setSheet(nullptr);
    SprdAnchorInf->setSheet(nullptr);
}

void DlgSuuryouTougou::Form_Load()
{
    ui::CommonControl::SetSpreadStyle(*SprdList);
    ui::CommonControl::SetSpreadStyle(*SprdAnchorInf);
    SprdList->setLockBackColor(ui::rgb(255, 255, 221));
    SprdAnchorInf->setLockBackColor(ui::rgb(234, 254, 218));

    quantity::FillMergeSheet(*list_, selected_, tendonText_, true);
    quantity::FillMergeSheet(*merged_, mergedList_, tendonText_, false);
    fitHeights(*list_);
    fitHeights(*merged_);
}

bool DlgSuuryouTougou::ShowForm(double ancLength, const QString& tendonText,
                                const quantity::CDataAncTyouList& selected, const quantity::CDataAncTyouList& merged,
                                QWidget* owner)
{
    DlgSuuryouTougou dlg(ancLength, tendonText, selected, merged, owner);
    ui::showModal(dlg, formRegistry());
    return dlg.result_;
}

} // namespace tervan
