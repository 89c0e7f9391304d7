#pragma once
// ShellOpenFile with the caller's window-show request (1 normal, 3 maximized,
// 5 shown as it is, ...). The desktop decides how the opened application
// shows itself, so the request is taken and the file or address opened as
// ShellOpenFile opens it (through its hook in tests).

#include <QString>

namespace ui {

bool ShellOpenFileShow(const QString& pathOrUrl, int showCommand);

} // namespace ui
