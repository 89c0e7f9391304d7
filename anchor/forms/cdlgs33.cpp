/*
 * Shows four safety factors in a small grid that serves two jobs, chosen once from pintCallMode
 * when the dialog is built. In mode 1 the grid is locked, a click copies a factor into the entry
 * box, and OK stores the box's number in the anchor record. In any other mode the box is hidden,
 * each edit is checked into a working copy, and OK checks that copy as a whole before saving it.
 * SafetyFactorCell links a grid position to its member of the copy, and a null result marks a cell
 * without a factor.
 */
#include "anchor/forms/cdlgs33.h"

#include "anchor/criteria/basancini.h"
#include "anchor/criteria/factortables.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cellpicture.h"
#include "anchor/forms/criteriadialog.h"
#include "anchor/forms/formregistry.h"
#include "common/vb/vbformat.h"
#include "platform/grid/gridlimits.h"
#include "ui/twips.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/textbox.h"

#include <QPushButton>

namespace lumo {

// Safety factors 1.0 to 9.9 with one decimal; an emptied cell is refused.
// (The cells take 0.1 to 9.9; the dialog refuses what is below 1.0.)
TV_GRID_LIMITS(safetyFactorGrid, "cdlgS33", "sprValue",
               {grid::ColumnLimit::number(4, 4, 1.0, 9.9, 1).rows(1, 3).required().lockedInSomeStates(),
                grid::ColumnLimit::number(6, 6, 1.0, 9.9, 1).rows(3, 3).required().lockedInSomeStates()});

// Builds the grid as for editing, then adapts it to the mode, and connects the signals last.
cdlgS33::cdlgS33(QWidget* owner) : QDialog(owner), sheet_(6, 3)
{
    setUpCriteriaDialog(*this, QStringLiteral("cdlgS33"), QStringLiteral("設計安全率"), 6240, 2925);
    mode_ = state().pintCallMode;
    surface_ = new CellPicture(this);
    // Wide enough for the reference line.
    placeTwips(*surface_, 0, 0, 6240, 2925);

    sheet_.setColumnHidden(0, true);
    sheet_.setBlockSelectAllowed(false);
    sprValue = new ui::SheetView(surface_);
    sprValue->setObjectName(QStringLiteral("sprValue"));
    sprValue->setSheet(&sheet_);
    sprValue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sprValue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeTwips(*sprValue, 420, 270, 4650, 1155);
    ui::CommonControl::SetSpreadStyle(*sprValue);

    imTxtValue = new ui::TextBox(surface_);
    imTxtValue->setObjectName(QStringLiteral("imTxtValue"));
    imTxtValue->setAlignment(Qt::AlignRight);
    placeTwips(*imTxtValue, 0, 0, 765, 285);
    auto* ok = criteriaButton(*surface_, QStringLiteral("OKButton"), QStringLiteral("OK"), 3150, 2400);
    auto* cancel = criteriaButton(*surface_, QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), 4470, 2400);

    // The table.
    filling_ = true;
    // Every cell starts as a locked label. The four factor cells are opened further down, so this
    // blanket setting has to come first.
    sheet_.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    sheet_.setBackColor(grid::SheetModel::All, grid::SheetModel::All, LabelCellColor);
    sheet_.setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
    sheet_.setAlignment(grid::SheetModel::All, grid::SheetModel::All, Qt::AlignCenter);
    sheet_.setText(1, 0, QStringLiteral("　　"));
    sheet_.joinCells({1, 0, 3, 0});
    sheet_.setText(4, 0, QStringLiteral("安全率"));
    sheet_.joinCells({4, 0, 6, 0});
    sheet_.setText(1, 1, QStringLiteral("ランクB"));
    sheet_.joinCells({1, 1, 2, 1});
    sheet_.setText(1, 2, QStringLiteral("ランクA"));
    // The numbers are left, top, right, bottom: column 1, rows 2 to 3, so rank A spans its normal
    // and seismic rows.
    sheet_.joinCells({1, 2, 1, 3});
    sheet_.setText(2, 2, QStringLiteral("(常時)"));
    sheet_.setText(2, 3, QStringLiteral("(地震時)"));
    for (int row = 1; row <= 3; ++row)
        sheet_.setText(3, row, QStringLiteral(" Tug /"));
    // Only row 3 holds a range, with one factor in column 4 and the other in column 6 around "～";
    // rows 1 and 2 have one factor each and leave the joined cells blank.
    sheet_.joinCells({5, 1, 6, 1});
    sheet_.joinCells({5, 2, 6, 2});
    sheet_.setText(5, 3, QStringLiteral("～"));
    copy_ = state().criteria.pusrSK3;
    // Each point is column, then row.
    const QPoint values[] = {{4, 1}, {4, 2}, {4, 3}, {6, 3}};
    for (const QPoint& c : values) {
        sheet_.setCellType(c.x(), c.y(), grid::CellType::Number);
        sheet_.setBackColor(c.x(), c.y(), grid::DefaultColor);
        sheet_.setLocked(c.x(), c.y(), false);
        sheet_.setDecimals(c.x(), c.y(), 1);
        sheet_.setNumberRange(c.x(), c.y(), 0.1, 9.9);
        // The result is dereferenced unchecked, so a cell added to the list above needs a member
        // in SafetyFactorCell too.
        sheet_.setText(c.x(), c.y(), vb::CStr(*criteria::SafetyFactorCell(copy_, c.x(), c.y())));
    }
    // Columns count from 1; the leading 0 only fills the place of the hidden column 0.
    const double widths[] = {0, 8, 9, 7, 6, 3, 6};
    for (int col = 1; col <= 6; ++col)
        sheet_.setColumnWidth(col, widths[col]);
    // The height set next is in points: at 96 dpi, 270 twips are 18 pixels, and 18 * 72 / 96 gives
    // 13.5.
    compactRows(*sprValue);
    // Rows a little higher than the other criteria grids: "(常時)" and
    // "Tug /" reach above and below the usual pitch.
    sheet_.setRowHeight(grid::SheetModel::All, ui::twipsToPixels(270) * 72.0 / sprValue->logicalDpiY());
    // Has to follow the column widths and the row height, since the view is fitted to them.
    fitGridToCells(*sprValue);
    sheet_.setActiveCell(4, 1);
    filling_ = false;

    basDraw::SetCellMetrics(*surface_, 60);
    basDraw::PrintCellText(*surface_, 2, 6.5f, QStringLiteral("参考文献："), NoColor, NoColor, NoColor);
    basDraw::PrintCellText(*surface_, 12, 6.5f, copy_.strBunken[0], NoColor, NoColor, NoColor);
    basDraw::PrintCellText(*surface_, 27, 7.5f, copy_.strBunken[1], NoColor, NoColor, NoColor);
    if (mode_ != 1) {
        imTxtValue->hide();
    } else {
        // Locks the four factor cells again that were opened above; onClicked still reads them.
        sheet_.setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
        // Slot 0 is used whatever the unit system, here and in onOK, as a safety factor has no
        // unit.
        lastValid_ = vb::RoundByFormat(state().entry.pusrAnc.usrCond[0].sngDSafetyFac, QStringLiteral("0.0"));
        // A factor that rounds to 0.0, such as 0 or 0.04, leaves the box empty instead of showing
        // a zero.
        if (lastValid_ > 0)
            imTxtValue->setText(basAnchor::FormatAlign(lastValid_, QStringLiteral("0.0"), 1, 1));
        basDraw::PrintCellText(*surface_, 4, 8.2f, QStringLiteral("Fs ＝"), NoColor, NoColor, NoColor);
        CellPlacedControl box(*imTxtValue);
        basDraw::MoveToCell(*surface_, box, 11, 8, 0);
        ok->setText(QStringLiteral("代入"));
        imTxtValue->setFocus();
    }

    connect(sprValue, &ui::SheetView::changed, this,
            [this](int col, int row) { ui::guard(this, [&] { onChanged(col, row); }); });
    connect(sprValue, &ui::SheetView::clicked, this,
            [this](int col, int row) { ui::guard(this, [&] { onClicked(col, row); }); });
    connect(imTxtValue, &ui::EntryBox::validate, this,
            [this](bool* cancelLeave) { ui::guard(this, [&] { *cancelLeave = !leaveBox(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

// Takes an edited cell into the working copy or puts the old factor back. copy_ therefore holds no
// refused value, which onOK relies on when it checks only the order.
void cdlgS33::onChanged(int col, int row)
{
    if (filling_ || mode_ == 1)
        return;
    sheet_.setActiveCell(col, row);
    float* member = criteria::SafetyFactorCell(copy_, col, row);
    float value = 0;
    // An entry of 0.5 fits the cell's own range of 0.1 to 9.9 but is refused here, being below
    // 1.0.
    if (!criteria::CheckSafetyFactorCell(sheet_.text(col, row), value)) {
        // The cell gets the working copy's value back.
        if (member) {
            // filling_ keeps the restoring setText from being handled as another edit.
            filling_ = true;
            sheet_.setText(col, row, vb::CStr(*member));
            filling_ = false;
        }
        sprValue->setFocus();
        return;
    }
    if (member)
        *member = value;
}

// Pick mode only. Clicks on the heading row, which is row 0, are ignored.
void cdlgS33::onClicked(int col, int row)
{
    if (mode_ != 1 || col < 1 || row < 1)
        return;
    sheet_.setActiveCell(col, row);
    // A click on a label moves the active cell but leaves the box and its fallback value alone.
    if (!criteria::SafetyFactorCell(copy_, col, row))
        return;
    // The picked factor is what a refused entry in the box falls back to,
    // as it is in the other picking dialogs.
    const float v = basAnchor::ValSng(sheet_.text(col, row));
    lastValid_ = vb::RoundByFormat(v, QStringLiteral("0.0"));
    imTxtValue->setText(basAnchor::FormatAlign(v, QStringLiteral("0.0"), 1, 1));
}

// The fallback passed in is the record's factor at opening, the last clicked factor, or the value
// left by the previous call.
bool cdlgS33::leaveBox()
{
    const criteria::EntryLeave r = criteria::LeaveEntry(criteria::SafetyFactorRule(), imTxtValue->text(), lastValid_);
    lastValid_ = r.value;
    imTxtValue->setText(r.text);
    if (!r.accepted)
        imTxtValue->setFocus();
    return r.accepted;
}

void cdlgS33::onOK()
{
    if (mode_ == 1) {
        if (!leaveBox())
            return;
        const float v = basAnchor::ValSng(imTxtValue->text());
        state().entry.pusrAnc.usrCond[0].sngDSafetyFac = v;
        // Formatted afresh with other alignment arguments (2, 2) than the box uses (1, 1), so
        // ShowForm returns this text and not the box's.
        pickedText_ = basAnchor::FormatAlign(v, QStringLiteral("0.0"), 2, 2);
        picked_ = true;
        accept();
        return;
    }
    // onChanged sees one cell at a time; how the factors stand to each other can only be checked
    // here. A message keeps the dialog open.
    const QString order = criteria::SafetyOrderMessage(copy_);
    if (!order.isEmpty()) {
        msg::MsgBox(order, msg::vbOKOnly | msg::vbExclamation, QStringLiteral("入力エラー"));
        return;
    }
    if (criteria::SaveCriteria(&basAncIni::WriteSK3, copy_, state().criteria.pusrSK3))
        accept();
}

// The result is true only after "代入": in edit mode picked_ is never set, so even a successful save
// returns false.
bool cdlgS33::ShowForm(QWidget* owner, QString* boxText)
{
    cdlgS33 dlg(owner);
    ui::showModal(dlg, formRegistry());
    if (dlg.picked_ && boxText)
        *boxText = dlg.pickedText_;
    return dlg.picked_;
}

} // namespace lumo
