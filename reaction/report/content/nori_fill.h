#pragma once
// Number fills of the opening chapters: paper prints the format of the
// report's unit system; a document in gravitational units prints the paper's
// gravitational format, a document in SI the document format, into the
// marks that mode names.

#include "reaction/report/reportscript.h"

#include <QString>

namespace kovo::PrnNori {

inline void chapterNumber(ReportScript& s, const QString& field, double value, const QString& grav,
                          const QString& si, const QString& docSi, DocMode mode)
{
    if (s.paper())
        s.valueUnit(field, value, grav, si, mode);
    else if (s.unitSystem() == 1)
        s.value(field, value, grav, mode);
    else
        s.value(field, value, docSi, mode);
}

// A text that differs by unit system: the paper's texts on paper and in
// gravitational documents, docSi in SI documents.
inline void chapterText(ReportScript& s, const QString& field, const QString& grav, const QString& si,
                        const QString& docSi, DocMode mode)
{
    if (s.unitSystem() == 1)
        s.text(field, grav, mode);
    else
        s.text(field, s.paper() ? si : docSi, mode);
}

// "Td" or "Td'" by the correction, into "Td名" (every "Td名_*" mark of a
// document).
void writeTdName(const ReportValues& v, ReportScript& s);
// Td with the correction off, Td′ with it on.
double anchorForce(const ReportValues& v);

} // namespace kovo::PrnNori
