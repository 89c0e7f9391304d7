#include "ui/shellopen.h"

#include "platform/msg/messagebox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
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

// False when the desktop plainly has no application for the file's type: the
// desktop's opener starts and ends on its own, so without this check a file
// nobody can open would count as opened. Where the type registry cannot be
// asked, the desktop is left to try.
bool desktopHasApplicationFor(const QUrl& url)
{
    if (!url.isLocalFile())
        return true;
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return true;
    const QString type = QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name();
    QProcess p;
    p.start(query, {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(1000);
        return true;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return true;
    return !p.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool ShellOpenFile(const QString& pathOrUrl)
{
    if (hook())
        return hook()(pathOrUrl);
    if (pathOrUrl.isEmpty())
        return false;
    const QUrl url = toUrl(pathOrUrl);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return false;
    if (!desktopHasApplicationFor(url))
        return false;
    return QDesktopServices::openUrl(url);
}

bool ShellOpenOrSay(const QString& pathOrUrl, const QString& title)
{
    if (ShellOpenFile(pathOrUrl))
        return true;
    const QUrl url = toUrl(pathOrUrl);
    const QString text = url.isLocalFile()
        ? QStringLiteral("次のファイルを開くことができませんでした。ファイルがないか、開くアプリケーションが登録されていません。\r")
              + QDir::toNativeSeparators(url.toLocalFile())
        : QStringLiteral("次のアドレスを開くことができませんでした。Webブラウザが登録されていません。\r")
              + url.toString();
    msg::MsgBox(text, msg::vbOKOnly | msg::vbExclamation, title);
    return false;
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
