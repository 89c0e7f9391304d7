/*
 * Prepares a content record and lets a reader fill it, handing the record back only when the
 * reader reports success.
 */
#include "main/section/commonxmlread.h"

#include "common/vb/vberror.h"

namespace tervan {

namespace section {

CommonXmlContent StartingContent(const typDRAWRANGE& range, const QString& distName, const QString& lineName,
                                 const QString& note)
{
    CommonXmlContent c;
    c.Lines.clear();
    c.DrawRange = range;
    c.DistName = distName;
    c.LineName = lineName;
    c.Note = note;
    return c;
}

std::optional<CommonXmlContent> ReadCommonXmlCopy(CommonXmlReader& reader, const QString& path,
                                                  CommonXmlContent start, QString& reason)
{
    reason.clear();
    try {
        if (!reader.ReadCommonXML(path, start, reason))
            return std::nullopt;
    } catch (const vb::VbError& e) {
        // An error raised by the reader ends like a false return, its description replacing any
        // reason already set.
        reason = e.description();
        return std::nullopt;
    }
    return start;
}

} // namespace section

} // namespace tervan
