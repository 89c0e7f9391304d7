/*
 * Keeps two process-wide settings, the installed host and the source of the project name, each in
 * a static behind an accessor that returns a reference. The setters swap through that reference
 * and hand back the old value, so a caller can restore it later.
 */
#include "docout/output/documenthost.h"

#include "docout/output/wordouterr.h"

#include "common/vb/vberror.h"

#include <QStandardPaths>
#include <QtDebug>

#include <utility>

namespace scrivo {

namespace {

DocumentHost*& installed()
{
    static DocumentHost* host = nullptr;
    return host;
}

} // namespace

void raiseWordOutError()
{
    throw vb::VbError(kWordOutError, QString());
}

void HeadlessDocumentHost::showStartError(const QString& path)
{
    qWarning().noquote() << "Word出力エラーメッセージ: the base document cannot be read:" << path;
}

QString HeadlessDocumentHost::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QDate HeadlessDocumentHost::today()
{
    return QDate::currentDate();
}

bool HeadlessDocumentHost::openDocument(const QString& path)
{
    qInfo().noquote() << "document written:" << path;
    return true;
}

DocumentHost& documentHost()
{
    static HeadlessDocumentHost headless;
    // The installed host is looked up on each call, so a change takes effect at once.
    return installed() ? *installed() : headless;
}

DocumentHost* setDocumentHost(DocumentHost* host)
{
    return std::exchange(installed(), host);
}

namespace {

DocumentProjectName& projectNameSource()
{
    static DocumentProjectName source;
    return source;
}

} // namespace

DocumentProjectName setDocumentProjectName(DocumentProjectName source)
{
    return std::exchange(projectNameSource(), std::move(source));
}

QString documentProjectName()
{
    // The source is asked each time, so a renamed project shows in the next saved name.
    return projectNameSource() ? projectNameSource()() : QString();
}

} // namespace scrivo
