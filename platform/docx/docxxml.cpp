/*
 * Gives the other code its basic steps on the XML tree: finding or making a child, reading and
 * writing attributes and text, and walking elements and paragraphs. The order lists serve the
 * insertion of children, where a name's position in its list decides what it must stand before.
 * Reads on missing nodes or attributes give empty strings, so callers can chain lookups without
 * testing each step. Nothing here holds state besides the constant lists.
 */
#include "docx/docxxml.h"

#include <cstring>

namespace docx {

// A position in these lists is a rank that new children are placed by, so a name added to a list
// must go at its place in the schema's sequence, not at the end.
const std::initializer_list<const char*> kPPrOrder = {
    "w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr", "w:widowControl",
    "w:numPr", "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs", "w:suppressAutoHyphens",
    "w:kinsoku", "w:wordWrap", "w:overflowPunct", "w:topLinePunct", "w:autoSpaceDE", "w:autoSpaceDN",
    "w:bidi", "w:adjustRightInd", "w:snapToGrid", "w:spacing", "w:ind", "w:contextualSpacing",
    "w:mirrorIndents", "w:suppressOverlap", "w:jc", "w:textDirection", "w:textAlignment",
    "w:textboxTightWrap", "w:outlineLvl", "w:divId", "w:cnfStyle", "w:rPr", "w:sectPr", "w:pPrChange"};
const std::initializer_list<const char*> kRPrOrder = {
    "w:rStyle", "w:rFonts", "w:b", "w:bCs", "w:i", "w:iCs", "w:caps", "w:smallCaps", "w:strike",
    "w:dstrike", "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:noProof", "w:snapToGrid",
    "w:vanish", "w:webHidden", "w:color", "w:spacing", "w:w", "w:kern", "w:position", "w:sz",
    "w:szCs", "w:highlight", "w:u", "w:effect", "w:bdr", "w:shd", "w:fitText", "w:vertAlign",
    "w:rtl", "w:cs", "w:em", "w:lang", "w:eastAsianLayout", "w:specVanish", "w:oMath"};
const std::initializer_list<const char*> kSectPrOrder = {
    "w:headerReference", "w:footerReference", "w:footnotePr", "w:endnotePr", "w:type", "w:pgSz",
    "w:pgMar", "w:paperSrc", "w:pgBorders", "w:lnNumType", "w:pgNumType", "w:cols", "w:formProt",
    "w:vAlign", "w:noEndnote", "w:titlePg", "w:textDirection", "w:bidi", "w:rtlGutter", "w:docGrid",
    "w:printerSettings"};
const std::initializer_list<const char*> kTblPrOrder = {
    "w:tblStyle", "w:tblpPr", "w:tblOverlap", "w:bidiVisual", "w:tblStyleRowBandSize",
    "w:tblStyleColBandSize", "w:tblW", "w:jc", "w:tblCellSpacing", "w:tblInd", "w:tblBorders",
    "w:shd", "w:tblLayout", "w:tblCellMar", "w:tblLook"};
const std::initializer_list<const char*> kTcPrOrder = {
    "w:cnfStyle", "w:tcW", "w:gridSpan", "w:hMerge", "w:vMerge", "w:tcBorders", "w:shd", "w:noWrap",
    "w:tcMar", "w:textDirection", "w:tcFitText", "w:vAlign", "w:hideMark"};
const std::initializer_list<const char*> kBorderOrder = {
    "w:top", "w:left", "w:start", "w:bottom", "w:right", "w:end", "w:insideH", "w:insideV",
    "w:tl2br", "w:tr2bl"};
const std::initializer_list<const char*> kStyleOrder = {
    "w:name", "w:aliases", "w:basedOn", "w:next", "w:link", "w:autoRedefine", "w:hidden",
    "w:uiPriority", "w:semiHidden", "w:unhideWhenUsed", "w:qFormat", "w:locked", "w:personal",
    "w:personalCompose", "w:personalReply", "w:rsid", "w:pPr", "w:rPr", "w:tblPr", "w:trPr",
    "w:tcPr", "w:tblStylePr"};

namespace {

// The position of name in order, or -1 when it is not listed.
int rank(const char* name, std::initializer_list<const char*> order)
{
    int i = 0;
    for (const char* o : order) {
        if (std::strcmp(o, name) == 0)
            return i;
        ++i;
    }
    return -1;
}

} // namespace

pugi::xml_node ensureChild(pugi::xml_node parent, const char* name, std::initializer_list<const char*> order)
{
    if (pugi::xml_node found = parent.child(name))
        return found;
    const int mine = rank(name, order);
    // The new child goes before the first one of higher rank. Adding w:color (18) to properties
    // holding w:b (2) and w:sz (23) puts it between them. Unlisted children rank -1 and never stop
    // the search; a name that is itself unlisted goes before the first listed child.
    for (pugi::xml_node c : parent.children()) {
        const int theirs = rank(c.name(), order);
        if (theirs > mine)
            return parent.insert_child_before(name, c);
    }
    return parent.append_child(name);
}

pugi::xml_node ensureFirst(pugi::xml_node parent, const char* name)
{
    // A child that is already there is returned where it stands and is not moved to the front.
    if (pugi::xml_node found = parent.child(name))
        return found;
    return parent.prepend_child(name);
}

void setAttr(pugi::xml_node node, const char* name, const QString& value)
{
    pugi::xml_attribute a = node.attribute(name);
    if (!a)
        a = node.append_attribute(name);
    a.set_value(value.toUtf8().constData());
}

QString attr(pugi::xml_node node, const char* name)
{
    // A missing attribute reads as an empty string, the same as one set to nothing.
    return QString::fromUtf8(node.attribute(name).value());
}

bool isNamed(pugi::xml_node node, const char* name)
{
    // A null node has an empty name, so it is simply not a match for a real element name.
    return std::strcmp(node.name(), name) == 0;
}

void forEach(pugi::xml_node root, const char* name, const std::function<void(pugi::xml_node)>& visit, const char* skip)
{
    // The next sibling is read after visit returns, so visit must not remove the element it is
    // given.
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (std::strcmp(c.name(), name) == 0) {
            visit(c);
            continue;
        }
        // The skip test comes after the name test: an element that has both names is visited.
        if (skip && std::strcmp(c.name(), skip) == 0)
            continue;
        forEach(c, name, visit, skip);
    }
}

namespace {

void collectParagraphs(pugi::xml_node root, std::vector<pugi::xml_node>& out)
{
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        // A paragraph is listed before those inside it, and the walk goes on into it, unlike
        // forEach, which stops at a match.
        if (std::strcmp(c.name(), "w:p") == 0)
            out.push_back(c);
        // Text boxes stand inside a paragraph's runs.
        collectParagraphs(c, out);
    }
}

} // namespace

std::vector<pugi::xml_node> paragraphsOf(pugi::xml_node root)
{
    std::vector<pugi::xml_node> out;
    collectParagraphs(root, out);
    return out;
}

QString nodeText(pugi::xml_node t)
{
    // An element without text, or a null node, gives an empty string.
    return QString::fromUtf8(t.text().get());
}

void setNodeText(pugi::xml_node t, const QString& text)
{
    t.text().set(text.toUtf8().constData());
    // Without this mark a word processor may drop blanks at the ends of the text, such as the one
    // in front of " now" after a run was split.
    if (!t.attribute("xml:space"))
        t.append_attribute("xml:space") = "preserve";
}

bool isEmptyParagraph(pugi::xml_node p)
{
    // A section break in the properties ends a section, so removing such a paragraph as empty
    // would change the page layout.
    if (p.child("w:pPr").child("w:sectPr"))
        return false;
    static const char* const content[] = {"w:t", "w:tab", "w:br", "w:cr", "w:drawing", "w:pict",
                                          "w:object", "w:fldChar", "w:fldSimple", "w:instrText", "w:sym"};
    bool empty = true;
    for (const char* name : content) {
        forEach(p, name, [&](pugi::xml_node n) {
            // A w:t counts as content when it has text; the other elements count by being there. A
            // paragraph of runs with nothing but properties is therefore empty.
            if (std::strcmp(name, "w:t") != 0 || !nodeText(n).isEmpty())
                empty = false;
        });
        if (!empty)
            return false;
    }
    return true;
}

} // namespace docx
