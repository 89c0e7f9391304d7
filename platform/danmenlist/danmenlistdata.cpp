#include "platform/danmenlist/danmenlistdata.h"

#include "common/vb/vberror.h"

namespace danmenlist {

DanmenRowData& DanmenRows::Item(int32_t index)
{
    if (index < 1 || index > Count())
        throw vb::VbError(vb::ErrNo::SubscriptOutOfRange);
    return rows_[size_t(index - 1)];
}

const DanmenRowData& DanmenRows::Item(int32_t index) const
{
    return const_cast<DanmenRows*>(this)->Item(index);
}

} // namespace danmenlist
