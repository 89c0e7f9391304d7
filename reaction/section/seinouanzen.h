#pragma once
// The partial-safety-factor file SeinouAnzen.ini in the HanData folder of the
// program folder: four named sets (sections "出典1" ... "出典4") of the fifteen
// factors and a comment. A missing file is created with the published set as
// set 1; missing, empty or unreadable entries read as unset (-1E+38).

#include <QString>

#include "reaction/section/sectiondesignvars.h"

namespace kovo {

namespace basIniFile {

// Full path of the file for the given program folder.
QString SeinouAnzenPath(const QString& mainExePath);

// Fills AnzenSet from the file (the fifteen factors of every set are unset
// first; comments are kept unless the file gives them). A missing file gets
// the defaults of set 1 and is written. A factor the safety-factor sheet's
// cells would not keep (outside limits::SafetyFactor, or with more decimals
// than they keep) refuses the whole file: AnzenSet stays as it was, the
// result is false and refusal names file, set, factor and range. An empty,
// missing or non-numeric entry, or the unset value, reads as unset.
bool ReadSeinouAnzen(section::AnzenSetArray& AnzenSet, const QString& mainExePath, QString* refusal = nullptr);

// Writes all four sets, key by key. An entry that cannot be written (no
// HanData folder, a read-only file) is skipped. False when any was skipped.
bool WriteSeinouAnzen(const section::AnzenSetArray& AnzenSet, const QString& mainExePath);

} // namespace basIniFile

} // namespace kovo
