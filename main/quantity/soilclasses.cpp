/*
 * Converts between the project's soil-class table and the drop-down positions of the dialog, and
 * formats the drilling lengths shown beside them. The table is indexed by soil code and holds
 * categories from 1, while positions are a plain array from 0, so both index and value shift. For
 * the lengths, DigDepthDecimals is called first and its result goes to DigDepthText for each cell.
 */
#include "main/quantity/soilclasses.h"

#include "main/project/projectdata.h"

#include <algorithm>
#include <cmath>

namespace tervan::quantity {

const QStringList& DrillSoilNames()
{
    static const QStringList names{QStringLiteral("粘性土"), QStringLiteral("砂質土"), QStringLiteral("崩積土"),
                                   QStringLiteral("礫質土"), QStringLiteral("砂礫"),   QStringLiteral("玉石"),
                                   QStringLiteral("軟岩"),   QStringLiteral("中硬岩"), QStringLiteral("硬岩")};
    return names;
}

const QStringList& QuantitySoilCategoryNames()
{
    static const QStringList names{QStringLiteral("粘性土・砂質土"), QStringLiteral("レキ質土"),
                                   QStringLiteral("玉石混り土"), QStringLiteral("軟岩"), QStringLiteral("硬岩")};
    return names;
}

std::array<int, DrillSoilCount> SoilCategoryPositions(const SoilClassTable& table)
{
    std::array<int, DrillSoilCount> positions{};
    // Row 1 reads entry 2 and row 9 entry 10. Category 1 becomes position 0, category 5 position
    // 4.
    for (int r = 1; r <= DrillSoilCount; ++r)
        positions[size_t(r - 1)] = table[size_t(r + 1)] - 1;
    return positions;
}

std::array<int, DrillSoilCount> DefaultSoilCategoryPositions()
{
    // The defaults go into a local table, so the project's assignment changes only through
    // StoreSoilCategoryPositions.
    SoilClassTable defaults{};
    prj::SetDefaultQtySoilClasses(defaults);
    return SoilCategoryPositions(defaults);
}

void StoreSoilCategoryPositions(SoilClassTable& table, const std::array<int, DrillSoilCount>& positions)
{
    // The inverse of SoilCategoryPositions; entries 0 and 1 keep their values.
    for (int r = 1; r <= DrillSoilCount; ++r)
        table[size_t(r + 1)] = int16_t(positions[size_t(r - 1)] + 1);
}

namespace {

float digLength(const qost::AncRows& rows, int anchorType, int column)
{
    // Entry 0 of rows is not an anchor type. Anything out of range reads as 0, which the callers
    // treat as no length.
    if (anchorType < 1 || anchorType >= int(rows.size()) || column < 1 || column > DrillSoilCount)
        return 0;
    return rows[size_t(anchorType)].usrDigL.sglLength[size_t(column + 1)];
}

} // namespace

int DigDepthDecimals(const qost::AncRows& rows, int count)
{
    int decimals = 1;
    for (int i = 1; i <= count; ++i) {
        for (int col = 1; col <= DrillSoilCount; ++col) {
            const double v = digLength(rows, i, col);
            if (v == 0 || !std::isfinite(v))
                continue;
            // Rounding to whole millimetres removes the float error: 19.5 gives 19500 and needs 1
            // decimal, 19.85 gives 19850 and needs 2, 19.325 gives 19325 and needs 3.
            const long long mm = std::llround(std::fabs(v) * 1000.0);
            // Three decimals are the maximum, so the search can stop here.
            if (mm % 10 != 0)
                return 3;
            if (mm % 100 != 0)
                decimals = 2;
        }
    }
    return decimals;
}

QString DigDepthText(const qost::AncRows& rows, int anchorType, int column, int decimals)
{
    const float v = digLength(rows, anchorType, column);
    return v == 0 ? QString() : QString::number(double(v), 'f', std::clamp(decimals, 0, 3));
}

} // namespace tervan::quantity
