#include "numeric/projectformat.h"

const ProjectFormat& ProjectFormat::instance()
{
    static const ProjectFormat shared;
    return shared;
}

int16_t ProjectFormat::GetDecimalPoint(const QString& strFormat)
{
    const qsizetype point = strFormat.indexOf(u'.');
    if (point < 0)
        return 0;
    // Every character after the first point counts, not only digit places.
    return static_cast<int16_t>(strFormat.size() - (point + 1));
}
