#pragma once
// What a report prints, in order, independent of the output: the chapter
// walks append to a ReportScript, and the paper replay (PrnRtn::Replay) and
// the document replay (PrnRtnDoc::Replay) turn it into pages or a document.
//
// A page is a layout (paper: "<stem>.jfm", layout count text = the n-th
// layout of the file) or a template (document: "<stem>.docx"); its fills
// follow it. Texts are final: the walk formats numbers with the formats of
// the current unit system (fmtUnit) before appending them. A number that
// holds an unset marker leaves its field unwritten (the value helpers skip
// it).
//
// Paper fills write the field and its numbered copies name_1, name_2, … up
// to the first missing one (unless copies is false). Document fills write
// "#name#" (Exact), every "#name_*#" (All) or both (Both).

#include "reaction/report/route.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace kovo {

// Which marks a document fill replaces.
enum class DocMode : uint8_t { Exact, All, Both };

struct ScriptOp {
    enum Kind : uint8_t {
        Place,       // a layout / template: stem, countText, continued, top
        Fill,        // field, text, mode, copies
        Picture,     // field, text = picture name, height/width (mm, document)
        ScriptL,     // field: the script-l length symbol (paper draws it, document writes "ℓ")
        TextBox,     // document: every text box holding field gets text
        EndPage,     // paper: draw the placed layout (continued)
        NewSheet,    // paper: new sheet; document: queued page break
        DeleteLines, // document: count deletions of the last line after the next flush
        PageNumbers, // document: page numbers (align, headerFooter)
    };
    Kind kind = Fill;
    QString stem;       // Place: layout / template name without extension
    QString countText;  // Place: the layout of the file to place ("" = 1)
    bool continued = false; // Place, EndPage: on the current sheet
    int32_t top = 0;    // Place: vertical position (0.01 mm); 0 = default
    QString field;
    QString text;
    DocMode mode = DocMode::Exact;
    bool copies = true; // Fill on paper: also name_1, name_2, …
    double height = 0;  // Picture (document, mm)
    double width = 0;
    int32_t count = 0;  // DeleteLines; PageNumbers: align
    int32_t extra = 0;  // PageNumbers: 0 header, else footer
};

class ReportScript {
public:
    ReportScript() = default;
    ReportScript(Route route, int16_t unitSystem) : route_(route), unit_(unitSystem) {}

    Route route() const { return route_; }
    // 1 gravitational units, 2 SI (the library's SI flag + 1).
    int16_t unitSystem() const { return unit_; }
    bool paper() const { return route_ == Route::Paper; }

    // --- pages ---------------------------------------------------------------
    // Places layout / template stem ("N123"; an extension given is dropped).
    // On paper a page that is not continued begins a new sheet (counted, top
    // 800); top 0 keeps the position the engine has.
    void place(const QString& stem, const QString& countText = {}, bool continued = false, int32_t top = 0);
    // Paper: draws the placed layout with its fields (EndPage).
    void endPage(bool continued = false);
    // Paper: a new sheet; document: a page break after the current template.
    void newSheet();
    void deleteLastLines(int32_t times);
    void pageNumbers(int32_t align, int32_t headerFooter);

    // --- fills -----------------------------------------------------------------
    void text(const QString& field, const QString& text, DocMode mode = DocMode::Exact);
    // Paper: the field alone, no numbered copies (PrnRtn.SetFieldText).
    void textOnly(const QString& field, const QString& text);
    // value in format; nothing when value is an unset marker.
    void value(const QString& field, double value, const QString& format, DocMode mode = DocMode::Exact);
    // value in the format of the current unit system.
    void valueUnit(const QString& field, double value, const QString& gravFormat, const QString& siFormat,
                   DocMode mode = DocMode::Exact);
    // The unit label field (a gravitational label such as "（tf／m）") with the
    // text of the current unit system.
    void unitLabel(const QString& label, DocMode mode = DocMode::Both);
    void scriptL(const QString& field);
    void picture(const QString& field, const QString& pictureName, double heightMm = 0, double widthMm = 0);
    void textBox(const QString& field, const QString& text);

    // --- formatting ------------------------------------------------------------
    QString fmtUnit(double value, const QString& gravFormat, const QString& siFormat) const;

    // Chapter numbering and headings shared by the chapters of one report.
    int16_t ReportSectionNo = 0;
    QString ReportStructName;
    QString ReportFrameWord;
    // 1 when the stirrup fields of the stress page are filled, 0 when they
    // print "－" (set by the report drivers before the first sheet).
    int16_t ReportStirrupFlag = 0;

    const QList<ScriptOp>& ops() const { return ops_; }
    QList<ScriptOp>& ops() { return ops_; }
    void append(const ScriptOp& op) { ops_.append(op); }

private:
    Route route_ = Route::Paper;
    int16_t unit_ = 1;
    QList<ScriptOp> ops_;
};

// True for the library's unset markers (−1E+38 and below, −32768).
bool isUnsetValue(double value);

// The text of unit label for unit system (1 gravitational, 2 SI); empty
// for a label not in the table.
QString unitLabelText(const QString& label, int16_t unitSystem);

} // namespace kovo
