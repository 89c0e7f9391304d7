// The checks the report tests lean on: what a printed job may not contain
// (fields named wrongly, fields left empty outside a group, groups with no or
// two values, overlapping blocks, blocks past the paper), the check of a
// folder of layout files, and the fitted scales and scroll ranges of the
// preview in twips.

#include "platform/report/conformance.h"
#include "platform/report/previewfit.h"
#include "platform/report/reportengine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void rptCheckWrite(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const QByteArray rptRowForm = R"({"layouts": [{"height": 500, "fields": [
    {"name": "No", "box": [1000, 0, 2000, 500]},
    {"name": "La", "box": [2000, 0, 4000, 500]},
    {"name": "La_SI", "box": [2000, 0, 4000, 500]},
    {"name": "LaErr", "box": [2000, 0, 4000, 500]},
    {"name": "備考", "box": [4000, 0, 8000, 500]}]}]})";

TEST(ReportConformance, FindsEveryKindOfFaultAndPassesACleanJob)
{
    QTemporaryDir dir;
    rptCheckWrite(dir.filePath(QStringLiteral("row.jfm")), rptRowForm);
    report::ReportEngine e;
    e.FormPath(dir.path());
    report::ConformanceOptions options;
    options.optionalFields << QStringLiteral("備考");

    auto row = [&](double top, bool no, QStringList group) {
        e.TopMargin(top);
        e.FormName(QStringLiteral("row.jfm"));
        if (no)
            e.SetFieldText(QStringLiteral("No"), 1);
        for (const QString& f : group)
            e.SetFieldText(f, 1.5);
        e.DrawForm();
    };
    e.Start();
    row(0, true, {QStringLiteral("La")});
    row(500, true, {QStringLiteral("LaErr")});
    e.End();
    EXPECT_EQ(report::checkJob(e, options), QStringList());

    e.Start();
    row(0, false, {QStringLiteral("La")});                          // No left empty
    row(500, true, {});                                             // group empty
    row(1000, true, {QStringLiteral("La"), QStringLiteral("La_SI")}); // two of the group
    row(1200, true, {QStringLiteral("La")});                        // overlaps the row above
    row(29500, true, {QStringLiteral("La")});                       // past the paper
    e.FormName(QStringLiteral("row.jfm"));
    e.SetFieldText(QStringLiteral("Lf"), 1);                        // no such field
    e.End();
    const QStringList found = report::checkJob(e, options);
    const QString all = found.join(u'\n');
    ASSERT_EQ(found.size(), 6) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("row.jfm#1: no field Lf")));
    EXPECT_TRUE(all.contains(QStringLiteral("page 1, row.jfm#1 (top 0): field No left unfilled")));
    EXPECT_TRUE(all.contains(QStringLiteral("(top 500): group La has 0 filled")));
    EXPECT_TRUE(all.contains(QStringLiteral("(top 1000): group La has 2 filled")));
    EXPECT_TRUE(all.contains(QStringLiteral("(top 1000) overlaps page 1, row.jfm#1 (top 1200)")));
    EXPECT_TRUE(all.contains(QStringLiteral("(top 29500): reaches past the paper")));
}

TEST(ReportConformance, LayoutFolderCheckNamesUnreadableFilesAndMissingPictures)
{
    QTemporaryDir dir;
    rptCheckWrite(dir.filePath(QStringLiteral("good.jfm")), rptRowForm);
    rptCheckWrite(dir.filePath(QStringLiteral("bad.jfm")), R"({"layouts": [{"fields": [{"name": "a"}]}]})");
    rptCheckWrite(dir.filePath(QStringLiteral("pic.jfm")), R"({"layouts": [{"height": 500,
        "pictures": [{"box": [0, 0, 100, 100], "file": "Form\\NONE.emf"}],
        "texts": [{"box": [0, 0, 100, 900], "text": "長い"}]}]})");
    const QStringList found = report::checkLayoutFolder(dir.path());
    ASSERT_EQ(found.size(), 3) << found.join(u'\n').toStdString();
    EXPECT_TRUE(found[0].contains(QStringLiteral("bad.jfm")) && found[0].contains(QStringLiteral("box")));
    EXPECT_TRUE(found.join(u'\n').contains(QStringLiteral("pic.jfm#1: picture Form\\NONE.emf not found")));
    EXPECT_TRUE(found.join(u'\n').contains(QStringLiteral("pic.jfm#1: content reaches 900 below its block height 500")));
}

TEST(PreviewFit, ScalesFitTheViewportAndOnlyTheWholePageIsHeld)
{
    struct Case {
        report::FitKind kind;
        double width, height;
        int scale;
    };
    const Case cases[] = {
        {report::FitKind::PageWidth, 11906, 1000, 100},
        {report::FitKind::PageWidth, 40000, 1000, 336}, // not held
        {report::FitKind::PageHeight, 1000, 8419, 50},
        {report::FitKind::WholePage, 11906, 8419, 50},
        {report::FitKind::WholePage, 500, 500, 10},      // held at 10
        {report::FitKind::WholePage, 100000, 100000, 200}, // held at 200
    };
    for (const Case& c : cases)
        EXPECT_EQ(report::fitScale(c.kind, c.width, c.height), c.scale) << c.width << " x " << c.height;
    EXPECT_EQ(report::pageWidthTwips(80), 9525);
    EXPECT_EQ(report::pageHeightTwips(80), 13470);
}

TEST(PreviewFit, ScrollStepsAreATenthAndAFiftiethOfTheRange)
{
    struct Case {
        bool horizontal;
        double page, view;
        int maximum, large, small;
    };
    const Case cases[] = {
        {true, 11906, 6000, 5906, 591, 118},
        {true, 11906, 11880, 26, 1, 1}, // below 50: unit steps
        {true, 11906, 20000, 0, 1, 1},
        {false, 16838, 16800, 38, 4, 1}, // vertical steps whenever there is a range
        {false, 16838, 20000, 0, 1, 1},
    };
    for (const Case& c : cases) {
        const report::ScrollRange r =
            c.horizontal ? report::horizontalScroll(c.page, c.view) : report::verticalScroll(c.page, c.view);
        EXPECT_EQ(r.value, 0);
        EXPECT_EQ(r.maximum, c.maximum) << c.page << " " << c.view;
        EXPECT_EQ(r.largeChange, c.large) << c.page << " " << c.view;
        EXPECT_EQ(r.smallChange, c.small) << c.page << " " << c.view;
    }
}

} // namespace
