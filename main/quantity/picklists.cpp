/*
 * Turns catalogue rows into grid texts, and a taken cell into a number and a box text. For the
 * diameters, SakukouCellText maps a grid position to the data and FaiBoxTextAt lets only numbers
 * through, both when the list opens and when the cursor moves.
 */
#include "main/quantity/picklists.h"

#include "common/vb/vbnum.h"

namespace tervan::quantity {

int16_t PickSelectIndex(const MaterialCascade& cascade)
{
    return int16_t(cascade.yobina.selected + 1);
}

QString PlateKouhouHeading(const QString& method, const QString& standard)
{
    QString heading = QStringLiteral("工法名　　　　 ：　") + method;
    if (!standard.isEmpty())
        heading += QStringLiteral("  [") + standard + QStringLiteral("]");
    return heading;
}

QString KouhouLabel(const QString& method)
{
    return QStringLiteral("工法名　：　") + method;
}

QString KikakuLabel(const QString& standard)
{
    return QStringLiteral("規格名　：　") + standard;
}

int32_t PickedValue(const QString& cellText)
{
    // The numeric test comes first, so a name or an empty cell gives 0. "12.5" gives 12 and "13.5"
    // gives 14.
    return vb::IsNumeric(cellText) ? vb::CLng(vb::CDblText(cellText)) : 0;
}

QString YotyouBoxText(int32_t yotyouMm)
{
    // 1500 mm becomes "1.5", without padding to the box's three decimals.
    return yotyouMm == 0 ? QString() : vb::CStr(double(yotyouMm) / 1000.0);
}

QString MillimetreBoxText(int32_t value)
{
    return value == 0 ? QString() : QString::number(value);
}

QString SakukouCellText(const SakukouHeader& header, const std::vector<SakukouRow>& rows, int col, int row)
{
    if (col < 1 || col > 6)
        return QString();
    // The test for column 2 keeps the mark out of the name column if the default column is 1.
    if (row == 1)
        return col >= 2 && col == header.defaultColumn ? QStringLiteral("1") : QString();
    if (row < 2 || row - 2 >= int(rows.size()))
        return QString();
    // Grid cell (2, 2) is the first diameter of the first tendon, rows[0].diameters[0].
    const SakukouRow& r = rows[size_t(row - 2)];
    return col == 1 ? r.name : r.diameters[size_t(col - 2)];
}

QString FaiBoxTextAt(const SakukouHeader& header, const std::vector<SakukouRow>& rows, int col, int row)
{
    // The marker row's "1" marks the default drilling type; it is no diameter.
    if (row <= 1)
        return QString();
    const QString text = SakukouCellText(header, rows, col, row);
    return col >= 2 && vb::IsNumeric(text) ? text : QString();
}

int SakukouStartColumn(const SakukouHeader& header)
{
    return header.defaultColumn >= 2 && header.defaultColumn <= 6 ? header.defaultColumn : 1;
}

QString InitialFaiBoxText(const SakukouHeader& header, const std::vector<SakukouRow>& rows, int selectindex)
{
    if (selectindex == 0)
        return QString();
    // Tendon n sits one row lower, below the marker row.
    return FaiBoxTextAt(header, rows, SakukouStartColumn(header), selectindex + 1);
}

std::optional<int32_t> TakeFai(const QString& boxText)
{
    if (!vb::IsNumeric(boxText))
        return std::nullopt;
    // A typed 0 is returned as 0, which differs from no value.
    return vb::CLng(vb::CDblText(boxText));
}

} // namespace tervan::quantity
