#include "main/exchange/xmlvalues.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "platform/xml/xmlfile.h"

#include <cmath>
#include <limits>

namespace tervan::exchange {

void fail(const QString& reason)
{
    throw XmlFault{reason};
}

pugi::xml_node requireChild(pugi::xml_node parent, const char* name)
{
    pugi::xml_node c = parent.child(name);
    if (!c)
        fail(QStringLiteral("要素「%1」に「%2」がありません。")
                 .arg(QString::fromUtf8(parent.name()), QString::fromUtf8(name)));
    return c;
}

QString GetNodeText(pugi::xml_node node, const QString& defaultText)
{
    const QString text = xml::NodeText(node);
    return text.isEmpty() ? defaultText : text;
}

QString valueOf(const QString& element)
{
    return QStringLiteral("「%1」の値").arg(element);
}

double toDouble(const QString& text, const QString& what)
{
    const QString t = text.trimmed();
    double v = 0;
    try {
        // This raise lands in the catch below, so empty, non-numeric and unconvertible text give
        // the same reason.
        if (t.isEmpty() || !vb::IsNumeric(t))
            vb::raise(vb::ErrNo::TypeMismatch);
        v = vb::CDblText(t);
    } catch (const vb::VbError&) {
        fail(QStringLiteral("%1「%2」が数値ではありません。").arg(what, text));
    }
    if (!std::isfinite(v))
        fail(QStringLiteral("%1「%2」が数値ではありません。").arg(what, text));
    return v;
}

float toSingle(const QString& text, const QString& what)
{
    const double v = toDouble(text, what);
    // Checked before narrowing, because converting an out-of-range double to float is undefined.
    if (std::fabs(v) > double(std::numeric_limits<float>::max()))
        fail(QStringLiteral("%1「%2」が大きすぎます。").arg(what, text));
    return float(v);
}

int16_t toInteger(const QString& text, const QString& what)
{
    const double v = toDouble(text, what);
    const double r = std::nearbyint(v); // the default rounding: halves to even
    // Tested after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768 and fails,
    // and 2.5 gives 2.
    if (r < -32768.0 || r > 32767.0)
        fail(QStringLiteral("%1「%2」が整数の範囲（-32768～32767）を外れています。").arg(what, text));
    return int16_t(r);
}

} // namespace tervan::exchange
