/*
 * Edits two associations' reduction factors in one working copy, one set in a grid and the other
 * in four entry boxes, with a combo box choosing which is visible. Grid edits reach the copy
 * through onChanged, while each box is handed the address of its own member. Switching the view
 * only shows, hides and redraws, so the grid edits already taken stay in the copy. OK passes the
 * whole copy to SaveCriteria, whichever view is open.
 */
#include "anchor/forms/cdlgs35.h"

#include "anchor/criteria/basancini.h"
#include "anchor/criteria/factortables.h"
#include "anchor/criteria/storedranges.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cellpicture.h"
#include "anchor/forms/criteriadialog.h"
#include "anchor/forms/formregistry.h"
#include "common/vb/vbformat.h"
#include "platform/grid/gridlimits.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/textbox.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>

namespace lumo {

namespace {

// Used both for filling a cell and for restoring it, so the two look alike: 0.6 becomes "0.60".
QString factorText(float v)
{
    return vb::Format(v, QStringLiteral("0.00"));
}

} // namespace

// Reduction factors on Tus and Tys, 0.01 to 1.00 (the range of the factor
// file's entries); an emptied cell is refused.
static const criteria::StoredNumber& tensileFactor()
{
    // One stored entry gives the range for both columns and all three rows. The grid limits, the
    // cells' number range and onChanged all take it from here, so they cannot drift apart.
    return criteria::storedNumber("SK_5.ini", "地盤工学会", "仮設");
}

// Columns 3 and 5, rows 3 to 5, are the cells the constructor opens for editing; a change to one
// has to be made in the other.
TV_GRID_LIMITS(tensileFactorGrid, "cdlgS35", "sprValue",
               {grid::ColumnLimit::number(3, 3, criteria::editorMinimum(tensileFactor()),
                                          criteria::editorMaximum(tensileFactor()), 2)
                    .rows(3, 5)
                    .required()
                    .named("ﾃﾝﾄﾞﾝ極限引張り力"),
                grid::ColumnLimit::number(5, 5, criteria::editorMinimum(tensileFactor()),
                                          criteria::editorMaximum(tensileFactor()), 2)
                    .rows(3, 5)
                    .required()
                    .named("ﾃﾝﾄﾞﾝ降伏引張り力")});

// The copy is loaded before the cells and boxes are made from it, and the boxes exist before the
// first switchAssociation call shows or hides them.
cdlgS35::cdlgS35(QWidget* owner) : EntryBoxDialog(owner), sheet_(6, 5)
{
    setUpCriteriaDialog(*this, QStringLiteral("cdlgS35"), QStringLiteral("許容引張り力"), 8400, 3900);
    surface_ = new CellPicture(this);
    placeTwips(*surface_, 0, 0, 8400, 3900);
    cboAss = new QComboBox(surface_);
    cboAss->setObjectName(QStringLiteral("cboAss"));
    placeTwips(*cboAss, 540, 180, 2400, 330);

    lblSprValue = new QLabel(QStringLiteral("テンドンの極限・降伏引張り力に対する低減率"), surface_);
    lblSprValue->setObjectName(QStringLiteral("lblSprValue"));
    placeTwips(*lblSprValue, 540, 660, 6000, 255);
    // With no heading rows, the captions are ordinary cells in rows 1 and 2 and the factors begin
    // in row 3.
    sheet_.setHeadingRowCount(0);
    sheet_.setColumnHidden(0, true);
    sheet_.setBlockSelectAllowed(false);
    sprValue = new ui::SheetView(surface_);
    sprValue->setObjectName(QStringLiteral("sprValue"));
    sprValue->setSheet(&sheet_);
    sprValue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sprValue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeTwips(*sprValue, 540, 930, 7300, 1560);

    // Load.
    ui::CommonControl::SetSpreadStyle(*sprValue);
    basDraw::SetCellMetrics(*surface_, 60);
    copy_ = state().criteria.pusrSK5;

    filling_ = true;
    // A blanket setting for all cells; the loop below then opens the six factor cells, so the
    // order matters.
    sheet_.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    sheet_.setBackColor(grid::SheetModel::All, grid::SheetModel::All, LabelCellColor);
    sheet_.setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
    sheet_.setAlignment(grid::SheetModel::All, grid::SheetModel::All, Qt::AlignCenter);
    sheet_.joinCells({1, 1, 2, 2});
    sheet_.setText(3, 1, QStringLiteral("ﾃﾝﾄﾞﾝ極限引張り力 (Tus)に対して"));
    sheet_.joinCells({3, 1, 4, 2});
    sheet_.setText(5, 1, QStringLiteral("ﾃﾝﾄﾞﾝ降伏引張り力 (Tys)に対して"));
    sheet_.joinCells({5, 1, 6, 2});
    sheet_.setText(1, 3, QStringLiteral("ランクB"));
    sheet_.joinCells({1, 3, 2, 3});
    sheet_.setText(1, 4, QStringLiteral("ランクA"));
    sheet_.joinCells({1, 4, 1, 5});
    sheet_.setText(2, 4, QStringLiteral("(常時)"));
    sheet_.setText(2, 5, QStringLiteral("(地震時)"));
    for (int row = 3; row <= 5; ++row) {
        sheet_.setText(4, row, QStringLiteral("Tus"));
        sheet_.setText(6, row, QStringLiteral("Tys"));
        // Column 3 holds the factor on Tus and column 5 the one on Tys; the label to the right of
        // each names the force.
        for (int col : {3, 5}) {
            sheet_.setCellType(col, row, grid::CellType::Number);
            sheet_.setBackColor(col, row, 0xFFFFFF);
            sheet_.setLocked(col, row, false);
            sheet_.setDecimals(col, row, 2);
            sheet_.setNumberRange(col, row, criteria::editorMinimum(tensileFactor()),
                                  criteria::editorMaximum(tensileFactor()));
            sheet_.setText(col, row, factorText(*criteria::TensileFactorCell(copy_, col, row)));
        }
    }
    const double widths[] = {0, 9, 9, 12, 4, 12, 4};
    for (int col = 1; col <= 6; ++col)
        sheet_.setColumnWidth(col, widths[col]);
    filling_ = false;
    // Comes after the column widths, since the view is fitted to the cells.
    fitGridToCells(*sprValue);

    // The 日本建築学会 boxes, in their gaps of the drawn view.
    const struct {
        // item 0 is Tus and 1 is Tys; stage 0 is the line for tensioning and 1 the line for
        // completed anchoring. The boxes start at columns 20 and 35 and are 7.5 cells wide, so
        // they end at 27.5 and 42.5, just before the texts that switchAssociation prints at 28 and
        // 43.
        int item;
        int stage;
        float col;
        float row;
    } places[] = {{0, 0, 20, 3.7f}, {1, 0, 35, 3.7f}, {0, 1, 20, 5.7f}, {1, 1, 35, 5.7f}};
    for (size_t i = 0; i < 4; ++i) {
        const auto& p = places[i];
        // A reference and not a value: its address goes to addBox, so it must point into copy_,
        // which lives as long as the dialog.
        float& member = criteria::TensileFactorBox(copy_, p.item, p.stage);
        const QString name = QStringLiteral("%1(%2)").arg(p.item == 0 ? QStringLiteral("imTxtTus") : QStringLiteral("imTxtTys")).arg(p.stage);
        // A factor of 0 is shown as an empty box.
        const QString text = member != 0 ? basAnchor::FormatAlign(member, QStringLiteral("0.00"), 1, 2) : QString();
        ui::TextBox* box = addBox(name, criteria::TensileFactorRule(p.item), &member, text, 0, 0, surface_);
        // Seven and a half cells wide, so that the box ends before the text
        // that follows its gap.
        box->resize(ui::twipsToPixels(675), box->height());
        CellPlacedControl placed(*box);
        basDraw::MoveToCell(*surface_, placed, p.col, p.row, 0);
        // All four entries must be set before switchAssociation runs, as it calls setVisible on
        // each without a null check.
        assBoxes_[i] = box;
    }
    addButtons(5400, 3300, surface_);

    // The order of the items is the index that switchAssociation tests and that selects the entry
    // of usrAss.
    cboAss->addItem(QStringLiteral("地盤工学会"));
    cboAss->addItem(QStringLiteral("日本建築学会"));
    // Connected after the items are added, because the first item added to an empty combo box
    // already changes the current index; the call below draws the first view instead.
    connect(cboAss, &QComboBox::currentIndexChanged, this,
            [this](int index) { ui::guard(this, [&] { switchAssociation(index); }); });
    switchAssociation(0);
    connect(sprValue, &ui::SheetView::changed, this,
            [this](int col, int row) { ui::guard(this, [&] { onChanged(col, row); }); });
}

// Changes only what is visible; no factor is read or written here.
void cdlgS35::switchAssociation(int index)
{
    // A combo box reports -1 when nothing is selected, and index is used further down as an array
    // position.
    if (index != 0 && index != 1)
        return;
    // Both views print on the same surface, so the texts of the previous one have to go first.
    surface_->Cls();
    const bool onGrid = index == 0;
    sprValue->setVisible(onGrid);
    lblSprValue->setVisible(onGrid);
    for (QWidget* box : assBoxes_)
        box->setVisible(!onGrid);
    auto print = [this](float col, float row, const QString& text) {
        basDraw::PrintCellText(*surface_, col, row, text, NoColor, NoColor, NoColor);
    };
    if (onGrid) {
        sheet_.setActiveCell(3, 3);
    } else {
        // 4 and 6 are exact as floats, so the comparison with 4 below reliably tells the two lines
        // apart.
        for (float row : {4.0f, 6.0f}) {
            print(6, row, row == 4 ? QStringLiteral("緊張力導入時") : QStringLiteral("定着完了時"));
            print(28, row, QStringLiteral("Tusと"));
            print(43, row, QStringLiteral("Tysの小さいほうの値"));
        }
        print(30, 8, QStringLiteral("(注) Tus：PC鋼材規格引張強度"));
        print(30, 9, QStringLiteral("　　 Tys：PC鋼材規格降伏点強度"));
    }
    // Each association brings its own reference, printed at the same place in both views.
    const typSK5a& ass = copy_.usrAss[size_t(index)];
    print(6, 11.5f, QStringLiteral("参考文献："));
    print(16, 11.5f, ass.strBunken[0]);
    print(30, 12.5f, ass.strBunken[1]);
}

// Accepts a grid factor into copy_ or restores the cell from it.
void cdlgS35::onChanged(int col, int row)
{
    if (filling_)
        return;
    float* member = criteria::TensileFactorCell(copy_, col, row);
    // The factor as kept (two decimals) within 0.01 to 1.00; an emptied cell
    // counts as 0 and is refused. The message names the cell, as the grid
    // names a cell it refuses itself.
    const QString pattern = QStringLiteral("0.00");
    // Rounding comes before the range check: 0.004 becomes 0.00 and is refused, while 0.996
    // becomes 1.00 and is accepted.
    const float value = vb::RoundByFormat(basAnchor::ValSng(sheet_.text(col, row)), pattern);
    QString message;
    // A result of 0 means the value is within the range.
    if (basAnchor::CheckInputRange(sheet_.cellLabel(col, row), value, tensileFactor().minimum,
                                   tensileFactor().maximum, 1, pattern, message) == 0) {
        if (member)
            *member = value;
        return;
    }
    if (member) {
        // The flag makes the restoring setText pass the check at the top of this method.
        filling_ = true;
        sheet_.setText(col, row, factorText(*member));
        filling_ = false;
    }
    sprValue->setFocus();
}

// Both sets are saved in one call; when it returns false the dialog stays open.
void cdlgS35::onOK()
{
    // The tensile-force captions of the anchor setting form follow pusrSK5
    // whenever that form sets itself up.
    if (criteria::SaveCriteria(&basAncIni::WriteSK5, copy_, state().criteria.pusrSK5))
        accept();
}

// The caller is not told whether OK or cancel was chosen; a saved change shows only in the
// criteria held by the state.
void cdlgS35::ShowForm(QWidget* owner)
{
    cdlgS35 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

} // namespace lumo
