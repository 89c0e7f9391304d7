#pragma once
// Whole-file reading and writing. A file written over an existing one goes to
// a temporary file in the same folder that is renamed into place only when
// everything was written, so a failed save leaves the previous file whole.

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace vbio {

// Writes bytes as the whole new content of path. On failure returns false,
// leaves any previous file untouched and, when errorText is given, sets it to
// the system's description of the failure.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);

// Finishes a QSaveFile its caller has opened and written: pushes out what is
// still buffered, checks every write and that flush, and only then renames
// the temporary file into place. On failure returns false, discards the
// temporary file, leaves any previous file untouched and sets errorText (the
// system's description) and systemError (errno of the failed call, 0 when
// unknown) when they are given. Every writer that uses QSaveFile finishes it
// here, never with commit() alone.
bool commitSaveFile(QSaveFile& file, QString* errorText = nullptr, int* systemError = nullptr);

// Reads the whole file into bytes. On failure returns false, leaves bytes
// unchanged and sets errorText (when given) to the system's description.
bool readWholeFile(const QString& path, QByteArray& bytes, QString* errorText = nullptr);

} // namespace vbio
