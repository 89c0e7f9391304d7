// The terrain product's quantity file into the quantity take-off conditions:
// the shared values, the anchor types in file order, the unset markers of
// empty elements, the refusal of a value its control would not take, and of a
// broken or incomplete file; a refused file leaves the conditions as they were.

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

// Builds one SURYOU_LIST element. TAMAISHI is empty and NANGAN is "0" so that a load can be seen
// to tell an unset length from a length of zero. The other lengths differ from each other, which
// shows up a reader that mixes up two soil classes. Tests below cut out or replace exact pieces of
// this text, such as <KOUGAN>1.2</KOUGAN>, so a changed default has to be changed there too.
QString anchorType(const QString& name, const QString& num, const QString& soil1 = QStringLiteral("1.5"))
{
    // The name, the count and the first length go in through one arg call, which replaces all
    // markers in a single pass. A value that itself holds a % marker would therefore not be
    // expanded again.
    return QStringLiteral("<SURYOU_LIST><ANCTYPE>%1</ANCTYPE><ANCNUM>%2</ANCNUM>"
                          "<HANRYOKUATUSA>0.3</HANRYOKUATUSA><NENSEIDO_SASHITUDO>%3</NENSEIDO_SASHITUDO>"
                          "<REKISHITUDO>2</REKISHITUDO><TAMAISHI></TAMAISHI><NANGAN>0</NANGAN>"
                          "<KOUGAN>1.2</KOUGAN></SURYOU_LIST>")
        .arg(name, num, soil1);
}

// Builds the shared values. The default load has a space on both sides so that an ordinary load
// also covers trimming. The YOTYOU and YOBINA elements are searched for as literal text by the
// refusal cases, so their spelling here matters.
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
    // Collects the message boxes raised during a test. A loop over several files has to clear it
    // before each one, or the count of one message per refusal no longer holds.
    msg::ScriptedResponder boxes;

    // Every value set here differs from what the XML helpers write (Td 100 against 350, 前 against
    // PC鋼より線), so both a value left standing and a value overwritten can be recognised.
    // YobinaIndex has no element in the file and must stay 7 even after a successful load.
    void SetUp() override
    {
        // What the conditions held before: one anchor type and values.
        q.AnctyouList->AddNew()->AncName = QStringLiteral("前のタイプ");
        q.Td = 100;
        q.kouzai = QStringLiteral("前");
        q.YobinaIndex = 7;
    }

    // Wraps the body in the root element and writes it as q.xml, overwriting the file of the
    // previous call; the refusal tests look for that file name in the message. Only "utf-8"
    // selects UTF-8 bytes. Any other label is written as code page 932, so a new label needs its
    // own branch to keep the declaration and the bytes in agreement.
    QString file(const QString& body, const char* encoding = "shift_jis")
    {
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<MORVA5>%2</MORVA5>")
                                 .arg(QLatin1String(encoding), body);
        const QString path = dir.filePath(QStringLiteral("q.xml"));
        QFile f(path);
        // This is EXPECT and not ASSERT because a fatal assertion can only stand in a function
        // returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file object is destroyed on return, which flushes and closes it before the caller
        // hands the path to the reader.
        f.write(QLatin1String(encoding) == QLatin1String("utf-8") ? text.toUtf8() : cp932::encode(text));
        return path;
    }
};

} // namespace

TEST_F(SuuryouXml, ThreeTypesReplaceTheListInFileOrderAndTheSharedValuesAreSet)
{
    // A list standing before ANCINFO is read all the same.
    const QString path = file(anchorType(QStringLiteral("A"), QStringLiteral("12")) + ancInfo()
                              + anchorType(QStringLiteral("B"), QStringLiteral("14"))
                              + anchorType(QStringLiteral("C"), QString(), QStringLiteral("2.3")));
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
    // Items are numbered from 1, so the three types are 1 to 3.
    const auto& a = *q.AnctyouList->item(1);
    const auto& b = *q.AnctyouList->item(2);
    const auto& c = *q.AnctyouList->item(3);
    EXPECT_EQ((QStringList{a.AncName, b.AncName, c.AncName}), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(a.AncHonsuu, 12);
    EXPECT_EQ(b.AncHonsuu, 14);
    EXPECT_EQ(c.AncHonsuu, vb::UnsetInteger) << "empty ANCNUM";
    EXPECT_EQ(a.HanPlateAtusa, 0.3);
    // An empty element is unset, "0" is 0 m.
    const std::array<double, 5> expected{1.5, 2, vb::UnsetDouble, 0, 1.2};
    // The array follows the order of the elements: NENSEIDO_SASHITUDO 1.5, REKISHITUDO 2, TAMAISHI
    // unset, NANGAN 0, KOUGAN 1.2.
    EXPECT_EQ(a.SakukouList(), expected);
    EXPECT_EQ(c.SakukouList()[0], 2.3);
}

TEST_F(SuuryouXml, AFileWithoutListsKeepsTheTypesAndAnEmptyLoadIsUnset)
{
    // A null string leaves KAJYUU present but empty. Being empty is accepted and overwrites the
    // former 100 with the unset marker, whereas an element that is absent refuses the file. This
    // is also the load that covers UTF-8.
    ASSERT_TRUE(ReadSuuryouXML(file(ancInfo(QString()), "utf-8"), q));
    EXPECT_EQ(q.Td, vb::UnsetSingle);
    EXPECT_EQ(q.kouzai, QStringLiteral("PC鋼より線"));
    // With no SURYOU_LIST in the file the former type stays, while a file with lists replaces it,
    // as the test above shows.
    ASSERT_EQ(q.AnctyouList->count(), 1);
    EXPECT_EQ(q.AnctyouList->item(1)->AncName, QStringLiteral("前のタイプ"));
}

TEST_F(SuuryouXml, ABrokenOrIncompleteFileIsRefusedWithItsReasonAndChangesNothing)
{
    // Each reason is only a part of the expected message, so a case may quote just what sets it
    // apart. In the ANCNUM 40000 case the first list is valid and the second is not, which would
    // expose a reader that adds types before it has checked the whole file.
    const struct {
        QString body;
        const char* reason;
    } cases[] = {
        {ancInfo() + QStringLiteral("<SURYOU_LIST><ANCTYPE>A"), "XMLの書式が正しくありません"},
        {anchorType(QStringLiteral("A"), QStringLiteral("1")), "要素「ANCINFO」がありません。"},
        {ancInfo().remove(QStringLiteral("<YOBINA>呼び名C</YOBINA>")), "要素「ANCINFO」に「YOBINA」がありません。"},
        {ancInfo(QStringLiteral("三百")), "「KAJYUU」の値「三百」が数値ではありません。"},
        {ancInfo(QStringLiteral("1E+39")), "「設計荷重」（要素「KAJYUU」）の値 1E+39 が、入力できる範囲（0.0～99999.9）を外れています。"},
        {ancInfo() + anchorType(QStringLiteral("A"), QStringLiteral("1")) +
             anchorType(QStringLiteral("B"), QStringLiteral("40000")),
         "2 番目の「SURYOU_LIST」: 「アンカータイプ 本数(本/式)」（2 行目、要素「ANCNUM」）の値 40000 が、入力できる範囲（0～999）を外れています。"},
        {ancInfo() + anchorType(QStringLiteral("A"), QStringLiteral("1")).remove(QStringLiteral("<KOUGAN>1.2</KOUGAN>")),
         "要素「SURYOU_LIST」に「KOUGAN」がありません。"},
        // Lengths the quantity sheets cannot hold, the largest double among them.
        {ancInfo() + anchorType(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1.7976931348623157E+308")),
         "（1 行目、要素「NENSEIDO_SASHITUDO」）の値 1.7976931348623157E+308 が、入力できる範囲（0.0～999.9）を外れています。"},
        {ancInfo() + anchorType(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1000")),
         "要素「NENSEIDO_SASHITUDO」）の値 1000 が、入力できる範囲"},
        {ancInfo() + anchorType(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("-0.5")),
         "要素「NENSEIDO_SASHITUDO」）の値 -0.5 が、入力できる範囲"},
        {ancInfo().replace(QStringLiteral("<YOTYOU>1.5</YOTYOU>"), QStringLiteral("<YOTYOU>1e308</YOTYOU>")),
         "「緊張余長」（要素「YOTYOU」）の値 1e308 が、入力できる範囲（0.000～99.999）を外れています。"},
    };
    const CDataSuuryouJyouken before = q;
    for (const auto& c : cases) {
        boxes.clear();
        EXPECT_FALSE(ReadSuuryouXML(file(c.body), q)) << c.reason;
        // Fatal on purpose, since the next lines read messages()[0].
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_TRUE(boxes.messages()[0].text.contains(QString::fromUtf8(c.reason))) << boxes.messages()[0].text.toStdString();
        EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("q.xml")));
        // These checks compare with the literals from SetUp, so they do not depend on how the
        // conditions are copied or compared; the equality below then covers the remaining values.
        EXPECT_EQ(q.Td, 100.0f);
        EXPECT_EQ(q.kouzai, QStringLiteral("前"));
        ASSERT_EQ(q.AnctyouList->count(), 1);
        EXPECT_EQ(q.AnctyouList->item(1)->AncName, QStringLiteral("前のタイプ"));
        EXPECT_TRUE(q == before);
    }
}

namespace {

// One value outside the declaration of the control an element fills, and
// the refusal expected. The limits are those of the quantity conditions
// window: the anchor-type grid's columns (count 0 to 999 whole, thickness
// 0 to 9.9 and soil-class lengths 0 to 999.9 with one decimal, names of at
// most 30 characters) and its number boxes (設計荷重 0.0 to 99999.9,
// 緊張余長 0.000 to 99.999, アンカー体長 0.000 to 999.999, 削孔径 0 to 999
// whole millimetres).
struct OutsideCase {
    const char* element;
    QString value;
    // Only a pointer is kept, so the text must outlive the table: either a literal or an entry of
    // the static list in outsideCases.
    const char* refusal;
};

const QString Range = QStringLiteral("が、入力できる範囲");

std::vector<OutsideCase> outsideCases()
{
    // Two kinds of refusal are covered. ANCNUM -5 and 32767 lie outside 0 to 999 and get the range
    // message; 12.5 lies inside it but has a decimal, so it gets the message about digits. The row
    // in the texts is 2 because withValue changes the second list.
    std::vector<OutsideCase> cases{
        {"ANCNUM", "32767", "「アンカータイプ 本数(本/式)」（2 行目、要素「ANCNUM」）の値 32767 が、入力できる範囲（0～999）を外れています。"},
        {"ANCNUM", "-5", "「アンカータイプ 本数(本/式)」（2 行目、要素「ANCNUM」）の値 -5 が、入力できる範囲（0～999）を外れています。"},
        {"ANCNUM", "12.5", "「アンカータイプ 本数(本/式)」（2 行目、要素「ANCNUM」）の値 12.5 は、入力できる桁数（整数）を超えています。"},
        {"HANRYOKUATUSA", "10", "「アンカータイプ 反力体等厚さ(m)」（2 行目、要素「HANRYOKUATUSA」）の値 10 が、入力できる範囲（0.0～9.9）を外れています。"},
        {"HANRYOKUATUSA", "0.25", "「アンカータイプ 反力体等厚さ(m)」（2 行目、要素「HANRYOKUATUSA」）の値 0.25 は、入力できる桁数（小数第 1 位まで）を超えています。"},
        {"ANCTYPE", QString(31, u'長'), "「アンカータイプ アンカータイプ呼び名」（2 行目、要素「ANCTYPE」）の文字数 31 が、入力できる範囲（0～30）を外れています。"},
        {"ANCTYPE", QString(200, u'x'), "（2 行目、要素「ANCTYPE」）の文字数 200 が、入力できる範囲（0～30）を外れています。"},
        {"KAJYUU", "1e30", "「設計荷重」（要素「KAJYUU」）の値 1e30 が、入力できる範囲（0.0～99999.9）を外れています。"},
        {"KAJYUU", "-5", "「設計荷重」（要素「KAJYUU」）の値 -5 が、入力できる範囲（0.0～99999.9）を外れています。"},
        {"KAJYUU", "350.05", "「設計荷重」（要素「KAJYUU」）の値 350.05 は、入力できる桁数（小数第 1 位まで）を超えています。"},
        {"YOTYOU", "100", "「緊張余長」（要素「YOTYOU」）の値 100 が、入力できる範囲（0.000～99.999）を外れています。"},
        {"YOTYOU", "1.5005", "「緊張余長」（要素「YOTYOU」）の値 1.5005 は、入力できる桁数（小数第 3 位まで）を超えています。"},
        {"ANCTAITYOU", "-1", "「アンカー体長」（要素「ANCTAITYOU」）の値 -1 が、入力できる範囲（0.000～999.999）を外れています。"},
        {"ANCTAITYOU", "1000", "「アンカー体長」（要素「ANCTAITYOU」）の値 1000 が、入力できる範囲（0.000～999.999）を外れています。"},
        {"SAKUKOUKEI", "1000", "「削孔径」（要素「SAKUKOUKEI」）の値 1000 が、入力できる範囲（0～999）を外れています。"},
        {"SAKUKOUKEI", "135.5", "「削孔径」（要素「SAKUKOUKEI」）の値 135.5 は、入力できる桁数（整数）を超えています。"},
    };
    // The soil classes share one range and one precision, so their messages differ only in caption
    // and element and are composed in the loop, three cases for each class.
    const std::pair<const char*, const char*> soils[] = {{"NENSEIDO_SASHITUDO", "粘性土・砂質土"},
                                                         {"REKISHITUDO", "レキ質土"},
                                                         {"TAMAISHI", "玉石混り土"},
                                                         {"NANGAN", "軟岩"},
                                                         {"KOUGAN", "硬岩"}};
    // Growing the vector moves the byte arrays but not the character data they point to, so the
    // pointers taken from earlier entries stay valid.
    static std::vector<QByteArray> texts; // the refusals outlive the table
    for (const auto& [element, caption] : soils) {
        const QString item = QStringLiteral("「アンカータイプ %1」（2 行目、要素「%2」）の値 ")
                                 .arg(QString::fromUtf8(caption), QString::fromUtf8(element));
        texts.push_back((item + QStringLiteral("1000 が、入力できる範囲（0.0～999.9）を外れています。")).toUtf8());
        cases.push_back({element, QStringLiteral("1000"), texts.back().constData()});
        texts.push_back((item + QStringLiteral("-5 が、入力できる範囲（0.0～999.9）を外れています。")).toUtf8());
        cases.push_back({element, QStringLiteral("-5"), texts.back().constData()});
        // 1.23456 lies within 0.0 to 999.9, so only its decimals can be the reason for the
        // refusal.
        texts.push_back((item + QStringLiteral("1.23456 は、入力できる桁数（小数第 1 位まで）を超えています。")).toUtf8());
        cases.push_back({element, QStringLiteral("1.23456"), texts.back().constData()});
    }
    return cases;
}

// The element's text replaced: in ANCINFO, or in the second SURYOU_LIST.
QString withValue(QString body, const char* element, const QString& value)
{
    // The brackets belong to the search text, so only the whole element name matches.
    const QString open = QStringLiteral("<%1>").arg(QLatin1String(element));
    const QString close = QStringLiteral("</%1>").arg(QLatin1String(element));
    qsizetype from = 0;
    // An element of ANCINFO occurs once, its first and last positions are equal and the search
    // starts at 0.
    if (body.indexOf(open) != body.lastIndexOf(open)) // in every list: take the second
        from = body.indexOf(open, body.indexOf(open) + 1);
    const qsizetype at = body.indexOf(open, from);
    const qsizetype end = body.indexOf(close, at);
    // Only the text between the tags is exchanged. For <ANCNUM>2</ANCNUM> the opening tag has 8
    // characters and the closing tag starts 9 after it, so one character is replaced. For the
    // empty TAMAISHI the length is 0 and the value is inserted.
    return body.replace(at + open.size(), end - at - open.size(), value);
}

} // namespace

TEST_F(SuuryouXml, EveryElementOutsideItsControlRefusesTheFileNamedAndChangesNothing)
{
    const QString good = ancInfo() + anchorType(QStringLiteral("A"), QStringLiteral("1"))
                         + anchorType(QStringLiteral("B"), QStringLiteral("2"));
    // The file as it stands is taken.
    {
        // Loaded into a copy so that q keeps the values from SetUp for the refusals that follow.
        // Because this file is accepted, a later refusal can only come from the one value replaced
        // in it.
        CDataSuuryouJyouken copy = q;
        ASSERT_TRUE(ReadSuuryouXML(file(good), copy));
        ASSERT_TRUE(boxes.messages().isEmpty());
    }
    const std::vector<OutsideCase> cases = outsideCases();
    const CDataSuuryouJyouken before = q;
    for (const OutsideCase& c : cases) {
        boxes.clear();
        const QString path = file(withValue(good, c.element, c.value));
        EXPECT_FALSE(ReadSuuryouXML(path, q)) << c.element << " " << c.value.toStdString();
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_TRUE(boxes.messages()[0].text.contains(QString::fromUtf8(c.refusal)))
            << boxes.messages()[0].text.toStdString() << "\n  expected: " << c.refusal;
        EXPECT_TRUE(q == before) << c.element;
    }
    // Every element the reader takes has its cases, or the reason it has no
    // range of its own (names looked up in the catalogue lists).
    for (const SuuryouXmlField& f : SuuryouXmlFields()) {
        const bool tested = std::any_of(cases.begin(), cases.end(),
                                        [&](const OutsideCase& c) { return qstrcmp(c.element, f.element) == 0; });
        EXPECT_TRUE(tested || (f.kind == SuuryouXmlField::Kind::CatalogName && !f.unbound.isEmpty())) << f.element;
    }

    // The grid holds 100 anchor types at most.
    QString many = ancInfo();
    // Each of the 101 lists is valid by itself, so the number of lists is the only ground for
    // refusal.
    for (int i = 1; i <= 101; ++i)
        many += anchorType(QString::number(i), QStringLiteral("1"));
    boxes.clear();
    EXPECT_FALSE(ReadSuuryouXML(file(many), q));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("「SURYOU_LIST」が 101 個あります。アンカータイプ数は、100までです。")));
    EXPECT_TRUE(q == before);
}
