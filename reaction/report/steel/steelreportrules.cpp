/*
 * Turns the waler record and its results into the decisions the steel pages share: values rounded
 * for printing, layout names that fit the load case and the spans, and the signs and texts that
 * report a check. In the waler report DeriveWaler comes first, and its load case, span count,
 * overhangs and corrosion then go into SpanCaseOf and SectionLayout. A judgement travels as a bool
 * from StrictlyBelow to LessSign, Verdict and the conclusion texts, so a sign and its verdict
 * agree as long as both receive the same bool.
 */
#include "reaction/report/steel/steelreportrules.h"

#include "common/vb/vbnum.h"

#include <cmath>

namespace kovo {

namespace basPrnHara {

namespace {

bool unset(double v)
{
    // NaN compares false with everything, so the finite test is needed to catch it.
    return v <= double(vb::UnsetSingle) || !std::isfinite(v);
}

} // namespace

double Round4(float value)
{
    // The conversion scales to a whole number of ten-thousandths and rounds
    // halves to even (the rounding mode of nearbyint by default).
    return std::nearbyint(double(value) * 10000.0) / 10000.0;
}

WalerValues DeriveWaler(const typHanInf& rec, const typHan2Inf& rec2, const steel::typKHRes& sel)
{
    WalerValues w;
    w.concentrated = rec.KH_Sayou != 0;
    w.prefix = w.concentrated ? QStringLiteral("OS") : QStringLiteral("O");
    const QString letter = w.concentrated ? QStringLiteral("P") : QStringLiteral("W");
    w.upperLoad = letter + QStringLiteral("xn");
    w.lowerLoad = letter + QStringLiteral("xm");
    w.Td = Round4(rec.KH_Td);
    w.l = Round4(rec.KH_l);
    w.ll = Round4(rec.KH_ll);
    w.alfa = Round4(rec.KH_alfa);
    w.ln = rec.KH_ln;
    w.n = Round4(sel.KHres_n);
    w.m = Round4(sel.KHres_m);
    w.lr = w.concentrated ? double(rec2.KH_S_lr) : double(rec.KH_lr);
    w.lB = w.concentrated ? double(rec2.KH_S_LB) : double(rec.KH_LB);
    // With ll = 1.5 and lr = 2, la is 2 and lb is 1.5. The strict comparison is repeated in
    // overhangMarks, and the two have to stay alike.
    w.la = w.ll > w.lr ? w.ll : w.lr;
    w.lb = w.ll > w.lr ? w.lr : w.ll;
    w.corrosion = Round4(rec.KH_Sabishiro);
    return w;
}

SpanCase SpanCaseOf(bool concentrated, int16_t ln, double ll, double lr)
{
    // Digit of layout 6, suffix of 7 to 9, top positions of 7 and 9.
    struct Row {
        const char* digit;
        const char* suffix;
        int32_t top7;
        int32_t top9;
    };
    static const Row kConcentrated{"1", "", 16700, 12600};
    static const Row kSpans{"1", "_1", 19500, 16000};
    static const Row kNoOverhang{"3", "_2", 18000, 13000};
    static const Row kUnequal{"5", "_4", 19500, 15800};
    static const Row kEqual{"4", "_3", 19700, 15800};
    // The order matters: a concentrated load wins over any span count, and two zero overhangs have
    // to be caught before the overhangs are compared with each other.
    const Row* row = nullptr;
    if (concentrated)
        row = &kConcentrated;
    else if (ln > 1)
        row = &kSpans;
    else if (ln == 1 && ll == 0 && lr == 0)
        row = &kNoOverhang;
    else if (ln == 1 && ll != lr)
        row = &kUnequal;
    else if (ln == 1)
        row = &kEqual;
    SpanCase c;
    if (!row)
        return c;
    c.valid = true;
    c.digit = QString::fromLatin1(row->digit);
    c.suffix = QString::fromLatin1(row->suffix);
    c.top7 = row->top7;
    c.top9 = row->top9;
    return c;
}

SpanCoefficients SpanCoefficientsOf(int16_t ln)
{
    // Two spans give 8 for the moment and 5/8 for the shear. Below two spans all three stay 0, so
    // callers ask only when ln is above 1.
    if (ln == 2)
        return {8, 5, 8};
    if (ln == 3)
        return {10, 6, 10};
    if (ln >= 4)
        return {9, 17, 28};
    return {};
}

double LargerEffect(double first, double second)
{
    // The result has no sign: -12 and 9 give 12.
    const double a = std::fabs(first);
    const double b = std::fabs(second);
    return a > b ? a : b;
}

QString SectionLayout(int16_t kouzai, double corrosion)
{
    if (kouzai != 0)
        return QStringLiteral("O123_4");
    return corrosion == 0 ? QStringLiteral("O123_1") : QStringLiteral("O123_2");
}

bool StrictlyBelow(double stress, double allowable)
{
    return !unset(stress) && !unset(allowable) && stress < allowable;
}

bool AtMost(double stress, double allowable)
{
    return !unset(stress) && !unset(allowable) && stress <= allowable;
}

QString LessSign(bool passes, bool paper)
{
    if (!passes)
        return QStringLiteral("≧");
    return paper ? QStringLiteral("＜") : QStringLiteral("<");
}

QString Verdict(bool passes)
{
    return passes ? QStringLiteral("OK") : QStringLiteral("OUT");
}

QString ConclusionText3(bool allOk)
{
    return allOk ? QStringLiteral("を使用すれば許容応力度を満足することが")
                 : QStringLiteral("を使用しても許容応力度を満足することが");
}

QString ConclusionText4(bool allOk)
{
    return allOk ? QStringLiteral("できる。") : QStringLiteral("できない。");
}

QString FullWidthDigits(const QString& text)
{
    QString out = text;
    // Other characters, a minus sign for instance, stay as they are.
    for (QChar& c : out) {
        if (c >= u'0' && c <= u'9')
            c = QChar(char16_t(u'０' + (c.unicode() - u'0')));
    }
    return out;
}

QString SectionText(int16_t number, bool paper)
{
    const QString digits = QString::number(number);
    return paper ? FullWidthDigits(digits) : digits;
}

int16_t BracketSectionStart(int16_t part)
{
    return part == 2 ? 0 : 4;
}

int16_t PedestalSectionStart(int16_t part)
{
    return part == 4 ? 1 : 7;
}

QString BracketPicture(int16_t bracketKind, int16_t walerKind, int16_t db1Type)
{
    QString name = bracketKind != 0 ? QStringLiteral("PL") : QString();
    name += walerKind != 0 ? QStringLiteral("溝") : QStringLiteral("H");
    name += db1Type == 0 ? QStringLiteral("1") : QStringLiteral("2");
    return name + QStringLiteral(".emf");
}

QString DiagonalLayout(double lambda)
{
    // The limits belong to the lower class: 18 gives "B163_1" and 92 gives "B163_2".
    if (lambda <= 18)
        return QStringLiteral("B163_1");
    if (lambda <= 92)
        return QStringLiteral("B163_2");
    return QStringLiteral("B163_3");
}

} // namespace basPrnHara

} // namespace kovo
