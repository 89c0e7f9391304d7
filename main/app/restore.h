#pragma once
// Restoring the delivered catalogue databases and product tables over the
// user's working copies. Each file is copied through a temporary name; a file
// that cannot be copied is reported by name and the restore stops there, so
// every file before it is the delivered one and every file after it is as it
// was.

#include <QString>
#include <QStringList>

namespace tervan::app {

// "dbTMST.mdb", "dbTENDON.mdb", "dbNAME.mdb" (the method database stays).
QStringList RestoredCatalogueFiles();
// The product tables of the reaction-structure library, in restore order.
QStringList RestoredProductFiles();

// Copies from "AnchorData/Default/" to "AnchorData/AncDB01/" of F.
bool RestoreAncDBFile(const QString& F);
// Copies from "HanData/Default/" to "HanData/" of F.
bool RestoreHanDataFile(const QString& F);

// The menu commands: ask, copy, reload the library's tables.
void RestoreCatalogueCommand();
void RestoreProductTablesCommand();

} // namespace tervan::app
