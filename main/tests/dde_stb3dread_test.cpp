#include "main/dde/stb3dread.h"

#include "cost/engine/amount.h"

#include <gtest/gtest.h>

using namespace tervan::dde;

namespace {

// A request with every field in place; fields are 1-based.
QStringList requestFields()
{
    QStringList f(57);
    f[0] = QStringLiteral("DataVersion 1.00");
    f[1] = QStringLiteral("PC鋼より線");
    f[2] = QStringLiteral("");
    f[3] = QStringLiteral("1S12.7");
    f[4] = QStringLiteral("1");
    f[9] = QStringLiteral("15");
    f[10] = QStringLiteral("10");
    f[11] = QStringLiteral("5");
    f[12] = QStringLiteral("2.5");
    f[13] = QStringLiteral("300");
    f[14] = QStringLiteral("0");
    f[15] = QStringLiteral("1");
    f[16] = QStringLiteral("2");
    f[17] = QStringLiteral("0.5");
    f[18] = QStringLiteral("1");
    f[19] = QStringLiteral("1");
    f[20] = QStringLiteral("Tanka.t131");
    f[21] = QStringLiteral("Bugakari.b130");
    f[22] = QStringLiteral("0.5");
    for (int i = 44; i < 57; ++i)
        f[i] = QString::number(i - 44) + QStringLiteral(".5m");
    return f;
}

QString joinRequest(const QStringList& f) { return f.join(QLatin1Char(',')) + QLatin1Char(','); }

} // namespace

TEST(DdeRequest, NextFieldCutsAtTheCommaAndKeepsTextWithoutOne)
{
    QString t = QStringLiteral("  a b ,c,d");
    EXPECT_EQ(STB3DRead::NextField(t), QStringLiteral("a b"));
    EXPECT_EQ(STB3DRead::NextField(t), QStringLiteral("c"));
    EXPECT_EQ(STB3DRead::NextField(t), QString());
    EXPECT_EQ(t, QStringLiteral("d"));
}

TEST(DdeRequest, ReadsFieldsByPlace)
{
    STB3DRead::Request r;
    QStringList f = requestFields();
    f[0] = QStringLiteral("  DataVersion 1.00 ");
    f[6] = QStringLiteral("anything");
    f[30] = QStringLiteral("skipped text");
    ASSERT_EQ(STB3DRead::ReadRequest(joinRequest(f), r), STB3DRead::ReadStatus::Ok);
    EXPECT_EQ(r.anc.strKozai, QStringLiteral("PC鋼より線"));
    EXPECT_EQ(r.anc.strKikakuYobina, QStringLiteral("1S12.7"));
    EXPECT_EQ(r.anc.AncType, 1);
    EXPECT_EQ(r.anc.AncAllLen, 15);
    EXPECT_EQ(r.anc.AncFreeLen, 10);
    EXPECT_EQ(r.anc.HorzSpace, 2.5);
    EXPECT_EQ(r.anc.AncNeedPower, 300);
    EXPECT_EQ(r.anc.SSLtaigeoID, 2);
    EXPECT_EQ(r.anc.SSLheisoku, 0.5);
    EXPECT_EQ(r.strFileNameT, QStringLiteral("Tanka.t131"));
    EXPECT_EQ(r.strFileNameB, QStringLiteral("Bugakari.b130"));
    EXPECT_EQ(r.thickness, 0.5);
    // Fields 45 .. 57 by the leading number: 0.5, 1.5, ... 12.5.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(r.numbers[i], i + 0.5) << i;

    // 16-bit fields round halves to even; a last number without its comma is 0.
    f = requestFields();
    f[14] = QStringLiteral("2.5");
    f[15] = QStringLiteral("3.5");
    QString text = joinRequest(f);
    text.chop(1);
    ASSERT_EQ(STB3DRead::ReadRequest(text, r), STB3DRead::ReadStatus::Ok);
    EXPECT_EQ(r.anc.SEEEpower, 2);
    EXPECT_EQ(r.anc.OPClenOption, 4);
    EXPECT_EQ(r.numbers[12], 0);

    // An empty drilling length is no length; the fields around the drilling
    // lengths (45, 56, 57) have no effect, whatever they hold.
    f = requestFields();
    f[45] = QString();
    f[44] = QStringLiteral("1e400");
    f[55] = QStringLiteral("text");
    f[56] = QStringLiteral("-5");
    ASSERT_EQ(STB3DRead::ReadRequest(joinRequest(f), r), STB3DRead::ReadStatus::Ok);
    EXPECT_EQ(r.numbers[1], 0);
    EXPECT_EQ(r.numbers[10], 10.5);
}

TEST(DdeRequest, RefusesWrongVersionAndUnreadableNumbers)
{
    STB3DRead::Request r;
    for (const char* version : {"dataversion 1.00", "DataVersion 1.0", ""}) {
        QStringList f = requestFields();
        f[0] = QString::fromUtf8(version);
        EXPECT_EQ(STB3DRead::ReadRequest(joinRequest(f), r), STB3DRead::ReadStatus::WrongVersion) << version;
    }
    struct Case {
        int field; // 1-based
        const char* value;
    };
    for (const Case& c : {Case{5, ""}, Case{5, "-1"}, Case{5, "x"}, Case{10, ""}, Case{11, "abc"}, Case{15, "40000"},
                          Case{17, "1e9"}, Case{19, "256"}, Case{20, "-1"}, Case{23, "thin"},
                          // Beyond the Single range the libraries compute in.
                          Case{11, "1e300"}, Case{12, "1e300"}, Case{13, "-1e300"}, Case{14, "1e300"},
                          Case{18, "1e300"}, Case{23, "1e300"}, Case{46, "1e39"}, Case{55, "-1e39"},
                          // A drilling length beyond even the Double range, one that is no
                          // number at all, or one below 0.
                          Case{46, "1e400"}, Case{47, "inf"}, Case{48, "nan"}, Case{49, "text"},
                          Case{50, "-5"}, Case{55, "-0.1"}}) {
        QStringList f = requestFields();
        f[c.field - 1] = QString::fromUtf8(c.value);
        EXPECT_EQ(STB3DRead::ReadRequest(joinRequest(f), r), STB3DRead::ReadStatus::BadValue)
            << c.field << " " << c.value;
    }
}

// Each field of a request is held to the window that holds the same item:
// アンカー工計算's boxes for the spacing (0.01 to 9.99 m) and Td (0.1 to
// 9999.9 kN), the free- and body-length limit editors (0.1 to 99.9 m; a free
// length of 0 is none), 概算工事費設定's two-option groups (0, 1), the cells
// of アンカー長(削孔長)の設定 for the thickness and the drilling lengths (0
// to 999.999 m, three decimals) and its 拘束部土質 (粘性土 2, 砂質土 3, 軟岩
// 8; 0 before a choice). A value outside is refused, naming its field.
TEST(DdeRequest, EachFieldIsHeldToTheWindowThatHoldsItsItem)
{
    struct Case {
        int field; // 1-based
        const char* value;
        bool taken;
    };
    const Case cases[] = {
        {10, "0", false},     {10, "-15", false},    {10, "0.01", true},
        {11, "-10", false},   {11, "0.05", false},   {11, "100", false},    {11, "0", true},    {11, "99.9", true},
        {12, "-5", false},    {12, "0", false},      {12, "99.95", false},  {12, "0.1", true},
        {13, "0", false},     {13, "10", false},     {13, "0.01", true},    {13, "9.99", true},
        {14, "1e30", false},  {14, "0", false},      {14, "-300", false},   {14, "10000", false},
        {14, "0.1", true},    {14, "9999.9", true},
        {17, "5", false},     {17, "-2", false},     {17, "0", true},       {17, "3", true},    {17, "8", true},
        {19, "2", false},     {19, "1", true},       {20, "255", false},    {20, "0", true},
        {23, "-0.5", false},  {23, "1000", false},   {23, "0", true},       {23, "999.999", true},
        {46, "1000", false},  {47, "99999", false},  {47, "999.999", true}, {55, "1000.5", false},
        {55, "999.9994", true}, // judged at the cell's three decimals
    };
    for (const Case& c : cases) {
        QStringList f = requestFields();
        f[c.field - 1] = QString::fromUtf8(c.value);
        STB3DRead::Request r;
        QString why;
        const STB3DRead::ReadStatus status = STB3DRead::ReadRequest(joinRequest(f), r, &why);
        if (c.taken) {
            EXPECT_EQ(status, STB3DRead::ReadStatus::Ok) << c.field << " " << c.value << " " << why.toStdString();
            continue;
        }
        EXPECT_EQ(status, STB3DRead::ReadStatus::OutOfRange) << c.field << " " << c.value;
        EXPECT_TRUE(why.startsWith(QStringLiteral("計算依頼のフィールド %1「").arg(c.field))) << why.toStdString();
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.value))) << why.toStdString();
    }

    // Every number field the reader takes has its declaration or its rule.
    QList<int> numberFields{5};
    for (int n = 10; n <= 20; ++n)
        numberFields << n;
    numberFields << 23;
    for (int n = 46; n <= 55; ++n)
        numberFields << n;
    QList<int> listed;
    for (const STB3DRead::RequestField& d : STB3DRead::RequestFields()) {
        listed << d.field;
        EXPECT_FALSE(d.item.isEmpty()) << d.field;
        EXPECT_FALSE(d.declaration.isEmpty()) << d.field;
        EXPECT_FALSE(d.declaration.contains(QStringLiteral("宣言なし"))) << d.field;
    }
    for (int n : numberFields)
        EXPECT_TRUE(listed.contains(n) || n == 21 || n == 22) << "field " << n << " has no declaration";
    // The drilling-length cells are the window's own: 0 to 999.999.
    for (const STB3DRead::RequestField& d : STB3DRead::RequestFields())
        if (d.field >= 46 && d.field <= 55)
            EXPECT_EQ(d.range, QStringLiteral("0～999.999")) << d.field;
}

TEST(DdeRequest, CostFilesMustBeListedBareNames)
{
    const QStringList listed{QStringLiteral("Tanka.t131"), QStringLiteral("Mine.t131")};
    EXPECT_TRUE(STB3DRead::IsListedFileName(QStringLiteral("Tanka.t131"), listed));
    for (const char* name : {"tanka.t131", "../Tanka.t131", "/etc/passwd", "Default\\Tanka.t131", "", "Other.t131"})
        EXPECT_FALSE(STB3DRead::IsListedFileName(QString::fromUtf8(name), listed)) << name;
}

TEST(DdeRequest, PriceReplyListsGeneralLinesOfStageOne)
{
    qost::clsAmountCol lines;
    auto line = [&](int16_t stage, int16_t general, int16_t item, const char* name) {
        auto a = std::make_shared<qost::clsAmount>();
        a->intStepCode = stage;
        a->intGeneralCode = general;
        a->intItemCode = item;
        a->intClassCode = 0;
        a->strName = QString::fromUtf8(name);
        a->strKikaku = QStringLiteral("φ135,mm");
        a->strTani = QStringLiteral("m");
        a->sglSuryo = 12.5f;
        a->lngTanka = 1000;
        a->lngKingaku = 12500;
        a->strBikou = QStringLiteral("備考") + QChar(0);
        lines.Add(a);
    };
    EXPECT_EQ(STB3DRead::PriceReply(lines, 0), QStringLiteral("0,(No Information)[EOF],") + QChar(0));

    lines.RedimStartIndex(2);
    lines.AddStartIndex(1, 1, 1);
    line(1, 1, 1, "item line");
    line(1, 1, 0, "削孔工,A");
    line(2, 1, 0, "other stage");
    const int16_t n = lines.GeneCount(1);
    ASSERT_GE(n, 1);
    const QString reply = STB3DRead::PriceReply(lines, 12500);
    EXPECT_EQ(reply.toStdString(), (QStringLiteral("12500,削孔工A,φ135mm,m,12.5,1000,12500,備考,[EOF],") + QChar(0)).toStdString());
}
