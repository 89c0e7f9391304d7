/*
 * Builds method lists in memory for the tests, reads ticks and numbers back from them in list
 * order, and keeps the method database of a temporary tree open for as long as its fixture lives.
 * The list helpers and the database fixture do not depend on each other.
 */
#include "usrctrlancselect_support.h"

#include "anchor/catalog/adofunction.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumo::test {

CSelectAncList makeList(const QList<MethodRow>& methods)
{
    CSelectAncList list;
    for (const MethodRow& m : methods) {
        auto anc = std::make_shared<CSelectAnc>();
        anc->AncNo = m.ancNo;
        anc->AncName = m.name;
        anc->IsEikyuu = m.eikyuu;
        int16_t k = 0;
        for (const auto& [kind, name] : m.standards) {
            auto pc = anc->PCTypeList()->AddNew();
            pc->KouhouTypeNo = kind;
            // Numbered from 0 again for each method, so two standards get 0 and 1.
            pc->PCTypeNo = k++;
            pc->PCName = name;
        }
        list.Add(anc);
    }
    return list;
}

QList<std::pair<int, QString>> ticked(const CSelectAncList& list)
{
    QList<std::pair<int, QString>> out;
    for (const auto& method : list) {
        for (const auto& standard : *method->PCTypeList()) {
            if (standard->IsCheck)
                out.append({method->AncNo, standard->PCName});
        }
    }
    return out;
}

QList<int> methodNumbers(const CSelectAncList& list)
{
    QList<int> out;
    for (const auto& method : list)
        out << method->AncNo;
    return out;
}

MethodDbFixture::MethodDbFixture()
{
    // ASSERT_TRUE cannot be used in a constructor, so a failed tree is reported and the open is
    // still tried.
    EXPECT_TRUE(tree.ok());
    ADOFunction::OpenConnection(cn, path());
}

MethodDbFixture::~MethodDbFixture()
{
    // Runs before the members are destroyed, so the connection is closed before the tree goes.
    ADOFunction::CloseConnection(cn);
}

QList<std::pair<int, int>> MethodDbFixture::marks(const QString& table)
{
    QList<std::pair<int, int>> out;
    db::Cursor c = cn.query(table == QLatin1String("BackupCheckMarkTBL")
                                ? QStringLiteral("SELECT KouhouID, TypeItemID FROM BackupCheckMarkTBL")
                                : QStringLiteral("SELECT KouhouID, TypeItemID FROM CheckMarkTBL"));
    for (; !c.eof(); c.moveNext())
        out.append({c.int16(QStringLiteral("KouhouID")), c.int16(QStringLiteral("TypeItemID"))});
    // The queries name no order, so sorting makes the result comparable.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace lumo::test
