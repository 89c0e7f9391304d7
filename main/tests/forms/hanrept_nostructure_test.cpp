// The installation-range window (反力体範囲別計算) of a pattern whose anchors
// could not be laid out on the slope, walked in the started program on the
// demo project: the slope ranges set in "法面範囲", the automatic design run,
// the row chosen in the result list. Such a pattern sizes no reaction
// structure, so the two range commands refuse with a message that says why,
// the list outputs still work, and nothing of a pattern shown before is
// listed or reported as its own.

#include "main/tests/forms/startedprogram_fixture.h"

#include "main/app/frmmainmenu.h"
#include "main/autodesign/hanrept.h"
#include "main/autodesign/kekkalist.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/frmhanrept.h"
#include "main/forms/frmkekka.h"
#include "main/forms/frmpreview.h"
#include "main/forms/norimenselect.h"
#include "platform/msg/messagebox.h"
#include "platform/report/reportengine.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>

using namespace tervan;

namespace {

// One slope range as a user types its two ends: the ground points' Y first,
// then their X.
struct RangeEnds {
    const char* upperX;
    const char* upperY;
    const char* lowerX;
    const char* lowerY;
};

class HanReptNoStructure : public apptest::StartedProgramFixture {
protected:
    void SetUp() override
    {
        StartedProgramFixture::SetUp();
        const QString source = qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral("."))
                               + QStringLiteral("/tests/data/section-demo.qv13");
        demo = file(QStringLiteral("section-demo.qv13"));
        ASSERT_TRUE(QFile::copy(source, demo)) << source.toStdString();
        oldSink = frmPreview::setPrintSink([this](const QList<::report::Page>& pages, QWidget*) {
            printedPages += int(pages.size());
        });
    }
    void TearDown() override
    {
        frmPreview::setPrintSink(oldSink);
        StartedProgramFixture::TearDown();
    }

    // The started program's section window of "自動計算".
    coordinate_INPUT* section()
    {
        started_ = app::StartProgram(demo, false);
        if (!started_.window || !testsupport::click(started_.window.get(), "cmdAnchor_0"))
            return nullptr;
        return started_.window->sectionWindow();
    }

    // "法面範囲": the ranges from "範囲１" on, then OK.
    static void setRanges(coordinate_INPUT* w, std::initializer_list<RangeEnds> ranges)
    {
        ASSERT_TRUE(testsupport::click(w, "VmFBFlow_1"));
        Norimen_Select* dlg = w->rangeDialog();
        ASSERT_NE(dlg, nullptr);
        int n = 0;
        for (const RangeEnds& r : ranges) {
            testsupport::find<QComboBox>(dlg, QStringLiteral("CmbNorimen"))->setCurrentIndex(n++);
            const QString grid = QStringLiteral("vaSpread1");
            ASSERT_TRUE(testsupport::typeCell(dlg, grid, 2, 1, QString::fromLatin1(r.upperY)));
            ASSERT_TRUE(testsupport::typeCell(dlg, grid, 1, 1, QString::fromLatin1(r.upperX)));
            ASSERT_TRUE(testsupport::typeCell(dlg, grid, 2, 2, QString::fromLatin1(r.lowerY)));
            ASSERT_TRUE(testsupport::typeCell(dlg, grid, 1, 2, QString::fromLatin1(r.lowerX)));
        }
        ASSERT_TRUE(testsupport::click(dlg, "CmdOK"));
        QApplication::processEvents();
    }

    // The conditions with the inclinations from..to, "計算開始"; the result
    // list that opens gets the script and is closed afterwards.
    void run(coordinate_INPUT* w, const char* inclFrom, const char* inclTo, std::function<void(frmKekka&)> list)
    {
        std::unique_ptr<testsupport::ModalAnswer> result;
        testsupport::ModalAnswer conditions([&](QWidget* dlg) {
            for (const auto& [box, text] : std::initializer_list<std::pair<const char*, const char*>>{
                     {"imNPr", "150.0"}, {"imNumber1_0", "2.00"}, {"imNumber1_1", "3.00"}, {"imNumber1_2", "0.50"},
                     {"imNumber2_0", "3"}, {"imNumber2_1", "5"}, {"imNumber2_2", "1"},
                     {"imNumber3_0", inclFrom}, {"imNumber3_1", inclTo}, {"imNumber3_2", "10"}})
                testsupport::enter(dlg, box, QString::fromLatin1(text));
            result = std::make_unique<testsupport::ModalAnswer>([&](QWidget* l) {
                if (auto* kekka = qobject_cast<frmKekka*>(l))
                    list(*kekka);
                else
                    ADD_FAILURE() << "not the result list";
                testsupport::click(l, "CmdClose");
            });
            testsupport::click(dlg, "CmdCalc");
            // A refused condition leaves the dialog open: said, then closed.
            if (dlg->isVisible()) {
                ADD_FAILURE() << "conditions refused: " << said().join(QLatin1Char('|')).toStdString();
                static_cast<QDialog*>(dlg)->reject();
            }
        });
        ASSERT_TRUE(testsupport::click(w, "VmFBFlow_2"));
        ASSERT_TRUE(conditions.answered());
        ASSERT_TRUE(result && result->answered());
    }

    // Ticks list row r and opens the range window of its result row, which
    // gets the script.
    static void openRanges(frmKekka& kekka, int r, std::function<void(QWidget*)> script)
    {
        ASSERT_TRUE(testsupport::clickCell(&kekka, QStringLiteral("SpreadBaseList"), 1, r));
        testsupport::ModalAnswer range([&](QWidget* h) {
            if (qobject_cast<frmHanRept*>(h))
                script(h);
            else
                ADD_FAILURE() << "not the range window: " << h->objectName().toStdString();
            h->close();
        });
        ASSERT_TRUE(testsupport::click(&kekka, "CmdHanryokutai"));
        ASSERT_TRUE(range.answered());
        ASSERT_TRUE(testsupport::clickCell(&kekka, QStringLiteral("SpreadBaseList"), 1, r)); // untick
    }

    static QString cell(QWidget* h, int col, int row)
    {
        return testsupport::find<ui::SheetView>(h, QStringLiteral("sprdList"))->sheet()->text(col, row);
    }

    // The product standards the range rows list (column 6), joined.
    static QString products(QWidget* h)
    {
        QStringList names;
        for (int r = 1; r <= autodesign::kHanReptRanges; ++r)
            if (!cell(h, 6, r).isEmpty())
                names << cell(h, 6, r);
        return names.join(QLatin1Char(' '));
    }

    QStringList said() const
    {
        QStringList texts;
        for (const auto& m : boxes.messages())
            texts << m.text;
        return texts;
    }

    QString demo;
    msg::ScriptedResponder boxes;
    frmPreview::PrintSink oldSink;
    int printedPages = 0;
};

} // namespace

// Range 1 from the highest to the lowest point of the ground line: its chord
// runs inside the ground and no anchor axis finds the slip surface, so every
// pattern is "配置不可1" and no anchor is laid out. The range window lists
// the range; the report and the detailed calculation refuse with the reason
// (no run-time error, no question, the window stays); the list previews and
// prints.
TEST_F(HanReptNoStructure, PatternWithoutAnchorsRefusesTheRangeCommandsAndStillPrintsItsList)
{
    coordinate_INPUT* w = section();
    ASSERT_NE(w, nullptr);
    setRanges(w, {{"0", "30", "100", "8"}});
    prj::ProjectData& p = prj::project();
    ASSERT_EQ(p.Section.Ranges.NoriIdx(0, 0), 1);
    ASSERT_EQ(p.Section.Ranges.NoriIdx(1, 0), 4);
    ASSERT_TRUE(said().isEmpty()) << said().join(QLatin1Char('|')).toStdString();

    bool windowSeen = false;
    run(w, "20", "30", [&](frmKekka& kekka) {
        const int k = kekka.list().ResultIndexOf(1);
        const lumo::TypKekka& row = p.AutoResults.AutoKekkaCopy[size_t(k)];
        ASSERT_EQ(row.ErrNo, 4);
        ASSERT_NE(row.AncRyoku, 0);
        openRanges(kekka, 1, [&](QWidget* h) {
            windowSeen = true;
            EXPECT_EQ(p.AutoResults.LastHaichiCount, 0);
            EXPECT_FALSE(cell(h, 3, 1).isEmpty()) << "range 1 is listed";

            {
                testsupport::ModalAnswer opened([](QWidget* d) {
                    ADD_FAILURE() << "opened " << d->objectName().toStdString();
                    d->close();
                });
                ASSERT_TRUE(testsupport::click(h, "CmdHanReportOut"));
                ASSERT_TRUE(testsupport::click(h, "Command4"));
            }
            EXPECT_FALSE(static_cast<frmHanRept*>(h)->leaving());
            EXPECT_EQ(said().join(QLatin1Char('|')).toStdString(),
                      QStringList({autodesign::MsgNoStructureReport, autodesign::MsgNoStructureDetail})
                          .join(QLatin1Char('|'))
                          .toStdString());
            for (const msg::Message& m : boxes.messages()) {
                EXPECT_EQ(m.style, msg::vbOKOnly | msg::vbInformation);
                EXPECT_TRUE(m.title.isEmpty());
            }
            boxes.clear();

            testsupport::ModalAnswer preview([](QWidget* d) { d->close(); });
            ASSERT_TRUE(testsupport::click(h, "CmdPrint_0"));
            EXPECT_TRUE(preview.answered());
            ASSERT_TRUE(testsupport::click(h, "CmdPrint_1"));
            EXPECT_GT(printedPages, 0);
        });
    });
    EXPECT_TRUE(windowSeen);
    for (const QString& m : said())
        ADD_FAILURE() << m.toStdString();
}

// Range 1 along the flat top and range 2 down the slope: at some
// inclinations an anchor is laid out, at others none. A pattern without
// anchors shown after one with anchors lists no structure of that one and
// refuses its report, instead of reporting the structure sized before.
TEST_F(HanReptNoStructure, PatternWithoutAnchorsShowsAndReportsNothingOfThePatternBefore)
{
    coordinate_INPUT* w = section();
    ASSERT_NE(w, nullptr);
    setRanges(w, {{"0", "30", "30", "30"}, {"30", "30", "60", "20"}});
    prj::ProjectData& p = prj::project();
    ASSERT_TRUE(said().isEmpty()) << said().join(QLatin1Char('|')).toStdString();

    QString sizedName;
    bool refused = false;
    run(w, "20", "40", [&](frmKekka& kekka) {
        const autodesign::KekkaList& list = kekka.list();
        // Rows with a design force, whose range window opens.
        std::vector<int> rows;
        for (int r = 1; r <= list.rowCount(); ++r)
            if (p.AutoResults.AutoKekkaCopy[size_t(list.ResultIndexOf(r))].AncRyoku != 0)
                rows.push_back(r);
        // A pattern with an anchor laid out and a product sized for it: the
        // product is listed and the report opens the library's result
        // window.
        for (int r : rows) {
            openRanges(kekka, r, [&](QWidget* h) {
                if (p.AutoResults.LastHaichiCount == 0 || products(h).isEmpty())
                    return;
                sizedName = products(h);
                testsupport::ModalAnswer result([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
                ASSERT_TRUE(testsupport::click(h, "CmdHanReportOut"));
                EXPECT_TRUE(result.answered());
            });
            if (!sizedName.isEmpty())
                break;
        }
        // (What the library's calculation said is its own.)
        boxes.clear();
        // Then one without: nothing of that structure.
        for (int r : rows) {
            openRanges(kekka, r, [&](QWidget* h) {
                if (p.AutoResults.LastHaichiCount != 0)
                    return;
                refused = true;
                EXPECT_FALSE(cell(h, 3, 1).isEmpty()) << "range 1 is listed";
                EXPECT_EQ(products(h).toStdString(), "") << "the product of the pattern shown before";
                testsupport::ModalAnswer result([](QWidget* d) {
                    ADD_FAILURE() << "reported another pattern in " << d->objectName().toStdString();
                    static_cast<QDialog*>(d)->reject();
                });
                ASSERT_TRUE(testsupport::click(h, "CmdHanReportOut"));
                EXPECT_EQ(said().join(QLatin1Char('|')).toStdString(), autodesign::MsgNoStructureReport.toStdString());
                boxes.clear();
            });
            if (refused)
                break;
        }
    });
    EXPECT_FALSE(sizedName.isEmpty()) << "no pattern with anchors";
    EXPECT_TRUE(refused) << "no pattern without anchors after one with anchors";
    for (const QString& m : said())
        ADD_FAILURE() << m.toStdString();
}
