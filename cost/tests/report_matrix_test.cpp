// Every cost document is laid out cleanly and what it prints holds, on paper
// and as a document: the summary, the breakdown, the calendar-day summary
// and the day breakdown, of a stage and of all stages, for the anchor work,
// a reaction structure and the maintenance, with long names, grades and
// remarks and amounts in the hundreds of millions, with totals past a
// billion yen; every row template: names, grades and remarks just short
// enough for the plain row and longer ones that take the wrapping row, with
// plain units and units with a superscript ("m^2"); and the summaries the
// result list of the automatic design shows, estimated from the delivered
// cost files for anchors of each rate family, reaction structures and the
// maintenance. The checks need no list of what is printed
// (testsupport/printedformulas.h, testsupport/printedtables.h,
// testsupport/pagelayout.h).

#include "costdoc_support.h"

#include "devoframe_support.h"

#include "cost/engine/basmath.h"
#include "cost/engine/coststate.h"
#include "cost/entry/clsfrmout.h"
#include "cost/files/pricefile.h"
#include "cost/print/costtableoutputs.h"
#include "cost/records/condchoice.h"

#include "docout/output/documenthost.h"
#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "testsupport/datatree.h"
#include "testsupport/reportmatrix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace qost::costtest {
namespace {

// Priced as the estimators price a line: the amount is the quantity as
// printed (to 0.001) at the unit price, half up to a yen; the construction
// days the quantity at the day rate, to 0.1 on a general line and 0.001 below
// it; the calendar days those at the matrix's rate of 1.4.
void priceLine(clsAmount& a, double quantity, int32_t tanka, double dayRate)
{
    const double unit = a.intItemCode == 0 ? 10.0 : 1000.0;
    const double days = std::floor(quantity * dayRate * unit + 0.5) / unit;
    a.sglSuryo = float(quantity);
    a.lngTanka = tanka;
    a.lngKingaku = int32_t(std::floor(quantity * tanka + 0.5));
    a.sglDay = float(dayRate);
    a.sglConstruct = float(days);
    a.sglCalendar = float(std::floor(days * 1.4 * unit + 0.5) / unit);
}

// Lines of two stages whose texts and numbers fill their columns: long
// names, grades and remarks, quantities to 9999.999, unit prices to
// 9,999,999 and amounts of hundreds of millions, whose total over the stages
// passes a billion yen. Stage s: general 1 of items 1 (3 classes) and 2 (2
// classes), general 2 of one item of one class, and their total; then the
// all-stage lines of both generals and their total.
AmountColPtr matrixCostLines()
{
    struct Priced {
        double quantity;
        int32_t tanka;
        double dayRate;
    };
    // By codes (general, item, class) of a stage.
    const QMap<QString, Priced> stage = {
        {QStringLiteral("1-1-1"), {98.765, 9876543, 0.125}},  {QStringLiteral("1-1-2"), {456.789, 1234567, 0.05}},
        {QStringLiteral("1-1-3"), {9999.999, 87654, 0.001}},  {QStringLiteral("1-1-0"), {1234.567, 654321, 0.075}},
        {QStringLiteral("1-2-1"), {1.0, 9876543, 2.0}},       {QStringLiteral("1-2-2"), {999.999, 888, 0.001}},
        {QStringLiteral("1-2-0"), {1234.567, 135791, 0.05}},  {QStringLiteral("1-0-0"), {1234.567, 456789, 0.125}},
        {QStringLiteral("2-1-1"), {987.654, 123456, 0.05}},   {QStringLiteral("2-1-0"), {987.654, 123456, 0.05}},
        {QStringLiteral("2-0-0"), {987.654, 345678, 0.05}},
    };
    CostLines lines(2);
    for (int16_t s = 1; s <= 2; ++s) {
        lines.general(s, 1, QStringLiteral("削孔工（ロータリーパーカッション）"), {3, 2});
        lines.general(s, 2, QStringLiteral("注入工"), {1});
        lines.general(s, 3, QStringLiteral("      合\u3000計"), {});
    }
    const AmountPtr allDrilling = lines.rollUp(QStringLiteral("全体の削孔"));
    const AmountPtr allGrout = lines.rollUp(QStringLiteral("全体の注入"));
    const AmountPtr allTotal = lines.rollUp(QStringLiteral("      合\u3000計"));
    for (const AmountPtr& a : lines.col->lines()) {
        a->strKikaku = QStringLiteral("φ135mm 粘性土・砂質土");
        a->strBikou = QStringLiteral("機械損料含む");
        const QString code = QStringLiteral("%1-%2-%3").arg(a->intGeneralCode).arg(a->intItemCode).arg(a->intClassCode);
        if (a->intStepCode > 0 && stage.contains(code)) {
            const Priced& p = stage[code];
            priceLine(*a, p.quantity, p.tanka, p.dayRate);
        }
    }
    priceLine(*allDrilling, 2 * 1234.567, 456789, 0.125);
    priceLine(*allGrout, 2 * 987.654, 345678, 0.05);
    // A total is the sum of the lines above it.
    const auto total = [](clsAmount& t, const QList<AmountPtr>& of) {
        t.sglSuryo = kSglUnset;
        t.lngTanka = kLngUnset;
        t.sglDay = kSglUnset;
        t.lngKingaku = 0;
        t.sglConstruct = 0;
        t.sglCalendar = 0;
        for (const AmountPtr& a : of) {
            t.lngKingaku += a->lngKingaku;
            t.sglConstruct += a->sglConstruct;
            t.sglCalendar += a->sglCalendar;
        }
    };
    for (int16_t s = 1; s <= 2; ++s) {
        const clsAmountCol& col = *lines.col;
        total(*col.SearchItem(s, 3, 0, 0), {col.SearchItem(s, 1, 0, 0), col.SearchItem(s, 2, 0, 0)});
    }
    total(*allTotal, {allDrilling, allGrout});
    return lines.col;
}

// The texts of a row: each at the longest that still takes the plain row
// template (22, 12 and 20 bytes, all full-width), or longer; the unit plain
// or with a superscript. Bit 0 of the shape: long name, 1: long grade,
// 2: long remark, 3: superscript unit; the 16 shapes give every row template.
void shapeRow(clsAmount& a, int shape)
{
    a.strName = shape & 1 ? QStringLiteral("削孔工（ロータリーパーカッション二重管）") // 40 bytes
                          : QStringLiteral("アンカー緊張・定着工事");                 // 22 bytes
    a.strKikaku = shape & 2 ? QStringLiteral("φ135mm 粘性土・砂質土・礫質土") // 30 bytes
                            : QStringLiteral("岩盤（軟岩）");                 // 12 bytes
    a.strBikou = shape & 4 ? QStringLiteral("機械損料・運搬費・諸雑費・労務費を含む") // 38 bytes
                           : QStringLiteral("機械損料・運搬費含む");                 // 20 bytes
    a.strTani = shape & 8 ? (shape & 1 ? QStringLiteral("m^3") : QStringLiteral("m^2")) : QStringLiteral("本");
}

// A line whose amount and days follow from its quantity: quantity × unit
// price = amount, quantity × days per unit = construction days, and the
// calendar days at the matrix's rate. Each shape has a quantity and a day
// rate of its own, so that a line priced with another line's shows.
AmountPtr shapedLine(int16_t stage, int16_t general, int16_t item, int16_t cls, int shape, int32_t tanka)
{
    const float quantity = 12.5f + 0.25f * float(shape);
    const float dayRate = 0.125f * float(1 + shape % 4);
    auto a = std::make_shared<clsAmount>();
    a->intStepCode = stage;
    a->intGeneralCode = general;
    a->intItemCode = item;
    a->intClassCode = cls;
    a->intItemNum = 0;
    shapeRow(*a, shape);
    a->sglSuryo = quantity;
    a->lngTanka = tanka;
    a->lngKingaku = int32_t(quantity * float(tanka));
    a->sglDay = dayRate;
    a->sglConstruct = quantity * dayRate;
    a->sglCalendar = a->sglConstruct * 1.4f;
    return a;
}

// A line priced as one lot of the lines under it.
void asLot(clsAmount& a, int32_t amount, float days)
{
    a.sglSuryo = 1;
    a.lngTanka = amount;
    a.lngKingaku = amount;
    a.sglDay = days;
    a.sglConstruct = days;
    a.sglCalendar = days * 1.4f;
}

// The total row of the lines so far.
AmountPtr totalLine(int16_t stage, int16_t general, const QList<AmountPtr>& lines)
{
    auto t = std::make_shared<clsAmount>();
    t->intStepCode = stage;
    t->intGeneralCode = general;
    t->intItemCode = 0;
    t->intClassCode = 0;
    t->intItemNum = 0;
    t->strName = QStringLiteral("      合\u3000計");
    t->lngKingaku = 0;
    t->sglConstruct = 0;
    t->sglCalendar = 0;
    for (const AmountPtr& a : lines) {
        t->lngKingaku += a->lngKingaku;
        t->sglConstruct += a->sglConstruct;
        t->sglCalendar += a->sglCalendar;
    }
    return t;
}

// Two stages of 16 general lines, one of each row shape, and their total;
// general 1 of a stage breaks down into 4 items of 4 classes, again one
// class of each shape. The all-stage lines repeat the 16 shapes and total.
AmountColPtr matrixRowShapeLines()
{
    auto col = std::make_shared<clsAmountCol>();
    col->RedimStartIndex(2);
    for (int16_t stage = 1; stage <= 2; ++stage) {
        QList<AmountPtr> generals;
        for (int16_t g = 1; g <= 16; ++g) {
            col->AddStartIndex(stage, g, int16_t(col->count() + 1));
            int16_t items = 0;
            int32_t sum = 0;
            float days = 0;
            if (g == 1) {
                for (int16_t i = 1; i <= 4; ++i) {
                    int32_t itemSum = 0;
                    float itemDays = 0;
                    for (int16_t c = 1; c <= 4; ++c) {
                        AmountPtr a = shapedLine(stage, g, i, c, (i - 1) * 4 + c - 1, 8000 + 40 * c);
                        itemSum += a->lngKingaku;
                        itemDays += a->sglConstruct;
                        col->Add(a);
                    }
                    AmountPtr it = shapedLine(stage, g, i, 0, (i - 1) * 5, 0);
                    asLot(*it, itemSum, itemDays);
                    it->intItemNum = 4;
                    col->Add(it);
                    sum += itemSum;
                    days += itemDays;
                }
                items = 4;
            }
            AmountPtr a = shapedLine(stage, g, 0, 0, g - 1, 16000 + 80 * g);
            if (g == 1)
                asLot(*a, sum, days);
            a->intItemNum = items;
            col->Add(a);
            generals << a;
        }
        col->AddStartIndex(stage, 17, int16_t(col->count() + 1));
        col->Add(totalLine(stage, 17, generals));
    }
    QList<AmountPtr> rollUps;
    for (int16_t g = 1; g <= 16; ++g) {
        AmountPtr a = shapedLine(0, g, 0, 0, g - 1, 32000 + 160 * g);
        a->intItemNum = g == 1 ? 2 : 0; // general 1 carries the last stage
        col->Add(a);
        rollUps << a;
    }
    col->Add(totalLine(0, 17, rollUps));
    return col;
}

// One table of the matrix, as the summary and breakdown windows hand it to
// their print and document outputs.
struct MatrixTable {
    QString branch;
    AmountColPtr PrintAmountCol;
    int16_t DevoKind = 0;
    int16_t DevoTableType = 0;
    int16_t CurDan = 0; // 0: all stages
    int16_t TotalDan = 2;
    int16_t CurRow = 1;
    QString AncAtari = QStringLiteral("(1本");
    float ExchangeRate = 1.4f;
};

QString stageText(int16_t curDan)
{
    return curDan == 0 ? QStringLiteral("all stages") : QStringLiteral("stage %1").arg(curDan);
}

// The made-up lines: every kind of title and table, of a stage and of all
// stages; then the row templates, whose summaries print the general lines
// and whose breakdowns the items and classes of general 1 of a stage.
QList<MatrixTable> madeUpTables()
{
    QList<MatrixTable> out;
    for (int16_t kind : {1, 3, 7, 28})
        for (int16_t type = 1; type <= 4; ++type)
            for (int16_t stage : {0, 1}) {
                MatrixTable t;
                t.branch = QStringLiteral("kind %1, table %2, %3").arg(kind).arg(type).arg(stageText(stage));
                t.PrintAmountCol = matrixCostLines();
                t.DevoKind = kind;
                t.DevoTableType = type;
                t.CurDan = stage;
                out << t;
            }
    for (int16_t type = 1; type <= 4; ++type)
        for (int16_t stage : {0, 1})
            if (stage == 1 || type == 1 || type == 3) {
                MatrixTable t;
                t.branch = QStringLiteral("every row shape, kind 1, table %1, %2").arg(type).arg(stageText(stage));
                t.PrintAmountCol = matrixRowShapeLines();
                t.DevoKind = 1;
                t.DevoTableType = type;
                t.CurDan = stage;
                out << t;
            }
    return out;
}

// A case of the result list's cost summaries: the automatic design prices
// 10 m of slope, each stage with the anchors of 3.0 m spacing (3.33).
struct ResultListCase {
    const char* name;
    uint8_t broadKind; // 0 anchor work, 1 reaction structure, 2 maintenance
    int16_t product;   // the anchor product, or the structure's product type
    int16_t stages;
};

const ResultListCase kResultListCases[] = {
    {"anchors of rate family 1", 0, 1, 4},
    {"NM anchors", 0, 17, 4},
    {"anchors of rate family 5", 0, 5, 4},
    {"RSI anchors", 0, 29, 4},
    {"PC frames", 1, 6, 4},
    {"cast-in-place frames", 1, 1, 4},
    // Lift-off tests on 10 % of the anchors, re-tensioning on all of them.
    {"maintenance", 2, 1, 3},
};

class CostReportMatrix : public CostDocFixture {
protected:
    void SetUp() override
    {
        CostDocFixture::SetUp();
        copyDefault(QStringLiteral("Tanka.t131"));
        copyDefault(QStringLiteral("Bugakari.b130"));
        FillDefaultCondChoice(choice_, false);
        choice_.strFileNameT = QStringLiteral("Tanka.t131");
        choice_.strFileNameB = QStringLiteral("Bugakari.b130");
        choice_.IsDayConstruct = true;
        choice_.IsIsetu = true;
        choice_.IsetuEntyou = 30;
        choice_.IsAshiba = true;
        choice_.AshibaHaba = 1.5;
        choice_.LiftoffCalcType = 0;
        choice_.LiftoffRitu = 10;
        choice_.LiftoffCount = 1;
        choice_.FixCalcType = 0;
        choice_.FixRitu = 100;
        choice_.FixCount = 1;
    }

    // A stage row of the anchor product with the standard the price file
    // holds for it: drilled 6 m and more of sand and 4 m and more of soft
    // rock, the deeper stages longer.
    typCOND_ANC anchorRow(int16_t product, int16_t stage) const
    {
        const PriceInfoRecord& price = state().priceInfo;
        const auto stdd = std::find_if(price.Stdd.begin() + 1, price.Stdd.end(),
                                       [product](const typPRICE_STDD& s) { return s.MtCode == product; });
        typCOND_ANC a;
        a.intNo = product;
        if (stdd != price.Stdd.end()) {
            a.intStdd1 = stdd->StddCode1;
            a.intStdd2 = stdd->StddCode2;
        }
        a.intStrandNum = 4;
        a.intDigFAI = 135;
        a.sglPlateThick = 0.019f;
        a.sglPlateL = 0.25f;
        a.sglRestL = 1.0f;
        a.sglFreeL = 6.0f + float(stage);
        a.sglFixL = 6.0f;
        a.sglFrameThick = 0.5f;
        a.usrDigL.sglLength[3] = 6.0f + float(stage);
        a.usrDigL.sglLength[8] = 4.0f + 0.4f * float(stage);
        a.usrComm.bytIsWork = 1;
        a.usrComm.sglAncNum = 10.0f / 3.0f;
        a.usrComm.sglHorzSpace = 3.0f;
        a.usrComm.sglVertSpace = 2.5f;
        a.usrComm.sglTd = {40.0f, 400.0f};
        a.sglHeisoku = 1.0f;
        a.intAncTaiGeo = 8;
        a.sglInjectionKei = 40.0f;
        a.sglRSITauR = 1.2f;
        a.sglRSIMansL = 500.0f;
        a.AshibaArea = 3.0;
        return a;
    }

    // A frame of the product type: a slope grid of 0.3 m members (the cast
    // and sprayed frames), or a precast frame of 1.2 m both ways.
    typCOND_FRAME frameRow(int16_t type) const
    {
        typCOND_FRAME f = devoFrameGrid(type, 1, 0.3f, 0.3f);
        if (type > 2) {
            f.intStdd2 = 1;
            f.usrMainSize.sglVert = 1.2f;
            f.usrMainSize.sglHorz = 1.2f;
        }
        f.usrComm.sglAncNum = 10.0f / 3.0f;
        f.usrComm.sglHorzSpace = 3.0f;
        f.sglRowNum = 1;
        return f;
    }

    // The case estimated as the summary window estimates it, and its tables:
    // the summaries over all stages and of stage 1, and the breakdown of the
    // first general line of stage 1 that has one (the window offers no
    // breakdown over all stages); in money, and in days where the estimate
    // gives days.
    QList<MatrixTable> resultListTables(const ResultListCase& c)
    {
        EXPECT_EQ(basF_PRICE::LoadPriceFile(choice_.strFileNameT), 0);
        typCOND_COMM comm;
        comm.bytBroadKind = c.broadKind;
        comm.bytSI = 1;
        comm.bytUnit = 1;
        comm.intStepNo = 1;
        comm.Td = 400;
        comm.intStepNumAnc = c.broadKind == 1 ? 0 : c.stages;
        comm.intStepNumFrame = c.broadKind == 1 ? c.stages : 0;
        AncRows anc(size_t(c.stages) + 1);
        FrameRows frame(size_t(c.stages) + 1);
        for (int16_t s = 1; s <= c.stages; ++s) {
            if (c.broadKind == 1) {
                frame[size_t(s)] = frameRow(c.product);
            } else {
                anc[size_t(s)] = anchorRow(c.product, s);
                anc[size_t(s)].usrComm.intSekouDan = c.stages;
            }
        }
        clsFrmOut out;
        const AmountColPtr col = out.Soukatsu_lstAmCol(choice_, comm, anc, frame);
        const int16_t kind = out.usrDevoResult().bytDevoKind;
        EXPECT_NE(kind, 0) << c.name;
        EXPECT_TRUE(col && col->count() > 0) << c.name;
        const bool days = kind != 3 && kind != 28;
        int16_t row = 1;
        if (col)
            while (row < col->GeneCount(1) && col->SearchItem(1, row, 0, 0)->intItemNum <= 0)
                ++row;

        QList<MatrixTable> tables;
        const auto add = [&](int16_t type, int16_t stage) {
            MatrixTable t;
            t.branch = QStringLiteral("result list, %1, table %2, %3")
                           .arg(QLatin1String(c.name))
                           .arg(type)
                           .arg(stageText(stage));
            t.PrintAmountCol = col;
            t.DevoKind = kind;
            t.DevoTableType = type;
            t.CurDan = stage;
            t.TotalDan = c.stages;
            t.CurRow = row;
            t.AncAtari = QStringLiteral("(施工延長10.0m");
            t.ExchangeRate = basMath::GetExchangeRate(choice_.ExchangeRateType, choice_.CalendarDay, choice_.WorkDay,
                                                      choice_.ExchangeRate);
            tables << t;
        };
        for (int16_t stage : {0, 1}) {
            add(1, stage);
            if (days)
                add(3, stage);
        }
        add(2, 1);
        if (days)
            add(4, 1);
        return tables;
    }

    void runMatrix(testsupport::MatrixCheck check)
    {
        testsupport::ReportMatrix matrix(check, {state().mainExePath + QStringLiteral("DorEred/Form/")});
        QList<MatrixTable> tables = madeUpTables();
        for (const ResultListCase& c : kResultListCases)
            tables << resultListTables(c);
        for (const MatrixTable& t : tables) {
            matrix.beginBranch(t.branch);
            if (t.CurDan == 0)
                matrix.setRollUpStages(std::max<int>(t.TotalDan, 1));
            report::ReportEngine engine;
            matrix.addPages(QStringLiteral("cost table"),
                            printCostTableInto(t, engine).value_or(QList<report::Page>{}));
            host_.opened.clear();
            writeCostDocument(t);
            QFile file(host_.opened.isEmpty() ? QString() : host_.opened.last());
            matrix.addDocx(QStringLiteral("cost table"),
                           file.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(file.readAll()) : std::nullopt);
            matrix.endBranch();
        }
        matrix.finish();
    }

    typCOND_CHOICE choice_;
};

class SummaryLines : public CostReportMatrix {};

// The 総括表 over all stages of the anchor work (rate family 1, with
// relocation and scaffolding) and of the maintenance: every line a stage
// prices at a unit price shows the price the roll-up keeps (the last stage's)
// with the stages' summed quantity and amount, which differ from each other
// by the stages' rounding only. And every stage line's unit price is the
// total of its 内訳表 over the quantity that breakdown is priced for, rounded
// half up to the yen (10 m of drilling at 74,416 yen is 7,442 yen a metre).
TEST_F(SummaryLines, AllStageLinesShowTheUnitPriceAndStageLinesTheirBreakdowns)
{
    for (const ResultListCase& c : {kResultListCases[0], kResultListCases[6]}) {
        SCOPED_TRACE(c.name);
        const QList<MatrixTable> tables = resultListTables(c);
        ASSERT_FALSE(tables.isEmpty());
        const AmountColPtr col = tables.front().PrintAmountCol;
        ASSERT_TRUE(col);
        const QString total = QStringLiteral("      合　計");
        int priced = 0, broken = 0;
        for (const AmountPtr& all : col->lines()) {
            if (all->intStepCode != 0 || all->sglSuryo == kSglUnset || all->sglSuryo == 1.0f || all->strName == total)
                continue;
            // Lines whose remark gives an average price carry none of their own.
            if (all->strBikou.startsWith(QStringLiteral("平均単価")))
                continue;
            SCOPED_TRACE(all->strName.toStdString());
            int32_t last = kLngUnset;
            int64_t amount = 0;
            for (const AmountPtr& a : col->lines())
                if (a->intStepCode > 0 && a->intItemCode == 0 && a->strName == all->strName
                    && a->intGeoCode == all->intGeoCode) {
                    last = a->lngTanka;
                    amount += a->lngKingaku;
                }
            ASSERT_NE(last, kLngUnset);
            EXPECT_EQ(all->lngTanka, last);
            EXPECT_EQ(all->lngKingaku, amount);
            EXPECT_LE(std::fabs(double(all->sglSuryo) * all->lngTanka - double(all->lngKingaku)), 0.5 * c.stages);
            ++priced;
        }
        EXPECT_GE(priced, 2);
        for (const AmountPtr& g : col->lines()) {
            if (g->intStepCode <= 0 || g->intItemCode != 0 || g->intItemNum <= 0 || g->lngTanka == kLngUnset)
                continue;
            AmountPtr closing;
            for (const AmountPtr& a : col->lines())
                if (a->intStepCode == g->intStepCode && a->intGeneralCode == g->intGeneralCode && a->intItemCode > 0
                    && a->intClassCode == 0 && a->strName == total)
                    closing = a;
            if (!closing || closing->sglSuryo <= 0)
                continue;
            SCOPED_TRACE(g->strName.toStdString());
            EXPECT_EQ(g->lngTanka, int32_t(std::floor(double(closing->lngKingaku) / closing->sglSuryo + 0.5)))
                << closing->lngKingaku << " for " << closing->sglSuryo;
            ++broken;
        }
        EXPECT_GE(broken, 2);
    }
}

class PrintedFormulas : public CostReportMatrix {};
class PageLayout : public CostReportMatrix {};

TEST_F(PrintedFormulas, CostTables) { runMatrix(testsupport::MatrixCheck::Formulas); }
TEST_F(PageLayout, CostTables) { runMatrix(testsupport::MatrixCheck::Layout); }

} // namespace
} // namespace qost::costtest
