#include "main/exchange/suuryouxml.h"

#include "main/exchange/xmlvalues.h"
#include "main/quantity/suuryoujyouken.h"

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

// The soil-class elements in the order of the classes 1..5.
constexpr const char* SoilElements[quantity::SoilClassCount] = {"NENSEIDO_SASHITUDO", "REKISHITUDO", "TAMAISHI",
                                                                "NANGAN", "KOUGAN"};

quantity::CDataAncTyouItem readType(pugi::xml_node list)
{
    quantity::CDataAncTyouItem item;
    item.AncName = text(list, "ANCTYPE");
    item.AncHonsuu = toInteger(GetNodeText(requireChild(list, "ANCNUM"), vb::CStr(int32_t(vb::UnsetInteger))),
                               valueOf(QStringLiteral("ANCNUM")));
    item.HanPlateAtusa = real(list, "HANRYOKUATUSA");
    for (int k = 0; k < quantity::SoilClassCount; ++k)
        item.SetSakukouList(real(list, SoilElements[k]), int16_t(k + 1));
    return item;
}

void readAll(const pugi::xml_document& doc, SuuryouXmlData& d)
{
    const pugi::xml_node info = doc.select_node("//ANCINFO").node();
    if (!info)
        fail(QStringLiteral("要素「ANCINFO」がありません。"));
    d.yotyou = real(info, "YOTYOU");
    d.La = real(info, "ANCTAITYOU");
    d.Td = toSingle(GetNodeText(requireChild(info, "KAJYUU"), vb::CStr(vb::UnsetSingle)), valueOf(QStringLiteral("KAJYUU")));
    d.Fai = real(info, "SAKUKOUKEI");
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
