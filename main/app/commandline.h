#pragma once
// The command line of the main program. The argument text is everything
// after the program's own path, joined by single blanks. Its part before the
// last "#" decides the start mode: exactly "/DDE" starts the DDE server (the
// whole number after the "#" names the calling program's window), exactly
// "/MORVA5" starts with the quantity take-off of the terrain product; any
// other text is, whole, the path of a project file to open.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace tervan::app {

struct CommandLine {
    int16_t startMode = 1;   // 1 normal, 2 DDE, 3 terrain product
    int32_t ownerWindow = 0; // DDE mode only
};

// argv without the program, joined by single blanks.
QString ArgumentText(const QStringList& arguments);

CommandLine ParseCommandLine(const QString& argumentText);

// The project path of a normal start: the argument text without one pair of
// enclosing double quotes (taken off when the text ends in one). Empty when
// no file was named.
QString CommandLineFilePath(const QString& argumentText);

} // namespace tervan::app
