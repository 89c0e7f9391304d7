// Lap-joint chapter of the slope-frame report: the lap length of the main
// bars by allowable stresses (one page) or by the limit-state method (the
// design bond strength and the lap length of the adopted candidate, pages
// continuing one sheet).

#include "reaction/report/content/nori.h"
#include "reaction/report/content/nori_chapters.h"
#include "reaction/report/content/nori_chaptertexts.h"
#include "reaction/report/content/nori_tugite.h"

#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/resleaves.h"
#include "reaction/section/resseinou.h"

#include "common/numeric/projectformat.h"
#include "common/vb/vberror.h"

namespace kovo::PrnNori {

namespace {

const ProjectFormat& pf()
{
    return ProjectFormat::instance();
}

// Bar diameters with their decimal (12.7 for D13): the lap length and kc
// printed beside them follow from the diameter the calculation used.
QString barDiameter()
{
    return QStringLiteral("#0.0");
}

// The clear spacing a is the centre spacing less the bar diameter, so it
// carries the diameter's decimals; the lap rounds half of it, and a printed
// whole could round the other way (75 for 74.9 reads as 38, not 37).
QString clearSpacing()
{
    return QStringLiteral("##0.0#");
}

void section(ReportScript& s)
{
    s.text(QStringLiteral("節"), digitsText(s.ReportSectionNo, s.paper()));
}

void allowableForm(const ReportValues& v, ReportScript& s)
{
    const size_t i = size_t(v.slot());
    s.place(QStringLiteral("NTugite"));
    section(s);
    if (s.paper())
        s.text(QStringLiteral("Titleτoa"), QStringLiteral("鉄筋と") + v.strWakuzaiName + QStringLiteral("の許容付着応力度"));
    else
        s.text(QStringLiteral("Wakuzai"), v.strWakuzaiName);
    s.value(QStringLiteral("φ"), v.dblSelPhi[i], barDiameter());
    // One format in both unit systems, as the section design rounds them.
    s.value(QStringLiteral("σsa"), v.dblSigmasa, QStringLiteral("###0.0"));
    s.value(QStringLiteral("τoa"), v.dblTauoa, QStringLiteral("#0.00"));
    s.value(QStringLiteral("ld"), v.dblSelLd[i], QStringLiteral("###0"));
    s.unitLabel(QStringLiteral("（kgf／cm"));
    if (s.paper())
        s.scriptL(QStringLiteral("エル"));
    s.endPage();
    if (s.paper())
        s.newSheet();
}

void limitStateForm(const ReportValues& v, ReportScript& s, bool stirrups)
{
    const CResSeinouItem* item = v.objSeinouItem.get();
    if (!item || !item->ResTekkinInf || !item->ResStirrupInf || !item->ResMoment || !item->ResTugite)
        vb::raise(vb::ErrNo::ObjectNotSet);
    const CResTekkinInf& bars = *item->ResTekkinInf;
    const CResStirrupInf& st = *item->ResStirrupInf;
    const CResTugite& joint = *item->ResTugite;
    const QString w = v.strWakuzaiName;
    const QString whole = QStringLiteral("##0");
    const bool paper = s.paper();
    TugitePositions at = tugitePositions(stirrups);

    s.place(QStringLiteral("NTugiteSeinou1"));
    section(s);
    s.text(QStringLiteral("TekkinName"), bars.Yobikei());
    s.value(QStringLiteral("n"), bars.n, pf().Honsuu());
    s.value(QStringLiteral("phai"), bars.Phai(), barDiameter());
    s.value(QStringLiteral("c"), bars.c, whole);
    s.value(QStringLiteral("a"), bars.a, clearSpacing());
    s.value(QStringLiteral("fyd"), item->ResMoment->fyd, pf().fyd());
    if (const CDataSeinouKeisuu* k = v.objSeinouKeisuu.get()) {
        s.value(QStringLiteral("fck"), k->fck, pf().fck());
        if (k->GammaKeisuu)
            s.value(QStringLiteral("Gammac"), k->GammaKeisuu->GammaC(1), pf().Gamma());
    }
    s.value(QStringLiteral("fbod"), joint.fbodCalc, pf().fbod());
    if (bondStrengthCapped(joint.fbodCalc)) {
        s.text(QStringLiteral("f"), QStringLiteral("∴f"));
        s.text(QStringLiteral("Soeji"), QStringLiteral("bod"));
        s.text(QStringLiteral("fbod_Ans"), QStringLiteral("= 3.2"));
    }
    if (paper) {
        s.text(QStringLiteral("Titlefck"), w + QStringLiteral("の設計基準強度"));
        s.text(QStringLiteral("TitleGammac"), w + QStringLiteral("の材料係数"));
        s.text(QStringLiteral("Titlefbod"), w + QStringLiteral("の設計付着強度"));
    } else {
        s.text(QStringLiteral("Wakuzai"), w);
    }
    s.endPage();

    if (stirrups) {
        s.place(QStringLiteral("NTugiteSeinou2"), {}, true, at.stirrups);
        s.text(QStringLiteral("StirrupName"), st.Yobikei);
        s.value(QStringLiteral("nw"), st.nw, pf().Honsuu());
        s.value(QStringLiteral("As"), st.StirrupAs, pf().DanMenseki());
        s.value(QStringLiteral("s"), st.s, pf().s());
        s.endPage();
    }

    s.place(QStringLiteral("NTugiteSeinou3"), {}, true, at.cover);
    s.value(QStringLiteral("c"), bars.c, whole);
    s.value(QStringLiteral("a"), bars.a, clearSpacing());
    s.value(QStringLiteral("TugiteC"), joint.c, whole);
    s.endPage();

    if (stirrups) {
        s.place(QStringLiteral("NTugiteSeinou4"), {}, true, at.kc);
        s.value(QStringLiteral("cMin"), joint.c, whole);
        s.value(QStringLiteral("phai"), bars.Phai(), barDiameter());
        s.value(QStringLiteral("At"), st.StirrupAs, pf().DanMenseki());
        s.value(QStringLiteral("s"), st.s, pf().s());
        s.value(QStringLiteral("kc"), joint.kc, pf().kc());
    } else {
        s.place(QStringLiteral("NTugiteSeinou5"), {}, true, at.kc);
        // kc takes the c of the lap, the smaller of the cover and half the
        // clear spacing (the line above), as with stirrups.
        s.value(QStringLiteral("c"), joint.c, whole);
        s.value(QStringLiteral("phai"), bars.Phai(), barDiameter());
        s.value(QStringLiteral("kc"), joint.kc, pf().kc());
    }
    s.endPage();

    s.place(QStringLiteral("NTugiteSeinou6"), {}, true, at.length);
    s.value(QStringLiteral("kc"), joint.kc, pf().kc());
    s.value(QStringLiteral("Alpha"), joint.Alpha, QStringLiteral("0.0"));
    s.value(QStringLiteral("phai"), bars.Phai(), barDiameter());
    s.value(QStringLiteral("fbod"), joint.fbod, pf().fbod());
    s.value(QStringLiteral("fyd"), item->ResMoment->fyd, pf().fyd());
    s.value(QStringLiteral("ld"), joint.ld, QStringLiteral("0"));
    if (paper)
        s.scriptL(QStringLiteral("エル"));
    s.endPage();
    if (paper)
        s.newSheet();
}

} // namespace

bool bondStrengthCapped(float fbodCalc)
{
    return fbodCalc > 3.2f;
}

TugitePositions tugitePositions(bool stirrups)
{
    TugitePositions p;
    int32_t at = kTugiteTop;
    if (stirrups) {
        at += 2500;
        p.stirrups = at;
    }
    at += 2900;
    p.cover = at;
    at += 3000;
    p.kc = at;
    at += 3500;
    p.length = at;
    return p;
}

void PrintTugite(const ReportValues& v, Route, int16_t, ReportScript& s)
{
    const NoriContext c = context();
    if (c.WakuCalcType != 0)
        allowableForm(v, s);
    else
        limitStateForm(v, s, c.StirrupSelect);
}

} // namespace kovo::PrnNori
