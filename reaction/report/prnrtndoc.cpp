#include "reaction/report/prnrtndoc.h"

#include "reaction/report/formlookup.h"
#include "reaction/report/prnrtn.h"
#include "reaction/report/walk.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vberror.h"
#include "docout/output/wordprintout.h"
#include "platform/msg/messagebox.h"

#include <QFileInfo>

#include <memory>

namespace kovo::PrnRtnDoc {

namespace {

std::unique_ptr<scrivo::WordPrintOut>& holder()
{
    static std::unique_ptr<scrivo::WordPrintOut> out;
    return out;
}

void fill(scrivo::WordPrintOut& out, const QString& field, const QString& text, DocMode mode)
{
    if (mode == DocMode::Exact || mode == DocMode::Both)
        out.SetFieldText(QLatin1Char('#') + field + QLatin1Char('#'), text, false);
    if (mode == DocMode::All || mode == DocMode::Both)
        out.SetFieldText(QLatin1Char('#') + field + QStringLiteral("_*#"), text, true);
}

} // namespace

scrivo::WordPrintOut& output()
{
    if (!holder())
        holder() = std::make_unique<scrivo::WordPrintOut>();
    return *holder();
}

void Replay(const ReportScript& script, scrivo::WordPrintOut& out)
{
    const QString folder = out.FormPath();
    for (const ScriptOp& op : script.ops()) {
        if (out.WordOutErr() == 2)
            throw vb::VbError(scrivo::kWordOutError, QStringLiteral("出力が取り消されました。"));
        switch (op.kind) {
        case ScriptOp::Place:
            out.setFormName(op.stem + QStringLiteral(".docx"));
            break;
        case ScriptOp::Fill:
            fill(out, op.field, op.text, op.mode);
            break;
        case ScriptOp::Picture: {
            const QString path = picturePath(folder, op.text);
            if (!path.isEmpty())
                out.SetFieldImage(QLatin1Char('#') + op.field + QLatin1Char('#'), path, op.height, op.width);
            break;
        }
        case ScriptOp::ScriptL:
            fill(out, op.field, QStringLiteral("ℓ"), DocMode::Both);
            break;
        case ScriptOp::TextBox:
            out.SelectionFindforTextBox(op.field, op.text);
            break;
        case ScriptOp::EndPage:
            break; // the template is flushed when the next one is named
        case ScriptOp::NewSheet:
            out.NewPage();
            break;
        case ScriptOp::DeleteLines:
            out.DeleteLastLineAfterFlushCurrentDoc(op.count);
            break;
        case ScriptOp::PageNumbers:
            out.SetPageNo(op.count, op.extra);
            break;
        }
    }
}

void WordOut(int16_t reportKind)
{
    PrnRtn::PrepareOutput(reportKind);
    auto& s = mSubHanryoku::state();
    s.Report.WordCancelled = false;
    scrivo::WordPrintOut& out = output();
    out.WordStart();
    if (out.WordOutErr() != 4 && out.WordOutErr() != 3) {
        out.setFormPath(s.Report.LayoutFolder);
        try {
            Replay(BuildReport(Route::Document), out);
            if (out.WordOutErr() == 0)
                out.PageSet(20, 20, 15, 15, 10, 10, 210, 297);
        } catch (const vb::VbError&) {
        }
    }
    out.WordEnd();
}

} // namespace kovo::PrnRtnDoc
