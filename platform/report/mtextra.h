#pragma once
// The formula letter l of the reports (ℓ in the design manuals): drawn into a
// field's box in the script face when the paper has it, else as an italic l,
// else printed as a plain "l" in the field.

#include <QString>
#include <cstdint>

namespace report {
class ReportEngine;
}

namespace mtextra {

// mtFlag / timesFlag: 1 when "MT Extra" / "Times New Roman" are available
// (the library's intMtFlag and intTimesFlag). Always returns 0; the engine's
// font is "ＭＳ 明朝" afterwards.
int16_t DrawScriptL(const QString& fieldName, report::ReportEngine& c, int16_t mtFlag, int16_t timesFlag);

} // namespace mtextra
