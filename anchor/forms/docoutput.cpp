#include "anchor/forms/docoutput.h"

#include "anchor/reportdoc/reportdoc.h"
#include "ui/waitcursor.h"
#include "ui/waitwindow.h"

#include <QCoreApplication>

namespace lumo {

int16_t RunDocumentOutput(QWidget* owner, const std::function<int16_t()>& run)
{
    basReportDoc::ReportDocState& s = basReportDoc::docState();
    ui::WaitWindow wait(owner, QStringLiteral("Word出力"));
    wait.setMessage(QStringLiteral("Word文書を作成しています。しばらくお待ちください。"));
    QObject::connect(&wait, &ui::WaitWindow::cancelled, &wait, [] {
        QCoreApplication::processEvents();
        basReportDoc::WordOut().setWordOutErr(2);
    });
    // The output lets the wait window's events through at every template.
    s.yieldHook = [] { QCoreApplication::processEvents(); };
    struct Restore {
        ~Restore() { basReportDoc::docState().yieldHook = nullptr; }
    } restore;
    // The owner stays busy: while the run lets events through, only the
    // wait window answers.
    wait.setWindowModality(Qt::ApplicationModal);
    int16_t result = 0;
    {
        const ui::WaitCursor cursor;
        wait.ShowWait(owner);
        result = run();
        wait.CloseWait();
    }
    if (result == 1 && owner) {
        owner->raise();
        owner->activateWindow();
    }
    return result;
}

} // namespace lumo
