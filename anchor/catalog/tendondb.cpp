/*
 * Moves tendon rows between the TENDON table and typTENDON records. One shared CatalogModule holds
 * the file, table and key column names and works on the CatalogTable kept in the application
 * state, so the selection made by SelectTendon is the one the read functions step through. Reading
 * copies a row field by field and then checks its values; writing checks first, seeks the row of
 * the key and fills its fields. The database must be open before a select, read, write or delete,
 * and getTendonFields and setTendonFields must name the same columns.
 */
#include "anchor/catalog/tendondb.h"

#include "anchor/catalog/catalogmodule.h"
#include "anchor/catalog/catalogreadcheck.h"
#include "anchor/catalog/catalogrows.h"
#include "anchor/catalog/catalogtexts.h"
#include "anchor/entry/anchorstate.h"

namespace lumo::basDB_TENDON {

using catalog::col;

namespace {

// Built on the first call and shared by the functions below. The order of the key columns here
// must match the order in keyValues, because the bounds are passed by position. The table comes
// from a lambda that asks state() when it is called, so the module keeps no reference of its own.
// It is the same tendonTable whose database SaveSteelKind puts under a transaction, which is why
// the puts and deletes made here belong to that transaction.
const catalog::CatalogModule& tendons()
{
    static const catalog::CatalogModule module(
        QStringLiteral("dbTENDON.mdb"), QStringLiteral("TENDON"),
        {QStringLiteral("TD_CODE"), QStringLiteral("TD_MECODE"), QStringLiteral("TD_STCODE"), QStringLiteral("TD_NUM")},
        []() -> CatalogTable& { return state().tendonTable; });
    return module;
}

// Widens 16-bit values to int, so that key bounds and integer fields reach the database layer as
// one variant type.
QVariant vi(int x)
{
    return QVariant(x);
}

// The order is that of the key columns named in tendons(); swapping two entries would select by
// the wrong columns without any error.
QVariantList keyValues(const TendonKey& k)
{
    return {vi(k.code), vi(k.meCode), vi(k.stCode), vi(k.num)};
}

// Copies the current row into t, passing a fallback for each column: 0 for numbers, "0" for TD_FLG
// and an empty text for the name. It does not judge the values; the read functions do that once
// the whole record is filled.
void getTendonFields(const db::FieldReader& r, typTENDON& t)
{
    auto i16 = [&](const QString& name) { return r.int16(name, 0); };
    auto i32 = [&](const QString& name) { return r.int32(name, 0); };
    auto sng = [&](const QString& name) { return r.single(name, 0.0f); };

    t.TD_CODE = i16(QStringLiteral("TD_CODE"));
    t.TD_MECODE = i16(QStringLiteral("TD_MECODE"));
    t.TD_STCODE = i16(QStringLiteral("TD_STCODE"));
    t.TD_NUM = i16(QStringLiteral("TD_NUM"));
    t.TD_FLG = r.text(QStringLiteral("TD_FLG"), QStringLiteral("0"));
    t.TD_NAME = r.text(QStringLiteral("TD_NAME"), QString());
    t.TD_DIAMETER = sng(QStringLiteral("TD_DIAMETER"));
    t.TD_SYUTYOU = sng(QStringLiteral("TD_SYUTYOU"));
    // Element 0 takes the kgf column and element 1 the SI column. The dialogs index this pair by
    // unit, so the order must stay the same here and in setTendonFields.
    t.TD_TENLD[0] = i32(QStringLiteral("TD_TENLD"));
    t.TD_TENLD[1] = i32(QStringLiteral("TD_TENLDSI"));
    t.TD_SURLD[0] = i32(QStringLiteral("TD_SURLD"));
    t.TD_SURLD[1] = i32(QStringLiteral("TD_SURLDSI"));
    t.TD_REMAIN = i16(QStringLiteral("TD_REMAIN"));
    // Column numbers start at 1 and array elements at 0: the columns numbered 3 go to TD_PLATE[2].
    for (int k = 1; k <= 10; ++k) {
        typTENDONPLATE& p = t.TD_PLATE[static_cast<size_t>(k - 1)];
        p.TD_PLTLEG = i16(col("TD_PLTLEG", k));
        p.TD_PLTTHK = i16(col("TD_PLTTHK", k));
        p.TD_PLTH = sng(col("TD_PLTH", k));
        p.TD_NUT = sng(col("TD_NUT", k));
    }
    t.TD_N = i16(QStringLiteral("TD_N"));
    for (int j = 1; j <= 2; ++j) {
        typTENDONBODY& b = t.TD_BODY[static_cast<size_t>(j - 1)];
        b.TD_MAN = i16(col("TD_MAN", j));
        b.TD_FIX = i16(col("TD_FIX", j));
        b.TD_RNG = i16(col("TD_RNG", j));
    }
    typTENDONSSL& s = t.TD_SSL;
    s.TD_SSL_LSA = i16(QStringLiteral("TD_SSL_LSA"));
    s.TD_SSL_D2 = sng(QStringLiteral("TD_SSL_D2"));
    s.TD_SSL_L1 = i16(QStringLiteral("TD_SSL_L1"));
    s.TD_SSL_L2 = i16(QStringLiteral("TD_SSL_L2"));
    s.TD_SSL_D3 = sng(QStringLiteral("TD_SSL_D3"));
    s.TD_SSL_L3 = i16(QStringLiteral("TD_SSL_L3"));
    s.TD_SSL_ds = sng(QStringLiteral("TD_SSL_ds"));
    s.TD_SSL_F = sng(QStringLiteral("TD_SSL_F"));
    s.TD_SSL_Shiatutai = sng(QStringLiteral("TD_SSL_Shiatutai"));
    for (int k = 1; k <= 5; ++k)
        t.TD_SAKU[static_cast<size_t>(k - 1)] = i16(col("TD_SAKU", k));
    t.TD_OPC[0] = i16(QStringLiteral("TD_OPCL"));
    t.TD_OPC[1] = i16(QStringLiteral("TD_OPCS"));
    t.TD_RSI.TD_RSI_dt = sng(QStringLiteral("TD_RSI_dt"));
    t.TD_RSI.TD_RSI_Mansyon = sng(QStringLiteral("TD_RSI_Mansyon"));
    t.TD_Kusabi_SentanLen = sng(QStringLiteral("TD_Kusabi_SentanLen"));
}

// The counterpart of getTendonFields, column for column. A field added to one must be added to the
// other, otherwise reading a row and putting it back would lose or never show the value.
void setTendonFields(db::Recordset& rs, const typTENDON& t)
{
    auto put = [&](const QString& name, const QVariant& v) { rs.setField(name, v); };
    auto f = [](float x) { return QVariant(x); };

    put(QStringLiteral("TD_CODE"), vi(t.TD_CODE));
    put(QStringLiteral("TD_MECODE"), vi(t.TD_MECODE));
    put(QStringLiteral("TD_STCODE"), vi(t.TD_STCODE));
    put(QStringLiteral("TD_NUM"), vi(t.TD_NUM));
    put(QStringLiteral("TD_FLG"), t.TD_FLG);
    put(QStringLiteral("TD_NAME"), t.TD_NAME);
    put(QStringLiteral("TD_DIAMETER"), f(t.TD_DIAMETER));
    put(QStringLiteral("TD_SYUTYOU"), f(t.TD_SYUTYOU));
    put(QStringLiteral("TD_TENLD"), vi(t.TD_TENLD[0]));
    put(QStringLiteral("TD_TENLDSI"), vi(t.TD_TENLD[1]));
    put(QStringLiteral("TD_SURLD"), vi(t.TD_SURLD[0]));
    put(QStringLiteral("TD_SURLDSI"), vi(t.TD_SURLD[1]));
    put(QStringLiteral("TD_REMAIN"), vi(t.TD_REMAIN));
    for (int k = 1; k <= 10; ++k) {
        const typTENDONPLATE& p = t.TD_PLATE[static_cast<size_t>(k - 1)];
        put(col("TD_PLTLEG", k), vi(p.TD_PLTLEG));
        put(col("TD_PLTTHK", k), vi(p.TD_PLTTHK));
        put(col("TD_PLTH", k), f(p.TD_PLTH));
        put(col("TD_NUT", k), f(p.TD_NUT));
    }
    put(QStringLiteral("TD_N"), vi(t.TD_N));
    for (int j = 1; j <= 2; ++j) {
        const typTENDONBODY& b = t.TD_BODY[static_cast<size_t>(j - 1)];
        put(col("TD_MAN", j), vi(b.TD_MAN));
        put(col("TD_FIX", j), vi(b.TD_FIX));
        put(col("TD_RNG", j), vi(b.TD_RNG));
    }
    const typTENDONSSL& s = t.TD_SSL;
    put(QStringLiteral("TD_SSL_LSA"), vi(s.TD_SSL_LSA));
    put(QStringLiteral("TD_SSL_D2"), f(s.TD_SSL_D2));
    put(QStringLiteral("TD_SSL_L1"), vi(s.TD_SSL_L1));
    put(QStringLiteral("TD_SSL_L2"), vi(s.TD_SSL_L2));
    put(QStringLiteral("TD_SSL_D3"), f(s.TD_SSL_D3));
    put(QStringLiteral("TD_SSL_L3"), vi(s.TD_SSL_L3));
    put(QStringLiteral("TD_SSL_ds"), f(s.TD_SSL_ds));
    put(QStringLiteral("TD_SSL_F"), f(s.TD_SSL_F));
    put(QStringLiteral("TD_SSL_Shiatutai"), f(s.TD_SSL_Shiatutai));
    for (int k = 1; k <= 5; ++k)
        put(col("TD_SAKU", k), vi(t.TD_SAKU[static_cast<size_t>(k - 1)]));
    put(QStringLiteral("TD_OPCL"), vi(t.TD_OPC[0]));
    put(QStringLiteral("TD_OPCS"), vi(t.TD_OPC[1]));
    put(QStringLiteral("TD_RSI_dt"), f(t.TD_RSI.TD_RSI_dt));
    put(QStringLiteral("TD_RSI_Mansyon"), f(t.TD_RSI.TD_RSI_Mansyon));
    put(QStringLiteral("TD_Kusabi_SentanLen"), f(t.TD_Kusabi_SentanLen));
}

} // namespace

bool OpenTendonDB()
{
    return tendons().open();
}

bool CloseTendonDB()
{
    return tendons().close();
}

int16_t SelectTendon(const TendonKey& low, const TendonKey& high, int16_t keepAtLast)
{
    return tendons().select(keyValues(low), keyValues(high), keepAtLast != 0);
}

// The fields are copied into rec before they are checked, so after kRowRefused rec already holds
// the refused values and the caller must discard it. The check runs only when a row was really
// read; the end of the selection and other codes pass through unchanged.
int16_t ReadNextTendon(typTENDON& rec)
{
    CatalogTable& t = tendons().table();
    const int16_t rc = catalog::readNext(t, [&] { getTendonFields(t.rows, rec); });
    if (rc == 0 && !catalog::acceptReadRow(QStringLiteral("dbTENDON.mdb"), catalog::tendonReadFault(rec)))
        return catalog::kRowRefused;
    return rc;
}

int16_t ReadPrevTendon(typTENDON& rec)
{
    CatalogTable& t = tendons().table();
    const int16_t rc = catalog::readPrev(t, [&] { getTendonFields(t.rows, rec); });
    if (rc == 0 && !catalog::acceptReadRow(QStringLiteral("dbTENDON.mdb"), catalog::tendonReadFault(rec)))
        return catalog::kRowRefused;
    return rc;
}

int16_t PutTendon(const typTENDON& rec)
{
    // A text wider than its field or a number beyond its range is refused
    // before the row is touched.
    if (catalog::refusedText(catalog::tendonTextRefusal(rec)) || catalog::refusedWrite(catalog::tendonReadFault(rec)))
        return 1;
    // Equal bounds make this a primary-key seek. Its result goes on to writeSelected, which
    // thereby learns whether the row exists. The seek also replaces the current selection, so a
    // loop over ReadNextTendon cannot put rows in between and carry on.
    const int16_t found = SelectTendon(keyOf(rec), keyOf(rec), 0);
    return tendons().writeSelected(found, [&](db::Recordset& rs) { setTendonFields(rs, rec); });
}

int16_t DeleteTendon(const TendonKey& key)
{
    return tendons().remove(keyValues(key));
}

} // namespace lumo::basDB_TENDON
