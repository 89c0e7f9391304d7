// The flat-block report's driver and the driver helpers the cross block and
// the slab share: structure names, stirrup flag, the closing chapters.

#include "reaction/report/content/block.h"
#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"

#include "common/vb/vberror.h"

#include <exception>

namespace kovo::basHei {

using PrnNori::storedOption;

BlockChapterTable& chapters()
{
    static BlockChapterTable table = [] {
        BlockChapterTable t;
        t.CrossHyoushi = &basCross::PrintHyoushi;
        t.CrossSekkeiHoushin = &basCross::PrintSekkeiHoushin;
        t.CrossKeijouSunpou = &basCross::PrintKeijouSunpou;
        t.CrossJibanShiji = &basCross::PrintJibanShiji;
        t.RenHyoushi = &basRen::PrintHyoushi;
        t.RenSekkeiHoushin = &basRen::PrintSekkeiHoushin;
        t.RenKeijouSunpou = &basRen::PrintKeijouSunpou;
        t.RenJibanShiji = &basRen::PrintJibanShiji;
        return t;
    }();
    return table;
}

void startReport(const ReportValues& v, ReportScript& s, const QString& structName)
{
    s.ReportStructName = structName;
    s.ReportFrameWord = QStringLiteral("独立板");
    // The stirrup text is read by the load share; a share outside the three
    // slots ends the report on both routes with the bounds error.
    const int16_t buntan = storedOption(v.intBuntan);
    if (buntan < 0 || buntan > 2)
        throw vb::VbError(vb::ErrNo::SubscriptOutOfRange);
    // With both directions printed side by side (a section each) the stress
    // table shows each direction's stirrups or "－" for itself, so either
    // direction's stirrups keep the stirrup rows.
    bool stirrups = !v.strSelStirrup[size_t(buntan)].isEmpty();
    if (buntan == 0 && storedOption(v.intType_Danmen) == 1)
        stirrups = stirrups || !v.strSelStirrup[2].isEmpty();
    s.ReportStirrupFlag = 1;
    if (PrnNori::context().ReportKind == 1 && !stirrups)
        s.ReportStirrupFlag = 0;
}

void closingChapters(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    PrnNori::ChapterTable& n = PrnNori::chapters();
    ++s.ReportSectionNo;
    PrnNori::PrintDanmenSyousa(v, route, unit, s);
    if (storedOption(v.intPPlate) != 3 || !v.bolPIsCalc) {
        ++s.ReportSectionNo;
        n.Shiatsu(v, route, unit, s);
    }
    if (PrnNori::context().SelectTekkinText.isEmpty() && v.bolPIsCalc) {
        ++s.ReportSectionNo;
        n.AncPlate(v, route, unit, s);
    }
}

namespace {

void heiChapters(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    BlockChapterTable& t = chapters();
    PrnNori::ChapterTable& n = PrnNori::chapters();
    const PrnNori::NoriContext c = PrnNori::context();
    t.HeiHyoushi(v, route, unit, s);
    if (c.ReportKind == 2) {
        PrnNori::PrintIchiran(v, route, unit, s);
        return;
    }
    const bool elastic = storedOption(v.intKouzou) == 1;
    t.HeiSekkeiHoushin(v, route, unit, s);
    t.HeiKeijouSunpou(v, route, unit, s);
    t.HeiKyoyouOuryoku(v, route, unit, s);
    if (elastic)
        n.HanryokuKeisuu(v, route, unit, s);
    if (v.bolIsSiji) {
        t.HeiJibanShiji(v, route, unit, s);
        s.ReportSectionNo = 4;
    } else {
        s.ReportSectionNo = 3;
    }
    t.KasouHariHaba(v, route, unit, s);
    if (!elastic) {
        t.HeiSayouKajyuu(v, route, unit, s);
        ++s.ReportSectionNo;
        t.HeiDanmenryoku(v, route, unit, s);
        if (storedOption(v.intBuntan) == 0) {
            t.HeiDanmenryokuYoko(v, route, unit, s);
            if (storedOption(v.intType_Danmen) == 0)
                n.DanmenryokuMatome(v, route, unit, s);
        }
    } else {
        ++s.ReportSectionNo;
        n.SayouKajyuuDansei(v, route, unit, s);
        PrnNori::PrintDanmenryoku(v, route, unit, s);
    }
    closingChapters(v, route, unit, s);
    if (route == Route::Document)
        s.newSheet();
    ++s.ReportSectionNo;
    t.Oshinuki(v, route, unit, s);
    if (route == Route::Document && c.PrintPageNo)
        s.pageNumbers(1, 0);
}

} // namespace

void PrintHeiReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    startReport(v, s, QStringLiteral("平板ブロック"));
    if (route == Route::Paper) {
        heiChapters(v, route, unit, s);
        return;
    }
    // The document ends its content at the first error of a chapter; what
    // was written stays and the back-end finishes it.
    try {
        heiChapters(v, route, unit, s);
    } catch (const std::exception&) {
    }
}

void PrintHanryokuKeisuu(const ReportValues& v, Route route, int16_t unit, ReportScript& s)
{
    PrnNori::chapters().HanryokuKeisuu(v, route, unit, s);
}

namespace {
const bool registered = registerReportDriver(ReportFamily::Hei, &PrintHeiReport);
}

} // namespace kovo::basHei
