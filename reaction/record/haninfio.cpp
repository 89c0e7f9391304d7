/*
 * Passes each record and each single Variant cell straight on to the vbio reader or writer, so the
 * byte form follows the member walk and changes along with it.
 */
#include "reaction/record/haninfio.h"

namespace kovo {

namespace hanrec {

void PutHanInf(vbio::BinaryWriter& w, const typHanInf& rec)
{
    vbio::writeRecord(w, rec);
}

void GetHanInf(vbio::BinaryReader& r, typHanInf& rec)
{
    vbio::readRecord(r, rec);
}

void PutHan2Inf(vbio::BinaryWriter& w, const typHan2Inf& rec)
{
    vbio::writeRecord(w, rec);
}

void GetHan2Inf(vbio::BinaryReader& r, typHan2Inf& rec)
{
    vbio::readRecord(r, rec);
}

void PutVariant(vbio::BinaryWriter& w, const QVariant& value)
{
    w.writeVariant(value);
}

QVariant GetVariant(vbio::BinaryReader& r)
{
    return r.readVariant();
}

} // namespace hanrec

} // namespace kovo
