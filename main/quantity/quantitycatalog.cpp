#include "main/quantity/quantitycatalog.h"

namespace tervan::quantity {

QString QuantityCatalogFolder() { return {}; }
QuantityCatalog::QuantityCatalog(QString folder) : folder_(std::move(folder)) {}
CatalogEntries QuantityCatalog::KouzaiRows() { return {}; }
CatalogEntries QuantityCatalog::KouhouRows(int16_t) { return {}; }
std::optional<QStringList> QuantityCatalog::KikakuNames(int16_t, int16_t) { return std::nullopt; }
CatalogEntries QuantityCatalog::YobinaRows(int16_t, int16_t, int16_t) { return {}; }
bool QuantityCatalog::GetTendonData(int16_t, int16_t, int16_t, int16_t, int16_t, TendonValues&) { return false; }
std::vector<YotyouRow> QuantityCatalog::YotyouRows(int16_t, int16_t, int16_t) { return {}; }
QStringList QuantityCatalog::PlateTypeNames(int16_t, int16_t) { return {}; }
std::vector<PlateRow> QuantityCatalog::PlateRows(int16_t, int16_t, int16_t, int) { return {}; }
SakukouHeader QuantityCatalog::SakukouHeaders(int16_t, int16_t, int16_t) { return {}; }
std::vector<SakukouRow> QuantityCatalog::SakukouRows(int16_t, int16_t, int16_t) { return {}; }

} // namespace tervan::quantity
