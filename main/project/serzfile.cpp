/*
 * Tests a stored count for its sign, then against the unread bytes, then the list limit; the first
 * failure decides the error.
 */
#include "main/project/serzfile.h"

#include "common/vb/vberror.h"

namespace tervan {

namespace prj {

void SerzFile::checkCount(int32_t count, int minBytes) const
{
    if (count < 0)
        vb::raise(vb::ErrNo::InputPastEndOfFile);
    const qsizetype left = r_ ? r_->remaining() : 0;
    if (qsizetype(count) * minBytes > left)
        vb::raise(vb::ErrNo::InputPastEndOfFile);
    if (count > 32767)
        vb::raise(vb::ErrNo::Overflow);
}

} // namespace prj

} // namespace tervan
