#pragma once
// What the main program's documents read of the project and the program,
// gathered for the windows that start them.

#include "main/report/wordout.h"

#include <QVariant>

#include <array>

namespace tervan::app {

class AutoDesignSession;

// The project's records, the page-number setting and the libraries' values.
void FillDocumentInputs(tervan::report::WordOutInputs& in);

// The shown pattern of the automatic design: its result row, its stages and
// the eight values of the simple report. False when no pattern is shown.
bool FillSimpleReportInputs(AutoDesignSession* session, tervan::report::WordOutInputs& in, std::array<QVariant, 8>& values);

} // namespace tervan::app
