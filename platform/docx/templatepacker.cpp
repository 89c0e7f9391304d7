/*
 * Turns a template source in XML into the bytes of a word processor package. The source's blocks
 * are first copied into a new document tree and checked there; then text boxes and after them
 * pictures are replaced by real drawings. Both expansions share one state, which holds the
 * relationships, the picture files and the counters for ids. The parts are written out last, once
 * the expansions have added everything to them. Any failed check sets the error text and gives
 * back empty bytes, so no half-built package leaves the packer.
 */
#include "docx/templatepacker.h"

#include "docx/docxdocument.h"
#include "docx/docximage.h"
#include "docx/docxpackage.h"
#include "docx/docxxml.h"

#include <QSet>

#include <cmath>
#include <cstring>

namespace docx {

long long mmToEmu(double mm)
{
    // Counts 2.835 points to the millimetre and 12700 EMU to the point: 10 mm gives 360045.
    return std::llround(mm * 2.835 * 12700.0);
}

namespace {

const char* const kMincho = "ＭＳ 明朝";
const char* const kGothic = "ＭＳ ゴシック";

// Builds the styles part from nothing: document defaults, then the base paragraph, heading,
// character and table styles. The ids made here and the set in baseStyles must be changed
// together, as templates are checked against that set.
QByteArray stylesXml()
{
    pugi::xml_document d;
    pugi::xml_node styles = d.append_child("w:styles");
    styles.append_attribute("xmlns:w") = ns::w;
    pugi::xml_node rpr = styles.append_child("w:docDefaults").append_child("w:rPrDefault").append_child("w:rPr");
    pugi::xml_node f = rpr.append_child("w:rFonts");
    f.append_attribute("w:ascii") = kMincho;
    f.append_attribute("w:hAnsi") = kMincho;
    f.append_attribute("w:eastAsia") = kMincho;
    f.append_attribute("w:cs") = "Times New Roman";
    rpr.append_child("w:kern").append_attribute("w:val") = "2";
    // Sizes are in half points, so 21 is 10.5 points.
    rpr.append_child("w:sz").append_attribute("w:val") = "21";
    rpr.append_child("w:szCs").append_attribute("w:val") = "21";
    pugi::xml_node lang = rpr.append_child("w:lang");
    lang.append_attribute("w:val") = "en-US";
    lang.append_attribute("w:eastAsia") = "ja-JP";

    // Starts a style with its type, id and name and returns it, so that the caller can append the
    // remaining children. They must be appended in schema order, because nothing sorts them here.
    auto style = [&](const char* type, const char* id, const QString& name, bool isDefault) {
        pugi::xml_node s = styles.append_child("w:style");
        s.append_attribute("w:type") = type;
        if (isDefault)
            s.append_attribute("w:default") = "1";
        s.append_attribute("w:styleId") = id;
        setAttr(s.append_child("w:name"), "w:val", name);
        return s;
    };
    pugi::xml_node normal = style("paragraph", "Normal", QStringLiteral("標準"), true);
    normal.append_child("w:qFormat");
    pugi::xml_node npr = normal.append_child("w:pPr");
    npr.append_child("w:widowControl").append_attribute("w:val") = "0";
    npr.append_child("w:jc").append_attribute("w:val") = "both";
    for (int n = 1; n <= 9; ++n) {
        const QByteArray id = "Heading" + QByteArray::number(n);
        pugi::xml_node h = style("paragraph", id.constData(), QStringLiteral("見出し %1").arg(n), false);
        h.append_child("w:basedOn").append_attribute("w:val") = "Normal";
        h.append_child("w:next").append_attribute("w:val") = "Normal";
        h.append_child("w:qFormat");
        pugi::xml_node ppr = h.append_child("w:pPr");
        ppr.append_child("w:keepNext");
        // Outline levels count from 0, so Heading1 has level 0 and Heading9 level 8.
        ppr.append_child("w:outlineLvl").append_attribute("w:val") = n - 1;
        // Headings 1 and 2 get the other typeface at 12 and 11 points. Headings 3 to 9 take font
        // and size from the document defaults by way of Normal.
        if (n <= 2) {
            pugi::xml_node hr = h.append_child("w:rPr");
            pugi::xml_node hf = hr.append_child("w:rFonts");
            hf.append_attribute("w:ascii") = kGothic;
            hf.append_attribute("w:hAnsi") = kGothic;
            hf.append_attribute("w:eastAsia") = kGothic;
            hr.append_child("w:sz").append_attribute("w:val") = n == 1 ? "24" : "22";
        }
    }
    style("character", "DefaultParagraphFont", QStringLiteral("Default Paragraph Font"), true)
        .append_child("w:uiPriority")
        .append_attribute("w:val") = "1";
    pugi::xml_node table = style("table", "TableNormal", QStringLiteral("Normal Table"), true);
    pugi::xml_node mar = table.append_child("w:tblPr").append_child("w:tblCellMar");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right"}) {
        pugi::xml_node m = mar.append_child(side);
        const bool vertical = std::strcmp(side, "w:top") == 0 || std::strcmp(side, "w:bottom") == 0;
        // The unit is a twentieth of a point: cells have 4.95 points of margin at the left and
        // right and none at the top and bottom.
        m.append_attribute("w:w") = vertical ? "0" : "99";
        m.append_attribute("w:type") = "dxa";
    }
    return xmlBytes(d);
}

// The paragraph styles a template may name: Normal and Heading1 to Heading9. The set is built at
// the first call and kept.
const QSet<QString>& baseStyles()
{
    static const QSet<QString> ids = [] {
        QSet<QString> s{QStringLiteral("Normal")};
        for (int n = 1; n <= 9; ++n)
            s.insert(QStringLiteral("Heading%1").arg(n));
        return s;
    }();
    return ids;
}

// Always returns false, so a check can report and leave in one statement. A null error is allowed
// and the text is then dropped.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

double mmAttr(pugi::xml_node n, const char* name)
{
    // A missing attribute or one that is not a number gives 0, which the size checks of the
    // callers turn down.
    return QString::fromUtf8(n.attribute(name).value()).toDouble();
}

// What the expansions gather while the document is built. The root element of rels must exist
// before the first picture is added, since relationships are appended to it.
struct Packing {
    pugi::xml_document doc;
    pugi::xml_document rels;
    // Picture bytes by full part name, written into the package at the end.
    std::map<QString, QByteArray> media;
    QSet<QString> extensions;
    // Counted on by text boxes and pictures alike, so that no two drawings share an id. It is
    // raised before use; the first drawing gets 1.
    int drawingId = 0;
    int relId = 1; // rId1 is the styles part

    // Stores the picture as a new part and returns the id of its relationship, or an empty string
    // when the bytes are not readable as a picture. The same bytes added twice make two parts.
    QString addPicture(const QByteArray& bytes, QString* ext)
    {
        ImageInfo info;
        if (!readImageInfo(bytes, info))
            return {};
        const QString name = QStringLiteral("media/image%1.%2").arg(media.size() + 1).arg(info.extension);
        // The part name starts at the package root, while the relationship target below is
        // relative to the word folder: word/media/image1.png is reached as media/image1.png.
        media[QStringLiteral("word/") + name] = bytes;
        // Extension and content type are kept as one string, such as "png|image/png". The set
        // thereby lists a type once, however many pictures have it.
        extensions.insert(info.extension + QLatin1Char('|') + info.contentType);
        // Raised before use, so the first picture gets rId2.
        const QString id = QStringLiteral("rId%1").arg(++relId);
        pugi::xml_node r = rels.document_element().append_child("Relationship");
        setAttr(r, "Id", id);
        r.append_attribute("Type") = ns::relImage;
        setAttr(r, "Target", name);
        *ext = info.extension;
        return id;
    }
};

bool expandPicture(Packing& pk, pugi::xml_node el, const PictureLoader& load, QString* error)
{
    const QString src = attr(el, "src");
    const double w = mmAttr(el, "width-mm");
    const double h = mmAttr(el, "height-mm");
    // Written as "not above 0" so that a NaN is refused along with zero and negative sizes.
    if (src.isEmpty() || !(w > 0) || !(h > 0))
        return fail(error, QStringLiteral("tv:picture needs src, width-mm and height-mm"));
    if (!isNamed(el.parent(), "w:r"))
        return fail(error, QStringLiteral("tv:picture %1 must stand in a run").arg(src));
    QString why;
    // Without a loader the bytes stay empty and the picture fails below like one that could not be
    // loaded.
    const QByteArray bytes = load ? load(src, w, h, &why) : QByteArray();
    QString ext;
    const QString id = bytes.isEmpty() ? QString() : pk.addPicture(bytes, &ext);
    if (id.isEmpty())
        return fail(error, QStringLiteral("picture %1: %2").arg(src, why.isEmpty() ? QStringLiteral("not a picture") : why));
    pugi::xml_node run = el.parent();
    // appendPictureRun makes a whole run, but the element already stands in one. The run is
    // therefore built in a scratch document, and just its drawing is copied over.
    pugi::xml_document scratch;
    pugi::xml_node holder = scratch.append_child("holder");
    const int drawing = ++pk.drawingId;
    pugi::xml_node made = appendPictureRun(holder, id, mmToEmu(w), mmToEmu(h), drawing, QStringLiteral("図 %1").arg(drawing));
    // Inserting before the element and then removing it puts the drawing at its exact place among
    // the run's other children.
    run.insert_copy_before(made.child("w:drawing"), el);
    run.remove_child(el);
    return true;
}

bool expandTextBox(Packing& pk, pugi::xml_node el, QString* error)
{
    const double w = mmAttr(el, "width-mm");
    const double h = mmAttr(el, "height-mm");
    if (!(w > 0) || !(h > 0))
        return fail(error, QStringLiteral("tv:textbox needs width-mm and height-mm"));
    if (!isNamed(el.parent(), "w:r"))
        return fail(error, QStringLiteral("tv:textbox must stand in a run"));
    pugi::xml_node run = el.parent();
    // The drawing is made in front of the element, which is removed at the end once its paragraphs
    // have been copied.
    pugi::xml_node inl = run.insert_child_before("w:drawing", el).append_child("wp:inline");
    for (const char* d : {"distT", "distB", "distL", "distR"})
        inl.append_attribute(d) = "0";
    pugi::xml_node ext = inl.append_child("wp:extent");
    ext.append_attribute("cx") = mmToEmu(w);
    ext.append_attribute("cy") = mmToEmu(h);
    pugi::xml_node docPr = inl.append_child("wp:docPr");
    docPr.append_attribute("id") = ++pk.drawingId;
    setAttr(docPr, "name", QStringLiteral("テキスト ボックス %1").arg(pk.drawingId));
    pugi::xml_node data = inl.append_child("a:graphic").append_child("a:graphicData");
    data.append_attribute("uri") = ns::wps;
    pugi::xml_node wsp = data.append_child("wps:wsp");
    wsp.append_child("wps:cNvSpPr").append_attribute("txBox") = "1";
    pugi::xml_node sp = wsp.append_child("wps:spPr");
    pugi::xml_node xfrm = sp.append_child("a:xfrm");
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = "0";
    off.append_attribute("y") = "0";
    pugi::xml_node e = xfrm.append_child("a:ext");
    // The shape repeats the size given in wp:extent; both come from the same millimetres and must
    // stay equal.
    e.append_attribute("cx") = mmToEmu(w);
    e.append_attribute("cy") = mmToEmu(h);
    pugi::xml_node geom = sp.append_child("a:prstGeom");
    geom.append_attribute("prst") = "rect";
    geom.append_child("a:avLst");
    sp.append_child("a:noFill");
    pugi::xml_node ln = sp.append_child("a:ln");
    // In EMU, which makes the frame half a point wide.
    ln.append_attribute("w") = "6350";
    ln.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") = "000000";
    pugi::xml_node content = wsp.append_child("wps:txbx").append_child("w:txbxContent");
    // Any child that is not a w:p ends the packing, be it a table or loose text.
    for (pugi::xml_node c = el.first_child(); c; c = c.next_sibling()) {
        if (!isNamed(c, "w:p"))
            return fail(error, QStringLiteral("tv:textbox holds paragraphs only"));
        // These are copies: handles taken earlier to something inside the box do not lead to them.
        content.append_copy(c);
    }
    // Text-box content must hold at least one block, so an empty box gets an empty paragraph.
    if (!content.first_child())
        content.append_child("w:p");
    pugi::xml_node body = wsp.append_child("wps:bodyPr");
    body.append_attribute("rot") = "0";
    body.append_attribute("vert") = "horz";
    body.append_attribute("wrap") = "square";
    body.append_attribute("anchor") = "t";
    body.append_child("a:noAutofit");
    run.remove_child(el);
    return true;
}

} // namespace

QByteArray packTemplate(const QByteArray& source, const PictureLoader& loadPicture, QString* error)
{
    pugi::xml_document src;
    QString err;
    if (!parseXml(source, src, &err)) {
        fail(error, err);
        return {};
    }
    pugi::xml_node root = src.document_element();
    // The prefix is compared as well as the namespace, because all later lookups go by the literal
    // "tv:" names.
    if (!isNamed(root, "tv:template") || attr(root, "xmlns:tv") != QLatin1String(kTemplateNs)) {
        fail(error, QStringLiteral("the root must be tv:template in %1").arg(QLatin1String(kTemplateNs)));
        return {};
    }

    Packing pk;
    // The styles relationship takes rId1 here, before any picture is added; the counter in Packing
    // starts from that.
    pugi::xml_node relsRoot = pk.rels.append_child("Relationships");
    relsRoot.append_attribute("xmlns") = ns::pkgRels;
    pugi::xml_node styleRel = relsRoot.append_child("Relationship");
    styleRel.append_attribute("Id") = "rId1";
    styleRel.append_attribute("Type") = ns::relStyles;
    styleRel.append_attribute("Target") = "styles.xml";

    // Declares the prefixes used by the copied blocks and the drawings. The source's own tv:
    // prefix is not declared, so nothing with that prefix should be left in the body.
    pugi::xml_node document = pk.doc.append_child("w:document");
    document.append_attribute("xmlns:w") = ns::w;
    document.append_attribute("xmlns:r") = ns::r;
    document.append_attribute("xmlns:wp") = ns::wp;
    document.append_attribute("xmlns:a") = ns::a;
    document.append_attribute("xmlns:pic") = ns::pic;
    document.append_attribute("xmlns:wps") = ns::wps;
    pugi::xml_node body = document.append_child("w:body");

    // The body: paragraphs and tables, in the base styles, nothing numbered.
    pugi::xml_node lastBlock;
    pugi::xml_node rowTable;
    pugi::xml_node lastTable;
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        // The section properties are among what is refused here; the packer adds its own at the
        // end.
        if (!isNamed(c, "w:p") && !isNamed(c, "w:tbl")) {
            fail(error, QStringLiteral("%1: the body holds paragraphs and tables only").arg(QString::fromUtf8(c.name())));
            return {};
        }
        pugi::xml_node copy = body.append_copy(c);
        lastBlock = copy;
        if (isNamed(copy, "w:tbl")) {
            lastTable = copy;
            // The presence of the attribute marks the table. A value that is no usable row number
            // is caught by the range check further down.
            if (copy.attribute("tv:pattern-row")) {
                if (rowTable) {
                    fail(error, QStringLiteral("only one table receives rows"));
                    return {};
                }
                rowTable = copy;
            }
        }
    }
    // The checks run on the whole copied body, so paragraphs in table cells and in text boxes are
    // covered too.
    bool numbered = false;
    QString badStyle;
    forEach(body, "w:numPr", [&](pugi::xml_node) { numbered = true; });
    forEach(body, "w:pStyle", [&](pugi::xml_node s) {
        if (!baseStyles().contains(attr(s, "w:val")))
            badStyle = attr(s, "w:val");
    });
    if (numbered) {
        fail(error, QStringLiteral("numbered paragraphs are not allowed"));
        return {};
    }
    if (!badStyle.isEmpty()) {
        fail(error, QStringLiteral("style %1 is not a base style").arg(badStyle));
        return {};
    }
    if (!lastBlock || !isNamed(lastBlock, "w:p") || !isEmptyParagraph(lastBlock)) {
        fail(error, QStringLiteral("the body must end in one empty paragraph"));
        return {};
    }
    if (rowTable) {
        // Rows count from 1, and text that is not a number reads as 0. For a table of 3 rows, 1 to
        // 3 pass while 0 and 4 are refused.
        const int pattern = rowTable.attribute("tv:pattern-row").as_int();
        int rows = 0;
        // Counts the table's direct rows; rows of a table nested in a cell do not count.
        for (pugi::xml_node tr : rowTable.children("w:tr")) {
            (void)tr;
            ++rows;
        }
        if (rowTable != lastTable) {
            fail(error, QStringLiteral("the table receiving rows must be the last table"));
            return {};
        }
        if (pattern < 1 || pattern > rows) {
            fail(error, QStringLiteral("pattern row %1 of a table of %2 rows").arg(pattern).arg(rows));
            return {};
        }
        // The number has served its purpose once checked, and the package does not carry it.
        rowTable.remove_attribute("tv:pattern-row");
    }

    // Our own elements.
    std::vector<pugi::xml_node> pictures, boxes, unknown;
    // A std::function because the lambda calls itself. It also goes down into the elements it
    // lists, so a picture or an unknown tv: element inside a text box is found as well.
    std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node n) {
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            if (isNamed(c, "tv:picture"))
                pictures.push_back(c);
            else if (isNamed(c, "tv:textbox"))
                boxes.push_back(c);
            else if (std::strncmp(c.name(), "tv:", 3) == 0)
                unknown.push_back(c);
            walk(c);
        }
    };
    walk(body);
    if (!unknown.empty()) {
        fail(error, QStringLiteral("%1 is not an element of the template sources").arg(QString::fromUtf8(unknown.front().name())));
        return {};
    }
    // Text boxes go first because expanding one copies its paragraphs and removes the originals,
    // together with any picture elements in them.
    for (pugi::xml_node b : boxes) {
        if (!expandTextBox(pk, b, error))
            return {};
    }
    // Pictures inside text boxes moved with their box; find them again.
    pictures.clear();
    // The second walk collects the copies that now stand inside the drawings, along with the
    // pictures outside of boxes.
    walk(body);
    for (pugi::xml_node p : pictures) {
        if (!expandPicture(pk, p, loadPicture, error))
            return {};
    }

    // The section: A4 portrait.
    pugi::xml_node sect = body.append_child("w:sectPr");
    pugi::xml_node sz = sect.append_child("w:pgSz");
    sz.append_attribute("w:w") = "11906";
    sz.append_attribute("w:h") = "16838";
    pugi::xml_node mar = sect.append_child("w:pgMar");
    // In twentieths of a point: 1134 is about 20 mm, 851 about 15 mm and 567 about 10 mm.
    for (auto [k, v] : {std::pair{"w:top", "1134"}, {"w:right", "851"}, {"w:bottom", "1134"}, {"w:left", "851"},
                        {"w:header", "567"}, {"w:footer", "567"}, {"w:gutter", "0"}})
        mar.append_attribute(k) = v;

    Package pkg;
    pugi::xml_document types;
    pugi::xml_node t = types.append_child("Types");
    t.append_attribute("xmlns") = ns::types;
    // Declares the content type for all parts with an extension, unless an override names the
    // part.
    auto addDefault = [&](const QString& ext, const QString& type) {
        pugi::xml_node d = t.append_child("Default");
        setAttr(d, "Extension", ext);
        setAttr(d, "ContentType", type);
    };
    addDefault(QStringLiteral("rels"), QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
    addDefault(QStringLiteral("xml"), QStringLiteral("application/xml"));
    // Splits the stored pair at its first bar: "png|image/png" gives the extension png and the
    // type image/png.
    for (const QString& e : pk.extensions)
        addDefault(e.section(QLatin1Char('|'), 0, 0), e.section(QLatin1Char('|'), 1));
    // Both parts end in .xml and would otherwise count as plain application/xml. Part names have a
    // leading slash here, unlike the names given to setPart.
    auto addOverride = [&](const char* part, const char* type) {
        pugi::xml_node o = t.append_child("Override");
        o.append_attribute("PartName") = part;
        o.append_attribute("ContentType") = type;
    };
    addOverride("/word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    addOverride("/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");

    pugi::xml_document rootRels;
    pugi::xml_node rr = rootRels.append_child("Relationships");
    rr.append_attribute("xmlns") = ns::pkgRels;
    pugi::xml_node main = rr.append_child("Relationship");
    // Ids need to be unique within one relationships part, so this rId1 does not clash with that
    // of the styles.
    main.append_attribute("Id") = "rId1";
    main.append_attribute("Type") = ns::relDocument;
    main.append_attribute("Target") = "word/document.xml";

    // The document and its relationships are turned into bytes here, after the expansions; a
    // picture added later than this would be missing from both.
    pkg.setPart(QStringLiteral("[Content_Types].xml"), xmlBytes(types));
    pkg.setPart(QStringLiteral("_rels/.rels"), xmlBytes(rootRels));
    pkg.setPart(QStringLiteral("word/document.xml"), xmlBytes(pk.doc));
    pkg.setPart(QStringLiteral("word/_rels/document.xml.rels"), xmlBytes(pk.rels));
    pkg.setPart(QStringLiteral("word/styles.xml"), stylesXml());
    for (const auto& [name, bytes] : pk.media)
        pkg.setPart(name, bytes);
    return pkg.write();
}

} // namespace docx
