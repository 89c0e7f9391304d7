// The automatic design priced on the demo project as a user walks it through
// the windows of the started program: the section window looked at and
// closed, the cost settings with maintenance, the reaction settings'
// "自動計算へ", the conditions and "計算開始"; then the figures the user reads
// in the result list (自動計算結果), the maintenance cost summary (総括表) and
// the range window (反力体範囲別計算).

#include "main/tests/forms/startedprogram_fixture.h"

#include "main/app/frmmainmenu.h"
#include "main/autodesign/hanrept.h"
#include "main/autodesign/kekkalist.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/frmkekka.h"
#include "common/vb/vbnum.h"
#include "cost/records/costmarkers.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cmath>
#include <cstdio>

using namespace tervan;

namespace {

class PricingRoad : public apptest::StartedProgramFixture {
protected:
    void SetUp() override
    {
        StartedProgramFixture::SetUp();
        const QString source = qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral("."))
                               + QStringLiteral("/tests/data/section-demo.qv13");
        demo = file(QStringLiteral("section-demo.qv13"));
        ASSERT_TRUE(QFile::copy(source, demo)) << source.toStdString();
    }

    app::frmMainMenu& start()
    {
        started_ = app::StartProgram(demo, false);
        EXPECT_TRUE(started_.window);
        return *started_.window;
    }

    // "概算工事費設定": maintenance counted, one lift-off test per
    // construction length typed into the maintenance settings, both OK.
    void setMaintenance(app::frmMainMenu& main)
    {
        testsupport::ModalAnswer conditions([](QWidget* dlg) {
            testsupport::click(dlg, "ChkIjikanri");
            testsupport::ModalAnswer maintenance([](QWidget* d) {
                testsupport::typeCell(d, QStringLiteral("SprdIjikanri"), 1, 3, QStringLiteral("1"));
                testsupport::click(d, "OKButton");
            });
            testsupport::click(dlg, "CmdIjikanri");
            EXPECT_TRUE(maintenance.answered());
            testsupport::click(dlg, "OKButton");
        });
        ASSERT_TRUE(testsupport::click(&main, "cmdCommon_2"));
        ASSERT_TRUE(conditions.answered());
    }

    // "反力体設定", the kind's buttons clicked (none: as it is), then
    // "自動計算へ".
    static void reactionToAutoDesign(app::frmMainMenu& main, QStringList kind)
    {
        testsupport::ModalAnswer settings([kind](QWidget* s) {
            for (const QString& button : kind)
                EXPECT_TRUE(testsupport::click(s, button)) << button.toStdString();
            testsupport::click(s, "cmdButton_3");
        });
        ASSERT_TRUE(testsupport::click(&main, "cmdCommon_1"));
        ASSERT_TRUE(settings.answered());
    }

    // The layout conditions of the walk, then "計算開始"; the result list
    // that opens at the end of the run gets the script.
    static void run(coordinate_INPUT* w, std::function<void(frmKekka&)> list)
    {
        std::unique_ptr<testsupport::ModalAnswer> result;
        testsupport::ModalAnswer conditions([&](QWidget* dlg) {
            for (const auto& [box, text] : std::initializer_list<std::pair<const char*, const char*>>{
                     {"imNPr", "150.0"}, {"imNumber1_0", "2.00"}, {"imNumber1_1", "3.00"}, {"imNumber1_2", "0.50"},
                     {"imNumber2_0", "3"}, {"imNumber2_1", "5"}, {"imNumber2_2", "1"},
                     {"imNumber3_0", "20"}, {"imNumber3_1", "30"}, {"imNumber3_2", "5"}})
                testsupport::enter(dlg, box, QString::fromLatin1(text));
            result = std::make_unique<testsupport::ModalAnswer>([&](QWidget* l) {
                auto* kekka = qobject_cast<frmKekka*>(l);
                if (kekka)
                    list(*kekka);
                else
                    ADD_FAILURE() << "not the result list";
                testsupport::click(l, "CmdClose");
            });
            testsupport::click(dlg, "CmdCalc");
        });
        ASSERT_TRUE(testsupport::click(w, "VmFBFlow_2"));
        ASSERT_TRUE(conditions.answered());
        ASSERT_TRUE(result && result->answered());
    }

    // The texts of one column of a sheet, from row 1.
    static QStringList column(const grid::SheetModel& s, int col)
    {
        QStringList texts;
        for (int r = 1; r <= s.rowCount(); ++r)
            texts << s.text(col, r);
        return texts;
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
};

} // namespace

// The section window looked at and closed before the cost settings: its
// next opening starts from the settings made since, so every row carries
// its maintenance and its total, the list is in the order of the total, the
// summary prices its lines and the range window carries the maintenance; a
// later start asks for nothing that was entered.
TEST_F(PricingRoad, MaintenanceSetAfterTheSectionWindowWasUsedIsPricedInEveryWindow)
{
    app::frmMainMenu& main = start();
    ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_0"));
    coordinate_INPUT* w = main.sectionWindow();
    ASSERT_NE(w, nullptr);
    w->close();
    QApplication::processEvents();

    setMaintenance(main);
    reactionToAutoDesign(main, {});
    EXPECT_EQ(said(), QStringList());
    w = main.sectionWindow();
    ASSERT_NE(w, nullptr);

    QStringList maintenanceLines;
    QString rangeMaintenance, rangeTotal, listMaintenance;
    run(w, [&](frmKekka& kekka) {
        const autodesign::KekkaList& l = kekka.list();
        ASSERT_EQ(l.rowCount(), 27);
        // Every sound row carries its maintenance and its total, in thousand
        // yen, and the list runs by the total.
        double last = 0;
        for (int r = 1; r <= l.rowCount(); ++r) {
            SCOPED_TRACE(r);
            const int k = l.ResultIndexOf(r);
            if (prj::project().AutoResults.AutoKekkaCopy[size_t(k)].ErrNo != 0)
                continue;
            const QString iji = l.SpreadKekka.text(13, r);
            const QString total = l.SpreadTotal.text(1, r);
            EXPECT_FALSE(iji.isEmpty());
            ASSERT_FALSE(total.isEmpty());
            const double value = vb::Val(QString(total).remove(QLatin1Char(',')));
            EXPECT_GE(value, last) << "not in the order of the total";
            last = value;
        }
        listMaintenance = l.SpreadKekka.text(13, 1);

        // The maintenance summary of the first row.
        ASSERT_TRUE(testsupport::clickCell(&kekka, QStringLiteral("SpreadBaseList"), 1, 1));
        testsupport::ModalAnswer summary([&](QWidget* s) {
            const grid::SheetModel& sheet = *testsupport::find<ui::SheetView>(s, QStringLiteral("sprSou1"))->sheet();
            // Name, unit price and amount are the columns 2, 6 and 7; the
            // all-stage lines carry the stages' sums, the unit prices are
            // those of a stage.
            for (int r = 1; r <= sheet.rowCount() && !sheet.text(2, r).isEmpty(); ++r)
                maintenanceLines << sheet.text(2, r).trimmed() + QLatin1Char('|') + QLatin1Char('|') + sheet.text(7, r);
            testsupport::click(s, "chkZendan"); // stage 1
            for (int r = 1; r <= sheet.rowCount() && !sheet.text(2, r).isEmpty(); ++r)
                for (QString& line : maintenanceLines)
                    if (line.startsWith(sheet.text(2, r).trimmed() + QLatin1Char('|')))
                        line.replace(QStringLiteral("||"), QLatin1Char('|') + sheet.text(6, r) + QLatin1Char('|'));
            s->close();
        });
        ASSERT_TRUE(testsupport::click(&kekka, "CmdGaisan_2"));
        ASSERT_TRUE(summary.answered());

        testsupport::ModalAnswer range([&](QWidget* h) {
            const grid::SheetModel& sheet = *testsupport::find<ui::SheetView>(h, QStringLiteral("sprdList"))->sheet();
            rangeMaintenance = sheet.text(16, autodesign::kHanReptTotalRow);
            rangeTotal = sheet.text(17, autodesign::kHanReptTotalRow);
            h->close();
        });
        ASSERT_TRUE(testsupport::click(&kekka, "CmdHanryokutai"));
        ASSERT_TRUE(range.answered());
    });
    for (const QString& m : said())
        ADD_FAILURE() << m.toStdString();

    // The lines of the summary are priced: unit price and amount of each
    // work, the amount of the misc expense and of the total.
    ASSERT_EQ(maintenanceLines.size(), 4) << maintenanceLines.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : maintenanceLines) {
        const QStringList cells = line.split(QLatin1Char('|'));
        EXPECT_FALSE(cells[2].isEmpty()) << line.toStdString();
        if (cells[0] == QStringLiteral("リフトオフ試験工") || cells[0] == QStringLiteral("再緊張定着工"))
            EXPECT_FALSE(cells[1].isEmpty()) << line.toStdString();
    }
    // The range window carries the row's maintenance in yen and its total.
    EXPECT_FALSE(rangeTotal.isEmpty());
    ASSERT_FALSE(rangeMaintenance.isEmpty());
    EXPECT_GT(vb::Val(QString(rangeMaintenance).remove(QLatin1Char(','))), 0) << rangeMaintenance.toStdString();
    EXPECT_FALSE(listMaintenance.isEmpty());

    // Later, with the section window closed, the flat block goes on to the
    // automatic design without a word about the maintenance values.
    w->close();
    QApplication::processEvents();
    boxes.clear();
    reactionToAutoDesign(main, {QStringLiteral("OptHanType_0"), QStringLiteral("optHanSyubetu_2")});
    for (const QString& m : said())
        EXPECT_FALSE(m.contains(QStringLiteral("維持管理"))) << m.toStdString();
}

// The walk of the fault: maintenance counted and complete, then the number
// of lift-off tests emptied in 維持管理コストの設定. Its OK names the value
// and keeps the dialog open; cancelled, the count entered before stays. A
// project that holds the empty count all the same (a file saved with it) is
// refused once before the run, naming the value, and the cost settings that
// open refuse their OK as well; nothing is calculated and nothing changes.
TEST_F(PricingRoad, AnEmptyCountOfExecutionsIsNamedAndNothingIsRun)
{
    app::frmMainMenu& main = start();
    setMaintenance(main);
    ASSERT_EQ(prj::project().gCondChoice.LiftoffCount, 1);
    EXPECT_EQ(said(), QStringList());

    QStringList atOk;
    bool stayedOpen = false;
    testsupport::ModalAnswer costs([&](QWidget* dlg) {
        testsupport::ModalAnswer maintenance([&](QWidget* d) {
            ASSERT_TRUE(testsupport::clickCell(d, QStringLiteral("SprdIjikanri"), 1, 5));
            testsupport::pressKey(d, QStringLiteral("SprdIjikanri"), Qt::Key_Delete);
            testsupport::click(d, "OKButton");
            atOk = said();
            stayedOpen = d->isVisible();
            testsupport::click(d, "CancelButton");
        });
        testsupport::click(dlg, "CmdIjikanri");
        EXPECT_TRUE(maintenance.answered());
        testsupport::click(dlg, "OKButton");
    });
    ASSERT_TRUE(testsupport::click(&main, "cmdCommon_2"));
    ASSERT_TRUE(costs.answered());
    EXPECT_EQ(atOk, QStringList{QStringLiteral("リフトオフ試験工の実施回数が未入力です。")});
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(said(), atOk);
    EXPECT_EQ(prj::project().gCondChoice.LiftoffCount, 1);

    // The count empty in the project: "自動計算へ" of the reaction settings.
    prj::project().gCondChoice.LiftoffCount = qost::kCountUnset;
    boxes.clear();
    QStringList atCostsOk;
    std::unique_ptr<testsupport::ModalAnswer> reopened;
    testsupport::ModalAnswer settings([&](QWidget* s) {
        reopened = std::make_unique<testsupport::ModalAnswer>([&](QWidget* dlg) {
            const int before = int(boxes.messages().size());
            testsupport::click(dlg, "OKButton");
            for (int i = before; i < boxes.messages().size(); ++i)
                atCostsOk << boxes.messages()[i].text;
            testsupport::click(dlg, "CancelButton");
        });
        testsupport::click(s, "cmdButton_3");
    });
    ASSERT_TRUE(testsupport::click(&main, "cmdCommon_1"));
    ASSERT_TRUE(settings.answered());
    ASSERT_TRUE(reopened && reopened->answered()) << "the cost settings did not open";
    ASSERT_FALSE(said().isEmpty());
    EXPECT_EQ(said().first(), QStringLiteral("維持管理工の積算に関する値が未入力です。\r（リフトオフ試験工の実施回数）\r"
                                             "設定しなおしてください。"));
    EXPECT_EQ(atCostsOk, QStringList{QStringLiteral("リフトオフ試験工の実施回数が未入力です。\r"
                                                    "[維持管理コストの設定]で確認してください。")});
    EXPECT_EQ(said().size(), 2) << said().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(main.sectionWindow(), nullptr) << "the section window opened";
    EXPECT_EQ(prj::project().AutoResults.AutoKekkaSaveNum, 0);
    EXPECT_EQ(prj::project().gCondChoice.LiftoffCount, qost::kCountUnset);
}

namespace {

double number(const QString& text)
{
    return vb::Val(QString(text).remove(QLatin1Char(',')).trimmed());
}

// The all-stage total line of the cost summary that a cost button of the
// result list opens (through the read-only drilling-length list, whose
// "積算表示" goes on to the summary): amount, working and calendar days.
struct SummaryTotal {
    QString amount, working, calendar;
};

SummaryTotal summaryTotalOf(QWidget* kekka, const char* button)
{
    SummaryTotal t;
    bool listed = false, read = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d || d == kekka)
            return;
        if (auto* grid = d->findChild<ui::SheetView*>(QStringLiteral("sprSou1"))) {
            const grid::SheetModel& sheet = *grid->sheet();
            for (int r = 1; r <= sheet.rowCount(); ++r)
                if (sheet.text(2, r).trimmed() == QStringLiteral("合　計"))
                    t = {sheet.text(7, r), sheet.text(9, r), sheet.text(10, r)};
            read = true;
            poll.stop();
            d->close();
        } else if (!listed && d->findChild<QWidget*>(QStringLiteral("cmdOK"))) {
            listed = true;
            testsupport::click(d, "cmdOK"); // "積算表示"
        }
    });
    poll.start();
    EXPECT_TRUE(testsupport::click(kekka, button));
    EXPECT_TRUE(read) << button;
    return t;
}

} // namespace

// One pattern's anchor work, reaction structure and total as the user reads
// them in every window of the road, PUC plates priced with the delivered
// files: the result list's amounts are the yen of the summaries and of the
// range window rounded down to thousands, and its total of every row is the
// sum of the amounts that row shows (the range window keeps its yen total);
// the summaries' all-stage totals are the range window's money, and the
// list's anchor days are the summary's calendar days.
TEST_F(PricingRoad, EveryWindowShowsOneFigureForOnePattern)
{
    app::frmMainMenu& main = start();
    testsupport::ModalAnswer costs([](QWidget* dlg) { testsupport::click(dlg, "OKButton"); });
    ASSERT_TRUE(testsupport::click(&main, "cmdCommon_2"));
    ASSERT_TRUE(costs.answered());
    reactionToAutoDesign(main, {QStringLiteral("OptHanType_1"), QStringLiteral("optHanSyubetu_7")});
    coordinate_INPUT* w = main.sectionWindow();
    ASSERT_NE(w, nullptr);

    int compared = 0;
    int roundedApart = 0; // rows whose yen total rounds down to another figure
    run(w, [&](frmKekka& kekka) {
        const autodesign::KekkaList& l = kekka.list();
        ASSERT_GE(l.rowCount(), 3);
        for (int r = 1; r <= l.rowCount(); ++r) {
            const QString total = l.SpreadTotal.text(1, r);
            if (total.isEmpty())
                continue;
            EXPECT_EQ(number(total), number(l.SpreadKekka.text(8, r)) + number(l.SpreadKekka.text(11, r)))
                << "row " << r << ": " << total.toStdString() << " shown";
        }
        for (int r = 1; r <= 3; ++r) {
            SCOPED_TRACE(r);
            if (prj::project().AutoResults.AutoKekkaCopy[size_t(l.ResultIndexOf(r))].ErrNo != 0)
                continue;
            const QString listAnc = l.SpreadKekka.text(8, r);
            const QString listAncDays = l.SpreadKekka.text(9, r);
            const QString listHan = l.SpreadKekka.text(11, r);
            const QString listTotal = l.SpreadTotal.text(1, r);
            ASSERT_FALSE(listTotal.isEmpty());

            ASSERT_TRUE(testsupport::clickCell(&kekka, QStringLiteral("SpreadBaseList"), 1, r));
            const SummaryTotal anc = summaryTotalOf(&kekka, "CmdGaisan_0");
            QString rangeAnc, rangeHan, rangeTotal;
            testsupport::ModalAnswer range([&](QWidget* h) {
                const grid::SheetModel& s = *testsupport::find<ui::SheetView>(h, QStringLiteral("sprdList"))->sheet();
                rangeAnc = s.text(14, autodesign::kHanReptTotalRow);
                rangeHan = s.text(15, autodesign::kHanReptTotalRow);
                rangeTotal = s.text(17, autodesign::kHanReptTotalRow);
                h->close();
            });
            ASSERT_TRUE(testsupport::click(&kekka, "CmdHanryokutai"));
            ASSERT_TRUE(range.answered());
            ASSERT_TRUE(testsupport::clickCell(&kekka, QStringLiteral("SpreadBaseList"), 1, r)); // untick

            EXPECT_EQ(anc.amount.toStdString(), rangeAnc.toStdString()) << "総括表 against 反力体範囲別計算, anchor work";
            EXPECT_EQ(number(listAnc), std::floor(number(rangeAnc) / 1000)) << listAnc.toStdString();
            EXPECT_EQ(number(listHan), std::floor(number(rangeHan) / 1000)) << listHan.toStdString();
            EXPECT_EQ(number(listTotal), number(listAnc) + number(listHan)) << listTotal.toStdString();
            if (number(listTotal) != std::floor(number(rangeTotal) / 1000))
                ++roundedApart;
            EXPECT_FALSE(listAncDays.isEmpty());
            EXPECT_EQ(listAncDays.toStdString(), anc.calendar.toStdString()) << "working days " << anc.working.toStdString();
            ++compared;
        }
    });
    EXPECT_GT(compared, 0);
    std::printf("rows whose yen total rounds apart from the sum shown: %d of %d\n", roundedApart, compared);
    for (const QString& m : said())
        ADD_FAILURE() << m.toStdString();
}
