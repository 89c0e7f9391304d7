#pragma once
// clsAnchor: the anchor library's public entry class. It holds nothing of its
// own; every member works on the library state (anchorState()), which
// outlives the instances.
//
// The main program's order at start-up: MainEXEPath, DataPath (program folder
// + "AnchorData/"), DatabaseFolder ("AncDB01/"), then DataInit_LoadAnchorMDB;
// it ends when that returns false.

#include "anchor/criteria/anclimit.h"

#include <QString>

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
};

} // namespace lumo
