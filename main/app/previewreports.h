#pragma once
// Connects the paper reports to the program: the preview window lays out each
// report kind from the project, the program's flags and the texts the
// windows hand over; the quantity window prints through it.

namespace tervan::app {

void InstallPreviewReports();

} // namespace tervan::app
