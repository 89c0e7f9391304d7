// The steel-part reports as an engineer reaches them through the steel result
// windows, with the library's own report back-end: the waler's list and
// report, the brackets and the pedestal through their report-choice dialogs,
// each previewed, printed and written as a document with no mark left; a
// cancel in the wait window returns to the window with the steel mode off,
// and the concrete report after it goes to the concrete driver.

#include "report_windows_support.h"

#include "../han_fixture.h"
#include "../nori_fullreport_fixture.h"

#include "reaction/forms/frmbr2.h"
#include "reaction/forms/frmbr3.h"
#include "reaction/forms/frmkhres1.h"
#include "reaction/forms/frmres1.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/report/prnrtndoc.h"
#include "reaction/steel/bracketcheck.h"
#include "reaction/steel/walercheck.h"

#include "docout/output/wordprintout.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"
#include "ui/waitwindow.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace kovo {
namespace {

using windowtrial::OutputScope;
using windowtrial::Outputs;

class SteelWindowTrial : public ::testing::Test {
protected:
    SteelWindowTrial()
    {
        paths::setProgramFolderForTests(QDir(testsupport::deliveredFolder()).absolutePath());
        typHanInf& r = st().HanInf;
        r = lib.rec;
        hantest::setSteelWaler(r);
        st().Han2Inf = lib.rec2;
        installLibraryForms();
    }
    ~SteelWindowTrial() override
    {
        uninstallLibraryForms();
        paths::setProgramFolderForTests(QString());
        mSubHanryoku::resetState();
    }
    static mSubHanryoku::ModuleState& st() { return mSubHanryoku::state(); }

    // The waler checked, angle brackets and a pedestal that pass the input
    // check.
    void steelParts()
    {
        steel::SetWalerAllowables();
        ASSERT_GT(steel::RunWalerCheck(true), 0);
        hantest::setBracketInputs(st().HanInf, false);
    }

    // The messages other than the windows' own questions on the inputs
    // (weld thickness, unmet pedestal conditions), which the default button
    // answers.
    std::string otherMessages() const
    {
        QStringList out;
        for (const msg::Message& m : responder.messages())
            if (m.buttons() == msg::vbOKOnly)
                out << m.displayText();
        return out.join(QLatin1Char('\n')).toStdString();
    }

    std::string messageTexts() const
    {
        QStringList out;
        for (const msg::Message& m : responder.messages())
            out << m.displayText();
        return out.join(QLatin1Char('\n')).toStdString();
    }

    hantest::Library lib;
    msg::ScriptedResponder responder;
};

// The layouts of each part's pages, in order.
constexpr const char* WalerForms = "O100_1.jfm O111_1.jfm O121_1.jfm O123_2.jfm O131_1.jfm O1323_1.jfm O1331_1.jfm "
                                   "O13313_1.jfm O1332.jfm O141.jfm O142_1.jfm";
constexpr const char* BracketForms = "B161.jfm B162ComT.jfm B162RA.jfm B163Com.jfm B163_2.jfm B151.jfm";
constexpr const char* PedestalForms = "KD_1.jfm KD_2.jfm KD_Syutyu3.jfm KD_Syutyu4.jfm";

void expectSteelOutputs(const Outputs& o)
{
    EXPECT_TRUE(o.previewSeen);
    EXPECT_TRUE(o.previewPage.startsWith(QStringLiteral("P.1/"))) << o.previewPage.toStdString();
    EXPECT_GT(o.printedPages, 0);
    EXPECT_EQ(o.documents.size(), 1);
    EXPECT_FALSE(o.dump.isEmpty());
    EXPECT_TRUE(o.marks.isEmpty()) << o.marks.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(o.unexpected.isEmpty()) << o.unexpected.join(QLatin1Char(' ')).toStdString();
}

TEST_F(SteelWindowTrial, WalerListAndReport)
{
    steelParts();
    OutputScope outputs;
    frmKHRes1 w;
    w.show();
    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdKHRes1"), 1, 1));
    const Outputs list = outputs.press(&w, QStringLiteral("cmdKHRES1_25"));
    expectSteelOutputs(list);
    EXPECT_EQ(list.forms.join(QLatin1Char(' ')), QStringLiteral("OI100_1.jfm OI_1.jfm"));
    const Outputs report = outputs.press(&w, QStringLiteral("cmdKHRES1_26"));
    expectSteelOutputs(report);
    EXPECT_EQ(report.forms.join(QLatin1Char(' ')), QString::fromLatin1(WalerForms));
    EXPECT_EQ(st().HaraReportMode, 0);
    EXPECT_TRUE(responder.messages().isEmpty()) << messageTexts();
}

TEST_F(SteelWindowTrial, BracketAndPedestalReportsThroughTheirChoice)
{
    steelParts();
    st().Steel.KHResSel = st().Steel.KHResRows[0];
    steel::PublishBracketInputs(st().HanInf);
    OutputScope outputs;
    {
        frmBR2 w;
        w.show();
        ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdBRRes1"), 8, 1));
        ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdBRRes1"), 12, 2));
        for (int choice : {0, 1}) {
            SCOPED_TRACE(choice);
            const Outputs o = outputs.press(&w, QStringLiteral("cmdPrintout"), true, choice);
            expectSteelOutputs(o);
            // The waler with the brackets, or the brackets alone.
            EXPECT_EQ(o.forms.join(QLatin1Char(' ')),
                      choice == 0 ? QString::fromLatin1(WalerForms) + QLatin1Char(' ') + QString::fromLatin1(BracketForms)
                                  : QString::fromLatin1(BracketForms));
            EXPECT_EQ(st().HaraReportMode, 0);
        }
        EXPECT_EQ(otherMessages(), "");
    }
    typHanInf& r = st().HanInf;
    st().Steel.KHResSel.KHres_n = 100;
    st().Steel.KHResSel.KHres_m = 150;
    r.KD_t1 = 12;
    r.KD_a = 100;
    r.KD_h1 = r.KD_h2 = r.KD_h3 = 300;
    r.KD_CalcType = 2;
    r.KD_Dr = 80;
    r.KD_G = 150;
    r.KD_D = 40;
    r.KD_u = 200;
    r.KD_t2 = 40;
    frmBR3 w;
    w.show();
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        const Outputs o = outputs.press(&w, QStringLiteral("cmdBR3_36"), true, choice);
        expectSteelOutputs(o);
        // Everything up to the pedestal, or the pedestal alone.
        EXPECT_EQ(o.forms.join(QLatin1Char(' ')),
                  choice == 0 ? QString::fromLatin1(WalerForms) + QLatin1Char(' ') + QString::fromLatin1(BracketForms)
                                    + QLatin1Char(' ') + QString::fromLatin1(PedestalForms)
                              : QString::fromLatin1(PedestalForms));
        EXPECT_EQ(st().HaraReportMode, 0);
    }
    EXPECT_EQ(otherMessages(), "");
    w.reject();
}

TEST_F(SteelWindowTrial, CancelInTheWaitWindowThenAConcreteReport)
{
    steelParts();
    OutputScope outputs;
    int yields = 0;
    bool waitSeen = false;
    PrnRtnDoc::output().setYieldHook([&] {
        if (++yields != 2)
            return;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* wait = qobject_cast<ui::WaitWindow*>(top); wait && wait->isVisible()) {
                waitSeen = true;
                wait->cancel();
            }
    });
    {
        frmKHRes1 w;
        w.show();
        ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdKHRes1"), 1, 1));
        ASSERT_TRUE(testsupport::click(&w, QStringLiteral("cmdKHRES1_26_2")));
        PrnRtnDoc::output().setYieldHook([] {});
        EXPECT_TRUE(waitSeen);
        EXPECT_TRUE(outputs.opened().isEmpty());
        EXPECT_EQ(st().HaraReportMode, 0);
        EXPECT_FALSE(st().Report.WordCancelled);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(testsupport::find<QWidget>(&w, QStringLiteral("cmdKHRES1_26_2"))->isEnabled());
        w.reject();
    }
    PrnRtnDoc::output().setYieldHook([] {});
    // A slope frame calculated in the same session afterwards (the library
    // state is not reset): its list goes to the slope-frame driver.
    fullreport::prepareBars(st());
    section::SetTekkinTable(&st().Kikaku.KoIkeiTable);
    st().HanInf = fullreport::elasticFrame(1);
    ASSERT_TRUE(mSubHanryoku::CalcHanryoku(st().HanInf));
    section::SectionEnv env = section::StateSectionEnv();
    basCalc::DesignDanmen(env);
    frmRes1 res(1);
    res.show();
    const Outputs list = outputs.press(&res, QStringLiteral("cmdRES1_16"));
    EXPECT_TRUE(list.previewSeen);
    EXPECT_GT(list.printedPages, 0);
    EXPECT_EQ(list.firstTitle, QStringLiteral("のり枠工の設計計算一覧表"));
    EXPECT_EQ(list.documents.size(), 1);
    EXPECT_TRUE(list.marks.isEmpty()) << list.marks.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(responder.messages().isEmpty()) << messageTexts();
}

} // namespace
} // namespace kovo
