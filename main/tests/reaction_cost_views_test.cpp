// One pattern, one reaction-structure amount: the estimate of a pattern's
// reaction structure read through every view that shows it. The summary
// (総括表, window and document) is built from the cost lines of an estimate
// that keeps its lines; the result list, the range window and the range sheet
// take the money of an estimate that keeps none. Both run on the delivered
// cost files, and every view must show the same yen (the result list in
// thousand yen, rounded down).
//
// The stage misc expense is the rate of the whole ("全体の") on every work
// item of the stage, the patent fee and the row's own line included.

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

#include <cmath>
#include <vector>

namespace tervan::autodesign {

namespace {

const QString kTotal = QStringLiteral("      合\u3000計");
const QString kMisc = QStringLiteral("諸雑費");

QString yen(int64_t v)
{
    return QLocale(QLocale::English).toString(qlonglong(v));
}

class ViewsDocHost : public scrivo::HeadlessDocumentHost {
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

// The amounts one view shows: the total, the misc expense (summary only) and
// the money of each stage or range.
struct Shown {
    QString total;
    QString misc;
    std::vector<QString> stages;
};

class ReactionCostViews : public ::testing::Test {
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
        comm_.bytBroadKind = 1;
        comm_.bytUnit = 1; // per 10 m of extension, as the automatic design prices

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

    // Estimates the rows (one per range) keeping the lines (the summary) or
    // not (the result list and the range views).
    qost::typDEVO_RESULT estimate(const std::vector<qost::typCOND_FRAME>& rows, uint8_t withItem)
    {
        qost::FrameRows frame{qost::typCOND_FRAME{}};
        frame.insert(frame.end(), rows.begin(), rows.end());
        qost::AncRows anc(1);
        comm_.intStepNumFrame = int16_t(rows.size());
        comm_.intStepNumAnc = 0;
        return calc_.Keisan(choice_, comm_, anc, frame, withItem);
    }

    // The summary window: every stage (0) and each stage on its own.
    Shown summaryWindow(int stages)
    {
        const qost::AmountColPtr lines = calc_.GetFrameDevoAmtCol();
        Shown s;
        auto read = [&](int16_t stage, QString& total, QString* misc) {
            grid::SheetModel sheet;
            qost::soukatu::SetupSheet(sheet);
            qost::soukatu::Fill(sheet, *lines, stage, false);
            for (int r = 1; r <= sheet.rowCount(); ++r) {
                if (sheet.text(2, r) == kTotal)
                    total = sheet.text(7, r);
                if (misc && sheet.text(2, r) == kMisc)
                    *misc = sheet.text(7, r);
            }
        };
        read(0, s.total, &s.misc);
        for (int st = 1; st <= stages; ++st) {
            QString t;
            read(int16_t(st), t, nullptr);
            s.stages.push_back(t);
        }
        return s;
    }

    // The summary document of every stage: the amount column of its total
    // and misc rows.
    Shown summaryDocument(int16_t kind, int stages)
    {
        costviews::writeSummaryDocument(kind, stages, calc_.GetFrameDevoAmtCol());
        Shown s;
        if (host_.opened.isEmpty())
            return s;
        const costviews::SummaryDocAmounts read = costviews::readSummaryDocument(host_.opened.last());
        s.total = read.total;
        s.misc = read.misc;
        return s;
    }

    // The range window and the range sheet of the result row: ranges 0..n-1
    // in use, three anchor stages each.
    std::pair<Shown, Shown> rangeViews(const qost::typDEVO_RESULT& frame, int ranges, int16_t hanType)
    {
        std::array<int16_t, kRangeSlots> ancCount{};
        ancCount.fill(-1);
        for (int i = 0; i < ranges; ++i)
            ancCount[size_t(i)] = 3;
        qost::typDEVO_RESULT anc;
        anc.lngSumAnc = 100000 * 3 * ranges;
        anc.lngSumAncStep.assign(size_t(3 * ranges + 1), 100000);
        SettiHanniArray hanni{};
        writeRangeCosts(hanni, ancCount, anc, frame, qost::typDEVO_RESULT{}, false);

        HanReptSource src;
        src.ancCount = ancCount;
        src.settiHanni = &hanni;
        src.hanType = hanType;
        grid::SheetModel sheet;
        InitHanReptSheet(sheet);
        const int16_t layout = HanReptListType(hanType);
        SetHanReptColumns(sheet, layout, false);
        FillHanReptList(sheet, src);
        Shown window;
        window.total = sheet.text(15, kHanReptTotalRow);
        for (int r = 1; r <= ranges; ++r)
            window.stages.push_back(sheet.text(15, r));

        SettiSheetData data;
        SetPrintRows(sheet, layout, data);
        Shown printed;
        printed.total = data.totals[1];
        for (int r = 1; r <= ranges; ++r)
            printed.stages.push_back(data.rows[size_t(r)][16]);
        return {window, printed};
    }

    testsupport::DataTree tree_;
    qost::typCOND_CHOICE choice_;
    qost::typCOND_COMM comm_;
    qost::clsDevoCalc calc_;
    ViewsDocHost host_;
    scrivo::DocumentHost* previousHost_ = nullptr;
};

// A row of product type t with every size a kind reads, n plates, standard
// (s1, s2) and a slope-protection line of the row's own.
qost::typCOND_FRAME viewsRow(int16_t t, float n)
{
    qost::typCOND_FRAME f;
    f.intNo = t;
    // The standards the automatic design hands over: the cast-in-place kinds
    // and GRASP price by their first standard alone.
    f.intStdd1 = 1;
    f.intStdd2 = (t >= 1 && t <= 5) || t == 12 ? 0 : 1;
    f.usrComm.bytIsWork = 1;
    f.usrComm.sglAncNum = n;
    auto& m = f.usrMainSize;
    m.intSpanNum = 3;
    m.sglSpanL1 = m.sglSpanL2 = 2.0f;
    m.sglTopHari1 = m.sglBtmHari1 = 0.75f;
    m.sglTopHari2 = m.sglBtmHari2 = 0.75f;
    m.sglWidth = 0.3f;
    m.sglHeight = 0.3f;
    m.sglVert = m.sglHorz = 1.2f;
    switch (t) {
    case 5: // a slab of two spans of 2.5 m both ways, 0.2 m thick
        f.sglColNum = 3;
        m.intSpanNum = 2;
        m.sglSpanL1 = m.sglSpanL2 = 2.5f;
        m.sglTopHari1 = m.sglBtmHari1 = m.sglTopHari2 = m.sglBtmHari2 = 0.5f;
        m.sglHeight = 0.2f;
        break;
    case 12: // GRASP: plate 1.5 x 0.3, base plate 0.5 x 0.028, 8 bars, cover 50
        m.sglVert = 1.5f;
        m.sglHorz = 0.5f;
        m.sglBP_t = 0.028f;
        m.intGRASPTekkin = 8;
        f.GRASP_c = 50;
        break;
    case 17:
        f.intKoalaDoshitu = 0;
        f.sngKoalaKimenMenseki = 25.0f;
        break;
    case 19:
        f.sngPlateW = 0.4f;
        break;
    case 20:
        m.sglVert = m.sglHorz = 1.75f;
        break;
    case 21:
        f.IsAPLSheetDevo = true;
        f.sngSheetMenseki = 2.0f;
        break;
    default:
        break;
    }
    f.strNameIn = QStringLiteral("植生工");
    f.strTaniIn = QStringLiteral("m^2");
    f.sglSuryoIn = 12.35f;
    f.lngTankaIn = 3000;
    f.lngKingakuIn = 37050;
    f.sglDayIn = 100.0f;
    return f;
}

// The reaction-structure kind of the range window (library kind + 1) of a
// product type: slope frames, blocks and slab, GRASP, the products.
int16_t hanTypeOf(int16_t t)
{
    switch (t) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 4: return 3;
    case 5: return 5;
    case 12: return 6;
    default: return 7;
    }
}

int64_t parseYen(const QString& text)
{
    QString digits = text;
    digits.remove(u',');
    bool ok = false;
    const qlonglong v = digits.toLongLong(&ok);
    return ok ? v : -1;
}

// Every view shows what the summary window shows.
void expectOneAmount(const Shown& summary, const Shown& doc, const qost::typDEVO_RESULT& money,
                     const std::pair<Shown, Shown>& ranges)
{
    ASSERT_FALSE(summary.total.isEmpty());
    EXPECT_EQ(summary.total, yen(money.lngSumFrame)) << "summary window against the estimate's money";
    EXPECT_EQ(doc.total, summary.total) << "summary document";
    EXPECT_EQ(doc.misc, summary.misc) << "summary document's misc expense";
    const typPatternSum listed = pricedRow(typPatternSum{}, 0, qost::typDEVO_RESULT{}, money,
                                           qost::typDEVO_RESULT{}, false);
    EXPECT_EQ(listed.HanKingaku, int32_t(std::floor(double(parseYen(summary.total)) / 1000)))
        << "result list (thousand yen)";
    EXPECT_EQ(ranges.first.total, summary.total) << "range window";
    EXPECT_EQ(ranges.second.total, summary.total) << "range sheet";
    ASSERT_EQ(ranges.first.stages.size(), summary.stages.size());
    for (size_t s = 0; s < summary.stages.size(); ++s) {
        EXPECT_EQ(ranges.first.stages[s], summary.stages[s]) << "range window, range " << s + 1;
        EXPECT_EQ(ranges.second.stages[s], summary.stages[s]) << "range sheet, range " << s + 1;
    }
}

} // namespace

// PUC plate PU-C180-210 (standard 2, 2), ten plates on 10 m, no own line, as
// row 1 of the automatic design shows it. From the delivered files: 13.2
// plates a day, so a plate takes 1 / 13.2 = 0.0758 to 0.076 day; the crew of a
// day (foreman 34400, 2 ordinary workers 26500, 2 block workers 32400) is
// 152200, x 0.076 = 11567.2 to 11567; the 25 t crane 79000 x 0.076 = 6004;
// the installation's misc expense 2 % of labour 231.34 to 231: 17802 a plate,
// 178020. Plates 10 x 114900 = 1149000. Patent fee 10 x 114900 x 3 % = 34470.
// Every item 1361490; the misc expense 3 % of the whole 40844.7 to 40845 (not
// 39811, which is 3 % of 1327020 without the fee); total 1402335.
TEST_F(ReactionCostViews, PucPlateShowsOneMiscExpenseAndOneTotalInEveryView)
{
    qost::typCOND_FRAME row = viewsRow(7, 10.0f);
    row.intStdd1 = 2;
    row.intStdd2 = 2;
    row.strNameIn.clear();
    const qost::typDEVO_RESULT money = estimate({row}, 0);
    EXPECT_EQ(money.lngSumFrame, 1402335);
    estimate({row}, 1);
    const Shown summary = summaryWindow(1);
    EXPECT_EQ(summary.misc, QStringLiteral("40,845"));
    EXPECT_EQ(summary.total, QStringLiteral("1,402,335"));
    const Shown doc = summaryDocument(13, 1);
    expectOneAmount(summary, doc, money, rangeViews(money, 1, 7));
}

// Every product type that has an estimate, three ranges of 10, 8 and 13
// plates with a slope-protection line of their own; the PC frame's patent
// fee at 2 % (the delivered rate is 0 %). The summary's misc expense is the
// sum over the stages of the printed rate of the whole on each stage's other
// items, which the stage total less its misc expense gives.
TEST_F(ReactionCostViews, EveryKindShowsOneAmountInEveryView)
{
    // Load the files once, then set the PC frame's patent fee.
    estimate({viewsRow(6, 10.0f)}, 0);
    qost::state().bugaData.BugaH.usrPCFrame.usrZappi.sglRitu = 2.0f;

    int kinds = 0;
    for (int16_t t = 1; t <= 21; ++t) {
        std::vector<qost::typCOND_FRAME> rows{viewsRow(t, 10.0f), viewsRow(t, 8.0f), viewsRow(t, 13.0f)};
        const qost::typDEVO_RESULT money = estimate(rows, 0);
        if (money.bytDevoKind == 0)
            continue; // no estimate for this product type
        SCOPED_TRACE(QStringLiteral("product type %1, kind %2").arg(t).arg(money.bytDevoKind).toStdString());
        ++kinds;
        estimate(rows, 1);
        ASSERT_NE(money.lngSumFrame, qost::kLngUnset);
        const Shown summary = summaryWindow(3);
        host_.opened.clear();
        const Shown doc = summaryDocument(money.bytDevoKind, 3);
        expectOneAmount(summary, doc, money, rangeViews(money, 3, hanTypeOf(t)));

        // The misc expense of each stage: the rate it prints, of the whole,
        // on the stage's other items.
        const qost::AmountColPtr lines = calc_.GetFrameDevoAmtCol();
        int64_t misc = 0;
        for (int16_t s = 1; s <= 3; ++s) {
            int64_t stageTotal = -1, stageMisc = -1;
            double rate = -1;
            for (int16_t r = 1; r <= lines->GeneCount(s); ++r) {
                const qost::AmountPtr g = lines->SearchItem(s, r, 0, 0);
                if (!g)
                    continue;
                if (g->strName == kTotal)
                    stageTotal = g->lngKingaku;
                if (g->strName == kMisc) {
                    stageMisc = g->lngKingaku;
                    const QString whole = QStringLiteral("全体の");
                    EXPECT_TRUE(g->strBikou.startsWith(whole) && g->strBikou.endsWith(u'%')) << "stage " << s;
                    rate = g->strBikou.mid(whole.size()).chopped(1).toDouble();
                }
            }
            ASSERT_GE(stageMisc, 0) << "stage " << s;
            ASSERT_GT(rate, 0) << "stage " << s;
            EXPECT_EQ(stageTotal, money.lngSumFrameStep[size_t(s)]) << "stage " << s;
            EXPECT_EQ(stageMisc, int64_t(std::nearbyint(double(stageTotal - stageMisc) * rate / 100)))
                << "stage " << s;
            misc += stageMisc;
        }
        EXPECT_EQ(summary.misc, yen(misc));
    }
    // 7-8, 9-11, 12-14, 17-19, 21-27.
    EXPECT_EQ(kinds, 18);
}

// The frames and the continuous slab sum their estimate stage by stage. With
// the kind's misc rate never entered no stage's misc expense, and so neither
// the estimate's money nor the summary's misc line and closing total, can be
// computed: every view leaves them empty rather than showing the sum of the
// other items.
TEST_F(ReactionCostViews, StagedSummaryWithoutAMiscRateIsEmptyInEveryView)
{
    estimate({viewsRow(1, 10.0f)}, 0); // load the files
    auto& h = qost::state().bugaData.BugaH;
    const struct {
        int16_t type;
        int16_t kind;
        qost::typBUGA_ZAPPI* misc;
    } cases[] = {{1, 7, &h.usrCastFrame.usrZappi}, {2, 8, &h.usrSprayFrame.usrZappi}, {5, 11, &h.usrSlab.usrZappi}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const qost::typBUGA_ZAPPI kept = *c.misc;
        c.misc->sglRitu = qost::kSglUnset;
        std::vector<qost::typCOND_FRAME> rows{viewsRow(c.type, 10.0f), viewsRow(c.type, 8.0f),
                                              viewsRow(c.type, 13.0f)};
        const qost::typDEVO_RESULT money = estimate(rows, 0);
        EXPECT_EQ(money.bytDevoKind, c.kind);
        EXPECT_EQ(money.lngSumFrame, qost::kLngUnset);
        estimate(rows, 1);
        const qost::AmountColPtr lines = calc_.GetFrameDevoAmtCol();
        ASSERT_TRUE(lines && lines->LastItem());
        EXPECT_EQ(lines->LastItem()->strName, kTotal);
        EXPECT_EQ(lines->LastItem()->lngKingaku, qost::kLngUnset);

        const Shown summary = summaryWindow(3);
        EXPECT_EQ(summary.total, QString());
        EXPECT_EQ(summary.misc, QString());
        EXPECT_EQ(summary.stages, std::vector<QString>(3));
        host_.opened.clear();
        const Shown doc = summaryDocument(c.kind, 3);
        EXPECT_EQ(doc.total, QString());
        EXPECT_EQ(doc.misc, QString());
        EXPECT_EQ(pricedRow(typPatternSum{}, 0, qost::typDEVO_RESULT{}, money, qost::typDEVO_RESULT{}, false)
                      .HanKingaku,
                  -1);
        const auto [window, sheet] = rangeViews(money, 3, hanTypeOf(c.type));
        EXPECT_EQ(window.total, QString());
        EXPECT_EQ(window.stages, std::vector<QString>(3));
        EXPECT_EQ(sheet.total, QString());
        EXPECT_EQ(sheet.stages, std::vector<QString>(3));
        *c.misc = kept;
    }
}

} // namespace tervan::autodesign
