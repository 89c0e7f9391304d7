// Pictures of the anchor result form with rows, its hand-over dialog and its
// sort dialog, as a person sees them: written as PNG into the folder
// TV_SCREENSHOT_DIR names (the screenshots target of the build).

#include "anchor/tests/forms/cdlgresult_support.h"

#include <QDir>
#include <QPixmap>

using namespace lumo;

namespace {
class ResultFormScreenshots : public lumo::test::ResultFormFixture {};
} // namespace

TEST_F(ResultFormScreenshots, RowsHandOverAndSort)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
    state().criteria.pusrM3.sngLow = 1.5f;
    cdlgResult dlg;
    dlg.show();
    ASSERT_TRUE(mark(dlg, 2));
    testsupport::typeCell(&dlg, QStringLiteral("sprRes"), ResultTable::ColFreeLen, 2, QStringLiteral("3.5"));
    EXPECT_TRUE(dlg.grab().save(QDir(folder).filePath(QStringLiteral("cdlgResult.png"))));

    cdlgOppCal opp(basHandover::HandoverDataOf(1, state().entry.pusrAnc), 1, &dlg);
    opp.show();
    EXPECT_TRUE(opp.grab().save(QDir(folder).filePath(QStringLiteral("cdlgOppCal.png"))));

    cdlgSort sort({}, &dlg);
    sort.show();
    EXPECT_TRUE(sort.grab().save(QDir(folder).filePath(QStringLiteral("cdlgSort.png"))));
}
