#pragma once
// Reading a common terrain XML file into the section, whole or not at all.
//
// The reader (CommonXmlReader, implemented where the XML format is) fills a
// copy: the section lines with their shape codes and soil classes, the
// bounds and grid steps of the display range, and the three site texts of
// the slope-anchor record. Only when it has read the whole file does the
// caller clear the window's data and take the copy; a damaged or foreign
// file leaves the section, the slope ranges, the conditions and the results
// as they were, and the reader's reason is shown.

#include "main/section/sectiondata.h"

#include <QString>

#include <optional>

namespace tervan {

namespace section {

struct CommonXmlContent {
    SectionLines Lines;
    typDRAWRANGE DrawRange;
    QString DistName; // strDistName
    QString LineName; // strLineName
    QString Note;     // strNote
};

class CommonXmlReader {
public:
    virtual ~CommonXmlReader() = default;
    // Fills content from the file; false with the reason when the file
    // cannot be read whole (content is then thrown away).
    virtual bool ReadCommonXML(const QString& path, CommonXmlContent& content, QString& reason) = 0;
};

// The copy the reader starts from: empty lines, the display range and the
// site texts as they are now (the file replaces what it holds).
CommonXmlContent StartingContent(const typDRAWRANGE& range, const QString& distName, const QString& lineName,
                                 const QString& note);

// Reads path into a copy; nullopt, with reason set, when the file could not
// be read whole. Nothing of the caller's data is touched.
std::optional<CommonXmlContent> ReadCommonXmlCopy(CommonXmlReader& reader, const QString& path,
                                                  CommonXmlContent start, QString& reason);

} // namespace section

} // namespace tervan
