/*
 * Writes typANCINF in its current form and reads it through a temporary, which replaces the
 * caller's record only after the tendon count has passed, so an exception leaves that record
 * unchanged.
 */
#include "main/project/ancinfio.h"

namespace tervan {

namespace prj {

void writeAncInf(vbio::BinaryWriter& w, const lumo::typANCINF& rec)
{
    rec.write(w);
}

void readAncInf(vbio::BinaryReader& r, lumo::typANCINF& rec)
{
    lumo::typANCINF tmp;
    tmp.read(r);
    if (tmp.intTendonNum < 0 || tmp.intTendonNum > lumo::kTendonEntries)
        throw BadProjectData("tendon count out of range");
    rec = std::move(tmp);
}

void serializeAncInf(lumo::typANCINF& rec, SerzFile& file)
{
    if (file.isLoad())
        readAncInf(file.reader(), rec);
    else
        writeAncInf(file.writer(), rec);
}

} // namespace prj

} // namespace tervan
