#pragma once
// The windows the loader opens for a file of an older version: the notice of
// what changed since that version (DlgMsgBoxVer13, DlgMsgBoxVer1301) and the
// gravity coefficient of a gravitational-unit file (frmSIConv), whose result
// the main window's required-restraint-force box then shows.

namespace tervan::app {

// Installs them for the rest of the run.
void InstallOldFileWindows();

} // namespace tervan::app
