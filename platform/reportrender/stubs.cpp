/*
 * Satisfies the font and page calls without an alias table or any drawing; installed faces too are
 * reported unavailable.
 */
#include "platform/reportrender/fontaliases.h"
#include "platform/reportrender/pagepainter.h"
#include "platform/reportrender/pdfoutput.h"

namespace reportrender {
QString resolveFace(const QString& f) { return f; }
// Size and bold are dropped: 9 points bold yields Qt's default size, normal weight.
QFont font(const QString& f, double, bool) { return QFont(f); }
bool faceAvailable(const QString&) { return false; }
void installFontAliases() {}
void paintPage(const report::Page&, QPainter&, const QRectF&) {}
bool writePdf(const QList<report::Page>&, const QString&, const QString&) { return false; }
} // namespace reportrender
