/*
 * Holds connections and row sets in the caller's own pointers. Opening goes through the matching
 * close helper first, so a variable is emptied before it is filled again and stays empty when the
 * new open or query fails.
 */
#include "main/project/basdb.h"

#include "platform/msg/messagebox.h"

namespace tervan::prj::basDB {

QString connectFailedText()
{
    return QStringLiteral("『データベースに接続できませんでした。』");
}

bool OpenConnection(DbConnection& cn, const QString& path)
{
    CloseConnection(cn);
    // The new database stays in a local until open succeeds, so the failure path returns with cn
    // still empty.
    auto opened = std::make_unique<db::Database>();
    try {
        opened->open(path, db::Share::Shared, db::Creation::MustExist);
    } catch (const db::DbError& e) {
        msg::MsgBox(e.description() + connectFailedText(), msg::vbOKOnly);
        return false;
    }
    cn = std::move(opened);
    return true;
}

bool ConnectDatabase(DbConnection& cn, const QString& path)
{
    if (cn && cn->isOpen())
        return true;
    return OpenConnection(cn, path);
}

void OpenRecordset(DbConnection& cn, DbRecordset& rs, const QString& sql, const QVariantList& params)
{
    CloseRecordset(rs);
    if (!cn)
        throw db::DbError(db::DbErrNo::NotOpen, QStringLiteral("データベースが開かれていません。"));
    // Leading blanks and letter case don't matter here, but the text must begin with SELECT to
    // yield rows.
    if (sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        rs = std::make_unique<db::Recordset>(cn->openSnapshot(sql, params));
    else
        cn->execute(sql, params);
}

void CloseRecordset(DbRecordset& rs)
{
    try {
        if (rs && rs->isOpen())
            rs->close();
    } catch (...) {
    }
    rs.reset();
}

void CloseConnection(DbConnection& cn)
{
    try {
        if (cn && cn->isOpen())
            cn->close();
    } catch (...) {
    }
    cn.reset();
}

} // namespace tervan::prj::basDB
