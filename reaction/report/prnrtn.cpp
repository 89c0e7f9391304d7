#include "reaction/report/prnrtn.h"

#include "reaction/report/formlookup.h"
#include "reaction/report/sheetflow.h"
#include "reaction/report/walk.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vberror.h"
#include "platform/report/mtextra.h"
#include "platform/report/reportengine.h"

#include <cmath>

namespace kovo::PrnRtn {

namespace {

// Where a sheet's first layout is placed, and where the page counter goes
// (0.01 mm from the paper's top edge).
constexpr double SheetTop = 800;
constexpr double CounterHeight = 500;
constexpr double CounterFromBottom = 1200;

QString numbered(const QString& field, int n)
{
    return field + QLatin1Char('_') + QString::number(n);
}

void drawCounter(::report::ReportEngine& engine, int16_t pageCount)
{
    const QSizeF paper = engine.paper();
    const double top = paper.height() - CounterFromBottom - engine.TopMargin();
    engine.FontSize(90);
    engine.DrawText(0, top, paper.width(), top + CounterHeight, 0, 0, 2, 0, 0, 0, 0, QString::number(pageCount));
}

// Whether the current layout has the field (a missing one selects an empty box).
bool hasField(::report::ReportEngine& engine, const QString& field)
{
    engine.fieldname(field);
    return engine.FieldEx() > engine.FieldSx();
}

void scriptL(::report::ReportEngine& engine, const QString& field, const ReportState& r)
{
    // The symbol font of our font table always holds ℓ; the flags keep the
    // plain-"l" fall-back of a paper without it.
    mtextra::DrawScriptL(field, engine, r.HasMTExtra, r.HasTimesNewRoman);
    for (int n = 1; n < 10000; ++n) {
        if (!hasField(engine, numbered(field, n)))
            break;
        mtextra::DrawScriptL(numbered(field, n), engine, r.HasMTExtra, r.HasTimesNewRoman);
    }
}

} // namespace

void PrepareOutput(int16_t reportKind)
{
    auto& s = mSubHanryoku::state();
    s.Report.LayoutFolder = formFolder(s.DataPath);
    s.Report.UnitSystem = int16_t(s.SIunit + 1);
    s.Report.ReportUnitSystem = s.Report.UnitSystem;
    s.Report.ReportKind = reportKind;
    s.Report.ReportKindCopy = reportKind;
}

void SetPrintValues()
{
    auto& s = mSubHanryoku::state();
    kovo::SetPrintValues(s, s.PrintValues);
}

bool SetFieldText(::report::ReportEngine& engine, const QString& field, const QString& text)
{
    return engine.SetFieldText(field, text) != 0;
}

void SetFieldCopies(::report::ReportEngine& engine, const QString& field, const QString& text)
{
    SetFieldText(engine, field, text);
    for (int n = 1; n < 10000; ++n)
        if (SetFieldText(engine, numbered(field, n), text))
            break;
}

bool SetFieldImage(::report::ReportEngine& engine, const QString& field, const QString& picture)
{
    const auto& s = mSubHanryoku::state();
    const QString path = picturePath(s.Report.LayoutFolder, picture);
    if (path.isEmpty())
        return true;
    try {
        return engine.SetFieldImage(field, path) != 0;
    } catch (const vb::VbError&) {
        return true; // a damaged picture leaves its field empty
    }
}

void Replay(const ReportScript& script, ::report::ReportEngine& engine)
{
    auto& s = mSubHanryoku::state();
    ReportState& r = s.Report;
    if (!s.PrinterFontsKnown) {
        // Our font table maps the symbol face onto an installed face with ℓ.
        r.HasMTExtra = 1;
        r.HasTimesNewRoman = 1;
        s.PrinterFontsKnown = true;
    }
    r.PageCount = 0;
    r.PaperWidth = 0;
    r.PaperHeight = 0;
    engine.FormPath(r.LayoutFolder);
    engine.TopMargin(700);
    engine.PrintMode(2);
    engine.Start();
    int32_t counted = 0; // the sheet whose counter is drawn
    for (const ScriptOp& op : script.ops()) {
        switch (op.kind) {
        case ScriptOp::Place:
            if (!op.continued) {
                if (r.PageCount > 0)
                    engine.NewPage(); // adds no sheet when nothing was drawn
                ++r.PageCount;
                engine.TopMargin(SheetTop);
            }
            if (op.top != 0 && !(r.PageCount == 1 && !op.continued))
                engine.TopMargin(op.top);
            engine.FormName(op.stem + QStringLiteral(".jfm"));
            engine.PageNo(op.countText.isEmpty() ? int16_t(1) : int16_t(op.countText.trimmed().toInt()));
            break;
        case ScriptOp::Fill:
            if (op.copies)
                SetFieldCopies(engine, op.field, op.text);
            else
                SetFieldText(engine, op.field, op.text);
            break;
        case ScriptOp::Picture:
            SetFieldImage(engine, op.field, op.text);
            break;
        case ScriptOp::ScriptL:
            scriptL(engine, op.field, r);
            break;
        case ScriptOp::EndPage:
            // Each layout closed on a sheet would draw the counter again at
            // the same place; drawn once, the sheet's number prints as the
            // others do instead of heavier.
            if (!op.continued && s.PrintPageNo && counted != r.PageCount) {
                drawCounter(engine, r.PageCount);
                counted = r.PageCount;
            }
            engine.DrawForm();
            break;
        case ScriptOp::NewSheet:
            engine.TopMargin(SheetTop);
            engine.NewPage();
            break;
        case ScriptOp::TextBox:
        case ScriptOp::DeleteLines:
        case ScriptOp::PageNumbers:
            break; // document only
        }
    }
    if (r.PageCount > 0) {
        const QSizeF paper = engine.paper();
        // 0.01 mm to twips (1440 per 25.4 mm).
        r.PaperWidth = int32_t(std::nearbyint(paper.width() * 1440.0 / 2540.0));
        r.PaperHeight = int32_t(std::nearbyint(paper.height() * 1440.0 / 2540.0));
    }
    engine.End();
}

void MakeReport(::report::ReportEngine& engine, int16_t reportKind)
{
    PrepareOutput(reportKind);
    ReportScript script = BuildReport(Route::Paper);
    flowSheets(script, mSubHanryoku::state().Report.LayoutFolder);
    Replay(script, engine);
}

} // namespace kovo::PrnRtn
