#pragma once
// Opening a file or web address with the desktop's default application (a
// finished document, a help page). Tests install a hook that records the call
// instead, so nothing is opened on a machine without a desktop.

#include <QString>
#include <QStringList>

#include <functional>

namespace ui {

// Opens a local path (absolute or relative) or a URL ("https://…",
// "file://…"). True when the desktop took it (or the hook answered true).
bool ShellOpenFile(const QString& pathOrUrl);

// ShellOpenFile, and when the desktop cannot open the target, a message
// naming the address or file (the program's message title unless one is
// given). True when it opened.
bool ShellOpenOrSay(const QString& pathOrUrl, const QString& title = QString());

using ShellOpenHook = std::function<bool(const QString& pathOrUrl)>;
// Installs the hook every ShellOpenFile goes to instead of the desktop (none:
// the desktop again); returns the one installed before.
ShellOpenHook setShellOpenHook(ShellOpenHook hook);

// Records every ShellOpenFile while it lives and answers true.
class ShellOpenRecorder {
public:
    ShellOpenRecorder();
    ~ShellOpenRecorder();
    ShellOpenRecorder(const ShellOpenRecorder&) = delete;
    ShellOpenRecorder& operator=(const ShellOpenRecorder&) = delete;

    const QStringList& opened() const { return opened_; }

private:
    QStringList opened_;
    ShellOpenHook previous_;
};

} // namespace ui
