#include "docx/docxdocument.h"

#include "docx/docximage.h"
#include "docx/docxxml.h"

#include <QFile>
#include <QSet>

#include <cstring>
#include <map>

namespace docx {

Document::Document() = default;

bool Document::load(const QByteArray& zipBytes, QString* error)
{
    Package pkg;
    if (!pkg.read(zipBytes, error))
        return false;
    pugi::xml_document rootRels;
    QString main = QStringLiteral("word/document.xml");
    if (pkg.has(QStringLiteral("_rels/.rels"))) {
        if (!parseXml(pkg.part(QStringLiteral("_rels/.rels")), rootRels, error))
            return false;
        for (pugi::xml_node r : rootRels.document_element().children("Relationship")) {
            if (attr(r, "Type") == QLatin1String(ns::relDocument))
                main = resolveTarget(QString(), attr(r, "Target"));
        }
    }
    if (!pkg.has(main)) {
        if (error)
            *error = QStringLiteral("%1 missing").arg(main);
        return false;
    }
    pugi::xml_document doc, rels, styles, types;
    QString err;
    if (!parseXml(pkg.part(main), doc, &err) || !doc.document_element().child("w:body")) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(main, err.isEmpty() ? QStringLiteral("no body") : err);
        return false;
    }
    const QString relsPart = relsPartOf(main);
    if (pkg.has(relsPart)) {
        if (!parseXml(pkg.part(relsPart), rels, error))
            return false;
    } else {
        rels.append_child("Relationships").append_attribute("xmlns") = ns::pkgRels;
    }
    if (!parseXml(pkg.part(QStringLiteral("[Content_Types].xml")), types, error))
        return false;
    QString stylesPart;
    for (pugi::xml_node r : rels.document_element().children("Relationship")) {
        if (attr(r, "Type") == QLatin1String(ns::relStyles))
            stylesPart = resolveTarget(main, attr(r, "Target"));
    }
    if (!stylesPart.isEmpty() && pkg.has(stylesPart)) {
        if (!parseXml(pkg.part(stylesPart), styles, error))
            return false;
    } else {
        stylesPart.clear();
        styles.append_child("w:styles").append_attribute("xmlns:w") = ns::w;
    }

    pkg_ = std::move(pkg);
    main_ = main;
    doc_.reset(doc);
    rels_.reset(rels);
    styles_.reset(styles);
    types_.reset(types);
    stylesPart_ = stylesPart;
    lastDrawingId_ = 0;
    forEach(doc_.document_element(), "wp:docPr", [this](pugi::xml_node n) {
        lastDrawingId_ = std::max(lastDrawingId_, n.attribute("id").as_int());
    });
    lastRelId_ = 0;
    for (pugi::xml_node r : rels_.document_element().children("Relationship")) {
        const QString id = attr(r, "Id");
        if (id.startsWith(QLatin1String("rId")))
            lastRelId_ = std::max(lastRelId_, id.mid(3).toInt());
    }
    return true;
}

bool Document::loadFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return load(file.readAll(), error);
}

void Document::commit()
{
    pkg_.setPart(main_, xmlBytes(doc_));
    pkg_.setPart(relsPartOf(main_), xmlBytes(rels_));
    pkg_.setPart(QStringLiteral("[Content_Types].xml"), xmlBytes(types_));
    if (stylesPart_.isEmpty()) {
        stylesPart_ = partFolder(main_) + QStringLiteral("styles.xml");
        addRelationship(ns::relStyles, QStringLiteral("styles.xml"));
        setOverrideContentType(stylesPart_,
                               QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"));
        pkg_.setPart(relsPartOf(main_), xmlBytes(rels_));
        pkg_.setPart(QStringLiteral("[Content_Types].xml"), xmlBytes(types_));
    }
    pkg_.setPart(stylesPart_, xmlBytes(styles_));
}

QByteArray Document::save()
{
    // A body needs one paragraph at least.
    if (blocks().empty())
        body().insert_child_before("w:p", bodySectPr());
    commit();
    return pkg_.write();
}

pugi::xml_node Document::body() const
{
    return doc_.document_element().child("w:body");
}

pugi::xml_node Document::bodySectPr()
{
    pugi::xml_node b = body();
    if (pugi::xml_node s = b.child("w:sectPr"))
        return s;
    return b.append_child("w:sectPr");
}

std::vector<pugi::xml_node> Document::sections()
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node p : body().children("w:p")) {
        if (pugi::xml_node s = p.child("w:pPr").child("w:sectPr"))
            out.push_back(s);
    }
    out.push_back(bodySectPr());
    return out;
}

std::vector<pugi::xml_node> Document::tables() const
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node t : body().children("w:tbl"))
        out.push_back(t);
    return out;
}

std::vector<pugi::xml_node> Document::blocks() const
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c : body().children()) {
        if (c.type() == pugi::node_element && !isNamed(c, "w:sectPr"))
            out.push_back(c);
    }
    return out;
}

QString Document::relationshipTarget(const QString& id) const
{
    for (pugi::xml_node r : rels_.document_element().children("Relationship")) {
        if (attr(r, "Id") == id)
            return attr(r, "TargetMode") == QLatin1String("External") ? QString() : resolveTarget(main_, attr(r, "Target"));
    }
    return {};
}

QByteArray Document::relatedPart(const QString& id) const
{
    const QString target = relationshipTarget(id);
    return target.isEmpty() ? QByteArray() : pkg_.part(target);
}

QString Document::addRelationship(const char* type, const QString& target)
{
    const QString id = QStringLiteral("rId%1").arg(++lastRelId_);
    pugi::xml_node r = rels_.document_element().append_child("Relationship");
    setAttr(r, "Id", id);
    setAttr(r, "Type", QString::fromUtf8(type));
    setAttr(r, "Target", target);
    return id;
}

void Document::setDefaultContentType(const QString& extension, const QString& type)
{
    pugi::xml_node root = types_.document_element();
    for (pugi::xml_node d : root.children("Default")) {
        if (attr(d, "Extension").compare(extension, Qt::CaseInsensitive) == 0)
            return;
    }
    pugi::xml_node d = root.first_child() ? root.insert_child_before("Default", root.first_child())
                                          : root.append_child("Default");
    setAttr(d, "Extension", extension);
    setAttr(d, "ContentType", type);
}

void Document::setOverrideContentType(const QString& part, const QString& type)
{
    pugi::xml_node root = types_.document_element();
    const QString name = QLatin1Char('/') + part;
    for (pugi::xml_node o : root.children("Override")) {
        if (attr(o, "PartName") == name) {
            setAttr(o, "ContentType", type);
            return;
        }
    }
    pugi::xml_node o = root.append_child("Override");
    setAttr(o, "PartName", name);
    setAttr(o, "ContentType", type);
}

QString Document::uniquePartName(const QString& folder, const QString& stem, const QString& ext) const
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("%1%2%3.%4").arg(folder, stem).arg(n).arg(ext);
        if (!pkg_.has(name))
            return name;
    }
}

QString Document::addImage(const QByteArray& bytes)
{
    ImageInfo info;
    if (!readImageInfo(bytes, info))
        return {};
    const QString part = uniquePartName(partFolder(main_) + QStringLiteral("media/"), QStringLiteral("image"), info.extension);
    pkg_.setPart(part, bytes);
    setDefaultContentType(info.extension, info.contentType);
    return addRelationship(ns::relImage, part.mid(partFolder(main_).size()));
}

int Document::nextDrawingId()
{
    return ++lastDrawingId_;
}

namespace {

bool isPageBreakOnly(pugi::xml_node p)
{
    if (!isNamed(p, "w:p") || p.child("w:pPr").child("w:sectPr"))
        return false;
    int breaks = 0;
    for (pugi::xml_node r : p.children()) {
        if (isNamed(r, "w:pPr"))
            continue;
        if (!isNamed(r, "w:r"))
            return false;
        for (pugi::xml_node c : r.children()) {
            if (isNamed(c, "w:rPr"))
                continue;
            if (isNamed(c, "w:br") && attr(c, "w:type") == QLatin1String("page"))
                ++breaks;
            else
                return false;
        }
    }
    return breaks == 1;
}

} // namespace

void Document::appendBodyOf(const Document& other)
{
    pugi::xml_node b = body();
    pugi::xml_node end = bodySectPr();
    pugi::xml_node waitingBreak = end.previous_sibling();
    if (waitingBreak && !isPageBreakOnly(waitingBreak))
        waitingBreak = pugi::xml_node();

    // Pictures: each relationship of the other document that its body uses
    // gets a part and an id of this document.
    std::map<QString, QString> rekey;
    std::vector<pugi::xml_node> copied;
    // A table that follows a table with nothing between them joins it: its
    // rows go on in the table before, as in the word processor.
    pugi::xml_node before = end.previous_sibling();
    const std::vector<pugi::xml_node> blocks = other.blocks();
    bool joined = false;
    if (before && isNamed(before, "w:tbl") && !blocks.empty() && isNamed(blocks.front(), "w:tbl")) {
        for (pugi::xml_node tr : blocks.front().children("w:tr"))
            copied.push_back(before.append_copy(tr));
        joined = true;
    }
    for (pugi::xml_node block : blocks) {
        if (joined && block == blocks.front())
            continue;
        pugi::xml_node c = b.insert_copy_before(block, end);
        // A section break inside the other document's body ends a section
        // of this one only where that document meant it; its own trailing
        // section properties are not copied (they are the body's, not a
        // block's).
        copied.push_back(c);
    }
    for (pugi::xml_node c : copied) {
        forEach(c, "a:blip", [&](pugi::xml_node blip) {
            const QString old = attr(blip, "r:embed");
            auto it = rekey.find(old);
            if (it == rekey.end()) {
                const QString id = addImage(other.relatedPart(old));
                it = rekey.emplace(old, id).first;
            }
            setAttr(blip, "r:embed", it->second);
        });
        forEach(c, "wp:docPr", [&](pugi::xml_node d) { d.attribute("id").set_value(nextDrawingId()); });
    }
    if (waitingBreak && !copied.empty() && isNamed(copied.front(), "w:p") && !joined) {
        pugi::xml_node first = copied.front();
        pugi::xml_node run = waitingBreak.child("w:r");
        pugi::xml_node ppr = first.child("w:pPr");
        if (ppr)
            first.insert_move_after(run, ppr);
        else
            first.prepend_move(run);
        b.remove_child(waitingBreak);
    }

    // Styles by id: those this document lacks come over.
    QSet<QString> have;
    pugi::xml_node mine = styles();
    for (pugi::xml_node s : mine.children("w:style"))
        have.insert(attr(s, "w:styleId"));
    for (pugi::xml_node s : other.styles().children("w:style")) {
        const QString id = attr(s, "w:styleId");
        if (!have.contains(id)) {
            mine.append_copy(s);
            have.insert(id);
        }
    }
}

void Document::appendPageBreak()
{
    pugi::xml_node p = body().insert_child_before("w:p", bodySectPr());
    pugi::xml_node br = p.append_child("w:r").append_child("w:br");
    br.append_attribute("w:type") = "page";
}

void Document::appendSectionBreak()
{
    pugi::xml_node end = bodySectPr();
    pugi::xml_node last = end.previous_sibling();
    pugi::xml_node p = (last && isNamed(last, "w:p") && isEmptyParagraph(last))
        ? last
        : body().insert_child_before("w:p", end);
    pugi::xml_node s = ensureChild(ensureFirst(p, "w:pPr"), "w:sectPr", kPPrOrder);
    for (pugi::xml_node c : end.children()) {
        if (!isNamed(c, "w:headerReference") && !isNamed(c, "w:footerReference"))
            s.append_copy(c);
    }
    setAttr(ensureChild(end, "w:type", kSectPrOrder), "w:val", QStringLiteral("nextPage"));
}

bool Document::removeEmptyLastParagraph()
{
    pugi::xml_node last = bodySectPr().previous_sibling();
    if (!last || !isNamed(last, "w:p") || !isEmptyParagraph(last))
        return false;
    body().remove_child(last);
    return true;
}

void Document::setPageSetup(const PageSetup& page)
{
    for (pugi::xml_node s : sections()) {
        pugi::xml_node mar = ensureChild(s, "w:pgMar", kSectPrOrder);
        setAttr(mar, "w:top", QString::number(page.top));
        setAttr(mar, "w:bottom", QString::number(page.bottom));
        setAttr(mar, "w:left", QString::number(page.left));
        setAttr(mar, "w:right", QString::number(page.right));
        setAttr(mar, "w:gutter", QStringLiteral("0"));
        setAttr(mar, "w:header", QString::number(page.header));
        setAttr(mar, "w:footer", QString::number(page.footer));
        pugi::xml_node sz = ensureChild(s, "w:pgSz", kSectPrOrder);
        setAttr(sz, "w:w", QString::number(page.width));
        setAttr(sz, "w:h", QString::number(page.height));
        if (page.width > page.height)
            setAttr(sz, "w:orient", QStringLiteral("landscape"));
        else
            sz.remove_attribute("w:orient");
    }
}

void Document::setPageNumbers(bool footer, const QString& jc, const QString& font)
{
    const char* refName = footer ? "w:footerReference" : "w:headerReference";
    const char* rootName = footer ? "w:ftr" : "w:hdr";
    pugi::xml_node section = sections().front();

    pugi::xml_document part;
    pugi::xml_node root = part.append_child(rootName);
    root.append_attribute("xmlns:w") = ns::w;
    root.append_attribute("xmlns:r") = ns::r;
    pugi::xml_node p = root.append_child("w:p");
    pugi::xml_node ppr = p.append_child("w:pPr");
    setAttr(ppr.append_child("w:jc"), "w:val", jc);
    pugi::xml_node prpr = ppr.append_child("w:rPr");
    auto fonts = [&](pugi::xml_node rpr) {
        pugi::xml_node f = rpr.append_child("w:rFonts");
        setAttr(f, "w:ascii", font);
        setAttr(f, "w:hAnsi", font);
        setAttr(f, "w:eastAsia", font);
    };
    fonts(prpr);
    auto run = [&](const char* child) {
        pugi::xml_node r = p.append_child("w:r");
        fonts(r.append_child("w:rPr"));
        return r.append_child(child);
    };
    run("w:fldChar").append_attribute("w:fldCharType") = "begin";
    setNodeText(run("w:instrText"), QStringLiteral(" PAGE "));
    run("w:fldChar").append_attribute("w:fldCharType") = "separate";
    setNodeText(run("w:t"), QStringLiteral("1"));
    run("w:fldChar").append_attribute("w:fldCharType") = "end";

    // The section's own part of that kind is replaced; else a new one.
    QString partName;
    for (pugi::xml_node ref : section.children(refName)) {
        if (attr(ref, "w:type") == QLatin1String("default") || attr(ref, "w:type").isEmpty())
            partName = relationshipTarget(attr(ref, "r:id"));
    }
    if (partName.isEmpty()) {
        partName = uniquePartName(partFolder(main_), footer ? QStringLiteral("footer") : QStringLiteral("header"),
                                  QStringLiteral("xml"));
        const QString id = addRelationship(footer ? ns::relFooter : ns::relHeader, partName.mid(partFolder(main_).size()));
        // Header references come first, then footer references.
        pugi::xml_node lastHeader;
        for (pugi::xml_node h : section.children("w:headerReference"))
            lastHeader = h;
        pugi::xml_node ref = footer && lastHeader ? section.insert_child_after(refName, lastHeader)
                                                  : section.prepend_child(refName);
        setAttr(ref, "w:type", QStringLiteral("default"));
        setAttr(ref, "r:id", id);
        setOverrideContentType(partName,
                               footer ? QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml")
                                      : QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"));
    }
    pkg_.setPart(partName, xmlBytes(part));
}

pugi::xml_node appendPictureRun(pugi::xml_node parent, const QString& rId, long long cx, long long cy, int id,
                                const QString& name)
{
    pugi::xml_node r = parent.append_child("w:r");
    pugi::xml_node inl = r.append_child("w:drawing").append_child("wp:inline");
    for (const char* d : {"distT", "distB", "distL", "distR"})
        inl.append_attribute(d) = "0";
    pugi::xml_node ext = inl.append_child("wp:extent");
    ext.append_attribute("cx") = cx;
    ext.append_attribute("cy") = cy;
    pugi::xml_node docPr = inl.append_child("wp:docPr");
    docPr.append_attribute("id") = id;
    setAttr(docPr, "name", name);
    pugi::xml_node locks = inl.append_child("wp:cNvGraphicFramePr").append_child("a:graphicFrameLocks");
    locks.append_attribute("xmlns:a") = ns::a;
    locks.append_attribute("noChangeAspect") = "1";
    pugi::xml_node graphic = inl.append_child("a:graphic");
    graphic.append_attribute("xmlns:a") = ns::a;
    pugi::xml_node data = graphic.append_child("a:graphicData");
    data.append_attribute("uri") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    pugi::xml_node pic = data.append_child("pic:pic");
    pic.append_attribute("xmlns:pic") = ns::pic;
    pugi::xml_node nv = pic.append_child("pic:nvPicPr");
    pugi::xml_node cNvPr = nv.append_child("pic:cNvPr");
    cNvPr.append_attribute("id") = "0";
    setAttr(cNvPr, "name", name);
    nv.append_child("pic:cNvPicPr");
    pugi::xml_node fill = pic.append_child("pic:blipFill");
    setAttr(fill.append_child("a:blip"), "r:embed", rId);
    fill.append_child("a:stretch").append_child("a:fillRect");
    pugi::xml_node sp = pic.append_child("pic:spPr");
    pugi::xml_node xfrm = sp.append_child("a:xfrm");
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = "0";
    off.append_attribute("y") = "0";
    pugi::xml_node e = xfrm.append_child("a:ext");
    e.append_attribute("cx") = cx;
    e.append_attribute("cy") = cy;
    pugi::xml_node geom = sp.append_child("a:prstGeom");
    geom.append_attribute("prst") = "rect";
    geom.append_child("a:avLst");
    return r;
}

} // namespace docx
