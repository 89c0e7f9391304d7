/*
 * Builds the inputs of the report matrix in memory: result lists filled row by row and turned into
 * print tables, tendon selections drawn from the delivered catalogue, quantity take-offs, section
 * lines and a drawing of a slope with anchors. A ResultListCase does its work in the constructor;
 * paper() and document() then hand the same data to two kinds of output. Both return pointers into
 * the case, which has to outlive them. Variety comes from index arithmetic and not from chance, so
 * repeated calls give equal cases as long as the catalogue stays the same.
 */
#include "main/tests/report_matrix_fixtures.h"

#include "main/tests/quantitysheetsfixture.h"
#include "main/tests/suuryoudocsfixture.h"

#include "main/autodesign/autoresultstore.h"
#include "main/autodesign/kekkalist.h"
#include "main/autodesign/patternpricing.h"
#include "main/quantity/printout.h"
#include "main/quantity/suuryoubuilder.h"
#include "main/report/printhelpers.h"
#include "main/section/sectiondrawing.h"
#include "main/section/sloperanges.h"

#include "anchor/result/typkekka.h"
#include "platform/db/database.h"
#include "testsupport/datatree.h"

#include <QPair>

#include <cmath>
#include <numbers>

namespace reportmatrix {

using tervan::autodesign::KekkaChoices;
using tervan::autodesign::KekkaList;
using tervan::autodesign::typAutoHanSize;
using tervan::autodesign::typPatternSum;

// --- the result list ----------------------------------------------------------

namespace {

QString familyName(int16_t typeHan)
{
    switch (typeHan) {
    case 0: return QStringLiteral("frame");
    case 2: return QStringLiteral("block");
    case 4: return QStringLiteral("slab");
    case 5: return QStringLiteral("GRASP plate");
    default: return QStringLiteral("product");
    }
}

// The reaction structure of a branch as its settings name it.
void describeStructure(kovo::typHanInf& h, int16_t typeHan)
{
    h.Type_Han = typeHan;
    switch (typeHan) {
    case 0: h.Han_Title = QStringLiteral("のり枠"); break;
    case 2: h.Han_Title = QStringLiteral("十字ブロック"); break;
    case 4: h.Han_Title = QStringLiteral("連続版"); break;
    case 5: h.Han_Title = QStringLiteral("GRASP受圧板"); break;
    default:
        h.Han_Title = QStringLiteral("PUC受圧板");
        h.Type_PUC[0] = 1;
        break;
    }
}

// The size of the structure of pattern i as the automatic design finds it.
typAutoHanSize structureSize(int16_t typeHan, int i)
{
    // The four size fields change meaning and scale with the family: SizeB is 300 for a beam, 1000
    // for a slab and 2.5 for GRASP, so a value can't be moved from one case to another.
    typAutoHanSize s;
    s.HanOK = true;
    switch (typeHan) {
    case 0: // beams: spacing and section
        s.Size1 = 2.5f;
        s.Size2 = 2.5f + 0.5f * float(i % 2);
        s.SizeH = 300;
        s.SizeB = 300;
        break;
    case 2: // blocks: length and width, height and beam width
        s.Size1 = 1.6f;
        s.Size2 = 1.6f;
        s.SizeH = 350;
        s.SizeB = 300;
        break;
    case 4: // slab: spacing and thickness
        s.Size1 = 2.0f;
        s.Size2 = 2.0f;
        s.SizeH = 250;
        s.SizeB = 1000;
        break;
    case 5: // GRASP: base plate and plate section
        s.Size1 = 0.25f;
        s.Size2 = 0.02f;
        s.SizeH = 300;
        s.SizeB = 2.5f;
        break;
    default:
        // A product is told by its name, so Size2, SizeH and SizeB keep their defaults.
        s.Size1 = 1.0f;
        s.HanName = QStringLiteral("PU-C240-900");
        break;
    }
    return s;
}

} // namespace

QString ResultListBranch::name() const
{
    // The first arg() fills both texts in one pass and the later two fill the lowest numbers left,
    // so the order of the calls matters. The first branch reads "frame, without, 3 patterns,
    // conditions 0".
    return QStringLiteral("%1, %2, %3 patterns, conditions %4")
        .arg(familyName(typeHan), ijikanri ? QStringLiteral("with maintenance") : QStringLiteral("without"))
        .arg(patterns)
        .arg(conditions);
}

QList<ResultListBranch> resultListBranches()
{
    QList<ResultListBranch> out;
    const int patterns[] = {3, 11, 36};
    int n = 0;
    for (int16_t typeHan : {0, 2, 4, 5, 7}) {
        for (bool iji : {false, true}) {
            // n turns through three pattern counts and four condition sets at once: the slab
            // without maintenance is n = 4 and gets 11 patterns with conditions 0. Maintenance
            // falls on odd n, so it comes with conditions 1 and 3. A family inserted in the middle
            // shifts the sets of those after it.
            out.append({typeHan, iji, patterns[n % 3], n % 4});
            ++n;
        }
    }
    return out;
}

// Fills the structure and the header conditions first, then the rows, and last the print table,
// which is made from the finished rows.
ResultListCase::ResultListCase(const ResultListBranch& b) : branch(b)
{
    describeStructure(han, b.typeHan);
    const int16_t hanType = int16_t(b.typeHan + 1);

    // The design conditions of the header, four sets in turn: the standards,
    // the effects, the anchor force with or without the planned safety
    // factor, one tendon or several, the slip angle given or averaged.
    anc.strDistName = QStringLiteral("北地区");
    anc.strLineName = QStringLiteral("No.3 測線");
    anc.strNote = QStringLiteral("自動設計");
    anc.sngGRest = {42.06f, 412.5f};
    anc.sngPSafetyFac = 1.2f;
    anc.sngAngFri = 0.5774f;
    anc.usrCond[0].sngDSafetyFac = 2.5f;
    // Each pair holds one quantity in two unit systems about tenfold apart, such as 10.2 and 1.0;
    // both outputs ask for unit 1.
    anc.usrCond[0].sngResFri = 10.2f;
    anc.usrCond[1].sngResFri = 1.0f;
    anc.usrCond[0].sngStrsFri = 2.55f;
    anc.usrCond[1].sngStrsFri = 0.25f;
    anc.usrTENDON[0].sngStrsAdh = {8.2f, 0.8f};
    switch (b.conditions) {
    case 0:
        anc.bytAssType = 0;
        anc.bytEffPul = 1;
        anc.bytEffClamp = 0;
        anc.bytCalType = 0;
        anc.bytTensType = 1;
        resultCount = 1;
        thetaType = 0;
        theta = 25.5;
        break;
    // thetaType and theta keep their initial 1 and 0 here and in case 2, which stands for an
    // averaged slip angle; the other two sets give the angle with type 0.
    case 1:
        anc.bytAssType = 1;
        anc.bytEffPul = 0;
        anc.bytEffClamp = 1;
        anc.bytCalType = 1;
        anc.bytTensType = 0;
        resultCount = 3;
        break;
    case 2:
        // One tendon that has no bond stress of its own.
        anc.bytAssType = 0;
        anc.bytEffPul = 1;
        anc.bytEffClamp = 1;
        anc.bytCalType = 0;
        anc.bytTensType = 2;
        anc.usrTENDON[0].sngStrsAdh = {0.f, 0.f};
        resultCount = 1;
        break;
    default:
        anc.bytAssType = 1;
        anc.bytEffPul = 1;
        anc.bytEffClamp = 0;
        anc.bytCalType = 1;
        anc.bytTensType = 1;
        resultCount = 2;
        thetaType = 0;
        theta = 30.0;
        break;
    }
    if (resultCount == 1)
        ancSyubetu0 = QStringLiteral("永久");

    // The patterns as the result window fills its rows: stages, spacing,
    // inclination and force; one pattern of the longer lists without an
    // anchor result.
    KekkaChoices choices;
    choices.hanType = hanType;
    choices.ijikanri = b.ijikanri;
    KekkaList list;
    list.SetGridHeaders(b.patterns, choices);
    static const char* const tendons[] = {"F70TA", "F100TA", "E5-4", "F130TA"};
    for (int i = 0; i < b.patterns; ++i) {
        lumo::TypKekka k;
        // The cycles have lengths 4, 3, 5 and 2, which meet again after 60 rows, so no two of the
        // 36 patterns of the longest list are alike.
        k.Dansuu = int16_t(3 + i % 4);
        k.Kankaku = 2.0f + 0.5f * float(i % 3);
        k.Anckeikaku = 20.0f + 5.0f * float(i % 3);
        k.AncRyoku = 250.5f + 37.25f * float(i % 5);
        k.Syubetu = QStringLiteral("永久");
        k.Tendon = QString::fromLatin1(tendons[i % 4]);
        k.Tei_lsa = 2.34f;
        k.Tei_la = 4.56f + 0.5f * float(i % 2);
        k.Kettei_La = i % 2 ? 5.5f : 5.0f;
        typPatternSum sum;
        // Row 7 of the lists of 11 and 36 has no anchor result: its amounts are -1 and its lengths
        // stay at their defaults. FillRow() still gets it, with a structure size, so the row keeps
        // its place.
        if (b.patterns > 10 && i == 7) {
            k.ErrNo = 2;
            k.Tendon = QStringLiteral("該当テンドンなし");
            sum.AncKingaku = -1;
            sum.HanKingaku = -1;
            sum.IjiKingaku = -1;
        } else {
            // Row 0 has 3 stages at a spacing of 2.0: 3 × 4.25 = 12.75 free and 3 × 5.0 = 15 of
            // body make 27.75, or 27.75 × 10 / 2.0 = 138.75 per 10 m.
            sum.SumJiyuutyou = k.Dansuu * (4.25 + 0.125 * (i % 4));
            sum.SumTaityou = k.Dansuu * double(k.Kettei_La);
            sum.SumZentyou = sum.SumJiyuutyou + sum.SumTaityou;
            sum.Zentyou10m = sum.SumZentyou * 10 / double(k.Kankaku);
            // Priced as the result window prices a row, from the estimates'
            // yen: amounts whose hundreds add up past a thousand in some rows,
            // where a total of the yen would round apart from the amounts.
            qost::typDEVO_RESULT anc, frame, iji;
            // anc is the local cost result here and hides the member with the design conditions.
            // For row 0 it comes to 138.75 × 23456.7, rounded to 3254617 yen.
            anc.lngSumAnc = int32_t(std::lround(sum.Zentyou10m * 23456.7));
            anc.sglSumAncDay = 0;
            frame.sglSuryoFrame = float(k.Dansuu) * 4.0f / k.Kankaku;
            frame.lngSumFrame = int32_t(std::lround(frame.sglSuryoFrame * 61543.2));
            frame.sglSumFrameDay = 0;
            iji.lngSumIjikanri = int32_t(std::lround(sum.Zentyou10m * 2100.4));
            // pricedRow() takes sum in and its result replaces it, so the lengths have to be in
            // place before.
            sum = tervan::autodesign::pricedRow(sum, 0, anc, frame, iji, b.ijikanri);
        }
        list.FillRow(i, k, sum, structureSize(b.typeHan, i), choices);
    }
    cells = tervan::autodesign::MakePrintTable(list);
}

tervan::preview::KekkaListInput ResultListCase::paper() const
{
    // The unit, slip angle and result count match those set in document(), so a change in one
    // needs the same change in the other.
    tervan::preview::KekkaListInput in;
    in.cells = &cells;
    in.kekkaCount = cells.rows;
    in.typeHan = branch.typeHan;
    in.hanType = int16_t(branch.typeHan + 1);
    in.ijikanri = branch.ijikanri;
    in.anc = &anc;
    in.unit = 1;
    in.thetaType = thetaType;
    in.theta = theta;
    in.resultCount = resultCount;
    in.ancSyubetu0 = ancSyubetu0;
    // The paper form takes title and suffix joined, while the document takes the suffix in
    // hanSuffix and the title through title().
    in.hanName = tervan::preview::GetHanTitle(han, in.hanType, true) + tervan::preview::GetHanSuffix(han);
    return in;
}

// Works on its own copy of the inputs: fields not set here keep what the caller gave.
tervan::report::WordOutInputs ResultListCase::document(tervan::report::WordOutInputs in) const
{
    in.anc = &anc;
    in.unitSI = 1;
    in.cells = &cells;
    in.KekkaCount = int16_t(cells.rows);
    in.TypeHan = branch.typeHan;
    in.HanType = int16_t(branch.typeHan + 1);
    in.IsIjikanri = branch.ijikanri;
    in.ResultCount = resultCount;
    in.AncSyubetu0 = ancSyubetu0;
    in.AutoThetaType = thetaType;
    in.AutoTheta = theta;
    in.hanSuffix = tervan::report::GetHanSuffix(han);
    in.IsPrintPageNo = true;
    return in;
}

// --- the selection conditions ---------------------------------------------------

QList<CatalogueTendon> catalogueTendons()
{
    QList<CatalogueTendon> out;
    try {
        db::Database d;
        d.open(testsupport::deliveredFolder() + QStringLiteral("/AnchorData/Default/dbTMST.mdb"), db::Share::Shared);
        for (db::Cursor c = d.query(QStringLiteral("SELECT * FROM TMST WHERE MT_MECODE <> 0 AND MT_CODE <> 9 "
                                                    "ORDER BY MT_CODE, MT_MECODE"));
             !c.eof(); c.moveNext()) {
            // One row holds up to seven standards, and each filled one becomes an entry of its
            // own. Blank names are skipped without ending the loop, so a gap loses nothing behind
            // it.
            for (int n = 1; n <= 7; ++n) {
                const QString standard = c.value(QStringLiteral("MT_STANAME%1").arg(n)).toString();
                if (!standard.isEmpty())
                    out.append({int16_t(c.value(QStringLiteral("MT_CODE")).toInt()),
                                int16_t(c.value(QStringLiteral("MT_MECODE")).toInt()),
                                c.value(QStringLiteral("MT_MENAME")).toString(), standard});
            }
        }
    } catch (const db::DbError&) {
        // An error halfway drops the entries read so far, so the caller sees an empty list and not
        // part of a catalogue.
        out.clear();
    }
    return out;
}

QList<std::shared_ptr<SelectionCase>> selectionCases()
{
    // The lists hold one flag per item of their group: three, four, three and two. The tendon
    // count has to fit usrTENDON, which 33 fills.
    struct Ticks {
        const char* name;
        QList<bool> zairyou, kata, teityakugu, syoumeisyo;
        int tendons;
    };
    const Ticks cases[] = {
        {"some items of every group, 5 tendons", {true, false, false}, {false, true, false, true}, {true, false, true},
         {false, true}, 5},
        {"no item ticked, 17 tendons", {false, false, false}, {false, false, false, false}, {false, false, false},
         {false, false}, 17},
        {"two groups ticked, 18 tendons", {false, true, true}, {false, false, false, false}, {true, true, true},
         {false, false}, 18},
        {"every item ticked, 33 tendons", {true, true, true}, {true, true, true, true}, {true, true, true},
         {true, true}, 33},
    };
    const QList<CatalogueTendon> catalogue = catalogueTendons();
    QList<std::shared_ptr<SelectionCase>> out;
    // Without a catalogue there are no cases; this also keeps the remainder by catalogue.size()
    // below from dividing by zero.
    if (catalogue.isEmpty())
        return out;
    for (const Ticks& s : cases) {
        auto c = std::make_shared<SelectionCase>();
        c->name = QString::fromUtf8(s.name);
        c->check.setZairyouType(s.zairyou);
        c->check.setKataType(s.kata);
        c->check.setTeityakuguType(s.teityakugu);
        c->check.setSyoumeisyoType(s.syoumeisyo);
        c->anc.intTendonNum = int16_t(s.tendons);
        // The start moves by 7 for each finished case: 0, 7, 14 and 21. out grows after this loop,
        // so the offset holds still within a case, and the remainder wraps round a catalogue
        // shorter than the picks need.
        for (int i = 0; i < s.tendons; ++i) {
            lumo::typTENINF& t = c->anc.usrTENDON[size_t(i)];
            // Every case from another place of the catalogue.
            const CatalogueTendon& k = catalogue[(i + 7 * int(out.size())) % catalogue.size()];
            t.intCode = k.code;
            t.intMeCode = k.meCode;
            t.strAncName = k.method;
            t.strStaName = k.standard;
        }
        out.append(c);
    }
    return out;
}

// --- the quantity sheets and list -------------------------------------------------

namespace {

// A take-off of three anchor types as the builder makes it (the material
// lines from a fixed list, as the cost library gives them).
tervan::quantity::SuuryouDocs builtDocs()
{
    using namespace tervan::quantity;
    using namespace tervan::quantity::testfix;
    CDataSuuryouJyouken form;
    threeTypesFromForm(form);
    FakeTendons tendons;
    FakeMaterials materials;
    // env keeps the addresses of the two fakes, so they have to live through the build call.
    SuuryouBuildEnv env;
    env.programChoice.strFileNameB = QStringLiteral("rates.dat");
    env.programChoice.strFileNameT = QStringLiteral("prices.dat");
    env.tendons = &tendons;
    env.materials = &materials;
    return BuildSuuryouDocs(threeTypesSnapshot(), form, true, env).docs;
}

} // namespace

QList<std::shared_ptr<QuantityCase>> quantityCases()
{
    using tervan::quantity::SetIsPrintOut;
    QList<std::shared_ptr<QuantityCase>> out;
    auto add = [&](const QString& name, tervan::quantity::SuuryouDocs docs, bool list, int16_t headerType) {
        auto c = std::make_shared<QuantityCase>();
        c->name = name;
        c->docs = std::move(docs);
        c->list = list;
        c->headerType = headerType;
        out.append(c);
    };
    {
        auto d = builtDocs();
        // The print choice is made on the docs themselves, so each case builds its own take-off.
        // true takes the sheets of all tabs at once, false those of the tab in the last argument.
        SetIsPrintOut(d, true, 0);
        add(QStringLiteral("sheets of three built types, all at once"), d, false, 0);
    }
    {
        auto d = builtDocs();
        SetIsPrintOut(d, false, 1);
        add(QStringLiteral("calculation sheets of three built types"), d, false, 0);
    }
    {
        // A type of more lines than a page holds, the loss rate in a remark.
        auto d = suuryoufixture::makeDocs(1, 40, 6);
        d.SuuryouAncTyouList->Item(1)->Item(4)->Bikou = QStringLiteral("ロス率 K=2.2");
        SetIsPrintOut(d, true, 0);
        add(QStringLiteral("sheets of one type of 40 lines"), d, false, 0);
    }
    add(QStringLiteral("list of three built types by anchor length"), builtDocs(), true, 0);
    add(QStringLiteral("list of three built types by total length"), builtDocs(), true, 1);
    add(QStringLiteral("list of 14 types by total length"), suuryoufixture::makeDocs(14, 8, 6), true, 1);
    add(QStringLiteral("list of 15 types of 40 lines by anchor length"), suuryoufixture::makeDocs(15, 40, 6), true, 0);
    return out;
}

// --- the coordinate tables --------------------------------------------------------

namespace {

using tervan::section::SectionLines;

void line(SectionLines& s, int kind, const QList<QPair<double, double>>& points)
{
    // The count alone tells where a line ends: points left from a longer line aren't cleared. The
    // point index comes before the kind in Zahyou().
    s.ZahyouCount[size_t(kind)] = int16_t(points.size());
    for (int i = 0; i < points.size(); ++i)
        s.Zahyou(i, kind) = {points[i].first, points[i].second};
}

// A slope falling to the right from 60 m to 20 m over 48 m, as a survey
// gives it (points to the millimetre).
QList<QPair<double, double>> groundLine(int points)
{
    QList<QPair<double, double>> out;
    for (int i = 0; i < points; ++i) {
        // max() keeps a single point from dividing by zero. The last of several points lands on x
        // = 48, where y = 60 - 38.4 - 0.805 = 20.795.
        const double x = 48.0 * i / std::max(1, points - 1);
        out.append({std::round(x * 1000) / 1000, std::round((60.0 - 0.8 * x + 1.5 * std::sin(x / 4)) * 1000) / 1000});
    }
    return out;
}

} // namespace

// windowDrawing() takes the second case by its index, so a new case belongs at the end.
QList<std::shared_ptr<CoordinateCase>> coordinateCases()
{
    using namespace tervan::section;
    QList<std::shared_ptr<CoordinateCase>> out;
    {
        auto c = std::make_shared<CoordinateCase>();
        c->name = QStringLiteral("ground line of 3 points");
        line(c->lines, KindGround, {{0.0, 60.0}, {24.5, 40.125}, {48.0, 21.6}});
        out.append(c);
    }
    {
        auto c = std::make_shared<CoordinateCase>();
        c->name = QStringLiteral("slope of two strata, slip surface and anchorage ground");
        line(c->lines, KindGround, groundLine(12));
        line(c->lines, 3, {{0.0, 55.2}, {12.0, 46.1}, {24.0, 36.75}, {36.0, 27.4}, {48.0, 17.95}});
        line(c->lines, 4, {{0.0, 50.0}, {16.0, 38.5}, {32.0, 26.0}, {48.0, 14.5}});
        line(c->lines, KindSlip, {{4.5, 56.3}, {12.0, 49.2}, {20.0, 41.5}, {30.0, 33.6}, {38.0, 29.1}, {44.0, 25.8}});
        c->lines.SuberimenKeijyou = {};
        c->lines.SuberimenKeijyou[2] = 1;
        c->lines.SuberimenKeijyou[3] = 2;
        line(c->lines, KindAnchorage, {{0.0, 48.0}, {16.0, 36.0}, {32.0, 24.5}, {48.0, 13.0}});
        // Two strata lines part the slope into three layers, so there is one soil more than there
        // are lines.
        c->lines.TisouDoshitu[0] = 2;
        c->lines.TisouDoshitu[1] = 5;
        c->lines.TisouDoshitu[2] = 8;
        out.append(c);
    }
    {
        auto c = std::make_shared<CoordinateCase>();
        c->name = QStringLiteral("ground line of 150 points");
        line(c->lines, KindGround, groundLine(150));
        line(c->lines, KindSlip, {{4.5, 56.3}, {44.0, 25.8}});
        c->lines.TisouDoshitu[0] = 3;
        out.append(c);
    }
    {
        auto c = std::make_shared<CoordinateCase>();
        c->name = QStringLiteral("every strata line and soil");
        line(c->lines, KindGround, groundLine(20));
        // Twenty lines in kinds 3 to 22, with 4 to 8 points in turn. Each lies 1.25 below the one
        // before at equal x, so they don't cross. The longest run past the ground line to x = 84,
        // and the lowest falls to -32.25, which brings in negative heights.
        for (int k = 0; k < 20; ++k) {
            QList<QPair<double, double>> p;
            for (int i = 0; i < 4 + k % 5; ++i)
                p.append({12.0 * i, 58.0 - 1.25 * k - 9.5 * i});
            line(c->lines, 3 + k, p);
        }
        line(c->lines, KindSlip, {{4.5, 56.3}, {20.0, 41.5}, {44.0, 25.8}});
        line(c->lines, KindAnchorage, {{0.0, 30.0}, {48.0, 5.0}});
        c->lines.TeityakuKeijyou[1] = 3;
        for (int k = 0; k < StrataSoilCount; ++k)
            c->lines.TisouDoshitu[size_t(k)] = int16_t(1 + k % 10);
        out.append(c);
    }
    return out;
}

// --- the simple report's picture ----------------------------------------------------

std::unique_ptr<WindowDrawing> windowDrawing(int stages)
{
    using namespace tervan::section;
    using namespace tervan::section::basDrawAshiba;
    auto w = std::make_unique<WindowDrawing>();
    w->lines = coordinateCases()[1]->lines;
    // The transform is worked out from the range, so the range is set first, and both come before
    // the first ToDrawX().
    w->range.resetToDefaults();
    SetDrawRange(w->range, w->t, w->surface);
    const DrawTransform& t = w->t;
    const SectionLines& l = w->lines;

    // The strata between the ground line, the two strata lines and the
    // bottom of the display range.
    const auto points = [&](int kind) {
        QList<QPointF> out;
        for (int i = 0; i < l.ZahyouCount[size_t(kind)]; ++i)
            out << QPointF(ToDrawX(t, l.Zahyou(i, kind).X), ToDrawY(t, l.Zahyou(i, kind).Y));
        return out;
    };
    const QList<QPointF> ground = points(KindGround);
    // Listed from right to left, the way back along a polygon, while the other bounds run left to
    // right.
    QList<QPointF> bottom = {{ground.last().x(), ToDrawY(t, t.DrawYMin)}, {ground.first().x(), ToDrawY(t, t.DrawYMin)}};
    const QList<QList<QPointF>> bounds = {ground, points(3), points(4), bottom};
    std::vector<StrataPolygon> strata;
    for (int k = 0; k + 1 < bounds.size(); ++k) {
        QString corners;
        QList<QPointF> below = bounds[k + 1];
        // A polygon runs along its upper edge and back along the lower one, so the lower edge is
        // turned round; otherwise the outline would cross itself. The bottom is in that order
        // already and is taken as it stands.
        std::reverse(below.begin(), below.end());
        if (k + 1 == bounds.size() - 1)
            below = bounds[k + 1];
        for (const QPointF& p : bounds[k] + below)
            corners += QStringLiteral("%1 %2 ").arg(std::lround(p.x())).arg(std::lround(p.y()));
        strata.push_back({corners, l.Zahyou(1, 3 + std::min(k, 1)).X + 4, l.Zahyou(1, 3 + std::min(k, 1)).Y - 2});
    }
    const SlopeRangesWork ranges;
    SectionDrawing d(w->surface, t, w->range, l, ranges);
    d.setStrata(strata);
    d.setRightDown(true);
    d.Draw_TikeiPolygon();

    // The anchors: heads on the ground line every 4 m down the slope, into
    // the slope at 30° below the horizontal, 10.5 m long.
    draw::DrawSurface& s = w->surface;
    for (int i = 0; i < stages; ++i) {
        // Nine heads fit from x = 8 to x = 40, inside the ground line's 0 to 48; stage 10 starts
        // again at 8.
        const double x = 8.0 + 4.0 * (i % 9);
        double y = 0;
        // Finds the ground height at the head by straight interpolation between neighbouring
        // points. A head on a shared point matches two segments, which give the same height.
        for (int j = 1; j < l.ZahyouCount[KindGround]; ++j) {
            const typZAHYOU a = l.Zahyou(j - 1, KindGround), b = l.Zahyou(j, KindGround);
            if (x >= a.X && x <= b.X)
                y = a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
        }
        s.setPenColor(draw::Blue);
        s.setPenStyle(draw::PenSolid);
        s.setPenWidth(1);
        const double angle = 30.0 * std::numbers::pi / 180;
        // The slope falls to the right, so the anchor goes left and down: its end is 10.5 × cos
        // 30° = 9.09 m to the left and 5.25 m lower.
        DrawLine(s, t, x, y, x - 10.5 * std::cos(angle), y - 10.5 * std::sin(angle), t.DrawScale);
        s.setTextColor(draw::Black);
        DrawTextOffset(s, t, x, y, 20, 40, QString::number(i + 1), draw::AlignCentre, t.DrawScale);
    }
    return w;
}

} // namespace reportmatrix
