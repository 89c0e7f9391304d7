// The result form's report buttons as a person uses them: the list printed
// to a PDF file, and the report preview through the report dialog with both
// parts, paging to the first calculation page.

#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cdlglength.h"
#include "anchor/forms/cdlgpreview.h"
#include "anchor/forms/cdlgresult.h"
#include "testsupport/drivers.h"
#include "ui/pageview.h"
#include "ui/reportprinter.h"
#include "../report_support.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace lumo;
using namespace lumo::reporttest;

TEST(ReportResultForm, ListPrintAndReportPreview)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    ASSERT_GT(f.calculate({{1, 6, 0}, {1, 1, 0}}), 0);
    state().entry.intSelectType = 0;
    state().entry.intFreeLenInCount = f.anc.intGPlateNum;
    state().entry.PosCheckNo = 1;
    cdlgResult form;
    ASSERT_NE(form.Tag(), "END");
    form.show();
    if (form.markedRow() < 1)
        ASSERT_TRUE(testsupport::clickCell(&form, "sprRes", 1, 1));

    QTemporaryDir dir;
    form.printer().setOutputFile(dir.filePath("list.pdf"));
    ASSERT_TRUE(testsupport::click(&form, "cmdList"));
    EXPECT_EQ(form.printer().printedPages(), 1);
    EXPECT_GT(QFileInfo(dir.filePath("list.pdf")).size(), 1000);

    // Report preview: the dialog with both parts, then the preview paged to
    // the first calculation page.
    QStringList seen;
    std::unique_ptr<testsupport::ModalAnswer> previewAnswer;
    testsupport::ModalAnswer dialogAnswer([&](QWidget* dialog) {
        seen << dialog->windowTitle();
        testsupport::click(dialog, "CheckAncReport");
        previewAnswer = std::make_unique<testsupport::ModalAnswer>([&](QWidget* preview) {
            seen << preview->windowTitle();
            auto* p = static_cast<cdlgPreview*>(preview);
            testsupport::click(preview, "cmdNext");
            testsupport::click(preview, "cmdNext");
            seen << testsupport::find<QLabel>(preview, "lblPage")->text();
            seen << (formsOf(p->view().page()).contains("共通A.jfm") ? "cover" : "no cover");
            testsupport::click(preview, "cmdClose");
        });
        testsupport::click(dialog, "OKButton");
    });
    ASSERT_TRUE(testsupport::click(&form, "cmdReportPre"));
    EXPECT_EQ(seen, QStringList({"報告書出力", "印刷プレビュー", "P.3", "cover"}));
    EXPECT_TRUE(f.responder.messages().isEmpty());
    EXPECT_TRUE(form.isVisible());
}

namespace {

// The report dialog's free-length column and the ticks as shown.
struct LengthDialogShown {
    bool laTicked = false;
    QString la;
    bool freeTicked = false;
    QStringList free;
    QString firstLength; // "アンカー長(m)" of stage 1
};

LengthDialogShown readLengthDialog(QWidget* dialog)
{
    LengthDialogShown s;
    s.laTicked = testsupport::find<QCheckBox>(dialog, "chkOut(0)")->isChecked();
    s.la = testsupport::find<QLineEdit>(dialog, "imTxtLa")->text().trimmed();
    s.freeTicked = testsupport::find<QCheckBox>(dialog, "chkOut(1)")->isChecked();
    const grid::SheetModel& sheet = static_cast<cdlgLength*>(dialog)->sheet();
    for (int r = 1; r <= sheet.rowCount(); ++r)
        s.free << sheet.text(1, r);
    s.firstLength = sheet.text(2, 1);
    return s;
}

} // namespace

// The free length typed in the result table is where the report dialog
// starts for that result (every stage, ticked); what the user then types in
// the dialog (a stage's free length, a given La) is there again for the
// print after the preview and for the document output after the print, and
// the print uses it.
TEST(ReportResultForm, TheReportDialogKeepsWhatWasTypedForTheResult)
{
    ReportFixture f;
    ASSERT_TRUE(f.ok());
    ASSERT_GT(f.calculate({{1, 6, 0}, {1, 1, 0}}), 0);
    state().entry.intSelectType = 1;
    state().entry.intFreeLenInCount = f.anc.intGPlateNum;
    state().entry.PosCheckNo = 1;
    cdlgResult form;
    ASSERT_NE(form.Tag(), "END");
    form.show();
    if (form.markedRow() < 1)
        ASSERT_TRUE(testsupport::clickCell(&form, "sprRes", 1, 1));
    ASSERT_TRUE(testsupport::typeCell(&form, "sprRes", 9, 1, "8"));
    ASSERT_GE(f.anc.intGPlateNum, 2);

    // Preview: the dialog offers Lf 8 in every stage; stage 2 becomes 6.5
    // and La is given as 9.0.
    LengthDialogShown first;
    double calcLa = 0;
    std::unique_ptr<testsupport::ModalAnswer> previewAnswer;
    {
        testsupport::ModalAnswer dialogAnswer([&](QWidget* dialog) {
            first = readLengthDialog(dialog);
            calcLa = testsupport::find<QLabel>(dialog, "lblValue(4)")->text().trimmed().toDouble();
            testsupport::typeCell(dialog, "vaSpread1", 1, 2, "6.5");
            testsupport::click(dialog, "chkOut(0)");
            testsupport::enter(dialog, "imTxtLa", "9.0");
            previewAnswer = std::make_unique<testsupport::ModalAnswer>(
                [](QWidget* preview) { testsupport::click(preview, "cmdClose"); });
            testsupport::click(dialog, "OKButton");
        });
        ASSERT_TRUE(testsupport::click(&form, "cmdReportPre"));
        ASSERT_TRUE(dialogAnswer.answered());
        ASSERT_TRUE(previewAnswer->answered());
    }
    QStringList offered;
    for (int i = 0; i < f.anc.intGPlateNum; ++i)
        offered << QStringLiteral("8.00");
    EXPECT_TRUE(first.freeTicked);
    EXPECT_EQ(first.free, offered);
    ASSERT_GT(calcLa, 0);
    EXPECT_EQ(first.firstLength, QString::number(calcLa + 8, 'f', 2));
    EXPECT_FALSE(first.laTicked);

    // Print: the dialog shows what was typed for the preview.
    QStringList typed = offered;
    typed[1] = QStringLiteral("6.50");
    LengthDialogShown second;
    QTemporaryDir dir;
    {
        testsupport::ModalAnswer dialogAnswer([&](QWidget* dialog) {
            second = readLengthDialog(dialog);
            static_cast<cdlgLength*>(dialog)->printer().setOutputFile(dir.filePath("report.pdf"));
            testsupport::click(dialog, "OKButton");
        });
        ASSERT_TRUE(testsupport::click(&form, "cmdReport"));
        ASSERT_TRUE(dialogAnswer.answered());
    }
    EXPECT_TRUE(second.freeTicked);
    EXPECT_EQ(second.free, typed);
    EXPECT_EQ(second.firstLength, QStringLiteral("17.00")) << "La 9.0 given + Lf 8";
    EXPECT_TRUE(second.laTicked);
    EXPECT_EQ(second.la, QStringLiteral("9.0"));
    const ReportState& printed = state().report;
    ASSERT_EQ(printed.intFreeLenGiven, 1);
    ASSERT_GE(printed.usrFreeLen.size(), size_t(2));
    EXPECT_FLOAT_EQ(printed.usrFreeLen[1].sngFreeLen, 6.5f);
    EXPECT_FLOAT_EQ(printed.usrFreeLen[1].sngAncLen, 15.5f);
    EXPECT_EQ(printed.intLaGiven, 1);
    EXPECT_FLOAT_EQ(printed.sngLaGiven, 9.0f);

    // The document output's dialog, after the print: the same, and 閉じる.
    LengthDialogShown third;
    {
        testsupport::ModalAnswer dialogAnswer([&](QWidget* dialog) {
            third = readLengthDialog(dialog);
            testsupport::click(dialog, "CancelButton");
        });
        ASSERT_TRUE(testsupport::click(&form, "CmdHoukokuWD"));
        ASSERT_TRUE(dialogAnswer.answered());
    }
    EXPECT_EQ(third.free, typed);
    EXPECT_TRUE(third.laTicked);
    EXPECT_EQ(third.la, QStringLiteral("9.0"));
    EXPECT_TRUE(f.responder.messages().isEmpty());
}
