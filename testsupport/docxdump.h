#pragma once
// A readable dump of a .docx, the seam every document test compares: one
// line per paragraph of the body in order, with its style; table rows with
// their cells; the end of every section with its page set-up; the headers
// and footers each section names; and marks for what stands inside text
// (page and line breaks, tabs, pictures with their size, text boxes,
// fields, superscript and coloured runs).
//
//   P[Heading1] 第1章
//   P 値: 12.5⟨page⟩
//   T
//     R1: No. | 名称
//     R2: 1 | A-1
//   P ⟨pic media/image1.png 113.4x85.05pt⟩
//   P ⟨box⟩
//     box: P 備考
//   SECT nextPage pg 11907x16840 mar 1134 1134 851 851 567 567 0
//   FOOTER 1 default: P[center ＭＳ 明朝] {PAGE}

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// The dump of a .docx (archive bytes or file); "unreadable: reason" when it
// cannot be read.
QString dumpDocx(const QByteArray& zipBytes);
QString dumpDocxFile(const QString& path);

// What is wrong with the package: parts without a content type,
// relationships naming missing parts, XML parts that do not parse. Empty
// when it is sound.
QStringList checkDocx(const QByteArray& zipBytes);

} // namespace testsupport
