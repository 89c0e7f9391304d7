#pragma once
// The program folder: where the delivered data tree (AnchorData/, HanData/,
// DorEred/, templates) and the main program's settings files lie.

#include <QString>

namespace paths {

// The folder named by the environment variable TERVAN13_HOME when it is set
// and not empty, else the folder of the running executable. Never ends with
// "/" (unless it is the root folder itself).
QString programFolder();

// Makes programFolder() return folder (tests); an empty text removes the
// override.
void setProgramFolderForTests(const QString& folder);

} // namespace paths
