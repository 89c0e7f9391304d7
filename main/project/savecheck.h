#pragma once
// What a save may write: the bytes the writer built, read back in memory by
// the loader's own reading and checks (every block of the file's version,
// the loader's corrections, then FindValueOutOfRange over the boxes and
// grids). A file the loader would refuse is never written, so a project the
// program saved always opens again; the refusal names the value as the
// loader would, and the file already on disk stays as it was.

#include "main/project/projectdata.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tervan {

namespace prj {

// Why the loader would refuse the file bytes (a whole project file, header
// and blocks), as a save shows it; none when the loader takes them. p is the
// project they were built from: the read goes into a clone of it, as a load
// does, and p itself is not changed.
std::optional<QString> SaveRefusal(const QByteArray& fileBytes, const ProjectData& p);

} // namespace prj

} // namespace tervan
