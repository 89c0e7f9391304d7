#include "anchor/catalog/basselectanc.h"

#include "anchor/catalog/adofunction.h"
#include "anchor/catalog/idconvertor.h"
#include "anchor/entry/anchorstate.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <QFileInfo>

#include <algorithm>

namespace lumo::basSelectAnc {

void SearchMethods(db::Database& cn, CSelectAncList& list, const CDataCheck& conditions)
{
    list.Clear();
    struct Group {
        bool on;
        QList<bool> items;
        int16_t offset;
    };
    const Group groups[] = {
        {conditions.Zairyou(), conditions.ZairyouType(), 0},
        {conditions.Kata(), conditions.KataType(), 3},
        {conditions.Teityakugu(), conditions.TeityakuguType(), 7},
        {conditions.Kakou(), conditions.KakouType(), 10},
        {conditions.Syoumeisyo(), conditions.SyoumeisyoType(), 12},
    };
    std::vector<std::shared_ptr<CSelectAncList>> groupLists;
    for (const Group& g : groups) {
        if (!g.on)
            continue;
        QList<int16_t> numbers;
        for (qsizetype k = 0; k < g.items.size(); ++k) {
            if (g.items[k])
                numbers << static_cast<int16_t>(g.offset + k + 1);
        }
        if (numbers.isEmpty())
            continue;
        CheckMarkRS marks;
        marks.ExecuteSQLCheckMarkNoList(cn, numbers);
        groupLists.push_back(MethodsFromCheckMarks(cn, marks));
    }
    CombineGroupLists(cn, groupLists, list);
}

std::shared_ptr<CSelectAncList> MethodsFromCheckMarks(db::Database& cn, CheckMarkRS& rows)
{
    auto result = std::make_shared<CSelectAncList>();
    if (rows.CheckDataEOF())
        return result;
    do {
        const CheckMarkItem mark = rows.GetCheckMarkNoItem();
        KouhouListRS method;
        method.ExecuteSQLKouhouItem(cn, mark.KouhouID);
        if (!method.CheckDataEOF()) {
            auto anc = std::make_shared<CSelectAnc>();
            anc->AncNo = mark.KouhouID;
            anc->AncName = method.GetKouhouListItem().KouhouName;
            result->Add(anc);
        }
    } while (rows.MoveNext());
    return result;
}

void CombineGroupLists(db::Database& cn, const std::vector<std::shared_ptr<CSelectAncList>>& groups,
                       CSelectAncList& result)
{
    if (groups.empty())
        return;
    auto holds = [](const CSelectAncList& list, int16_t ancNo) {
        return std::any_of(list.begin(), list.end(), [&](const auto& a) { return a->AncNo == ancNo; });
    };
    int16_t lastAppended = 0;
    for (const auto& entry : *groups.front()) {
        bool qualifies = true;
        for (size_t g = 1; g < groups.size() && qualifies; ++g)
            qualifies = holds(*groups[g], entry->AncNo);
        if (!qualifies)
            continue;
        if (entry->AncNo != lastAppended) {
            result.Add(entry);
            lastAppended = entry->AncNo;
        }
        entry->setPCTypeList(GetKikakuTypeList(cn, entry->AncNo));
    }
}

std::shared_ptr<CPCTypeList> GetKikakuTypeList(db::Database& cn, int32_t kouhouId)
{
    KikakuTypeRS rows;
    rows.ExecuteSQLKikakuType(cn, kouhouId);
    auto list = std::make_shared<CPCTypeList>();
    if (rows.CheckDataEOF())
        return list;
    do {
        const KikakuTypeItem item = rows.GetKikakuTypeItem();
        auto pc = list->AddNew();
        pc->KouhouTypeNo = item.KouhouTypeID;
        pc->PCTypeNo = item.KikakuID;
        pc->PCName = item.KikakuName;
        pc->IsCheck = false;
    } while (rows.MoveNext());
    return list;
}

void MarkSelectedTendons(CSelectAncList& list, const IdConvertor& conv)
{
    MarkSelectedTendons(list, conv, state().chosenTendons);
}

void MarkSelectedTendons(CSelectAncList& list, const IdConvertor& conv, const std::vector<ChosenTendon>& chosen)
{
    for (const ChosenTendon& e : chosen) {
        const int m = e.methodNo;
        const int s = e.staNo;
        if (m == 0)
            break;
        int k = 0;
        if (m == kSharedMethodNo)
            k = s < 2 ? s + 21 : s + 13;
        else if (m < kFirstUserMethodNo)
            k = conv.RevToOldId(static_cast<int16_t>(m));
        else
            k = m - 1;

        int j = 0;
        for (int pos = 1; pos <= list.Count(); ++pos) {
            if (list.item(pos)->AncNo == k) {
                j = pos;
                break;
            }
        }
        if (j == 0)
            continue;

        // A method whose standards are separate methods: the first standard of
        // the method found (SEEE) or of the method s places after it (RSI).
        int methodPos = j;
        int standardPos = s + 1;
        if (m == kSharedMethodNo) {
            standardPos = 1;
        } else if (m == kTwoMethodsNo) {
            methodPos = j + s;
            standardPos = 1;
        }
        // A chosen tendon that the list no longer has is passed over.
        if (methodPos > list.Count())
            continue;
        const auto& standards = list.item(methodPos)->PCTypeList();
        if (standardPos < 1 || standardPos > standards->Count())
            continue;
        standards->item(standardPos)->IsCheck = true;
    }
}

QString GetMaterialKindName(int code)
{
    switch (code) {
    case 1: return QStringLiteral("PC鋼線より線");
    case 2: return QStringLiteral("複合PC鋼線より線束");
    case 3: return QStringLiteral("PC鋼棒");
    case 4: return QStringLiteral("炭素繊維より線");
    case 5: return QStringLiteral("有機複合材");
    case 6: return QStringLiteral("PC鋼線より線(仮設)");
    case 7: return QStringLiteral("複合PC鋼線より線束(仮設)");
    case 8: return QStringLiteral("PC鋼棒(仮設)");
    case 9: return QStringLiteral("ユーザ登録");
    default: return QString();
    }
}

QString GetFileVersion(db::Database& cn)
{
    db::Recordset rs;
    ADOFunction::ExecuteSQL(cn, rs, QStringLiteral("SELECT * FROM FileVersionTBL"));
    return rs.text(QStringLiteral("FileVersion"));
}

QString AnchorMDBVersion(const QString& path)
{
    db::Database cn;
    ADOFunction::OpenConnection(cn, path);
    QString version = QStringLiteral("11.01");
    if (ADOFunction::TableExists(cn, QStringLiteral("FileVersionTBL")))
        version = vb::Format(vb::CDblText(GetFileVersion(cn)), QStringLiteral("0.00"));
    ADOFunction::CloseConnection(cn);
    return version;
}

int RebuildMethodList(db::Database& cn)
{
    ADOFunction::ChangeScope change(cn);
    KouhouListRS methods;
    methods.ExecuteSQL_DefaultKouhouList(cn);
    KikakuTypeRS standards;
    standards.ExecuteSQL_DefaultKikakuType(cn);

    db::Database tmst;
    ADOFunction::OpenConnection(tmst, QFileInfo(cn.path()).absolutePath() + QStringLiteral("/dbTMST.mdb"));
    db::Recordset rows;
    ADOFunction::ExecuteSQL(tmst, rows,
                            QStringLiteral("SELECT MT_CODE , MT_MECODE , MT_DLTFLG , MT_MENAME ,MT_STANUM , "
                                           "MT_STANAME1 , MT_STANAME2 , MT_STANAME3 , MT_STANAME4 , MT_STANAME5 , "
                                           "MT_STANAME6 , MT_STANAME7 FROM TMST"));
    int added = 0;
    while (!rows.eof()) {
        const QVariant deleted = rows.value(QStringLiteral("MT_DLTFLG"));
        const bool live = !deleted.isNull() && vb::Val(deleted.toString()) == 0;
        const int16_t code = rows.int16(QStringLiteral("MT_CODE"), 0);
        const int16_t meCode = rows.int16(QStringLiteral("MT_MECODE"), 0);
        if (code == 9 && meCode > 0 && live) {
            KouhouListItem method;
            method.KouhouID = static_cast<int16_t>(kFirstUserKouhouId + meCode);
            method.KouhouName = rows.text(QStringLiteral("MT_MENAME"));
            method.JyoukenID = 0;
            methods.ExecuteSQL_INSERTKouhouListUserEdit(cn, method);
            for (int i = 1; i <= 7; ++i) {
                const QString name = rows.text(QStringLiteral("MT_STANAME%1").arg(i), QString());
                if (name.isEmpty())
                    continue;
                KikakuTypeItem standard;
                standard.KouhouID = method.KouhouID;
                standard.KikakuID = static_cast<int16_t>(i - 1);
                standard.KikakuName = name;
                standards.ExecuteSQL_INSERTKikakuTypeUserEdit(cn, standard);
            }
            ++added;
        }
        rows.moveNext();
    }
    rows = db::Recordset();
    ADOFunction::CloseConnection(tmst);
    change.commit();
    return added;
}

} // namespace lumo::basSelectAnc
