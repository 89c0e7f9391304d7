/*
 * Forwards to ShellOpenFile and returns its answer; showCommand changes nothing.
 */
#include "ui/shellopenshow.h"

#include "ui/shellopen.h"

namespace ui {

bool ShellOpenFileShow(const QString& pathOrUrl, int showCommand)
{
    Q_UNUSED(showCommand);
    return ShellOpenFile(pathOrUrl);
}

} // namespace ui
