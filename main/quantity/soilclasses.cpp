#include "main/quantity/soilclasses.h"

namespace tervan::quantity {

const QStringList& DrillSoilNames() { static const QStringList n; return n; }
const QStringList& QuantitySoilCategoryNames() { static const QStringList n; return n; }
std::array<int, DrillSoilCount> SoilCategoryPositions(const SoilClassTable&) { return {}; }
std::array<int, DrillSoilCount> DefaultSoilCategoryPositions() { return {}; }
void StoreSoilCategoryPositions(SoilClassTable&, const std::array<int, DrillSoilCount>&) {}
QString DigDepthText(const qost::AncRows&, int, int) { return {}; }

} // namespace tervan::quantity
