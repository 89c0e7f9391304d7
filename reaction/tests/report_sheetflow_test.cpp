// Sheets that continue: over layouts made for the test (a title, 40 mm and
// 200 mm blocks), a page that fits in the room left continues the sheet
// before it and keeps its layouts' spacing, a page that does not fit or
// follows the title sheet begins a new one, a layout set below a blank parts
// from those above it, and the document drops the same page breaks.

#include "reaction/report/prnrtn.h"
#include "reaction/report/sheetflow.h"
#include "reaction/state/modulestate.h"

#include "platform/report/reportengine.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kovo {
namespace {

class SheetFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A block of height mm: one text from `from` below its top (a
        // layout drawn over another one keeps its lines low in its box).
        const struct {
            const char* stem;
            int from, mm;
        } layouts[] = {{"Title", 100, 100}, {"Short", 100, 40}, {"Tall", 100, 200}, {"Low", 13800, 36}, {"Head", 100, 6}};
        for (const auto& l : layouts) {
            QFile f(dir_.filePath(QStringLiteral("%1.jfm").arg(QLatin1String(l.stem))));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral(R"({"layouts": [{"texts": [{"box": [2000, %1, 19000, %2], "text": "%3"}]}]})")
                        .arg(l.from)
                        .arg(l.from + l.mm * 100)
                        .arg(QLatin1String(l.stem))
                        .toUtf8());
        }
        mSubHanryoku::state().Report.LayoutFolder = dir_.path() + QLatin1Char('/');
    }
    void TearDown() override { mSubHanryoku::resetState(); }

    // One chapter: its layouts (a top for those continued on its sheet),
    // then a new sheet.
    static void chapter(ReportScript& s, std::initializer_list<std::pair<const char*, int32_t>> layouts)
    {
        for (const auto& [stem, top] : layouts) {
            s.place(QLatin1String(stem), {}, top != 0, top);
            s.endPage();
        }
        s.newSheet();
    }

    // The sheets as printed: each sheet's layouts with where they begin.
    QString printed(const ReportScript& s)
    {
        report::ReportEngine engine;
        engine.OutDevice(report::DeviceWindow);
        PrnRtn::Replay(s, engine);
        QStringList sheets;
        for (const report::Page& p : engine.pages()) {
            QStringList blocks;
            for (const report::PageBlock& b : p.blocks)
                blocks << QStringLiteral("%1@%2").arg(b.form.chopped(4)).arg(b.top);
            sheets << blocks.join(QLatin1Char(' '));
        }
        return sheets.join(QStringLiteral(" | "));
    }

    QTemporaryDir dir_;
};

TEST_F(SheetFlow, PagesThatFitContinueTheSheetBeforeThem)
{
    ReportScript s(Route::Paper, 2);
    chapter(s, {{"Title", 0}});
    chapter(s, {{"Short", 0}});              // never onto the title sheet
    chapter(s, {{"Short", 0}, {"Short", 9000}}); // two layouts, 40 mm apart
    chapter(s, {{"Tall", 0}});               // 200 mm: no room left
    chapter(s, {{"Short", 0}});
    const QList<SheetJoin> joins = flowSheets(s, mSubHanryoku::state().Report.LayoutFolder);
    // The first Short ends at 4900; the next chapter begins 20 mm below,
    // its second layout keeping its 82 mm to the first.
    EXPECT_EQ(printed(s), QStringLiteral("Title@800 | Short@800 Short@6800 Short@15000 | Tall@800 Short@22800"))
        << printed(s).toStdString();
    EXPECT_EQ(joins, (QList<SheetJoin>{{QStringLiteral("Short"), {}, 1}, {QStringLiteral("Short"), {}, 3}}));

    // The document breaks its pages where paper still begins a sheet.
    ReportScript d(Route::Document, 2);
    chapter(d, {{"Title", 0}});
    chapter(d, {{"Short", 0}});
    chapter(d, {{"Short", 0}, {"Short", 9000}});
    chapter(d, {{"Tall", 0}});
    chapter(d, {{"Short", 0}});
    followSheets(d, joins);
    QStringList pages{QString()};
    for (const ScriptOp& op : d.ops()) {
        if (op.kind == ScriptOp::NewSheet)
            pages << QString();
        else if (op.kind == ScriptOp::Place)
            pages.last() += op.stem + QLatin1Char(' ');
    }
    EXPECT_EQ(pages.join(QLatin1Char('|')), QStringLiteral("Title |Short Short Short |Tall Short |"));
}

TEST_F(SheetFlow, ALayoutSetBelowABlankPartsFromThoseAbove)
{
    // The second chapter's check is set 150 mm down its sheet: whole it
    // does not fit under the first, so its first layout moves up alone and
    // the rest begins the next sheet at the top.
    ReportScript s(Route::Paper, 2);
    chapter(s, {{"Title", 0}});
    chapter(s, {{"Tall", 0}});
    chapter(s, {{"Short", 0}, {"Short", 16000}});
    flowSheets(s, mSubHanryoku::state().Report.LayoutFolder);
    EXPECT_EQ(printed(s), QStringLiteral("Title@800 | Tall@800 Short@22800 | Short@800")) << printed(s).toStdString();

    // A layout drawn over the one before it, its lines 138 mm down: the
    // rest begins the next sheet with those lines at the top.
    ReportScript o(Route::Paper, 2);
    chapter(o, {{"Title", 0}});
    chapter(o, {{"Tall", 0}});
    o.place(QStringLiteral("Short"));
    o.endPage();
    o.place(QStringLiteral("Low"), {}, true, 0);
    o.endPage();
    flowSheets(o, mSubHanryoku::state().Report.LayoutFolder);
    EXPECT_EQ(printed(o), QStringLiteral("Title@800 | Tall@800 Short@22800 | Low@-12900")) << printed(o).toStdString();

    // A heading alone never moves up without the lines it heads.
    ReportScript h(Route::Paper, 2);
    chapter(h, {{"Title", 0}});
    chapter(h, {{"Tall", 0}});
    h.place(QStringLiteral("Head"));
    h.endPage();
    h.place(QStringLiteral("Low"), {}, true, 0);
    h.endPage();
    flowSheets(h, mSubHanryoku::state().Report.LayoutFolder);
    EXPECT_EQ(printed(h), QStringLiteral("Title@800 | Tall@800 | Head@800 Low@800")) << printed(h).toStdString();
}

TEST_F(SheetFlow, AMissingLayoutLeavesTheScriptAsItWas)
{
    ReportScript s(Route::Paper, 2);
    chapter(s, {{"Title", 0}});
    chapter(s, {{"Short", 0}});
    chapter(s, {{"Nowhere", 0}});
    const QList<ScriptOp> before = s.ops();
    EXPECT_TRUE(flowSheets(s, mSubHanryoku::state().Report.LayoutFolder).isEmpty());
    ASSERT_EQ(s.ops().size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        EXPECT_TRUE(s.ops()[i].continued == before[i].continued && s.ops()[i].top == before[i].top) << i;
}

} // namespace
} // namespace kovo
