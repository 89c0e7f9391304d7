// Limit-state check pages of the serviceability limit state: the steel
// stress for the crack width, the crack width and the shear crack.

#include "reaction/report/content/nori_seinou_checks.h"

#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/resleaves.h"
#include "reaction/section/resseinou.h"
#include "reaction/section/seinoucheck.h"

#include "common/numeric/projectformat.h"

namespace kovo::PrnNori::seinou {

namespace {

const ProjectFormat& pf()
{
    return ProjectFormat::instance();
}

// Gives null both when the page has no item and when the item lacks this result, so callers need a
// single test before reading fields. The item keeps ownership; the pointer is only borrowed for
// the duration of one fill.
const CResMageHibi* crack(const CheckPage& p)
{
    return p.item ? p.item->ResMageHibi.get() : nullptr;
}

const CResSendanHibi* shearCrack(const CheckPage& p)
{
    return p.item ? p.item->ResSendanHibi.get() : nullptr;
}

const CResTekkinInf* bars(const CheckPage& p)
{
    return p.item ? p.item->ResTekkinInf.get() : nullptr;
}

} // namespace

// Fills the steel stress page in groups, each guarded by the result it reads. With the bar data
// present but no crack result, for example, the cover and the steel area still appear while the
// stress stays unfilled.
void fillN15S09(const CheckPage& p)
{
    const CResMageHibi* h = crack(p);
    const CResTekkinInf* t = bars(p);
    p.sectionNo();
    // The paper title joins the cover with the remark on the allowable width, so it needs both
    // results. The document receives that remark in a field of its own further down.
    if (p.paper && t && h)
        p.text(QStringLiteral("Title_wa"), coverLine(t->c, h->waBikou));
    p.paperText(QStringLiteral("BunSigmase"),
                QStringLiteral("鉄筋位置の") + p.M +
                    QStringLiteral("の応力度が0の状態からの鉄筋応力度の増加量は、のり枠の場合は鉄筋の引張応力度となる。"));
    p.docText(QStringLiteral("Wakuzai"), p.M);
    if (t)
        p.num(QStringLiteral("c"), t->c, pf().WakuDanmen());
    if (h) {
        p.num(QStringLiteral("Keisuu"), h->waKeisuu, QStringLiteral("0.0000"));
        p.num(QStringLiteral("wa"), h->wa, pf().wa());
        p.docText(QStringLiteral("waComent"), h->waBikou);
    }
    if (p.item && p.item->ResMoment)
        p.num(QStringLiteral("p"), p.item->ResMoment->p, pf().p());
    if (p.k) {
        p.num(QStringLiteral("Es"), p.k->Es, pf().Es());
        p.num(QStringLiteral("Ec"), p.k->Ec, pf().Ec());
    }
    if (h) {
        // The modular ratio and the section factors are read from the crack result. Nothing is
        // worked out here from the Es and Ec shown above, so the page repeats what the calculation
        // used.
        p.num(QStringLiteral("nDash"), h->nDash, pf().nDash());
        p.num(QStringLiteral("k"), h->K, pf().K());
        p.num(QStringLiteral("j"), h->j, pf().j());
    }
    // This is the moment of the crack check, not the sngMd_Moment that the bending check prints.
    // It comes from the report values and therefore needs no result guard.
    p.dbl(QStringLiteral("Md"), p.v.sngMd_MageHibi, pf().Kajyuu());
    if (t)
        p.num(QStringLiteral("As"), t->TekkinAs(), pf().DanMenseki());
    p.member(QStringLiteral("d"), 'd');
    if (h)
        p.num(QStringLiteral("Sigmase"), h->Sigmase, pf().Sigmase());
}

// Shows the inputs of the crack width, then the width against its allowable value. The steel
// stress is read from the same field that closes fillN15S09, so for one item the two pages agree.
void fillN15S10(const CheckPage& p)
{
    const CResMageHibi* h = crack(p);
    const CResTekkinInf* t = bars(p);
    p.paperText(QStringLiteral("Title_k2"), p.M + QStringLiteral("の品質がひび割れ幅に及ぼす影響を表す係数"));
    p.paperText(QStringLiteral("Title_Ecsd"), p.M + QStringLiteral("の収縮等によるひび割れ幅の増加を考慮するための数値"));
    p.docText(QStringLiteral("Wakuzai"), p.M);
    if (p.k) {
        p.num(QStringLiteral("k1"), p.k->k1, pf().k1());
        p.num(QStringLiteral("k2"), p.k->k2, pf().k2());
        p.num(QStringLiteral("Ecsd"), p.k->Ecsd, pf().Ecsd());
        p.num(QStringLiteral("Es"), p.k->Es, pf().Es());
    }
    if (h)
        p.num(QStringLiteral("Sigmase"), h->Sigmase, pf().Sigmase());
    if (t) {
        p.num(QStringLiteral("c"), t->c, pf().WakuDanmen());
        p.num(QStringLiteral("cs"), t->cs, pf().WakuDanmen());
        // The crack width follows from the diameter with its decimals (12.7 for D13).
        p.num(QStringLiteral("Phai"), t->Phai(), barDiameterFormat());
    }
    // The index picks the set of factors: both serviceability verdicts ask for 2, the ultimate
    // checks of bending and shear for 1.
    p.gammai(QStringLiteral("Gammai"), 2);
    // All that follows is read from the crack result. The inputs above are written first, so they
    // stand even when there is no verdict to show.
    if (!h)
        return;
    p.num(QStringLiteral("w"), h->w, pf().w());
    p.num(QStringLiteral("wa"), h->wa, pf().wa());
    p.num(QStringLiteral("Syousaw"), h->Syousaw, pf().Kajyuu());
    // Sign and verdict arrive ready made. Nothing here compares w with wa, so a changed criterion
    // belongs in the calculation and not on this page.
    p.text(QStringLiteral("Fugou"), h->SyousaFugou);
    p.okOut(QStringLiteral("Hantei"), h->SyousaHantei);
}

// Shows the shear capacity of the frame material for the shear crack check. It follows fillN15S06,
// but takes strengths and capacity from the shear crack result and asks for its own factors,
// gammaC 2 and gammab 5.
void fillN15S11(const CheckPage& p)
{
    const QString& M = p.M;
    const CResSendanHibi* h = shearCrack(p);
    p.sectionNo();
    p.paperText(QStringLiteral("Dai1"), M + QStringLiteral("が負担する設計せん断耐力"));
    p.paperText(QStringLiteral("Title_fcd"), M + QStringLiteral("の設計圧縮強度"));
    p.paperText(QStringLiteral("Title_fvcd"), M + QStringLiteral("のせん断強度"));
    p.paperText(QStringLiteral("Title_Vcd"), M + QStringLiteral("が負担する設計せん断耐力 V"));
    materialSubscript(p, QStringLiteral("cd"));
    p.docText(QStringLiteral("Wakuzai"), M);
    if (p.k)
        p.num(QStringLiteral("fck"), p.k->fck, pf().fck());
    p.gammaC(QStringLiteral("Gammac"), 2);
    if (h) {
        p.num(QStringLiteral("fcd"), h->fcd, pf().fcd());
        p.num(QStringLiteral("fvcdCalc"), h->fvcdCalc, pf().fvcd());
        p.num(QStringLiteral("fvcd"), h->fvcd, pf().fvcd());
        // The sign and the note below are given the calculated strength, not the adopted one. The
        // limit stands here twice as a number and once as the text "=0.72"; these must change
        // together, along with the same limit in fillN15S06.
        p.limitSign(QStringLiteral("fvcdFugou"), h->fvcdCalc, 0.72f);
        p.cap(h->fvcdCalc, 0.72f, QStringLiteral("f"), QStringLiteral("∴f"), QStringLiteral("Soeji"),
              QStringLiteral("vcd"), QStringLiteral("fvcdAns"), QStringLiteral("=0.72"));
    }
    // Both size and steel factors come from the ultimate shear result, so they can be missing
    // although the shear crack result is there. Their field names start with a capital on paper
    // and a small letter in the document.
    if (const CResSendan* sd = p.item ? p.item->ResSendan.get() : nullptr) {
        p.num(p.paper ? QStringLiteral("Betad") : QStringLiteral("betad"), sd->Betad, pf().Betad());
        p.num(p.paper ? QStringLiteral("Betap") : QStringLiteral("betap"), sd->Betap, pf().Betap());
    }
    p.member(QStringLiteral("b"), 'b');
    p.member(QStringLiteral("d"), 'd');
    p.gammab(QStringLiteral("Gammab"), 5);
    if (h)
        p.num(QStringLiteral("Vcd"), h->Vcd, pf().Vcd());
}

// Tells whether the shear crack check can be left out. Code 0 prints that it can, 1 that it is
// needed, and another value leaves the sentence unwritten. Here 1 is not a pass, unlike in
// SyousaVwcdHantei.
void fillN15S11_VHantei(const CheckPage& p)
{
    const CResSendanHibi* h = shearCrack(p);
    p.dbl(QStringLiteral("Vd"), p.v.sngVd_SendanHibi, pf().Kajyuu());
    if (!h)
        return;
    p.num(QStringLiteral("Vcd"), h->Vcd, pf().Vcd());
    p.num(QStringLiteral("7Vcd"), h->Vcd7, pf().Vcd());
    p.text(QStringLiteral("Fugou"), h->Vcd7Fugou);
    const QString field = p.paper ? QStringLiteral("Hantei1") : QStringLiteral("Hantei");
    if (h->Vcd7Hantei == 0)
        p.text(field, QStringLiteral("を省略できる。"));
    else if (h->Vcd7Hantei == 1)
        p.text(field, QStringLiteral("が必要である。"));
}

// The ratio line of the shear-crack check: σa, γi, γi × σwpd ∕ σa with its
// sign and verdict.
void shearCrackVerdict(const CheckPage& p, const CResSendanHibi* h)
{
    // The allowable stress and the factor do not depend on the shear crack result, so they are
    // written before the test for it.
    if (p.k)
        p.num(QStringLiteral("Sigmaa"), p.k->Sigmaa, pf().Sigmaa());
    p.gammai(QStringLiteral("Gammai"), 2);
    if (!h)
        return;
    p.num(QStringLiteral("SyousaSigma"), h->SyousaSigmawpd, pf().Kajyuu());
    p.text(QStringLiteral("Fugou"), h->SyousaSigmawpdFugou);
    p.okOut(QStringLiteral("Hantei"), h->SyousaSigmawpdHantei);
}

// Page for a section with stirrups. It draws on four sources: the report values for Vd, the
// ultimate shear result for z, the stirrup data for area and spacing, and the shear crack result
// for the capacity and the stirrup stress.
void fillN15S11_True(const CheckPage& p)
{
    const CResSendanHibi* h = shearCrack(p);
    p.dbl(QStringLiteral("Vd"), p.v.sngVd_SendanHibi, pf().Kajyuu());
    if (p.item && p.item->ResSendan)
        p.num(QStringLiteral("z"), p.item->ResSendan->Z, pf().Z());
    if (h)
        p.num(QStringLiteral("Vcd"), h->Vcd, pf().Vcd());
    if (const CResStirrupInf* st = p.item ? p.item->ResStirrupInf.get() : nullptr) {
        p.num(QStringLiteral("Aw"), st->StirrupAs, pf().DanMenseki());
        p.num(QStringLiteral("s"), st->s, pf().s());
    }
    if (h)
        p.num(QStringLiteral("Sigmawpd"), h->Sigmawpd, pf().Sigmawpd());
    shearCrackVerdict(p, h);
}

// Asks the calculation's own rule instead of repeating it, so that page and calculation cannot
// drift apart. Vd is narrowed to float for the call, and without a shear crack result the answer
// is false.
bool stirrupsCarryNoShear(const CheckPage& p)
{
    const CResSendanHibi* h = shearCrack(p);
    return h && basCalcSeinou::StirrupsCarryNoShear(float(p.v.sngVd_SendanHibi), h->Vcd);
}

// Differs from fillN15S11_True by leaving out the lever arm and the stirrup area and spacing. The
// stirrup stress is still read from the result, not written as a fixed zero.
void fillN15S11_TrueZero(const CheckPage& p)
{
    const CResSendanHibi* h = shearCrack(p);
    p.dbl(QStringLiteral("Vd"), p.v.sngVd_SendanHibi, pf().Kajyuu());
    if (h) {
        p.num(QStringLiteral("Vcd"), h->Vcd, pf().Vcd());
        p.num(QStringLiteral("Sigmawpd"), h->Sigmawpd, pf().Sigmawpd());
    }
    shearCrackVerdict(p, h);
}

void fillN15S11_False(const CheckPage& p)
{
    // The check is needed and cannot be made without stirrups: the candidate
    // does not pass on it.
    const CResSendanHibi* h = shearCrack(p);
    // Code 1 is the one for which fillN15S11_VHantei prints that the check is needed. With any
    // other code the verdict stays unwritten. The 0 passed on is a fixed failing verdict, not a
    // value read from the result.
    if (h && h->Vcd7Hantei == 1)
        p.okOut(QStringLiteral("Hantei"), 0);
}

} // namespace kovo::PrnNori::seinou
