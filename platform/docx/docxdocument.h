#pragma once
// One word-processing document held in memory: its package, the parsed main
// part, its relationships, styles and content types, and the edits on them
// that the document output needs (append another document's body, breaks,
// last-line deletion, page set-up, page numbers, pictures). Everything a
// document is read from is parsed whole before it is taken.

#include "docx/docxpackage.h"

#include <pugixml.hpp>

#include <QByteArray>
#include <QString>

#include <vector>

namespace docx {

// Page set-up of a section, in twips.
struct PageSetup {
    int top = 0, bottom = 0, left = 0, right = 0;
    int header = 0, footer = 0;
    int width = 0, height = 0;
};

class Document {
public:
    Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Reads a document; false with error set (and this document unchanged)
    // when the archive or one of the parts the document needs is damaged.
    bool load(const QByteArray& zipBytes, QString* error = nullptr);
    bool loadFile(const QString& path, QString* error = nullptr);
    // The archive with the edits written into it.
    QByteArray save();

    pugi::xml_node body() const;
    // The body's own section properties (the last section), made when missing.
    pugi::xml_node bodySectPr();
    // Every section's properties in document order, the body's last.
    std::vector<pugi::xml_node> sections();
    // The tables of the main story (not those nested in cells), in order.
    std::vector<pugi::xml_node> tables() const;
    // The blocks of the body (paragraphs and tables), without its section properties.
    std::vector<pugi::xml_node> blocks() const;
    pugi::xml_node styles() const { return styles_.document_element(); }

    // Relationships of the main part.
    QString relationshipTarget(const QString& id) const;
    QString addRelationship(const char* type, const QString& target);
    void setDefaultContentType(const QString& extension, const QString& type);
    void setOverrideContentType(const QString& part, const QString& type);

    // Adds the picture as a part of the document; the relationship id, or
    // an empty text when bytes are no picture.
    QString addImage(const QByteArray& bytes);
    // A drawing id not yet used in the document.
    int nextDrawingId();

    // Appends copies of other's blocks before this document's last section
    // properties. Other's own section properties are dropped, its pictures
    // copied in under new names and ids, its styles that this document
    // lacks (by id) added. A page break left waiting at the end (a
    // paragraph holding nothing but it) moves into the first appended
    // paragraph, so no empty line stands before that paragraph. When this
    // body ends in a table and other's begins with one, the rows of other's
    // first table join the table before (the word processor joins two
    // tables with nothing between them).
    void appendBodyOf(const Document& other);
    // A page break at the end of the body.
    void appendPageBreak();
    // A next-page section break at the end of the body: the last empty
    // paragraph (or a new one) ends a section with a copy of the current
    // section's set-up, without its own header and footer, so they carry on.
    void appendSectionBreak();
    // Removes the body's last paragraph when it holds no text, break,
    // picture or section break; false when there is none to remove.
    bool removeEmptyLastParagraph();

    // Page set-up of every section.
    void setPageSetup(const PageSetup& page);
    // A PAGE field, aligned by jc ("left", "center", "right") in font, as
    // the default header (footer false) or footer of the first section.
    void setPageNumbers(bool footer, const QString& jc, const QString& font);

    // The text of the part a relationship of the main part names.
    QByteArray relatedPart(const QString& id) const;
    const Package& package() const { return pkg_; }
    const QString& mainPart() const { return main_; }

private:
    QString uniquePartName(const QString& folder, const QString& stem, const QString& ext) const;
    void commit();

    Package pkg_;
    QString main_;
    pugi::xml_document doc_;
    pugi::xml_document rels_;
    pugi::xml_document styles_;
    pugi::xml_document types_;
    QString stylesPart_;
    int lastDrawingId_ = 0;
    int lastRelId_ = 0;
};

// A run holding an inline picture of the relationship rId, cx × cy EMU,
// appended to parent.
pugi::xml_node appendPictureRun(pugi::xml_node parent, const QString& rId, long long cx, long long cy, int id,
                                const QString& name);

} // namespace docx
