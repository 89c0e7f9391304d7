#pragma once
// The product database "dbHanryoku.mdb" in the library's data folder: the
// plates of the GRASP structure (RC pressure plates, steel base plates, lower
// bed plates) and the standard sections of the five framed kinds with their
// common settings. Every operation opens the database exclusively, does its
// work and closes it again; the lists live in the module state
// (state().Products, state().GenbaFrameList).
//
// Failures are shown in the database error box ("ＤＢエラー") and leave the
// lists as they were. Values go into SQL only as bound parameters.

#include "reaction/products/productlists.h"
#include "reaction/section/datagenbaframe.h"

#include "platform/db/database.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kovo {

namespace basKikaku {

// The database file of the data path.
QString ProductDBPath();

// Opens the database exclusively and checks that it holds RCPlateTBL. A file
// that cannot be opened shows the error box with its full path; a missing
// RCPlateTBL fails without a message.
bool OpenProductDB(db::Database& database);
// Closes the database; false when closing reported an error.
bool CloseProductDB(db::Database& database);

// The database error box: critical icon, OK, title "ＤＢエラー".
void ShowDBError(const QString& fileName, int32_t number, const QString& description);

// Readers of one list each. A table without rows leaves the list as it was;
// otherwise the list becomes the rows in the order the statement returns them.
// Errors reach the caller (db::DbError / vb::VbError) and leave the list.
void ReadRCPlateQuery(db::Database& database, vb::List<typRCPlate>& list);
void ReadBasePlateTBL(db::Database& database, vb::List<typBasePlate>& list);
void ReadKabuShikiitaTBL(db::Database& database, vb::List<typKabuShikiita>& list);

// The standard sections of the kinds 1-5 as a new list of five frames with
// ten sections each (sections the table lacks keep their defaults). A stored
// common value of 0 reads as unset (-1E+38). Errors reach the caller: a Null
// value, more than ten sections of a kind.
std::shared_ptr<CDataGenbaFrameList> ReadGenbaFrameTables(db::Database& database);
// Writes every section and the common settings of the five frames back, in
// one transaction.
void WriteGenbaFrameTables(db::Database& database, const CDataGenbaFrameList& list);
// Writes the names and sides of the lower bed plates back: records are
// matched to list rows 1, 2, ... by ID, and a record whose ID is not the next
// one expected is passed over. One transaction.
void UpdateKabuShikiitaTBL(db::Database& database, const vb::List<typKabuShikiita>& list);

// The composite operations of the library. Each returns true when its work
// was done (the lists or the database were updated).
bool LoadPlateTables();     // RC plates, base plates, bed plates
bool LoadBasePlateTBL();    // base plates again (prices)
bool LoadGenbaFrames();     // replaces state().GenbaFrameList on success
bool SaveKabuShikiitaTBL(); // from state().Products.KabuShikiitaList
bool SaveGenbaFrames();     // from state().GenbaFrameList

} // namespace basKikaku

} // namespace kovo
