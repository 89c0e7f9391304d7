// The sentence tables and layout choices of the opening chapters of the
// frame reports, shared by the paper and the document route.

#include "reaction/report/content/nori_chaptertexts.h"

namespace kovo::PrnNori {

QString digitsText(int n, bool fullWidth)
{
    QString s = QString::number(n);
    if (!fullWidth)
        return s;
    // Full-width digits follow each other from U+FF10 as the ASCII digits do from '0', so an
    // offset is enough: 42 becomes "４２". The minus sign lies outside that run and needs its own
    // case.
    for (QChar& c : s) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QChar(0xFF10 + (c.unicode() - '0'));
        else if (c == QLatin1Char('-'))
            c = QChar(0xFF0D);
    }
    return s;
}

// Reverses digitsText for digits only. A full-width minus, full-width letters and all other
// characters stay as they are, so Japanese sentences can be passed through whole.
QString plainDigits(const QString& s)
{
    QString out = s;
    for (QChar& c : out) {
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QChar('0' + (c.unicode() - 0xFF10));
    }
    return out;
}

namespace {

// The lines of the frame computed with the anchor points as supports. W:
// the beam word ("のり枠", "仮想梁" for the continuous slab).
std::array<QString, 4> supportLines(int16_t buntan, int16_t typeW, int16_t lh, int16_t lw, const QString& w)
{
    // The four lines start empty, and a combination that matches no case below leaves its lines
    // blank instead of failing.
    std::array<QString, 4> l;
    const QString spread = QStringLiteral("連続梁と考え、１本のアンカー力をスパン長で均等配分する。");
    // Both directions carry the load. Types 0 and 1 need a single line; types 2 and 3 share all
    // their wording except the second line, which says whether one or both beams carry the anchor
    // load.
    if (buntan == 0) {
        if (typeW == 0) {
            l[0] = QStringLiteral("アンカー１本あたりの荷重を負担する") + w + QStringLiteral("長で均等配分する。");
        } else if (typeW == 1) {
            l[0] = QStringLiteral("アンカー１本あたりの荷重を負担する") + w + QStringLiteral("面積で均等配分する。");
        } else if (typeW == 2 || typeW == 3) {
            l[0] = QStringLiteral("応力計算は縦梁、横梁のそれぞれにおいて行うものとする。");
            l[1] = typeW == 2 ? QStringLiteral("ただし、アンカー荷重は縦梁、あるいは横梁の１方向の梁で負担するものとし、")
                              : QStringLiteral("ただし、アンカー荷重は縦梁、および横梁の２方向の梁で負担するものとし、");
            // lh is the rule for the vertical beam and lw for the horizontal one: 0 spreads the
            // total anchor force over the beam length, 1 treats the beam as continuous and spreads
            // one anchor's force over its span. The mixed cases run one sentence from the third
            // line into the fourth, so those two must be edited as a pair.
            if (lh == 0 && lw == 0) {
                l[2] = QStringLiteral("作用荷重は縦枠、横枠とも全アンカー力を") + w + QStringLiteral("長で均等配分する。");
            } else if (lh == 0 && lw == 1) {
                l[2] = QStringLiteral("縦梁への作用荷重は、全アンカー力を") + w +
                       QStringLiteral("長で均等配分し、横梁への作用荷重は、");
                l[3] = spread;
            } else if (lh == 1 && lw == 0) {
                l[2] = QStringLiteral("縦梁への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で均等配分し、");
                l[3] = QStringLiteral("横梁への作用荷重は、全アンカー力を") + w + QStringLiteral("長で均等配分する。");
            } else if (lh == 1 && lw == 1) {
                l[2] = QStringLiteral("縦梁、横梁への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で均等配");
                l[3] = QStringLiteral("分する。");
            }
        }
        return l;
    }
    // Any other sharing option yields four empty lines.
    if (buntan != 1 && buntan != 2)
        return l;
    // One direction: the sentence of L2 runs on into L3.
    const QString beam = buntan == 1 ? QStringLiteral("縦梁") : QStringLiteral("横梁");
    // Only the rule of the direction that carries the load counts: with buntan 2, lw decides and
    // lh is ignored.
    const int16_t rule = buntan == 1 ? lh : lw;
    l[0] = QStringLiteral("応力計算は") + beam + QStringLiteral("において行うものとする。");
    const QString head = QStringLiteral("ただし、アンカー荷重は") + beam + QStringLiteral("の１方向の梁で負担するものとし、作用荷重は、");
    // The break falls inside a word: "全ア" ends the second line and "ンカー力を" opens the third. Both
    // halves are set together; for a rule other than 0 or 1 both lines stay empty and only the
    // first line prints.
    if (rule == 0) {
        l[1] = head + QStringLiteral("全ア");
        l[2] = QStringLiteral("ンカー力を") + w + QStringLiteral("長で均等配分する。");
    } else if (rule == 1) {
        l[1] = head + QStringLiteral("連続");
        l[2] = QStringLiteral("梁と考え、１本のアンカー力をスパン長で均等配分する。");
    }
    return l;
}

// The lines of the beam on elastic foundation, the same for every kind.
std::array<QString, 4> elasticLines(int16_t buntan, int16_t sharing)
{
    // The sharing option matters only when both directions carry the load. No case fills the third
    // or fourth line.
    std::array<QString, 4> l;
    if (buntan == 0) {
        if (sharing == 0) {
            l[0] = QStringLiteral("梁に作用する集中荷重を縦横２方向の梁で負担する。この際各々の梁に作用する力");
            l[1] = QStringLiteral("は、縦横の分担率で配分する。");
        } else if (sharing == 1 || sharing == 2) {
            l[0] = QStringLiteral("応力計算は縦梁、横梁のそれぞれにおいて行うものとする。この際、アンカー荷重");
            l[1] = sharing == 1 ? QStringLiteral("は縦梁、あるいは横梁の１方向の梁で負担する。")
                                : QStringLiteral("は縦梁、および横梁の２方向の梁で負担する。");
        }
    } else if (buntan == 1) {
        l[0] = QStringLiteral("作用荷重は縦梁の１方向で負担する。");
    } else if (buntan == 2) {
        l[0] = QStringLiteral("作用荷重は横梁の１方向で負担する。");
    }
    return l;
}

} // namespace

// Layout, start of the check items, script l and sentences are chosen together here, since they
// have to fit one another. For example, a stored intBuntan of 1 and intType_w of 2 decode to 0 and
// 1, giving N111_1, 17500 and the script l.
PolicyPage policyPage(const ReportValues& v, bool fullWidthDigits)
{
    PolicyPage p;
    const int16_t buntan = storedOption(v.intBuntan);
    const int16_t typeW = storedOption(v.intType_w);
    if (storedOption(v.intKouzou) != 0) {
        p.stem = QStringLiteral("NS111_0");
        p.checkItemsTop = 12000;
        p.lines = elasticLines(buntan, storedOption(v.intKajuuBuntan));
    } else {
        const bool perAnchor = buntan == 0 && (typeW == 0 || typeW == 1);
        p.stem = perAnchor ? QStringLiteral("N111_1") : QStringLiteral("N111_0");
        p.checkItemsTop = perAnchor ? 17500 : (buntan == 0 ? 12500 : 12000);
        p.scriptL = perAnchor;
        const QString w = storedOption(v.intType_Han) == 4 ? QStringLiteral("仮想梁") : QStringLiteral("のり枠");
        p.lines = supportLines(buntan, typeW, storedOption(v.intType_lh), storedOption(v.intType_lw), w);
    }
    // The sentence tables are written with full-width digits, as paper needs them, so only the
    // other route converts.
    if (!fullWidthDigits) {
        for (QString& l : p.lines)
            l = plainDigits(l);
    }
    return p;
}

CheckItemsPage checkItemsPage(int16_t typeHan, int16_t wakuCalcType, bool paper)
{
    CheckItemsPage c;
    // The limit-state page has no fields, so the function returns with all texts empty. Blocks and
    // slabs get the allowable-stress page even when the calculation type is 0.
    if (typeHan <= 1 && wakuCalcType == 0) {
        c.stem = QStringLiteral("N113Seinou");
        c.limitStates = true;
        return c;
    }
    c.stem = QStringLiteral("N113");
    const QString k = typeHan == 0 || typeHan == 1 ? QStringLiteral("のり枠") : QStringLiteral("反力体");
    c.text1 = QStringLiteral("許容応力度設計法(仕様規定型)にて、") + k + QStringLiteral("の安全性を検討する。");
    c.text2 = k + QStringLiteral("の強度は、各部材の応力度がそれぞれの許容応力度以下であることを検討することによって確かめるものとする。");
    c.text3 = QStringLiteral("検討する") + k + QStringLiteral("の応力度は次のとおりとする。");
    // The two routes differ in the bullet: a full-width dot without a space on paper, a half-width
    // dot followed by an ideographic space in the document.
    if (typeHan == 2 || typeHan == 4)
        c.oshinuki = paper ? QStringLiteral("・押し抜きせん断応力度") : QStringLiteral("･　押し抜きせん断応力度");
    return c;
}

QString shapeStem(const ReportValues& v)
{
    const bool elastic = storedOption(v.intKouzou) != 0;
    const bool corrected = storedOption(v.intHosei) != 0;
    const bool doubleBars = storedOption(v.intType_Haikin) != 0;
    const bool perDirection = storedOption(v.intType_Danmen) != 0;
    // Double bars move the number from 1 to 3, and one section common to both directions adds 1.
    // An elastic, corrected case with double bars and a common section therefore gives "NS121e_4".
    const int variant = (doubleBars ? 3 : 1) + (perDirection ? 0 : 1);
    return (elastic ? QStringLiteral("NS") : QStringLiteral("N")) + QStringLiteral("121") +
           (corrected ? QStringLiteral("e_") : QStringLiteral("_")) + QString::number(variant);
}

QString elasticConditionsStem(const ReportValues& v)
{
    return v.dblJ_Av > 0 ? QStringLiteral("NS124_2") : QStringLiteral("NS124_4");
}

QString groundBearingStem(const ReportValues& v)
{
    return storedOption(v.intType_Danmen) == 0 ? QStringLiteral("N131_3") : QStringLiteral("N131_4");
}

QString actingLoadsStem(const ReportValues& v)
{
    const int16_t buntan = storedOption(v.intBuntan);
    const int16_t lh = storedOption(v.intType_lh);
    const int16_t lw = storedOption(v.intType_lw);
    if (buntan == 0) {
        // m numbers the rule pairs (lh, lw): (0,0) is 1, (0,1) is 2, (1,0) is 3 and (1,1) is 4.
        // With lh 1, lw 0 and a decoded intType_w of 2 the stem is "N141_133".
        const int m = lh == 0 ? (lw == 0 ? 1 : 2) : (lw == 0 ? 3 : 4);
        return QStringLiteral("N141_1%1%2").arg(m).arg(storedOption(v.intType_w) + 1);
    }
    if (buntan == 1)
        return lh == 0 ? QStringLiteral("N141_215") : QStringLiteral("N141_225");
    if (buntan == 2)
        return lw == 0 ? QStringLiteral("N141_317") : QStringLiteral("N141_327");
    return QStringLiteral("N141_%1").arg(buntan + 1);
}

QString elasticLoadsStem(const ReportValues& v)
{
    // Decoded options 0 to 2 map to layouts 2 to 4.
    return QStringLiteral("NS141_%1").arg(storedOption(v.intKajuuBuntan) + 2);
}

double bearingLength(const ReportValues& v, int d)
{
    if (storedOption(v.intKouzou) != 0)
        return d == 1 ? v.dblWakuKeijou13 : v.dblWakuKeijou25;
    const double l = d == 1 ? v.dblL1 : v.dblL2;
    // A total length above zero wins over the two parts; with l = 0, a = 1.2 and b = 0.8 the
    // result is 2.0. Any d other than 1 is read as the horizontal direction.
    if (l > 0)
        return l;
    return d == 1 ? v.dblL1a + v.dblL1b : v.dblL2a + v.dblL2b;
}

double cappedArm(double arm, double invBeta)
{
    return arm > invBeta ? invBeta : arm;
}

} // namespace kovo::PrnNori
