#pragma once
// Is any program named in the list file "Vigilo.txt" running? The answer is
// left as "OK.txt" or "NG.txt" beside the tool.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vigilo {

// The names of a list file in CP932: one name a line, exactly as written. A
// line ends at LF (a CR right before it belongs to the line end); a last line
// without line end counts as well. A line is cut at its first zero byte, and a
// line that is not valid CP932 becomes an empty name.
QStringList parseList(const QByteArray& bytes);

// The executable file name (no folder) of every running process, in process-id
// order; nullopt when the process list cannot be read.
std::optional<QStringList> processNames();

// True when some process name equals a listed name exactly (case-sensitive).
bool anyListedRunning(const QStringList& list, const QStringList& processes);

// The folder of the running executable with a trailing "/"; empty when the
// executable's path cannot be obtained (the files are then addressed relative
// to the current folder).
QString toolFolder();

// One run of the tool; returns the exit code.
int run();

} // namespace vigilo
