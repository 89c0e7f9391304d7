#include "platform/report/layout.h"

namespace report {

const LayoutField* Layout::field(const QString&) const { return nullptr; }
QRectF Layout::extent() const { return {}; }
const Layout* LayoutFile::byIndex(int) const { return nullptr; }
const Layout* LayoutFile::byName(const QString&) const { return nullptr; }
LayoutFile readLayoutFile(const QString& path) { return parseLayout({}, path); }
LayoutFile parseLayout(const QByteArray&, const QString& path) { LayoutFile f; f.path = path; return f; }
QString impliedGroup(const QString& fieldName) { return fieldName; }

} // namespace report
