#pragma once
// Where the cost library's files lie: the cost data folder "DorEred" below the
// library's base folder (clsFrmOut.MainEXEPath), the product tables in
// "HanData" below it, the hand-over file directly in it. Folder names are
// matched without regard to letter case: installations and older releases
// spell them "DorEred" or "Dorered", "HanData" or "Handata".
//
// File names of cost files come from the user and from project files; only a
// bare name (no folder part, not "." or "..") is ever opened, so a stored name
// cannot reach outside the cost data folder.

#include <QString>

namespace qost {

// The base folder with "/" separators and a trailing "/"; the program folder
// while no base folder was set.
QString baseFolder();
// The cost data folder (with a trailing "/").
QString costFolder();
// The folder of the reaction-structure product tables (with a trailing "/").
QString productTableFolder();

// True for a plain file name without any folder part.
bool isBareFileName(const QString& name);
// The path of a bare file name in the cost data folder; empty for any other
// name. A name that differs from a file of the folder only in letter case
// names that file; a name of no file gives the path it would have.
QString costFilePath(const QString& name);

} // namespace qost
