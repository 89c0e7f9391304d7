#include "testsupport/requiredverdicts.h"

#include "testsupport/printedformulas.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QList<PrintedLine> page(int n, const QStringList& texts)
{
    QList<PrintedLine> out;
    for (const QString& t : texts)
        out << PrintedLine{QStringLiteral("page %1").arg(n), t};
    return out;
}

} // namespace

TEST(RequiredVerdicts, APlateRequiredBesideThePlateUsedNeedsItsVerdict)
{
    // The planted fault: the bending page works out the thickness required
    // and prints the plate used, with no comparison and no verdict. Every
    // formula on it holds, so the formula check passes it; the rule does not.
    const QStringList planted = {
        QStringLiteral("Mmax = td1・X / 2 = 1000 N・mm"),
        QStringLiteral("t2 = √(6・Mmax / (be・σsa)) = 48.2 mm"),
        QStringLiteral("使用する支圧板　辺長 200 mm × 厚さ 25 mm"),
    };
    EXPECT_TRUE(checkPrintedLines(planted).isEmpty());
    RequiredVerdictCounts counts;
    const QStringList found = checkRequiredVerdicts({page(4, planted)}, &counts);
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found[0].startsWith(QStringLiteral("page 4: "))) << found[0].toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("使用する支圧板"))) << found[0].toStdString();
    EXPECT_EQ(counts.found, 1);
    EXPECT_EQ(counts.withVerdict, 0);

    // Mended: the plate used against the requirement, sign and verdict.
    QStringList mended = planted;
    mended.last() = QStringLiteral("使用する支圧板　辺長 200 mm ≧ u = 150.0 mm　…　OK");
    mended << QStringLiteral("厚さ 25 mm ＜ t2 = 48.2 mm　…　OUT");
    RequiredVerdictCounts ok;
    EXPECT_TRUE(checkRequiredVerdicts({page(4, mended)}, &ok).isEmpty());
    EXPECT_EQ(ok.found, 1);
    EXPECT_EQ(ok.withVerdict, 1);

    // The verdict must be on the same page: printed on the next one it does
    // not serve.
    EXPECT_EQ(checkRequiredVerdicts({page(4, planted), page(5, {QStringLiteral("厚さ 25 ＜ 48.2 … OUT")})}).size(), 1);
}

TEST(RequiredVerdicts, LinesFoundAndTheReasonsThatExcuseThem)
{
    struct Case {
        const char* what;
        QStringList lines;
        int findings;
        int found;
        int withVerdict;
        QString reason;
    } cases[] = {
        {"required height with the used one and a verdict",
         {QStringLiteral("A点 h1 ≧ SA / (2・t1・τsa) = 3.1 mm 採用 h1 = 5.0 mm … OK")}, 0, 1, 1, {}},
        {"bound and used value, no verdict",
         {QStringLiteral("A点 h1 ≧ SA / (2・t1・τsa) = 3.1 mm 採用 h1 = 5.0 mm")}, 1, 1, 0, {}},
        {"必要 beside 使用 on two lines, no verdict",
         {QStringLiteral("必要鉄筋量 As = 380.1 mm²"), QStringLiteral("使用鉄筋 D13 × 3 本")}, 2, 2, 0, {}},
        {"a requirement alone", {QStringLiteral("必要鉄筋量 As = 380.1 mm²")}, 0, 1, 0,
         QStringLiteral("a requirement with no value used on its page")},
        {"a value used alone", {QStringLiteral("使用する鋼材 SS400 t = 9 mm")}, 0, 1, 0,
         QStringLiteral("a value used on a page that works nothing out")},
        {"no requirement and no use", {QStringLiteral("Td = 300.0 kN/本")}, 0, 0, 0, {}},
        // Headings print no value; a force's maximum asks for nothing.
        {"chapter heading", {QStringLiteral("３．最大断面力および必要鉄筋量"), QStringLiteral("使用鋼材 SS400 t = 9 mm")}, 0,
         1, 0, QStringLiteral("a value used on a page that works nothing out")},
        // A product chosen by name prints no value: the bars, the steel, the
        // tendon of a case heading.
        {"product designations",
         {QStringLiteral("（3） KTB12.7-6を使用した場合"), QStringLiteral("ℓab ＝ La ／ n ＝ 1.84 m"),
          QStringLiteral("したがって、KTB12.7-6 を使用する。"), QStringLiteral("使用鋼材 SS400")},
         0, 0, 0, {}},
        {"item heading", {QStringLiteral("(2)　必要鉄筋量の算定"), QStringLiteral("4.1　使用材料")}, 0, 0, 0, {}},
        {"heading spaced as paper prints it", {QStringLiteral("１． ７ ．３ 必要板厚"), QStringLiteral("（１． ５ ．５ 必要鉄筋量 つづき）")},
         0, 0, 0, {}},
        {"the serviceability limit state is no value used",
         {QStringLiteral("使用限界状態 γf ＝ 1.00 γa ＝ 1.00"), QStringLiteral("必要鉄筋量 As = 380.1 mm²")}, 0, 1, 0,
         QStringLiteral("a requirement with no value used on its page")},
        {"maximum of a force", {QStringLiteral("最大曲げモーメント Mmax = 10.5 kN・m")}, 0, 0, 0, {}},
        {"minimum beside the value used, no verdict",
         {QStringLiteral("最小かぶり 40 mm　使用かぶり 50 mm")}, 1, 1, 0, {}},
        {"a numbered requirement keeps its value",
         {QStringLiteral("(1) 必要鉄筋量 As = 380.1 mm²"), QStringLiteral("使用鉄筋 D13 × 3 本")}, 2, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RequiredVerdictCounts counts;
        EXPECT_EQ(checkRequiredVerdicts({page(1, c.lines)}, &counts).size(), c.findings);
        EXPECT_EQ(counts.found, c.found);
        EXPECT_EQ(counts.withVerdict, c.withVerdict);
        if (!c.reason.isEmpty())
            EXPECT_EQ(counts.excused.value(c.reason), 1);
    }
}

// Each requirement has its own comparison and verdict: on its line, on the
// line after the comparison it prints, in a verdict line that compares its
// value, or in its row of a summary table; a summary row's verdict sums the
// checks of its member. The planted faults below passed while a verdict
// anywhere on the page served every line.
TEST(RequiredVerdicts, EachRequirementHasItsOwnVerdict)
{
    struct Case {
        const char* what;
        QList<QList<PrintedLine>> pages;
        int findings;    // the rule now
        int found;       // lines found
        int withVerdict; // of them with their own verdict
        QString finding; // a part of the first finding
    };
    const QStringList plate = {QStringLiteral("必要板厚　t'    =   12.3  (mm)"),
                               QStringLiteral("使用板厚　t ＝ 25 mm ≧ t'　…… OK"),
                               QStringLiteral("σ ＝ 120.0 ≦ σa ＝ 160.0 (N/mm²)　…　OK")};
    QStringList lost = plate;
    lost[1] = QStringLiteral("使用板厚　t ＝ 25 mm");
    const QString header = QStringLiteral("方向 σs (N/mm ²) σc (N/mm ²) 引張鉄筋 本数 As (mm ²) 圧縮鉄筋 本数 As' (mm ²) 判定");
    auto summary = [&](const QString& required, const QString& second) {
        return page(1, {QStringLiteral("必要引張鉄筋量　As %1    (mm ²)").arg(required), header,
                        QStringLiteral("縦　梁 101.3 2.25 D13 4 506.8 D13 4 506.8 OK"), second});
    };
    const QString sideRow = QStringLiteral("横　梁 178.7 3.97 D13 4 506.8 D13 4 506.8 OK");
    auto details = [](const QString& verdict) {
        return page(3, {QStringLiteral("１． ６ 　断面の照査　 （縦梁）"), QStringLiteral("σs ＝ 101.3 ≦ σsa ＝ 180.0 OK"),
                        QStringLiteral("１． ６ 　断面の照査　 （横梁）"),
                        QStringLiteral("σs ＝ 178.7 %1 σsa ＝ 180.0 %2")
                            .arg(verdict == u"OK" ? QStringLiteral("≦") : QStringLiteral("＞"), verdict)});
    };
    auto ratio = [](const QString& value, const QString& sign, const QString& verdict) {
        return page(8, {QStringLiteral("γi × Md ／ Mud ＝ 1.00 × 26.41 ／ 64.31 ＝ %1 %2 1.0").arg(value, sign),
                        QStringLiteral("曲げ耐力の照査　…  %1").arg(verdict)});
    };
    const Case cases[] = {
        {"a required thickness compared by the plate used", {page(2, plate)}, 0, 2, 2, {}},
        {"the plate used lost its verdict beside another line's", {page(2, lost)}, 2, 2, 0,
         QStringLiteral("必要板厚")},
        {"a summary table's required areas against the bars of each row",
         {summary(QStringLiteral("295.4    480.2"), sideRow), details(QStringLiteral("OK"))}, 0, 3, 3, {}},
        {"a member using less than its required area under OK",
         {summary(QStringLiteral("295.4    521.2"), sideRow), details(QStringLiteral("OK"))}, 1, 3, 3,
         QStringLiteral("As 521.2 required, the row \"横 梁")},
        {"a summary row OK over a check of its member that says OUT",
         {summary(QStringLiteral("295.4    480.2"), sideRow), details(QStringLiteral("OUT"))}, 1, 3, 2,
         QStringLiteral("the summary row \"横 梁")},
        {"a design ratio within 1.0 and its verdict on the next line", {ratio(QStringLiteral("0.41"), QStringLiteral("≦"), QStringLiteral("OK"))},
         0, 1, 1, {}},
        {"a design ratio over 1.0 judged OK", {ratio(QStringLiteral("1.12"), QStringLiteral("＞"), QStringLiteral("OK"))}, 1, 1, 1,
         QStringLiteral("a design ratio over 1.0 judged OK")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RequiredVerdictCounts counts;
        const QStringList f = checkRequiredVerdicts(c.pages, &counts);
        EXPECT_EQ(f.size(), c.findings) << f.join(u'\n').toStdString();
        EXPECT_EQ(counts.found, c.found) << counts.summary().toStdString();
        EXPECT_EQ(counts.withVerdict, c.withVerdict) << counts.summary().toStdString();
        if (!c.finding.isEmpty() && !f.isEmpty())
            EXPECT_TRUE(f[0].contains(c.finding)) << f[0].toStdString();
    }
}
