// The shared rules of the steel reports: rounding, span cases and
// coefficients, maxima, judgements and the names they choose.

#include "reaction/report/steel/steelreportrules.h"

#include "common/vb/vbnum.h"

#include <gtest/gtest.h>

namespace kovo::basPrnHara {

TEST(SteelReportRules, RoundsToFourDecimalsWithTiesToEven)
{
    // 1.03125 and 2.59375 are exact in a Single: their fifth decimal is a tie.
    EXPECT_DOUBLE_EQ(Round4(1.03125f), 1.0312);
    // 25937.5 lies between 25937 and 25938 and goes up to the even 25938, whereas 10312.5 above
    // goes down to 10312. Rounding half up would fail the first check and cutting off would fail
    // this one, so both are needed.
    EXPECT_DOUBLE_EQ(Round4(2.59375f), 2.5938);
    // The tie is resolved alike below zero: -10312.5 becomes -10312, where a floor-based rounding
    // would give -10313.
    EXPECT_DOUBLE_EQ(Round4(-1.03125f), -1.0312);
    EXPECT_DOUBLE_EQ(Round4(12.5f), 12.5);
}

TEST(SteelReportRules, SpanCaseTable)
{
    struct Case {
        bool concentrated;
        int16_t ln;
        double ll, lr;
        const char* digit;
        const char* suffix;
        int32_t top7, top9;
    };
    // A concentrated load decides first: four spans without overhangs get the same row as one span
    // with them. Next, two or more spans share one row whatever the overhangs. Only a single span
    // is divided by its overhangs: none gives 3, equal ones 4, unequal ones 5, and an overhang on
    // one side alone (0 and 0.5) counts as unequal.
    const Case cases[] = {
        {true, 1, 1.0, 1.0, "1", "", 16700, 12600},
        {true, 4, 0, 0, "1", "", 16700, 12600},
        {false, 2, 1.0, 0.5, "1", "_1", 19500, 16000},
        {false, 7, 0, 0, "1", "_1", 19500, 16000},
        {false, 1, 0, 0, "3", "_2", 18000, 13000},
        {false, 1, 1.0, 0.5, "5", "_4", 19500, 15800},
        {false, 1, 0, 0.5, "5", "_4", 19500, 15800},
        {false, 1, 1.5, 1.5, "4", "_3", 19700, 15800},
    };
    for (const Case& c : cases) {
        const SpanCase s = SpanCaseOf(c.concentrated, c.ln, c.ll, c.lr);
        // Names the row in a failure, since the expectations below share their lines among all
        // rows.
        SCOPED_TRACE(QStringLiteral("ln %1 ll %2 lr %3").arg(c.ln).arg(c.ll).arg(c.lr).toStdString());
        EXPECT_TRUE(s.valid);
        EXPECT_EQ(s.digit, QString::fromLatin1(c.digit));
        EXPECT_EQ(s.suffix, QString::fromLatin1(c.suffix));
        EXPECT_EQ(s.top7, c.top7);
        EXPECT_EQ(s.top9, c.top9);
    }
    // Zero spans match no case, and valid is what reports this.
    EXPECT_FALSE(SpanCaseOf(false, 0, 0, 0).valid);
}

TEST(SteelReportRules, SpanCoefficientsByNumberOfSpans)
{
    // From four spans on the coefficients stay the same, so 4 and 9 expect equal values. One span
    // yields zeros, including both denominators, so it has to be excluded before anything is
    // divided by them.
    const struct {
        int16_t ln;
        int moment, num, den;
    } cases[] = {{2, 8, 5, 8}, {3, 10, 6, 10}, {4, 9, 17, 28}, {9, 9, 17, 28}, {1, 0, 0, 0}};
    for (const auto& c : cases) {
        const SpanCoefficients k = SpanCoefficientsOf(c.ln);
        EXPECT_EQ(k.momentDenominator, c.moment) << c.ln;
        EXPECT_EQ(k.shearNumerator, c.num) << c.ln;
        EXPECT_EQ(k.shearDenominator, c.den) << c.ln;
    }
}

TEST(SteelReportRules, DesignForceIsTheLargerMagnitude)
{
    // The printed "max(|Mx1|, |Mx2|)" of a member whose share is negative:
    // max(|-5.42|, |-1.69|) = 5.42, never the signed maximum -1.69.
    struct Case {
        // The pair -3 and 2 separates the larger magnitude, 3, from the signed maximum, 2. For 0.0
        // and -0.0 the comparison ignores the sign of zero, so either result passes.
        double first, second, expected;
    } const cases[] = {
        {2.0, 1.0, 2.0}, {1.0, 2.0, 2.0}, {-5.42, -1.69, 5.42}, {-1.69, -5.42, 5.42}, {-3.0, 2.0, 3.0}, {0.0, -0.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LargerEffect(c.first, c.second), c.expected) << c.first << " " << c.second;
}

TEST(SteelReportRules, JudgementsAtEqualityAndUnsetStresses)
{
    EXPECT_TRUE(StrictlyBelow(139.9, 140));
    EXPECT_FALSE(StrictlyBelow(140, 140));
    // An unset stress must fail both the strict and the inclusive test, so that a value that was
    // not calculated is not reported as fitting.
    EXPECT_FALSE(StrictlyBelow(vb::UnsetSingle, 140));
    EXPECT_TRUE(AtMost(64, 64));
    EXPECT_FALSE(AtMost(64.1, 64));
    EXPECT_FALSE(AtMost(vb::UnsetSingle, 64));
    // The first flag is the outcome, the second picks the wide form of the less-than sign. A
    // failed judgement prints the same sign for either value of the second flag.
    EXPECT_EQ(LessSign(true, true), QStringLiteral("＜"));
    EXPECT_EQ(LessSign(true, false), QStringLiteral("<"));
    EXPECT_EQ(LessSign(false, true), QStringLiteral("≧"));
    EXPECT_EQ(LessSign(false, false), QStringLiteral("≧"));
    EXPECT_EQ(Verdict(false), QStringLiteral("OUT"));
    EXPECT_EQ(ConclusionText4(true), QStringLiteral("できる。"));
    EXPECT_EQ(ConclusionText4(false), QStringLiteral("できない。"));
}

TEST(SteelReportRules, NamesChosenByKindAndValue)
{
    EXPECT_EQ(SectionLayout(0, 0), QStringLiteral("O123_1"));
    EXPECT_EQ(SectionLayout(0, 1.5), QStringLiteral("O123_2"));
    // Kind 1 has one layout with or without the second value; only kind 0 is split by it.
    EXPECT_EQ(SectionLayout(1, 0), QStringLiteral("O123_4"));
    EXPECT_EQ(SectionLayout(1, 1.5), QStringLiteral("O123_4"));
    // Both limits belong to the lower layout: exactly 18 is still B163_1 and exactly 92 still
    // B163_2.
    EXPECT_EQ(DiagonalLayout(18), QStringLiteral("B163_1"));
    EXPECT_EQ(DiagonalLayout(18.01), QStringLiteral("B163_2"));
    EXPECT_EQ(DiagonalLayout(92), QStringLiteral("B163_2"));
    EXPECT_EQ(DiagonalLayout(92.01), QStringLiteral("B163_3"));
    // Each argument controls its own part of the name: bracket adds PL, waler swaps H for 溝, and
    // db1 selects the final 1 or 2. All eight combinations are listed.
    const struct {
        int16_t bracket, waler, db1;
        const char* name;
    } pictures[] = {{0, 0, 0, "H1.emf"},   {0, 0, 1, "H2.emf"},   {0, 1, 0, "溝1.emf"},   {0, 1, 1, "溝2.emf"},
                    {1, 0, 0, "PLH1.emf"}, {1, 0, 1, "PLH2.emf"}, {1, 1, 0, "PL溝1.emf"}, {1, 1, 1, "PL溝2.emf"}};
    for (const auto& p : pictures)
        EXPECT_EQ(BracketPicture(p.bracket, p.waler, p.db1), QString::fromUtf8(p.name));
    // The flag changes only the width of the digits, not the number.
    EXPECT_EQ(SectionText(12, true), QStringLiteral("１２"));
    EXPECT_EQ(SectionText(12, false), QStringLiteral("12"));
    EXPECT_EQ(BracketSectionStart(2), 0);
    EXPECT_EQ(BracketSectionStart(1), 4);
    EXPECT_EQ(PedestalSectionStart(4), 1);
    EXPECT_EQ(PedestalSectionStart(3), 7);
}

} // namespace kovo::basPrnHara
