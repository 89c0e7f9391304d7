#pragma once
// The two runs of the automatic design that the benchmark times and the
// equality test keeps: the demo project's section with 500 patterns of one
// tendon, and a heavier section made from it (about 40 ground points, four
// strata, five slope ranges, the demo's reaction structure). Both are put
// together as the section window puts the engine together, with the headless
// view; the program must already be started on a program folder with the
// demo project loaded. rowDump gives every result row as text, one line per
// row, numbers to the last bit, so two runs compare field by field.

#include "main/autodesign/anchordrawmodule.h"
#include "main/autodesign/anchorlayout.h"
#include "main/autodesign/autoresultstore.h"
#include "main/autodesign/hanryokuauto.h"
#include "main/autodesign/patternpricing.h"
#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"
#include "main/section/drawtransform.h"
#include "main/section/sectionmeasure.h"
#include "main/section/strata.h"

#include "anchor/entry/clsanchor.h"
#include "reaction/entry/clshanryoku.h"
#include "reaction/record/haninfdefaults.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tervan::autodesigncase {

inline constexpr int kPatterns = 500;

// The conditions of the benchmark: spacing 2.0 .. 6.9 by 0.1, stages 3 .. 7,
// inclination 25 and 30, one tendon: 500 patterns.
inline void setConditions(prj::ProjectData& p)
{
    p.Auto.AutoSuihei = {2.0, 6.9, 0.1};
    p.Auto.AutoDansu = {3, 7, 1};
    p.Auto.AutoKeikaku = {25, 30, 5};
    p.gAncInf.sngGRest = {30.0f, 300.0f};
}

// The heavier section from the demo's: the ground line redrawn through about
// 40 points (a slight wave on the demo's slope), four strata lines under it
// and five slope ranges along the stretch the demo's ranges cover.
inline void makeHeavier(prj::ProjectData& p)
{
    using section::typZAHYOU;
    section::SectionLines& L = p.Section.Lines;
    const int n = L.ZahyouCount[section::KindGround];
    if (n < 2)
        throw std::runtime_error("the demo section has no ground line");
    std::vector<typZAHYOU> ground;
    for (int i = 0; i < n; ++i)
        ground.push_back(L.Zahyou(i, section::KindGround));
    // The stretch of ground the demo's slope ranges cover: the new ranges
    // stay on it, over the slip surface.
    double xlo = ground.back().X;
    double xhi = ground.front().X;
    if (xlo > xhi)
        std::swap(xlo, xhi);
    bool anyRange = false;
    for (int r = 0; r < section::SlopeRanges::UsedRanges; ++r)
        for (int end = 0; end < 2; ++end) {
            const int no = p.Section.Ranges.NoriIdx(end, r);
            if (no < 1 || no > n)
                continue;
            const double x = ground[size_t(no - 1)].X;
            xlo = anyRange ? std::min(xlo, x) : x;
            xhi = anyRange ? std::max(xhi, x) : x;
            anyRange = true;
        }
    // Every piece of the demo's ground line cut into equal parts, about 40
    // points in all, each inner point lifted a little off the line.
    const int per = std::max(1, 39 / (n - 1));
    std::vector<typZAHYOU> dense;
    for (int i = 0; i + 1 < n; ++i) {
        const typZAHYOU a = ground[size_t(i)];
        const typZAHYOU b = ground[size_t(i) + 1];
        for (int k = 0; k < per; ++k) {
            const double t = double(k) / per;
            const double lift = (k == 0) ? 0 : 0.15 * std::sin(1.7 * double(dense.size()));
            dense.push_back({a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y) + lift});
        }
    }
    dense.push_back(ground.back());
    for (size_t i = 0; i < dense.size(); ++i)
        L.Zahyou(int(i), section::KindGround) = dense[i];
    L.ZahyouCount[section::KindGround] = int16_t(dense.size());

    // Four strata lines across the whole width, below the ground by 2, 4, 6
    // and 8 m at every ground point (only where the ground is that high above
    // the lowest ground point, so the lines stay inside the section).
    double lowest = dense.front().Y;
    for (const typZAHYOU& z : dense)
        lowest = std::min(lowest, z.Y);
    for (int s = 0; s < 4; ++s) {
        const int kind = section::KindFirstStratum + s;
        const double depth = 2.0 * (s + 1);
        int count = 0;
        for (const typZAHYOU& z : dense)
            L.Zahyou(count++, kind) = {z.X, std::max(lowest - depth, z.Y - depth)};
        L.ZahyouCount[size_t(kind)] = int16_t(count);
    }
    for (int s = 0; s < 5; ++s)
        L.TisouDoshitu[size_t(s)] = int16_t(1 + s % 4);

    // Five slope ranges side by side over the ground points on that stretch.
    int firstNo = 0;
    int lastNo = 0;
    for (size_t i = 0; i < dense.size(); ++i)
        if (dense[i].X >= xlo && dense[i].X <= xhi) {
            if (firstNo == 0)
                firstNo = int(i) + 1;
            lastNo = int(i) + 1;
        }
    if (lastNo - firstNo < 5)
        throw std::runtime_error("the demo's slope ranges are too short");
    section::SlopeRanges& R = p.Section.Ranges;
    R.resetToDefaults();
    const int span = (lastNo - firstNo) / 5;
    for (int r = 0; r < 5; ++r) {
        const int lowerNo = firstNo + r * span;
        const int upperNo = r == 4 ? lastNo : firstNo + (r + 1) * span;
        const bool risesRight = dense[size_t(upperNo - 1)].Y >= dense[size_t(lowerNo - 1)].Y;
        R.NoriIdx(0, r) = int16_t(risesRight ? upperNo : lowerNo);
        R.NoriIdx(1, r) = int16_t(risesRight ? lowerNo : upperNo);
        R.NoriLineType[size_t(r)] = int16_t(r % 2); // 単線 and 連続線 in turn
        R.NoriHaitiType[size_t(r)] = int16_t(r % 5);
    }
}

// The engine over the project's section as the section window puts it
// together, with the headless view.
struct Run {
    explicit Run(prj::ProjectData& project, lumo::clsAnchor& anchorLib, kovo::clsHanryoku& reactionLib)
        : p(project)
    {
        const section::typDRAWRANGE range = p.Section.DrawRange;
        const double bottom = std::min(range.YMin, range.YMax);
        const double left = std::min(range.XMin, range.XMax);
        const double extent = std::max(std::abs(range.XMax - range.XMin), std::abs(range.YMax - range.YMin));
        const section::DrawUnits units{left, bottom, extent == 0 ? 10 : section::DrawSize / extent};
        section::StrataView none;
        if (strata.Tisou_Ninshiki(p.Section.Lines, bottom, units, stbl, none) < 1)
            throw std::runtime_error("the section has no strata");
        stbl.MakeSlidePieces(p.Section.Lines);

        anchor = autodesign::wrapAnchorLib(anchorLib);
        reaction = autodesign::wrapReactionLib(reactionLib);
        layout = std::make_unique<autodesign::AnchorLayout>(p.Section.Lines, p.Section.Ranges, stbl,
                                                            section::IsRightDown(p.Section.Lines), p.Auto,
                                                            reactionLib.HanType());
        hanryoku = std::make_unique<autodesign::HanryokuAuto>(p, p.Auto, *anchor, *reaction);
        engine = std::make_unique<autodesign::AnchorDrawModule>(p, *anchor, *reaction, *layout, *hanryoku,
                                                                glue::state().DorEred, stbl, view);
    }

    // The engine over every pattern; false when a row per pattern was not
    // stored.
    bool run()
    {
        engine->ExecAutoCalc();
        return p.AutoResults.AutoKekkaSaveNum == kPatterns;
    }

    prj::ProjectData& p;
    section::StrataRecognition strata;
    section::StblIn stbl;
    std::unique_ptr<autodesign::AutoAnchorLib> anchor;
    std::unique_ptr<autodesign::AutoReactionLib> reaction;
    std::unique_ptr<autodesign::AnchorLayout> layout;
    std::unique_ptr<autodesign::HanryokuAuto> hanryoku;
    autodesign::AutoDesignView view;
    std::unique_ptr<autodesign::AnchorDrawModule> engine;
};

// --- the rows as text -----------------------------------------------------------

namespace dump {

inline std::string num(double v)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

inline std::string num(float v)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.9g", double(v));
    return b;
}

inline std::string num(int v)
{
    return std::to_string(v);
}

inline std::string text(const QString& s)
{
    return s.toStdString();
}

// Entries of an array that are not zero, as "index:value" joined by blanks.
template <class Array> std::string nonZero(const Array& a)
{
    std::string out;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != 0)
            out += (out.empty() ? "" : " ") + std::to_string(i) + ':' + num(a[i]);
    return out;
}

struct Row {
    std::vector<std::string> names;
    std::vector<std::string> values;
    void add(const char* name, std::string value)
    {
        names.emplace_back(name);
        values.push_back(std::move(value));
    }
};

inline Row row(const autodesign::AutoResultStore& s, size_t k)
{
    Row r;
    const lumo::TypKekka& x = s.AutoKekkaCopy[k];
    r.add("Dansuu", num(x.Dansuu));
    r.add("Kankaku", num(x.Kankaku));
    r.add("Anckeikaku", num(x.Anckeikaku));
    r.add("AncRyoku", num(x.AncRyoku));
    r.add("Syubetu", text(x.Syubetu));
    r.add("Tendon", text(x.Tendon));
    r.add("Tei_lsa", num(x.Tei_lsa));
    r.add("Tei_la", num(x.Tei_la));
    r.add("Kettei_La", num(x.Kettei_La));
    r.add("QSAL2Hantei", num(x.QSAL2Hantei));
    r.add("sngL2", num(x.sngL2));
    r.add("Kensuu", num(x.Kensuu));
    r.add("mikakekei", num(x.mikakekei));
    r.add("sakukoukei", num(x.sakukoukei));
    r.add("strKouzaiSyubetu", text(x.strKouzaiSyubetu));
    r.add("strAncSyubetu", text(x.strAncSyubetu));
    r.add("intKekkaType", num(x.intKekkaType));
    r.add("strKasetuEikyu", text(x.strKasetuEikyu));
    r.add("strKouka", text(x.strKouka));
    r.add("sngTd", num(x.sngTd));
    r.add("strKekkaTendon", text(x.strKekkaTendon));
    r.add("intTaikataiNum", num(x.intTaikataiNum));
    r.add("snghr", num(x.snghr));
    r.add("sngShiatutai", num(x.sngShiatutai));
    r.add("Tei_lsaDash", num(x.Tei_lsaDash));
    r.add("AshibaArea", num(x.AshibaArea));
    r.add("ErrNo", num(x.ErrNo));
    r.add("theta", num(x.theta));

    const autodesign::typPatternSum& m = s.AutoPatternSumCopy[k];
    r.add("SumJiyuutyou", num(m.SumJiyuutyou));
    r.add("SumTaityou", num(m.SumTaityou));
    r.add("SumZentyou", num(m.SumZentyou));
    r.add("Zentyou10m", num(m.Zentyou10m));
    r.add("AncKingaku", num(m.AncKingaku));
    r.add("HanSuuryou", num(m.HanSuuryou));
    r.add("HanKingaku", num(m.HanKingaku));
    r.add("IjiKingaku", num(m.IjiKingaku));
    r.add("AncNissu", num(m.AncNissu));
    r.add("HanNissu", num(m.HanNissu));
    r.add("SumNissu", num(m.SumNissu));

    r.add("AutoJiyuutyou", nonZero(s.AutoJiyuutyou[k]));
    const autodesign::typAutoSakukou& d = s.AutoSakukou[k];
    std::string drill;
    for (size_t i = 0; i < d.SakukouLen.size(); ++i)
        for (size_t c = 0; c < d.SakukouLen[i].size(); ++c)
            if (d.SakukouLen[i][c] != 0)
                drill += (drill.empty() ? "" : " ") + std::to_string(i) + '.' + std::to_string(c) + ':'
                         + num(d.SakukouLen[i][c]);
    r.add("SakukouLen", drill);
    r.add("HeadHeight", nonZero(d.HeadHeight));

    if (k <= size_t(autodesign::kResultRowUpper)) {
        r.add("AutoHanniAncCount", nonZero(s.AutoHanniAncCount[k]));
        const autodesign::typAutoHanSize& h = s.AutoHanSize[k];
        r.add("HanSize", num(h.Size1) + ' ' + num(h.Size2) + ' ' + num(h.SizeH) + ' ' + num(h.SizeB) + ' '
                             + text(h.HanName) + ' ' + num(int(h.HanOK)));
    }
    std::string ranges;
    for (size_t g = 0; g < s.AutoHanniKekka[k].size(); ++g) {
        const autodesign::typSettiHanni& h = s.AutoHanniKekka[k][g];
        if (h.HanniCount == 0 && h.SpanCount == 0 && h.HanLen1 == 0 && h.HanLen2 == 0 && h.NijiName.isEmpty())
            continue;
        ranges += (ranges.empty() ? "" : " | ") + std::to_string(g) + ':' + num(h.SpanCount) + ',' + num(h.YokoSpan)
                  + ',' + num(h.HanLen1) + ',' + num(h.HanLen2) + ',' + num(h.HanB) + ',' + num(h.HanH) + ','
                  + text(h.Bars) + ',' + num(h.BarCnt) + ',' + text(h.Stirrup) + ',' + num(h.StirrupSpc) + ','
                  + num(h.Type_CalcHaitiLen) + ',' + nonZero(h.HaitiLenKeijyou) + ',' + num(h.DanmenD1) + ','
                  + num(h.DanmenD2) + ',' + text(h.NijiName) + ',' + nonZero(h.HanKankaku) + ','
                  + num(h.RestLen) + ',' + num(h.HanniCount) + ',' + num(h.YokoLen1) + ',' + num(h.YokoLen2)
                  + ',' + num(h.NijiKekka.HanType) + ',' + num(h.NijiKekka.HanIndex) + ','
                  + text(h.NijiKekka.HanYobina) + ',' + nonZero(h.NijiKekka.HanSize) + ','
                  + num(h.NijiKekka.HanTan) + ',' + num(h.NijiKekka.HanArea) + ',' + num(h.NijiKekka.HanCon) + ','
                  + num(h.NijiKekka.ConType) + ',' + num(h.NijiKekka.NijiType) + ',' + num(h.NijiKekka.FrameW)
                  + ',' + nonZero(h.lngHanniAncList) + ',' + num(h.PlateSize) + ',' + num(h.DesignForce) + ','
                  + num(h.KoalaUnpanValue) + ',' + num(h.KoalaKoubaiValue) + ',' + num(h.KoalaDoshitu) + ','
                  + num(h.KoalaLen);
    }
    r.add("AutoHanniKekka", ranges);
    return r;
}

} // namespace dump

// Every stored row of the last run, priced: a heading line with the field
// names, then one line per row with the values separated by tabs.
inline std::vector<dump::Row> rowDump(const autodesign::AutoResultStore& s)
{
    std::vector<dump::Row> rows;
    for (size_t k = 0; k < size_t(std::max<int>(s.AutoKekkaSaveNum, 0)); ++k)
        rows.push_back(dump::row(s, k));
    return rows;
}

inline std::string joinTabs(const std::vector<std::string>& items)
{
    std::string out;
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? "\t" : "") + items[i];
    return out;
}

} // namespace tervan::autodesigncase
