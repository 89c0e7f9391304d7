#pragma once
// The tendon standards master: table TMST of dbTMST.mdb, one row per material
// (MT_MECODE 0) and per tendon product of that material with up to seven
// standards. basDB_TMST is the only code that reads or writes the table; it
// also owns the database error box that the tendon and name modules show.
//
// Calling order: OpenTmstDB, then selections with reads, writes and lookups,
// then CloseTmstDB. The file is opened for exclusive use, so every user opens
// and closes around one operation. No operation throws except ReadNextTmst,
// which passes an error while copying a row (a damaged value) to its caller as
// a vb::VbError, as the original raised it.

#include <QString>

#include <array>
#include <cstdint>

namespace lumo {

// One standard of a product row: the columns that end in the standard number.
struct typTMSTSTAINF {
    QString strStaName;  // MT_STANAME n: empty = no standard in that place
    QString strStaTitl;  // MT_STATITL n
    QString strSakuF;    // MT_SAKUF n: drilling type "0" to "4"
    int16_t intPlateNo = 0; // MT_PLATENO n (0-based)
    int16_t intNutNo = 0;   // MT_NUTNO n (0-based)
    std::array<int32_t, 2> lngTenLd{}; // MT_TENLD n (kgf), MT_TENLD n SI (N)
    std::array<int32_t, 2> lngSurLd{}; // MT_SURLD n (kgf), MT_SURLD n SI (N)
    int16_t intTeityakugu = 0; // MT_TEITYAKUGU n
};

// One TMST row.
struct typTMSTINF {
    int16_t intCode = 0;   // MT_CODE: material code (9 user-registered)
    int16_t intMeCode = 0; // MT_MECODE: product code, 0 on the material row
    QString strDltFlg;     // MT_DLTFLG: "0" live, "1" deleted
    QString strIntFlg;     // MT_INTFLG
    QString strMeName;     // MT_MENAME: material or product name
    int16_t intStaNum = 0; // MT_STANUM
    std::array<typTMSTSTAINF, 7> usrSTA{};
    std::array<std::array<QString, 4>, 5> strTypName{}; // (i, j) = MT_TYPNAME<i+1><j+1>
    QString strAss;        // MT_ASS: source of the product data
    int16_t intMeDispNo = 0; // MT_MEDISPNO
};

namespace basDB_TMST {

// Opens DataPath & DatabaseFolder & "dbTMST.mdb" for exclusive use and the
// table TMST. False after the database error box (file) or silently (table).
bool OpenTmstDB();
// Closes the database; false when closing reported an error.
bool CloseTmstDB();

// Equal keys: seek on the primary key, 1 found / 0 not. Otherwise the rows
// whose MT_CODE and MT_MECODE each lie within the bounds, in key order; the
// number of rows. -1 after a database error (box shown).
int16_t SelectTmst(int16_t lowCode, int16_t lowMeCode, int16_t highCode, int16_t highMeCode);

// 0 a row was copied into rec, 2 no further row, 3 the row holds a value its
// columns cannot (refused with a box naming file, table, row and column).
int16_t ReadNextTmst(typTMSTINF& rec);

// Adds the row of rec's key or edits it; 0 written, 1 failed (box shown).
// MT_TEITYAKUGU1-7 and MT_KAKOUKOU are not written; MT_MEDISPNO is written
// when the file has the column.
int16_t WriteTmst(const typTMSTINF& rec);

// Empties rec (keeps its anchorage-device types and display number).
void ClearTmst(typTMSTINF& rec);

// Single-row lookups of standard sta (0-6) of the row (code, meCode): 0 when
// no row has the key (outputs unchanged), otherwise -1 (also after an error,
// when the box has been shown).
int16_t GetPlateNo(int16_t code, int16_t meCode, int16_t sta, int16_t& plateNo,
                   QString& meName, QString& staName);
int16_t GetNutNo(int16_t code, int16_t meCode, int16_t sta, int16_t& nutNo,
                 QString& meName, QString& staName);
int16_t GetTeityakugu(int16_t code, int16_t meCode, int16_t sta, int16_t& teityakugu);
int16_t GetKakoukou(int16_t code, int16_t meCode, int16_t sta, int16_t& kakoukou);

// The database error box of the catalogue modules: file name, error number
// and error text.
void ShowDBError(const QString& fileName, int32_t errNumber, const QString& errText);

// For a catalogue database the user works on, the lines that say where the
// delivered copy is and how to put it back; empty for any other file.
QString DeliveredCopyNote(const QString& fileName);

} // namespace basDB_TMST
} // namespace lumo
