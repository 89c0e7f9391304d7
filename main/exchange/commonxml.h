#pragma once
// The common terrain file exchanged with the terrain and stability programs:
// root "VELMO_APP_COMMON_DATASTRUCTURE", file version "1.00", Shift-JIS. It
// holds the site texts, the drawing area and grid pitch, one vertex list of
// every distinct point, and one "FEATURE" per line or strata polygon that
// names its points by vertex number.
//
// Writing: the ground line, slip surface and anchorage ground always, the
// strata lines that have points, the strata polygons whose soil class is set
// (with their outlines as built from the lines).
//
// Reading fills a copy of the section (see commonxmlread.h): strata lines are
// renumbered in file order, polygon soil classes taken in feature order,
// polygon shapes and colours not read, the site texts cut at their first ",",
// the third and fourth numbers of "GRID" ignored. A file is refused whole,
// with its reason, when an element the reader needs is missing, a number does
// not convert, a point names no vertex, or it holds more than the section's
// tables (501 points a line, 20 strata lines, 20 polygons).

#include "main/section/commonxmlread.h"
#include "main/section/sectiondata.h"

#include "platform/shape/shape.h"

#include <QString>

#include <array>
#include <vector>

namespace tervan::exchange {

// Largest terrain file read.
inline constexpr qsizetype CommonXmlMaxBytes = 32 * 1024 * 1024;

// The program version written as "APP_VER".
inline const QString CommonXmlAppVer = QStringLiteral("13.04");

// Everything the writer takes from the section window and the program.
struct CommonXmlSource {
    const section::SectionLines* lines = nullptr;
    section::typDRAWRANGE range; // area and grid pitch
    QString distName;            // strDistName
    QString lineName;            // strLineName
    QString note;                // strNote
    // Outline of strata polygon n at n - 1, as built from the lines.
    std::vector<std::vector<section::typZAHYOU>> polygons;
    std::array<int32_t, 11> colors{}; // display colour per soil class
};

// The outlines of the built polygons, each without the repeated closing point.
std::vector<std::vector<section::typZAHYOU>> PolygonOutlines(const std::vector<shape::Face>& faces);

// Writes the file; an earlier file of that name stays whole when the write
// fails. False with a Japanese reason.
bool WriteCommonXML(const QString& path, const CommonXmlSource& source, QString& reason);

// Field n (1-based) of text cut at delimiter; the last field when there are
// fewer; the whole text for n = 0.
QString GetField(const QString& text, const QString& delimiter, int n);

// The reader the section window uses.
class ConectXmlReader : public section::CommonXmlReader {
public:
    bool ReadCommonXML(const QString& path, section::CommonXmlContent& content, QString& reason) override;
};

// Reads the bytes of a file into content (what ReadCommonXML does after
// reading the file).
bool ReadCommonXmlBytes(const QByteArray& bytes, section::CommonXmlContent& content, QString& reason);

} // namespace tervan::exchange
