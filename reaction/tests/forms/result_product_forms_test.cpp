// The product and GRASP result windows as a user works them: ticks and the
// buttons that follow them, the automatic design's standard ticked at
// opening, the cost hand-over, the outputs with a fake report back-end (busy
// state, close refused, values handed to the report and put back).

#include "../grasp_example.h"
#include "common/vb/vbformat.h"
#include "reaction/entry/clshanryoku.h"
#include "reaction/entry/reportbackend.h"
#include "reaction/forms/frmcalc6.h"
#include "reaction/forms/frmgrres3.h"
#include "reaction/forms/frmressec.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/section/datacontener.h"
#include "reaction/state/modulestate.h"
#include "reaction/tables/baskikaku.h"
#include "common/numeric/commonevent.h"

#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kovo {

namespace {

// Returns a reference to the shared module state, so a value a test assigns here is what the
// windows then read, and what they write back can be checked through the same call.
mSubHanryoku::ModuleState& productLib()
{
    return mSubHanryoku::state();
}

// A name that finds no widget counts as off, like a disabled one. Qt's isEnabled() also turns
// false when a parent is disabled, so a control inside a disabled frame reads as off too.
bool isOn(const QWidget* root, const char* name)
{
    auto* w = testsupport::find<QWidget>(root, QString::fromLatin1(name));
    return w && w->isEnabled();
}

// Does nothing unless TV_SCREENSHOT_DIR is set, so an ordinary run leaves no pictures. When it is
// set, a picture that can't be saved fails the test but lets it go on.
void productShot(QWidget& w, const char* name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    w.show();
    w.adjustSize();
    // Pending layout and paint events have to run after adjustSize(), or the picture could show
    // the old size.
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
}

// A product state on the delivered tables.
struct ProductState {
    QTemporaryDir tmp;
    // Message boxes raised during a test are collected here instead of waiting for a user; the
    // tests count them and read their text and title.
    msg::ScriptedResponder responder;

    ProductState(int16_t kind, const QString& title)
    {
        // Resetting comes first so that nothing an earlier test stored survives; the assignments
        // below then build on an empty state. Anything a test wants different, such as
        // graspState(), has to be applied after this constructor.
        mSubHanryoku::resetState();
        auto& st = productLib();
        st.SIunit = 1;
        // The tables are read from HanData below the folder named by TV_BIN_DIR, so that variable
        // must be set for the tests to find their standards.
        basKikaku::LoadAllTables(st.Kikaku, qEnvironmentVariable("TV_BIN_DIR") + QStringLiteral("/HanData"));
        QDir(tmp.path()).mkpath(QStringLiteral("HanData"));
        // DataPath leads to the temporary folder, not to the one the tables were just loaded from.
        // The trailing slash belongs to the value.
        st.DataPath = tmp.path() + QStringLiteral("/HanData/");
        st.CurUragome = std::make_shared<CDataUragome>();
        typHanInf& r = st.HanInf;
        r.Type_Han = kind;
        r.Han_Title = title;
        // Both forces are 300, so a result derived from 300 does not tell which of the two it came
        // from. Tests that care about the difference set them apart themselves.
        r.SekkeiAnchor = 300;
        r.HoseiAnchor = 300;
        r.IsSiji = true;
        r.Siji = 300;
    }
    // The body runs before the members are destroyed, so the state lets go of DataPath while the
    // temporary folder still exists. Tests declare this object first, which also makes it outlive
    // their windows.
    ~ProductState() { mSubHanryoku::resetState(); }
};

// Counts the one call the tests expect from the cost button. The other two entry points do
// nothing, so a window that called one of them instead would leave shown at 0.
struct ProductCostWindow : mSubHanryoku::GaisanOutput {
    int shown = 0;
    void Soukatsu_Show_fromHan() override { ++shown; }
    void TankaUragome_Show_fromHan(int16_t&) override {}
    void SekouryouUragome_Show_fromHan(int16_t&) override {}
};

// Copies the module's record and product values at the moment of the call. Looking at the state
// after the click would be too late, because the GRASP window puts its record back once the output
// has ended.
class ProductReportBackend : public ReportBackend {
public:
    // Not owned. While it is null, WordOut skips the busy and close checks; a test that sets it
    // must keep the window alive for as long as it produces documents.
    QWidget* form = nullptr;
    QList<int> prints;
    int documents = 0;
    bool busySeen = false;
    bool closeRefused = false;
    typHanInf seen;                 // the module record the report saw
    typSelectNijiValues values;     // the product values the report saw
    // Makes PrintOut throw after it has recorded the call, to check what a window does when a
    // print fails halfway.
    bool throwOnPrint = false;

    void PrintOut(QObject*, int16_t index, int16_t kind) override
    {
        // Index and kind are packed into one number so that a list can be compared at once: index
        // 1 with kind 1 gives 11.
        prints << index * 10 + kind;
        seen = productLib().HanInf;
        values = productLib().SelectNijiValues;
        if (throwOnPrint)
            throw std::runtime_error("printer failed");
    }
    void WordOut(int16_t) override
    {
        ++documents;
        seen = productLib().HanInf;
        values = productLib().SelectNijiValues;
        if (form) {
            // The product window disables its close button, the GRASP window its whole frame.
            auto* w = form->findChild<QWidget*>(QStringLiteral("cmdButton"));
            if (!w)
                w = form->findChild<QWidget*>(QStringLiteral("FrameButton"));
            // This runs inside the window's own click handler, so it sees the button as it is
            // during the output. If neither widget was found, busySeen ends up false and the test
            // fails.
            busySeen = w && !w->isEnabled();
            // Tries to close the window in the middle of its output. A window that refuses stays
            // visible, and that is what closeRefused records.
            form->close();
            closeRefused = form->isVisible();
        }
    }
    bool WordOutCancelled() const override { return false; }
    void ClearWordOutCancelled() override {}
    void SetWordOutErr(int16_t) override {}
};

// The controls whose enabled state must follow the tick. CheckHanReport is a check box, which is
// why they are looked up as plain widgets.
const char* const ProductButtons[] = {"CheckHanReport", "cmdGaisan"};

} // namespace

TEST(ProductResultForm, TicksFollowTheButtonsAndTheCostGetsTheRow)
{
    ProductState s(6, QStringLiteral("PCフレーム"));
    auto cost = std::make_shared<ProductCostWindow>();
    // The state shares ownership with the local pointer, which the test keeps to read the counter.
    // It is stored before the window is built.
    productLib().CostObject = cost;
    frmResSec w;
    // isVisible() is false for a child of a window not yet shown, so the visibility checks below
    // mean something only after this call.
    w.show();
    auto* frame = testsupport::find<QGroupBox>(&w, QStringLiteral("fraNijiseihin_0"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->title(), QStringLiteral("PCフレーム (クロス タイプ)"));
    EXPECT_FALSE(testsupport::find<QGroupBox>(&w, QStringLiteral("fraNijiseihin_1"))->isVisible());
    for (const char* b : ProductButtons)
        EXPECT_FALSE(isOn(&w, b)) << b;
    EXPECT_FALSE(testsupport::find<QPushButton>(&w, QStringLiteral("VmFlatBtn"))->isVisible());

    // Cells are given as column, then row: this is column 2 of row 1, the same cell that text(2,
    // 1) reads further down.
    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdP1_4"), 2, 1));
    EXPECT_TRUE(w.session().selected());
    for (const char* b : ProductButtons)
        EXPECT_TRUE(isOn(&w, b)) << b;
    EXPECT_TRUE(testsupport::find<QPushButton>(&w, QStringLiteral("VmFlatBtn"))->isVisible());
    EXPECT_FALSE(isOn(&w, "cmdnijibutton_0")); // no report back-end installed here

    // A second tick unticks the first.
    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdP1_4"), 4, 2));
    EXPECT_TRUE(w.session().sheet().text(2, 1).isEmpty());
    EXPECT_EQ(w.session().selectedColumn(), 4);
    productShot(w, "frmResSec_PC");

    ASSERT_TRUE(testsupport::click(&w, "cmdGaisan"));
    EXPECT_EQ(cost->shown, 1);
    EXPECT_EQ(productLib().GaisanCond.intNo, 6);
    // The tick in column 4 of row 2 reaches the cost conditions as 2 and 2, while intNo carries
    // the product kind, 6. A value left from the first tick, in row 1, would show here.
    EXPECT_EQ(productLib().GaisanCond.intStdd1, 2);
    EXPECT_EQ(productLib().GaisanCond.intStdd2, 2);
    // The hand-over to the cost has to pass without a message box.
    EXPECT_TRUE(s.responder.messages().isEmpty());

    // Unticking disables them again.
    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdP1_4"), 4, 2));
    EXPECT_FALSE(w.session().selected());
    for (const char* b : ProductButtons)
        EXPECT_FALSE(isOn(&w, b)) << b;
    w.close();
}

TEST(ProductResultForm, OutputsHandTheStandardToTheReportAndRefuseTheClose)
{
    ProductState s(12, QStringLiteral("スーパーメタルフレーム"));
    auto backend = std::make_shared<ProductReportBackend>();
    // Installed before the window is built; the first test, which has no back-end, finds the print
    // button disabled even with a standard ticked.
    setReportBackend(backend);
    {
        // The inner block destroys the window before the back-end is taken out again, so the
        // window does not outlive the back-end it works with.
        frmResSec w;
        w.show();
        backend->form = &w;
        EXPECT_EQ(testsupport::find<QGroupBox>(&w, QStringLiteral("fraNijiseihin_6"))->title(),
                  QStringLiteral("スーパーメタルフレーム (クロス タイプ)"));
        // Row 3 of the grid corresponds to entry 3 of NijiKTBTable, which the checks below compare
        // with.
        ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdKTB1_4"), 1, 3));
        EXPECT_TRUE(isOn(&w, "cmdnijibutton_1"));
        testsupport::find<QCheckBox>(&w, QStringLiteral("CheckHanReport"))->setChecked(true);
        productShot(w, "frmResSec_KTB");
        ASSERT_TRUE(testsupport::click(&w, "cmdnijibutton_1"));
        // The list holds exactly one entry, 11, so the button printed once, with index 1 and kind
        // 1.
        EXPECT_EQ(backend->prints, QList<int>{11});
        const typNijiProduct& row = productLib().Kikaku.NijiKTBTable[3];
        EXPECT_EQ(backend->values.strSecName2, row.Name);
        EXPECT_EQ(backend->values.strSecName1, QStringLiteral("クロス"));
        EXPECT_TRUE(backend->values.NijiSenteishoFlag);
        // q is the anchor force of 300 from ProductState divided by the ticked standard's A and
        // rounded by the shared helper. It is read from the copy taken in PrintOut, so it must be
        // in the record before the report is called, not after.
        EXPECT_FLOAT_EQ(backend->seen.q, CommonEvent::RoundUpDigits(float(300 / row.A), 0));

        ASSERT_TRUE(testsupport::click(&w, "cmdnijibutton_2"));
        EXPECT_EQ(backend->documents, 1);
        EXPECT_TRUE(backend->busySeen);
        EXPECT_TRUE(backend->closeRefused);
        // The document has been finished by the time the click returns, so the busy state must
        // already be lifted and the buttons usable again.
        EXPECT_FALSE(w.isBusy());
        EXPECT_TRUE(isOn(&w, "cmdButton"));
        EXPECT_TRUE(isOn(&w, "cmdnijibutton_2"));
        // The same close that was refused during the output must succeed now; otherwise the busy
        // state would have locked the user in.
        w.close();
        EXPECT_FALSE(w.isVisible());
    }
    // The back-end is global. Left installed, it would enable the print buttons in a later test
    // that expects none.
    setReportBackend(nullptr);
}

// The close beam, the KKE plate and the ductile frame have no standards in
// any table: their window lists none, a click where a tick box would stand
// selects nothing, and the report and cost buttons stay disabled, so their
// product pages are never printed.
TEST(ProductResultForm, AKindWithoutStandardsOffersNoReport)
{
    const struct {
        int16_t kind;
        const char* grid;
        int lastRow; // the last row a standard of the kind could stand in
    } kinds[] = {{9, "grdKR1_4", 19}, {10, "grdKK1_4", 5}, {13, "SprdDCR", 8}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.grid);
        // The title comes from the library's own kind names, since no title text matters to this
        // test.
        ProductState s(k.kind, hanrec::HanKindNames().value(k.kind));
        auto backend = std::make_shared<ProductReportBackend>();
        setReportBackend(backend);
        {
            frmResSec w;
            w.show();
            // Probes the first and the last possible row, so a list that is filled from either end
            // would be noticed.
            for (int row : {1, k.lastRow}) {
                // The click itself must succeed: without that, a grid that could not be found
                // would look the same as a grid with nothing to select.
                ASSERT_TRUE(testsupport::clickCell(&w, QString::fromLatin1(k.grid), 1, row));
                EXPECT_FALSE(w.session().selected()) << row;
                EXPECT_TRUE(w.session().sheet().text(1, row).isEmpty()) << row;
            }
            // A back-end is installed here, so the print buttons are off because nothing is ticked
            // and not because there is nowhere to print.
            for (const char* b : {"CheckHanReport", "cmdGaisan", "cmdnijibutton_0", "cmdnijibutton_1", "cmdnijibutton_2"})
                EXPECT_FALSE(isOn(&w, b)) << b;
            w.close();
        }
        EXPECT_TRUE(backend->prints.isEmpty());
        setReportBackend(nullptr);
    }
}

TEST(ProductResultForm, AutomaticDesignOpensWithItsStandardTicked)
{
    ProductState s(18, QStringLiteral("KIT受圧板"));
    // The result window is opened by the library and not by the test, so the library's forms have
    // to be registered first; they are removed again at the end.
    installLibraryForms();
    // A copy, so the sub-type set below is handed over as an argument and the module's own record
    // keeps its value.
    typHanInf r = productLib().HanInf;
    r.Type_KIT = 1;
    // Entry 40 is expected on row 4 of the window's list for sub-type 1. The window lists the rows
    // of one sub-type, so table index and row number differ.
    const QString name = productLib().Kikaku.NijiKITTable[40].Name.trimmed();
    DataContener c;
    clsHanryoku han;
    bool seen = false;
    // Has to exist before the call that opens the window, because that call does not return until
    // the window is closed; the function given here runs while it is open.
    testsupport::ModalAnswer answer([&](QWidget* d) {
        auto* w = qobject_cast<frmResSec*>(d);
        // Inside a lambda a failed ASSERT leaves just the lambda, not the test. The flag set after
        // it is therefore checked again outside.
        ASSERT_TRUE(w);
        seen = true;
        EXPECT_TRUE(w->session().selected());
        EXPECT_EQ(w->session().selectedRow(), 4);
        EXPECT_EQ(w->session().sheet().text(1, 4), QStringLiteral("1"));
        EXPECT_TRUE(isOn(d, "cmdGaisan"));
        testsupport::click(d, "cmdButton");
    });
    han.ExecCalcFromAuto(r, name, c, nullptr);
    // Without this check the test would pass if no window had opened, since the expectations above
    // would not have run.
    EXPECT_TRUE(seen);
    uninstallLibraryForms();
}

TEST(ProductResultForm, OpensFromTheProductCalculationDialog)
{
    ProductState s(6, QStringLiteral("PCフレーム"));
    installLibraryForms();
    // Sub-type 1 changes the frame title from the クロス type, seen in the first test for the same
    // kind, to セミスクエア.
    productLib().HanInf.Type_PC[0] = 1;
    productLib().HanKindNames = hanrec::HanKindNames();
    frmCalc6 dlg;
    dlg.show();
    ASSERT_TRUE(testsupport::enter(&dlg, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("150")));
    bool seen = false;
    testsupport::ModalAnswer answer([&](QWidget* d) {
        auto* w = qobject_cast<frmResSec*>(d);
        ASSERT_TRUE(w);
        seen = true;
        EXPECT_EQ(testsupport::find<QGroupBox>(d, QStringLiteral("fraNijiseihin_0"))->title(),
                  hanrec::HanKindNames().value(6) + QStringLiteral(" (セミスクエア タイプ)"));
        // With sub-type 1, row 1 of the window shows entry 19 of the PC table: the list starts at
        // the sub-type's own first entry and not at the top of the table.
        EXPECT_EQ(w->session().sheet().text(3, 1), productLib().Kikaku.NijiPCTable[19].Name);
        EXPECT_FALSE(w->session().selected()); // nothing ticked from the dialog
        testsupport::clickCell(d, QStringLiteral("grdP1_4"), 2, 1);
        EXPECT_TRUE(isOn(d, "cmdGaisan"));
        EXPECT_TRUE(isOn(d, "CheckHanReport"));
        testsupport::click(d, "cmdButton");
    });
    // Blocks until the handler above has closed the result window, so the flag is settled when the
    // next line reads it.
    ASSERT_TRUE(testsupport::click(&dlg, QStringLiteral("cmdButton_0")));
    EXPECT_TRUE(seen);
    dlg.close();
    uninstallLibraryForms();
}

// A sub-type outside the product's list (an old file can hold one) has no
// rows: 計算 names it instead of opening an empty result table, for the
// products with sub-types, and opens the result once one is chosen.
TEST(ProductResultForm, ASubTypeOutsideTheListIsNamedBeforeTheResult)
{
    // The setter hides which field holds the sub-type, an array element for kind 7 and a plain
    // field for kind 12. The bad values -1 and 3 test kind 7 below and above its list.
    const struct {
        int16_t kind;
        std::function<void(typHanInf&, int16_t)> set;
        int16_t bad;
    } cases[] = {
        {7, [](typHanInf& r, int16_t v) { r.Type_PUC[0] = v; }, -1},
        {7, [](typHanInf& r, int16_t v) { r.Type_PUC[0] = v; }, 3},
        {12, [](typHanInf& r, int16_t v) { r.Type_KTB = v; }, 4},
    };
    for (const auto& c : cases) {
        // The title is left empty, so the product name expected in the message can come from the
        // kind names but not from the record's title.
        ProductState s(c.kind, QString());
        installLibraryForms();
        productLib().HanKindNames = hanrec::HanKindNames();
        c.set(productLib().HanInf, c.bad);
        frmCalc6 dlg;
        dlg.show();
        // Counts across both dialogs of a round: it must still be 0 after the bad sub-type and 1
        // after the good one.
        int shown = 0;
        testsupport::ModalAnswer answer([&](QWidget* d) {
            ++shown;
            testsupport::click(d, "cmdButton");
        });
        ASSERT_TRUE(testsupport::click(&dlg, QStringLiteral("cmdButton_0")));
        EXPECT_EQ(shown, 0) << c.kind << " " << c.bad;
        // An ASSERT, because the lines below read element 0 of this list.
        ASSERT_EQ(s.responder.messages().size(), 1) << c.kind << " " << c.bad;
        EXPECT_EQ(s.responder.messages()[0].text,
                  hanrec::HanKindNames().value(c.kind)
                      + QStringLiteral("の形状が選択されていません。\r反力体設定の[反力体の選択]より選択して下さい。"));
        EXPECT_EQ(s.responder.messages()[0].title, QStringLiteral("入力条件エラー"));

        // Sub-type 1 is inside the list for both kinds. It is written straight to the record, so a
        // new dialog is opened to start from the changed record.
        c.set(productLib().HanInf, 1);
        frmCalc6 again;
        again.show();
        ASSERT_TRUE(testsupport::click(&again, QStringLiteral("cmdButton_0")));
        EXPECT_EQ(shown, 1) << c.kind;
        // Still the one message from the bad value: the second attempt must not add another.
        EXPECT_EQ(s.responder.messages().size(), 1);
        dlg.close();
        again.close();
        uninstallLibraryForms();
    }
}

namespace {

// Lays the GRASP example over the state built by ProductState, so it is called after that object
// exists. Kind and title are set last and hold whatever the example stored there.
void graspState()
{
    auto& st = productLib();
    grasptest::setGraspExample(st, true);
    typHanInf& r = st.HanInf;
    r.Type_Han = 5;
    r.Han_Title = QStringLiteral("GRASP");
}

} // namespace

TEST(GraspResultForm, CalculatesShowsReportsAndPutsTheRecordBack)
{
    ProductState s(5, QStringLiteral("GRASP"));
    graspState();
    auto cost = std::make_shared<ProductCostWindow>();
    productLib().CostObject = cost;
    auto backend = std::make_shared<ProductReportBackend>();
    setReportBackend(backend);
    {
        // The window lives in its own block so that it is gone before the back-end is removed.
        frmGRRes3 w;
        w.show();
        backend->form = &w;
        EXPECT_EQ(testsupport::find<QLabel>(&w, QStringLiteral("LblRC_2"))->text(), QStringLiteral("RC-1030"));
        EXPECT_EQ(testsupport::find<QLabel>(&w, QStringLiteral("LblShiatu_2"))->text(), QStringLiteral("BP4025"));
        EXPECT_EQ(testsupport::find<QLabel>(&w, QStringLiteral("LblTekkin"))->text(),
                  QStringLiteral("( 主鉄筋 : D16 × 8 本 )"));
        EXPECT_EQ(w.grids().RC.text(1, 1), QStringLiteral("300"));
        EXPECT_FALSE(w.grids().Ouryoku.text(1, 1).isEmpty());
        productShot(w, "frmGRRes3");

        // Taken after the window has opened, so anything written while opening belongs to the
        // baseline; what is compared later is the effect of the outputs alone.
        const typHanInf before = productLib().HanInf;
        testsupport::find<QCheckBox>(&w, QStringLiteral("CheckHanReport"))->setChecked(true);
        ASSERT_TRUE(testsupport::click(&w, "cmdGRRES1_14_2"));
        EXPECT_EQ(backend->documents, 1);
        EXPECT_TRUE(backend->busySeen);
        EXPECT_TRUE(backend->closeRefused);
        EXPECT_FLOAT_EQ(backend->seen.WakuKeijou(1, 5), 1.0f); // the report saw the GRASP values
        EXPECT_TRUE(productLib().GraspSenteishoFlag);
        EXPECT_EQ(productLib().HanInf, before);                       // and they are gone again
        // A failing print puts the record back too.
        backend->throwOnPrint = true;
        ASSERT_TRUE(testsupport::click(&w, "cmdGRRES1_14_0"));
        // Compared with the same copy as before, so the restore must also happen when PrintOut
        // leaves by an exception.
        EXPECT_EQ(productLib().HanInf, before);
        EXPECT_EQ(s.responder.messages().size(), 1); // the guard showed the failure

        ASSERT_TRUE(testsupport::click(&w, "cmdGRRES1_15"));
        EXPECT_EQ(cost->shown, 1);
        // The cost number is 12 although the record's kind is 5; unlike kind 6 in the product
        // test, GRASP does not pass its kind on unchanged.
        EXPECT_EQ(productLib().GaisanCond.intNo, 12);
        EXPECT_FLOAT_EQ(productLib().GaisanCond.sglVert, 1.0f);
        w.close();
    }
    setReportBackend(nullptr);
}

// Tt is a share of Td', the force the plate carries: with a correction the
// window names and shows Td' (as the report does), so Td and the sentence
// agree with the Tt they show.
TEST(GraspResultForm, TheCorrectedForceIsNamedTdDash)
{
    // Tt is 30 % of the named force in both rows: 130.8 × 0.30 = 39.24, shown as 39.2, and 128.3 ×
    // 0.30 = 38.49, shown as 38.5. Using the uncorrected force in the second row would make the
    // sentence disagree with its own Tt.
    const struct {
        int16_t hosei;
        const char* name;
        const char* value;
        const char* sentence;
    } cases[] = {
        {0, "Td ＝", "130.8", "設計アンカー力の 30 ％ より、一次緊張定着荷重 Tt は、 39.2 (kN/本) となる。"},
        {1, "Td' ＝", "128.3", "設計アンカー力 Td' の 30 ％ より、一次緊張定着荷重 Tt は、 38.5 (kN/本) となる。"},
    };
    for (const auto& c : cases) {
        ProductState s(5, QStringLiteral("GRASP"));
        graspState();
        typHanInf& r = productLib().HanInf;
        r.Hosei = c.hosei;
        r.SekkeiAnchor = 130.8f;
        // The design force stays 130.8 in both rows; just the corrected one drops to 128.3, so the
        // value shown reveals which field the window reads.
        r.HoseiAnchor = c.hosei == 1 ? 128.3f : 130.8f;
        r.G_TL_X = 30;
        r.G_TL = c.hosei == 1 ? 38.5f : 39.2f;
        productLib().CostObject = std::make_shared<ProductCostWindow>();
        frmGRRes3 w;
        w.show();
        // The expected texts are plain char literals holding UTF-8, so they need fromUtf8; a
        // Latin-1 conversion would garble the Japanese.
        EXPECT_EQ(testsupport::find<QLabel>(&w, QStringLiteral("lblTdName"))->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(testsupport::find<QLineEdit>(&w, QStringLiteral("imnTd"))->text(), QString::fromUtf8(c.value));
        EXPECT_EQ(testsupport::find<QLabel>(&w, QStringLiteral("lbl1jiKintyou"))->text(), QString::fromUtf8(c.sentence));
        w.close();
    }
}

// σc shows the decimals the report prints for it in each unit system.
TEST(GraspResultForm, ConcreteStressHasTheReportsDecimals)
{
    const struct {
        int16_t si;
        const char* format;
    } cases[] = {{1, "0.00"}, {0, "0.0"}};
    for (const auto& c : cases) {
        ProductState s(5, QStringLiteral("GRASP"));
        graspState();
        // Replaces the 1 set by ProductState, and must do so before the window is built and fills
        // its grids.
        productLib().SIunit = c.si;
        productLib().CostObject = std::make_shared<ProductCostWindow>();
        frmGRRes3 w;
        w.show();
        // The expected text is formatted from the result kept in the module state and read after
        // the window has opened, so the check is about the number of decimals and not about a
        // fixed stress.
        EXPECT_EQ(w.grids().Ouryoku.text(2, 1),
                  vb::Format(productLib().GraspResult.RC_SigmaC, QString::fromUtf8(c.format)))
            << c.si;
        w.close();
    }
}

TEST(GraspResultForm, EmptyPlateNameLeavesTheGridsEmpty)
{
    ProductState s(5, QStringLiteral("GRASP"));
    graspState();
    // Done after graspState(), which would otherwise fill the selection again. A thickness of 0
    // leaves the plate without a name.
    productLib().Kikaku.GraspSelection.RCThickness = 0;
    auto cost = std::make_shared<ProductCostWindow>();
    productLib().CostObject = cost;
    frmGRRes3 w;
    w.show();
    EXPECT_TRUE(testsupport::find<QLabel>(&w, QStringLiteral("LblRC_2"))->text().isEmpty());
    EXPECT_TRUE(w.grids().Ouryoku.text(1, 1).isEmpty());
    EXPECT_TRUE(w.grids().RC.text(1, 1).isEmpty());
    // The cost button does not depend on the grids: with no plate name and nothing shown, the
    // hand-over must still work.
    EXPECT_TRUE(isOn(&w, "cmdGRRES1_15"));
    ASSERT_TRUE(testsupport::click(&w, "cmdGRRES1_15"));
    EXPECT_EQ(cost->shown, 1);
    w.close();
}

} // namespace kovo
