// The report back-ends the result windows' output buttons use: paper (print
// dialog or preview window) through PrnRtn, documents through PrnRtnDoc.
// Installed with the library's forms.

#include "reaction/entry/reportbackend.h"
#include "reaction/forms/frmpreview.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vberror.h"
#include "docout/output/wordprintout.h"
#include "platform/report/enverror.h"
#include "platform/report/reportengine.h"
#include "ui/waitcursor.h"

#include <QWidget>

#include <optional>

namespace kovo {

namespace {

// Both paper outputs build the same pages first and differ only in where these go; the document
// calls are handed on to PrnRtnDoc and the shared report state.
class QtReportBackend : public ReportBackend {
public:
    void PrintOut(QObject* form, int16_t index, int16_t reportKind) override
    {
        // A form that is null or no widget gives a null owner.
        QWidget* owner = qobject_cast<QWidget*>(form);
        ::report::ReportEngine engine;
        // The engine is declared outside the try block because the error handlers still need it.
        engine.OutDevice(::report::DeviceWindow);
        try {
            {
                // The inner block ends the wait cursor before a preview or print dialog asks for
                // input.
                const ui::WaitCursor wait;
                PrnRtn::MakeReport(engine, reportKind);
            }
            const auto& r = mSubHanryoku::state().Report;
            // Odd indexes open the preview and even ones print, matching the buttons 1 and 0. The
            // paper size is read after MakeReport has run.
            if (index % 2 != 0) {
                frmPreview w(engine.pages(), r.PaperWidth, r.PaperHeight, owner);
                w.setWindowState(w.windowState() | Qt::WindowMaximized);
                w.exec();
            } else {
                frmPreview::printSink()(engine.pages(), owner);
            }
        } catch (const vb::VbError& e) {
            // Cancelling the print is the user's choice, so it ends quietly; other errors are
            // shown.
            if (e.number() != ::report::ErrPrintCancelled)
                ::report::ShowEnvError(e, engine);
        } catch (const std::exception& e) {
            ::report::ShowEnvError(5, QString::fromLocal8Bit(e.what()), engine);
        }
    }

    void WordOut(int16_t reportKind) override { PrnRtnDoc::WordOut(reportKind); }
    // The flag lives in the module state and stays set until ClearWordOutCancelled resets it, so
    // the caller has to clear it after reading.
    bool WordOutCancelled() const override { return mSubHanryoku::state().Report.WordCancelled; }
    void ClearWordOutCancelled() override { mSubHanryoku::state().Report.WordCancelled = false; }
    void SetWordOutErr(int16_t err) override { PrnRtnDoc::output().setWordOutErr(err); }
};

void installReportBackend()
{
    setReportBackend(std::make_shared<QtReportBackend>());
}

void uninstallReportBackend()
{
    // Without a back-end ResultOutput::run returns before doing anything.
    setReportBackend(nullptr);
}

// Its construction at load time only records the two functions; the back-end itself is created
// when installLibraryForms runs.
const FormsRegistrar registrar(&installReportBackend, &uninstallReportBackend);

} // namespace

} // namespace kovo
