#pragma once
// The project-file form of typHanInf and typHan2Inf: the members in their
// exchanged order, one after the other without alignment gaps, each text as a
// 16-bit byte count followed by its CP932 bytes, each Variant as a 16-byte
// cell (so a record takes 1230 bytes plus its ten texts, the supplement 18).
//
// The records' member walks (haninf.h) through vbio::writeRecord and
// vbio::readRecord: the readers fill the record only when every member was
// read; a short or damaged input raises vb::VbError (62 past the end, 13 an
// unknown Variant cell) and leaves the record and the read position as they
// were. A record that cannot be written (a Variant that fits no cell) leaves
// the writer as it was.

#include "reaction/record/haninf.h"

#include "common/io/binaryio.h"

namespace kovo {

namespace hanrec {

void PutHanInf(vbio::BinaryWriter& w, const typHanInf& rec);
void GetHanInf(vbio::BinaryReader& r, typHanInf& rec);

void PutHan2Inf(vbio::BinaryWriter& w, const typHan2Inf& rec);
void GetHan2Inf(vbio::BinaryReader& r, typHan2Inf& rec);

// One Variant cell of 16 bytes (vbio::BinaryWriter::writeVariant): a text or
// any other content that fits no cell raises vb::VbError TypeMismatch (13)
// and writes nothing; the reader raises the same for a tag no cell holds.
void PutVariant(vbio::BinaryWriter& w, const QVariant& value);
QVariant GetVariant(vbio::BinaryReader& r);

} // namespace hanrec

} // namespace kovo
