#include "anchor/forms/cdlgs1_kusabi.h"

#include "anchor/entry/anchorhelpers.h"
#include "anchor/forms/formregistry.h"
#include "platform/grid/gridlimits.h"

namespace lumo {

namespace {
constexpr int WholeMillimetreRows = 4;
}

// Tip fixing lengths in mm: one decimal up to 999.9, the first four rows
// whole millimetres up to 9999.
TV_GRID_LIMITS(kusabiTipGrid, "cdlgS1_Kusabi", "SprdList",
               {grid::ColumnLimit::number(2, 2, 0, 9999, 0).rows(1, 4),
                grid::ColumnLimit::number(2, 2, 0, 999.9, 1).rows(5)});

cdlgS1_Kusabi::cdlgS1_Kusabi(QWidget* owner)
    : TendonDetailTable(owner, QStringLiteral("cdlgS1_Kusabi"), QStringLiteral("SprdList"), 2)
{
    setWindowTitle(QStringLiteral("詳細情報-先端固定長"));
    listRows();
    sheet_.setText(1, 0, QStringLiteral("呼び名"));
    sheet_.setText(2, 0, QStringLiteral("先端固定長\r(mm)"));
    sheet_.setRowHeight(0, 30);
    sheet_.setColumnWidth(1, 12);
    sheet_.setColumnWidth(2, 12);
    // Tip fixing lengths take one decimal up to 999.9 mm, except the first
    // four rows, which keep their own setting of whole millimetres to 9999.
    numberColumn(2, 1, 0, 999.9);
    for (int r = 1; r <= rowCount(); ++r) {
        const bool whole = r <= WholeMillimetreRows;
        if (whole) {
            sheet_.setDecimals(2, r, 0);
            sheet_.setNumberRange(2, r, 0, 9999);
        }
        sheet_.setText(2, r, cellText(work(r).TD_Kusabi_SentanLen, whole ? 0 : 1));
    }
    place({});
}

void cdlgS1_Kusabi::ShowForm(QWidget* owner)
{
    cdlgS1_Kusabi dlg(owner);
    ui::showModal(dlg, formRegistry());
}

void cdlgS1_Kusabi::takeCell(int col, int r)
{
    if (col == 2)
        work(r).TD_Kusabi_SentanLen = basAnchor::ValSng(sheet_.text(col, r));
}

void cdlgS1_Kusabi::takeBack(const typTENDON& from, typTENDON& to) const
{
    to.TD_Kusabi_SentanLen = from.TD_Kusabi_SentanLen;
}

} // namespace lumo
