#include "main/project/condchoiceio.h"

namespace prj {

void PutCondChoice(vbio::BinaryWriter& w, const typCOND_CHOICE& c)
{
    vbio::writeRecord(w, c);
}

void GetCondChoice(vbio::BinaryReader& r, typCOND_CHOICE& c)
{
    vbio::readRecord(r, c);
}

} // namespace prj
