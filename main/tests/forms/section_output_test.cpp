// The section window's outputs and exchanges: the exchange dialog and its
// choices, the CAD file, the figure file, the screen print, the checks
// before the simple report, and the common-XML and stability reads.

#include "main/report/wordout.h"
#include "docout/output/documenthost.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/dlgxml.h"
#include "main/forms/sectionoutput.h"
#include "main/forms/sectionresultpanel.h"

#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/drawingview.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tervan;
using namespace tervan::section;

namespace {

// A reader that fails with a reason, or fills a small section.
class FakeXmlReader : public CommonXmlReader {
public:
    // Set by a test before the exchange; while false the read succeeds.
    bool broken = false;
    // On false only the reason is meant for use. The content then already holds two ground points,
    // so a caller that read straight into the project would be found out.
    bool ReadCommonXML(const QString&, CommonXmlContent& c, QString& reason) override
    {
        // A reader fills as it goes: a broken file is found part way.
        c.Lines.ZahyouCount[KindGround] = 2;
        c.Lines.Zahyou(1, KindGround) = {30, 5};
        if (broken) {
            reason = QStringLiteral("XMLの書式が正しくありません。(12 行目)");
            return false;
        }
        c.DrawRange.XMax = 60;
        c.DistName = QStringLiteral("北地区");
        return true;
    }
};

// Tests call open() first, then press buttons and look at requests, boxes and p. The window works
// on p itself, so data changed after open() is what the outputs see. It is declared after p and
// colors and is therefore destroyed before them.
struct SectionOutput : ::testing::Test {
    prj::ProjectData p;
    std::array<int32_t, 11> colors = DoshituColorDefaults;
    msg::ScriptedResponder boxes;
    std::unique_ptr<coordinate_INPUT> w;
    QTemporaryDir dir;
    // Every file dialog the window asks for is recorded here in order, whether or not it gets an
    // answer.
    QList<FileDialogRequest> requests;
    // Paths handed out from the front, one per request. With none left the request returns an
    // empty string, which stands for a cancelled dialog.
    QStringList answers;
    FakeXmlReader xml;

    void open(SectionWindowHost host = {})
    {
        // Set over whatever host the test passes in, so no test can bring up a real file dialog.
        host.ChooseFile = [this](const FileDialogRequest& r) {
            requests << r;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
        w = std::make_unique<coordinate_INPUT>(p, colors, std::move(host));
        // The ground is filled in between construction and Open(), so the window starts with it. A
        // test that needs other section data sets it after open(), since this writes the ground
        // points and the drawing range anew.
        const typZAHYOU ground[] = {{0, 18}, {10, 18}, {20, 12}, {30, 6}, {40, 6}};
        p.Section.Lines.ZahyouCount[KindGround] = 5;
        for (int i = 0; i < 5; ++i)
            p.Section.Lines.Zahyou(i, KindGround) = ground[i];
        p.Section.DrawRange = typDRAWRANGE{0, 40, 0, 20, 1, 1, 10, 10, 20, 20};
        w->Open(false, false, false);
    }

    // Clicks "データ互換" and the dialog's button; a dialog that opens after
    // it is answered with next.
    void exchange(const char* button, std::function<void(QWidget*)> next = {})
    {
        // Has to exist before the click below, which does not return until the dialog has closed.
        testsupport::ModalAnswer answer([this, button, next](QWidget* dlg) {
            EXPECT_EQ(dlg->objectName(), QStringLiteral("DlgXML"));
            // The answer for the second dialog is put in place before the button is pressed,
            // because that dialog comes up within the same outer click.
            if (next)
                following = std::make_unique<testsupport::ModalAnswer>(next);
            testsupport::click(dlg, QLatin1String(button));
        });
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(testsupport::click(w.get(), "VmFBVelmoFile"));
        EXPECT_TRUE(answer.answered());
        if (following)
            EXPECT_TRUE(following->answered());
        // Removed so that it cannot answer a dialog of a later exchange.
        following.reset();
    }
    // A member rather than a local of the callback: the callback has returned by the time the
    // second dialog opens, and the answer must still be alive then.
    std::unique_ptr<testsupport::ModalAnswer> following;

    // The texts in the order shown, so a test can compare the whole list and notice an extra
    // message as well as a missing one.
    QStringList texts() const
    {
        QStringList out;
        for (const msg::Message& m : boxes.messages())
            out << m.text;
        return out;
    }
};

} // namespace

TEST(DlgXMLForm, ReturnsTheChoiceOrMinusOne)
{
    // The window branches on these numbers: 0 reads the common XML, 1 saves it, 2 imports
    // stability data and 3 writes the CAD file. -1 means that nothing was chosen.
    const std::pair<const char*, int16_t> cases[] = {
        {"CmdXML_0", 0}, {"CmdXML_1", 1}, {"CmdStabilo", 2}, {"CmdMORVA5", 3}, {"cmdClose", -1}};
    for (const auto& [button, choice] : cases) {
        testsupport::ModalAnswer answer([button](QWidget* dlg) { testsupport::click(dlg, QLatin1String(button)); });
        EXPECT_EQ(DlgXML::ShowForm(1500, 3000), choice) << button;
    }
    // The close box after a choice: the next call starts again from -1.
    QPoint at;
    testsupport::ModalAnswer answer([&at](QWidget* dlg) {
        // Read while the dialog is up, as it cannot be asked once ShowForm has returned.
        at = dlg->pos();
        dlg->close();
    });
    EXPECT_EQ(DlgXML::ShowForm(1500, 3000), -1);
    // ShowForm takes its position in twips, while the widget reports pixels.
    EXPECT_EQ(at, QPoint(ui::twipsToPixels(1500), ui::twipsToPixels(3000)));
}

TEST_F(SectionOutput, CadExportThroughTheExchangeDialog)
{
    SectionWindowHost host;
    // The name carries the project's extension, which has to be gone from the proposal below;
    // otherwise the DXF would be offered under a project file's name.
    host.FileName = [] { return QStringLiteral("北地区のり面.qv13"); };
    open(std::move(host));
    const QString path = dir.filePath(QStringLiteral("断面.DXF"));
    answers << path;
    exchange("CmdMORVA5");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].filter, QStringLiteral("DXF ﾌｧｲﾙ (*.DXF)|*.DXF|"));
    // The project's name is proposed.
    EXPECT_EQ(requests[0].proposed, QStringLiteral("北地区のり面"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dxf = f.readAll();
    EXPECT_TRUE(dxf.contains("Tikei")) << dxf.left(200).toStdString();
    // A DXF file ends with the EOF marker, so this shows that the export ran to its end and not
    // only that it began.
    EXPECT_TRUE(dxf.endsWith("EOF\r\n"));
    // The flag must be back at 0 after every export. It is checked again below after one that
    // failed.
    EXPECT_EQ(w->cadExport().CadExportOn, 0);
    // The file written is confirmed with its path.
    ASSERT_EQ(boxes.messages().size(), 1) << texts().join('|').toStdString();
    EXPECT_TRUE(boxes.messages()[0].text.startsWith(QStringLiteral("CADファイルを保存しました。")));
    EXPECT_TRUE(boxes.messages()[0].text.contains(QDir::toNativeSeparators(path)));
    // The counts that follow start from zero.
    boxes.clear();

    // A cancelled dialog writes nothing and says nothing; a file that cannot
    // be written is reported with its path.
    exchange("CmdMORVA5");
    EXPECT_TRUE(boxes.messages().isEmpty());
    // The folder does not exist, so the file cannot be opened for writing.
    const QString bad = dir.filePath(QStringLiteral("no/such/folder/x.DXF"));
    answers << bad;
    exchange("CmdMORVA5");
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(bad));
    EXPECT_EQ(w->cadExport().CadExportOn, 0);
}

TEST_F(SectionOutput, FigureFileIsSvg)
{
    open();
    const QString path = dir.filePath(QStringLiteral("地形図.wfm"));
    answers << path;
    // The action is taken from the popup and triggered directly, so no menu has to be opened.
    QAction* action = w->viewPopup()->findChild<QAction*>(QStringLiteral("PictureWfmFile"));
    ASSERT_NE(action, nullptr);
    action->trigger();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].proposed, QStringLiteral("地形図"));
    EXPECT_EQ(requests[0].filter, QStringLiteral("地形図ファイル (*.wfm)|*.wfm|"));
    // The extension says wfm but the content is SVG, so the file is checked by an SVG reader,
    // which goes by content.
    QSvgRenderer svg(path);
    EXPECT_TRUE(svg.isValid());
    EXPECT_TRUE(boxes.messages().isEmpty());

    // Cancelled: silent. Unwritable: reported, with the path.
    action->trigger();
    EXPECT_TRUE(boxes.messages().isEmpty());
    const QString bad = dir.filePath(QStringLiteral("none/地形図.wfm"));
    answers << bad;
    action->trigger();
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(bad));
}

TEST_F(SectionOutput, ScreenPrintIsOnePdfPage)
{
    open();
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    // With PDF output and a file name set, the print needs neither a real printer nor a print
    // dialog.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(w->PrintDrawing(printer));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The word boundary keeps the page tree's /Pages entry out of the count, and the optional
    // space allows for both ways of writing the key. Latin-1 turns each byte into one character,
    // so the binary parts do no harm.
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 1);
}

TEST_F(SectionOutput, SimpleReportNeedsAShownPattern)
{
    open();
    const QString noData = QStringLiteral("表示するデータがありません。自動計算を行って下さい。");
    // All three buttons share one check, and each must give exactly one message.
    for (const char* button : {"CmdPrint_0", "CmdPrint_1", "CmdPrintWord"}) {
        boxes.clear();
        ASSERT_TRUE(testsupport::click(w->resultPanel(), QLatin1String(button)));
        ASSERT_EQ(boxes.messages().size(), 1) << button;
        EXPECT_EQ(boxes.messages()[0].text, noData);
        EXPECT_EQ(boxes.messages()[0].icon(), msg::vbInformation);
    }
    // With a pattern shown the check passes; the report itself is not there yet.
    w->resultPanel()->setCounter(2, 5);
    boxes.clear();
    testsupport::click(w->resultPanel(), "CmdPrintWord");
    ASSERT_EQ(boxes.messages().size(), 1);
    // Only a different message is asked for. This host supplies no SimpleReportInputs; the report
    // test further down does, and gets through without any message.
    EXPECT_NE(boxes.messages()[0].text, noData);
}

TEST(SectionReportPicture, PngInTheTemporaryFolderWhileItLives)
{
    draw::RecordingSurface s;
    s.setScaleLeft(0);
    s.setScaleWidth(100);
    // Top 100 with height -100 puts y = 0 at the bottom and makes y grow upwards, so the line runs
    // from the lower left corner to the upper right.
    s.setScaleTop(100);
    s.setScaleHeight(-100);
    s.line(0, 0, 100, 100);
    // Kept outside the block, because the path is needed after the picture is gone.
    QString path;
    {
        // The constructor writes the file and the destructor removes it. Whoever uses the path
        // must keep this object alive until the file has been read.
        const ReportPicture picture(s, QSize(200, 200));
        path = picture.path();
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("tikeizu.png"));
        EXPECT_FALSE(QImage(path).isNull());
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SectionOutput, BrokenXmlLeavesEverythingAsItWas)
{
    SectionWindowHost host;
    // The window gets a pointer only, so the test can switch the reader from broken to good
    // between two exchanges.
    host.CommonXml = &xml;
    int siteShown = 0;
    host.ShowGenbaInfo = [&siteShown] { ++siteShown; };
    open(std::move(host));
    // A slope range and a soil class that the reader never fills: they must survive the failed
    // read and be reset by the good one.
    p.Section.Ranges.NoriIdx(0, 0) = 3;
    p.Section.Lines.TisouDoshitu[0] = 5;
    // Taken after open() and the two changes above, so it is the exact state the failed read has
    // to leave behind.
    const auto before = std::make_unique<SectionData>(p.Section);

    xml.broken = true;
    answers << dir.filePath(QStringLiteral("broken.xml"));
    exchange("CmdXML_0");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_FALSE(requests[0].save);
    EXPECT_EQ(requests[0].filter, QStringLiteral("ヴェルモ共通地形データ(XML形式) (*.xml)|*.xml|"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("XMLの書式が正しくありません。(12 行目)")});
    // The reader had already put in two ground points when it failed, so equality here means that
    // they never reached the project.
    EXPECT_TRUE(p.Section == *before);
    // The site boxes are refreshed only after a read that succeeded.
    EXPECT_EQ(siteShown, 0);

    xml.broken = false;
    boxes.clear();
    answers << dir.filePath(QStringLiteral("good.xml"));
    exchange("CmdXML_0");
    EXPECT_TRUE(boxes.messages().isEmpty());
    // A good read replaces the section instead of merging into it: five ground points become two,
    // and the soil class 5 and the slope index 3 drop to 0.
    EXPECT_EQ(p.Section.Lines.ZahyouCount[KindGround], 2);
    EXPECT_EQ(p.Section.Lines.Zahyou(1, KindGround), (typZAHYOU{30, 5}));
    EXPECT_EQ(p.Section.Lines.TisouDoshitu[0], 0);
    EXPECT_EQ(p.Section.Ranges.NoriIdx(0, 0), 0);
    EXPECT_EQ(p.Section.DrawRange.XMax, 60);
    EXPECT_EQ(p.gAncInf.strDistName, QStringLiteral("北地区"));
    // The backup held by the guard takes the read name as well, so it does not lag behind the
    // project.
    EXPECT_EQ(w->guard().AncInfBackup.strDistName, QStringLiteral("北地区"));
    // The main window's site boxes show the read texts.
    EXPECT_EQ(siteShown, 1);
}

TEST_F(SectionOutput, TheStabilityImportSaysItIsNotAvailable)
{
    open();
    // This host has no ReadStblFile. The import stops with one message before asking for a file,
    // and the five ground points stay.
    exchange("CmdStabilo");
    EXPECT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_EQ(p.Section.Lines.ZahyouCount[KindGround], 5);
}

TEST_F(SectionOutput, CommonXmlSavedAndReadBackInANewProject)
{
    open();
    p.gAncInf.strDistName = QStringLiteral("北地区");
    p.gAncInf.strLineName = QStringLiteral("測線3");
    p.Section.Lines.ZahyouCount[KindFirstStratum] = 2;
    // Four decimals on purpose: the file keeps three, so 10.1234 comes back as 10.123 below.
    p.Section.Lines.Zahyou(0, KindFirstStratum) = {0, 10.1234};
    p.Section.Lines.Zahyou(1, KindFirstStratum) = {40, 2};
    // One line parts the section into two strata, hence two soil classes here and two polygons in
    // the file.
    p.Section.Lines.TisouDoshitu[0] = 2;
    p.Section.Lines.TisouDoshitu[1] = 8;
    const QString path = dir.filePath(QStringLiteral("section.xml"));
    answers << path;
    exchange("CmdXML_1");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].title, QStringLiteral("名前を付けてファイルを保存"));
    EXPECT_TRUE(boxes.messages().isEmpty());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // Both strata polygons were built from the lines and written with their outlines.
    EXPECT_EQ(bytes.count("<FEATURE_TYPE>FT_STRATUM_POLYGON</FEATURE_TYPE>"), 2);
    // A copy, since the project's own lines are cleared next.
    const SectionLines saved = p.Section.Lines;

    // A new project reads it back.
    w.reset();
    p.Section.Lines.clear();
    p.gAncInf.strDistName.clear();
    p.gAncInf.strLineName.clear();
    requests.clear();
    // open() puts the same five ground points back, so it is the stratum line, the soil classes
    // and the two names that can have come from the file alone.
    open();
    answers << path;
    exchange("CmdXML_0");
    EXPECT_TRUE(boxes.messages().isEmpty());
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].title, QStringLiteral("ファイルを開く"));
    EXPECT_EQ(p.Section.Lines.ZahyouCount, saved.ZahyouCount);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.Section.Lines.Zahyou(i, KindGround), saved.Zahyou(i, KindGround));
    EXPECT_EQ(p.Section.Lines.Zahyou(0, KindFirstStratum), (typZAHYOU{0, 10.123}));
    EXPECT_EQ(p.Section.Lines.TisouDoshitu, saved.TisouDoshitu);
    EXPECT_EQ(p.gAncInf.strDistName, QStringLiteral("北地区"));
    EXPECT_EQ(p.gAncInf.strLineName, QStringLiteral("測線3"));

    // A truncated copy gives its reason and leaves the section as it was.
    const QString cut = dir.filePath(QStringLiteral("cut.xml"));
    QFile copy(cut);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    // Half of the bytes cuts the document off before its closing tags.
    copy.write(bytes.left(bytes.size() / 2));
    copy.close();
    const auto before = std::make_unique<SectionData>(p.Section);
    answers << cut;
    exchange("CmdXML_0");
    ASSERT_EQ(boxes.messages().size(), 1);
    // Only the beginning is compared, because the rest depends on where the cut fell.
    EXPECT_TRUE(boxes.messages()[0].text.startsWith(QStringLiteral("XMLの書式が正しくありません"))) << texts().join("").toStdString();
    EXPECT_TRUE(p.Section == *before);

    // A write that fails names the path and the reason.
    boxes.clear();
    const QString blocked = dir.filePath(QStringLiteral("no/such/folder/x.xml"));
    answers << blocked;
    exchange("CmdXML_1");
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(blocked));
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("フォルダを作成できません。")));
}

TEST_F(SectionOutput, StabilityImportAsksForTheSoilClasses)
{
    SectionWindowHost host;
    // Takes the place of choosing and reading a stability file; 1 reports success. It supplies
    // three ground points, one stratum line of two points and two named layers.
    host.ReadStblFile = [](StblIn& b) -> int16_t {
        b.Tikei = {{0, 10}, {20, 2}, {40, 0}};
        b.TikeiCnt = 3;
        b.Tisou = {{{0, 5}, {40, -5}}};
        b.TisouPointCnt = {2};
        b.TisouLineCnt = 1;
        b.ShapeName = {QStringLiteral("盛土"), QStringLiteral("岩盤")};
        return 1;
    };
    open(std::move(host));
    int rows = 0;
    // Here a second dialog follows the exchange dialog, which is what the next argument is for.
    // The rows are counted while it is still open.
    exchange("CmdStabilo", [&rows](QWidget* dlg) {
        EXPECT_EQ(dlg->objectName(), QStringLiteral("Doshitu_Set"));
        rows = int(dlg->findChildren<QComboBox*>().size());
        testsupport::click(dlg, "OKButton");
    });
    // One row for each named layer: one line parts the section into two.
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(p.Section.Lines.ZahyouCount[KindGround], 3);
    EXPECT_EQ(p.Section.Lines.ZahyouCount[KindFirstStratum], 2);
    // The lowest y is -5, from the stratum line, and the range reaches below it to -10; the right
    // edge is the largest x, 40.
    EXPECT_EQ(p.Section.DrawRange.YMin, -10);
    EXPECT_EQ(p.Section.DrawRange.XMax, 40);
}

TEST_F(SectionOutput, SimpleReportAndCoordinateDocumentsOpenWithTheFigureGoneAfterwards)
{
    // Records each document instead of opening it, and returns true so that the caller takes it as
    // opened.
    struct Host : scrivo::HeadlessDocumentHost {
        QString folder;
        QStringList opened;
        QString documentsFolder() override { return folder; }
        bool openDocument(const QString& path) override
        {
            opened.append(path);
            return true;
        }
    } docs;
    docs.folder = dir.path() + QStringLiteral("/docs");
    // The host is global and docs is a local, so the previous one is kept and put back before the
    // test ends.
    scrivo::DocumentHost* previous = scrivo::setDocumentHost(&docs);
    paths::setProgramFolderForTests(testsupport::deliveredFolder());

    lumo::TypKekka row;
    row.Dansuu = 2;
    row.intKekkaType = 1;
    autodesign::LayoutState stages;
    // Two stages with different values, so that a mix-up between the rows of the report would
    // show.
    stages.AncJiyuutyou[0] = 5.5;
    stages.AncJiyuutyou[1] = 6.25;
    std::array<double, autodesign::kRowSlots> totals{};
    QString figure;
    SectionWindowHost host;
    host.DocumentInputs = [this](tervan::report::WordOutInputs& in) {
        in.programFolder = testsupport::deliveredFolder() + QLatin1Char('/');
        in.anc = &p.gAncInf;
    };
    // The inputs hold pointers to this test's locals, which therefore have to outlive the button
    // clicks below.
    host.SimpleReportInputs = [&](tervan::report::WordOutInputs& in, std::array<QVariant, 8>& values) {
        in.kekka = &row;
        in.stageCount = 2;
        in.jiyuutyou = &stages.AncJiyuutyou;
        in.zentyou = &totals;
        in.suberi = &stages.SuberiAngle;
        values = {2.5, 2, 30.0, 6.0, 1, 400.0, QStringLiteral("KTB"), QStringLiteral("F70")};
        return true;
    };
    open(host);
    // A pattern has to be shown, or the report button stops at the no-data message.
    w->resultPanel()->setCounter(1, 5);
    ASSERT_TRUE(testsupport::click(w->resultPanel(), "CmdPrintWord"));
    // The order of the two clicks decides the order in docs.opened: the report is 0 and the
    // coordinates are 1.
    ASSERT_TRUE(testsupport::click(w.get(), "CmdZahyouWord"));
    EXPECT_TRUE(boxes.messages().isEmpty()) << texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(docs.opened.size(), 2);
    const QString report = testsupport::dumpDocxFile(docs.opened[0]);
    EXPECT_TRUE(report.contains(QStringLiteral("⟨pic")));
    // R1 is the heading, so stage 1 stands in R2 with 5.5 written as 5.50, and stage 2 in R3 with
    // 6.25.
    EXPECT_TRUE(report.contains(QStringLiteral("R2: 1 | 5.50 | 6.0")));
    EXPECT_TRUE(report.contains(QStringLiteral("R3: 2 | 6.25 | 6.0")));
    const QString coordinates = testsupport::dumpDocxFile(docs.opened[1]);
    // The fifth ground point, (40, 6), sits in R6 below the heading, written with three decimals.
    EXPECT_TRUE(coordinates.contains(QStringLiteral("R6: 5 | 40.000 | 6.000")));
    // The report has the picture inside it by now, so the temporary file must have gone with its
    // ReportPicture.
    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + QStringLiteral("/tikeizu.png")));

    // These settings are shared by the whole process; left in place they would carry over into the
    // tests that run next.
    scrivo::setDocumentHost(previous);
    paths::setProgramFolderForTests(QString());
    tervan::report::resetWordOutState();
}

// The window's save dialog proposes the name it is given and asks before it
// replaces a file that exists; No leaves the dialog open.
TEST(SectionFileDialog, ASaveOverAnExistingFileAsksFirst)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("北地区のり面.DXF"));
    {
        // The block closes the file, so it is complete on disk before the dialog looks for it.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0\r\nEOF\r\n");
    }
    int questions = 0;
    QString proposedShown;
    // showFileDialog blocks, so the dialogs are driven by a timer that keeps firing inside their
    // event loops.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* top = QApplication::activeModalWidget();
        // While the question is up it is the active modal widget, in front of the file dialog, so
        // each tick deals with whichever of the two is on top.
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            ++questions;
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
        } else if (auto* dlg = qobject_cast<QFileDialog*>(top)) {
            // Later ticks can still find the file dialog open; the two conditions keep it from
            // being accepted twice.
            if (questions == 0 && proposedShown.isEmpty()) {
                proposedShown = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                // Queued so that this callback returns first. A direct accept would open the
                // question from inside the callback, which is also what has to answer it.
                QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
            }
        }
    });
    driver.start(20);
    // The proposed name has no extension. The suffix DXF completes it, and that makes it the file
    // that already exists and brings up the question.
    const QString chosen = showFileDialog(
        {true, QString(), dir.filePath(QStringLiteral("北地区のり面")), QStringLiteral("DXF ﾌｧｲﾙ (*.DXF)|*.DXF|"), QStringLiteral("DXF")},
        nullptr);
    driver.stop();
    EXPECT_EQ(proposedShown, QStringLiteral("北地区のり面"));
    EXPECT_EQ(questions, 1);
    // Only the names are compared, so the way the dialog writes the folder does not matter.
    EXPECT_EQ(QFileInfo(chosen).fileName(), QFileInfo(target).fileName());
}
