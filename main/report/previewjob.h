#pragma once
// The steps every paper report takes on the engine: open a job that records
// its pages for the window, and choose a layout file of a folder.

#include "main/report/preview.h"

namespace report {
class ReportEngine;
}

namespace tervan::preview {

// Pages recorded (not sent to a printer), layouts from ctx.formFolder at
// scale, TopMargin 0, firstForm selected, then Start.
void beginJob(::report::ReportEngine& c, const PrintContext& ctx, const QString& firstForm, int16_t scale = 100);

// Selects layout file name of folder.
void useForm(::report::ReportEngine& c, const QString& folder, const QString& name);

// Moves TopMargin down by step.
void advance(::report::ReportEngine& c, double step);

} // namespace tervan::preview
