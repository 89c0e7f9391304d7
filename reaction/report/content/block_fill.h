#pragma once
// Small fill helpers of the block and slab pages.

#include "reaction/report/content/nori_fill.h"
#include "reaction/report/reportscript.h"

#include <QString>

namespace kovo::blockfill {

// A number in the unit system's paper format; documents in gravitational
// units the paper's gravitational format without its padding, in SI docSi.
inline void num(ReportScript& s, const QString& field, double value, const QString& grav, const QString& si,
                const QString& docSi, DocMode mode = DocMode::Exact)
{
    if (!s.paper() && s.unitSystem() == 1)
        s.value(field, value, grav.trimmed(), mode);
    else
        PrnNori::chapterNumber(s, field, value, grav, si, docSi, mode);
}

// One format on both routes (padding kept on paper only).
inline void num1(ReportScript& s, const QString& field, double value, const QString& format,
                 DocMode mode = DocMode::Exact)
{
    s.value(field, value, s.paper() ? format : format.trimmed(), mode);
}

// value / divisor, nothing for an unset value.
inline void scaled(ReportScript& s, const QString& field, double value, double divisor, const QString& format,
                   DocMode mode = DocMode::Exact)
{
    if (!isUnsetValue(value))
        s.value(field, value / divisor, format, mode);
}

// The primed names: "d’" on paper, "d'" in documents.
inline QString primed(const ReportScript& s, const QString& base)
{
    return base + (s.paper() ? QChar(0x2019) : QChar(u'\''));
}

// The section number in full-width digits on paper, plain in documents.
inline QString sectionText(const ReportScript& s)
{
    QString t = QString::number(s.ReportSectionNo);
    if (s.paper())
        for (QChar& c : t)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                c = QChar(0xFF10 + (c.unicode() - '0'));
    return t;
}

inline void ell(ReportScript& s)
{
    if (s.paper())
        s.scriptL(QStringLiteral("エル"));
}

} // namespace kovo::blockfill
