// One pattern, one maintenance amount: the maintenance estimate of a pattern
// read through every view that shows it. The summary (総括表, window and
// document) is built from the cost lines of an estimate that keeps its lines;
// the result list, the range window and the range sheet take the money of an
// estimate that keeps none. Both run on the delivered cost files, and every
// view must show the same yen (the result list in thousand yen, rounded to
// the nearest with halves to even); an amount that cannot be computed is
// empty in every view.

#include "main/autodesign/enginetypes.h"
#include "main/autodesign/hanrept.h"
#include "main/autodesign/kekkacommands.h"
#include "main/autodesign/patternpricing.h"

#include "cost/engine/coststate.h"
#include "cost/engine/devocalc.h"
#include "cost/files/pricefile.h"
#include "cost/output/soukatutable.h"
#include "cost/print/printamountdoc.h"
#include "cost/records/condchoice.h"
#include "cost/records/costmarkers.h"
#include "docout/output/documenthost.h"
#include "docout/output/wordprintout.h"
#include "platform/grid/sheetmodel.h"
#include "platform/paths/programfolder.h"
#include "reaction/products/nijisheet.h"
#include "testsupport/datatree.h"
#include "main/tests/summarydocamounts.h"
#include "testsupport/docxdump.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Readable QString values in failure messages.
QT_BEGIN_NAMESPACE
#include "testsupport/qstringprint.h"
QT_END_NAMESPACE

#include <vector>

namespace tervan::autodesign {

namespace {

const QString kTotal = QStringLiteral("      合\u3000計");
const QString kMisc = QStringLiteral("諸雑費");

class MaintenanceDocHost : public scrivo::HeadlessDocumentHost {
public:
    QString folder;
    QStringList opened;
    QString documentsFolder() override { return folder; }
    QDate today() override { return QDate(2026, 3, 1); }
    bool openDocument(const QString& path) override
    {
        opened << path;
        return true;
    }
};

// What one view shows: the total and (summary only) the misc expense, found
// or not, and the amount of each stage or range.
struct Shown {
    bool found = false;
    QString total;
    QString misc;
    std::vector<QString> parts;
};

class MaintenanceCostViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree_.ok());
        ASSERT_TRUE(tree_.copyDelivered(QStringLiteral("DorEred/Form")));
        const QString cost = tree_.path(QStringLiteral("DorEred/"));
        QDir().mkpath(cost);
        for (const QString name : {QStringLiteral("Tanka.t131"), QStringLiteral("Bugakari.b130")}) {
            QFile::remove(cost + name);
            ASSERT_TRUE(QFile::copy(testsupport::deliveredFolder() + QStringLiteral("/DorEred/Default/") + name,
                                    cost + name));
        }
        qost::resetState();
        qost::state().mainExePath = tree_.root();
        qost::basF_PRICE::setProductTableReader(&kovo::ProductTableNames);
        qost::FillDefaultCondChoice(choice_, false);
        choice_.IsIjikanri = true;
        choice_.LiftoffCalcType = 0;
        choice_.LiftoffRitu = 50;
        choice_.LiftoffCount = 1;
        choice_.FixCalcType = 0;
        choice_.FixRitu = 100;
        choice_.FixCount = 1;
        choice_.IsLiftoffZairyou = true;
        choice_.LiftoffZairyouTanka = 2000;
        choice_.Liftoffkusabi = true;
        comm_.bytBroadKind = 2;
        comm_.bytSI = 1;
        comm_.bytUnit = 1;
        comm_.Td = 600;
        comm_.AnchorHead = 0;
        comm_.LiftoffTeityakuType = 0;
        comm_.FixingTeityakuType = 0;

        paths::setProgramFolderForTests(testsupport::deliveredFolder());
        host_.folder = tree_.path(QStringLiteral("docs"));
        QDir().mkpath(host_.folder);
        previousHost_ = scrivo::setDocumentHost(&host_);
        qost::objWordPrintOut().setWordOutErr(scrivo::NonErr);
        qost::objWordPrintOut().setYieldHook({});
    }
    void TearDown() override
    {
        qost::objWordPrintOut().setYieldHook([] { QCoreApplication::processEvents(); });
        scrivo::setDocumentHost(previousHost_);
        paths::setProgramFolderForTests(QString());
        qost::resetState();
    }

    // Estimates the anchor stages keeping the lines (the summary) or not.
    qost::typDEVO_RESULT estimate(const std::vector<float>& anchors, uint8_t withItem)
    {
        qost::AncRows anc(anchors.size() + 1);
        for (size_t s = 1; s <= anchors.size(); ++s) {
            anc[s].intNo = 1;
            anc[s].usrComm.bytIsWork = 1;
            anc[s].usrComm.sglAncNum = anchors[s - 1];
            anc[s].usrComm.sglHorzSpace = 2.5f;
        }
        comm_.intStepNumAnc = int16_t(anchors.size());
        comm_.intStepNumFrame = int16_t(anchors.size());
        return calc_.Keisan3(choice_, comm_, anc, withItem);
    }

    // The summary window: every stage (0) and each stage on its own.
    Shown summaryWindow(int stages)
    {
        const qost::AmountColPtr lines = calc_.GetIjikanriDevoAmtCol();
        Shown s;
        auto read = [&](int16_t stage, bool& found, QString& total, QString* misc) {
            grid::SheetModel sheet;
            qost::soukatu::SetupSheet(sheet);
            qost::soukatu::Fill(sheet, *lines, stage, false);
            for (int r = 1; r <= sheet.rowCount(); ++r) {
                if (sheet.text(2, r) == kTotal) {
                    found = true;
                    total = sheet.text(7, r);
                }
                if (misc && sheet.text(2, r) == kMisc)
                    *misc = sheet.text(7, r);
            }
        };
        read(0, s.found, s.total, &s.misc);
        for (int st = 1; st <= stages; ++st) {
            bool found = false;
            QString t;
            read(int16_t(st), found, t, nullptr);
            EXPECT_TRUE(found) << "stage " << st;
            s.parts.push_back(t);
        }
        return s;
    }

    // The summary document of every stage: the amount column of its total
    // and misc rows.
    Shown summaryDocument(int stages)
    {
        host_.opened.clear();
        costviews::writeSummaryDocument(28, stages, calc_.GetIjikanriDevoAmtCol());
        Shown s;
        if (host_.opened.isEmpty())
            return s;
        const costviews::SummaryDocAmounts read = costviews::readSummaryDocument(host_.opened.last());
        s.found = read.found;
        s.total = read.total;
        s.misc = read.misc;
        return s;
    }

    // The range window and the range sheet: the ranges take the given
    // numbers of stages in turn.
    std::pair<Shown, Shown> rangeViews(const qost::typDEVO_RESULT& iji, const std::vector<int16_t>& stagesOf)
    {
        std::array<int16_t, kRangeSlots> ancCount{};
        ancCount.fill(-1);
        for (size_t i = 0; i < stagesOf.size(); ++i)
            ancCount[i] = stagesOf[i];
        qost::typDEVO_RESULT anc;
        int stages = 0;
        for (int16_t n : stagesOf)
            stages += n;
        anc.lngSumAnc = 100000 * stages;
        anc.lngSumAncStep.assign(size_t(stages + 1), 100000);
        qost::typDEVO_RESULT frame;
        frame.lngSumFrame = 50000 * int32_t(stagesOf.size());
        frame.lngSumFrameStep.assign(stagesOf.size() + 1, 50000);
        SettiHanniArray hanni{};
        const int32_t total = writeRangeCosts(hanni, ancCount, anc, frame, iji, true);

        HanReptSource src;
        src.ancCount = ancCount;
        src.settiHanni = &hanni;
        src.hanType = 1;
        src.ijikanri = true;
        src.ijikanriTotal = total;
        grid::SheetModel sheet;
        InitHanReptSheet(sheet);
        const int16_t layout = HanReptListType(src.hanType);
        SetHanReptColumns(sheet, layout, true);
        FillHanReptList(sheet, src);
        Shown window;
        window.found = true;
        window.total = sheet.text(16, kHanReptTotalRow);
        for (size_t r = 1; r <= stagesOf.size(); ++r)
            window.parts.push_back(sheet.text(16, int(r)));

        SettiSheetData data;
        SetPrintRows(sheet, layout, data);
        Shown printed;
        printed.found = true;
        printed.total = data.totals[2];
        for (size_t r = 1; r <= stagesOf.size(); ++r)
            printed.parts.push_back(data.rows[r][17]);
        return {window, printed};
    }

    // The result list's maintenance column, thousand yen (-1: empty).
    static int32_t listed(const qost::typDEVO_RESULT& iji)
    {
        return pricedRow(typPatternSum{}, 0, qost::typDEVO_RESULT{}, qost::typDEVO_RESULT{}, iji, true).IjiKingaku;
    }

    testsupport::DataTree tree_;
    qost::typCOND_CHOICE choice_;
    qost::typCOND_COMM comm_;
    qost::clsDevoCalc calc_;
    MaintenanceDocHost host_;
    scrivo::DocumentHost* previousHost_ = nullptr;
};

} // namespace

// Three anchor stages of 4 anchors, two ranges (stages 1-2 and stage 3), the
// jig counted at 2,000 yen and the lift-off misc expense taken on the whole.
// From the delivered files, load class 2 (600 kN), wedge anchorage:
// lift-off: crew 124,100 a day x 0.08 day = 9,928, jig 2,000, misc 5 % of
// 11,928 = 596.4 to 596; 12,524 a test, 50 % of 4 anchors once: 2 tests,
// 25,048. Re-tensioning: 144,200 x 0.13 = 18,746, misc 5 % of labour 937.3 to
// 937; 19,683 an anchor, 4 anchors 78,732. Overall 5 % of 103,780 = 5,189;
// stage 108,969; three stages 326,907 (misc 15,567); ranges 217,938 and
// 108,969; the list 327 thousand yen.
TEST_F(MaintenanceCostViews, OnePatternShowsOneMaintenanceAmountInEveryView)
{
    const std::vector<float> anchors{4.0f, 4.0f, 4.0f};
    estimate(anchors, 0); // load the files, then take the lift-off misc on the whole
    qost::state().bugaData.BugaIji.usrLiftoff.usrZappi.bytBase = 7;

    const qost::typDEVO_RESULT money = estimate(anchors, 0);
    EXPECT_EQ(money.lngSumIjikanri, 326907);
    estimate(anchors, 1);
    const Shown summary = summaryWindow(3);
    EXPECT_EQ(summary.total, QStringLiteral("326,907"));
    EXPECT_EQ(summary.misc, QStringLiteral("15,567"));
    EXPECT_EQ(summary.parts, (std::vector<QString>(3, QStringLiteral("108,969"))));

    // The breakdown's lines add up to the unit price the summary shows.
    const qost::AmountColPtr lines = calc_.GetIjikanriDevoAmtCol();
    const qost::AmountPtr lift = lines->SearchItem(1, 1, 0, 0);
    ASSERT_TRUE(lift);
    EXPECT_EQ(lift->lngTanka, 12524);
    int32_t breakdownTotal = -1, breakdownMisc = -1;
    for (int16_t i = 1; i <= 20; ++i) {
        const qost::AmountPtr a = lines->SearchItem(1, 1, i, 0);
        if (a && a->strName == kTotal)
            breakdownTotal = a->lngKingaku;
        if (a && a->strName == kMisc)
            breakdownMisc = a->lngKingaku;
    }
    EXPECT_EQ(breakdownMisc, 596);
    EXPECT_EQ(breakdownTotal, 12524);

    const Shown doc = summaryDocument(3);
    ASSERT_TRUE(doc.found);
    EXPECT_EQ(doc.total, summary.total);
    EXPECT_EQ(doc.misc, summary.misc);
    EXPECT_EQ(listed(money), 327);
    const auto [window, sheet] = rangeViews(money, {2, 1});
    const std::vector<QString> ranges{QStringLiteral("217,938"), QStringLiteral("108,969")};
    EXPECT_EQ(window.total, summary.total);
    EXPECT_EQ(window.parts, ranges);
    EXPECT_EQ(sheet.total, summary.total);
    EXPECT_EQ(sheet.parts, ranges);
}

// A maintenance rate never entered leaves the amount uncomputed: every view
// leaves it empty rather than showing a number.
TEST_F(MaintenanceCostViews, AnUncomputedAmountIsEmptyInEveryView)
{
    const std::vector<float> anchors{4.0f, 4.0f, 4.0f};
    estimate(anchors, 0);
    qost::state().bugaData.BugaIji.usrZappiIji.sglRitu = qost::kSglUnset;

    const qost::typDEVO_RESULT money = estimate(anchors, 0);
    EXPECT_EQ(money.lngSumIjikanri, qost::kLngUnset);
    estimate(anchors, 1);
    const Shown summary = summaryWindow(3);
    ASSERT_TRUE(summary.found);
    EXPECT_EQ(summary.total, QString());
    EXPECT_EQ(summary.misc, QString());
    EXPECT_EQ(summary.parts, std::vector<QString>(3));
    const Shown doc = summaryDocument(3);
    ASSERT_TRUE(doc.found);
    EXPECT_EQ(doc.total, QString());
    EXPECT_EQ(listed(money), -1);
    const auto [window, sheet] = rangeViews(money, {2, 1});
    EXPECT_EQ(window.total, QString());
    EXPECT_EQ(window.parts, std::vector<QString>(2));
    EXPECT_EQ(sheet.total, QString());
    EXPECT_EQ(sheet.parts, std::vector<QString>(2));
}

} // namespace tervan::autodesign
