/*
 * Both directions run through the header's single member walk, so reading and writing share one
 * order.
 */
#include "main/project/condchoiceio.h"

namespace tervan {

namespace prj {

void PutCondChoice(vbio::BinaryWriter& w, const qost::typCOND_CHOICE& c)
{
    vbio::writeRecord(w, c);
}

void GetCondChoice(vbio::BinaryReader& r, qost::typCOND_CHOICE& c)
{
    vbio::readRecord(r, c);
}

} // namespace prj

} // namespace tervan
