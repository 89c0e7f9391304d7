// The criteria files with built-in defaults heal a missing number entry, and
// a reader that fails at an entry stores none of that entry's items.

#include "anchordata_support.h"

#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "platform/msg/messagebox.h"
#include "platform/profile/profile.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

CriteriaValues& crit()
{
    return state().criteria;
}

// Sets one entry of a criteria file of the tree, as a user's editor would.
void setEntry(const AnchorDataTree& tree, const char* file, const char* section, const char* key, const char* value)
{
    ASSERT_TRUE(profile::WritePrivateProfileString(QString::fromUtf8(section), QString::fromUtf8(key),
                                                   QString::fromUtf8(value), tree.file(QString::fromUtf8(file))));
}

QString entry(const AnchorDataTree& tree, const char* file, const char* section, const char* key)
{
    return profile::GetPrivateProfileString(QString::fromUtf8(section), QString::fromUtf8(key),
                                            QStringLiteral("(none)"), 255, tree.file(QString::fromUtf8(file)));
}

} // namespace

// One number entry removed from each file with defaults: the load goes on
// without a message, the member takes the built-in default, and the file gets
// the entry back. A value the user changed elsewhere in the file stays.
TEST(CriteriaHeal, MissingNumberTakesItsDefaultAndIsWrittenBack)
{
    struct Case {
        const char* file;
        const char* line;    // removed (with its line end)
        const char* section; // of the removed entry
        const char* key;
        const char* written; // the default as written back
        std::function<float()> member;
        float expected;
    };
    const Case cases[] = {
        {"SK_05.ini", "30=18\r\n", "許容付着応力度重力", "30", "18", [] { return crit().pusrSK05.sngTauB[0][1]; }, 18},
        {"SK_06.ini", "ポリエチレン=0.4\r\n", "土砂SI", "ポリエチレン", "0.4",
         [] { return crit().pusrSK06.sngTauB[1][1][0]; }, 0.4f},
        {"SK_07.ini", "仮設=1.5\r\n", "許容付着応力度", "仮設", "1.5", [] { return crit().pusrSK07.sngTauB[0]; }, 1.5f},
        {"SK_08.ini", "永久=1\r\n", "許容付着応力度", "永久", "1", [] { return crit().pusrSK08.sngTauB; }, 1},
        {"SK_09.ini", "σca3=5.4\r\n", "許容圧縮応力度", "σca3", "5.4",
         [] { return crit().pusrSK09.sngStrsComp[1][2]; }, 5.4f},
        {"M_0.ini", "下限値=5\r\n", "地すべり力", "下限値", "5", [] { return crit().pusrM0.usrVal[0].sngLow; }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        AnchorDataTree tree;
        ASSERT_TRUE(tree.ok());
        const QString file = QString::fromUtf8(c.file);
        QString text = test::readCp932(tree.file(file));
        const int at = text.indexOf(QString::fromUtf8(c.line));
        ASSERT_GE(at, 0);
        text.remove(at, QString::fromUtf8(c.line).size());
        // Another value of the file, changed by the user, must survive the repair.
        const QString otherKey = file == QLatin1String("M_0.ini") ? QStringLiteral("上限値=45") : QString();
        if (!otherKey.isEmpty())
            text.replace(otherKey, QStringLiteral("上限値=40"));
        ASSERT_TRUE(test::writeCp932(tree.file(file), text));

        msg::ScriptedResponder boxes;
        EXPECT_EQ(basAncIni::LoadAllCriteria(), 0);
        EXPECT_TRUE(boxes.messages().isEmpty());
        EXPECT_FLOAT_EQ(c.member(), c.expected);
        EXPECT_EQ(entry(tree, c.file, c.section, c.key), QString::fromUtf8(c.written));
        if (!otherKey.isEmpty()) {
            EXPECT_FLOAT_EQ(crit().pusrM0.usrVal[0].sngUpp, 40.0f);
            EXPECT_EQ(entry(tree, c.file, "地すべり力", "上限値"), QStringLiteral("40"));
        }
    }
}

// An empty value counts as missing; a value that is not a number keeps its
// box, fails the load and leaves the member as it was.
TEST(CriteriaHeal, EmptyValueHealsNotANumberStops)
{
    AnchorDataTree tree;
    setEntry(tree, "SK_07.ini", "許容付着応力度", "永久", "");
    msg::ScriptedResponder boxes;
    crit().pusrSK07.sngTauB[1] = 9;
    EXPECT_EQ(basAncIni::LoadAllCriteria(), 0);
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_FLOAT_EQ(crit().pusrSK07.sngTauB[1], 1.0f);
    EXPECT_EQ(entry(tree, "SK_07.ini", "許容付着応力度", "永久"), QStringLiteral("1"));

    setEntry(tree, "M_0.ini", "地すべり力", "上限値", "四十五");
    crit().pusrM0.usrVal[0].sngUpp = 33;
    EXPECT_EQ(basAncIni::LoadAllCriteria(), 1);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("エントリー名：上限値")));
    EXPECT_FLOAT_EQ(crit().pusrM0.usrVal[0].sngUpp, 33.0f);
    EXPECT_EQ(entry(tree, "M_0.ini", "地すべり力", "上限値"), QStringLiteral("四十五"));
}

// A reader that stops at an entry keeps what it read before it, but stores
// none of the failing entry's items, also those before the damaged one.
TEST(CriteriaHeal, FailingEntryIsNotStored)
{
    struct Case {
        const char* file;
        const char* section;
        const char* key;
        const char* value;  // the damaged entry
        float& (*member)(); // an item before the damaged one
    };
    const Case cases[] = {
        {"SK_3.ini", "安全率", "永久地震", "1.5,2x", []() -> float& { return crit().pusrSK3.sngEikyuJishin[0]; }},
        {"SK_5.ini", "地盤工学会", "永久常時", "0.6,O.75",
         []() -> float& { return crit().pusrSK5.usrAss[0].sngRate[0][1]; }},
        {"SK_00.ini", "仮設", "PC", "10,12,x,15,18", []() -> float& { return crit().pusrSK00.sngTauB[0][0][0]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        AnchorDataTree tree;
        setEntry(tree, c.file, c.section, c.key, c.value);
        c.member() = -7;
        msg::ScriptedResponder boxes;
        EXPECT_EQ(basAncIni::LoadAllCriteria(), 1);
        EXPECT_EQ(boxes.messages().size(), 1);
        EXPECT_FLOAT_EQ(c.member(), -7.0f);
    }
}
