/*
 * Builds row names from the length texts already in the grid and writes them to the name column.
 * CmbSetAncName runs the dialog, stores its choices in the conditions and then calls SetAncNames
 * for the rows.
 */
#include "main/quantity/anctypenaming.h"

#include "main/quantity/checkcontrol.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

namespace tervan::quantity {

QString AncNameBasisLabel(int16_t basis)
{
    return basis == 0 ? QStringLiteral("アンカー長") : QStringLiteral("全長(テンドン長)");
}

QString GeneratedAncName(double length, const QString& format, const QString& suffix)
{
    // The name cell holds 30 characters; a longer suffix is cut there.
    return (vb::Format(length, format) + QStringLiteral("m") + suffix).left(AncNameMaxLength);
}

int SetAncNames(AncTypeGrid& grid, int16_t basis, const QString& suffix, const QString& yotyouText)
{
    grid::SheetModel& sheet = grid.sheet();
    const bool tendon = basis != 0;
    const int source = tendon ? AncCol::TendonLen : AncCol::AnchorLen;
    QString format = QStringLiteral("0.0");
    // Tendon lengths follow the decimals of the allowance: "1.25" selects "0.00", so 12.5 with
    // suffix "-A" becomes "12.50m-A". Anchor lengths, and a non-numeric allowance, stay at one
    // decimal.
    if (tendon && vb::IsNumeric(yotyouText))
        format = GetLengthFormat(yotyouText);
    int named = 0;
    for (int r = 1; r <= sheet.rowCount(); ++r) {
        const QString text = sheet.text(source, r);
        if (!vb::IsNumeric(text))
            continue;
        sheet.setText(AncCol::Name, r, GeneratedAncName(vb::CDblText(text), format, suffix));
        ++named;
    }
    return named;
}

bool CmbSetAncName(AncTypeGrid& grid, CDataSuuryouJyouken& edit, int16_t& headerTypeChoice,
                   const QString& yotyouText, const AncNameDialog& dialog)
{
    int16_t basis = edit.InputType;
    QString suffix = edit.InputAddString;
    // The dialog edits local copies, so any answer other than -1 leaves the conditions and the
    // header choice as they were.
    if (!dialog || dialog(basis, suffix) != -1)
        return false;
    edit.InputType = basis;
    edit.InputAddString = suffix;
    headerTypeChoice = basis;
    SetAncNames(grid, basis, suffix, yotyouText);
    return true;
}

} // namespace tervan::quantity
