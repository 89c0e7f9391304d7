// The full allowable-stress report of a calculated slope frame on elastic
// foundation: the chapter order and numbers over the whole report on both
// routes (its pages are drawn by the screenshots target).

#include "nori_fullreport_fixture.h"
#include "report_nori_support.h"
#include "report_support.h"

#include "reaction/report/prnrtn.h"

#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>

namespace kovo {
namespace {

using namespace noritest;

class NoriFullReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        delivered_ = QDir(testsupport::deliveredFolder()).absolutePath();
        paths::setProgramFolderForTests(delivered_);
    }
    void TearDown() override
    {
        paths::setProgramFolderForTests(QString());
        mSubHanryoku::resetState();
    }
    ReportValues load(int16_t si)
    {
        EXPECT_TRUE(fullreport::loadCalculatedFrame(si));
        auto& st = mSubHanryoku::state();
        st.DataPath = delivered_ + QStringLiteral("/HanData/");
        PrnRtn::PrepareOutput(1);
        ReportValues v;
        SetPrintValues(st, v);
        return v;
    }
    QString delivered_;
};

// "stem:節" of every page that carries a chapter number.
QString chapterNumbers(const ReportScript& s)
{
    QStringList out;
    QString stem;
    for (const ScriptOp& op : s.ops()) {
        if (op.kind == ScriptOp::Place)
            stem = op.stem;
        else if (op.kind == ScriptOp::Fill && op.field == QStringLiteral("節")
                 && !out.contains(stem + QLatin1Char(':') + op.text))
            out << stem + QLatin1Char(':') + op.text;
    }
    return out.join(QLatin1Char(' '));
}

QString paperNumbers()
{
    return QStringLiteral("NS141_2:４ N152_2:５ N152_2:６ N191_SSLAncPlate2:７ "
                          "N191_SSLAncPlate3:７ N191_SSLAncPlate4:７ NTugite:８");
}

TEST_F(NoriFullReport, ChapterOrderAndNumbersOverTheWholeReport)
{
    // Ground bearing makes the loads chapter 4; the section checks of the
    // two directions are 5 and 6; the SSL plate with its check on has no
    // bearing-stress chapter, the plate is 7 and the lap joints 8.
    const ReportValues v = load(1);
    const QString pages = QStringLiteral(
        "NS141_2 | NS142_3 | NS143_1 | NS142_3 | NS143_1 | N152_2 | N153_1 N15X_1@16500 | N15y_1 | N152_2 | "
        "N153_1 N15X_1@16500 | N15y_1 | N191_SSLAncPlate2 | N191_SSLAncPlate3 | N191_SSLAncPlate4 | NTugite");
    for (Route route : {Route::Paper, Route::Document}) {
        SCOPED_TRACE(int(route));
        const bool paper = route == Route::Paper;
        ReportScript s(route, 2);
        PrnNori::PrintNoriReport(v, route, 2, s);
        const QString all = placements(s).join(QLatin1Char(' '));
        EXPECT_TRUE(all.contains(pages + (paper ? QStringLiteral(" |") : QString()))) << all.toStdString();
        EXPECT_TRUE(all.endsWith(paper ? QStringLiteral("NTugite |") : QStringLiteral("NTugite")));
        const QString numbers = QStringLiteral(
            "NS141_2:4 N152_2:5 N152_2:6 N191_SSLAncPlate2:7 N191_SSLAncPlate3:7 "
            "N191_SSLAncPlate4:7 NTugite:8");
        EXPECT_EQ(chapterNumbers(s), paper ? paperNumbers() : numbers);
        // The elastic moment pages number their sub-items under the loads
        // chapter, vertical beams first.
        EXPECT_TRUE(fills(s, QStringLiteral("NS142_3"), 1).value(QStringLiteral("段"))
                        .startsWith(paper ? QStringLiteral("１．４．２ 縦梁") : QStringLiteral("1.4.2　縦梁")));
        EXPECT_TRUE(fills(s, QStringLiteral("NS142_3"), 2).value(QStringLiteral("段"))
                        .startsWith(paper ? QStringLiteral("１．４．３ 横梁") : QStringLiteral("1.4.3　横梁")));
        EXPECT_EQ(fills(s, QStringLiteral("N152_2"), 2).value(QStringLiteral("枠1")),
                  paper ? QStringLiteral("（横梁）") : QStringLiteral("(横梁)"));
    }
}


// Decimals of a printed number ("5.068" → 3).
int decimalsOf(const QString& printed)
{
    const qsizetype dot = printed.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : int(printed.trimmed().size() - dot - 1);
}

// The bar lines of the stress check in gravitational units: the area of the
// bars is the count times the area of one bar printed beside it, as the
// stresses were computed with it (a total rounded to the result grid's one
// decimal, 5.100 for four D13 of 1.2670, does not hold).
TEST_F(NoriFullReport, BarAreasAreTheCountTimesTheBarPrinted)
{
    const ReportValues v = load(0);
    for (Route route : {Route::Paper, Route::Document}) {
        SCOPED_TRACE(int(route));
        ReportScript s(route, 1);
        PrnNori::PrintNoriReport(v, route, 1, s);
        int lines = 0;
        for (int nth = 1; nth <= 2; ++nth) {
            const auto f = fills(s, QStringLiteral("N152_2"), nth);
            const struct {
                const char *count, *total, *one;
            } bars[] = {{"引張本数", "As", "引張as"}, {"圧縮本数", "Asdash", "圧縮as"}};
            for (const auto& b : bars) {
                const QString count = f.value(QString::fromUtf8(b.count));
                const QString total = f.value(QString::fromUtf8(b.total));
                const QString one = f.value(QString::fromUtf8(b.one));
                ASSERT_FALSE(count.isEmpty() || total.isEmpty() || one.isEmpty()) << b.total;
                const double n = count.toDouble();
                // Half a unit of the total's last digit and n halves of the
                // bar's.
                const double slack = 0.5 * std::pow(10.0, -decimalsOf(total)) +
                                     n * 0.5 * std::pow(10.0, -decimalsOf(one)) + 1e-9;
                EXPECT_NEAR(total.toDouble(), n * one.toDouble(), slack)
                    << b.total << " " << count.toStdString() << " × " << one.toStdString() << " printed "
                    << total.toStdString();
                ++lines;
            }
        }
        EXPECT_EQ(lines, 4);
    }
}

} // namespace
} // namespace kovo
