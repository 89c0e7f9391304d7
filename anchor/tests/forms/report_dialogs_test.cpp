// The report output dialog and the preview window offscreen, on real results
// of the delivered catalogue: the report parts, La and free lengths with their
// checks, what the dialog leaves for the report, paging, scales and printing.
// With TV_SCREENSHOT_DIR set, both windows are saved as PNG files.

#include "anchor/calc/calcstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cdlglength.h"
#include "anchor/forms/cdlgpreview.h"
#include "anchor/report/reportframe.h"
#include "platform/grid/sheetmodel.h"
#include "testsupport/drivers.h"
#include "ui/pageview.h"
#include "ui/reportprinter.h"
#include "../report_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::reporttest;
using testsupport::click;
using testsupport::find;

namespace {

// Pages of the report of a KTB result with both parts: two description
// pages, the length table, the bond and body length page and the load-body
// page of the larger tendon the calculation took.
constexpr int kKtbReportPages = 8;

void dialogScreenshot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

class ReportDialogs : public ::testing::Test {
protected:
    ReportFixture f;
    int previews = 0;

    void SetUp() override
    {
        ASSERT_TRUE(f.ok());
        state().entry.intSelectType = 0;
        state().entry.intFreeLenInCount = f.anc.intGPlateNum;
        state().report.intOutMode = basReport::OutPreview;
        state().criteria.pusrM2 = {3.0f, 10.0f};
        state().criteria.pusrM3 = {4.0f, 30.0f};
    }
    // The dialog with its preview replaced by a counter.
    std::unique_ptr<cdlgLength> dialog(int16_t wordFlag = 0)
    {
        auto d = std::make_unique<cdlgLength>(wordFlag);
        d->showPreview = [this](QWidget*) { ++previews; };
        d->show();
        return d;
    }
    QStringList messageTexts() const
    {
        QStringList out;
        for (const auto& m : f.responder.messages())
            out << m.text;
        return out;
    }
};

void pressEnter(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

} // namespace

TEST_F(ReportDialogs, LengthDialogLeavesThePartsAndPreviews)
{
    ASSERT_GT(f.calculate({{1, 6, 0}}), 0);
    auto d = dialog();
    EXPECT_EQ(d->windowTitle(), "報告書出力");
    EXPECT_EQ(find<QPushButton>(d.get(), "OKButton")->text(), "プレビュー");
    EXPECT_TRUE(find<QCheckBox>(d.get(), "CheckCalcReport")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(d.get(), "CheckAncReport")->isChecked());
    EXPECT_TRUE(find<QLabel>(d.get(), "lblLab")->isVisibleTo(d.get())); // KTB shows lab
    EXPECT_EQ(find<QLabel>(d.get(), "lblUnit(3)")->text(), "(tf/本)");
    dialogScreenshot(d.get(), "anchor_report_dialog");
    click(d.get(), "CheckAncReport");
    click(d.get(), "OKButton");
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(state().entry.intOutTendonDoc, 1);
    EXPECT_EQ(state().entry.intOutCalcReport, 1);
    EXPECT_EQ(state().entry.intPreviewKind, 1);
    EXPECT_EQ(state().report.intReportPages, kKtbReportPages);
    EXPECT_EQ(state().report.intLaGiven, 0);
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(ReportDialogs, LengthDialogRefusesAnOutputWithoutParts)
{
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    auto d = dialog();
    click(d.get(), "CheckCalcReport");
    click(d.get(), "OKButton");
    EXPECT_EQ(messageTexts(), QStringList({"出力する報告書にチェックを付けてください。"}));
    EXPECT_EQ(previews, 0);
    EXPECT_TRUE(d->isVisible());

    // Selection type 1: no parts to choose, the calculation chapters only.
    d.reset();
    state().entry.intSelectType = 1;
    d = dialog();
    EXPECT_FALSE(find<QCheckBox>(d.get(), "CheckCalcReport")->isVisibleTo(d.get()));
    click(d.get(), "OKButton");
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(state().entry.intOutTendonDoc, 0);
    EXPECT_EQ(state().entry.intOutCalcReport, 1);
}

TEST_F(ReportDialogs, GivenLaIsCheckedAndPrinted)
{
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    auto d = dialog();
    click(d.get(), "chkOut(0)");
    testsupport::enter(d.get(), "imTxtLa", "abc");
    ASSERT_EQ(f.responder.messages().size(), 1);
    EXPECT_TRUE(f.responder.messages()[0].text.startsWith("アンカー体長に数値以外の文字が入力されました。"));
    const float calcLa = state().calc.usrCalInf[0].usrLa.sngLaFin;
    EXPECT_EQ(find<QLineEdit>(d.get(), "imTxtLa")->text().trimmed(), QString::number(calcLa, 'f', 1));

    f.responder.clear();
    testsupport::enter(d.get(), "imTxtLa", "50");
    ASSERT_EQ(f.responder.messages().size(), 1);
    EXPECT_EQ(f.responder.messages()[0].title, "アンカー体長情報");
    EXPECT_TRUE(f.responder.messages()[0].text.startsWith("アンカー体長の制限の範囲を超えています"));
    click(d.get(), "OKButton");
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(state().report.intLaGiven, 1);
    EXPECT_FLOAT_EQ(state().report.sngLaGiven, 50.0f);
    EXPECT_FLOAT_EQ(state().report.sngReportLa, 50.0f); // the count run prepared the report's La
    // The calculation record keeps its own La.
    EXPECT_FLOAT_EQ(state().calc.usrCalInf[0].usrLa.sngLaFin, calcLa);
}

TEST_F(ReportDialogs, FreeLengthsPerStage)
{
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    const float la = state().calc.usrCalInf[0].usrLa.sngLaFin;
    auto d = dialog();
    grid::SheetModel& s = d->sheet();
    ASSERT_EQ(s.rowCount(), 2);
    click(d.get(), "chkOut(1)");
    testsupport::typeCell(d.get(), "vaSpread1", 1, 1, "5");
    EXPECT_EQ(s.text(2, 1), QString::number(la + 5, 'f', 2));
    testsupport::typeCell(d.get(), "vaSpread1", 1, 2, "0");
    EXPECT_EQ(s.text(2, 2), "");
    click(d.get(), "OKButton");
    EXPECT_EQ(messageTexts(), QStringList({"アンカー自由長を入力して下さい。"}));

    // A free length outside the limits is red and asks once before the output.
    f.responder.clear();
    testsupport::typeCell(d.get(), "vaSpread1", 1, 2, "35");
    EXPECT_EQ(s.cell(1, 2).foreColor, 255u);
    f.responder.queue(msg::vbNo);
    click(d.get(), "OKButton");
    ASSERT_EQ(f.responder.messages().size(), 1);
    EXPECT_EQ(f.responder.messages()[0].title, "確認");
    EXPECT_EQ(previews, 0);
    f.responder.queue(msg::vbYes);
    click(d.get(), "OKButton");
    EXPECT_EQ(previews, 1);
    const ReportState& r = state().report;
    ASSERT_EQ(r.intFreeLenGiven, 1);
    ASSERT_EQ(r.usrFreeLen.size(), 2u);
    EXPECT_EQ(r.usrFreeLen[1].intStage, 2);
    EXPECT_FLOAT_EQ(r.usrFreeLen[1].sngFreeLen, 35.0f);
    EXPECT_FLOAT_EQ(r.usrFreeLen[1].sngAncLen, la + 35.0f);
}

// Keys sent to the free-length grid as fast as a keyboard macro sends them:
// straight after the click, before the editor the first one opens has the
// focus, Enter last.
void typeFast(QWidget* grid, const QString& keys)
{
    for (QChar c : keys) {
        const int key = c == QLatin1Char('.') ? int(Qt::Key_Period)
                        : c == QLatin1Char('-') ? int(Qt::Key_Minus)
                                                : int(Qt::Key_0) + (c.unicode() - u'0');
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(grid, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(grid, &up);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(grid, &enter);
    QApplication::processEvents();
}

// What is typed fast lands whole in the clicked free-length cell, the first
// entry after the dialog opened too; keys typed on a locked anchor-length
// cell type nowhere and leave that cell the active one.
TEST_F(ReportDialogs, FastTypedFreeLengthsLandWholeInTheClickedCell)
{
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    const float la = state().calc.usrCalInf[0].usrLa.sngLaFin;
    auto d = dialog();
    QApplication::setActiveWindow(d.get());
    grid::SheetModel& s = d->sheet();
    auto* grid = find<QWidget>(d.get(), "vaSpread1");
    click(d.get(), "chkOut(1)");
    const struct {
        int col, row;
        const char* typed;
        const char* kept;
    } cases[] = {
        {1, 1, "15.5", "15.50"},
        {1, 2, "0.07", "0.07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(testsupport::clickCell(d.get(), "vaSpread1", c.col, c.row));
        typeFast(grid, QString::fromLatin1(c.typed));
        EXPECT_EQ(s.text(c.col, c.row), QString::fromLatin1(c.kept));
        EXPECT_EQ(s.activeColumn(), c.col);
        EXPECT_EQ(s.activeRow(), c.row);
    }
    EXPECT_EQ(s.text(1, 1), "15.50");
    EXPECT_EQ(s.text(2, 1), QString::number(la + 15.5, 'f', 2));
    EXPECT_EQ(s.text(1, 2), "0.07");
    EXPECT_TRUE(f.responder.messages().isEmpty());
}

TEST_F(ReportDialogs, HandedInFreeLengthsFillTheGridAndSslResultsTakeNoLa)
{
    ASSERT_GT(f.calculate({{1, 15, 0}}), 0);
    state().entry.dblFreeLen[0] = 3.5;
    state().entry.dblFreeLen[1] = 4.0;
    state().entry.intFreeLenInFlag = 1;
    auto d = dialog();
    EXPECT_TRUE(find<QCheckBox>(d.get(), "chkOut(1)")->isChecked());
    EXPECT_EQ(d->sheet().text(1, 1), "3.50");
    EXPECT_EQ(state().entry.intFreeLenInFlag, 0);
    EXPECT_FALSE(find<QCheckBox>(d.get(), "chkOut(0)")->isEnabled());

    // Handed-in free lengths of another stage count: the grid takes their
    // number of rows and the dialog works with La 0; the calculation record
    // keeps its La.
    d.reset();
    const float la = state().calc.usrCalInf[0].usrLa.sngLaFin;
    state().entry.intFreeLenInCount = 3;
    d = dialog();
    EXPECT_EQ(d->sheet().rowCount(), 3);
    EXPECT_EQ(find<QLabel>(d.get(), "lblValue(4)")->text().trimmed(), "0.0");
    EXPECT_FLOAT_EQ(state().calc.usrCalInf[0].usrLa.sngLaFin, la);
}

TEST_F(ReportDialogs, LengthDialogPrintsToThePrinter)
{
    ASSERT_GT(f.calculate({{1, 6, 0}}), 0);
    state().report.intOutMode = basReport::OutPrint;
    QTemporaryDir dir;
    auto d = dialog();
    EXPECT_EQ(find<QPushButton>(d.get(), "OKButton")->text(), "印刷");
    d->printer().setOutputFile(dir.filePath("report.pdf"));
    click(d.get(), "CheckAncReport");
    click(d.get(), "OKButton");
    EXPECT_EQ(d->printer().printedPages(), kKtbReportPages);
    EXPECT_GT(QFileInfo(dir.filePath("report.pdf")).size(), 1000);
    EXPECT_TRUE(f.responder.messages().isEmpty());
}

TEST_F(ReportDialogs, PreviewPagesScalesAndPrint)
{
    ASSERT_GT(f.calculate({{1, 6, 0}}), 0);
    state().entry.intOutTendonDoc = 1;
    state().entry.intOutCalcReport = 1;
    state().entry.intPreviewKind = 1;
    state().entry.PrintPageNo = true;
    cdlgPreview p;
    p.resize(900, 1100);
    p.show();
    EXPECT_EQ(p.lastPage(), kKtbReportPages);
    EXPECT_FALSE(find<QPushButton>(&p, "cmdPre")->isEnabled());
    EXPECT_EQ(formsOf(p.view().page()), QStringList({"PG.jfm", "R_KTB.jfm"}));
    click(&p, "cmdNext");
    click(&p, "cmdNext");
    EXPECT_EQ(p.currentPage(), 3);
    EXPECT_EQ(find<QLabel>(&p, "lblPage")->text(), "P.3");
    EXPECT_TRUE(formsOf(p.view().page()).contains("共通A.jfm"));
    dialogScreenshot(&p, "anchor_report_preview");
    while (find<QPushButton>(&p, "cmdNext")->isEnabled())
        click(&p, "cmdNext");
    EXPECT_EQ(p.currentPage(), kKtbReportPages);

    // Typed scales: "150%" and "150" are taken, "5" and "abc" refused.
    auto* combo = find<QComboBox>(&p, "cboScale");
    struct Typed {
        const char* text;
        int scale;
        const char* message;
    };
    for (const Typed& t : {Typed{"150%", 150, ""}, Typed{"120", 120, ""}, Typed{"5", 120, "倍率に範囲外の数値が入力されました。"},
                           Typed{"abc", 120, "倍率に数値以外の文字が入力されました。"}}) {
        f.responder.clear();
        combo->setEditText(QString::fromUtf8(t.text));
        pressEnter(combo->lineEdit());
        EXPECT_EQ(state().entry.intScale, t.scale) << t.text;
        EXPECT_EQ(p.view().zoom(), t.scale) << t.text;
        if (*t.message) {
            ASSERT_EQ(f.responder.messages().size(), 1) << t.text;
            EXPECT_TRUE(f.responder.messages()[0].text.startsWith(QString::fromUtf8(t.message))) << t.text;
        } else {
            EXPECT_TRUE(f.responder.messages().isEmpty()) << t.text;
        }
    }

    // A click on the page goes to 100 % and back to the remembered scale.
    emit p.view().clicked();
    EXPECT_EQ(state().entry.intScale, 100);
    emit p.view().clicked();
    EXPECT_EQ(state().entry.intScale, 120);

    // Printing prints the whole report and returns to the page and scale.
    QTemporaryDir dir;
    p.printer().setOutputFile(dir.filePath("preview.pdf"));
    click(&p, "cmdPrt");
    EXPECT_EQ(p.printer().printedPages(), kKtbReportPages);
    EXPECT_EQ(p.currentPage(), kKtbReportPages);
    EXPECT_EQ(state().entry.intScale, 120);
    EXPECT_EQ(state().report.intOutMode, basReport::OutPreview);
}

TEST_F(ReportDialogs, OnePageListPreview)
{
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    state().entry.intPreviewKind = 0;
    cdlgPreview p;
    p.show();
    EXPECT_EQ(p.lastPage(), 1);
    EXPECT_FALSE(find<QPushButton>(&p, "cmdPre")->isEnabled());
    EXPECT_FALSE(find<QPushButton>(&p, "cmdNext")->isEnabled());
    EXPECT_EQ(find<QLabel>(&p, "lblPage")->text(), "P.1");
    EXPECT_EQ(fieldValue(p.view().page(), "共通A.jfm", "TITLE"), "アンカーの設計計算一覧表");
}

TEST_F(ReportDialogs, NoteOnTheTendonSelectionDocument)
{
    ASSERT_GT(f.calculate({{1, 1, 0}}), 0);
    auto d = dialog();
    QString text;
    testsupport::ModalAnswer answer([&](QWidget* note) {
        text = find<QLabel>(note, "Label1")->text();
        click(note, "cmdClose");
    });
    ASSERT_TRUE(click(d.get(), "VmFlatBtn"));
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(text.startsWith("ここでは、テンドン選定書が出力されますが")) << qPrintable(text);
    EXPECT_TRUE(d->isVisible());
}
