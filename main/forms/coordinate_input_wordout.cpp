// The section window's documents: the simple report of the shown pattern
// (with the drawing as its terrain figure) and the coordinate tables.

#include "main/forms/coordinate_input.h"
#include "main/forms/sectionresultpanel.h"
#include "main/forms/wordoutrun.h"
#include "main/report/kanipicture.h"
#include "main/report/wordout.h"
#include "main/report/zahyouword.h"

#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/drawingview.h"

namespace tervan {

namespace {

const QString DocumentTitle = QStringLiteral("TERVAN");
const QString DocumentNotAvailable = QStringLiteral("文書の出力は、まだ使用できません。");
const QString FigureFailed = QStringLiteral("地形図を作成できませんでした。");

// Keeps the window locked while a document or a print runs, however it ends.
class BusyScope {
public:
    // Busy_Set takes a "done" flag, so false locks the window here and true releases it in the
    // destructor.
    explicit BusyScope(coordinate_INPUT& window)
        : window_(window)
    {
        window_.Busy_Set(false);
    }
    ~BusyScope() { window_.Busy_Set(true); }
    // A copy would release the window in its own destructor while the original still has a
    // document running.
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    coordinate_INPUT& window_;
};

} // namespace

void coordinate_INPUT::CmdPrintWord_Click()
{
    if (busy_ || !patternShown())
        return;
    tervan::report::WordOutInputs in;
    std::array<QVariant, 8> values;
    // Both callbacks are tested before either is called, since calling an empty std::function
    // throws.
    if (!host_.DocumentInputs || !host_.SimpleReportInputs) {
        msg::MsgBox(DocumentNotAvailable, msg::vbOKOnly | msg::vbInformation, DocumentTitle);
        return;
    }
    host_.DocumentInputs(in);
    // This adds the pattern's row and stages to the same inputs that DocumentInputs has just
    // begun. False means there is no pattern to report, and the command ends without a message.
    if (!host_.SimpleReportInputs(in, values))
        return;
    // The figure lives in the user's temporary folder for this run only.
    const ReportPicture picture(tervan::report::KaniSectionDrawing(vsDraw1_->surface(), t_, p_.Section.DrawRange,
                                                                   p_.Section.Lines,
                                                                   tervan::report::KaniDocumentFrame.millimetres),
                                tervan::report::KaniDocumentFrame.pixels);
    if (!picture.ok()) {
        msg::MsgBox(FigureFailed, msg::vbOKOnly | msg::vbExclamation, DocumentTitle);
        return;
    }
    // Only the path is handed over, so the picture object has to stay alive until the run below
    // has returned.
    in.figurePath = picture.path();
    // A reference, not a copy: the report reads its cells from the panel's own sheet while it is
    // being written.
    const grid::SheetModel& gradient = panel_->summary();
    // Taken only after the early returns, so the messages above appear with the window still
    // unlocked. Declared after the picture, it is destroyed first.
    const BusyScope busy(*this);
    RunWordOutWithWait(this, [&] {
        tervan::report::OutputKaniHoukoku([&gradient](int col, int row) { return gradient.text(col, row); }, values, in);
    });
}

void coordinate_INPUT::CmdZahyouWord_Click()
{
    if (busy_)
        return;
    if (!host_.DocumentInputs) {
        msg::MsgBox(DocumentNotAvailable, msg::vbOKOnly | msg::vbInformation, DocumentTitle);
        return;
    }
    tervan::report::WordOutInputs common;
    host_.DocumentInputs(common);
    tervan::report::ZahyouInputs in;
    in.programFolder = common.programFolder;
    in.IsPrintPageNo = common.IsPrintPageNo;
    // A pointer to the project's own lines, which the document reads during the run; the lock
    // below keeps the window's inputs disabled meanwhile.
    in.lines = &p_.Section.Lines;
    const BusyScope busy(*this);
    RunWordOutWithWait(this, [&] { tervan::report::WordOutZahyou(in); });
}

} // namespace tervan
