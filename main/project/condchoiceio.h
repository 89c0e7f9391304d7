#pragma once
// The project-file form of the cost choices typCOND_CHOICE: the members in
// declared order without padding (95 bytes plus the three texts
// strFileNameB, strFileNameT and LiftoffZairyoumei).

#include "cost/records/condrecords.h"

#include "common/io/binaryio.h"

namespace prj {

inline constexpr int kCondChoiceFixedBytes = 95;

void PutCondChoice(vbio::BinaryWriter& w, const typCOND_CHOICE& c);

// Reads a whole record; replaces c only when all of it was read. A short input
// raises vb::VbError 62 and leaves c and the read position as they were.
void GetCondChoice(vbio::BinaryReader& r, typCOND_CHOICE& c);

} // namespace prj
