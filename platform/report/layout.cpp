#include "platform/report/layout.h"

#include "common/vb/vberror.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

namespace report {
namespace {

// A damaged file: the text names the file and the item.
[[noreturn]] void damaged(const QString& path, const QString& item, const QString& what)
{
    QString text = QStringLiteral("帳票ファイル「%1」が壊れています。").arg(path);
    if (!item.isEmpty())
        text += QStringLiteral("項目：%1").arg(item);
    if (!what.isEmpty())
        text += QStringLiteral("（%1）").arg(what);
    throw vb::VbError(ErrLayoutDamaged, text);
}

class Reader {
public:
    explicit Reader(const QString& path) : path_(path) {}

    LayoutFile read(const QByteArray& json)
    {
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
        if (err.error != QJsonParseError::NoError)
            damaged(path_, {}, QStringLiteral("JSON: %1, 位置 %2").arg(err.errorString()).arg(err.offset));
        if (!doc.isObject())
            damaged(path_, {}, QStringLiteral("最上位がオブジェクトではありません"));
        const QJsonObject root = doc.object();

        LayoutFile file;
        file.path = path_;
        if (root.contains(QStringLiteral("paper"))) {
            const QJsonObject paper = object(root.value(QStringLiteral("paper")), QStringLiteral("paper"));
            file.paper = QSizeF(positive(paper, QStringLiteral("width"), QStringLiteral("paper")),
                                positive(paper, QStringLiteral("height"), QStringLiteral("paper")));
        }
        if (root.contains(QStringLiteral("defaults"))) {
            const QJsonObject d = object(root.value(QStringLiteral("defaults")), QStringLiteral("defaults"));
            defaults_ = style(d, TextStyle{}, QStringLiteral("defaults"));
        }
        const QJsonArray layouts = array(root, QStringLiteral("layouts"), QString(), true);
        if (layouts.isEmpty())
            damaged(path_, QStringLiteral("layouts"), QStringLiteral("レイアウトがありません"));
        for (int i = 0; i < layouts.size(); ++i)
            file.layouts.append(layout(layouts.at(i), QStringLiteral("layouts[%1]").arg(i)));
        return file;
    }

private:
    Layout layout(const QJsonValue& v, const QString& item)
    {
        const QJsonObject o = object(v, item);
        Layout l;
        l.name = o.value(QStringLiteral("name")).toString();
        if (o.contains(QStringLiteral("height")))
            l.height = number(o, QStringLiteral("height"), item);
        const QJsonArray texts = array(o, QStringLiteral("texts"), item);
        for (int i = 0; i < texts.size(); ++i) {
            const QString it = QStringLiteral("%1.texts[%2]").arg(item).arg(i);
            const QJsonObject t = object(texts.at(i), it);
            LayoutText x;
            x.box = box(t, it);
            x.text = t.value(QStringLiteral("text")).toString();
            x.style = style(t, defaults_, it);
            l.texts.append(x);
        }
        const QJsonArray lines = array(o, QStringLiteral("lines"), item);
        for (int i = 0; i < lines.size(); ++i) {
            const QString it = QStringLiteral("%1.lines[%2]").arg(item).arg(i);
            const QJsonObject t = object(lines.at(i), it);
            LayoutLine x;
            x.from = point(t, QStringLiteral("from"), it);
            x.to = point(t, QStringLiteral("to"), it);
            x.width = penWidth(t, it);
            x.style = lineStyle(t, it);
            l.lines.append(x);
        }
        const QJsonArray frames = array(o, QStringLiteral("frames"), item);
        for (int i = 0; i < frames.size(); ++i) {
            const QString it = QStringLiteral("%1.frames[%2]").arg(item).arg(i);
            const QJsonObject t = object(frames.at(i), it);
            LayoutFrame x;
            x.box = box(t, it);
            x.width = penWidth(t, it);
            x.style = lineStyle(t, it);
            x.fill = t.value(QStringLiteral("fill")).toString();
            if (!x.fill.isEmpty() && !(x.fill.size() == 7 && x.fill.startsWith(u'#')))
                damaged(path_, it + QStringLiteral(": fill"), QStringLiteral("\"#rrggbb\" ではありません"));
            l.frames.append(x);
        }
        const QJsonArray pictures = array(o, QStringLiteral("pictures"), item);
        for (int i = 0; i < pictures.size(); ++i) {
            const QString it = QStringLiteral("%1.pictures[%2]").arg(item).arg(i);
            const QJsonObject t = object(pictures.at(i), it);
            LayoutPicture x;
            x.box = box(t, it);
            x.file = t.value(QStringLiteral("file")).toString();
            if (x.file.isEmpty())
                damaged(path_, it + QStringLiteral(": file"), QStringLiteral("画像ファイル名がありません"));
            l.pictures.append(x);
        }
        const QJsonArray fields = array(o, QStringLiteral("fields"), item);
        QSet<QString> names;
        for (int i = 0; i < fields.size(); ++i) {
            QString it = QStringLiteral("%1.fields[%2]").arg(item).arg(i);
            const QJsonObject t = object(fields.at(i), it);
            LayoutField x;
            x.name = t.value(QStringLiteral("name")).toString();
            if (x.name.isEmpty())
                damaged(path_, it + QStringLiteral(": name"), QStringLiteral("フィールド名がありません"));
            it += QStringLiteral(" (%1)").arg(x.name);
            if (names.contains(x.name))
                damaged(path_, it, QStringLiteral("同じ名前のフィールドが二つあります"));
            names.insert(x.name);
            x.box = box(t, it);
            x.style = style(t, defaults_, it);
            if (!t.contains(QStringLiteral("align")))
                x.style.align = defaults_.align;
            x.format = t.value(QStringLiteral("format")).toString();
            x.image = t.value(QStringLiteral("image")).toBool(false);
            x.group = t.contains(QStringLiteral("group")) ? t.value(QStringLiteral("group")).toString()
                                                          : impliedGroup(x.name);
            l.fields.append(x);
        }
        // A group of one field is no group.
        QHash<QString, int> members;
        for (const LayoutField& f : l.fields)
            if (!f.group.isEmpty())
                ++members[f.group];
        for (LayoutField& f : l.fields)
            if (members.value(f.group) < 2)
                f.group.clear();
        return l;
    }

    TextStyle style(const QJsonObject& o, const TextStyle& base, const QString& item)
    {
        TextStyle s = base;
        if (o.contains(QStringLiteral("face")))
            s.face = o.value(QStringLiteral("face")).toString();
        if (o.contains(QStringLiteral("size")))
            s.size = positive(o, QStringLiteral("size"), item);
        if (o.contains(QStringLiteral("style"))) {
            const QStringList words = o.value(QStringLiteral("style")).toString().split(u' ', Qt::SkipEmptyParts);
            s.bold = s.italic = s.underline = false;
            for (const QString& w : words) {
                if (w == QLatin1String("bold"))
                    s.bold = true;
                else if (w == QLatin1String("italic"))
                    s.italic = true;
                else if (w == QLatin1String("underline"))
                    s.underline = true;
                else
                    damaged(path_, item + QStringLiteral(": style"), QStringLiteral("「%1」は使えません").arg(w));
            }
        }
        if (o.contains(QStringLiteral("align"))) {
            const QString a = o.value(QStringLiteral("align")).toString();
            if (a == QLatin1String("left"))
                s.align = HAlign::Left;
            else if (a == QLatin1String("center"))
                s.align = HAlign::Center;
            else if (a == QLatin1String("right"))
                s.align = HAlign::Right;
            else
                damaged(path_, item + QStringLiteral(": align"), QStringLiteral("「%1」は使えません").arg(a));
        }
        if (o.contains(QStringLiteral("valign"))) {
            const QString a = o.value(QStringLiteral("valign")).toString();
            if (a == QLatin1String("top"))
                s.valign = VAlign::Top;
            else if (a == QLatin1String("middle"))
                s.valign = VAlign::Middle;
            else if (a == QLatin1String("bottom"))
                s.valign = VAlign::Bottom;
            else
                damaged(path_, item + QStringLiteral(": valign"), QStringLiteral("「%1」は使えません").arg(a));
        }
        if (o.contains(QStringLiteral("overflow"))) {
            const QString a = o.value(QStringLiteral("overflow")).toString();
            if (a == QLatin1String("shrink"))
                s.overflow = Overflow::Shrink;
            else if (a == QLatin1String("clip"))
                s.overflow = Overflow::Clip;
            else if (a == QLatin1String("wrap"))
                s.overflow = Overflow::Wrap;
            else
                damaged(path_, item + QStringLiteral(": overflow"), QStringLiteral("「%1」は使えません").arg(a));
        }
        return s;
    }

    LineStyle lineStyle(const QJsonObject& o, const QString& item)
    {
        const QString s = o.value(QStringLiteral("style")).toString(QStringLiteral("solid"));
        if (s == QLatin1String("solid"))
            return LineStyle::Solid;
        if (s == QLatin1String("dash"))
            return LineStyle::Dash;
        if (s == QLatin1String("dot"))
            return LineStyle::Dot;
        damaged(path_, item + QStringLiteral(": style"), QStringLiteral("「%1」は使えません").arg(s));
    }

    double penWidth(const QJsonObject& o, const QString& item)
    {
        if (!o.contains(QStringLiteral("width")))
            return 0;
        const double w = number(o, QStringLiteral("width"), item);
        if (w < 0)
            damaged(path_, item + QStringLiteral(": width"), QStringLiteral("負の値です"));
        return w;
    }

    QRectF box(const QJsonObject& o, const QString& item)
    {
        const QJsonValue v = o.value(QStringLiteral("box"));
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != 4 || !a[0].isDouble() || !a[1].isDouble() || !a[2].isDouble() ||
            !a[3].isDouble())
            damaged(path_, item + QStringLiteral(": box"), QStringLiteral("四つの数値 [左, 上, 右, 下] ではありません"));
        const double l = a[0].toDouble(), t = a[1].toDouble(), r = a[2].toDouble(), b = a[3].toDouble();
        if (r <= l || b <= t)
            damaged(path_, item + QStringLiteral(": box"), QStringLiteral("右が左より、下が上より大きくありません"));
        return QRectF(QPointF(l, t), QPointF(r, b));
    }

    QPointF point(const QJsonObject& o, const QString& key, const QString& item)
    {
        const QJsonValue v = o.value(key);
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != 2 || !a[0].isDouble() || !a[1].isDouble())
            damaged(path_, item + QStringLiteral(": ") + key, QStringLiteral("二つの数値 [x, y] ではありません"));
        return QPointF(a[0].toDouble(), a[1].toDouble());
    }

    double number(const QJsonObject& o, const QString& key, const QString& item)
    {
        const QJsonValue v = o.value(key);
        if (!v.isDouble())
            damaged(path_, item.isEmpty() ? key : item + QStringLiteral(": ") + key, QStringLiteral("数値ではありません"));
        return v.toDouble();
    }

    double positive(const QJsonObject& o, const QString& key, const QString& item)
    {
        const double v = number(o, key, item);
        if (!(v > 0))
            damaged(path_, item + QStringLiteral(": ") + key, QStringLiteral("正の数ではありません"));
        return v;
    }

    QJsonObject object(const QJsonValue& v, const QString& item)
    {
        if (!v.isObject())
            damaged(path_, item, QStringLiteral("オブジェクトではありません"));
        return v.toObject();
    }

    QJsonArray array(const QJsonObject& o, const QString& key, const QString& item, bool required = false)
    {
        const QString it = item.isEmpty() ? key : item + u'.' + key;
        if (!o.contains(key)) {
            if (required)
                damaged(path_, it, QStringLiteral("ありません"));
            return {};
        }
        const QJsonValue v = o.value(key);
        if (!v.isArray())
            damaged(path_, it, QStringLiteral("配列ではありません"));
        return v.toArray();
    }

    QString path_;
    TextStyle defaults_;
};

QRectF lineBox(const LayoutLine& l)
{
    return QRectF(l.from, l.to).normalized();
}

} // namespace

const LayoutField* Layout::field(const QString& fieldName) const
{
    for (const LayoutField& f : fields)
        if (f.name == fieldName)
            return &f;
    return nullptr;
}

QRectF Layout::extent() const
{
    // QRectF::united skips empty rectangles, and a straight line is one.
    double l = 0, t = 0, r = 0, b = 0;
    bool any = false;
    auto add = [&](const QRectF& x) {
        if (!any) {
            l = x.left(), t = x.top(), r = x.right(), b = x.bottom();
            any = true;
            return;
        }
        l = std::min(l, x.left()), t = std::min(t, x.top());
        r = std::max(r, x.right()), b = std::max(b, x.bottom());
    };
    for (const LayoutText& x : texts)
        add(x.box);
    for (const LayoutLine& x : lines)
        add(lineBox(x));
    for (const LayoutFrame& x : frames)
        add(x.box);
    for (const LayoutPicture& x : pictures)
        add(x.box);
    for (const LayoutField& x : fields)
        add(x.box);
    return any ? QRectF(QPointF(l, t), QPointF(r, b)) : QRectF();
}

const Layout* LayoutFile::byIndex(int pageNo) const
{
    if (pageNo < 1 || pageNo > layouts.size())
        return nullptr;
    return &layouts[pageNo - 1];
}

const Layout* LayoutFile::byName(const QString& name) const
{
    for (const Layout& l : layouts)
        if (l.name == name)
            return &l;
    return nullptr;
}

LayoutFile readLayoutFile(const QString& path)
{
    QFile f(path);
    if (!f.exists())
        throw vb::VbError(ErrLayoutMissing, QStringLiteral("帳票ファイル「%1」が見つかりません。").arg(path));
    if (!f.open(QIODevice::ReadOnly))
        throw vb::VbError(ErrLayoutMissing,
                          QStringLiteral("帳票ファイル「%1」を開けません。（%2）").arg(path, f.errorString()));
    // A layout is a few kilobytes; anything huge is not one of ours.
    if (f.size() > 16 * 1024 * 1024)
        damaged(path, {}, QStringLiteral("大きすぎます"));
    return parseLayout(f.readAll(), path);
}

LayoutFile parseLayout(const QByteArray& json, const QString& path)
{
    return Reader(path).read(json);
}

QString impliedGroup(const QString& fieldName)
{
    static const QString suffixes[] = {QStringLiteral("_SI"), QStringLiteral("_なし"), QStringLiteral("Err")};
    QString name = fieldName;
    for (bool cut = true; cut;) {
        cut = false;
        for (const QString& s : suffixes)
            if (name.size() > s.size() && name.endsWith(s)) {
                name.chop(s.size());
                cut = true;
            }
    }
    return name;
}

} // namespace report
