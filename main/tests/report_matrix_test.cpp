// The simple report of a pattern holds on paper and as a document for every
// result kind (KTB, the bond methods, the bearing-body methods, RSI), with
// the result row as the anchor library leaves it (the tendon bond length
// only for the methods of a normal body), of a pattern that is not the last
// calculated, with one page of stages and with several: every printed
// formula follows from its printed numbers and every page is laid out
// cleanly. The checks need no list (testsupport/printedformulas.h,
// testsupport/pagelayout.h).

#include "main/tests/report_support.h"

#include "main/report/preview.h"
#include "main/autodesign/hanrept.h"

#include "anchor/result/typkekka.h"
#include "platform/report/reportengine.h"
#include "testsupport/datatree.h"
#include "testsupport/reportmatrix.h"

#include <QFile>
#include <QImage>

#include <optional>

using namespace reporttest;
using namespace tervan;

namespace {

// A result row of kind k as the calculation fills it: Td 400 kN, La 6.0 m
// decided from la 4.56 m; four load bodies for KTB, whose row keeps no
// bond length.
lumo::TypKekka matrixKekka(int16_t kind)
{
    lumo::TypKekka k;
    k.intKekkaType = kind;
    k.Dansuu = 3;
    k.Kankaku = 2.5f;
    k.Anckeikaku = 30.f;
    k.theta = 30.f;
    k.Kettei_La = 6.f;
    k.Tei_la = 4.56f;
    k.Tei_lsa = kind == 0 ? 0.f : 2.34f;
    k.Tei_lsaDash = 2.1f;
    k.sngL2 = 0.3f;
    k.sngTd = 400.f;
    k.intTaikataiNum = 4;
    k.sakukoukei = 135;
    k.mikakekei = 0;
    k.snghr = 0.9f;
    k.sngShiatutai = 1.25f;
    k.strAncSyubetu = QStringLiteral("永久");
    k.strKekkaTendon = QStringLiteral("F70TA");
    return k;
}

// The .docx the last document output saved; none when it saved nothing.
std::optional<QByteArray> lastSavedDocument()
{
    const QString saved = tervan::report::wordOutState().WordOutObject
                              ? tervan::report::wordOutState().WordOutObject->savedDocument()
                              : QString();
    QFile file(saved);
    if (saved.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

enum class KaniMatrixCheck { Formulas, Layout };

class KaniMatrix : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::white);
        figure_ = dir_.path() + QStringLiteral("/tikeizu.png");
        ASSERT_TRUE(img.save(figure_));
        anc_.strDistName = QStringLiteral("北地区");
        anc_.sngGRest = {10.f, 412.5f};
        anc_.usrCond[1].sngResFri = 0.3f;
        anc_.usrCond[0].sngResFri = 0.7f;
        anc_.usrCond[1].sngStrsFri = 0.8f;
        anc_.sngAngFri = 0.5f;
    }

    void runMatrix(KaniMatrixCheck check)
    {
        testsupport::ReportMatrix matrix(check == KaniMatrixCheck::Formulas ? testsupport::MatrixCheck::Formulas
                                                                            : testsupport::MatrixCheck::Layout);
        for (int16_t kind : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
            for (int stages : {3, 40}) {
                matrix.beginBranch(QStringLiteral("result kind %1, %2 stages").arg(kind).arg(stages));
                lumo::TypKekka row = matrixKekka(kind);
                row.Dansuu = int16_t(stages);
                tervan::report::StageArray free{}, total{}, slip{};
                for (int s = 0; s < stages; ++s) {
                    free[size_t(s)] = 4.0 + 0.125 * (s % 8);
                    total[size_t(s)] = free[size_t(s)] + row.Kettei_La;
                    slip[size_t(s)] = 20.0 + s / 10.0;
                }
                // Pattern 5 of three results: the second result's entry,
                // not the last calculated.
                const int pattern = 5;

                preview::PrintContext ctx;
                ctx.formFolder = testsupport::deliveredFolder() + QStringLiteral("/ZudoviRude/");
                ctx.anchorForms = testsupport::deliveredFolder() + QStringLiteral("/AnchorData/form/");
                ctx.pageNo = true;
                preview::KaniInput in;
                in.r = &row;
                in.tendon = (pattern - 1) % 3;
                in.anc = &anc_;
                in.unit = 1;
                in.stageCount = stages;
                for (int s = 0; s < stages; ++s) {
                    in.freeLength.push_back(free[size_t(s)]);
                    in.anchorLength.push_back(total[size_t(s)]);
                    in.gradient.push_back(slip[size_t(s)]);
                }
                in.anchorageText = QStringLiteral("6.0");
                in.anchorage = 6.0;
                in.averageGradient = QStringLiteral("28.456");
                in.averageMethod = QStringLiteral("作図平均");
                ::report::ReportEngine engine;
                preview::PrintKaniHoukoku(engine, ctx, in);
                matrix.setLayoutFolders({ctx.formFolder, ctx.anchorForms});
                matrix.addPages(QStringLiteral("simple report"), engine.pages());

                tervan::report::WordOutInputs wi = inputs();
                wi.unitSI = 1;
                wi.kekka = &row;
                wi.figurePath = figure_;
                wi.stageCount = int16_t(stages);
                wi.jiyuutyou = &free;
                wi.zentyou = &total;
                wi.suberi = &slip;
                wi.ResultCount = 3;
                tervan::report::OutputKaniHoukoku(
                    [](int col, int r) {
                        return col == 3 && r == 1 ? QStringLiteral("28.456")
                                                  : col == 3 && r == 2 ? QStringLiteral("作図平均") : QString();
                    },
                    {2.5, stages, 30.0, 6.0, pattern, 400.0, QStringLiteral("KTB"), QStringLiteral("F70TA")}, wi);
                matrix.addDocx(QStringLiteral("simple report"), lastSavedDocument());
                matrix.endBranch();
            }
        }
        matrix.finish();
    }

    QString figure_;
};

class PrintedFormulas : public KaniMatrix {};
class PageLayout : public KaniMatrix {};

// The installation-range results of every reaction-structure kind (frame,
// block, product, GRASP), with and without the maintenance cost, on paper
// and as a document, filled with ten ranges of the widest values a run
// gives.
autodesign::SettiSheetData rangeSheetData(int16_t kind)
{
    autodesign::SettiSheetData d;
    d.title = kind == 3 ? QStringLiteral("(PUC受圧板)") : QStringLiteral("(のり枠)");
    d.pattern = {QStringLiteral("2.50"), QStringLiteral("2.50"), QStringLiteral("400.0"), QStringLiteral("30.0")};
    d.limitOn = -1;
    d.limitText = QStringLiteral("30.0");
    // Cell k of a row at k + 1: span count, overhangs, size, beam, bars,
    // stirrups, product, slope, angle and the four costs.
    const QStringList cells = {QStringLiteral("12"),       QStringLiteral("0.75"),      QStringLiteral("0.75"),
                               QStringLiteral("2.40"),     QStringLiteral("2.40"),      QStringLiteral("0.60"),
                               QStringLiteral("0.60"),     QStringLiteral("D22"),       QStringLiteral("12"),
                               QStringLiteral("D13"),      QStringLiteral("300"),       QStringLiteral("PU-C240-900"),
                               QStringLiteral("1:0.80"),   QStringLiteral("30.0"),      QStringLiteral("12,345,678"),
                               QStringLiteral("12,345,678"), QStringLiteral("1,234,567"), QStringLiteral("25,925,923")};
    for (int r = 1; r <= autodesign::kHanReptRanges; ++r)
        for (int k = 0; k < cells.size(); ++k)
            d.rows[size_t(r)][size_t(k + 1)] = cells[k];
    d.totals = {QStringLiteral("123,456,780"), QStringLiteral("123,456,780"), QStringLiteral("12,345,670"),
                QStringLiteral("259,259,230")};
    return d;
}

class RangeSheetMatrix : public ReportTest {
protected:
    void runMatrix(bool formulas)
    {
        testsupport::ReportMatrix matrix(formulas ? testsupport::MatrixCheck::Formulas : testsupport::MatrixCheck::Layout);
        for (int16_t kind : {1, 2, 3, 4}) {
            for (bool iji : {false, true}) {
                matrix.beginBranch(
                    QStringLiteral("range sheet %1, %2").arg(kind).arg(iji ? "with maintenance" : "without"));
                const autodesign::SettiSheetData d = rangeSheetData(kind);
                preview::PrintContext ctx;
                ctx.formFolder = testsupport::deliveredFolder() + QStringLiteral("/ZudoviRude/");
                ctx.anchorForms = testsupport::deliveredFolder() + QStringLiteral("/AnchorData/form/");
                ctx.pageNo = true;
                ::report::ReportEngine engine;
                preview::PrintSettiHanni(engine, ctx, kind, d, iji);
                matrix.setLayoutFolders({ctx.formFolder, ctx.anchorForms});
                matrix.addPages(QStringLiteral("range sheet"), engine.pages());
                tervan::report::WordOutInputs wi = inputs();
                wi.sheet = &d;
                wi.IsIjikanri = iji;
                tervan::report::OutputSettiHanni(kind, wi);
                matrix.addDocx(QStringLiteral("range sheet"), lastSavedDocument());
                matrix.endBranch();
            }
        }
        matrix.finish();
    }
};

class PrintedFormulasRanges : public RangeSheetMatrix {};
class PageLayoutRanges : public RangeSheetMatrix {};

TEST_F(PrintedFormulas, SimpleReportOfAnEarlierPattern) { runMatrix(KaniMatrixCheck::Formulas); }
TEST_F(PageLayout, SimpleReportOfAnEarlierPattern) { runMatrix(KaniMatrixCheck::Layout); }

TEST_F(PrintedFormulasRanges, RangeSheetsOfEveryKind) { runMatrix(true); }
TEST_F(PageLayoutRanges, RangeSheetsOfEveryKind) { runMatrix(false); }

} // namespace
