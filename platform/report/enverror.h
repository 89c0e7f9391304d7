#pragma once
// The error exit of the paper reports: the "環境エラー" box with the error's
// number and text, then the print job is abandoned. The session goes on: the
// forms stay open and no edit is lost (a printer problem is no reason to
// close the program's windows).

#include "common/vb/vberror.h"

namespace report {
class ReportEngine;

// Shows the box for (number, description) and calls AbortDoc on c, ignoring
// anything that call raises.
void ShowEnvError(int32_t number, const QString& description, ReportEngine& c);
void ShowEnvError(const vb::VbError& error, ReportEngine& c);

} // namespace report
