#include "anchor/calc/calccontext.h"

#include "common/vb/vberror.h"

namespace lumo {

bool CatalogTendonReader::open()
{
    return basDB_TENDON::OpenTendonDB();
}

void CatalogTendonReader::close()
{
    basDB_TENDON::CloseTendonDB();
}

int16_t CatalogTendonReader::select(const TendonKey& low, const TendonKey& high)
{
    return basDB_TENDON::SelectTendon(low, high, 0);
}

int16_t CatalogTendonReader::read(int16_t direction, typTENDON& row)
{
    // A damaged value in the row is a failed read, not a crash of the
    // calculation.
    try {
        return direction == 0 ? basDB_TENDON::ReadNextTendon(row) : basDB_TENDON::ReadPrevTendon(row);
    } catch (const vb::VbError&) {
        return 1;
    }
}

bool CatalogTmstReader::open()
{
    return basDB_TMST::OpenTmstDB();
}

void CatalogTmstReader::close()
{
    basDB_TMST::CloseTmstDB();
}

int16_t CatalogTmstReader::lookup(int16_t code, int16_t meCode, typTMSTINF& row)
{
    if (basDB_TMST::SelectTmst(code, meCode, code, meCode) != 1)
        return 1;
    try {
        return basDB_TMST::ReadNextTmst(row) == 0 ? 0 : 1;
    } catch (const vb::VbError&) {
        return 1;
    }
}

const typTENDON& CalcContext::tendonRow(const typCALINF& rec) const
{
    const int at = rec.intTenRow;
    if (at < 0 || at >= static_cast<int>(state.usrTendonCache.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("tendonRow"));
    return state.usrTendonCache[static_cast<size_t>(at)];
}

const typTMSTINF& CalcContext::methodRow(const typCALINF& rec) const
{
    const int at = rec.intMethRow;
    if (at < 0 || at >= static_cast<int>(state.usrTmstCache.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("methodRow"));
    return state.usrTmstCache[static_cast<size_t>(at)];
}

} // namespace lumo
