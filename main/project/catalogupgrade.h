#pragma once
// The start-up upgrades of the user's catalogue copies (the folder
// "AnchorData/AncDB01/"): catalogues taken over from an older installation
// are brought to version 13.03 before the anchor library loads them.
//
//   UpgradeTendonDB1302  dbTENDON.mdb 13.00 -> 13.02 (empty wedge tip
//                        lengths become 0).
//   UpgradeAncDB1303     dbTMST.mdb 13.00, dbTENDON.mdb 13.00 or 13.02,
//                        dbNAME.mdb 13.00 and dbAncKensaku.mdb 13.00 -> 13.03,
//                        in that order (the OPS rows rewritten, the QSA method
//                        with its tendons, names and search rows added, the
//                        display order of the strand methods renumbered).
//
// The start-up calls both at every start, in that order, with the catalogue
// folder; a database at any other version (13.03, or one without a version
// table, which reads as 11.01) is left untouched, so the calls are cheap once
// the copies are current.
//
// Each database is upgraded as one unit: its version is read first, then its
// statements and the new version stamp run in one transaction. When a
// statement fails, the transaction is rolled back, so the database keeps its
// old version and its old rows and the whole upgrade of it is tried again at
// the next start; a message names the file and the database's error. The
// databases after it in UpgradeAncDB1303 are then left for the next start as
// well, so the four catalogues never disagree about which methods exist.
// A database that cannot be opened is reported by basDB's connection message
// and stops UpgradeAncDB1303 the same way. Neither function throws: start-up
// goes on whatever happened.

#include "main/project/basdb.h"

#include <QString>

#include <cstdint>

namespace tervan::prj {

// One OPS tendon as the 13.03 catalogue holds it.
struct OpsTendonValues {
    int16_t num = 0; // TD_NUM
    QString name;    // TD_NAME
    double syutyou = 0;
    int32_t tenldsi = 0;
    int32_t surldsi = 0;
    int32_t remain = 0;
    int32_t pltleg1 = 0;
    int32_t pltleg2 = 0;
    int32_t pltthk1 = 0;
    int32_t pltthk2 = 0;
    int32_t plth1 = 0;
    int32_t plth2 = 0;
    float nut1 = 0;
    float nut2 = 0;
    int32_t saku1 = 0;
};

// One QSA tendon as the 13.03 catalogue holds it.
struct QsaTendonValues {
    int16_t num = 0; // TD_NUM
    QString name;    // TD_NAME
    int32_t tenldsi = 0;
    int32_t surldsi = 0;
    int32_t remain = 0;
    int32_t pltleg1 = 0;
    int32_t pltthk1 = 0;
    int32_t plth1 = 0;
    float nut1 = 0;
    int32_t saku1 = 0;
    int32_t sslL3 = 0;
    double sslDs = 0;
};

// Upgrades folder + "dbTENDON.mdb" from 13.00 to 13.02. folder ends with "/".
void UpgradeTendonDB1302(const QString& folder);

// Upgrades the four catalogues of folder to 13.03 (see above). folder ends
// with "/".
void UpgradeAncDB1303(const QString& folder);

// The statements the upgrades are made of, one row each; they throw
// db::DbError as basDB::OpenRecordset does.

// MT_MEDISPNO = n of the TMST row (c, m).
void SetMethodDisplayNo(basDB::DbConnection& cn, basDB::DbRecordset& rs, int16_t c, int16_t m, int16_t n);
// Rewrites the TENDON row (1, mecode, 0, row.num) with row's values; its
// plates, heights and nuts 3-10 and drilling diameters 2-5 become 0.
void UpdateTendonRow(basDB::DbConnection& cn, basDB::DbRecordset& rs, int16_t mecode, const OpsTendonValues& row);
// Adds the TENDON row (code, mecode, stcode, row.num) with TD_FLG 1.
void InsertTendonRow(basDB::DbConnection& cn, basDB::DbRecordset& rs, int16_t code, int16_t mecode, int16_t stcode,
                     const QsaTendonValues& row);

} // namespace tervan::prj
