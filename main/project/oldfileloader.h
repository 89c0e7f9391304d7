#pragma once
// Blocks 2 to 41 of a project file older than 13.010, read into the loader's
// scratch project with the differences of each older version: blocks a
// version does not have get the values the current program gives them, old
// record layouts go through their converters, and the corrections that old
// versions need are made. Every count and length is bounded by the bytes
// left: a short or damaged file raises vb::VbError (or BadProjectData) and
// the caller drops the scratch.

#include "main/project/projectdata.h"

#include "common/io/binaryio.h"

#include <QByteArray>

namespace qost {
class clsFrmSet;
}

namespace tervan {

namespace prj {

// frmSet: the cost library's object as the program holds it; the loader
// hands it the file's cost choices before the reaction-structure record is
// read (a file of 1.00 picks that record's layout by them).
void readOldBlocks(vbio::BinaryReader& r, ProjectData& p, const QByteArray& header, qost::clsFrmSet& frmSet);

// Files older than 10.000 kept the drawing range as entered: it is widened
// to whole grid and label intervals.
void widenSectionView(section::typDRAWRANGE& range);

} // namespace prj

} // namespace tervan
