#pragma once
// The project data file ("*.qv13"): the writer SaveAncFile and the loader
// Load_AncFile of every accepted file version.
//
// The file is the 64-character header followed by 40 blocks in a fixed
// order, numbers little-endian, records member by member without padding,
// texts as a 16-bit byte count and CP932 bytes. The writer always writes
// version 13.030. The loader reads files of 13.010 and 13.030 block by block
// and every older accepted version through the old-file reader
// (oldfileloader.h), then runs the fix-ups of the file's version
// (oldfixups.h).
//
// The writer builds the whole file in memory and replaces the file on disk
// only when everything was built and written (a temporary file renamed into
// place), so a failed save leaves the previous file whole. The loader reads
// the whole file into memory, reads it into a clone of the project, and
// replaces the project only when every block was read; on any failure it
// shows a message and leaves the project as it was.

#include "main/project/projectdata.h"

#include "common/io/binaryio.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tervan {

namespace prj {

// State the main window keeps about the file last loaded.
struct ProjectFileFlags {
    bool IsReadOnlyFile = false;   // the file cannot be written: overwrite-save stays off
    bool IsOldVersionFile = false; // the file was not of the current version
};
ProjectFileFlags& projectFileFlags();

// The whole file of the project as the writer writes it (header and every
// block), without touching the project.
QByteArray ProjectFileBytes(const ProjectData& p);

// Writes the whole project to path: builds the informational texts of
// block 2 from the installed machine-facts source, has the host reset its
// autosave minute count and resets the RSI values when no chosen tendon uses
// them (these change state whatever the outcome), then writes the file,
// unless the loader would refuse what it wrote (savecheck.h): a save never
// writes a file the program cannot open again. Returns 0 when the file was written, 1 on failure (with a
// message; the previous file, if any, is left as it was).
uint8_t SaveAncFile(const QString& path, ProjectData& p = project());

// Reads blocks 2 to 41 of a file with that header from r into p, in the form
// of the file's version, and makes the loader's corrections; raises on a
// damaged or short file (p is then half read: read into a clone).
void ReadProjectFileBlocks(vbio::BinaryReader& r, ProjectData& p, const QByteArray& header);

// Reads the project file at path into p. Returns -1 (True) when the project
// was loaded, 0 (False) when nothing was loaded; p is then unchanged.
int16_t Load_AncFile(const QString& path, ProjectData& p = project());

// Whether the File menu's overwrite-save is available for the project at
// path: the path is not empty, the file exists, it is not a "qn2" file and the
// loaded file is not read-only.
bool UpdateSaveMenu(const QString& path);

} // namespace prj

} // namespace tervan
