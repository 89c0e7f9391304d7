#pragma once
// Report layouts: the ".jfm" files of a data folder's "form/" sub-folder.
// Each file holds one or more layouts (blocks of a printed page) as JSON in
// UTF-8. Every length is in 0.01 mm; a layout's boxes are relative to the
// point where it is drawn (the left paper edge, the engine's TopMargin).
//
//   {
//     "paper":    { "width": 21000, "height": 29700 },    optional, A4 portrait
//     "defaults": { "face": "ＭＳ 明朝", "size": 10.5 },     optional, for every
//                                                         text and field below
//     "layouts": [                                        PageNo 1 is the first
//       {
//         "name":   "本文",                                optional
//         "height": 500,                                  optional block height
//         "texts":  [ { "box": [l, t, r, b], "text": "設計条件",
//                       "face": "ＭＳ ゴシック", "size": 12, "style": "bold",
//                       "align": "center", "valign": "middle",
//                       "overflow": "shrink" } ],
//         "lines":  [ { "from": [x, y], "to": [x, y], "width": 20,
//                       "style": "solid" } ],
//         "frames": [ { "box": [l, t, r, b], "width": 20, "style": "solid",
//                       "fill": "#e0e0e0" } ],
//         "pictures": [ { "box": [l, t, r, b], "file": "Form\\X.emf" } ],
//         "fields": [ { "name": "La", "box": [l, t, r, b],
//                       "face": "ＭＳ 明朝", "size": 10, "style": "",
//                       "align": "right", "valign": "middle",
//                       "format": "0.00", "overflow": "shrink",
//                       "group": "La", "image": false } ]
//       }
//     ]
//   }
//
// Keys and their values:
// - box: left, top, right, bottom; right > left and bottom > top.
// - face: a face name of the forms ("ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック",
//   "Times New Roman", "MT Extra"), resolved through the font alias table when
//   drawn. size: points. style: any of "bold", "italic", "underline",
//   separated by blanks.
// - align: "left" (default for texts), "center", "right"; valign: "top",
//   "middle" (default), "bottom".
// - overflow: what a text wider than its box does: "shrink" (default: the
//   size shrinks until it fits), "clip" (cut at the box), "wrap" (broken into
//   lines inside the box, shrinking when the lines still do not fit).
// - width (lines, frames): pen width in 0.01 mm, 0 the thinnest line;
//   style "solid" (default), "dash", "dot"; fill: "#rrggbb", none when absent.
// - format: a VB Format pattern ("0.00", "#,##0") for numbers handed to the
//   field; a number without a format prints as VB's CStr prints it. Texts
//   are printed as they stand.
// - image: true for a picture field (filled through SetFieldImage).
// - group: fields printed on one place of which exactly one is filled for a
//   result. Without the key, a field whose name ends in "_SI", "_なし" or "Err"
//   (repeatedly: "La_SI_なし") joins the group of the name without them, so
//   "Po", "Po_SI" and "Po_なし" form the group "Po"; a group of one field is
//   no group.
// - pictures[].file: "Form\X.emf" (the form names it) resolves inside the
//   form folder to X.svg, then X.png, then the name as written.
// Unknown keys are ignored, so a layout may carry notes ("note": "...").

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace report {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class Overflow { Shrink, Clip, Wrap };
enum class LineStyle { Solid, Dash, Dot };

struct TextStyle {
    QString face = QStringLiteral("ＭＳ 明朝");
    double size = 10.5; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Middle;
    Overflow overflow = Overflow::Shrink;
};

struct LayoutText {
    QRectF box;
    QString text;
    TextStyle style;
};

struct LayoutLine {
    QPointF from;
    QPointF to;
    double width = 0;
    LineStyle style = LineStyle::Solid;
};

struct LayoutFrame {
    QRectF box;
    double width = 0;
    LineStyle style = LineStyle::Solid;
    QString fill; // "#rrggbb" or empty
};

struct LayoutPicture {
    QRectF box;
    QString file; // as written in the layout
};

struct LayoutField {
    QString name;
    QRectF box;
    TextStyle style;
    QString format;
    QString group; // empty: not part of a group
    bool image = false;
};

struct Layout {
    QString name;
    double height = 0; // 0 when not given
    QList<LayoutText> texts;
    QList<LayoutLine> lines;
    QList<LayoutFrame> frames;
    QList<LayoutPicture> pictures;
    QList<LayoutField> fields;

    // The field of that name, nullptr when the layout has none.
    const LayoutField* field(const QString& fieldName) const;
    // The union of every item's box (lines as thin boxes), in layout units.
    QRectF extent() const;
};

struct LayoutFile {
    QString path;
    QSizeF paper{21000, 29700};
    QList<Layout> layouts;

    // Layout number pageNo (from 1); nullptr when there is none.
    const Layout* byIndex(int pageNo) const;
    // The first layout of that name; nullptr when there is none.
    const Layout* byName(const QString& name) const;
};

// Reads a layout file. A missing file raises VbError 53, a damaged one
// VbError 321; both texts name the file and, for a damaged file, the item
// ("layouts[2].fields[5] (La): box").
LayoutFile readLayoutFile(const QString& path);

// Parses layout JSON; path only names the file in error texts.
LayoutFile parseLayout(const QByteArray& json, const QString& path);

// The group a field joins when the layout names none: the name without its
// trailing "_SI", "_なし" and "Err".
QString impliedGroup(const QString& fieldName);

// The error numbers of the layouts and pictures.
constexpr int ErrLayoutMissing = 53;
constexpr int ErrLayoutDamaged = 321;

} // namespace report
