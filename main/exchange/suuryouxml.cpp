/*
 * Reads the anchor quantity XML into a scratch record, checks each value against the window
 * control that shows it, and then copies the record into the take-off conditions. A table of field
 * descriptions, built from the grid columns and number boxes, drives the checks, so the limits
 * follow the controls and are not repeated here. Failed checks travel as exceptions from the value
 * readers up to ReadSuuryouXmlFile, which turns them into false and a reason. ReadSuuryouXML joins
 * reading and applying, and the target is not touched until reading has succeeded.
 */
#include "main/exchange/suuryouxml.h"

#include "main/exchange/xmlvalues.h"
#include "main/quantity/anctypegrid.h"
#include "main/quantity/jyoukenform.h"
#include "main/quantity/suuryoujyouken.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "platform/xml/xmlfile.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace tervan::exchange {

namespace {

using Field = SuuryouXmlField;
using Kind = SuuryouXmlField::Kind;

// Builds the pattern that prints limits in messages with the control's own decimals: 0 gives "0",
// 2 gives "0.00".
QString limitFormat(int decimals)
{
    return decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
}

// An anchor-type column of the grid: its caption, range and decimals.
Field gridField(const char* element, int column)
{
    const quantity::AncTypeColumnDef& def = quantity::AncTypeColumn(column);
    QString caption = def.header;
    // Grid headers may be broken over lines; the breaks are dropped so that the caption reads as
    // one piece inside a reason.
    caption.remove(QLatin1Char('\n'));
    Field f{element, true, QStringLiteral("アンカータイプ ") + caption, Kind::Number};
    if (def.type == grid::CellType::Number) {
        f.minimum = def.minimum;
        f.maximum = def.maximum;
        f.decimals = def.decimals;
        f.format = limitFormat(def.decimals);
    } else {
        // A text column sets no minimum or maximum; textValue checks its length instead.
        f.kind = Kind::Text;
        f.maxLength = def.maxLength;
        f.format = QStringLiteral("0");
    }
    return f;
}

// A number box of the window: its caption, range and display format (the
// decimals it shows).
Field boxField(const char* element, quantity::JyoukenBox box)
{
    const quantity::JyoukenBoxDef& def = quantity::JyoukenBoxFormat(box);
    const qsizetype point = def.format.indexOf(QLatin1Char('.'));
    // Counts the characters after the point: "0.00" has size 4 and its point at index 1, so 4 - 1
    // - 1 = 2. A format without a point means whole numbers.
    const int decimals = point < 0 ? 0 : int(def.format.size() - point - 1);
    return Field{element, false, def.caption, Kind::Number, def.minimum, def.maximum, decimals, 0, limitFormat(decimals)};
}

// The limits stay zero because they are not used for this kind: textValue applies its length check
// to Kind::Text alone, so a catalogue name of any length passes.
Field nameField(const char* element, const QString& caption)
{
    return Field{element,  false, caption, Kind::CatalogName, 0, 0, 0, 0, {},
                 QStringLiteral("カタログの一覧から選ぶ名前: カタログにない名前は何も選ばず、一覧から選び直せる")};
}

std::vector<Field> buildFields()
{
    using quantity::JyoukenBox;
    namespace C = quantity::AncCol;
    // The element names here must match the ones readAll and readType ask for, since field() finds
    // a description by that text.
    return {
        boxField("YOTYOU", JyoukenBox::Yotyou),
        boxField("ANCTAITYOU", JyoukenBox::La),
        boxField("KAJYUU", JyoukenBox::Td),
        boxField("SAKUKOUKEI", JyoukenBox::Sakukoukei),
        nameField("KOUZAI", QStringLiteral("鋼材種別")),
        nameField("KOUHOU", QStringLiteral("工法名")),
        nameField("KIKAKU", QStringLiteral("規格名")),
        nameField("YOBINA", QStringLiteral("呼び名")),
        gridField("ANCTYPE", C::Name),
        gridField("ANCNUM", C::Count),
        gridField("HANRYOKUATUSA", C::Thickness),
        // The soil classes 1..5 in column order.
        gridField("NENSEIDO_SASHITUDO", C::Soil1),
        gridField("REKISHITUDO", C::Soil1 + 1),
        gridField("TAMAISHI", C::Soil1 + 2),
        gridField("NANGAN", C::Soil1 + 3),
        gridField("KOUGAN", C::Soil5),
    };
}

// Compares the text of the names, not their pointers. The reference stays valid after the return
// because the table is a static that is never changed.
const Field& field(const char* element)
{
    for (const Field& f : SuuryouXmlFields())
        if (qstrcmp(f.element, element) == 0)
            return f;
    fail(QStringLiteral("要素「%1」は読み込めません。").arg(QString::fromUtf8(element)));
}

// How a reason names the value: 「item」（row 行目、要素「ELEMENT」）.
QString named(const Field& f, int row)
{
    // The row appears for grid elements alone, so callers reading "ANCINFO" can pass 0.
    const QString where = f.perType ? QStringLiteral("%1 行目、").arg(row) : QString();
    return QStringLiteral("「%1」（%2要素「%3」）").arg(f.item, where, QString::fromUtf8(f.element));
}

QString textValue(pugi::xml_node parent, const Field& f, int row)
{
    // An element that is present but empty gives an empty string, which is accepted.
    const QString t = GetNodeText(requireChild(parent, f.element), QString());
    if (f.kind == Kind::Text && t.size() > f.maxLength)
        fail(QStringLiteral("%1の文字数 %2 が、入力できる範囲（0～%3）を外れています。")
                 .arg(named(f, row)).arg(t.size()).arg(f.maxLength));
    return t;
}

// True when value has no more than `decimals` decimals (to the precision a
// decimal text converts with).
bool fitsDecimals(double value, int decimals)
{
    // The tolerance absorbs binary rounding: 1.15 with 2 decimals scales to just under 115 and
    // passes, while 1.25 with 1 decimal gives 12.5, half a unit from a whole number, and is
    // refused.
    const double scaled = value * std::pow(10.0, decimals);
    return std::abs(scaled - std::nearbyint(scaled)) <= 1e-9 * std::max(1.0, std::abs(scaled));
}

// A number of the field, or unset (its marker) when the element is empty.
// Refused: a value outside the control's range, or with more decimals than
// the control shows (the window would round it without a word).
double number(pugi::xml_node parent, const Field& f, int row, double unset)
{
    const QString t = GetNodeText(requireChild(parent, f.element), QString());
    // Returns before the range check, as the unset marker need not lie within the control's
    // limits.
    if (t.isEmpty())
        return unset;
    const double v = toDouble(t, valueOf(QString::fromUtf8(f.element)));
    // Written as a negated "inside" test so that a NaN, for which both comparisons are false, is
    // refused too.
    if (!(v >= f.minimum && v <= f.maximum))
        fail(QStringLiteral("%1の値 %2 が、入力できる範囲（%3～%4）を外れています。")
                 .arg(named(f, row), t, vb::Format(f.minimum, f.format), vb::Format(f.maximum, f.format)));
    if (!fitsDecimals(v, f.decimals))
        fail(QStringLiteral("%1の値 %2 は、入力できる桁数（%3）を超えています。")
                 .arg(named(f, row), t,
                      f.decimals == 0 ? QStringLiteral("整数") : QStringLiteral("小数第 %1 位まで").arg(f.decimals)));
    return v;
}

double number(pugi::xml_node parent, const char* element, int row, double unset)
{
    return number(parent, field(element), row, unset);
}

// The soil-class elements in the order of the classes 1..5.
constexpr const char* SoilElements[quantity::SoilClassCount] = {"NENSEIDO_SASHITUDO", "REKISHITUDO", "TAMAISHI",
                                                                "NANGAN", "KOUGAN"};

quantity::CDataAncTyouItem readType(pugi::xml_node list, int row)
{
    quantity::CDataAncTyouItem item;
    item.AncName = textValue(list, field("ANCTYPE"), row);
    // The integer marker goes through double and comes back unchanged in the cast, so an empty
    // count stays recognisable as unset.
    item.AncHonsuu = int16_t(number(list, "ANCNUM", row, double(vb::UnsetInteger)));
    item.HanPlateAtusa = number(list, "HANRYOKUATUSA", row, vb::UnsetDouble);
    // The array counts from 0 but the classes from 1: "TAMAISHI" at k = 2 is stored as class 3.
    for (int k = 0; k < quantity::SoilClassCount; ++k)
        item.SetSakukouList(number(list, SoilElements[k], row, vb::UnsetDouble), int16_t(k + 1));
    return item;
}

void readAll(const pugi::xml_document& doc, SuuryouXmlData& d)
{
    // Found at any depth, so the root element's name does not matter; with several, the first is
    // used.
    const pugi::xml_node info = doc.select_node("//ANCINFO").node();
    if (!info)
        fail(QStringLiteral("要素「ANCINFO」がありません。"));
    d.yotyou = number(info, "YOTYOU", 0, vb::UnsetDouble);
    d.La = number(info, "ANCTAITYOU", 0, vb::UnsetDouble);
    d.Td = float(number(info, "KAJYUU", 0, double(vb::UnsetSingle)));
    d.Fai = number(info, "SAKUKOUKEI", 0, vb::UnsetDouble);
    d.kouzai = textValue(info, field("KOUZAI"), 0);
    d.kouhou = textValue(info, field("KOUHOU"), 0);
    d.kikaku = textValue(info, field("KIKAKU"), 0);
    d.Yobina = textValue(info, field("YOBINA"), 0);

    const pugi::xpath_node_set lists = doc.select_nodes("//SURYOU_LIST");
    d.hasTypes = !lists.empty();
    // The grid takes no more rows than this.
    if (lists.size() > size_t(quantity::MaxAnchorTypes))
        fail(QStringLiteral("「SURYOU_LIST」が %1 個あります。").arg(lists.size()) + quantity::MsgTooManyAnchorTypes);
    d.types.clear();
    int n = 0;
    for (const pugi::xpath_node& l : lists) {
        ++n;
        try {
            d.types.push_back(readType(l.node(), n));
        } catch (const XmlFault& f) {
            // Puts the list's position in front of the reason, which also covers reasons that
            // carry no row themselves. A VbError is not caught here and passes on to
            // ReadSuuryouXmlFile.
            fail(QStringLiteral("%1 番目の「SURYOU_LIST」: %2").arg(n).arg(f.reason));
        }
    }
}

} // namespace

const std::vector<SuuryouXmlField>& SuuryouXmlFields()
{
    // Built once, on the first call; later calls share the same table.
    static const std::vector<SuuryouXmlField> fields = buildFields();
    return fields;
}

bool ReadSuuryouXmlFile(const QString& path, SuuryouXmlData& data, QString& reason)
{
    pugi::xml_document doc;
    if (!xml::LoadXmlFile(path, SuuryouXmlMaxBytes, doc, reason))
        return false;
    // Filled in place of data, so a fault halfway through the rows leaves the caller's record as
    // it was.
    SuuryouXmlData scratch;
    try {
        readAll(doc, scratch);
    } catch (const XmlFault& f) {
        reason = f.reason;
        return false;
    } catch (const vb::VbError& e) {
        // A value the quantity model cannot take: refused with the file.
        reason = QStringLiteral("数量データを読み込めません（%1: %2）。").arg(e.number()).arg(e.description());
        return false;
    }
    data = std::move(scratch);
    return true;
}

void ApplySuuryouXml(const SuuryouXmlData& d, quantity::CDataSuuryouJyouken& target)
{
    // The shared values are overwritten without a test, so an element that was empty in the file
    // replaces an earlier value with the unset marker or an empty name.
    target.yotyou = d.yotyou;
    target.La = d.La;
    target.Td = d.Td;
    target.Fai = d.Fai;
    target.kouzai = d.kouzai;
    target.kouhou = d.kouhou;
    target.kikaku = d.kikaku;
    target.Yobina = d.Yobina;
    // Must come before InitData, so that a file without types leaves the existing list alone.
    if (!d.hasTypes)
        return;
    target.AnctyouList->InitData();
    for (const quantity::CDataAncTyouItem& t : d.types)
        target.AnctyouList->AddNew()->Copy(t);
}

bool ReadSuuryouXML(const QString& path, quantity::CDataSuuryouJyouken& target)
{
    SuuryouXmlData data;
    QString reason;
    if (!ReadSuuryouXmlFile(path, data, reason)) {
        // The user has already been told when this returns false, so a caller need not report the
        // failure again.
        msg::MsgBox(QStringLiteral("%1\nを読み込めません。\n%2").arg(QDir::toNativeSeparators(path), reason),
                    msg::vbOKOnly | msg::vbExclamation, QStringLiteral("TERVAN"));
        return false;
    }
    ApplySuuryouXml(data, target);
    return true;
}

} // namespace tervan::exchange
