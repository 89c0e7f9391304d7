/*
 * Edits the bearing area and the bearing body length of each tendon row. The length is held in
 * metres but shown and typed in millimetres, so the constructor multiplies by 1000 and takeCell
 * divides by 1000; the range limits are converted the same way. The type passed in changes only
 * the wording, not the columns or their limits.
 */
#include "anchor/forms/cdlgs1_sslmp.h"

#include "anchor/catalog/catalogranges.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/forms/formregistry.h"
#include "platform/grid/gridlimits.h"
#include "ui/sheetview.h"

#include <QLabel>

#include <cmath>

namespace lumo {

namespace {

// The declared grid limits and the constructor both read the range through this function and the
// next, so the two cannot drift apart.
const catalog::NumberField& area()
{
    return catalog::numberField(catalog::NumberColumn::BearingArea);
}

// The bearing body length is kept in m and typed in whole mm.
const catalog::NumberField& body()
{
    return catalog::numberField(catalog::NumberColumn::BearingBody);
}

} // namespace

// Bearing area in cm2 and bearing body length in whole mm.
TV_GRID_LIMITS(sslmpBearingGrid, "cdlgS1_SSLMP", "vaSpread1",
               {grid::ColumnLimit::number(2, 2, area().minimum, area().maximum, 2),
                grid::ColumnLimit::number(3, 3, std::round(body().minimum * 1000), std::round(body().maximum * 1000), 0)});

cdlgS1_SSLMP::cdlgS1_SSLMP(QWidget* owner, int16_t type)
    : TendonDetailTable(owner, QStringLiteral("cdlgS1_SSLMP"), QStringLiteral("vaSpread1"), 3)
{
    // Type 0 selects one note and one length heading; every other value selects the second pair.
    const bool m = type == 0;
    setWindowTitle(QStringLiteral("SSL-拡孔支圧型永久アンカー設定"));
    LblComment_ = new QLabel(m ? QStringLiteral("※芯抜き閉塞長の最大値は、35M：1.5 m / 70M：2.0 m とする。")
                               : QStringLiteral("※芯抜き閉塞長の最大値は、P300 , P400：2.0 m とする。"),
                             this);
    LblComment_->setObjectName(QStringLiteral("LblComment"));
    listRows();
    sheet_.setText(1, 0, QStringLiteral("呼び名"));
    sheet_.setText(2, 0, QStringLiteral("支圧面積\n(cm2) "));
    sheet_.setText(3, 0, m ? QStringLiteral("拡径前支圧体長\n(mm) LM1=L+L2") : QStringLiteral("支圧体長\n(mm)"));
    sheet_.setRowHeight(0, 30);
    sheet_.setColumnWidth(1, 12);
    sheet_.setColumnWidth(2, 12);
    sheet_.setColumnWidth(3, 16);
    // The call names are drawn like heading cells.
    sheet_.setBackColor(1, grid::SheetModel::All, grid_->headerBackColor());
    numberColumn(2, 2, area().minimum, area().maximum);
    // Rounded because a decimal fraction times 1000 may fall just beside the whole number: 1.005 *
    // 1000 comes out slightly below 1005 in double arithmetic.
    numberColumn(3, 0, std::round(body().minimum * 1000), std::round(body().maximum * 1000));
    for (int r = 1; r <= rowCount(); ++r) {
        const typTENDONSSL& ssl = work(r).TD_SSL;
        sheet_.setText(2, r, cellText(ssl.TD_SSL_F, 2));
        // Widened to double before scaling; a stored 1.2 m is shown as 1200, the tiny float
        // remainder vanishing with 0 decimals.
        sheet_.setText(3, r, cellText(double(ssl.TD_SSL_Shiatutai) * 1000, 0));
    }
    place({}, {LblComment_});
}

// Returns true only when the dialog was accepted, so the caller can tell OK from any other way of
// closing.
bool cdlgS1_SSLMP::ShowForm(QWidget* owner, int16_t type)
{
    cdlgS1_SSLMP dlg(owner, type);
    return ui::showModal(dlg, formRegistry()) == QDialog::Accepted;
}

// The area is stored as typed, the length in metres: 1500 typed is kept as 1.5.
void cdlgS1_SSLMP::takeCell(int col, int r)
{
    typTENDONSSL& ssl = work(r).TD_SSL;
    const float value = basAnchor::ValSng(sheet_.text(col, r));
    if (col == 2)
        ssl.TD_SSL_F = value;
    else if (col == 3)
        ssl.TD_SSL_Shiatutai = value / 1000;
}

// Copies the whole TD_SSL group, including the bond lengths and sheath diameter that this table
// does not show; those keep the values of the source record.
void cdlgS1_SSLMP::takeBack(const typTENDON& from, typTENDON& to) const
{
    to.TD_SSL = from.TD_SSL;
}

} // namespace lumo
