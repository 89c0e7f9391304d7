// "反力体報告書出力" of the installation-range window after a real automatic
// design on the demo section: the ticked range's structure is calculated by
// the reaction-structure library, its result window opens with the design's
// bars ticked, and its report comes out through the library's own report
// back-end (preview, print, document with no mark left).

#include "demoproject_fixture.h"

#include "reaction/tests/forms/report_windows_support.h"

#include "main/app/autodesignsession.h"
#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/autodesign/patternpricing.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/frmhanrept.h"
#include "cost/forms/costformshost.h"
#include "platform/msg/messagebox.h"
#include "reaction/entry/clshanryoku.h"
#include "reaction/forms/kovoformshost.h"
#include "testsupport/drivers.h"

#include <QAction>
#include <QApplication>
#include <QFile>

using namespace tervan;
using namespace tervan::app;

namespace {

class HanReptReactionReport : public apptest::DemoProjectFixture {
protected:
    void SetUp() override
    {
        DemoProjectFixture::SetUp();
        kovo::installLibraryForms();
    }
    void TearDown() override
    {
        kovo::uninstallLibraryForms();
        DemoProjectFixture::TearDown();
    }
};

std::string boxTexts(const msg::ScriptedResponder& r)
{
    QStringList out;
    for (const msg::Message& m : r.messages())
        out << m.displayText();
    return out.join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST_F(HanReptReactionReport, RangeReportOpensTheResultWindowAndItsReportComesOut)
{
    frmMainMenu main;
    coordinate_INPUT* w = openSection(main);
    ASSERT_NE(w, nullptr);

    prj::ProjectData& p = prj::project();
    setDemoConditions(p);
    AutoDesignSession session(p, appState(), *w);
    session.engine().ExecAutoCalc();
    autodesign::PriceResultRows();
    ASSERT_TRUE(boxes.messages().isEmpty()) << boxTexts(boxes);

    int k = 4;
    ASSERT_EQ(p.AutoResults.AutoKekka[size_t(k)].ErrNo, 0);
    p.AutoResults.SkipDorEred = 1;
    w->Index_Set(k);
    autodesign::HanryokuAuto& han = session.hanryoku();
    ASSERT_GE(han.rangesInUse().size(), 1u);

    HanReptData data;
    data.settiHanni = &han.SettiHanni();
    data.ancJoyList = &han.AncJoyList();
    data.kekkaIndex = session.engine().KekkaIndex;
    data.noriAngle = session.engine().Layout.NoriAngle;
    data.toritukeAngle = session.engine().Layout.ToritukeAngle;
    // The range window's hand-over as the automatic-design button wires it.
    HanReptHost host;
    host.hanryoku = appState().gHanryoku.get();
    host.pagino = &appState().gPagino;
    host.reportRange = [](kovo::typHanInf& hanInf, const QString& bar, kovo::DataContener& c,
                          pagino::PaginoData* drawing) {
        if (auto* hanryoku = appState().gHanryoku.get())
            hanryoku->ExecCalcFromAuto(hanInf, bar, c, drawing);
    };

    kovo::windowtrial::OutputScope outputs;
    QString resultWindow;
    kovo::windowtrial::Outputs report;
    {
        testsupport::ModalAnswer range([&](QWidget* dlg) {
            ASSERT_TRUE(qobject_cast<frmHanRept*>(dlg));
            ASSERT_TRUE(testsupport::find<QWidget>(dlg, QStringLiteral("CmdHanReportOut"))->isEnabled());
            testsupport::ModalAnswer result([&](QWidget* res) {
                resultWindow = res->objectName();
                const QString prefix = resultWindow == QStringLiteral("frmResSec") ? QStringLiteral("cmdnijibutton")
                                                                                    : QStringLiteral("cmdRES1_17");
                report = outputs.press(res, prefix);
                static_cast<QDialog*>(res)->reject();
            });
            testsupport::click(dlg, "CmdHanReportOut");
            EXPECT_TRUE(result.answered());
            static_cast<QDialog*>(dlg)->reject();
        });
        ShowHanRept(&main, p, k, data, host);
        EXPECT_TRUE(range.answered());
    }
    // The demo's structure is a precast plate: the product window, its
    // standard ticked from the range, so the report is there at once.
    EXPECT_EQ(resultWindow, QStringLiteral("frmResSec"));
    EXPECT_TRUE(report.previewSeen);
    EXPECT_TRUE(report.previewPage.startsWith(QStringLiteral("P.1/"))) << report.previewPage.toStdString();
    EXPECT_GT(report.printedPages, 0);
    EXPECT_EQ(report.firstForm, QStringLiteral("Niji.jfm"));
    EXPECT_EQ(report.firstTitle, QStringLiteral("PUC受圧板の設計計算報告書"));
    EXPECT_EQ(report.documents.size(), 1);
    EXPECT_TRUE(report.marks.isEmpty()) << report.marks.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(report.unexpected.isEmpty()) << report.unexpected.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(boxes.messages().isEmpty()) << boxTexts(boxes);
}
