#include "anchor/catalog/adofunction.h"

namespace lumo::ADOFunction {

void OpenConnection(db::Database& cn, const QString& path)
{
    cn.open(path, db::Share::Shared, db::Creation::MustExist);
}

void ExecuteSQL(db::Database& cn, db::Recordset& rs, const QString& sql, const QVariantList& params)
{
    rs = db::Recordset();
    if (sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        rs = cn.openSnapshot(sql, params);
    else
        cn.execute(sql, params);
}

void CloseConnection(db::Database& cn)
{
    cn.close();
}

void CloseRecordset(db::Recordset& rs)
{
    try {
        if (rs.isOpen())
            rs.close();
    } catch (const db::DbError&) {
    }
    rs = db::Recordset();
}

bool MoveNextRecord(db::Recordset& rs)
{
    if (!rs.eof())
        rs.moveNext();
    return !rs.eof();
}

bool TableExists(db::Database& cn, const QString& name)
{
    try {
        return cn.tableExists(name);
    } catch (...) {
        return false;
    }
}

int32_t CountRecords(db::Recordset& rs)
{
    if (!rs.isOpen() || (rs.bof() && rs.eof()))
        return 0;
    rs.moveFirst();
    int32_t n = 0;
    while (!rs.eof()) {
        ++n;
        rs.moveNext();
    }
    return n;
}

ChangeScope::ChangeScope(db::Database& cn) : cn_(cn), own_(!cn.inTransaction())
{
    if (own_)
        cn_.beginTransaction();
}

ChangeScope::~ChangeScope()
{
    if (own_ && !done_)
        cn_.rollback();
}

void ChangeScope::commit()
{
    if (own_)
        cn_.commit();
    done_ = true;
}

} // namespace lumo::ADOFunction
