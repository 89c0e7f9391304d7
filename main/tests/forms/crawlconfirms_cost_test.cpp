// The unit-price editor's confirm on the pages the window crawl does not end
// on: the crawl presses "上書き保存" once, on the category page it leaves the
// editor with, so the machine page, the back-fill prices of a frame type
// other than the first and the GRASP base plates are each put through the
// grid check here, saved with the crawl's own confirm and read again from
// the file.

#include "main/tests/appfixture.h"
#include "main/tests/forms/crawlconfirms.h"

#include "cost/forms/frmtanka.h"
#include "cost/forms/tankakinds.h"
#include "testsupport/drivers.h"
#include "testsupport/gridinput.h"

#include <QComboBox>

using namespace tervan;

namespace {

using CostConfirms = apptest::AppFixture;

TEST_F(CostConfirms, EveryPageOfTheUnitPricesIsSavedAsItWasTyped)
{
    const testsupport::GridConfirm* confirm = apptest::crawlConfirm(QStringLiteral("frmTanka"));
    ASSERT_TRUE(confirm);
    struct Page {
        int16_t mtCode;
        int frameType; // back-fill frame type chosen, -1 none
        const char* grid;
    };
    for (const Page& page : {Page{31, -1, "sprMachine"}, Page{87, 2, "sprZabuton"}, Page{27, -1, "SpdGRBPPrice"}}) {
        SCOPED_TRACE(page.grid);
        qost::frmTanka form;
        ASSERT_TRUE(form.Prepare(QStringLiteral("Tanka.t131"), 0, -1));
        form.show();
        int entry = -1;
        for (int i = 0; i < qost::tanka::KindCount && entry < 0; ++i)
            if (form.kindCode(i) == page.mtCode)
                entry = i;
        ASSERT_GE(entry, 0);
        testsupport::find<QComboBox>(&form, "cboKind")->setCurrentIndex(entry);
        if (page.frameType >= 0)
            ASSERT_TRUE(testsupport::click(&form, QStringLiteral("OptZabuton(%1)").arg(page.frameType)));

        testsupport::setGridConfirm(QStringLiteral("frmTanka"), *confirm);
        msg::ScriptedResponder boxes;
        const testsupport::GridCheckResult r = testsupport::checkGridInput(&form, boxes);
        testsupport::setGridConfirm(QStringLiteral("frmTanka"), {});
        EXPECT_TRUE(r.confirmedGrids.contains(QStringLiteral("frmTanka/") + QLatin1String(page.grid))) << r.report();
        EXPECT_TRUE(r.findings.isEmpty()) << r.report();
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
}

} // namespace
