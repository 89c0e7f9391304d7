#include "main/exchange/suuryouxml.h"

#include "main/exchange/xmlvalues.h"
#include "main/quantity/jyoukenform.h"
#include "main/quantity/suuryoujyouken.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "platform/xml/xmlfile.h"

#include <QDir>

namespace tervan::exchange {

namespace {

const QString UnsetDoubleText = vb::CStr(vb::UnsetDouble);

QString text(pugi::xml_node parent, const char* name)
{
    return GetNodeText(requireChild(parent, name), QString());
}

double real(pugi::xml_node parent, const char* name)
{
    return toDouble(GetNodeText(requireChild(parent, name), UnsetDoubleText), valueOf(QString::fromUtf8(name)));
}

// A length the quantity sheets can hold: the unset marker (an empty element),
// or a value from lowest to highest. Lengths far beyond any anchor would
// overflow the totals of the sheets and are refused with the file.
double length(pugi::xml_node parent, const char* name, double lowest, double highest)
{
    const double v = real(parent, name);
    if (v != vb::UnsetDouble && !(v >= lowest && v <= highest))
        fail(QStringLiteral("%1「%2」が範囲（%3～%4）を外れています。")
                 .arg(valueOf(QString::fromUtf8(name)), GetNodeText(parent.child(name), QString()), vb::CStr(lowest),
                      vb::CStr(highest)));
    return v;
}

// The columns of the anchor-type sheet: soil-class lengths 0 to 999.9 m,
// the reaction-structure thickness 0 to 9.9 m.
constexpr double MaxSoilLength = 999.9;
constexpr double MaxThickness = 9.9;

// A shared length within the range of its box in the conditions window
// (tension allowance and anchor body in m, drilling diameter in mm): the
// quantity take-off builds its cost rows from these boxes, and a value
// beyond them overflows there (the drilling diameter is a whole number of
// mm below 32 768 in the cost rows).
double boxLength(pugi::xml_node parent, const char* name, quantity::JyoukenBox box)
{
    const quantity::JyoukenBoxDef& def = quantity::JyoukenBoxFormat(box);
    return length(parent, name, def.minimum, def.maximum);
}

// The soil-class elements in the order of the classes 1..5.
constexpr const char* SoilElements[quantity::SoilClassCount] = {"NENSEIDO_SASHITUDO", "REKISHITUDO", "TAMAISHI",
                                                                "NANGAN", "KOUGAN"};

quantity::CDataAncTyouItem readType(pugi::xml_node list)
{
    quantity::CDataAncTyouItem item;
    item.AncName = text(list, "ANCTYPE");
    item.AncHonsuu = toInteger(GetNodeText(requireChild(list, "ANCNUM"), vb::CStr(int32_t(vb::UnsetInteger))),
                               valueOf(QStringLiteral("ANCNUM")));
    item.HanPlateAtusa = length(list, "HANRYOKUATUSA", 0, MaxThickness);
    for (int k = 0; k < quantity::SoilClassCount; ++k)
        item.SetSakukouList(length(list, SoilElements[k], 0, MaxSoilLength), int16_t(k + 1));
    return item;
}

void readAll(const pugi::xml_document& doc, SuuryouXmlData& d)
{
    const pugi::xml_node info = doc.select_node("//ANCINFO").node();
    if (!info)
        fail(QStringLiteral("要素「ANCINFO」がありません。"));
    d.yotyou = boxLength(info, "YOTYOU", quantity::JyoukenBox::Yotyou);
    d.La = boxLength(info, "ANCTAITYOU", quantity::JyoukenBox::La);
    d.Td = toSingle(GetNodeText(requireChild(info, "KAJYUU"), vb::CStr(vb::UnsetSingle)), valueOf(QStringLiteral("KAJYUU")));
    d.Fai = boxLength(info, "SAKUKOUKEI", quantity::JyoukenBox::Sakukoukei);
    d.kouzai = text(info, "KOUZAI");
    d.kouhou = text(info, "KOUHOU");
    d.kikaku = text(info, "KIKAKU");
    d.Yobina = text(info, "YOBINA");

    const pugi::xpath_node_set lists = doc.select_nodes("//SURYOU_LIST");
    d.hasTypes = !lists.empty();
    if (lists.size() > 32767)
        fail(QStringLiteral("「SURYOU_LIST」が多すぎます。"));
    d.types.clear();
    int n = 0;
    for (const pugi::xpath_node& l : lists) {
        ++n;
        try {
            d.types.push_back(readType(l.node()));
        } catch (const XmlFault& f) {
            fail(QStringLiteral("%1 番目の「SURYOU_LIST」: %2").arg(n).arg(f.reason));
        }
    }
}

} // namespace

bool ReadSuuryouXmlFile(const QString& path, SuuryouXmlData& data, QString& reason)
{
    pugi::xml_document doc;
    if (!xml::LoadXmlFile(path, SuuryouXmlMaxBytes, doc, reason))
        return false;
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
    target.yotyou = d.yotyou;
    target.La = d.La;
    target.Td = d.Td;
    target.Fai = d.Fai;
    target.kouzai = d.kouzai;
    target.kouhou = d.kouhou;
    target.kikaku = d.kikaku;
    target.Yobina = d.Yobina;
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
        msg::MsgBox(QStringLiteral("%1\nを読み込めません。\n%2").arg(QDir::toNativeSeparators(path), reason),
                    msg::vbOKOnly | msg::vbExclamation, QStringLiteral("TERVAN"));
        return false;
    }
    ApplySuuryouXml(data, target);
    return true;
}

} // namespace tervan::exchange
