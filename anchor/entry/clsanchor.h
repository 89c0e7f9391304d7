#pragma once
// clsAnchor: the anchor library's public entry class. It holds nothing of its
// own; every member works on the library state (anchorState()), which
// outlives the instances.
//
// The main program's order at start-up: MainEXEPath, DataPath (program folder
// + "AnchorData/"), DatabaseFolder ("AncDB01/"), then DataInit_LoadAnchorMDB;
// it ends when that returns false.

#include "anchor/catalog/selectionmodel.h"
#include "anchor/criteria/anclimit.h"
#include "anchor/entry/ancinf.h"
#include "anchor/entry/typanc.h"
#include "anchor/result/typkekka.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace lumo {

class clsAnchor {
public:
    // Folder of the library's data: criteria files, report layouts, and the
    // catalogue folder. Names are appended as they are, so it ends with "/".
    void setDataPath(const QString& path);
    QString DataPath() const;
    // Folder of the main program, ending with "/"; the criteria files with
    // built-in defaults lie in its "AnchorData/".
    void setMainEXEPath(const QString& path);
    QString MainEXEPath() const;
    // Sub-folder of DataPath with the catalogue databases, ending with "/".
    void setDatabaseFolder(const QString& folder);
    QString DatabaseFolder() const;

    // Loads the tendon master into the cache and, when that succeeded, every
    // criteria file. False when either failed (its message has been shown).
    bool DataInit_LoadAnchorMDB();

    // The version of the method database at the full path dbPath ("0.00"
    // form, "11.01" when it has no version table). Throws db::DbError when the
    // file cannot be opened.
    QString GetAnchorMDBVersion(const QString& dbPath);

    // ---- the automatic design (clsanchor_autodesign.cpp) -------------------
    // Per pattern the main program calls ResErrorNumber = 0, ExecCalcA,
    // ResultCount, MVkekka, ResErrorNumber and Joy, and ExecCalcAEnd at the end.

    // Number of result rows of the last calculation.
    int16_t ResultCount() const;
    // Error of the last calculation: 0 none, 1 the design anchor force passed
    // its limit in the automatic design, 2 the restraint factor was not
    // positive. The main program writes 0 before each pattern and codes of
    // its own.
    int16_t ResErrorNumber() const;
    void setResErrorNumber(int16_t value);
    // One pattern of the automatic design, without a window: keeps the record
    // and the selection, checks the record (a failed check shows its message
    // and leaves the previous results), then calculates on the hidden result
    // form, which stays until ExecCalcAEnd.
    void ExecCalcA(const typANCINF& tempAncData, int16_t& tmpSelectAncNumType, int16_t& tmpSelectType,
                   CDataCheck& tmpDataCheckMK);
    // Releases the hidden result form of ExecCalcA.
    void ExecCalcAEnd();
    // Copies result rows 0 .. ResultCount - 1 into KekkaData at the same
    // index; raises the subscript error (9) when the array is too short.
    void MVkekka(std::vector<TypKekka>& KekkaData);
    // Copies the quantity rows 1 .. Int_DataNum of row 1 into YetJoy at the
    // same index; raises the subscript error (9) when the array is too short.
    void Joy(std::vector<typ_Anc>& YetJoy);
};

} // namespace lumo
