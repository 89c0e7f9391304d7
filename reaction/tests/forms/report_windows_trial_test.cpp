// The reaction-structure reports as an engineer reaches them through the
// result windows, with the library's own report back-end: the list and the
// report of a calculated slope frame, each previewed, printed and written as
// a document with no mark left.

#include "../grasp_example.h"
#include "report_windows_support.h"

#include "../nori_fullreport_fixture.h"

#include "reaction/forms/frmcalcframe.h"
#include "reaction/forms/frmgrres3.h"
#include "reaction/forms/frmres1.h"
#include "reaction/forms/frmressec.h"
#include "reaction/section/datacontener.h"
#include "reaction/tables/baskikaku.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/forms/kovoformshost.h"

#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"

#include <QCheckBox>
#include <QDir>
#include <QTabBar>

#include <gtest/gtest.h>

namespace kovo {
namespace {

using windowtrial::OutputScope;
using windowtrial::Outputs;

// Sets up what the trials share: the program folder pointed at the delivered tree, the library's
// forms installed, and a responder that collects message boxes. The calculation state lives in
// mSubHanryoku, outside the fixture, so it has to be reset after a test or the next one would
// start from its record.
class WindowTrial : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Made absolute so that the paths built from it do not depend on the current directory.
        delivered_ = QDir(testsupport::deliveredFolder()).absolutePath();
        paths::setProgramFolderForTests(delivered_);
        installLibraryForms();
    }
    void TearDown() override
    {
        uninstallLibraryForms();
        paths::setProgramFolderForTests(QString());
        mSubHanryoku::resetState();
    }
    // Ends with a slash, unlike the folder given to LoadAllTables in trialProductState.
    QString dataPath() const { return delivered_ + QStringLiteral("/HanData/"); }

    QString delivered_;
    msg::ScriptedResponder messages_;
};

// Joins the recorded messages one per line, so a failed check shows what the windows said. The
// result is empty when nothing was recorded.
std::string trialMessages(const msg::ScriptedResponder& r)
{
    QStringList out;
    for (const msg::Message& m : r.messages())
        out << m.displayText();
    return out.join(QLatin1Char('\n')).toStdString();
}

// False for a missing widget as well as for a disabled one. A check for false therefore proves
// little by itself; the product trial checks the same button for true after the tick.
bool trialEnabled(const QWidget* root, const QString& name)
{
    auto* w = testsupport::find<QWidget>(root, name);
    return w && w->isEnabled();
}

// The list and the report of a calculated slope frame, in SI and in
// gravitational units: the sheets carry the project's units.
TEST_F(WindowTrial, SlopeFrameListAndReportFromTheResultWindow)
{
    // 1 runs the frame in SI units, 0 in gravitational units; the unit checks at the end of the
    // pass depend on it.
    for (int16_t si : {1, 0}) {
        SCOPED_TRACE(si);
        ASSERT_TRUE(fullreport::loadCalculatedFrame(si));
        mSubHanryoku::state().DataPath = dataPath();
        // Declared before the window, so the window is destroyed first and the print sink and
        // document host stay in place as long as it lives.
        OutputScope outputs;
        frmRes1 w(1);
        w.show();
        ASSERT_TRUE(trialEnabled(&w, QStringLiteral("cmdRES1_16_1")));

        // The prefix expands to three buttons, pressed in the order cmdRES1_16_1 (preview),
        // cmdRES1_16_0 (print) and cmdRES1_16_2 (document).
        const Outputs list = outputs.press(&w, QStringLiteral("cmdRES1_16"));
        EXPECT_TRUE(list.previewSeen);
        EXPECT_TRUE(list.previewPage.startsWith(QStringLiteral("P.1/"))) << list.previewPage.toStdString();
        EXPECT_GT(list.printedPages, 0);
        EXPECT_EQ(list.firstForm, QStringLiteral("Title.jfm"));
        EXPECT_EQ(list.firstTitle, QStringLiteral("のり枠工の設計計算一覧表"));
        EXPECT_EQ(list.documents.size(), 1);
        EXPECT_TRUE(list.marks.isEmpty()) << list.marks.join(QLatin1Char(' ')).toStdString();

        // The report waits for a tick per direction.
        auto* tabs = testsupport::find<QTabBar>(&w, QStringLiteral("tabRES1_9"));
        ASSERT_TRUE(tabs);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            // Read after the tab change, because the grid to search and click is the one the
            // window now shows.
            const int g = w.session().shownGrid();
            // The column with the overall verdict depends on the bar arrangement of the record.
            const int overall = mSubHanryoku::state().HanInf.Type_Haikin ? result::DoubleOverallCol
                                                                          : result::SingleOverallCol;
            int row = 0;
            // Finds the first row whose verdict is neither empty nor "0". Rows count from 1, so
            // row 0 means none was found. With the verdicts "", "0", "1" the loop ends with row 3.
            for (int k = 1; k <= w.session().grid(g).rowCount() && row == 0; ++k) {
                const QString judge = w.session().grid(g).text(overall, k);
                if (!judge.isEmpty() && judge != QStringLiteral("0"))
                    row = k;
            }
            ASSERT_GT(row, 0) << "no passing candidate on tab " << tab;
            // A click in column 1 ticks the candidate. This is repeated on every tab, since the
            // report button stays disabled until both directions have a tick.
            ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdRes1_%1").arg(g), 1, row));
        }
        ASSERT_TRUE(trialEnabled(&w, QStringLiteral("cmdRES1_17_1")));
        const Outputs report = outputs.press(&w, QStringLiteral("cmdRES1_17"));
        EXPECT_TRUE(report.previewSeen);
        EXPECT_TRUE(report.previewPage.startsWith(QStringLiteral("P.1/"))) << report.previewPage.toStdString();
        // More than one page is asked for here, while the list is content with one.
        EXPECT_GT(report.printedPages, 1);
        EXPECT_EQ(report.firstForm, QStringLiteral("Title.jfm"));
        EXPECT_EQ(report.firstTitle, QStringLiteral("のり枠工の設計計算報告書"));
        EXPECT_EQ(report.documents.size(), 1);
        EXPECT_TRUE(report.marks.isEmpty()) << report.marks.join(QLatin1Char(' ')).toStdString();
        for (const Outputs* o : {&list, &report}) {
            // The document opens with the same title as the paper.
            EXPECT_TRUE(o->dump.contains(o->firstTitle)) << o->dump.left(600).toStdString();
            // The separator keeps neighbouring fields apart: "k" followed by "N" gives "k|N" and
            // is not taken for a unit.
            const QString all = o->values.join(QLatin1Char('|'));
            // Comparing with si tests both directions: with si 1 "kN" must appear and "tf" must
            // not, with si 0 the reverse.
            EXPECT_EQ(all.contains(QStringLiteral("kN")), si == 1) << all.toStdString();
            EXPECT_EQ(all.contains(QStringLiteral("tf")), si == 0) << all.toStdString();
        }
        EXPECT_TRUE(messages_.messages().isEmpty()) << trialMessages(messages_);
        // Emptied so that the next pass is judged on its own messages.
        messages_.clear();
    }
}

// A block or slab record with every input the calculation asks for: two
// spans of 2 m with 0.5 m arms, b 500, h 500, d 420 mm, 100 kN anchors.
typHanInf blockRecord(int16_t kind)
{
    typHanInf r;
    typHan2Inf r2;
    // Fills both records with defaults; only r is used further, and the values below overwrite its
    // defaults.
    hanrec::DataInitHanInf(r, r2);
    r.Type_Han = kind;
    r.Han_Title = QStringLiteral("試験ブロック");
    r.WakuCalcType = 1;
    r.Type_Danmen = 1;
    // Both directions get the same geometry.
    for (int d = 1; d <= 2; ++d) {
        r.WakuKeijou(d, 1) = 2;
        r.WakuKeijou(d, 2) = 2;
        r.WakuKeijou(d, 3) = 0.5f;
        r.WakuKeijou(d, 4) = 0.5f;
        // The total length, 2 + 2 + 0.5 + 0.5 = 5 m; it has to follow the spans and arms above
        // when they change.
        r.WakuKeijou(d, 5) = 5;
        r.DanmenKeijou(d, 1) = 500;
        r.DanmenKeijou(d, 2) = 500;
        r.DanmenKeijou(d, 3) = 420;
        r.HaitiLenKeijyou(d, 1) = 200;
    }
    // The array counts from 0 and Kyoyou from 1, so allow[0] = 24 goes to Kyoyou[1] and allow[5] =
    // 180 to Kyoyou[6].
    const float allow[6] = {24, 8, 0.39f, 0.9f, 1.6f, 180};
    for (int i = 1; i <= 6; ++i)
        r.Kyoyou[i] = allow[i - 1];
    r.Shiatsu[1] = 24;
    r.Shiatsu[2] = 200;
    r.Shiatsu[3] = 60;
    r.PAtsusa = 30;
    r.SekkeiAnchor = r.HoseiAnchor = 100;
    // Kinds 3 and 4 get three further inputs; the flat block, kind 2, keeps the defaults for them.
    if (kind != 2) {
        r.Kouzou = 1;
        r.Jiban = 50000;
        r.HariDan = 25000;
    }
    return r;
}

// The flat block, the cross block and the slab: calculated in their dialog,
// the result window opens, its list and report come out.
TEST_F(WindowTrial, BlocksAndSlabListAndReportFromTheResultWindow)
{
    const struct {
        int16_t kind;
        const char* list;
        const char* report;
    } cases[] = {{2, "平板ブロックの設計計算一覧表", "平板ブロックの設計計算報告書"},
                 {3, "十字ブロック工の設計計算一覧表", "十字ブロック工の設計計算報告書"},
                 {4, "連続板の設計計算一覧表", "連続板の設計計算報告書"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Drops the previous case's record and settings, so everything the calculation needs is
        // filled in again below.
        mSubHanryoku::resetState();
        auto& st = mSubHanryoku::state();
        st.SIunit = 1;
        st.HanKindNames = hanrec::HanKindNames();
        fullreport::prepareBars(st);
        // Hands over the address of the table inside the state, after prepareBars has run on that
        // state.
        section::SetTekkinTable(&st.Kikaku.KoIkeiTable);
        st.CurStirrupRange->IsSelect = false;
        st.DataPath = dataPath();
        st.HanInf = blockRecord(c.kind);
        OutputScope outputs;
        Outputs list;
        Outputs report;
        bool shown = false;
        // Runs while the click on cmdButton_0 below is still in progress, with the result window
        // open. The outputs are stored in list and report and judged after the click returns. A
        // failed ASSERT in here leaves only the lambda, which is why shown is checked again
        // outside.
        testsupport::ModalAnswer answer([&](QWidget* d) {
            auto* w = qobject_cast<frmRes1*>(d);
            ASSERT_TRUE(w) << d->objectName().toStdString();
            shown = true;
            list = outputs.press(w, QStringLiteral("cmdRES1_16"));
            auto* tabs = testsupport::find<QTabBar>(w, QStringLiteral("tabRES1_9"));
            // Runs at least once, so a window without tabs still gets its single grid ticked; with
            // two tabs it visits 0 and 1.
            for (int tab = 0; tab < std::max(1, tabs ? int(tabs->count()) : 1); ++tab) {
                if (tabs && tabs->count() > tab)
                    tabs->setCurrentIndex(tab);
                const int g = w->session().shownGrid();
                const int overall = st.HanInf.Type_Haikin ? result::DoubleOverallCol : result::SingleOverallCol;
                int row = 0;
                for (int k = 1; k <= w->session().grid(g).rowCount() && row == 0; ++k) {
                    const QString judge = w->session().grid(g).text(overall, k);
                    if (!judge.isEmpty() && judge != QStringLiteral("0"))
                        row = k;
                }
                // EXPECT lets the lambda go on to w->close() even without a passing row; the click
                // then falls back to row 1 instead of row 0.
                EXPECT_GT(row, 0) << "no passing candidate on tab " << tab;
                testsupport::clickCell(w, QStringLiteral("grdRes1_%1").arg(g), 1, std::max(row, 1));
            }
            EXPECT_TRUE(trialEnabled(w, QStringLiteral("cmdRES1_17_1")));
            report = outputs.press(w, QStringLiteral("cmdRES1_17"));
            w->close();
        });
        std::unique_ptr<QDialog> dlg;
        if (c.kind == 2)
            dlg = std::make_unique<frmCalc2>();
        else if (c.kind == 3)
            dlg = std::make_unique<frmCalc3>();
        else
            dlg = std::make_unique<frmCalc4>();
        dlg->show();
        ASSERT_TRUE(testsupport::click(dlg.get(), QStringLiteral("cmdButton_0")));
        ASSERT_TRUE(shown) << trialMessages(messages_);
        for (const Outputs* o : {&list, &report}) {
            // The same checks serve both outputs; comparing the address tells which title to
            // expect.
            const bool isList = o == &list;
            SCOPED_TRACE(isList ? "list" : "report");
            EXPECT_TRUE(o->previewSeen);
            EXPECT_TRUE(o->previewPage.startsWith(QStringLiteral("P.1/"))) << o->previewPage.toStdString();
            EXPECT_GT(o->printedPages, 0);
            EXPECT_EQ(o->firstTitle, QString::fromUtf8(isList ? c.list : c.report)) << o->firstForm.toStdString();
            EXPECT_EQ(o->documents.size(), 1);
            EXPECT_TRUE(o->dump.contains(o->firstTitle)) << o->dump.left(600).toStdString();
            EXPECT_TRUE(o->marks.isEmpty()) << o->marks.join(QLatin1Char(' ')).toStdString();
        }
        EXPECT_TRUE(messages_.messages().isEmpty()) << trialMessages(messages_);
        messages_.clear();
    }
}

// A product or GRASP record on the delivered tables.
void trialProductState(int16_t kind, const QString& title, const QString& dataPath)
{
    // Comes first because the reset would wipe whatever had been set before it.
    mSubHanryoku::resetState();
    auto& st = mSubHanryoku::state();
    st.SIunit = 1;
    st.HanKindNames = hanrec::HanKindNames();
    basKikaku::LoadAllTables(st.Kikaku, testsupport::deliveredFolder() + QStringLiteral("/HanData"));
    st.DataPath = dataPath;
    st.CurUragome = std::make_shared<CDataUragome>();
    typHanInf& r = st.HanInf;
    r.Type_Han = kind;
    r.Han_Title = title;
    r.SekkeiAnchor = 300;
    r.HoseiAnchor = 300;
    r.IsSiji = true;
    r.Siji = 300;
}

// Puts the GRASP example into the current state. It must follow trialProductState, whose reset
// would discard it.
void trialGraspState()
{
    auto& st = mSubHanryoku::state();
    grasptest::setGraspExample(st, true);
    typHanInf& r = st.HanInf;
}

// The checks common to the product and GRASP reports. Message boxes are not covered, so the
// callers check messages_ themselves.
void expectReport(const Outputs& o, const QString& firstForm)
{
    EXPECT_TRUE(o.previewSeen);
    EXPECT_TRUE(o.previewPage.startsWith(QStringLiteral("P.1/"))) << o.previewPage.toStdString();
    EXPECT_GT(o.printedPages, 0);
    EXPECT_EQ(o.firstForm, firstForm) << o.forms.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(o.documents.size(), 1);
    // Without this an empty dump would pass the next check, having no marks to find.
    EXPECT_FALSE(o.dump.isEmpty());
    EXPECT_TRUE(o.marks.isEmpty()) << o.marks.join(QLatin1Char(' ')).toStdString();
    // press rejects dialogs it does not know and notes their names, so a stray one shows up here
    // instead of passing unnoticed.
    EXPECT_TRUE(o.unexpected.isEmpty()) << o.unexpected.join(QLatin1Char(' ')).toStdString();
}

// Two products with a standard ticked and "受圧板選定書" ticked: the report
// of the ticked standard, the selection sheet first, comes out on every route.
TEST_F(WindowTrial, ProductReportWithPlateSelectionFromTheResultWindow)
{
    // col and row name the grid cell whose click ticks the standard; first is the layout of the
    // selection sheet expected in front.
    const struct {
        int16_t kind;
        const char* title;
        const char* grid;
        int col, row;
        const char* first;
    } cases[] = {{6, "PCフレーム", "grdP1_4", 2, 1, "RNiji_PC.jfm"},
                 {12, "スーパーメタルフレーム", "grdKTB1_4", 1, 3, "RNiji_KTB.jfm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        trialProductState(c.kind, QString::fromUtf8(c.title), dataPath());
        OutputScope outputs;
        frmResSec w;
        w.show();
        EXPECT_FALSE(trialEnabled(&w, QStringLiteral("cmdnijibutton_1")));
        ASSERT_TRUE(testsupport::clickCell(&w, QString::fromLatin1(c.grid), c.col, c.row));
        ASSERT_TRUE(trialEnabled(&w, QStringLiteral("cmdnijibutton_1")));
        // Ticked before press, so that preview, print and document are made with the selection
        // sheet.
        testsupport::find<QCheckBox>(&w, QStringLiteral("CheckHanReport"))->setChecked(true);
        const Outputs o = outputs.press(&w, QStringLiteral("cmdnijibutton"));
        expectReport(o, QString::fromUtf8(c.first));
        // The selection sheet, then the product's own pages.
        EXPECT_EQ(o.forms.mid(1), (QStringList{QStringLiteral("Niji.jfm"), QStringLiteral("NijiJiban.jfm")}));
        EXPECT_TRUE(messages_.messages().isEmpty()) << trialMessages(messages_);
        messages_.clear();
        w.close();
    }
}

// The GRASP result window after its calculation, "受圧板選定書" ticked.
TEST_F(WindowTrial, GraspReportWithPlateSelectionFromTheResultWindow)
{
    trialProductState(5, QStringLiteral("GRASP"), dataPath());
    trialGraspState();
    OutputScope outputs;
    frmGRRes3 w;
    w.show();
    testsupport::find<QCheckBox>(&w, QStringLiteral("CheckHanReport"))->setChecked(true);
    // A copy taken before the outputs, compared afterwards: producing the report must leave the
    // record unchanged.
    const typHanInf before = mSubHanryoku::state().HanInf;
    const Outputs o = outputs.press(&w, QStringLiteral("cmdGRRES1_14"));
    expectReport(o, QStringLiteral("RNiji_GRASP.jfm"));
    // forms holds a layout once, at its first appearance, so this fixes the order of first use and
    // not the number of pages.
    EXPECT_EQ(o.forms.join(QLatin1Char(' ')),
              QStringLiteral("RNiji_GRASP.jfm G100.jfm G111_1.jfm G113.jfm G12.jfm G131.jfm N152_1.jfm N152_3.jfm "
                             "N15X_4.jfm G15.jfm G162.jfm"));
    EXPECT_EQ(mSubHanryoku::state().HanInf, before);
    EXPECT_TRUE(messages_.messages().isEmpty()) << trialMessages(messages_);
}

} // namespace
} // namespace kovo
