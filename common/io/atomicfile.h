#pragma once
// Whole-file reading and writing. A file written over an existing one goes to
// a temporary file in the same folder that is renamed into place only when
// everything was written, so a failed save leaves the previous file whole.

#include <QByteArray>
#include <QString>

namespace vbio {

// Writes bytes as the whole new content of path. On failure returns false,
// leaves any previous file untouched and, when errorText is given, sets it to
// the system's description of the failure.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);

// Reads the whole file into bytes. On failure returns false, leaves bytes
// unchanged and sets errorText (when given) to the system's description.
bool readWholeFile(const QString& path, QByteArray& bytes, QString* errorText = nullptr);

} // namespace vbio
