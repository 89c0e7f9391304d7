/*
 * Shows the skin friction of an anchor body as one table of lower and upper values per ground
 * type, either to edit the table or to pick a single value. The constructor copies the table into
 * copy_, and drawTable writes the titles and then calls fillValues for the numbers. In edit mode
 * onChanged writes each edit to copy_, and onOK checks and saves that copy. In pick mode the sheet
 * is locked, a click or typing sets lastValid_ through the entry box, and onOK stores the number
 * in the anchor entry in state().
 */
#include "anchor/forms/cdlgs31.h"

#include "anchor/criteria/basancini.h"
#include "anchor/criteria/criteriaentry.h"
#include "anchor/criteria/frictiontable.h"
#include "anchor/criteria/storedranges.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cellpicture.h"
#include "anchor/forms/criteriadialog.h"
#include "anchor/forms/formregistry.h"
#include "common/vb/vbformat.h"
#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/textbox.h"

#include <QLabel>
#include <QPushButton>

namespace lumo {

namespace {

const QString Item = QStringLiteral("周面摩擦抵抗");

// The one rule for the box. The constructor, onClicked and leaveBox all take it from here, so the
// first text, a picked value and a typed value follow the same pattern for the unit.
criteria::EntryRule boxRule(int unit)
{
    return criteria::StressEntryRule(Item, unit, 2);
}

QString numberText(float v)
{
    return vb::Format(v, QStringLiteral("0.00"));
}

} // namespace

// Builds the widgets, then loads. copy_ must be set before drawTable, which reads the N values,
// the cohesion factor and the friction values from it. The mode branch comes after that because
// filling the table unlocks all its cells.
cdlgS31::cdlgS31(QWidget* owner) : QDialog(owner), sheet_(6, 16)
{
    setUpCriteriaDialog(*this, QStringLiteral("cdlgS31"), QStringLiteral("アンカー体の周面摩擦抵抗"), 6300, 5955);
    mode_ = state().pintCallMode;
    unit_ = state().pintUnit;

    picArea = new CellPicture(this);
    picArea->setObjectName(QStringLiteral("picArea"));
    // Wide enough for the reference line.
    placeTwips(*picArea, 60, 30, 6165, 5265);

    sheet_.setHeadingRowCount(0);
    sheet_.setColumnHidden(0, true);
    sheet_.setBlockSelectAllowed(false);
    sprValue = new ui::SheetView(picArea);
    sprValue->setObjectName(QStringLiteral("sprValue"));
    sprValue->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*sprValue);
    sprValue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sprValue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeTwips(*sprValue, 300, 240, 3915, 3930);

    lblUnit = new QLabel(picArea);
    lblUnit->setObjectName(QStringLiteral("lblUnit"));
    placeTwips(*lblUnit, 4260, 300, 1155, 255);
    auto* label1 = new QLabel(QStringLiteral("(ｃは粘着力)"), picArea);
    label1->setObjectName(QStringLiteral("Label1"));
    placeTwips(*label1, 4260, 3990, 1200, 255);

    imTxtValue = new ui::TextBox(picArea);
    imTxtValue->setObjectName(QStringLiteral("imTxtValue"));
    imTxtValue->setAlignment(Qt::AlignRight);
    placeTwips(*imTxtValue, 0, 0, 765, 285);

    OKButton = criteriaButton(*this, QStringLiteral("OKButton"), QStringLiteral("OK"), 3480, 5460);
    auto* cancel = criteriaButton(*this, QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), 4860, 5460);

    // Loading.
    basDraw::SetCellMetrics(*picArea, 60);
    // Edits go to this copy; the criteria in state() stay as they are until onOK saves, so a
    // cancel needs no undoing.
    copy_ = state().criteria.pusrSK1;
    drawTable();
    // Beside the table's last row, the cohesive soil whose c it explains:
    // the table is only as tall as its rows, and the label left at its
    // designed top would stand on the reference printed below the table.
    label1->move(label1->x(), sprValue->geometry().bottom() + 1 - label1->height());
    if (mode_ != 1) {
        imTxtValue->hide();
    } else {
        // Must follow drawTable: its last step, fillValues, unlocks the whole sheet.
        sheet_.setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
        basDraw::PrintCellText(*picArea, 4, 20.8f, QStringLiteral("τ ＝"), NoColor, NoColor, NoColor);
        basDraw::PrintCellText(*picArea, 20, 20.8f, criteria::StressUnitPrint(unit_), NoColor, NoColor, NoColor);
        const criteria::EntryRule rule = boxRule(unit_);
        // Starts from the anchor's own value in the slot of the current unit, 1 when unit_ is 1
        // and otherwise 0. It is rounded to the box's pattern so that the kept number and the
        // shown text agree from the start.
        lastValid_ = vb::RoundByFormat(state().entry.pusrAnc.usrCond[size_t(unit_ == 1)].sngResFri, rule.pattern);
        imTxtValue->setText(criteria::EntryText(rule, lastValid_));
        // Positions the box in the same cell units as the printed text, between the sign printed
        // at column 4 and the unit printed at column 20.
        CellPlacedControl box(*imTxtValue);
        basDraw::MoveToCell(*picArea, box, 11, 20.6f, 0);
        OKButton->setText(QStringLiteral("代入"));
        imTxtValue->setFocus();
    }

    connect(sprValue, &ui::SheetView::changed, this,
            [this](int col, int row) { ui::guard(this, [&] { onChanged(col, row); }); });
    connect(sprValue, &ui::SheetView::clicked, this,
            [this](int col, int row) { ui::guard(this, [&] { onClicked(col, row); }); });
    connect(imTxtValue, &ui::EntryBox::validate, this,
            [this](bool* cancel) { ui::guard(this, [&] { *cancel = !leaveBox(); }); });
    connect(OKButton, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

// Writes the fixed part of the table and sets its size, then leaves the numbers to fillValues. All
// cells start as static labels, so a cell that fillValues does not touch cannot be edited.
void cdlgS31::drawTable()
{
    filling_ = true;
    auto label = [this](int col, int row, const QString& text) {
        sheet_.setText(col, row, text);
    };
    sheet_.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    sheet_.setBackColor(grid::SheetModel::All, grid::SheetModel::All, LabelCellColor);
    sheet_.setAlignment(grid::SheetModel::All, grid::SheetModel::All, Qt::AlignCenter);
    label(1, 1, QStringLiteral("地盤種類"));
    label(4, 1, QStringLiteral("摩擦抵抗"));
    sheet_.joinCells({1, 1, 3, 1});
    sheet_.joinCells({4, 1, 6, 1});
    label(1, 2, QStringLiteral("岩盤"));
    // Blocks are given as first column, first row, last column, last row: the rock title covers
    // columns 1 and 2 of rows 2 to 5, beside the four rock names in column 3.
    sheet_.joinCells({1, 2, 2, 5});
    const QString rocks[] = {QStringLiteral("硬　岩"), QStringLiteral("軟　岩"), QStringLiteral("風化岩"),
                             QStringLiteral("土　丹")};
    for (int i = 0; i < 4; ++i)
        label(3, 2 + i, rocks[i]);
    const struct {
        int row;
        QString name;
    } soils[] = {{6, QStringLiteral("砂礫")}, {11, QStringLiteral("砂")}};
    // Each soil takes five rows, one for each N value: gravel rows 6 to 10, sand rows 11 to 15.
    // Both read the same five entries of intN.
    for (const auto& s : soils) {
        label(1, s.row, s.name);
        label(2, s.row, QStringLiteral("Ｎ値"));
        sheet_.joinCells({1, s.row, 1, s.row + 4});
        sheet_.joinCells({2, s.row, 2, s.row + 4});
        for (int i = 0; i < 5; ++i)
            label(3, s.row + i, QString::number(copy_.intN[size_t(i)]));
    }
    // Column 5 is the dash between the lower value in column 4 and the upper value in column 6,
    // for all rows that hold a range.
    for (int row = 2; row <= 15; ++row)
        label(5, row, QStringLiteral("～"));
    label(1, 16, QStringLiteral("粘性土"));
    sheet_.joinCells({1, 16, 3, 16});
    // Cohesive soil has no range but a factor of c: a stored 0.5 reads 0.5c. It is a joined label,
    // so it can be neither edited nor picked here.
    label(4, 16, vb::Format(copy_.sngCohesion, QStringLiteral("0.0")) + QStringLiteral("c"));
    sheet_.joinCells({4, 16, 6, 16});
    // Indexed by column number; the first entry only fills the place of the hidden column 0.
    const double widths[] = {0, 5, 5, 7, 7, 3, 7};
    for (int col = 1; col <= 6; ++col)
        sheet_.setColumnWidth(col, widths[col]);
    // Rows first, since the grid is then fitted to the height they take. The constructor relies on
    // this when it lines up the label about c with the bottom of the grid.
    compactRows(*sprValue);
    fitGridToCells(*sprValue);
    sheet_.setActiveCell(4, 2);
    filling_ = false;
    fillValues();
}

// Lower and upper skin friction of each ground, N/mm2, 0.01 to 9.999 (the
// range of the friction file's SI entries).
static const criteria::StoredNumber& friction()
{
    // One entry of the friction file supplies the limits for all value cells, both in the
    // declaration below and in fillValues, so the two cannot drift apart.
    return criteria::storedNumber("SK_1.ini", "岩盤SI", "硬岩");
}

// Two ranges because column 5 between them holds the dash. Rows 2 to 15 leave out the title row
// and the cohesive soil in row 16.
TV_GRID_LIMITS(skinFrictionGrid, "cdlgS31", "sprValue",
               {grid::ColumnLimit::number(4, 4, criteria::editorMinimum(friction()),
                                          criteria::editorMaximum(friction()), 2)
                    .rows(2, 15)
                    .named("摩擦抵抗")
                    .lockedInSomeStates(),
                grid::ColumnLimit::number(6, 6, criteria::editorMinimum(friction()),
                                          criteria::editorMaximum(friction()), 2)
                    .rows(2, 15)
                    .named("摩擦抵抗")
                    .lockedInSomeStates()});

// Turns the 28 value cells, columns 4 and 6 of rows 2 to 15, into number cells showing copy_. The
// pointer from FrictionCell is used unchecked, so these loops must stay on cells for which it has
// a member.
void cdlgS31::fillValues()
{
    filling_ = true;
    sheet_.setRedraw(false);
    for (int row = 2; row <= 15; ++row) {
        for (int col : {4, 6}) {
            sheet_.setCellType(col, row, grid::CellType::Number);
            sheet_.setBackColor(col, row, grid::DefaultColor);
            sheet_.setDecimals(col, row, 2);
            sheet_.setNumberRange(col, row, criteria::editorMinimum(friction()), criteria::editorMaximum(friction()));
            sheet_.setAlignment(col, row, Qt::AlignRight | Qt::AlignVCenter);
            // This table shows 0 as a number, not as an empty cell.
            sheet_.setText(col, row, numberText(*criteria::FrictionCell(copy_, col, row)));
        }
    }
    lblUnit->setText(QStringLiteral("(N/mm2)"));
    // Unlocks the labels too, but they stay static cells. Pick mode depends on its own lock being
    // set after this call.
    sheet_.setLocked(grid::SheetModel::All, grid::SheetModel::All, false);
    sheet_.setRedraw(true);
    basDraw::PrintCellText(*picArea, 3, 17.5f, QStringLiteral("参考文献："), NoColor, NoColor, NoColor);
    basDraw::PrintCellText(*picArea, 13, 17.5f, copy_.strBunken[1][0], NoColor, NoColor, NoColor);
    basDraw::PrintCellText(*picArea, 27, 18.5f, copy_.strBunken[1][1], NoColor, NoColor, NoColor);
    filling_ = false;
}

// Stores an edit in copy_. Changes made while the table is being filled are ignored, and a cell
// without a friction member is skipped.
void cdlgS31::onChanged(int col, int row)
{
    if (filling_ || mode_ == 1)
        return;
    if (float* member = criteria::FrictionCell(copy_, col, row))
        *member = basAnchor::ValSng(sheet_.text(col, row));
}

void cdlgS31::onClicked(int col, int row)
{
    if (mode_ != 1 || col < 1 || row < 1)
        return;
    // A click can land on a covered part of a joined label, so the type is read from the block's
    // first cell. A click at column 2, row 4 belongs to the rock title and is judged by column 1,
    // row 2, which is static.
    const grid::CellBlock b = sheet_.joinedBlock(col, row);
    if (sheet_.cell(b.col1, b.row1).type == grid::CellType::Static)
        return;
    const criteria::EntryRule rule = boxRule(unit_);
    // The table is labelled N/mm2 whatever the unit in force, while the box follows unit_, so the
    // clicked number passes through PickedStress with that unit before it is shown.
    lastValid_ = criteria::PickedStress(basAnchor::ValSng(sheet_.text(col, row)), unit_);
    imTxtValue->setText(basAnchor::FormatAlign(lastValid_, rule.pattern, 2, 2));
}

// Checks the box against its rule, with lastValid_ as the previous value, and takes over the
// returned value and text in either case. A refusal puts the focus back and makes the validate
// handler or onOK stop.
bool cdlgS31::leaveBox()
{
    const criteria::EntryLeave r = criteria::LeaveEntry(boxRule(unit_), imTxtValue->text(), lastValid_);
    lastValid_ = r.value;
    imTxtValue->setText(r.text);
    if (!r.accepted)
        imTxtValue->setFocus();
    return r.accepted;
}

void cdlgS31::onOK()
{
    if (mode_ == 1) {
        if (!leaveBox())
            return;
        // Written to the same unit slot the constructor read from; the slot of the other unit is
        // not touched here.
        state().entry.pusrAnc.usrCond[size_t(unit_ == 1)].sngResFri = basAnchor::ValSng(imTxtValue->text());
        picked_ = true;
        accept();
        return;
    }
    // Checked before anything is written: a non-empty message is shown and ends the save, so the
    // file and the criteria keep their old values and the dialog stays open for correction.
    const QString order = criteria::FrictionOrderMessage(copy_);
    if (!order.isEmpty()) {
        msg::MsgBox(order, msg::vbOKOnly | msg::vbExclamation, QStringLiteral("入力エラー"));
        return;
    }
    // A file that could not be written keeps the dialog open with its edits.
    if (criteria::SaveCriteria(&basAncIni::WriteSK1, copy_, state().criteria.pusrSK1))
        accept();
}

// The number itself has already been stored by onOK; boxText only passes on the text as the box
// shows it, read while the dialog still exists. It stays unchanged unless a value was picked, and
// may be null.
bool cdlgS31::ShowForm(QWidget* owner, QString* boxText)
{
    cdlgS31 dlg(owner);
    ui::showModal(dlg, formRegistry());
    if (dlg.picked_ && boxText)
        *boxText = dlg.imTxtValue->text();
    return dlg.picked_;
}

} // namespace lumo
