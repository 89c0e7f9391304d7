#pragma once

#include <QString>

namespace lumo {

// A text of the printed pages and documents, written in the source as UTF-8.
inline QString S(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace lumo
