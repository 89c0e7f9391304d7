#pragma once
// An Office Open XML package (.docx): its parts by name, read from and
// written to a zip archive with libzip, and the XML reading and writing every
// part goes through. Parts are named as inside the archive, without a leading
// "/" ("word/document.xml").

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <map>

namespace docx {

class Package {
public:
    // Replaces the parts with those of the zip archive in bytes. False, with
    // the parts unchanged and error set, when the archive is damaged.
    bool read(const QByteArray& zipBytes, QString* error = nullptr);
    bool readFile(const QString& path, QString* error = nullptr);
    // The archive: "[Content_Types].xml" first, then the parts by name.
    QByteArray write() const;

    bool has(const QString& name) const { return parts_.count(name) != 0; }
    QByteArray part(const QString& name) const;
    void setPart(const QString& name, const QByteArray& bytes) { parts_[name] = bytes; }
    void removePart(const QString& name) { parts_.erase(name); }
    QStringList partNames() const;

    // What is wrong with the package as a whole: a part without a content
    // type, a relationship whose target part is missing, a relationship or
    // content-type file that does not parse. Empty when it is sound.
    QStringList verify() const;

private:
    std::map<QString, QByteArray> parts_;
};

// Parses XML the one way every part is parsed: whitespace-only text kept
// where it is an element's only content (a blank in a text run), a document
// type declaration refused, no entity but XML's own. False with error set when it does not parse.
bool parseXml(const QByteArray& bytes, pugi::xml_document& doc, QString* error = nullptr);
// The document as a part: UTF-8 with the standard declaration, no indent.
QByteArray xmlBytes(const pugi::xml_node& doc);

// The folder of a part ("word/" for "word/document.xml") and the part a
// relationship target names from there ("word/media/image1.png").
QString partFolder(const QString& part);
QString resolveTarget(const QString& sourcePart, const QString& target);
// The relationships part of a part ("word/_rels/document.xml.rels").
QString relsPartOf(const QString& part);

} // namespace docx
