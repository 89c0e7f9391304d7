// The result windows as a user works them: ticks, bar change, the frame
// drawing saved as SVG, the cost hand-over, the output buttons with a fake
// report back-end (busy state, close refused, cancel, one wait window per
// document) and the windows opened from one pattern of the automatic design.

#include "../frame_support.h"
#include "../result_fixture.h"

#include "reaction/entry/clshanryoku.h"
#include "reaction/entry/reportbackend.h"
#include "reaction/forms/frmpaginoview.h"
#include "reaction/forms/frmres1.h"
#include "reaction/forms/frmresseinou.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/section/datacontener.h"

#include "platform/msg/messagebox.h"
#include "testsupport/cputimer.h"
#include "testsupport/drivers.h"
#include "ui/colors.h"
#include "ui/drawingview.h"
#include "ui/waitwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kovo {

namespace {

using resulttest::ResultState;

mSubHanryoku::ModuleState& formLib()
{
    return mSubHanryoku::state();
}

// Writes the window to $TV_SCREENSHOT_DIR/<name>.png when that is set.
void resultShot(QWidget& w, const char* name)
{
    const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    w.show();
    w.adjustSize();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
}

bool enabled(const QWidget* root, const char* name)
{
    auto* w = testsupport::find<QWidget>(root, QString::fromLatin1(name));
    return w && w->isEnabled();
}

// The report back-ends of the report modules, recording what they are asked.
class ResultReportBackend : public ReportBackend {
public:
    QWidget* form = nullptr;
    QList<int> prints;           // index * 10 + report kind
    QList<int16_t> documents;    // report kinds
    QList<ui::WaitWindow*> waits; // the wait window seen during each document
    bool busySeen = false;
    bool closeRefused = false;
    bool pressCancel = false;
    int16_t err = 0;
    bool cancelled = false;

    void PrintOut(QObject*, int16_t index, int16_t kind) override { prints << index * 10 + kind; }
    void WordOut(int16_t kind) override
    {
        err = 0;
        cancelled = false;
        documents << kind;
        ui::WaitWindow* wait = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* ww = qobject_cast<ui::WaitWindow*>(w); ww && ww->isVisible())
                wait = ww;
        waits << wait;
        if (form) {
            busySeen = !enabled(form, "FrameButton");
            form->close();
            closeRefused = form->isVisible();
        }
        if (pressCancel && wait)
            wait->cancel();
        cancelled = err == 2;
    }
    bool WordOutCancelled() const override { return cancelled; }
    void ClearWordOutCancelled() override { cancelled = false; }
    void SetWordOutErr(int16_t e) override { err = e; }
};

struct ResultCostWindow : mSubHanryoku::GaisanOutput {
    int shown = 0;
    QByteArray file;
    QString path;
    void Soukatsu_Show_fromHan() override
    {
        ++shown;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            file = f.readAll();
    }
    void TankaUragome_Show_fromHan(int16_t&) override {}
    void SekouryouUragome_Show_fromHan(int16_t&) override {}
};

// Mortar 18, SD345, all partial factors 1.0 and the member factors 1.1.
void setSeinouKeisuu(CDataSeinouKeisuu& k)
{
    k.fck = 18;
    k.Ec = 22;
    k.fyk = 345;
    k.Es = 200;
    k.fwyk = 345;
    CDataGammaKeisuu& g = *k.GammaKeisuu;
    for (int16_t i = 1; i <= 2; ++i) {
        g.setGammaS(i, 1);
        g.setGammaC(i, 1);
        g.setGammaf(i, 1);
        g.setGammaa(i, 1);
        g.setGammai(i, 1);
    }
    for (int16_t i = 1; i <= 5; ++i)
        g.setGammab(i, 1.1f);
}

TEST(ResultForms, Res1TickBarChangeDrawingAndCost)
{
    ResultState s(10, 20);
    msg::ScriptedResponder responder;
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("HanData"));
    formLib().DataPath = tmp.path() + QStringLiteral("/HanData/");
    formLib().CurUragome = std::make_shared<CDataUragome>();
    auto cost = std::make_shared<ResultCostWindow>();
    cost->path = tmp.path() + QStringLiteral("/~HanRes.tmp");
    formLib().CostObject = cost;
    pagino::PaginoData shared;
    shared.TendonText = QStringLiteral("F70TA");
    formLib().Pagino = &shared;
    installLibraryForms();

    // The first window of a process also starts the font system, the style
    // and the widgets' shared data; that once-per-program cost is no part of
    // opening this window, so a first one is opened and closed untimed.
    { frmRes1 first(1); }
    // How long the opening took is recorded for the log, not judged: it
    // depends on the machine.
    testsupport::ThreadCpuTimer opening;
    frmRes1 w(1);
    RecordProperty("open_cpu_ms", int(opening.elapsedMs()));
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("反力体計算結果（許容応力度法）- 試験枠"));
    EXPECT_FALSE(enabled(&w, "CmdPAGINO"));
    EXPECT_FALSE(enabled(&w, "cmdRES1_13"));
    // The report back-ends come with the library's forms: the list outputs
    // work at once, the report outputs wait for a chosen row.
    for (const char* name : {"cmdRES1_16_0", "cmdRES1_16_2"})
        EXPECT_TRUE(enabled(&w, name)) << name;
    EXPECT_FALSE(enabled(&w, "cmdRES1_17_1"));
    EXPECT_FALSE(testsupport::find<QWidget>(&w, QStringLiteral("fraHuku"))->isVisible());

    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdRes1_0"), 1, 2));
    EXPECT_TRUE(enabled(&w, "CmdPAGINO"));
    EXPECT_TRUE(enabled(&w, "cmdRES1_13"));
    EXPECT_EQ(formLib().DanmenKekka[0].TekkinName, QStringLiteral("D13"));

    // "鉄筋の変更" to two bars, then to 0: the count is searched again.
    for (const char* count : {"2", "0"}) {
        testsupport::ModalAnswer change([count](QWidget* d) {
            testsupport::type(d, "imnCount_0", QString::fromLatin1(count));
            testsupport::click(d, "cmdButton_0");
        });
        ASSERT_TRUE(testsupport::click(&w, "cmdRES1_13"));
        EXPECT_TRUE(change.answered());
    }
    EXPECT_EQ(w.session().grid(0).text(3, 2), QStringLiteral("4"));
    EXPECT_EQ(formLib().DanmenKekka[0].TekkinNum, 4);
    EXPECT_EQ(w.session().grid(0).text(1, 2), QStringLiteral("1"));

    // "PAGINOで作図": the drawing window, saved as SVG.
    const QString svg = tmp.path() + QStringLiteral("/frame.svg");
    testsupport::ModalAnswer view([&](QWidget* d) {
        auto* v = qobject_cast<frmPaginoView*>(d);
        ASSERT_TRUE(v);
        resultShot(*v, "frmPaginoView");
        testsupport::ModalAnswer save([&](QWidget* fd) {
            auto* dlg = qobject_cast<QFileDialog*>(fd);
            ASSERT_TRUE(dlg);
            // The name goes into the file-name box as typed. selectFile()
            // leaves the box alone once it has the focus, which the dialog's
            // activation gives it: a poll that came late (a loaded machine)
            // then accepted an empty name and the dialog stayed up for ever.
            // Letting the activation happen first makes that case the usual one.
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents();
            auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            name->setText(svg);
            static_cast<QDialog*>(dlg)->accept();
        });
        testsupport::click(d, "CmdSaveSvg");
        testsupport::click(d, "CmdClose");
    });
    ASSERT_TRUE(testsupport::click(&w, "CmdPAGINO"));
    EXPECT_TRUE(view.answered());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<svg"));
    EXPECT_EQ(shared.BarName, QStringLiteral("D13"));
    EXPECT_EQ(shared.TendonText, QStringLiteral("F70TA"));

    // "概算工事費": the row goes to the cost library.
    ASSERT_TRUE(testsupport::click(&w, "cmdRES1_18"));
    EXPECT_EQ(cost->shown, 1);
    EXPECT_FALSE(cost->file.isEmpty());
    EXPECT_EQ(formLib().GaisanCond.intNo, 1);
    EXPECT_TRUE(responder.messages().isEmpty());
    uninstallLibraryForms();
}

TEST(ResultForms, OutputsBusyStateCloseRefusedAndCancel)
{
    ResultState s(10, 20);
    auto backend = std::make_shared<ResultReportBackend>();
    setReportBackend(backend);
    {
        frmRes1 w(1);
        w.show();
        backend->form = &w;
        EXPECT_TRUE(enabled(&w, "cmdRES1_16_2"));
        EXPECT_FALSE(enabled(&w, "cmdRES1_17_0")); // the report needs a tick
        // The document button beside "報告書出力" says what it writes.
        const auto* word = testsupport::find<QPushButton>(&w, "cmdRES1_17_2");
        EXPECT_EQ(word->text(), QStringLiteral("Word出力"));
        EXPECT_EQ(word->toolTip(), QStringLiteral("報告書出力（Word出力）"));
        // Print and preview: straight to the paper back-end, no wait window.
        ASSERT_TRUE(testsupport::click(&w, "cmdRES1_16_0"));
        ASSERT_TRUE(testsupport::click(&w, "cmdRES1_16_1"));
        EXPECT_EQ(backend->prints, (QList<int>{2, 12}));
        EXPECT_TRUE(backend->documents.isEmpty());
        // The list copy ran before the output.
        EXPECT_EQ(formLib().DanmenKekka[0].ListText1[2], QStringLiteral("D13"));

        // Two documents: each in the busy state with a wait window of its own;
        // the close request is refused meanwhile.
        ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdRes1_0"), 1, 2));
        ASSERT_TRUE(testsupport::click(&w, "cmdRES1_17_2"));
        EXPECT_TRUE(backend->busySeen);
        EXPECT_TRUE(backend->closeRefused);
        EXPECT_FALSE(w.isBusy());
        EXPECT_TRUE(enabled(&w, "FrameButton"));
        backend->pressCancel = true;
        ASSERT_TRUE(testsupport::click(&w, "cmdRES1_16_2"));
        EXPECT_EQ(backend->documents, (QList<int16_t>{1, 2}));
        ASSERT_EQ(backend->waits.size(), 2);
        EXPECT_TRUE(backend->waits[0] && backend->waits[1]);
        EXPECT_EQ(backend->err, 2);              // the cancel reached the document library
        EXPECT_FALSE(backend->cancelled);        // and the window cleared the flag
        for (QWidget* top : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<ui::WaitWindow*>(top) && top->isVisible());
        // Idle again: the window closes.
        w.close();
        EXPECT_FALSE(w.isVisible());
    }
    setReportBackend(nullptr);
}

TEST(ResultForms, ExecCalcFromAutoOpensTheWindowWithTheBarsTicked)
{
    ResultState s;
    frametest::freshState(1);
    section::SetTekkinTable(&s.bars.table);
    formLib().PairBars[0] = true;
    formLib().AncNukikei = 60;
    typHanInf r = frametest::record(0, 2, 2.0f, 0.5f, 0.5f, 2, 2.0f, 0.5f, 0.5f);
    frametest::setSection(r, 1, 300, 400, 330);
    r.WakuCalcType = 1;
    r.SekkeiAnchor = 150;
    r.HoseiAnchor = 150;
    r.Kyoyou[1] = 24;
    r.Kyoyou[2] = 8;
    r.Kyoyou[3] = 0.39f;
    r.Kyoyou[5] = 1.6f;
    r.Kyoyou[6] = 180;
    r.Shiatsu[1] = 24;
    r.Shiatsu[2] = 200;
    r.Shiatsu[3] = 100;
    r.Shiatsu[4] = 300;
    r.Siji = 0;
    r.HaitiLenKeijyou(1, 1) = 200;
    DataContener c;
    c.TekkinRange->IndexMin = 1;
    c.TekkinRange->IndexMax = 3;
    c.StirrupRange->IsSelect = true;
    c.StirrupRange->IndexTekkin = 1;
    c.StirrupRange->num = 2;
    c.StirrupRange->MinLen = 100;
    c.StirrupRange->MaxLen = 300;
    c.DanmenCommon->SuiheiAki = 25;
    c.DanmenCommon->MinKaburi = 40;
    c.DanmenCommon->StirrupMarume = 25;
    pagino::PaginoData drawing;
    installLibraryForms();

    clsHanryoku han;
    bool seen = false;
    testsupport::ModalAnswer answer([&](QWidget* d) {
        auto* w = qobject_cast<frmRes1*>(d);
        ASSERT_TRUE(w);
        seen = true;
        EXPECT_EQ(w->session().calcKind(), 0);
        EXPECT_EQ(w->session().grid(0).text(2, 2), QStringLiteral("D13"));
        EXPECT_EQ(w->session().grid(0).text(1, 2), QStringLiteral("1"));
        EXPECT_TRUE(enabled(d, "CmdPAGINO"));
        EXPECT_TRUE(testsupport::find<QLabel>(d, QStringLiteral("LblFromAutoCalc"))->isVisible());
        EXPECT_EQ(formLib().DanmenKekka[0].TekkinName, QStringLiteral("D13"));
        testsupport::click(d, "cmdRES1_19");
    });
    han.ExecCalcFromAuto(r, QStringLiteral("D13"), c, &drawing);
    EXPECT_TRUE(seen);
    // The container's objects are the caller's again.
    EXPECT_NE(formLib().CurTekkinRange, c.TekkinRange);
    EXPECT_EQ(formLib().Pagino, &drawing);

    // A slope frame designed by limit states opens the limit-state window.
    r.WakuCalcType = 0;
    setSeinouKeisuu(*c.SeinouKeisuu);
    bool limitState = false;
    testsupport::ModalAnswer seinou([&](QWidget* d) {
        limitState = qobject_cast<frmResSeinou*>(d) != nullptr;
        EXPECT_TRUE(d->windowTitle().startsWith(QStringLiteral("反力体計算結果（限界状態設計法）- ")));
        testsupport::click(d, "CloseButton");
    });
    han.ExecCalcFromAuto(r, QString(), c, &drawing);
    EXPECT_TRUE(limitState);
    uninstallLibraryForms();
}

TEST(ResultForms, LimitStateWindowTicksAndScreenshot)
{
    ResultState s(10, 20);
    typHanInf& r = ResultState::rec();
    r.WakuCalcType = 0;
    r.Type_Han = 1;
    r.DanmenKeijou(1, 1) = 500;
    r.DanmenKeijou(1, 2) = 500;
    r.DanmenKeijou(1, 3) = 420;
    r.HaitiLenKeijyou(1, 1) = 400;
    setSeinouKeisuu(*formLib().CurSeinouKeisuu);
    frmResSeinou w(1);
    w.show();
    EXPECT_FALSE(enabled(&w, "CmdTekkinChange"));
    EXPECT_FALSE(testsupport::find<QLabel>(&w, QStringLiteral("LblFromAutoCalc"))->isVisible());
    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("SprdRes"), 1, 2));
    EXPECT_EQ(w.session().selected(), 2);
    EXPECT_TRUE(enabled(&w, "CmdTekkinChange"));
    EXPECT_TRUE(enabled(&w, "CmdPAGINO"));
    EXPECT_TRUE(enabled(&w, "cmdGaisan"));
    resultShot(w, "frmResSeinou");
}

TEST(ResultForms, Res1BothBeamsOnTwoTabs)
{
    ResultState s(10, 40);
    typHanInf& r = ResultState::rec();
    r.Type_Danmen = 1;
    r.DanmenKeijou(2, 1) = 300;
    r.DanmenKeijou(2, 2) = 300;
    r.DanmenKeijou(2, 3) = 230;
    r.HaitiLenKeijyou(2, 1) = 200;
    formLib().CurTekkinRange->MaxNum = 2; // two bars overstress the steel: red
    frmRes1 w(1);
    w.show();
    auto* tabs = testsupport::find<QTabBar>(&w, QStringLiteral("tabRES1_9"));
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("横梁"));
    const auto& g = w.session().grid(0);
    EXPECT_EQ(g.cell(5, 2).foreColor, result::CellRed);
    EXPECT_EQ(g.cell(7, 2).foreColor, result::CellGreen);

    // One tick is not enough with both beams designed.
    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdRes1_0"), 1, 2));
    EXPECT_FALSE(enabled(&w, "CmdPAGINO"));
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(testsupport::find<QWidget>(&w, QStringLiteral("fraRes1_9_1"))->isVisible());
    EXPECT_FALSE(testsupport::find<QWidget>(&w, QStringLiteral("fraRes1_9_0"))->isVisible());
    EXPECT_EQ(testsupport::find<QLabel>(&w, QStringLiteral("LblMmax"))->text(), QStringLiteral("8.00"));
    EXPECT_FALSE(enabled(&w, "cmdRES1_13"));
    ASSERT_TRUE(testsupport::clickCell(&w, QStringLiteral("grdRes1_1"), 1, 3));
    EXPECT_TRUE(enabled(&w, "CmdPAGINO"));
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(enabled(&w, "cmdRES1_13"));
    resultShot(w, "frmRes1");
}

TEST(ResultForms, Res1ShowsTheGroundBearingLineWithItsVerdict)
{
    // The candidates judge the section only: a ground that fails must not be
    // read as OK in this window while the report prints it OUT. The verdict
    // follows q against qa as in the calculation dialog; a ground that is
    // not checked, or has no q yet, shows no line.
    struct Case {
        const char* what;
        bool isSiji;
        float q;
        bool shown;
        const char* text;
        const char* verdict;
        uint32_t colour;
    } const cases[] = {
        {"over qa", true, 252, true, "地盤支持力 q = 252(kN/m2) ＞ qa = 200(kN/m2)→", "OUT", inputview::VerdictRed},
        {"at qa", true, 200, true, "地盤支持力 q = 200(kN/m2) ≦ qa = 200(kN/m2)→", "OK", inputview::VerdictBlue},
        {"below qa", true, 150.5f, true, "地盤支持力 q = 150.5(kN/m2) ≦ qa = 200(kN/m2)→", "OK",
         inputview::VerdictBlue},
        {"not checked", false, 252, false, "", "", 0},
        {"no q yet", true, 0, false, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResultState s(10, 20);
        typHanInf& r = ResultState::rec();
        r.Type_Han = 3;
        r.IsSiji = c.isSiji;
        r.Siji = 200;
        r.q = c.q;
        frmRes1 w(0);
        w.show();
        auto* line = testsupport::find<QLabel>(&w, QStringLiteral("LblJibanshiji"));
        auto* verdict = testsupport::find<QLabel>(&w, QStringLiteral("LblJibanshijiHantei"));
        ASSERT_TRUE(line && verdict);
        EXPECT_EQ(line->isVisible(), c.shown);
        EXPECT_EQ(verdict->isVisible(), c.shown);
        if (!c.shown)
            continue;
        EXPECT_EQ(line->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(verdict->text(), QString::fromUtf8(c.verdict));
        EXPECT_EQ(ui::fromQColor(verdict->palette().color(QPalette::WindowText)), c.colour);
    }
}

} // namespace

} // namespace kovo
