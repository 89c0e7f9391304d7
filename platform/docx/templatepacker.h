#pragma once
// The packer of document templates: a readable XML source becomes a .docx.
//
// A source is a WordprocessingML body in the base styles ("標準", styleId
// Normal; "見出し 1" … "見出し 9", Heading1 … Heading9) under a root
// <tv:template xmlns:tv="urn:tervan:template" xmlns:w="…">, with two
// elements of our own inside runs:
//   <tv:picture src="figure.svg" width-mm="40" height-mm="30"/>
//   <tv:textbox width-mm="60" height-mm="12"> paragraphs </tv:textbox>
// and, on the one table that receives rows, tv:pattern-row="n" naming its
// pattern row. The packer refuses a source that breaks the conventions the
// document output relies on: the body ends in one empty paragraph, nothing
// is numbered, only the base styles are used, the table receiving rows is
// the last table and has its pattern row.

#include <QByteArray>
#include <QString>

#include <functional>

namespace docx {

inline constexpr const char* kTemplateNs = "urn:tervan:template";

// The bytes of the picture src names (PNG, JPEG or GIF), drawn for the
// given size where it has to be drawn; empty with error set when it cannot.
using PictureLoader = std::function<QByteArray(const QString& src, double widthMm, double heightMm, QString* error)>;

// The .docx of a template source; empty with error set when the source
// does not parse or breaks a convention.
QByteArray packTemplate(const QByteArray& source, const PictureLoader& loadPicture, QString* error = nullptr);

// Millimetres to EMU, by way of points at 2.835 a millimetre.
long long mmToEmu(double mm);

} // namespace docx
