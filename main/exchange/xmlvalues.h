#pragma once
// Element look-ups and number conversions shared by the readers of the
// exchange files. Each raises XmlFault with a Japanese reason naming the
// element when the file does not hold what the reader needs.

#include <QString>

#include <pugixml.hpp>

#include <cstdint>

namespace tervan::exchange {

struct XmlFault {
    QString reason;
};

[[noreturn]] void fail(const QString& reason);

// The first child element of that name; raises when there is none.
pugi::xml_node requireChild(pugi::xml_node parent, const char* name);

// The trimmed text of the element, or the default when that is empty.
QString GetNodeText(pugi::xml_node node, const QString& defaultText);

// "「element」の値": how a reason names an element's value.
QString valueOf(const QString& element);

// A real number; what names the value in the reason (valueOf(...) or a
// field of it).
double toDouble(const QString& text, const QString& what);
// A real number in the Single range.
float toSingle(const QString& text, const QString& what);
// A whole number in the Integer range, fractions rounded half to even.
int16_t toInteger(const QString& text, const QString& what);

} // namespace tervan::exchange
