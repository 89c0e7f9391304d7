// The paper and document replays of the report back-ends on the test
// layouts and templates, the dispatch, and the harness the chapter tests
// use (run here over the sample report).

#include "report_support.h"
#include "reportsample_support.h"

#include "reaction/report/formlookup.h"
#include "reaction/report/prnrtn.h"
#include "reaction/report/prnrtndoc.h"

#include "docout/output/wordprintout.h"
#include "platform/report/reportengine.h"
#include "platform/report/textdump.h"
#include "testsupport/docxdump.h"

#include <QFile>

using namespace kovo;
using kovo::reporttest::ReportTest;

namespace {

// Returns the first field with that name, or null if the block has none. The pointer refers into
// the block's own list and is valid only as long as the block is.
const ::report::BlockField* fieldOf(const ::report::PageBlock& b, const QString& name)
{
    for (const auto& f : b.fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

// Runs the paper route on the current module state, so a test sets the state before calling. The
// output device is chosen before MakeReport, and the pages are returned by value because the
// engine ends with this function.
QList<::report::Page> paperReport()
{
    ::report::ReportEngine engine;
    engine.OutDevice(::report::DeviceWindow);
    PrnRtn::MakeReport(engine, 1);
    return engine.pages();
}

} // namespace

TEST_F(ReportTest, PaperReplayFillsCopiesLabelsAndPlacesBlocks)
{
    // The expected texts for one unit system: the same sample is printed with other decimals and
    // labels depending on si. Td, for example, reads 300.00 with si = 1 and 300.0 with si = 0.
    struct Case {
        int16_t si;
        QString td;
        QString label;
        QString mmax;
    } const cases[] = {
        {1, QStringLiteral("300.00"), QStringLiteral("(kN/m)"), QStringLiteral("12.3")},
        {0, QStringLiteral("300.0"), QStringLiteral("(tf/m)"), QStringLiteral("12.35")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.si);
        loadSample(c.si);
        const QList<::report::Page> pages = paperReport();
        // The page and block counts are asserted first because the lines below index into both
        // lists.
        ASSERT_EQ(pages.size(), 2);
        ASSERT_EQ(pages[0].blocks.size(), 2);
        const ::report::PageBlock& head = pages[0].blocks[0];
        EXPECT_DOUBLE_EQ(head.top, 800);
        // One written value must reach the field Td and its numbered copies Td_1 and Td_2.
        for (const char* name : {"Td", "Td_1", "Td_2"})
            EXPECT_EQ(fieldOf(head, QString::fromLatin1(name))->value, c.td) << name;
        // The field keeps its name in both unit systems; just the text put into it changes, to
        // (kN/m) or (tf/m).
        EXPECT_EQ(fieldOf(head, QStringLiteral("（tf／m）"))->value, c.label);
        // No field "x": the numbered copy x_1 is still written.
        EXPECT_EQ(fieldOf(head, QStringLiteral("x_1"))->value, QStringLiteral("北地区"));
        EXPECT_EQ(fieldOf(head, QStringLiteral("Lv"))->value, QStringLiteral("2.50"));
        // The script l is drawn into its field's box.
        ASSERT_EQ(pages[0].drawnTexts.size(), 1);
        EXPECT_EQ(pages[0].drawnTexts[0].field, QStringLiteral("L"));
        const ::report::PageBlock& figure = pages[0].blocks[1];
        EXPECT_EQ(figure.layout, 2);
        // The figure block starts at 3800 while the head block starts at 800, so the blocks are
        // placed below each other on one page.
        EXPECT_DOUBLE_EQ(figure.top, 3800);
        EXPECT_TRUE(fieldOf(figure, QStringLiteral("図"))->filled);
        EXPECT_EQ(fieldOf(figure, QStringLiteral("注"))->value, QStringLiteral("測線 No.3"));
        const ::report::PageBlock& second = pages[1].blocks[0];
        EXPECT_EQ(fieldOf(second, QStringLiteral("節"))->value, QStringLiteral("1．"));
        EXPECT_EQ(fieldOf(second, QStringLiteral("Mmax"))->value, c.mmax);
        EXPECT_EQ(mSubHanryoku::state().Report.PageCount, 2);
        EXPECT_EQ(mSubHanryoku::state().Report.PaperWidth, 11906);
    }
}

TEST_F(ReportTest, PaperPageCounterAndUnsetValues)
{
    auto& s = mSubHanryoku::state();
    s.PrintPageNo = true;
    // WakuKeijou(1, 2) feeds the field Lv, which shows 2.50 in the test above. An unset value must
    // leave the field unfilled instead of printing the marker as a number.
    s.HanInf.WakuKeijou(1, 2) = vb::UnsetSingle;
    const QList<::report::Page> pages = paperReport();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_FALSE(fieldOf(pages[0].blocks[0], QStringLiteral("Lv"))->filled);
    // A bare "1" or "2" could also occur in the body, so only text items placed below 27000 count
    // as page numbers. They are collected page by page, which makes the comparison check their
    // order too.
    QStringList counters;
    for (const auto& p : pages)
        for (const auto& item : p.items)
            if (item.kind == ::report::PageItem::Text && (item.text == u"1" || item.text == u"2")
                && item.box.top() > 27000)
                counters << item.text;
    EXPECT_EQ(counters, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(ReportTest, MissingLayoutNamesTheFile)
{
    // RptTest2 is a layout the sample report places, so its absence is met while the report is
    // being made.
    QFile::remove(formPath() + QStringLiteral("RptTest2.jfm"));
    ::report::ReportEngine engine;
    try {
        PrnRtn::MakeReport(engine, 1);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        // 53 is Visual Basic's file not found. The paper route lets the error reach the caller,
        // whereas the document route below turns a missing file into a message.
        EXPECT_EQ(e.number(), 53);
        EXPECT_TRUE(e.description().contains(QStringLiteral("RptTest2.jfm"))) << e.description().toStdString();
    }
}

TEST_F(ReportTest, DocumentWritesEveryModeAndOpensTheSavedFile)
{
    loadSample(0);
    PrnRtnDoc::WordOut(1);
    ASSERT_EQ(host_.opened.size(), 1);
    const QString dump = testsupport::dumpDocxFile(host_.opened[0]);
    // Gravitational units: the paper's formats and labels.
    EXPECT_TRUE(dump.contains(QStringLiteral("Td = 300.0 (tf/m)　300.0　300.0　北地区"))) << dump.toStdString();
    // The document writes the script l as an ordinary character, where the paper route draws it
    // into the field's box.
    EXPECT_TRUE(dump.contains(QStringLiteral("ℓ = 2.50"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("1．　Mmax = 12.35 tf･m"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("測線 No.3"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("⟨pic"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("⟨page⟩"))) << dump.toStdString();
    // Accepts either rounding of the page size, or a section mark in the dump without these sizes.
    EXPECT_TRUE(dump.contains(QStringLiteral("pg 11906x16838")) || dump.contains(QStringLiteral("pg 11907x16839"))
                || dump.contains(QStringLiteral("SECT")))
        << dump.toStdString();
    // A successful run is silent and does not count as cancelled.
    EXPECT_TRUE(messages_->messages().isEmpty());
    EXPECT_FALSE(mSubHanryoku::state().Report.WordCancelled);
}

TEST_F(ReportTest, DocumentMissingTemplateSaysSoAndOpensNothing)
{
    QFile::remove(formPath() + QStringLiteral("RptTest2.docx"));
    // WordOut returns normally here: the failure shows up as one message and an empty list of
    // opened files, not as an exception.
    PrnRtnDoc::WordOut(1);
    EXPECT_TRUE(host_.opened.isEmpty());
    ASSERT_EQ(messages_->messages().size(), 1);
    const auto& m = messages_->messages()[0];
    EXPECT_EQ(m.title, QStringLiteral("Kovo13"));
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Word出力に必要なファイルがありません。\r\n"
                                                 "アプリケーションの再インストールを行ってください。")));
    EXPECT_TRUE(m.text.contains(QStringLiteral("RptTest2.docx"))) << m.text.toStdString();
    // A missing file is a failure, not a cancel, so the flag stays false.
    EXPECT_FALSE(mSubHanryoku::state().Report.WordCancelled);
}

TEST_F(ReportTest, DocumentCancelStopsAtTheNextFill)
{
    // The wait window's cancel arrives while a template is opened.
    int yields = 0;
    // The hook runs when the output yields, and on the second yield it sets the error code to 2,
    // which WordOut treats as the user's cancel. Acting on the second call puts the cancel in the
    // middle of the work, not before it.
    PrnRtnDoc::output().setYieldHook([&yields] {
        if (++yields == 2)
            PrnRtnDoc::output().setWordOutErr(2);
    });
    PrnRtnDoc::WordOut(1);
    // The hook holds a reference to the local counter, while output() outlives this test. It has
    // to be replaced before yields goes out of scope.
    PrnRtnDoc::output().setYieldHook([] {});
    // A cancel sets the flag and ends without a message or an opened file, unlike the failures in
    // the neighbouring tests.
    EXPECT_TRUE(mSubHanryoku::state().Report.WordCancelled);
    EXPECT_TRUE(host_.opened.isEmpty());
    EXPECT_TRUE(messages_->messages().isEmpty());
}

TEST_F(ReportTest, DispatchByStructureKindAndSteelMode)
{
    // Kinds 0 and 1 share a family, as do 6 and 20. The values 21 and -1 lie just outside the
    // known range; the family in their rows is a filler that is not compared.
    struct Case {
        int16_t typeHan;
        bool known;
        ReportFamily family;
    } const cases[] = {
        {0, true, ReportFamily::Nori}, {1, true, ReportFamily::Nori},  {2, true, ReportFamily::Hei},
        {3, true, ReportFamily::Cross}, {4, true, ReportFamily::Ren},  {5, true, ReportFamily::Grasp},
        {6, true, ReportFamily::Sec},  {20, true, ReportFamily::Sec},  {21, false, ReportFamily::Nori},
        {-1, false, ReportFamily::Nori},
    };
    for (const Case& c : cases) {
        ReportFamily f = ReportFamily::Nori;
        EXPECT_EQ(familyOfTypeHan(c.typeHan, f), c.known) << c.typeHan;
        if (c.known)
            EXPECT_EQ(f, c.family) << c.typeHan;
    }
    auto& s = mSubHanryoku::state();
    s.HanInf.Type_Han = 21; // an empty report: no sheet
    EXPECT_TRUE(paperReport().isEmpty());

    // Steel mode: the steel driver runs and the report values stay as they were.
    s.HanInf.Type_Han = 0;
    // The mode takes precedence over the structure kind: Type_Han 0 would otherwise lead to the
    // Nori driver.
    s.HaraReportMode = 1;
    // A mark from an earlier report. If the steel route rebuilt the print values, this text would
    // be overwritten.
    s.PrintValues.strChikumei = QStringLiteral("前回");
    // Drivers are kept in a registry shared by the tests, so the present one is saved here and put
    // back at the end.
    const ChapterWalk before = reportDriver(ReportFamily::Steel);
    registerReportDriver(ReportFamily::Steel, [](const ReportValues&, Route, int16_t, ReportScript& sc) {
        sc.place(QStringLiteral("RptTest2"));
        sc.endPage();
    });
    // EXPECT rather than ASSERT lets the test go on after a mismatch, so that the driver below is
    // restored.
    EXPECT_EQ(paperReport().size(), 1);
    EXPECT_EQ(s.PrintValues.strChikumei, QStringLiteral("前回"));
    registerReportDriver(ReportFamily::Steel, before);
}

TEST(ReportLookup, NamesToFiles)
{
    // Blanks, the folder with either kind of slash, and the extension are cut off, leaving the
    // stem to which layoutPath and templatePath add their own folder and extension.
    EXPECT_EQ(formStem(QStringLiteral("  form\\N123.jfm ")), QStringLiteral("N123"));
    EXPECT_EQ(formStem(QStringLiteral("C:\\Data\\Form\\F100_2.doc")), QStringLiteral("F100_2"));
    EXPECT_EQ(formStem(QStringLiteral("Title.docx")), QStringLiteral("Title"));
    // The folder may come with or without a closing slash, and an old .doc name leads to a .docx
    // template.
    EXPECT_EQ(layoutPath(QStringLiteral("/d/form/"), QStringLiteral("N123.jfm ")), QStringLiteral("/d/form/N123.jfm"));
    EXPECT_EQ(templatePath(QStringLiteral("/d/form"), QStringLiteral("\\Form\\Title.doc")),
              QStringLiteral("/d/form/Title.docx"));
    EXPECT_EQ(formFolder(QStringLiteral("C:\\HanData\\")), QStringLiteral("C:/HanData/form/"));
    // A name never leaves the form folder.
    EXPECT_EQ(layoutPath(QStringLiteral("/d/form/"), QStringLiteral("../../etc/x.jfm")), QStringLiteral("/d/form/x.jfm"));
}

TEST_F(ReportTest, PicturesResolveToOurFormats)
{
    // The old extension is ignored: .emf and .bmp both lead to the .svg of the same stem. If there
    // is no such file, the result is empty rather than a path that cannot be opened.
    EXPECT_EQ(picturePath(formPath(), QStringLiteral("Form\\RptFig.emf")), formPath() + QStringLiteral("RptFig.svg"));
    EXPECT_EQ(picturePath(formPath(), QStringLiteral("RptFig.bmp")), formPath() + QStringLiteral("RptFig.svg"));
    EXPECT_TRUE(picturePath(formPath(), QStringLiteral("Nothing.emf")).isEmpty());
    // A missing picture leaves its field empty; the report goes on.
    QFile::remove(formPath() + QStringLiteral("RptFig.svg"));
    const QList<::report::Page> pages = paperReport();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_FALSE(fieldOf(pages[0].blocks[1], QStringLiteral("図"))->filled);
}

TEST_F(ReportTest, HarnessPassesTheSampleAndNamesFaults)
{
    reporttest::HarnessOptions o;
    o.walk = &reportsample::PrintSampleReport;
    o.sourceFolder = reporttest::testLayoutsFolder();
    o.formFolder = formPath();
    o.dataPath = dataPath();
    // Prepares one case. It takes the data folder and the unit system from the state it is handed,
    // so the same case can run in either unit system.
    const auto sample = [](mSubHanryoku::ModuleState& s) {
        const QString data = s.DataPath;
        reportsample::loadSampleState(data, s.SIunit);
    };
    // The sample has to come through without findings; otherwise the faults listed further down
    // could not be put down to the faulty walk.
    const QStringList clean = reporttest::checkReportCases({{QStringLiteral("sample"), sample}}, o);
    EXPECT_TRUE(clean.isEmpty()) << clean.join(u'\n').toStdString();

    // A walk that writes a name its layout and template lack, and leaves
    // Mmax unwritten.
    o.walk = [](const ReportValues&, Route, int16_t, ReportScript& s) {
        s.place(QStringLiteral("RptTest2"));
        s.text(QStringLiteral("節"), QStringLiteral("1"));
        s.unitLabel(QStringLiteral("tf・m"));
        s.text(QStringLiteral("Nai"), QStringLiteral("?"));
        s.endPage();
    };
    // Limits the run to one unit system, so each fault is reported once, under (SI).
    o.bothUnits = false;
    const QStringList findings = reporttest::checkReportCases({{QStringLiteral("faulty"), sample}}, o);
    // The list is compared whole and in order. Names written by no case come first, then the
    // faults of the single case. Nai is missing from both the layout and the template and gives
    // two lines; Mmax gives three, the last because its mark is still in the finished document.
    EXPECT_EQ(findings, (QStringList{
                            QStringLiteral("RptTest2.jfm layout 1: field Mmax is written by no case"),
                            QStringLiteral("RptTest2.xml: mark #Mmax# is written by no case"),
                            QStringLiteral("faulty (SI): RptTest2.jfm layout 1 has no field Nai"),
                            QStringLiteral("faulty (SI): RptTest2.xml has no mark #Nai#"),
                            QStringLiteral("faulty (SI): the document keeps #Mmax#"),
                        }))
        << findings.join(u'\n').toStdString();
}

TEST_F(ReportTest, DocumentFailingInTheContentSaysWhyAndOpensNothing)
{
    const ChapterWalk before = reportDriver(ReportFamily::Nori);
    // Replaces the driver of the family the loaded state leads to. It throws on the document route
    // alone, so the error arises inside the report content and not from a missing file.
    registerReportDriver(ReportFamily::Nori, [](const ReportValues&, Route route, int16_t, ReportScript& s) {
        if (route == Route::Document)
            throw vb::VbError(vb::ErrNo::SubscriptOutOfRange);
        s.place(QStringLiteral("RptTest2"));
    });
    PrnRtnDoc::WordOut(1);
    // Restored straight after the run, before the ASSERT below can leave the test early and pass
    // the throwing driver on to later tests.
    registerReportDriver(ReportFamily::Nori, before);
    EXPECT_TRUE(host_.opened.isEmpty());
    ASSERT_EQ(messages_->messages().size(), 1);
    const auto& m = messages_->messages()[0];
    EXPECT_EQ(m.title, QStringLiteral("Kovo13"));
    // The message carries the number of the error that was thrown: 9, subscript out of range.
    EXPECT_TRUE(m.text.contains(QStringLiteral("エラー番号：9"))) << m.text.toStdString();
    EXPECT_FALSE(mSubHanryoku::state().Report.WordCancelled);
}
