// The result form's report buttons as a person uses them: the list printed
// to a PDF file, and the report preview through the report dialog with both
// parts, paging to the first calculation page.

#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cdlgpreview.h"
#include "anchor/forms/cdlgresult.h"
#include "testsupport/drivers.h"
#include "ui/pageview.h"
#include "ui/reportprinter.h"
#include "../report_support.h"

#include <QFileInfo>
#include <QLabel>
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
