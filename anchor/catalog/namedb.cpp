#include "anchor/catalog/namedb.h"

#include "anchor/catalog/catalogmodule.h"
#include "anchor/catalog/catalogreadcheck.h"
#include "anchor/catalog/catalogtexts.h"
#include "anchor/catalog/catalogrows.h"
#include "anchor/entry/anchorstate.h"

namespace lumo::basDB_NAME {

using catalog::col;

namespace {

const catalog::CatalogModule& names()
{
    static const catalog::CatalogModule module(QStringLiteral("dbNAME.mdb"), QStringLiteral("NAME"),
                                               {QStringLiteral("NM_CODE"), QStringLiteral("NM_MECODE")},
                                               []() -> CatalogTable& { return state().nameTable; });
    return module;
}

QVariantList keyValues(const NameKey& k)
{
    return {QVariant(static_cast<int>(k.code)), QVariant(static_cast<int>(k.meCode))};
}

void getNameFields(const db::FieldReader& r, typNAME& rec)
{
    rec.NM_CODE = r.int16(QStringLiteral("NM_CODE"), 0);
    rec.NM_MECODE = r.int16(QStringLiteral("NM_MECODE"), 0);
    for (int k = 1; k <= 10; ++k) {
        rec.NM_PLATE[static_cast<size_t>(k - 1)] = r.text(col("NM_PLATE", k), QString());
        rec.NM_NAT[static_cast<size_t>(k - 1)] = r.text(col("NM_NAT", k), QString());
    }
}

void setNameFields(db::Recordset& rs, const typNAME& rec)
{
    rs.setField(QStringLiteral("NM_CODE"), QVariant(static_cast<int>(rec.NM_CODE)));
    rs.setField(QStringLiteral("NM_MECODE"), QVariant(static_cast<int>(rec.NM_MECODE)));
    for (int k = 1; k <= 10; ++k) {
        rs.setField(col("NM_PLATE", k), rec.NM_PLATE[static_cast<size_t>(k - 1)]);
        rs.setField(col("NM_NAT", k), rec.NM_NAT[static_cast<size_t>(k - 1)]);
    }
}

// The name in column stem<n + 1> of the product's row: 0 without a row (name
// unchanged), -1 otherwise; an error (a Null name too) shows the box and
// leaves the name as it was.
int16_t lookupName(const char* stem, int16_t code, int16_t meCode, int16_t n, QString& name)
{
    return names().lookup(keyValues({code, meCode}),
                          [&](const db::Recordset& r) { name = r.text(col(stem, n + 1)); });
}

} // namespace

bool OpenNameDB()
{
    return names().open();
}

bool CloseNameDB()
{
    return names().close();
}

int16_t SelectName(const NameKey& low, const NameKey& high)
{
    return names().select(keyValues(low), keyValues(high));
}

int16_t ReadNextName(typNAME& rec)
{
    CatalogTable& t = names().table();
    const int16_t rc = catalog::readNext(t, [&] { getNameFields(t.rows, rec); });
    if (rc == 0 && !catalog::acceptReadRow(QStringLiteral("dbNAME.mdb"), catalog::nameReadFault(rec)))
        return catalog::kRowRefused;
    return rc;
}

int16_t PutName(const typNAME& rec)
{
    // A name wider than its field is refused before the row is touched.
    if (catalog::refusedText(catalog::nameTextRefusal(rec)))
        return 1;
    return names().writeAt(keyValues({rec.NM_CODE, rec.NM_MECODE}),
                           [&](db::Recordset& rs) { setNameFields(rs, rec); });
}

int16_t DeleteName(const NameKey& key)
{
    return names().remove(keyValues(key));
}

void ClearName(typNAME& rec)
{
    rec.NM_CODE = 0;
    rec.NM_MECODE = 0;
    for (QString& s : rec.NM_PLATE)
        s.clear();
    for (QString& s : rec.NM_NAT)
        s.clear();
}

int16_t GetPlateName(int16_t code, int16_t meCode, int16_t n, QString& name)
{
    return lookupName("NM_PLATE", code, meCode, n, name);
}

int16_t GetNutName(int16_t code, int16_t meCode, int16_t n, QString& name)
{
    return lookupName("NM_NAT", code, meCode, n, name);
}

} // namespace lumo::basDB_NAME
