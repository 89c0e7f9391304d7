#pragma once
// The anchor design records in the project data file. Every place of the
// file that holds a typANCINF goes through these functions, so the form
// of the record in the file is decided in one place.

#include "main/project/serzfile.h"

#include "anchor/entry/ancinf.h"

#include <stdexcept>

namespace tervan {

namespace prj {

// Raised when a file holds values no saved project can hold (a tendon count
// outside 0..33, ...): the file is damaged even though every byte was there.
class BadProjectData : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record in its current form (2616 bytes plus 69 texts).
void writeAncInf(vbio::BinaryWriter& w, const lumo::typANCINF& rec);

// Reads a record of the current form into rec, replacing it only when the
// whole record was read and its tendon count lies within 0..33. A short input
// raises vb::VbError 62, an impossible tendon count BadProjectData; either
// leaves rec as it was.
void readAncInf(vbio::BinaryReader& r, lumo::typANCINF& rec);

// The record as one place of the file: written, or read as readAncInf reads it.
void serializeAncInf(lumo::typANCINF& rec, SerzFile& file);

} // namespace prj

} // namespace tervan
