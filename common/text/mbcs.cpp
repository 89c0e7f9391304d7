#include "common/text/mbcs.h"

#include "common/text/basunicode.h"
#include "common/text/cp932.h"

namespace mbcs {

int32_t LenMbcs(const QString& str)
{
    return static_cast<int32_t>(cp932::byteLength(str));
}

QString LeftMbcs(const QString& str, int32_t length)
{
    return basUnicode::AnsiLeftB(str, length);
}

} // namespace mbcs
