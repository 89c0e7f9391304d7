// Pictures of the anchor setting form and its explanation windows as a
// person sees them, for the documentation: written only when
// TV_SCREENSHOT_DIR names a folder (the tests never depend on pixels).

#include "anchor/entry/anchorstate.h"
#include "anchor/forms/frmanchor.h"
#include "anchor/forms/frmhosokuanchor.h"
#include "anchor/tests/anchordata_support.h"
#include "platform/msg/messagebox.h"
#include "ui/tabs.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace lumo;

namespace {

bool saveScreens(QWidget& w, const QString& folder, const QString& name)
{
    w.show();
    w.adjustSize();
    QApplication::processEvents();
    return w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

TEST(FrmAnchorScreens, TabsAndExplanationWindows)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TV_SCREENSHOT_DIR not set";
    test::AnchorDataTree tree;
    msg::ScriptedResponder boxes;
    typANCINF& rec = state().entry.pusrAnc;
    rec = DefaultAncInf();
    rec.usrCond[1].sngResFri = 0.4f;
    rec.usrCond[0].sngDSafetyFac = 2.5f;
    rec.usrCond[0].sngRndUnit = 0.5f;
    state().pintUnit = 1;
    state().entry.intSelectType = 1;
    {
        frmAnchor form;
        ASSERT_TRUE(form.load());
        // Three tendons of the free choice, as the method list offers them.
        CSelectAncList& list = form.methodList();
        for (int i = 1; i <= list.Count(); ++i) {
            const int no = list.item(i)->AncNo;
            if (no == 2 || no == 9 || no == 20)
                list.item(i)->PCTypeList()->item(1)->IsCheck = true;
        }
        form.ApplyMethodSelection(list);
        auto* tabs = form.findChild<ui::Tabs*>(QStringLiteral("SSTabAnchor"));
        for (int t = 0; t < 3; ++t) {
            tabs->setCurrentIndex(t);
            EXPECT_TRUE(saveScreens(form, folder, QStringLiteral("frmAnchor-tab%1").arg(t + 1)));
        }
    }
    rec.bytExtType = 1;
    {
        frmAnchor form;
        ASSERT_TRUE(form.load());
        EXPECT_TRUE(saveScreens(form, folder, QStringLiteral("frmAnchor-earthretaining-tab1")));
    }
    frmHosokuAncSelect a;
    frmHosokuPFsDlg b;
    frmHosokuPFs c;
    frmHosokuKouka d;
    frmHosokuDodomeAlpha e;
    for (QWidget* w : std::initializer_list<QWidget*>{&a, &b, &c, &d, &e})
        EXPECT_TRUE(saveScreens(*w, folder, w->objectName()));
    resetState();
}
