/*
 * Converts between what the reinforcement control shows and what is stored, in both directions.
 * List positions count from 0 and stored rows from 1, and failed input becomes an unset marker
 * instead of 0. The cell functions share one check, passes, and differ in the marker and the
 * number type they return.
 */
#include "reaction/inputview/tekkinview.h"

#include "common/vb/vbnum.h"

namespace kovo {

namespace inputview {

int ListPositionOf(int16_t index, int count)
{
    if (index == vb::UnsetInteger || index < 1 || index > count)
        return -1;
    return index - 1;
}

int16_t IndexOfListPosition(int position)
{
    return position < 0 ? vb::UnsetInteger : int16_t(position + 1);
}

namespace {

// The cell check of both grids: not empty, numeric and not 0.
bool passes(const QString& text)
{
    const QString t = text.trimmed();
    // The order matters: CDblText is reached only for text already known to be numeric.
    return !t.isEmpty() && vb::IsNumeric(t) && vb::CDblText(t) != 0;
}

} // namespace

CellValue MaxNumFromCell(const QString& text)
{
    const QString t = text.trimmed();
    // Text that is not a number skips this test and is turned down by WholeFromCell, with the same
    // marker.
    if (t.isEmpty() || (vb::IsNumeric(t) && (vb::CDblText(t) == 0 || vb::CDblText(t) == 1)))
        return {false, double(vb::UnsetInteger)};
    return WholeFromCell(t);
}

CellValue WholeFromCell(const QString& text)
{
    if (!passes(text))
        return {false, double(vb::UnsetInteger)};
    return {true, double(vb::CInt(vb::CDblText(text.trimmed())))};
}

CellValue MarumeFromCell(const QString& text)
{
    if (!passes(text))
        return {false, double(vb::UnsetSingle)};
    return {true, double(vb::CSng(vb::CDblText(text.trimmed())))};
}

float MinSizeFromBox(const QString& text, double value)
{
    const QString t = text.trimmed();
    // Only the exact text "0" counts as unset; "0.0" goes on to the box's value.
    if (t.isEmpty() || t == QLatin1String("0"))
        return vb::UnsetSingle;
    return float(value);
}

int SectionPicture(bool stirrups, int16_t typeHaikin)
{
    // Stirrups with a non-zero typeHaikin give 3 + 1 = 4; neither gives 1.
    return (stirrups ? 3 : 1) + (typeHaikin != 0 ? 1 : 0);
}

QString StirrupCaption(int16_t typeHan, int16_t wakuCalcType)
{
    if ((typeHan == 0 || typeHan == 1) && wakuCalcType == 0)
        return QStringLiteral("スターラップを配置する");
    return QStringLiteral("スターラップを検討する(τc＞τcaとなる時に配置)");
}

} // namespace inputview

} // namespace kovo
