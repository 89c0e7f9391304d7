// The report engine: field values and their formats, a layout's values
// cleared by each draw, pages that open at their first draw, blocks stacked
// at a scaled TopMargin and recorded at 100 %, the print range hook and its
// cancel, the job sink, pictures resolved and refused, the formula letter
// and the error exit.

#include "common/vb/vberror.h"
#include "platform/msg/messagebox.h"
#include "platform/report/enverror.h"
#include "platform/report/mtextra.h"
#include "platform/report/reportengine.h"
#include "platform/report/textdump.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using report::ReportEngine;

void rptWrite(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const QByteArray rptPng("\x89PNG\r\n\x1a\n0000", 12);
const QByteArray rptSvg(R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");

// A form folder with a page header, a two-layout row form, a picture form
// and pictures.
class ReportEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = dir.filePath(QStringLiteral("form/"));
        rptWrite(form + QStringLiteral("PG.jfm"), R"({"layouts": [{"fields": [
            {"name": "PG", "box": [19000, 200, 20000, 600]}]}]})");
        rptWrite(form + QStringLiteral("行.jfm"), R"({"layouts": [
            {"name": "上", "texts": [{"box": [1000, 0, 3000, 500], "text": "アンカー力"}],
             "fields": [{"name": "Td", "box": [3000, 0, 5000, 500], "format": "0.00"},
                        {"name": "Td_SI", "box": [3000, 0, 5000, 500], "format": "0.0"},
                        {"name": "n", "box": [5000, 0, 6000, 500]},
                        {"name": "エル", "box": [6000, 0, 6500, 400]}]},
            {"name": "下", "fields": [{"name": "備考", "box": [1000, 0, 9000, 500]}]}]})");
        rptWrite(form + QStringLiteral("R_X.jfm"), R"({"layouts": [
            {"fields": [{"name": "IMAGE_P1", "box": [1000, 1000, 20000, 20000], "image": true}]},
            {"pictures": [{"box": [1000, 1000, 5000, 5000], "file": "Form\\XP2.emf"}]}]})");
        rptWrite(form + QStringLiteral("XP1.svg"), rptSvg);
        rptWrite(form + QStringLiteral("XP1.png"), rptPng);
        rptWrite(form + QStringLiteral("XP3.png"), rptPng);
        rptWrite(form + QStringLiteral("XP4.bmp"), QByteArray("BM0000"));
        rptWrite(form + QStringLiteral("broken.png"), QByteArray("not a picture"));
        e.FormPath(dir.path() + QStringLiteral("\\form\\"));
    }

    QTemporaryDir dir;
    QString form;
    ReportEngine e;
};

TEST_F(ReportEngineTest, FieldsTakeTheirFormatAndMissingFieldsAnswerMinusOne)
{
    e.Start();
    e.FormName(QStringLiteral("行.jfm"));
    EXPECT_EQ(e.SetFieldText(QStringLiteral("Td"), 12.345f), 0);
    EXPECT_EQ(e.SetFieldText(QStringLiteral("n"), int16_t(3)), 0);
    EXPECT_EQ(e.SetFieldText(QStringLiteral("備考"), QStringLiteral("x")), -1); // on the other layout
    EXPECT_EQ(e.SetFieldText(QStringLiteral("Td_SI"), QStringLiteral("計算不能")), 0);
    e.DrawForm();
    e.PageNo(2);
    EXPECT_EQ(e.SetFieldText(QStringLiteral("備考"), 2.5), 0);
    e.DrawForm();
    e.End();

    ASSERT_EQ(e.pages().size(), 1);
    EXPECT_EQ(report::textDump(e.pages()),
              QStringLiteral("page 1\n"
                             "  行.jfm#1 top 0\n"
                             "    Td = \"12.35\"\n"
                             "    Td_SI = \"計算不能\"\n"
                             "    n = \"3\"\n"
                             "    エル = \"\"\n"
                             "  行.jfm#2 top 0\n"
                             "    備考 = \"2.5\"\n"));
    ASSERT_EQ(e.misses().size(), 1);
    EXPECT_EQ(e.misses()[0].field, QStringLiteral("備考"));
    EXPECT_EQ(e.misses()[0].layout, 1);
}

TEST_F(ReportEngineTest, EachDrawClearsTheValuesSoAnUnsetFieldPrintsEmpty)
{
    e.FormName(QStringLiteral("行.jfm"));
    e.SetFieldText(QStringLiteral("n"), 1);
    e.DrawForm();
    e.TopMargin(500);
    e.DrawForm(); // the row below sets nothing
    const report::Page& p = e.pages().at(0);
    ASSERT_EQ(p.blocks.size(), 2);
    EXPECT_TRUE(p.blocks[0].fields[2].filled);
    EXPECT_FALSE(p.blocks[1].fields[2].filled);
    EXPECT_EQ(p.blocks[1].fields[2].value, QString());
}

TEST_F(ReportEngineTest, PagesOpenAtTheirFirstDrawAndBlocksStackAtOneHundredPercent)
{
    e.OutDevice(report::DeviceWindow);
    e.FormScale(50);
    e.Start();
    e.NewPage(); // nothing drawn yet: no blank sheet
    e.FormName(QStringLiteral("PG.jfm"));
    e.SetFieldText(QStringLiteral("PG"), QStringLiteral("5"));
    e.DrawForm();
    e.TopMargin(50.0 / 100 * 1000); // the header offset at 50 %
    e.FormName(QStringLiteral("行.jfm"));
    e.DrawForm();
    e.TopMargin(e.TopMargin() + 50.0 / 100 * 500);
    e.DrawForm();
    e.NewPage();
    e.NewPage();
    e.TopMargin(0);
    e.FormName(QStringLiteral("PG.jfm"));
    e.DrawForm();
    e.NewPage();
    e.End();

    ASSERT_EQ(e.pages().size(), 2);
    const report::Page& p = e.pages()[0];
    ASSERT_EQ(p.blocks.size(), 3);
    EXPECT_EQ(p.blocks[0].top, 0);
    EXPECT_EQ(p.blocks[1].top, 1000);
    EXPECT_EQ(p.blocks[2].top, 1500);
    // The fixed text of the second row lies at its block's top.
    int rows = 0;
    for (const report::PageItem& it : p.items)
        if (it.kind == report::PageItem::Text && it.text == QStringLiteral("アンカー力"))
            EXPECT_EQ(it.box.top(), 1000 + 500 * rows++);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(p.blocks[2].extent, QRectF(QPointF(1000, 1500), QPointF(6500, 2000)));
}

TEST_F(ReportEngineTest, PrintRangeComesFromTheHookAndItsCancelIsError1120)
{
    QList<report::PrintRange> asked;
    e.setRangeHook([&](report::PrintRange& r) {
        asked << r;
        r.fromPage = 3;
        r.toPage = 4;
        return true;
    });
    int sunk = -1;
    e.setJobSink([&](const QList<report::Page>& pages) { sunk = pages.size(); });
    e.MinPage(1);
    e.MaxPage(7);
    e.FromPage(1);
    e.ToPage(7);
    e.Start();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].maxPage, 7);
    EXPECT_EQ(e.FromPage(), 3);
    EXPECT_EQ(e.ToPage(), 4);
    e.FormName(QStringLiteral("PG.jfm"));
    e.DrawForm();
    e.End();
    EXPECT_EQ(sunk, 1);

    // The window of a preview asks nothing and prints nothing.
    sunk = -1;
    e.OutDevice(report::DeviceWindow);
    e.Start();
    e.DrawForm();
    e.End();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(sunk, -1);
    EXPECT_EQ(e.pages().size(), 1);

    // A cancelled dialog: error 1120, no job.
    e.OutDevice(report::DevicePrinter);
    e.setRangeHook([](report::PrintRange&) { return false; });
    try {
        e.Start();
        FAIL() << "no error";
    } catch (const vb::VbError& err) {
        EXPECT_EQ(err.number(), report::ErrPrintCancelled);
    }
    EXPECT_FALSE(e.jobOpen());
    EXPECT_TRUE(e.pages().isEmpty());
}

TEST_F(ReportEngineTest, AbortDocDropsThePagesAndPrintsNothing)
{
    int sunk = 0;
    e.setJobSink([&](const QList<report::Page>&) { ++sunk; });
    e.Start();
    e.FormName(QStringLiteral("PG.jfm"));
    e.DrawForm();
    e.AbortDoc();
    e.End();
    EXPECT_TRUE(e.pages().isEmpty());
    EXPECT_EQ(sunk, 0);
}

TEST_F(ReportEngineTest, PicturesResolveToSvgThenPngThenTheNameAsWritten)
{
    struct Case {
        const char* written;
        const char* found; // file name found; empty: error 53; "!" error 321
    };
    const Case cases[] = {
        {"Form\\XP1.emf", "XP1.svg"},
        {"Form\\XP3.bmp", "XP3.png"},
        {"Form\\XP4.bmp", "XP4.bmp"},
        {"form/XP9.emf", ""},
        {"Form\\broken.png", "!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        e.FormName(QStringLiteral("R_X.jfm"));
        const QString written = dir.path() + u'/' + QString::fromUtf8(c.written);
        try {
            EXPECT_EQ(e.SetFieldImage(QStringLiteral("IMAGE_P1"), written), 0);
            e.DrawForm();
            EXPECT_EQ(e.pages().last().blocks.last().fields[0].value, QString::fromUtf8(c.found));
        } catch (const vb::VbError& err) {
            EXPECT_EQ(err.number(), *c.found == '!' ? 321 : 53);
            EXPECT_TRUE(err.description().contains(QStringLiteral("IMAGE_P1"))) << err.description().toStdString();
            EXPECT_TRUE(err.description().contains(QStringLiteral("R_X.jfm")));
            EXPECT_TRUE(*c.found == '\0' || *c.found == '!');
        }
    }
    // A layout's own picture that is missing names the file and the layout.
    e.FormName(QStringLiteral("R_X.jfm"));
    e.PageNo(2);
    try {
        e.DrawForm();
        FAIL() << "no error";
    } catch (const vb::VbError& err) {
        EXPECT_EQ(err.number(), 53);
        EXPECT_TRUE(err.description().contains(QStringLiteral("XP2.emf")));
        EXPECT_TRUE(err.description().contains(QStringLiteral("R_X.jfm のレイアウト 2")));
    }
}

TEST_F(ReportEngineTest, MissingLayoutFileAndLayoutNumberAreErrorsNamingTheFile)
{
    try {
        e.FormName(QStringLiteral("ない.jfm"));
        FAIL() << "no error";
    } catch (const vb::VbError& err) {
        EXPECT_EQ(err.number(), 53);
        EXPECT_TRUE(err.description().contains(QStringLiteral("form/ない.jfm")));
    }
    e.FormName(QStringLiteral("行.jfm"));
    EXPECT_THROW(e.PageNo(3), vb::VbError);
    e.SetLayoutName(QStringLiteral("下"));
    EXPECT_EQ(e.PageNo(), 2);
    EXPECT_THROW(e.SetLayoutName(QStringLiteral("無")), vb::VbError);
}

TEST_F(ReportEngineTest, ScriptLetterFollowsTheAvailableFaces)
{
    struct Case {
        int16_t mt, times;
        const char* field;
        const char* fieldValue;
        const char* drawnFace; // empty: nothing drawn
        bool italic;
    };
    const Case cases[] = {
        {1, 1, "エル", " ", "MT Extra", false},
        {0, 1, "エル", " ", "Times New Roman", true},
        {0, 0, "エル", "l", "", false},
        {1, 0, "ない", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawnFace);
        e.Start();
        e.FormName(QStringLiteral("行.jfm"));
        e.TopMargin(700);
        EXPECT_EQ(mtextra::DrawScriptL(QString::fromUtf8(c.field), e, c.mt, c.times), 0);
        EXPECT_EQ(e.FontName(), QStringLiteral("ＭＳ 明朝"));
        e.DrawForm();
        const report::Page& p = e.pages().at(0);
        EXPECT_EQ(p.blocks[0].fields[3].value, QString::fromUtf8(c.fieldValue));
        if (*c.drawnFace == '\0') {
            EXPECT_TRUE(p.drawnTexts.isEmpty());
            continue;
        }
        ASSERT_EQ(p.drawnTexts.size(), 1);
        EXPECT_EQ(p.drawnTexts[0].face, QString::fromUtf8(c.drawnFace));
        EXPECT_EQ(p.drawnTexts[0].text, QStringLiteral("l"));
        // The field is 400 high: the larger size, centred in the field's box.
        const report::PageItem& drawn = p.items.first();
        EXPECT_EQ(drawn.box, QRectF(QPointF(6000, 700), QPointF(6500, 1100)));
        EXPECT_EQ(drawn.style.size, 12);
        EXPECT_EQ(drawn.style.italic, c.italic);
        EXPECT_EQ(drawn.style.align, report::HAlign::Center);
    }
}

TEST_F(ReportEngineTest, EnvironmentErrorShowsTheBoxAndAbandonsTheJobOnly)
{
    msg::ScriptedResponder responder;
    int sunk = 0;
    e.setJobSink([&](const QList<report::Page>&) { ++sunk; });
    e.Start();
    e.FormName(QStringLiteral("PG.jfm"));
    e.DrawForm();
    report::ShowEnvError(vb::VbError(53, QStringLiteral("帳票ファイル「x.jfm」が見つかりません。")), e);
    ASSERT_EQ(responder.messages().size(), 1);
    const msg::Message& m = responder.messages()[0];
    EXPECT_EQ(m.title, QStringLiteral("環境エラー"));
    EXPECT_EQ(m.icon(), msg::vbExclamation);
    EXPECT_EQ(m.text, QStringLiteral("印刷する環境が整っていないため、処理を続行できません。\r再度環境を確認してください。"
                                     "\r\r詳細：\r(53)帳票ファイル「x.jfm」が見つかりません。"));
    EXPECT_FALSE(e.jobOpen());
    EXPECT_TRUE(e.pages().isEmpty());
    e.End();
    EXPECT_EQ(sunk, 0);
}

} // namespace
