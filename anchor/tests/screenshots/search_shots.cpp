// Pictures of the method search form, both pages and the dialogs its
// buttons open, as a person sees them: written as PNG into the folder
// TV_SCREENSHOT_DIR names (the screenshots target of the build).

#include "anchor/tests/forms/frmselectanchorlist_support.h"

#include "anchor/forms/usrctrlancselect.h"

#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace lumo;
using namespace lumo::test;

TEST(SearchFormScreenshots, BothPagesAndTheirDialogs)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
    SearchRun run;
    run.run([&](frmSelectAnchorList& form) {
        testsupport::click(&form, QStringLiteral("ChkTeityakuguType(0)"));
        testsupport::click(&form, QStringLiteral("ChkKataType(0)"));
        form.grab().save(QDir(folder).filePath(QStringLiteral("frmSelectAnchorList-page1.png")));
        testsupport::click(&form, QStringLiteral("CmdBackNext(1)"));
        testsupport::clickCell(&form, QStringLiteral("SprdAncSelect"), UserCtrlAncSelect::ColCheck, 1);
        testsupport::clickCell(&form, QStringLiteral("SprdAncSelect"), UserCtrlAncSelect::ColCheck, 3);
        testsupport::ModalAnswer description([&](QWidget* d) {
            d->grab().save(QDir(folder).filePath(d->objectName() + QStringLiteral(".png")));
            d->close();
        });
        testsupport::clickCell(&form, QStringLiteral("SprdAncSelect"), UserCtrlAncSelect::ColButton, 7);
        form.grab().save(QDir(folder).filePath(QStringLiteral("frmSelectAnchorList-page2.png")));
        testsupport::click(&form, QStringLiteral("CmdBackNext(0)"));
        for (const char* button : {"VmFlatBtn1", "VmFlatBtn2", "VmFlatBtn3", "VmFlatBtn5", "CmdJyoukenTable"}) {
            // The explanation dialogs and the condition table as they open.
            testsupport::ModalAnswer dialog([&](QWidget* d) {
                d->grab().save(QDir(folder).filePath(d->objectName() + QStringLiteral(".png")));
                d->close();
            });
            testsupport::click(&form, QString::fromUtf8(button));
        }
    });
}

