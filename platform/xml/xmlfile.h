#pragma once
// XML files exchanged with other programs: read whole and bounded, parsed into
// a document that the caller walks, and written in Shift-JIS.
//
// Reading takes the encoding from a byte-order mark or the XML declaration:
// "shift_jis", "windows-31j", "cp932" and "x-sjis" go through the CP932
// codec, UTF-8 and UTF-16 are taken as they are, and any other name is
// refused with its reason. No document type declaration is processed: an
// entity it declares is never fetched nor expanded (only the five predefined
// entities and character references are replaced).

#include <QString>

#include <pugixml.hpp>

namespace tervan::xml {

// The deepest nesting of elements a document may have. The exchange formats
// nest a few levels (the terrain file's colours lie four elements deep); a
// document nested deeper is refused whole, before any reader walks it.
inline constexpr int MaxXmlDepth = 64;

// Reads the file at path (at most maxBytes) and parses it into doc. False,
// with a Japanese reason naming the problem, when the file is missing, too
// large, in an unknown encoding, not well formed or nested deeper than
// MaxXmlDepth; doc is then empty.
bool LoadXmlFile(const QString& path, qsizetype maxBytes, pugi::xml_document& doc, QString& reason);

// The same for bytes already in memory (what LoadXmlFile does after reading).
bool ParseXmlBytes(const QByteArray& bytes, pugi::xml_document& doc, QString& reason);

// The text of the element and all its descendants, joined in document
// order, with leading and trailing blanks (spaces, full-width spaces, tabs,
// line breaks) removed.
QString NodeText(pugi::xml_node node);

// Element helpers of the writer: a new element under parent, and one that
// holds a single text.
pugi::xml_node AddElement(pugi::xml_node parent, const char* name);
pugi::xml_node AddTextElement(pugi::xml_node parent, const char* name, const QString& text);
pugi::xml_node AddTextElement(pugi::xml_node parent, const char* name, const char* utf8);

// Serialises doc with the declaration version "1.0", encoding "shift_jis",
// converts it to CP932 and writes it through a temporary file renamed into
// place, so that a failed write leaves an earlier file whole. The folder of
// path is created when it is missing (one level). False with a Japanese
// reason on failure.
bool SaveXmlShiftJis(const pugi::xml_document& doc, const QString& path, QString& reason);

} // namespace tervan::xml
