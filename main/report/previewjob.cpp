/*
 * Works out the layout folders and wraps the engine calls with which a report opens its job,
 * switches layouts and moves down the page.
 */
#include "main/report/previewjob.h"

#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"

#include <QDir>

namespace tervan::preview {

PrintContext programContext(bool pageNo)
{
    const QDir p(paths::programFolder());
    PrintContext ctx;
    // QDir::filePath returns no closing separator, so it is added here.
    ctx.formFolder = p.filePath(QStringLiteral("ZudoviRude")) + QLatin1Char('/');
    ctx.anchorForms = p.filePath(QStringLiteral("AnchorData/form")) + QLatin1Char('/');
    ctx.pageNo = pageNo;
    return ctx;
}

void beginJob(::report::ReportEngine& c, const PrintContext& ctx, const QString& firstForm, int16_t scale)
{
    c.OutDevice(::report::DeviceWindow);
    c.FormScale(scale);
    c.TopMargin(0);
    useForm(c, ctx.formFolder, firstForm);
    c.PrintMode(2);
    c.Start();
}

void useForm(::report::ReportEngine& c, const QString& folder, const QString& name)
{
    c.FormPath(folder);
    c.FormName(name);
}

// The step is added to the present margin, so successive calls accumulate until TopMargin is set
// anew.
void advance(::report::ReportEngine& c, double step)
{
    c.TopMargin(c.TopMargin() + step);
}

} // namespace tervan::preview
