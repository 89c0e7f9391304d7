#pragma once
// Small helpers over the WordprocessingML tree: the namespaces the parts
// use, children kept in the order the schema asks for, and the walks every
// edit needs. The documents this system edits are its own (packed from its
// template sources), so the usual prefixes (w:, r:, wp:, a:, pic:, wps:)
// are taken as given.

#include <pugixml.hpp>

#include <QString>

#include <functional>
#include <initializer_list>

namespace docx {

namespace ns {
inline constexpr const char* w = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char* r = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* wp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr const char* a = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char* pic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
inline constexpr const char* wps = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";
inline constexpr const char* pkgRels = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char* types = "http://schemas.openxmlformats.org/package/2006/content-types";
inline constexpr const char* relImage = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr const char* relStyles = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr const char* relHeader = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";
inline constexpr const char* relFooter = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";
inline constexpr const char* relDocument = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
} // namespace ns

// Orders of the children the code adds, as the schema lists them.
extern const std::initializer_list<const char*> kPPrOrder;
extern const std::initializer_list<const char*> kRPrOrder;
extern const std::initializer_list<const char*> kSectPrOrder;
extern const std::initializer_list<const char*> kTblPrOrder;
extern const std::initializer_list<const char*> kTcPrOrder;
extern const std::initializer_list<const char*> kBorderOrder;
extern const std::initializer_list<const char*> kStyleOrder;

// The child named name of parent, made at its place in order when missing.
pugi::xml_node ensureChild(pugi::xml_node parent, const char* name, std::initializer_list<const char*> order);
// The same with the properties element (w:pPr, w:rPr, w:tblPr, w:tcPr, w:trPr),
// which always comes first.
pugi::xml_node ensureFirst(pugi::xml_node parent, const char* name);

// Sets an attribute, adding it when missing.
void setAttr(pugi::xml_node node, const char* name, const QString& value);
QString attr(pugi::xml_node node, const char* name);
bool isNamed(pugi::xml_node node, const char* name);

// Calls visit for every element named name below root, in document order,
// without descending into the elements it matched nor into skip (may be
// null).
void forEach(pugi::xml_node root, const char* name, const std::function<void(pugi::xml_node)>& visit,
             const char* skip = nullptr);

// Every paragraph below root, text-box paragraphs included, in document order.
std::vector<pugi::xml_node> paragraphsOf(pugi::xml_node root);

// The text of a w:t / w:instrText node, and setting it (kept blanks marked).
QString nodeText(pugi::xml_node t);
void setNodeText(pugi::xml_node t, const QString& text);

// A paragraph holds no text, tab, break, picture, text box or field (its
// properties may hold a section break: that counts as content too).
bool isEmptyParagraph(pugi::xml_node p);

} // namespace docx
