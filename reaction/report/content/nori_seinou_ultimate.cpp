// Limit-state check pages of the ultimate limit state: the maximum bar
// ratio, the bending capacity, the shear capacity of the frame material and
// with stirrups, the diagonal compression of the web and the shear check.

#include "reaction/report/content/nori_seinou_checks.h"

#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/resleaves.h"
#include "reaction/section/resseinou.h"

#include "common/numeric/projectformat.h"
#include "common/vb/vbformat.h"

namespace kovo::PrnNori::seinou {

namespace {

const ProjectFormat& pf()
{
    return ProjectFormat::instance();
}

// Like the three accessors after it, returns null for a missing item or a missing result. Each
// page below tests the pointer and skips just the fields that depend on it.
const CResMoment* moment(const CheckPage& p)
{
    return p.item ? p.item->ResMoment.get() : nullptr;
}

const CResSendan* shear(const CheckPage& p)
{
    return p.item ? p.item->ResSendan.get() : nullptr;
}

const CResTekkinInf* bars(const CheckPage& p)
{
    return p.item ? p.item->ResTekkinInf.get() : nullptr;
}

const CResStirrupInf* stirrupBars(const CheckPage& p)
{
    return p.item ? p.item->ResStirrupInf.get() : nullptr;
}

} // namespace

// "cd" / "wcd" into the subscript field of the material's formula symbol and
// the rest of the sentence after it: on paper the sentence field ends at V.
void materialSubscript(const CheckPage& p, const QString& subscript)
{
    // The document route has nothing to complete here, so callers may call this without testing
    // the route themselves.
    if (!p.paper)
        return;
    // The page has separate fields for mortar and concrete. Only the pair that matches the
    // material is written, and both lines must choose by the same flag, or the subscript would
    // stand beside the wrong sentence.
    p.s.text(p.mortar ? QStringLiteral("SoejiMor") : QStringLiteral("SoejiCon"), subscript);
    p.s.text(p.mortar ? QStringLiteral("BunMor") : QStringLiteral("BunCon"), QStringLiteral("は、以下のように計算できる。"));
}

// Leads from the strengths and the ultimate strain to the balanced bar ratio, then judges the bar
// ratio against 75% of it. Unlike the bending and shear checks, which print a stored verdict, this
// page forms its own from the two ratios.
void fillN15S04(const CheckPage& p)
{
    const QString& M = p.M;
    p.sectionNo();
    p.paperText(QStringLiteral("Bun"),
                QStringLiteral("軸方向引張鉄筋量があまりに多いと、断面破壊時に") + M +
                    QStringLiteral("の圧縮破壊が先行し、ぜい性的な破壊を生じる場合がある。そこで、引張鉄筋量の最大値を"
                                   "釣合鉄筋比の75％とし、引張鉄筋比がこれ以下となることを確認する。"));
    p.paperText(QStringLiteral("Title_Ecu"), M + QStringLiteral("の終局ひずみ"));
    p.paperText(QStringLiteral("Title_fcd"), M + QStringLiteral("の設計圧縮強度"));
    p.docText(QStringLiteral("Wakuzai"), M);
    if (p.k)
        p.num(QStringLiteral("fck"), p.k->fck, pf().fck());
    const CResMoment* m = moment(p);
    if (m) {
        p.num(QStringLiteral("AlphaCalc"), m->AlphaCalc, pf().Alpha());
        p.limitSign(QStringLiteral("AlphaFugou"), m->AlphaCalc, 0.68f);
        // An unset value is ruled out before the comparison, so that the page does not claim a
        // limit for a factor that was never calculated. The limit 0.68 is repeated in the sign
        // above and in the printed text.
        if (!isUnsetValue(double(m->AlphaCalc)) && exceeds(m->AlphaCalc, 0.68f))
            p.text(QStringLiteral("AlphaComent"), QStringLiteral("∴α=0.68"));
        p.num(QStringLiteral("Alpha"), m->Alpha, pf().Alpha());
        p.num(QStringLiteral("EcuCalc"), m->EcuCalc, pf().Ecu());
        // The strain is limited on both sides: 0.0022 falls below 0.0025 and 0.0038 exceeds
        // 0.0035, so both get the note, while 0.0030 gets none.
        if (!isUnsetValue(double(m->EcuCalc)) && (m->EcuCalc < 0.0025f || exceeds(m->EcuCalc, 0.0035f))) {
            p.text(QStringLiteral("E"), QStringLiteral("∴ε'"));
            p.text(QStringLiteral("Soeji"), QStringLiteral("cu"));
            // With two possible limits the note cannot be a fixed text as for α, so it prints the
            // adopted strain. It uses the same format as the Ecu field, which keeps the two
            // figures identical.
            p.text(QStringLiteral("EcuAns"), QStringLiteral("=") + vb::Format(m->Ecu, pf().Ecu()));
        }
        p.num(QStringLiteral("Ecu"), m->Ecu, pf().Ecu());
        p.num(QStringLiteral("fcd"), m->fcd, pf().fcd());
    }
    p.gammaC(QStringLiteral("GammaC"), 1);
    if (p.k)
        p.num(QStringLiteral("fyk"), p.k->fyk, pf().fyk());
    p.gammaS(QStringLiteral("GammaS"), 1);
    if (m)
        p.num(QStringLiteral("fyd"), m->fyd, pf().fyd());
    if (const CResTekkinInf* t = bars(p))
        p.num(QStringLiteral("As"), t->TekkinAs(), pf().DanMenseki());
    p.member(QStringLiteral("b"), 'b');
    p.member(QStringLiteral("d"), 'd');
    if (m)
        p.num(QStringLiteral("p"), m->p, pf().p());
    if (p.k)
        p.num(QStringLiteral("Es"), p.k->Es, pf().Es());
    // Without the bending result there are no ratios to compare, and neither sign nor verdict is
    // written.
    if (!m)
        return;
    p.num(QStringLiteral("pb"), m->pb, pf().p());
    p.num(QStringLiteral("pb75"), m->pb75, pf().p());
    // Judged on the page from the two ratios; equal ratios pass.
    const bool brittle = m->p > m->pb75;
    // Wording and sign hang on the same flag and so cannot contradict each other. With a limit of
    // 0.0185, a ratio of 0.0200 gives ＞ and OUT, while 0.0185 gives ≦ and OK. The comparison uses
    // the stored values, not the formatted ones, so two ratios that print alike can still fail.
    p.text(QStringLiteral("Hantei"), brittle ? M + QStringLiteral("の圧縮破壊が先行し、ぜい性的な破壊となる。　… OUT")
                                             : QStringLiteral("引張鉄筋が先に降伏することになる。　… OK"));
    p.text(QStringLiteral("Fugou"), brittle ? QStringLiteral("＞") : QStringLiteral("≦"));
}

// States the assumptions of the bending calculation and then lists its values up to the design
// capacity. The comparison with the acting moment is left to fillN15S05_OK.
void fillN15S05(const CheckPage& p)
{
    const QString& M = p.M;
    p.paperText(QStringLiteral("Bun1"), QStringLiteral("・") + M + QStringLiteral("の引張応力は無視する。"));
    p.paperText(QStringLiteral("Bun2"),
                QStringLiteral("・") + M + QStringLiteral("および鉄筋の応力－ひずみ曲線は、非線形モデルを用いる。"));
    p.paperText(QStringLiteral("Bun3"), QStringLiteral("また、断面のひずみがすべて圧縮とはならないものとし、") + M +
                                            QStringLiteral("の圧縮応力度分布を等価応力ブロックとして考えて計算する。"));
    if (p.paper)
        p.s.picture(QStringLiteral("IMAGE"), QStringLiteral("BMP\\Report\\RptN15S.bmp"));
    p.docText(QStringLiteral("Wakuzai"), M);
    const CResMoment* m = moment(p);
    if (m) {
        // This is the adopted strain, not EcuCalc, so it continues from the value on which
        // fillN15S04 ended.
        p.num(QStringLiteral("Ecu"), m->Ecu, pf().Ecu());
        p.num(QStringLiteral("Beta"), m->beta, pf().beta());
    }
    if (p.k)
        p.num(QStringLiteral("fck"), p.k->fck, pf().fck());
    if (m) {
        // Calculated and adopted factor share one format, so a difference between them comes from
        // the values and not from the number of decimals.
        p.num(QStringLiteral("k1Calc"), m->k1Calc, pf().k1Calc());
        p.num(QStringLiteral("k1"), m->k1, pf().k1Calc());
        p.limitSign(QStringLiteral("k1Fugou"), m->k1Calc, 0.85f);
        // The note is put together from "∴k", the subscript "1" and "=0.85". The text does not
        // follow the numeric limit, so both have to be changed along with the sign above.
        p.cap(m->k1Calc, 0.85f, QStringLiteral("k"), QStringLiteral("∴k"), QStringLiteral("Soeji"),
              QStringLiteral("1"), QStringLiteral("k1Ans"), QStringLiteral("=0.85"));
        p.num(QStringLiteral("k2"), m->k2, pf().k2Calc());
    }
    p.member(QStringLiteral("b"), 'b');
    p.member(QStringLiteral("d"), 'd');
    if (m) {
        p.num(QStringLiteral("p"), m->p, pf().p());
        p.num(QStringLiteral("fyd"), m->fyd, pf().fyd());
        p.num(QStringLiteral("fcd"), m->fcd, pf().fcd());
    }
    p.gammab(QStringLiteral("Gammab"), 1);
    if (m) {
        p.num(QStringLiteral("Mu"), m->Mu, pf().Mud());
        p.num(QStringLiteral("Mud"), m->Mud, pf().Mud());
    }
}

// Compares the acting moment of the ultimate limit state with the capacity from fillN15S05. The
// moment and the factor are written even without a bending result; the ratio, its sign and the
// verdict are taken from that result as stored.
void fillN15S05_OK(const CheckPage& p)
{
    const CResMoment* m = moment(p);
    p.dbl(QStringLiteral("Md"), p.v.sngMd_Moment, pf().Kajyuu());
    if (m)
        p.num(QStringLiteral("Mud"), m->Mud, pf().Mud());
    p.gammai(QStringLiteral("Gammai"), 1);
    if (!m)
        return;
    p.num(QStringLiteral("SyousaM"), m->Syousa_Mud, pf().Mud());
    p.text(QStringLiteral("Fugou"), m->Syousa_Mud_Fugou);
    p.okOut(QStringLiteral("Hantei"), m->Syousa_Mud_Hantei);
}

// Shows the shear capacity of the frame material. Its three limited factors follow one pattern:
// calculated value, sign against the limit, note on the limit, adopted value. The compressive
// strength and the bar ratio come from the bending result and the rest from the shear result, so
// either part can be missing alone.
void fillN15S06(const CheckPage& p)
{
    const QString& M = p.M;
    p.sectionNo();
    p.paperText(QStringLiteral("Dai1"), M + QStringLiteral("が負担する設計せん断耐力"));
    p.paperText(QStringLiteral("Title_fvcd"), M + QStringLiteral("のせん断強度"));
    p.paperText(QStringLiteral("WakuZai"), M + QStringLiteral("が負担する設計せん断耐力 V"));
    materialSubscript(p, QStringLiteral("cd"));
    p.docText(QStringLiteral("Wakuzai"), M);
    const CResMoment* m = moment(p);
    const CResSendan* sd = shear(p);
    if (m)
        p.num(QStringLiteral("fcd"), m->fcd, pf().fcd());
    if (sd) {
        p.num(QStringLiteral("fvcdCalc"), sd->fvcdCalc, pf().fvcd());
        p.num(QStringLiteral("fvcd"), sd->fvcd, pf().fvcd());
        p.limitSign(QStringLiteral("fvcdFugou"), sd->fvcdCalc, 0.72f);
        p.cap(sd->fvcdCalc, 0.72f, QStringLiteral("f"), QStringLiteral("∴f"), QStringLiteral("Soeji"),
              QStringLiteral("vcd"), QStringLiteral("fvcdAns"), QStringLiteral("=0.72"));
        p.num(QStringLiteral("BetadCalc"), sd->BetadCalc, pf().Betad());
        p.limitSign(QStringLiteral("BetadFugou"), sd->BetadCalc, 1.5f);
        // A calculated factor of 1.62, for example, is above 1.5, and the pieces passed here read
        // ∴βd=1.5 when joined. This note and the one for βp have their own subscript fields,
        // Soejid and Soejip, because both stand on the same page as the strength note, which uses
        // Soeji.
        p.cap(sd->BetadCalc, 1.5f, QStringLiteral("Bd"), QStringLiteral("∴β"), QStringLiteral("Soejid"),
              QStringLiteral("d"), QStringLiteral("BetadAns"), QStringLiteral("=1.5"));
        p.num(QStringLiteral("Betad"), sd->Betad, pf().Betad());
        p.num(QStringLiteral("BetapCalc"), sd->BetapCalc, pf().Betap());
        p.limitSign(QStringLiteral("BetapFugou"), sd->BetapCalc, 1.5f);
        p.cap(sd->BetapCalc, 1.5f, QStringLiteral("Bp"), QStringLiteral("∴β"), QStringLiteral("Soejip"),
              QStringLiteral("p"), QStringLiteral("BetapAns"), QStringLiteral("=1.5"));
        p.num(QStringLiteral("Betap"), sd->Betap, pf().Betap());
    }
    if (m)
        p.num(QStringLiteral("p"), m->p, pf().p());
    p.gammab(QStringLiteral("Gammab"), 2);
    p.member(QStringLiteral("d"), 'd');
    p.member(QStringLiteral("b"), 'b');
    if (sd)
        p.num(QStringLiteral("Vcd"), sd->Vcd, pf().Vcd());
}

// Shows the shear carried by stirrups, from their yield strength to the capacity. It does not test
// whether stirrups were chosen, so the caller must select it only for sections that have them.
void fillN15S07_1True(const CheckPage& p)
{
    const CResSendan* sd = shear(p);
    if (p.k)
        p.num(QStringLiteral("fwyk"), p.k->fwyk, pf().fwyk());
    if (sd)
        p.num(QStringLiteral("fwyd"), sd->fwyd, pf().fwyd());
    p.gammaS(QStringLiteral("GammaS"), 1);
    p.member(QStringLiteral("d"), 'd');
    // The field is the capital Z here, while fillN15S11_True writes the same value to a small z.
    // The names belong to different pages and are not interchangeable.
    if (sd)
        p.num(QStringLiteral("Z"), sd->Z, pf().Z());
    if (const CResStirrupInf* st = stirrupBars(p)) {
        p.num(QStringLiteral("Aw"), st->StirrupAs, pf().DanMenseki());
        p.num(QStringLiteral("s"), st->s, pf().s());
    }
    p.gammab(QStringLiteral("Gammab"), 3);
    if (sd)
        p.num(QStringLiteral("Vsd"), sd->Vsd, pf().Vsd());
}

void fillN15S07_2(const CheckPage& p)
{
    p.paperText(QStringLiteral("Bun"), QStringLiteral("は、") + p.M +
                                           QStringLiteral("が負担する設計せん断耐力に、せん断補強筋が負担する設計せん断"
                                                          "耐力を合わせたものであるから、以下のとおりとなる。"));
    p.docText(QStringLiteral("Wakuzai"), p.M);
    if (const CResSendan* sd = shear(p)) {
        p.num(QStringLiteral("Vcd"), sd->Vcd, pf().Vcd());
        p.num(QStringLiteral("Vsd"), sd->Vsd, pf().Vsd());
        p.num(QStringLiteral("Vyd"), sd->Vyd, pf().Vyd());
    }
}

// Checks that the web does not crush before the stirrups yield, by setting the shear capacity from
// fillN15S07_2 against the diagonal compression capacity of the web.
void fillN15S08_1True(const CheckPage& p)
{
    const QString& M = p.M;
    p.paperText(QStringLiteral("Dai1"), M + QStringLiteral("腹部の設計斜め圧縮破壊耐力の検討"));
    p.paperText(QStringLiteral("Title_wcd"), M + QStringLiteral("腹部の設計斜め圧縮強度"));
    // One field serves both routes with different content: the whole title on paper, the bare
    // material name in the document. That is why it is not written through docText as on the other
    // pages.
    p.text(QStringLiteral("Wakuzai"),
           p.paper ? M + QStringLiteral("腹部の設計斜め圧縮破壊耐力 V") : M);
    materialSubscript(p, QStringLiteral("wcd"));
    p.paperText(QStringLiteral("Bun"),
                QStringLiteral("せん断補強筋が多量に配置されている場合には、せん断補強筋が降伏せずに、") + M +
                    QStringLiteral("腹部の圧縮破壊によって、ぜい性的な破壊に至る場合がある。そこで、この破壊を避けるために、"
                                   "設計せん断耐力が、") +
                    M + QStringLiteral("腹部の設計斜め圧縮破壊耐力以下となることを確認する。"));
    p.paperText(QStringLiteral("Title_fwcd"), M + QStringLiteral("腹部の設計斜め圧縮強度"));
    const CResSendan* sd = shear(p);
    if (sd) {
        p.num(QStringLiteral("fwcdCalc"), sd->fwcdCalc, pf().fwcd());
        // The web strength has its own limit of 9.8, which appears again in the note and its text.
        // The unlimited value is compared, and the adopted one is printed afterwards.
        p.limitSign(QStringLiteral("fwcdFugou"), sd->fwcdCalc, 9.8f);
        p.cap(sd->fwcdCalc, 9.8f, QStringLiteral("f"), QStringLiteral("∴f"), QStringLiteral("Soeji"),
              QStringLiteral("wcd"), QStringLiteral("fwcdAns"), QStringLiteral("=9.8"));
        p.num(QStringLiteral("fwcd"), sd->fwcd, pf().fwcd());
    }
    if (const CResMoment* m = moment(p))
        p.num(QStringLiteral("fcd"), m->fcd, pf().fcd());
    p.member(QStringLiteral("b"), 'b');
    p.member(QStringLiteral("d"), 'd');
    if (sd) {
        p.num(QStringLiteral("Vwcd"), sd->Vwcd, pf().Vwcd());
        p.num(QStringLiteral("Vyd"), sd->Vyd, pf().Vyd());
    }
    p.gammab(QStringLiteral("Gammab"), 4);
    if (!sd)
        return;
    p.text(QStringLiteral("Fugou"), sd->SyousaVwcdFugou);
    // Code 1 passes and 0 fails; any other value leaves the sentence out instead of guessing a
    // verdict. The texts name the failure mode, so they are written here and not through okOut.
    if (sd->SyousaVwcdHantei == 1)
        p.text(QStringLiteral("Hantei"), QStringLiteral("せん断補強筋が先に降伏することになる。　… OK"));
    else if (sd->SyousaVwcdHantei == 0)
        p.text(QStringLiteral("Hantei"), M + QStringLiteral("腹部の圧縮破壊によって、ぜい性的な破壊となる。　… OUT"));
}

// Counterpart of fillN15S08_1True for a section without stirrups. It only explains why the check
// is omitted and reads no results, so it cannot notice being chosen for the wrong section.
void fillN15S08_1False(const CheckPage& p)
{
    p.paperText(QStringLiteral("Title"), p.M + QStringLiteral("腹部の設計斜め圧縮破壊耐力の検討"));
    p.paperText(QStringLiteral("Bun"), QStringLiteral("せん断補強筋を配置しないので、") + p.M +
                                           QStringLiteral("腹部の設計斜め圧縮破壊耐力の検討は省略する。"));
    p.docText(QStringLiteral("Wakuzai"), p.M);
}

// Closes the ultimate shear check by comparing the acting shear with the total capacity. The shear
// is sngVd_Sendan; the shear crack pages use sngVd_SendanHibi, and mixing them would show the load
// of the other limit state.
void fillN15S08_OK(const CheckPage& p)
{
    const CResSendan* sd = shear(p);
    p.gammai(QStringLiteral("Gammai"), 1);
    p.dbl(QStringLiteral("Vd"), p.v.sngVd_Sendan, pf().Kajyuu());
    if (!sd)
        return;
    p.num(QStringLiteral("Vyd"), sd->Vyd, pf().Vyd());
    p.num(QStringLiteral("SyousaV"), sd->SyousaVd, pf().Kajyuu());
    p.text(QStringLiteral("Fugou"), sd->SyousaVdFugou);
    p.okOut(QStringLiteral("Hantei"), sd->SyousaVdHantei);
}

} // namespace kovo::PrnNori::seinou
