/*
 * Defines the report helpers and DrawScriptL with fixed results and no work behind them. Several
 * have the same signatures as the working definitions, so a program can link only one of the two
 * sets.
 */
#include "platform/report/conformance.h"
#include "platform/report/enverror.h"
#include "platform/report/mtextra.h"
#include "platform/report/picturepath.h"
#include "platform/report/previewfit.h"
#include "platform/report/textdump.h"

namespace report {
// With this empty path, ReportEngine raises its missing-picture error for every picture it tries
// to resolve.
QString resolvePicturePath(const QString&, const QString&) { return {}; }
bool looksLikePicture(const QString&) { return false; }
QString textDump(const Page&, int) { return {}; }
QString textDump(const QList<Page>&) { return {}; }
void ShowEnvError(int32_t, const QString&, ReportEngine&) {}
void ShowEnvError(const vb::VbError&, ReportEngine&) {}
QStringList checkPages(const QList<Page>&, const QList<FieldMiss>&, const ConformanceOptions&) { return {}; }
QStringList checkJob(const ReportEngine&, const ConformanceOptions&) { return {}; }
QStringList checkLayoutFolder(const QString&) { return {}; }
int fitScale(FitKind, double, double) { return 100; }
int pageWidthTwips(int) { return 0; }
int pageHeightTwips(int) { return 0; }
ScrollRange horizontalScroll(double, double) { return {}; }
ScrollRange verticalScroll(double, double) { return {}; }
} // namespace report

namespace mtextra {
// Returns 0 like the drawing version but leaves the field and the engine's font untouched.
int16_t DrawScriptL(const QString&, report::ReportEngine&, int16_t, int16_t) { return 0; }
}
