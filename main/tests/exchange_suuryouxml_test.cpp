// The terrain product's quantity file into the quantity take-off conditions:
// the shared values, the anchor types in file order, the unset markers of
// empty elements, the rounding of counts and lengths, and the refusal of a
// broken or incomplete file, which leaves the conditions as they were.

#include "main/exchange/suuryouxml.h"
#include "main/quantity/suuryoujyouken.h"

#include "common/text/cp932.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tervan;
using namespace tervan::exchange;
using tervan::quantity::CDataSuuryouJyouken;

namespace {

QString anchorType(const QString& name, const QString& num, const QString& soil1 = QStringLiteral("1.5"))
{
    return QStringLiteral("<SURYOU_LIST><ANCTYPE>%1</ANCTYPE><ANCNUM>%2</ANCNUM>"
                          "<HANRYOKUATUSA>0.3</HANRYOKUATUSA><NENSEIDO_SASHITUDO>%3</NENSEIDO_SASHITUDO>"
                          "<REKISHITUDO>2</REKISHITUDO><TAMAISHI></TAMAISHI><NANGAN>0</NANGAN>"
                          "<KOUGAN>1.23456</KOUGAN></SURYOU_LIST>")
        .arg(name, num, soil1);
}

QString ancInfo(const QString& kajyuu = QStringLiteral(" 350 "))
{
    return QStringLiteral("<ANCINFO><YOTYOU>1.5</YOTYOU><ANCTAITYOU>4</ANCTAITYOU><KAJYUU>%1</KAJYUU>"
                          "<SAKUKOUKEI>135</SAKUKOUKEI><KOUZAI>PC鋼より線</KOUZAI><KOUHOU>工法A</KOUHOU>"
                          "<KIKAKU>規格B</KIKAKU><YOBINA>呼び名C</YOBINA></ANCINFO>")
        .arg(kajyuu);
}

struct SuuryouXml : ::testing::Test {
    QTemporaryDir dir;
    CDataSuuryouJyouken q;
    msg::ScriptedResponder boxes;

    void SetUp() override
    {
        // What the conditions held before: one anchor type and values.
        q.AnctyouList->AddNew()->AncName = QStringLiteral("前のタイプ");
        q.Td = 100;
        q.kouzai = QStringLiteral("前");
        q.YobinaIndex = 7;
    }

    QString file(const QString& body, const char* encoding = "shift_jis")
    {
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<MORVA5>%2</MORVA5>")
                                 .arg(QLatin1String(encoding), body);
        const QString path = dir.filePath(QStringLiteral("q.xml"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QLatin1String(encoding) == QLatin1String("utf-8") ? text.toUtf8() : cp932::encode(text));
        return path;
    }
};

} // namespace

TEST_F(SuuryouXml, ThreeTypesReplaceTheListInFileOrderAndTheSharedValuesAreSet)
{
    // A list standing before ANCINFO is read all the same.
    const QString path = file(anchorType(QStringLiteral("A"), QStringLiteral("12.5")) + ancInfo()
                              + anchorType(QStringLiteral("B"), QStringLiteral("13.5"))
                              + anchorType(QStringLiteral("C"), QString(), QStringLiteral("2.34567")));
    ASSERT_TRUE(ReadSuuryouXML(path, q));
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(q.yotyou, 1.5);
    EXPECT_EQ(q.La, 4);
    EXPECT_EQ(q.Td, 350.0f) << "\" 350 \" is trimmed";
    EXPECT_EQ(q.Fai, 135);
    EXPECT_EQ((QStringList{q.kouzai, q.kouhou, q.kikaku, q.Yobina}),
              (QStringList{"PC鋼より線", "工法A", "規格B", "呼び名C"}));
    EXPECT_EQ(q.YobinaIndex, 7) << "values without an element keep theirs";

    ASSERT_EQ(q.AnctyouList->count(), 3);
    const auto& a = *q.AnctyouList->item(1);
    const auto& b = *q.AnctyouList->item(2);
    const auto& c = *q.AnctyouList->item(3);
    EXPECT_EQ((QStringList{a.AncName, b.AncName, c.AncName}), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(a.AncHonsuu, 12) << "halves to even";
    EXPECT_EQ(b.AncHonsuu, 14);
    EXPECT_EQ(c.AncHonsuu, vb::UnsetInteger) << "empty ANCNUM";
    EXPECT_EQ(a.HanPlateAtusa, 0.3);
    // Classes 1..4 pass through the later calls' rounding; class 5 keeps its digits;
    // an empty element is unset, "0" is 0 m.
    const std::array<double, 5> expected{1.5, 2, vb::UnsetDouble, 0, 1.23456};
    EXPECT_EQ(a.SakukouList(), expected);
    EXPECT_EQ(c.SakukouList()[0], 2.346);
}

TEST_F(SuuryouXml, AFileWithoutListsKeepsTheTypesAndAnEmptyLoadIsUnset)
{
    ASSERT_TRUE(ReadSuuryouXML(file(ancInfo(QString()), "utf-8"), q));
    EXPECT_EQ(q.Td, vb::UnsetSingle);
    EXPECT_EQ(q.kouzai, QStringLiteral("PC鋼より線"));
    ASSERT_EQ(q.AnctyouList->count(), 1);
    EXPECT_EQ(q.AnctyouList->item(1)->AncName, QStringLiteral("前のタイプ"));
}

TEST_F(SuuryouXml, ABrokenOrIncompleteFileIsRefusedWithItsReasonAndChangesNothing)
{
    const struct {
        QString body;
        const char* reason;
    } cases[] = {
        {ancInfo() + QStringLiteral("<SURYOU_LIST><ANCTYPE>A"), "XMLの書式が正しくありません"},
        {anchorType(QStringLiteral("A"), QStringLiteral("1")), "要素「ANCINFO」がありません。"},
        {ancInfo().remove(QStringLiteral("<YOBINA>呼び名C</YOBINA>")), "要素「ANCINFO」に「YOBINA」がありません。"},
        {ancInfo(QStringLiteral("三百")), "「KAJYUU」の値「三百」が数値ではありません。"},
        {ancInfo(QStringLiteral("1E+39")), "「KAJYUU」の値「1E+39」が大きすぎます。"},
        {ancInfo() + anchorType(QStringLiteral("A"), QStringLiteral("1")) +
             anchorType(QStringLiteral("B"), QStringLiteral("40000")),
         "2 番目の「SURYOU_LIST」: 「ANCNUM」の値「40000」が整数の範囲"},
        {ancInfo() + anchorType(QStringLiteral("A"), QStringLiteral("1")).remove(QStringLiteral("<KOUGAN>1.23456</KOUGAN>")),
         "要素「SURYOU_LIST」に「KOUGAN」がありません。"},
        // Lengths the quantity sheets cannot hold, the largest double among them.
        {ancInfo() + anchorType(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1.7976931348623157E+308")),
         "「NENSEIDO_SASHITUDO」の値「1.7976931348623157E+308」が範囲（0～999.9）を外れています。"},
        {ancInfo() + anchorType(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1000")),
         "「NENSEIDO_SASHITUDO」の値「1000」が範囲"},
        {ancInfo() + anchorType(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("-0.5")),
         "「NENSEIDO_SASHITUDO」の値「-0.5」が範囲"},
        {ancInfo().replace(QStringLiteral("<YOTYOU>1.5</YOTYOU>"), QStringLiteral("<YOTYOU>1e308</YOTYOU>")),
         "「YOTYOU」の値「1e308」が範囲（0～99.999）を外れています。"},
    };
    const CDataSuuryouJyouken before = q;
    for (const auto& c : cases) {
        boxes.clear();
        EXPECT_FALSE(ReadSuuryouXML(file(c.body), q)) << c.reason;
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_TRUE(boxes.messages()[0].text.contains(QString::fromUtf8(c.reason))) << boxes.messages()[0].text.toStdString();
        EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("q.xml")));
        EXPECT_EQ(q.Td, 100.0f);
        EXPECT_EQ(q.kouzai, QStringLiteral("前"));
        ASSERT_EQ(q.AnctyouList->count(), 1);
        EXPECT_EQ(q.AnctyouList->item(1)->AncName, QStringLiteral("前のタイプ"));
        EXPECT_TRUE(q == before);
    }
}
