// The road from the anchor result to a printed reaction-structure report, as
// an engineer takes it in the program: "代入" on the anchor result hands Td
// and the plate over, "反力体計算" opens the library's calculation dialog of
// the kind, "計算" its result window, and the report comes out of the
// library's own back-end. The numbers on the printed page are compared with
// the record the calculation left.

#include "main/tests/forms/anchorcalc_support.h"
#include "main/tests/forms/reactionstructure_support.h"

#include "main/app/frmmainmenu.h"
#include "main/forms/frmanchorcalc.h"
#include "common/vb/vbformat.h"
#include "platform/msg/messagebox.h"
#include "reaction/forms/frmcalc6.h"
#include "reaction/forms/frmcalcframe.h"
#include "reaction/forms/frmcalcgrasp.h"
#include "reaction/forms/frmres1.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/result/res1session.h"
#include "reaction/state/modulestate.h"
#include "reaction/tests/forms/report_windows_support.h"
#include "testsupport/drivers.h"
#include "ui/tabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QTabBar>

#include <algorithm>
#include <optional>

using namespace tervan;
using namespace tervan::anchorcalctest;

namespace {

// Three stages, 2.5 m spacing, 20 degrees, Td 150.5 kN, a 12 mm plate of
// 150 mm with a 38 mm hole and a 50 mm nut.
const QByteArray RoadHandOver = "3,2.5,20,150.5,12,150,38,50\r\n";

// A reaction structure of the kind with every input its check asks for, by
// allowable stresses, no reduction of Td, Td' still 0 (as a new project has
// it): the hand-over sets Td alone.
void prepareRoadStructure(kovo::typHanInf& r, int16_t kind)
{
    tervan::apptest::prepareCompleteStructure(r, kind, 0);
}

class ReactionRoad : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        kovo::installLibraryForms();
        prj::ProjectData& p = prj::project();
        apptest::completeAutoDesignSettings(p);
        completeLayout(p.gAncInf);
        p.gAncInf.strDistName = QStringLiteral("北地区");
        p.gAncInf.strLineName = QStringLiteral("No.7");
    }
    void TearDown() override
    {
        kovo::uninstallLibraryForms();
        AppFixture::TearDown();
    }

    // "アンカー工計算" with the result form handing the anchor over; whatever
    // the calculation dialog of the reaction structure then shows is given
    // to atCalc.
    void handOverAndCalculate(app::frmMainMenu& w, const std::function<void(QWidget*)>& atCalc)
    {
        windows.script = {{2, 1, RoadHandOver}};
        bool calcSeen = false;
        testsupport::ModalAnswer anchorCalc([&](QWidget* d) {
            // The reaction-structure dialog comes up once the anchor dialog
            // has closed.
            reaction.emplace([&](QWidget* calc) {
                calcSeen = true;
                atCalc(calc);
            });
            testsupport::click(d, "cmdButton_2");
        });
        ASSERT_TRUE(testsupport::click(&w, "cmdAnchor_2"));
        EXPECT_TRUE(anchorCalc.answered());
        EXPECT_TRUE(calcSeen);
        reaction.reset();
    }

    msg::ScriptedResponder boxes;
    ScriptedAnchorWindows windows;
    RecordingHost host;
    std::optional<testsupport::ModalAnswer> reaction;
};

std::string roadBoxTexts(const msg::ScriptedResponder& r)
{
    QStringList out;
    for (const msg::Message& m : r.messages())
        out << m.displayText();
    return out.join(QLatin1Char('\n')).toStdString();
}

// The fields of the first printed block whose layout starts with stem.
QMap<QString, QString> roadPrintedFields(const QList<::report::Page>& pages, const QString& stem)
{
    QMap<QString, QString> out;
    for (const ::report::Page& p : pages)
        for (const ::report::PageBlock& b : p.blocks)
            if (b.form.startsWith(stem) || b.layoutName.startsWith(stem)) {
                for (const ::report::BlockField& f : b.fields)
                    if (f.filled)
                        out.insert(f.name, f.value.trimmed());
                return out;
            }
    return out;
}

// Ticks the first passing candidate of every tab of the result window (of
// its one grid when one section serves both directions and no tabs show).
void roadTickCandidates(kovo::frmRes1& res)
{
    auto* tabs = testsupport::find<QTabBar>(&res, QStringLiteral("tabRES1_9"));
    ASSERT_TRUE(tabs);
    const int shown = std::max(1, int(tabs->count()));
    for (int tab = 0; tab < shown; ++tab) {
        if (tabs->count() > 0)
            tabs->setCurrentIndex(tab);
        const int g = res.session().shownGrid();
        const int overall = kovo::mSubHanryoku::state().HanInf.Type_Haikin ? kovo::result::DoubleOverallCol
                                                                            : kovo::result::SingleOverallCol;
        int row = 0;
        for (int k = 1; k <= res.session().grid(g).rowCount() && row == 0; ++k) {
            const QString judge = res.session().grid(g).text(overall, k);
            if (!judge.isEmpty() && judge != QStringLiteral("0"))
                row = k;
        }
        ASSERT_GT(row, 0) << "no passing candidate on tab " << tab;
        ASSERT_TRUE(testsupport::clickCell(&res, QStringLiteral("grdRes1_%1").arg(g), 1, row));
    }
}

} // namespace

// The sprayed frame: the dialog shows Td and Td', the bearing tab its
// stress and verdict, the result window Td, and the report's bearing page
// prints the calculated Aa, sigma-ba, Td' and sigma-b with the verdict they
// give, under the site texts of the project.
TEST_F(ReactionRoad, SprayedFrameFromTheAnchorResultToThePrintedBearingCheck)
{
    kovo::typHanInf& structure = prj::project().gHanInf;
    prepareRoadStructure(structure, 1);
    // Beams of 600 x 600 mm (530 mm to the bars), wide enough for the
    // handed-over force without stirrups.
    for (int d = 1; d <= 2; ++d) {
        structure.DanmenKeijou(d, 1) = 600;
        structure.DanmenKeijou(d, 2) = 600;
        structure.DanmenKeijou(d, 3) = 530;
    }
    app::frmMainMenu w;
    w.show();
    kovo::windowtrial::OutputScope outputs;
    kovo::typHanInf calculated;
    QString resultTd;
    kovo::windowtrial::Outputs outputsSeen;
    QList<::report::Page> printed;
    handOverAndCalculate(w, [&](QWidget* calc) {
        auto* dlg = qobject_cast<kovo::CalcFrameForm*>(calc);
        ASSERT_TRUE(dlg) << calc->metaObject()->className();
        EXPECT_FLOAT_EQ(dlg->record().SekkeiAnchor, 150.5f);
        EXPECT_FLOAT_EQ(dlg->record().HoseiAnchor, 150.5f);
        testsupport::find<ui::Tabs>(calc, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        EXPECT_FALSE(testsupport::find<QLabel>(calc, QStringLiteral("LblSigmab_0"))->text().isEmpty());
        const QString verdict = testsupport::find<QLabel>(calc, QStringLiteral("LblHantei"))->text();
        EXPECT_EQ(verdict, QStringLiteral("OK"));
        // The main bars a new project has not chosen yet: D19 to D25, 40 mm
        // cover, 25 mm clear spacing, no stirrups, as the engineer fills them
        // in.
        if (testsupport::find<QCheckBox>(calc, QStringLiteral("ChkStirrup"))->isChecked()) {
            ASSERT_TRUE(testsupport::click(calc, QStringLiteral("ChkStirrup")));
        }
        testsupport::find<QComboBox>(calc, QStringLiteral("SprdTekkin_List_1"))->setCurrentIndex(3);
        testsupport::find<QComboBox>(calc, QStringLiteral("SprdTekkin_List_2"))->setCurrentIndex(5);
        ASSERT_TRUE(testsupport::enter(calc, QStringLiteral("imNKaburi"), QStringLiteral("40")));
        ASSERT_TRUE(testsupport::enter(calc, QStringLiteral("imNAki"), QStringLiteral("25")));
        {
            testsupport::ModalAnswer result([&](QWidget* res) {
                auto* r1 = qobject_cast<kovo::frmRes1*>(res);
                ASSERT_TRUE(r1) << res->metaObject()->className();
                calculated = kovo::mSubHanryoku::state().HanInf;
                resultTd = testsupport::find<QLabel>(res, QStringLiteral("LblTd"))->text();
                roadTickCandidates(*r1);
                outputsSeen = outputs.press(res, QStringLiteral("cmdRES1_17"));
                printed = outputs.printed();
                static_cast<QDialog*>(res)->reject();
            });
            testsupport::click(calc, "cmdButton_0");
            EXPECT_TRUE(result.answered());
        }
        testsupport::click(calc, "cmdButton_1");
    });
    EXPECT_TRUE(boxes.messages().isEmpty()) << roadBoxTexts(boxes);
    EXPECT_EQ(resultTd, QStringLiteral("150.5"));
    ASSERT_GT(calculated.S_AA, 0);
    ASSERT_GT(calculated.S_Sb, 0);
    EXPECT_GT(outputsSeen.printedPages, 1);

    const QMap<QString, QString> bearing = roadPrintedFields(printed, QStringLiteral("N171"));
    ASSERT_FALSE(bearing.isEmpty()) << outputsSeen.forms.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(bearing.value(QStringLiteral("Td")), QStringLiteral("150.5"));
    EXPECT_EQ(bearing.value(QStringLiteral("Aa")), vb::Format(calculated.S_AA, QStringLiteral("######0")).trimmed());
    EXPECT_EQ(bearing.value(QStringLiteral("σb")), vb::Format(calculated.S_Sb, QStringLiteral("##0.00")).trimmed());
    EXPECT_EQ(bearing.value(QStringLiteral("σba")), vb::Format(calculated.S_Sba, QStringLiteral("##0.00")).trimmed());
    const bool holds = calculated.S_Sb <= calculated.S_Sba;
    EXPECT_EQ(bearing.value(QStringLiteral("判定1")), holds ? QStringLiteral("OK") : QStringLiteral("OUT"));
    EXPECT_EQ(bearing.value(QStringLiteral("比較1")), holds ? QStringLiteral("≦") : QStringLiteral("＞"));

    // The material named on the bearing page and the site texts on the
    // first pages.
    EXPECT_EQ(bearing.value(QStringLiteral("Titleσck")), QStringLiteral("モルタルの設計基準強度"));
    const QString all = outputsSeen.values.join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(QStringLiteral("北地区"))) << all.left(400).toStdString();
    EXPECT_TRUE(outputsSeen.marks.isEmpty()) << outputsSeen.marks.join(QLatin1Char(' ')).toStdString();

    // The project keeps the Td' the calculation worked with.
    EXPECT_FLOAT_EQ(prj::project().gHanInf.HoseiAnchor, 150.5f);
}

// Every other kind's calculation dialog also opens with Td' made from the
// handed-over Td.
TEST_F(ReactionRoad, EveryKindsDialogOpensWithTdDashOfTheHandedOverTd)
{
    for (int16_t kind : {0, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(kind);
        prepareRoadStructure(prj::project().gHanInf, kind);
        app::frmMainMenu w;
        w.show();
        float tdDash = -1;
        handOverAndCalculate(w, [&](QWidget* calc) {
            if (auto* frame = qobject_cast<kovo::CalcFrameForm*>(calc))
                tdDash = frame->record().HoseiAnchor;
            else if (auto* grasp = qobject_cast<kovo::frmCalcGRASP*>(calc))
                tdDash = grasp->record().HoseiAnchor;
            else if (auto* product = qobject_cast<kovo::frmCalc6*>(calc))
                tdDash = product->record().HoseiAnchor;
            testsupport::click(calc, "cmdButton_2");
        });
        EXPECT_FLOAT_EQ(tdDash, 150.5f);
        EXPECT_TRUE(boxes.messages().isEmpty()) << roadBoxTexts(boxes);
        boxes.clear();
    }
}
