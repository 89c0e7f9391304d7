#include "anchor/forms/cdlgs1_sslce.h"

#include "anchor/catalog/catalogranges.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/forms/formregistry.h"
#include "platform/grid/gridlimits.h"

namespace lumo {

namespace {

// A number column of the sheet with its catalogue column's range.
grid::ColumnLimit declaredColumn(int first, int last, catalog::NumberColumn column)
{
    const catalog::NumberField& f = catalog::numberField(column);
    return grid::ColumnLimit::number(first, last, f.minimum, f.maximum, catalog::decimalsOf(f));
}

} // namespace

// SSL-CE: bond lengths L2 and L3 in whole mm, sheath diameter ds in whole
// mm. QSA: its bond length in whole mm (L2 hidden), ds in tenths of a mm.
TV_GRID_LIMITS(sslceLengthGrid, "cdlgS1_SSLCE", "vaSpread1",
               {declaredColumn(2, 2, catalog::NumberColumn::FittingBondLength),
                declaredColumn(3, 3, catalog::NumberColumn::BodyBondLength),
                declaredColumn(4, 4, catalog::NumberColumn::SheathDiameterCE)});
TV_GRID_LIMITS(qsaLengthGrid, "cdlgS1_QSA", "vaSpread1",
               {declaredColumn(3, 3, catalog::NumberColumn::BodyBondLength),
                declaredColumn(4, 4, catalog::NumberColumn::SheathDiameterQSA)});

cdlgS1_SSLCE::cdlgS1_SSLCE(QWidget* owner, int16_t kind)
    : TendonDetailTable(owner, QStringLiteral("cdlgS1_SSLCE"), QStringLiteral("vaSpread1"), 4)
{
    const bool ce = kind == 1;
    setWindowTitle(ce ? QStringLiteral("SSL-CE型永久アンカー設定") : QStringLiteral("QSA型永久アンカー設定"));
    listRows();
    sheet_.setText(1, 0, QStringLiteral("呼び名"));
    sheet_.setText(2, 0, QStringLiteral("固定金具付着長\nL2 (mm)"));
    sheet_.setText(3, 0, ce ? QStringLiteral("耐荷体付着長\nL3 (mm)") : QStringLiteral("耐荷体付着長\nL2 (mm)"));
    sheet_.setText(4, 0, QStringLiteral("シース直径\nds (mm)"));
    sheet_.setRowHeight(0, 30);
    sheet_.setColumnWidth(1, 12);
    for (int c = 2; c <= 4; ++c)
        sheet_.setColumnWidth(c, 14);
    sheet_.setColumnHidden(2, !ce);
    const auto declared = [this](int col, catalog::NumberColumn column) {
        const catalog::NumberField& f = catalog::numberField(column);
        numberColumn(col, catalog::decimalsOf(f), f.minimum, f.maximum);
    };
    declared(2, catalog::NumberColumn::FittingBondLength);
    declared(3, catalog::NumberColumn::BodyBondLength);
    const catalog::NumberColumn ds =
        ce ? catalog::NumberColumn::SheathDiameterCE : catalog::NumberColumn::SheathDiameterQSA;
    declared(4, ds);
    const int dsDecimals = catalog::decimalsOf(catalog::numberField(ds));
    for (int r = 1; r <= rowCount(); ++r) {
        const typTENDONSSL& ssl = work(r).TD_SSL;
        sheet_.setText(2, r, cellText(ssl.TD_SSL_L2, 0));
        sheet_.setText(3, r, cellText(ssl.TD_SSL_L3, 0));
        // A diameter the catalogue leaves at 0 is not given: shown blank,
        // as the range of the cell starts above 0 and a blank stores 0.
        sheet_.setText(4, r, cellText(ssl.TD_SSL_ds, dsDecimals, true));
    }
    place({});
}

void cdlgS1_SSLCE::ShowForm(QWidget* owner, int16_t kind)
{
    if (kind == 1) {
        cdlgS1_SSLCE dlg(owner, kind);
        ui::showModal(dlg, formRegistry());
    } else {
        cdlgS1_QSA dlg(owner);
        ui::showModal(dlg, formRegistry());
    }
}

void cdlgS1_SSLCE::takeCell(int col, int r)
{
    typTENDONSSL& ssl = work(r).TD_SSL;
    const QString text = sheet_.text(col, r);
    switch (col) {
    case 2: ssl.TD_SSL_L2 = basAnchor::ValInt(text); break;
    case 3: ssl.TD_SSL_L3 = basAnchor::ValInt(text); break;
    case 4: ssl.TD_SSL_ds = basAnchor::ValSng(text); break;
    default: break;
    }
}

void cdlgS1_SSLCE::takeBack(const typTENDON& from, typTENDON& to) const
{
    to.TD_SSL = from.TD_SSL;
}

} // namespace lumo
