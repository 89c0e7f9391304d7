#include "ui/shellopen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace ui {
namespace {

ShellOpenHook& hook()
{
    static ShellOpenHook installed;
    return installed;
}

// A URL has a scheme of at least two letters; "C:" style drive letters and
// plain paths are files.
QUrl toUrl(const QString& pathOrUrl)
{
    const QUrl url(pathOrUrl, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath());
}

} // namespace

bool ShellOpenFile(const QString& pathOrUrl)
{
    if (hook())
        return hook()(pathOrUrl);
    if (pathOrUrl.isEmpty())
        return false;
    return QDesktopServices::openUrl(toUrl(pathOrUrl));
}

ShellOpenHook setShellOpenHook(ShellOpenHook newHook)
{
    return std::exchange(hook(), std::move(newHook));
}

ShellOpenRecorder::ShellOpenRecorder()
{
    previous_ = setShellOpenHook([this](const QString& pathOrUrl) {
        opened_.append(pathOrUrl);
        return true;
    });
}

ShellOpenRecorder::~ShellOpenRecorder()
{
    setShellOpenHook(std::move(previous_));
}

} // namespace ui
