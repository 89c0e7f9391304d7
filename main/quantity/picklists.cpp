#include "main/quantity/picklists.h"

namespace tervan::quantity {

int16_t PickSelectIndex(const MaterialCascade&) { return 0; }
QString PlateKouhouHeading(const QString&, const QString&) { return {}; }
QString KouhouLabel(const QString&) { return {}; }
QString KikakuLabel(const QString&) { return {}; }
int32_t PickedValue(const QString&) { return 0; }
QString YotyouBoxText(int32_t) { return {}; }
QString MillimetreBoxText(int32_t) { return {}; }
QString FaiBoxTextAt(const SakukouHeader&, const std::vector<SakukouRow>&, int, int) { return {}; }
QString SakukouCellText(const SakukouHeader&, const std::vector<SakukouRow>&, int, int) { return {}; }
std::optional<int32_t> TakeFai(const QString&) { return std::nullopt; }

} // namespace tervan::quantity
