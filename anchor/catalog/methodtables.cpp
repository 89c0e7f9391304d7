#include "anchor/catalog/methodtables.h"

#include "anchor/catalog/adofunction.h"

#include <QStringList>

namespace lumo {

namespace {
QVariant vi(int x)
{
    return QVariant(x);
}
} // namespace

bool MethodTableRS::CheckDataEOF() const
{
    return !rs_.isOpen() || rs_.eof();
}

void MethodTableRS::CloseRS()
{
    ADOFunction::CloseRecordset(rs_);
}

bool MethodTableRS::MoveNext()
{
    return ADOFunction::MoveNextRecord(rs_);
}

int32_t MethodTableRS::Count()
{
    return ADOFunction::CountRecords(rs_);
}

// --- KouhouListRS -----------------------------------------------------------

void KouhouListRS::ExecuteSQL_DefaultKouhouList(db::Database& cn)
{
    ADOFunction::ChangeScope change(cn);
    ADOFunction::ExecuteSQL(cn, rs_, QStringLiteral("DELETE FROM KouhouListTBL"));
    ADOFunction::ExecuteSQL(cn, rs_, QStringLiteral("INSERT INTO KouhouListTBL SELECT * FROM BackupKouhouListTBL"));
    change.commit();
}

void KouhouListRS::ExecuteSQL_INSERTKouhouListUserEdit(db::Database& cn, const KouhouListItem& item)
{
    ADOFunction::ExecuteSQL(cn, rs_,
                            QStringLiteral("INSERT INTO KouhouListTBL ( KouhouID , KouhouName , JyoukenID, DelFlag, "
                                           "DispNo ) VALUES ( ? , ? , ? , 0 , ? )"),
                            {vi(item.KouhouID), item.KouhouName, vi(item.JyoukenID), vi(item.KouhouID)});
}

void KouhouListRS::ExecuteSQLKouhouList(db::Database& cn, int filter)
{
    if (filter == 1)
        ADOFunction::ExecuteSQL(
            cn, rs_, QStringLiteral("SELECT * FROM KouhouListTBL WHERE JyoukenID = 1 AND DelFlag = 0 ORDER BY DispNo"));
    else
        ADOFunction::ExecuteSQL(cn, rs_, QStringLiteral("SELECT * FROM KouhouListTBL WHERE DelFlag = 0 ORDER BY DispNo"));
}

void KouhouListRS::ExecuteSQLKouhouItem(db::Database& cn, int32_t kouhouId)
{
    ADOFunction::ExecuteSQL(cn, rs_, QStringLiteral("SELECT * FROM KouhouListTBL WHERE KouhouID = ? AND DelFlag = 0"),
                            {vi(kouhouId)});
}

KouhouListItem KouhouListRS::GetKouhouListItem() const
{
    KouhouListItem item;
    item.KouhouID = rs_.int16(QStringLiteral("KouhouID"));
    item.KouhouName = rs_.text(QStringLiteral("KouhouName"));
    item.JyoukenID = rs_.int16(QStringLiteral("JyoukenID"));
    item.DelFlag = rs_.int16(QStringLiteral("DelFlag"));
    return item;
}

// --- KikakuTypeRS -----------------------------------------------------------

void KikakuTypeRS::ExecuteSQL_DefaultKikakuType(db::Database& cn)
{
    ADOFunction::ChangeScope change(cn);
    ADOFunction::ExecuteSQL(cn, rs_, QStringLiteral("DELETE FROM KikakuTypeTBL"));
    ADOFunction::ExecuteSQL(cn, rs_, QStringLiteral("INSERT INTO KikakuTypeTBL SELECT * FROM BackupKikakuTypeTBL"));
    change.commit();
}

void KikakuTypeRS::ExecuteSQL_INSERTKikakuTypeUserEdit(db::Database& cn, const KikakuTypeItem& item)
{
    ADOFunction::ExecuteSQL(cn, rs_,
                            QStringLiteral("INSERT INTO KikakuTypeTBL ( KouhouID , KikakuID , KikakuName , "
                                           "KouhouTypeID ) VALUES ( ? , ? , ? , 9 )"),
                            {vi(item.KouhouID), vi(item.KikakuID), item.KikakuName});
}

void KikakuTypeRS::ExecuteSQLKikakuType(db::Database& cn, int32_t kouhouId)
{
    ADOFunction::ExecuteSQL(cn, rs_, QStringLiteral("SELECT * FROM KikakuTypeTBL WHERE KouhouID = ? ORDER BY KikakuID"),
                            {vi(kouhouId)});
}

KikakuTypeItem KikakuTypeRS::GetKikakuTypeItem() const
{
    KikakuTypeItem item;
    item.KouhouTypeID = rs_.int16(QStringLiteral("KouhouTypeID"));
    item.KouhouID = rs_.int16(QStringLiteral("KouhouID"));
    item.KikakuName = rs_.text(QStringLiteral("KikakuName"));
    item.KikakuID = rs_.int16(QStringLiteral("KikakuID"));
    return item;
}

// --- CheckMarkRS ------------------------------------------------------------

void CheckMarkRS::ExecuteSQL_DELETECheckMarkNo(db::Database& cn)
{
    ADOFunction::ExecuteSQL(cn, rs_, QStringLiteral("DELETE FROM CheckMarkTBL"));
}

void CheckMarkRS::ExecuteSQL_INSERTCheckMarkNo(db::Database& cn, const CheckMarkItem& item)
{
    ADOFunction::ExecuteSQL(cn, rs_, QStringLiteral("INSERT INTO CheckMarkTBL ( KouhouID , TypeItemID ) VALUES ( ? , ? )"),
                            {vi(item.KouhouID), vi(item.CheckMarkNo)});
}

void CheckMarkRS::ReplaceCheckMarks(db::Database& cn, const QList<CheckMarkItem>& items)
{
    ADOFunction::ChangeScope change(cn);
    ExecuteSQL_DELETECheckMarkNo(cn);
    for (const CheckMarkItem& item : items)
        ExecuteSQL_INSERTCheckMarkNo(cn, item);
    change.commit();
}

void CheckMarkRS::ExecuteSQL_DefaultCheckMarkNo(db::Database& cn)
{
    ADOFunction::ExecuteSQL(cn, rs_, QStringLiteral("SELECT * FROM BackupCheckMarkTBL"));
}

void CheckMarkRS::ExecuteSQLCheckMarkNo(db::Database& cn)
{
    ADOFunction::ExecuteSQL(cn, rs_, QStringLiteral("SELECT * FROM CheckMarkTBL"));
}

void CheckMarkRS::ExecuteSQLCheckMarkNoList(db::Database& cn, const QList<int16_t>& items)
{
    // One placeholder per condition item; no items select nothing.
    QString where;
    QVariantList params;
    if (items.isEmpty()) {
        where = QStringLiteral(" WHERE CheckMarkTBL.TypeItemID = -99");
    } else {
        QStringList terms;
        for (int16_t item : items) {
            terms << QStringLiteral("CheckMarkTBL.TypeItemID = ?");
            params << vi(item);
        }
        where = QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" OR "));
    }
    ADOFunction::ExecuteSQL(cn, rs_,
                            QStringLiteral("SELECT CheckMarkTBL.* , KouhouListTBL.DispNo FROM CheckMarkTBL "
                                           "INNER JOIN KouhouListTBL ON CheckMarkTBL.KouhouID = KouhouListTBL.KouhouID")
                                + where
                                + QStringLiteral(" ORDER BY KouhouListTBL.DispNo, CheckMarkTBL.TypeItemID"),
                            params);
}

CheckMarkItem CheckMarkRS::GetCheckMarkNoItem() const
{
    CheckMarkItem item;
    item.CheckMarkNo = rs_.int16(QStringLiteral("TypeItemID"));
    item.KouhouID = rs_.int16(QStringLiteral("KouhouID"));
    return item;
}

} // namespace lumo
