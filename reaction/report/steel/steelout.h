#pragma once
// The writers the steel chapters use, over a report script: one call per
// field with the paper format (the SI format: the steel reports print SI)
// and the document's own format and marks, so each field of a page is one
// line in the walk. Paper writers fill a field and its numbered copies; the
// document mode says which marks a document fill replaces.

#include "reaction/report/reportscript.h"

#include <QString>

namespace kovo {

namespace basPrnHara {

class SteelOut {
public:
    explicit SteelOut(ReportScript& s) : s_(s), paper_(s.paper()) {}

    bool paper() const { return paper_; }
    ReportScript& script() { return s_; }

    // A number: paperFormat on paper, docFormat with mode in the document.
    void num(const QString& field, double value, const QString& paperFormat, const QString& docFormat,
             DocMode mode = DocMode::Exact)
    {
        s_.value(field, value, paper_ ? paperFormat : docFormat, mode);
    }
    void text(const QString& field, const QString& text, DocMode mode = DocMode::Exact)
    {
        s_.text(field, text, mode);
    }
    // The script-l length symbol into the field "エル" (paper only; the
    // document's templates carry their own symbol).
    void symbolL()
    {
        if (paper_)
            s_.scriptL(QStringLiteral("エル"));
    }
    void picture(const QString& field, const QString& name, double heightMm = 0, double widthMm = 0)
    {
        s_.picture(field, name, heightMm, widthMm);
    }

    // A layout on a new sheet / a template.
    void sheet(const QString& stem) { s_.place(stem); }
    // A layout continued on the current sheet at top (0: where the engine
    // stands) / the next template.
    void cont(const QString& stem, int32_t top = 0, const QString& countText = {})
    {
        if (paper_)
            s_.place(stem, countText, true, top);
        else
            s_.place(stem);
    }
    // Paper: draws the placed layout.
    void endPage()
    {
        if (paper_)
            s_.endPage(false);
    }
    // Paper: ends the sheet.
    void newPage()
    {
        if (paper_)
            s_.newSheet();
    }
    // Document: a page break after the current template.
    void docBreak()
    {
        if (!paper_)
            s_.newSheet();
    }

private:
    ReportScript& s_;
    bool paper_;
};

} // namespace basPrnHara

} // namespace kovo
