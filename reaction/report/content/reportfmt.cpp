// Number fills of the frame reports' first pages: paper prints the format of
// the report's unit system; documents in SI print the document format, in
// gravitational units the paper's gravitational format (their templates
// carry gravitational labels then).

#include "reaction/report/content/nori.h"

namespace kovo::ReportFmt {

void number(ReportScript& s, const QString& field, double value, const QString& grav, const QString& si,
            const QString& docFormat)
{
    if (s.paper() || s.unitSystem() == 1)
        s.valueUnit(field, value, grav, si);
    else
        s.value(field, value, docFormat);
}

void number1(ReportScript& s, const QString& field, double value, const QString& paper, const QString& docFormat)
{
    if (s.paper() || s.unitSystem() == 1)
        s.value(field, value, paper);
    else
        s.value(field, value, docFormat);
}

} // namespace kovo::ReportFmt
