#pragma once
// Procedures over the method database that the anchor setting form, the
// method search form, the selection control and the condition editor share:
// the condition search, the standard lists, the marking of the chosen
// tendons, the material kind names, the version query and the rebuild of the
// method list from the user-registered products of the tendon master.
//
// Database errors are raised to the caller as db::DbError; nothing here shows
// a message.

#include "anchor/catalog/methodtables.h"
#include "anchor/catalog/selectionmodel.h"

#include "platform/db/database.h"

#include <QString>

#include <memory>
#include <vector>

namespace lumo {

class IdConvertor;
struct ChosenTendon;

namespace basSelectAnc {

// Empties list and fills it with the methods that satisfy conditions, each
// with its standards, none marked. Items within a group are alternatives,
// groups are all required; no group taking part gives an empty list.
void SearchMethods(db::Database& cn, CSelectAncList& list, const CDataCheck& conditions);

// One method per check-mark row, in the rows' order, for the marks whose
// method is in use (standards not loaded).
std::shared_ptr<CSelectAncList> MethodsFromCheckMarks(db::Database& cn, CheckMarkRS& rows);

// Appends to result the entries of the first group list that every other group
// list also holds (repeats that follow each other once), each with its
// standards.
void CombineGroupLists(db::Database& cn, const std::vector<std::shared_ptr<CSelectAncList>>& groups,
                       CSelectAncList& result);

// The standards of one method in KikakuID order, none marked.
std::shared_ptr<CPCTypeList> GetKikakuTypeList(db::Database& cn, int32_t kouhouId);

// Sets IsCheck on the standards of list that stand for the entries of the
// library's chosen-tendon list.
void MarkSelectedTendons(CSelectAncList& list, const IdConvertor& conv);
// The same for an explicit chosen-tendon list.
void MarkSelectedTendons(CSelectAncList& list, const IdConvertor& conv, const std::vector<ChosenTendon>& chosen);

// The name of a material kind code 1-9, "" for any other.
QString GetMaterialKindName(int code);

// The FileVersion of the first row of FileVersionTBL, as stored.
QString GetFileVersion(db::Database& cn);

// The version of the method database at path: FileVersion formatted "0.00",
// or "11.01" when the file has no version table. Throws db::DbError when the
// file cannot be opened.
QString AnchorMDBVersion(const QString& path);

// The anchor setting form's rebuild, on its open connection: the method list
// and the standards are restored from their factory copies, then every live
// user-registered product of the tendon master in the same folder (material
// 9, product code > 0) is added with its named standards. All in one
// transaction: a failure leaves both tables as they were. Returns the number
// of user methods added.
int RebuildMethodList(db::Database& cn);

} // namespace basSelectAnc
} // namespace lumo
