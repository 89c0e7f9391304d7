#include "anchor/catalog/catalogmodule.h"

#include "anchor/catalog/catalogrows.h"
#include "anchor/catalog/tmstdb.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

#include <utility>

namespace lumo::catalog {

CatalogModule::CatalogModule(QString fileName, QString table, QStringList keyColumns, State state)
    : fileName_(std::move(fileName)), table_(std::move(table)), keyColumns_(std::move(keyColumns)), state_(state)
{
}

bool CatalogModule::open() const
{
    return openCatalog(table(), fileName_, table_);
}

bool CatalogModule::close() const
{
    return table().close();
}

int16_t CatalogModule::guarded(int16_t onError, const std::function<int16_t(CatalogTable&)>& step) const
{
    return run(onError, false, step);
}

int16_t CatalogModule::run(int16_t onError, bool cancelPending,
                           const std::function<int16_t(CatalogTable&)>& step) const
{
    CatalogTable& t = table();
    try {
        return step(t);
    } catch (const vb::VbError& e) {
        if (cancelPending) {
            // A half-done add or edit must not stay pending for the next write.
            try {
                if (t.rows.isOpen() && t.rows.editPending())
                    t.rows.cancelUpdate();
            } catch (const vb::VbError&) {
            }
        }
        basDB_TMST::ShowDBError(fileName_, e.number(), e.description());
        return onError;
    }
}

void CatalogModule::seekKey(CatalogTable& t, const QVariantList& key) const
{
    t.rows = t.database.openTable(table_, keyColumns_);
    t.rows.seek(db::Seek::Equal, key);
}

int16_t CatalogModule::select(const QVariantList& low, const QVariantList& high, bool standOnLast) const
{
    return guarded(-1, [&](CatalogTable& t) {
        int16_t result = 0;
        t.rows = db::Recordset();
        if (low == high) {
            seekKey(t, low);
            result = t.rows.noMatch() ? 0 : 1;
        } else {
            // Each key column is bounded on its own.
            QStringList bounds;
            QVariantList params;
            for (qsizetype i = 0; i < keyColumns_.size(); ++i) {
                bounds << keyColumns_[i] + QStringLiteral(" BETWEEN ? AND ?");
                params << low.value(i) << high.value(i);
            }
            t.rows = t.database.openSnapshot(QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE ")
                                                 + bounds.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY ")
                                                 + keyColumns_.join(QStringLiteral(", ")),
                                             params);
            if (!t.rows.eof()) {
                t.rows.moveLast();
                result = vb::CInt(static_cast<double>(t.rows.recordCount()));
                if (!standOnLast)
                    t.rows.moveFirst();
            }
        }
        t.readStarted = false;
        return result;
    });
}

int16_t CatalogModule::lookup(const QVariantList& key, const std::function<void(const db::Recordset&)>& read) const
{
    return guarded(-1, [&](CatalogTable& t) {
        QStringList terms;
        for (const QString& column : keyColumns_)
            terms << column + QStringLiteral(" = ?");
        t.rows = db::Recordset();
        t.rows = t.database.openSnapshot(
            QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND ")),
            key);
        int16_t result = -1;
        if (t.rows.eof())
            result = 0;
        else
            read(t.rows);
        t.readStarted = false;
        return result;
    });
}

int16_t CatalogModule::remove(const QVariantList& key) const
{
    return guarded(1, [&](CatalogTable& t) {
        t.rows = db::Recordset();
        seekKey(t, key);
        if (!t.rows.noMatch())
            t.rows.deleteRow();
        t.readStarted = false;
        return int16_t(0);
    });
}

int16_t CatalogModule::writeAt(const QVariantList& key, const std::function<void(db::Recordset&)>& setFields) const
{
    return write(
        [&](CatalogTable& t) {
            t.rows = db::Recordset();
            seekKey(t, key);
            t.readStarted = false;
            return !t.rows.noMatch();
        },
        setFields);
}

int16_t CatalogModule::writeSelected(int16_t found, const std::function<void(db::Recordset&)>& setFields) const
{
    return write(
        [found](CatalogTable&) {
            // After a failed selection neither add nor edit is pending: the
            // write fails with a second box, as the first field write would.
            if (found < 0)
                throw db::DbError(db::DbErrNo::NoAddNewOrEdit, QStringLiteral("追加または編集の操作がありません。"));
            return found != 0;
        },
        setFields);
}

int16_t CatalogModule::write(const std::function<bool(CatalogTable&)>& position,
                             const std::function<void(db::Recordset&)>& setFields) const
{
    return run(1, true, [&](CatalogTable& t) {
        if (position(t))
            t.rows.edit();
        else
            t.rows.addNew();
        setFields(t.rows);
        t.rows.update();
        return int16_t(0);
    });
}

} // namespace lumo::catalog
