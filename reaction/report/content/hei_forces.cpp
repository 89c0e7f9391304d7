// The flat block's load and force pages, also printed by the cross block:
// acting load (with the cross block's heading sheet), section forces of the
// loaded beam and of the horizontal beam; and the punching-shear page the
// slab prints too.

#include "reaction/report/content/block.h"
#include "reaction/report/content/block_fill.h"
#include "reaction/report/content/nori_chaptertexts.h"

namespace kovo::basHei {

using namespace blockfill;
using PrnNori::storedOption;

namespace {

// Chooses between the cross-block and flat-block wording on the shared pages. A stored Type_Han of
// 3 means cross block, and every other value falls to the flat block.
bool crossBlock(const ReportValues& v)
{
    return storedOption(v.intType_Han) == 3;
}

// "１．" on paper, "1." in documents.
QString chapterOne(const ReportScript& s)
{
    return s.paper() ? QStringLiteral("１．") : QStringLiteral("1.");
}

// Gives forces and moments one set of formats: three decimals in the first, two in the other two.
// shearAtPosition repeats the first two formats in its note, so change them together.
void forceNumber(ReportScript& s, const QString& field, double value, DocMode mode = DocMode::Exact)
{
    num(s, field, value, QStringLiteral("##0.000"), QStringLiteral("###0.00"), QStringLiteral("###0.00"), mode);
}

// The larger end length of direction d (la when equal) into l<d>a with its
// label "<d>ａ"/"<d>ｂ" ("1a" … in documents).
void endLength(ReportScript& s, int d, double la, double lb)
{
    // A tie or an unset lb selects la, so the marker for an unset length is never compared as a
    // real one. For d = 1, la = 0.50 and lb = 0.75, the field l1a receives 0.75 and the label ends
    // in b; the field name stays l1a either way.
    const bool a = la >= lb || isUnsetValue(lb);
    s.value(QStringLiteral("l%1a").arg(d), a ? la : lb, QStringLiteral("#0.00"), DocMode::All);
    // U+FF41 and U+FF42 are the full-width letters a and b, used on paper; documents take the
    // ASCII letters.
    const QString label = s.paper() ? QString(a ? QChar(0xFF41) : QChar(0xFF42)) : QString(a ? QChar(u'a') : QChar(u'b'));
    s.text(QStringLiteral("LsoeA"), QString::number(d) + label, DocMode::All);
}

// The shear at the check position xs of the arm of direction d (layouts
// with xs only). Beyond the arm the formula gives a negative S and no shear
// acts there: the design shear is 0, and the page says why.
void shearAtPosition(const ReportValues& v, ReportScript& s, size_t d)
{
    const double atX = v.dblSmaxc[d];
    // The unset test comes first so that the marker cannot pass for a negative shear.
    const bool beyond = !isUnsetValue(atX) && atX < 0;
    s.text(QStringLiteral("Smax名"), beyond ? QStringLiteral("S") : QStringLiteral("Smax"));
    // Beyond the arm this field shows the signed value from dblSmaxc, for example -1.25 under the
    // name S, and the design shear dblSmax moves into the note.
    forceNumber(s, QStringLiteral("SmaxA"), beyond ? atX : v.dblSmax[d]);
    QString note;
    if (beyond)
        note = QStringLiteral("照査位置 xs が張出し部の外にあるため、せん断力は生じない（S ＜ 0 より Smax ＝ ") +
               s.fmtUnit(v.dblSmax[d], QStringLiteral("##0.000"), QStringLiteral("###0.00")) + QStringLiteral("）。");
    s.text(QStringLiteral("Smax注"), note);
}

// Shared close of the two section-force pages, called once their values are written and just
// before endPage. It names the units for line load, moment and force.
void forceUnits(ReportScript& s)
{
    s.unitLabel(QStringLiteral("（tf／m）"));
    s.unitLabel(QStringLiteral("（tf・m）"));
    s.unitLabel(QStringLiteral("（tf）"));
    ell(s);
}

} // namespace

// The section number comes from the script's state and not from a parameter, so the caller must
// have set it before the call.
void PrintSayouKajyuu(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    const bool cross = crossBlock(v);
    const QString no = sectionText(s);
    // The heading sheet is a page of its own and has to be ended before the load page is placed.
    if (cross) {
        s.place(QStringLiteral("Header2"));
        s.text(QStringLiteral("Setu"), chapterOne(s) + no + QStringLiteral("　最大曲げモーメント・最大せん断力の計算"));
        s.endPage();
        s.place(actingLoadStem(v), {}, true, 2000);
    } else {
        s.place(actingLoadStem(v));
    }
    s.text(QStringLiteral("節"), no, DocMode::All);
    PrnNori::writeTdName(v, s);
    num(s, QStringLiteral("Td"), PrnNori::anchorForce(v), QStringLiteral("##0.00"), QStringLiteral("###0.0"),
        QStringLiteral("###0.0"));
    // If sectionText yields 3 in a document, the title starts with 1.3.1 for the cross block and
    // 1.3.2 for the flat block. In heiChapters the KasouHariHaba chapter already comes first under
    // the same section number.
    const QString sub = s.paper() ? (cross ? QStringLiteral("．１") : QStringLiteral("．２"))
                                  : (cross ? QStringLiteral(".1") : QStringLiteral(".2"));
    s.text(QStringLiteral("作用荷重"), chapterOne(s) + no + sub + QStringLiteral("　作用荷重"));
    s.text(QStringLiteral("ブロック"), cross ? QStringLiteral("十字ブロック") : QStringLiteral("平板ブロック"));
    s.value(QStringLiteral("lh"), v.dblL1Blk, QStringLiteral("0.00"), DocMode::All);
    s.value(QStringLiteral("lw"), v.dblL2Blk, QStringLiteral("0.00"), DocMode::All);
    // The width is divided by 1000, so a stored 1500 prints as 1.500.
    scaled(s, QStringLiteral("b"), v.dblDanmenB[0], 1000, QStringLiteral("0.000"));
    forceNumber(s, QStringLiteral("w1"), v.dblW[1]);
    forceNumber(s, QStringLiteral("w2"), v.dblW[2]);
    s.unitLabel(QStringLiteral("tf"));
    s.unitLabel(QStringLiteral("（tf／m）"));
    ell(s);
    // The flag follows the branch above: true only for the load page placed with the extra
    // arguments.
    s.endPage(cross);
    s.newSheet();
}

void PrintDanmenryoku(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    // Only load share 2 prints direction 2 here. Share 0 prints direction 1, and heiChapters then
    // adds the horizontal beam on a page of its own.
    const bool horizontal = storedOption(v.intBuntan) == 2;
    const size_t d = horizontal ? 2 : 1;
    s.place(forcesStem(v));
    s.text(QStringLiteral("節"), sectionText(s), DocMode::All);
    forceNumber(s, QStringLiteral("MmaxA"), v.dblMmax[d]);
    // A position of exactly 0 means there is no check position, so the design shear is printed
    // directly, without the renamed symbol or the note.
    if (v.dblSmaxX[d] != 0)
        shearAtPosition(v, s, d);
    else
        forceNumber(s, QStringLiteral("SmaxA"), v.dblSmax[d]);
    if (horizontal)
        endLength(s, 2, v.dblL2aBlk, v.dblL2bBlk);
    else
        endLength(s, 1, v.dblL1aBlk, v.dblL1bBlk);
    forceNumber(s, QStringLiteral("w1"), v.dblW[1], DocMode::All);
    forceNumber(s, QStringLiteral("w2"), v.dblW[2], DocMode::All);
    // Both directions are written whatever d is; only the fields ending in A follow the chosen
    // direction.
    forceNumber(s, QStringLiteral("Mmax1"), v.dblMmax[1]);
    forceNumber(s, QStringLiteral("Smax1"), v.dblSmax[1]);
    forceNumber(s, QStringLiteral("Mmax2"), v.dblMmax[2]);
    forceNumber(s, QStringLiteral("Smax2"), v.dblSmax[2]);
    s.value(QStringLiteral("xm"), v.dblMmaxX1, QStringLiteral("0.000"), DocMode::All);
    s.value(QStringLiteral("xs"), v.dblSmaxX[d], QStringLiteral("0.000"), DocMode::All);
    forceUnits(s);
    s.endPage();
    s.newSheet();
}

// Direction 2 is fixed here, whatever the load share. The page writes no section number because it
// continues the section of the loaded beam.
void PrintDanmenryokuYoko(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    s.place(yokoForcesStem(v));
    s.text(QStringLiteral("モーメント"), QStringLiteral("　最大曲げモーメント・最大せん断力"));
    forceNumber(s, QStringLiteral("w2"), v.dblW[2], DocMode::All);
    endLength(s, 2, v.dblL2aBlk, v.dblL2bBlk);
    s.value(QStringLiteral("xm"), v.dblMmaxX1, QStringLiteral("0.000"), DocMode::All);
    forceNumber(s, QStringLiteral("MmaxA"), v.dblMmax[2]);
    if (v.dblSmaxX[2] != 0)
        shearAtPosition(v, s, 2);
    else
        forceNumber(s, QStringLiteral("SmaxA"), v.dblSmax[2]);
    forceNumber(s, QStringLiteral("Mmax2"), v.dblMmax[2]);
    forceNumber(s, QStringLiteral("Smax2"), v.dblSmax[2]);
    s.value(QStringLiteral("xs"), v.dblSmaxX[2], QStringLiteral("0.000"), DocMode::All);
    forceUnits(s);
    s.endPage();
    s.newSheet();
}

void PrintOshinuki(const ReportValues& v, Route route, int16_t, ReportScript& s)
{
    const bool paper = route == Route::Paper;
    const bool si = s.unitSystem() != 1;
    s.place(QStringLiteral("H181"));
    PrnNori::writeTdName(v, s);
    num(s, QStringLiteral("Td"), PrnNori::anchorForce(v), QStringLiteral("##0.00"), QStringLiteral("###0.0"),
        QStringLiteral("###0.0"), DocMode::All);
    s.value(QStringLiteral("umm"), v.dblShiatsu2, QStringLiteral("###0"));
    s.value(QStringLiteral("dmm"), v.dblDanmenD[1], QStringLiteral("###0"));
    // Centimetres with one decimal in gravitational units, millimetres in SI.
    const double div = si ? 1 : 10;
    // A stored 250 prints as 25.0 in gravitational units and as 250 in SI. The divisor and the
    // format must change together.
    const QString cm = si ? QStringLiteral("###0") : QStringLiteral("##0.0");
    scaled(s, QStringLiteral("ucm"), v.dblShiatsu2, div, cm);
    scaled(s, QStringLiteral("dcm_1"), v.dblDanmenD[1], div, cm);
    scaled(s, QStringLiteral("dcm_2"), v.dblDanmenD[1], div, cm);
    s.value(QStringLiteral("up_1"), v.dblO_up, QStringLiteral("###0.0"));
    s.value(QStringLiteral("up_2"), v.dblO_up, QStringLiteral("###0.0"));
    const QString no = sectionText(s);
    // Paper receives three finished heading lines, while the document receives only the bare
    // section number.
    if (paper) {
        s.text(QStringLiteral("節_1"), no + QStringLiteral("　押し抜きせん断応力度"));
        s.text(QStringLiteral("節_2"), no + QStringLiteral("．１　検討条件"));
        s.text(QStringLiteral("節_3"), no + QStringLiteral("．２　検討結果"));
    } else {
        s.text(QStringLiteral("節"), no, DocMode::All);
    }
    s.text(QStringLiteral("べき乗"), QStringLiteral("3"), DocMode::All);
    num(s, QStringLiteral("τp"), v.dblO_Tp, QStringLiteral("#0.00"), QStringLiteral("0.000"), QStringLiteral("0.000"));
    num(s, QStringLiteral("τpa"), v.dblTaupa, QStringLiteral("#0.00"), QStringLiteral("0.000"),
        QStringLiteral("0.000"));
    // One result drives both the comparison sign and the verdict, so the two cannot disagree.
    const bool ok = punchingPasses(v.dblO_Tp, v.dblTaupa);
    s.text(QStringLiteral("比較1"), ok ? QStringLiteral("≦") : QStringLiteral("＞"));
    s.text(QStringLiteral("OK1"), ok ? QStringLiteral("OK") : QStringLiteral("OUT"));
    s.unitLabel(QStringLiteral("tf"));
    s.unitLabel(QStringLiteral("（kgf／cm"));
    s.unitLabel(QStringLiteral("cm"));
    s.unitLabel(QStringLiteral("（cm）"));
    s.endPage();
    // Only paper moves to a new sheet afterwards. In the document route heiChapters opens the
    // sheet before this chapter, and nothing but page numbering follows.
    if (paper)
        s.newSheet();
}

} // namespace kovo::basHei
