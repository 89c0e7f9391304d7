#pragma once
// The tables of the method database dbAncKensaku.mdb and one access class per
// table. Each access object owns the row set of its last query (a new query
// replaces it, releasing the object closes it); the connection is the
// caller's, passed to every query.
//
//   KouhouListTBL   one row per anchor method (KouhouID, name, permanent
//                   flag JyoukenID, DelFlag, display order DispNo)
//   KikakuTypeTBL   the standards of each method (KikakuID from 0, name,
//                   material kind KouhouTypeID)
//   CheckMarkTBL    (method, condition item 1-14) pairs that hold
//   Backup...TBL    the factory contents of the three tables
//   FileVersionTBL  the layout version (one row, ID 1)
//
// Every change that takes several statements (a factory restore, the check
// marks of the condition editor, the rebuild of the method list) runs in one
// transaction: a failure leaves the tables as they were. Row readers raise
// db::DbError for a Null field or when there is no current row.

#include "platform/db/database.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace lumo {

struct KouhouListItem {
    int16_t KouhouID = 0;
    QString KouhouName;
    int16_t JyoukenID = 0;
    int16_t DelFlag = 0;
};

struct KikakuTypeItem {
    int16_t KouhouTypeID = 0;
    int16_t KouhouID = 0;
    int16_t KikakuID = 0;
    QString KikakuName;
};

struct CheckMarkItem {
    int16_t CheckMarkNo = 0; // TypeItemID
    int16_t KouhouID = 0;
};

// What the three access classes share.
class MethodTableRS {
public:
    bool CheckDataEOF() const;
    void CloseRS();
    bool MoveNext();
    int32_t Count();

protected:
    db::Recordset rs_;
};

class KouhouListRS : public MethodTableRS {
public:
    // Factory restore of the method list (delete, then copy the backup).
    void ExecuteSQL_DefaultKouhouList(db::Database& cn);
    // Inserts a user method: DelFlag 0, DispNo = KouhouID.
    void ExecuteSQL_INSERTKouhouListUserEdit(db::Database& cn, const KouhouListItem& item);
    // Methods in use in display order; filter 1: the permanent ones only.
    void ExecuteSQLKouhouList(db::Database& cn, int filter);
    // One method, if it is in use.
    void ExecuteSQLKouhouItem(db::Database& cn, int32_t kouhouId);
    KouhouListItem GetKouhouListItem() const;
};

class KikakuTypeRS : public MethodTableRS {
public:
    void ExecuteSQL_DefaultKikakuType(db::Database& cn);
    // Inserts a user standard: material kind 9.
    void ExecuteSQL_INSERTKikakuTypeUserEdit(db::Database& cn, const KikakuTypeItem& item);
    void ExecuteSQLKikakuType(db::Database& cn, int32_t kouhouId);
    KikakuTypeItem GetKikakuTypeItem() const;
};

class CheckMarkRS : public MethodTableRS {
public:
    void ExecuteSQL_DELETECheckMarkNo(db::Database& cn);
    void ExecuteSQL_INSERTCheckMarkNo(db::Database& cn, const CheckMarkItem& item);
    // The condition editor's store: every mark replaced by items, in one
    // transaction.
    void ReplaceCheckMarks(db::Database& cn, const QList<CheckMarkItem>& items);
    void ExecuteSQL_DefaultCheckMarkNo(db::Database& cn);
    void ExecuteSQLCheckMarkNo(db::Database& cn);
    // The marks of the given condition items, with their method's display
    // order, in display order. No items: no rows.
    void ExecuteSQLCheckMarkNoList(db::Database& cn, const QList<int16_t>& items);
    CheckMarkItem GetCheckMarkNoItem() const;
};

} // namespace lumo
