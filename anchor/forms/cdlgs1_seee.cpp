/*
 * Shows the three anchor-body lengths of each tendon row for one of two body types, with their sum
 * in a fifth column. set_ says which element of TD_BODY is on screen; showSet, showTotal and
 * takeCell all go through it, so an edit lands in the type shown. Edits are put into the work rows
 * cell by cell, which is why changing the tab only has to redraw. takeBack finally copies both
 * types together.
 */
#include "anchor/forms/cdlgs1_seee.h"

#include "anchor/catalog/catalogranges.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/forms/formregistry.h"
#include "platform/grid/gridlimits.h"
#include "ui/guard.h"

#include <QTabBar>

namespace lumo {

namespace {

// The sheet's header colour under the common style, and the grey of the
// total.
constexpr uint32_t kNameBack = 0xF7FEE0;
// Sets the calculated column apart from the three that can be typed.
constexpr uint32_t kTotalBack = 0xE0E0E0;

} // namespace

namespace {

// A length column of the sheet with its catalogue column's range.
grid::ColumnLimit declaredColumn(int col, catalog::NumberColumn column)
{
    // The lengths are 16-bit integers, so the decimals are fixed at 0 here instead of being taken
    // from the catalogue field.
    const catalog::NumberField& f = catalog::numberField(column);
    return grid::ColumnLimit::number(col, col, f.minimum, f.maximum, 0);
}

} // namespace

// Lengths a, b and c of the anchor body in whole mm.
TV_GRID_LIMITS(seeeBodyGrid, "cdlgS1_SEEE", "vaSpread1",
               {declaredColumn(2, catalog::NumberColumn::SleeveLength),
                declaredColumn(3, catalog::NumberColumn::FixingLength),
                declaredColumn(4, catalog::NumberColumn::RingLength)});

// The order matters: listRows comes before the cells are filled, and the tab signal is connected
// last.
cdlgS1_SEEE::cdlgS1_SEEE(QWidget* owner, bool sleeveOnly)
    : TendonDetailTable(owner, QStringLiteral("cdlgS1_SEEE"), QStringLiteral("vaSpread1"), 5)
{
    setWindowTitle(sleeveOnly ? QStringLiteral("詳細情報-マンション長") : QStringLiteral("詳細情報-アンカー体最低長"));
    tabsSoil_ = new QTabBar(this);
    tabsSoil_->setObjectName(QStringLiteral("tabsSoil"));
    tabsSoil_->addTab(QStringLiteral("標準タイプ (拘束<大>)"));
    tabsSoil_->addTab(QStringLiteral("長尺タイプ (拘束<小>)"));
    tabsSoil_->setExpanding(false);

    listRows();
    const QStringList headers{QStringLiteral("呼び名"), QStringLiteral("マンション\ra (mm)"),
                              QStringLiteral("定着体\rb (mm)"), QStringLiteral("支圧リング部\rc (mm)"),
                              QStringLiteral("最低長\ra+b+c=l(mm)")};
    const double widths[] = {12, 10, 10, 10, 10};
    for (int c = 1; c <= 5; ++c) {
        sheet_.setText(c, 0, headers[c - 1]);
        // The factor applies to all columns alike: 12 becomes 15.6 and 10 becomes 13.
        sheet_.setColumnWidth(c, widths[c - 1] * 1.3);
    }
    sheet_.setRowHeight(0, 30);
    sheet_.setBackColor(1, grid::SheetModel::All, kNameBack);
    const auto declared = [this](int col, catalog::NumberColumn column) {
        const catalog::NumberField& f = catalog::numberField(column);
        numberColumn(col, 0, f.minimum, f.maximum);
    };
    declared(2, catalog::NumberColumn::SleeveLength);
    declared(3, catalog::NumberColumn::FixingLength);
    // The catalogue's bearing rings reach 200 mm: a length it holds can be
    // typed again.
    declared(4, catalog::NumberColumn::RingLength);
    // The total follows from the other columns and is never read back, so its cells take no input.
    sheet_.setCellType(5, grid::SheetModel::All, grid::CellType::Static);
    sheet_.setAlignment(5, grid::SheetModel::All, Qt::AlignRight | Qt::AlignVCenter);
    sheet_.setBackColor(5, grid::SheetModel::All, kTotalBack);
    showSet(0);
    // With the tab bar hidden set_ stays at 0, so the sleeve length edited is that of the first
    // body type. The hidden columns are still filled.
    if (sleeveOnly) {
        tabsSoil_->hide();
        for (int c = 3; c <= 5; ++c)
            sheet_.setColumnHidden(c, true);
        place({});
    } else {
        place({tabsSoil_});
    }
    // QTabBar already reports a current tab when the first one is added; connecting here keeps
    // that from running showSet before the rows are listed.
    connect(tabsSoil_, &QTabBar::currentChanged, this, [this](int i) { ui::guard(this, [this, i] { showSet(i); }); });
}

void cdlgS1_SEEE::ShowForm(QWidget* owner, bool sleeveOnly)
{
    cdlgS1_SEEE dlg(owner, sleeveOnly);
    ui::showModal(dlg, formRegistry());
}

// Any index other than 1 selects the first type, which also covers the -1 that QTabBar gives for
// no tab. Lengths of 0 are shown blank.
void cdlgS1_SEEE::showSet(int set)
{
    set_ = set == 1 ? 1 : 0;
    for (int r = 1; r <= rowCount(); ++r) {
        const typTENDONBODY& body = work(r).TD_BODY[size_t(set_)];
        sheet_.setText(2, r, cellText(body.TD_MAN, 0, true));
        sheet_.setText(3, r, cellText(body.TD_FIX, 0, true));
        sheet_.setText(4, r, cellText(body.TD_RNG, 0, true));
        showTotal(r, true);
    }
}

// Sums the work row, not the cell texts, so takeCell must store its value first. For example 20000
// + 15000 + 200 gives 35200, above the 16-bit limit of 32767.
void cdlgS1_SEEE::showTotal(int r, bool zeroBlank)
{
    const typTENDONBODY& body = work(r).TD_BODY[size_t(set_)];
    // Computed wide: three 16-bit lengths may pass the 16-bit range together.
    const int32_t total = int32_t(body.TD_MAN) + body.TD_FIX + body.TD_RNG;
    sheet_.setText(5, r, cellText(total, 0, zeroBlank));
}

// Ignores the call name in column 1 and the total in column 5, which have no field to store into.
void cdlgS1_SEEE::takeCell(int col, int r)
{
    if (col < 2 || col > 4)
        return;
    typTENDONBODY& body = work(r).TD_BODY[size_t(set_)];
    const int16_t value = basAnchor::ValInt(sheet_.text(col, r));
    (col == 2 ? body.TD_MAN : col == 3 ? body.TD_FIX : body.TD_RNG) = value;
    // Here a sum of 0 is written as a number, unlike the blank that showSet gives it.
    showTotal(r, false);
}

// Takes both body types, whichever tab was last in front.
void cdlgS1_SEEE::takeBack(const typTENDON& from, typTENDON& to) const
{
    to.TD_BODY = from.TD_BODY;
}

} // namespace lumo
