#include "anchor/catalog/namedb.h"

#include "anchor/catalog/catalogrows.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorstate.h"
#include "common/vb/vbnum.h"

namespace lumo::basDB_NAME {

using catalog::col;

namespace {

const QString kFile = QStringLiteral("dbNAME.mdb");
const QString kTable = QStringLiteral("NAME");

CatalogTable& table()
{
    return anchorState().nameTable;
}

QVariantList keyValues(const NameKey& k)
{
    return {QVariant(static_cast<int>(k.code)), QVariant(static_cast<int>(k.meCode))};
}

const QStringList& keyColumns()
{
    static const QStringList cols{QStringLiteral("NM_CODE"), QStringLiteral("NM_MECODE")};
    return cols;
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
    CatalogTable& t = table();
    try {
        t.rows = db::Recordset();
        t.rows = t.database.openSnapshot(QStringLiteral("SELECT * FROM NAME WHERE NM_CODE = ? AND NM_MECODE = ?"),
                                         keyValues({code, meCode}));
        int16_t result = -1;
        if (t.rows.eof())
            result = 0;
        else
            name = t.rows.text(col(stem, n + 1));
        t.readStarted = false;
        return result;
    } catch (const vb::VbError& e) {
        basDB_TMST::ShowDBError(kFile, e.number(), e.description());
        return -1;
    }
}

} // namespace

bool OpenNameDB()
{
    return catalog::openCatalog(table(), kFile, kTable);
}

bool CloseNameDB()
{
    return table().close();
}

int16_t SelectName(const NameKey& low, const NameKey& high)
{
    CatalogTable& t = table();
    try {
        int16_t result = 0;
        t.rows = db::Recordset();
        if (low.code == high.code && low.meCode == high.meCode) {
            t.rows = t.database.openTable(kTable, keyColumns());
            t.rows.seek(db::Seek::Equal, keyValues(low));
            result = t.rows.noMatch() ? 0 : 1;
        } else {
            t.rows = t.database.openSnapshot(
                QStringLiteral("SELECT * FROM NAME WHERE NM_CODE BETWEEN ? AND ? AND NM_MECODE BETWEEN ? AND ? "
                               "ORDER BY NM_CODE, NM_MECODE"),
                {QVariant(static_cast<int>(low.code)), QVariant(static_cast<int>(high.code)),
                 QVariant(static_cast<int>(low.meCode)), QVariant(static_cast<int>(high.meCode))});
            if (!t.rows.eof()) {
                t.rows.moveLast();
                result = vb::CInt(static_cast<double>(t.rows.recordCount()));
                t.rows.moveFirst();
            }
        }
        t.readStarted = false;
        return result;
    } catch (const vb::VbError& e) {
        basDB_TMST::ShowDBError(kFile, e.number(), e.description());
        return -1;
    }
}

int16_t ReadNextName(typNAME& rec)
{
    CatalogTable& t = table();
    return catalog::readNext(t, [&] { getNameFields(t.rows, rec); });
}

int16_t PutName(const typNAME& rec)
{
    CatalogTable& t = table();
    try {
        t.rows = db::Recordset();
        t.rows = t.database.openTable(kTable, keyColumns());
        t.rows.seek(db::Seek::Equal, keyValues({rec.NM_CODE, rec.NM_MECODE}));
        t.readStarted = false;
        if (t.rows.noMatch())
            t.rows.addNew();
        else
            t.rows.edit();
        setNameFields(t.rows, rec);
        t.rows.update();
        return 0;
    } catch (const vb::VbError& e) {
        try {
            if (t.rows.isOpen() && t.rows.editPending())
                t.rows.cancelUpdate();
        } catch (const vb::VbError&) {
        }
        basDB_TMST::ShowDBError(kFile, e.number(), e.description());
        return 1;
    }
}

int16_t DeleteName(const NameKey& key)
{
    CatalogTable& t = table();
    try {
        t.rows = db::Recordset();
        t.rows = t.database.openTable(kTable, keyColumns());
        t.rows.seek(db::Seek::Equal, keyValues(key));
        if (!t.rows.noMatch())
            t.rows.deleteRow();
        t.readStarted = false;
        return 0;
    } catch (const vb::VbError& e) {
        basDB_TMST::ShowDBError(kFile, e.number(), e.description());
        return 1;
    }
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
