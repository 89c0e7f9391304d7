// Field helpers of the slope-frame chapter pages: the names of Mmax and Td
// and the coefficient fractions of the maximum bending moment and shear.

#include "reaction/report/content/nori.h"

namespace kovo::PrnNori {

void SetMmaxName(const ReportValues& v, ReportScript& s)
{
    s.text(QStringLiteral("Mmax名"), v.intMmaxHosei == 1 ? QStringLiteral("M'max") : QStringLiteral("Mmax"));
}

void SetTdName(const ReportValues& v, ReportScript& s)
{
    // intHosei holds Hosei + 1.
    s.text(QStringLiteral("Td名"), v.intHosei - 1 == 0 ? QStringLiteral("Td") : QStringLiteral("Td'"));
}

namespace {

struct Fraction {
    int num;
    int den;
};

// Coefficients by span count (2, 3, any other) and coefficient source 0..2.
constexpr Fraction kMmax[3][3] = {{{1, 8}, {1, 10}, {1, 8}}, {{1, 10}, {1, 10}, {1, 10}}, {{1, 9}, {1, 10}, {3, 28}}};
constexpr Fraction kSmax[3][3] = {{{5, 8}, {3, 5}, {5, 8}}, {{3, 5}, {3, 5}, {3, 5}}, {{3, 5}, {3, 5}, {17, 28}}};

} // namespace

void SetMSKeisuu(const ReportValues& v, ReportScript& s, int16_t k)
{
    const double n = k == 2 ? v.dblL2n : v.dblL1n;
    const int row = n == 2 ? 0 : (n == 3 ? 1 : 2);
    const int typeMmax = v.intType_Mmax - 1;
    const int typeSmax = v.intType_Smax - 1;
    const QString f = QStringLiteral("#0");
    if (typeMmax >= 0 && typeMmax <= 2) {
        s.value(QStringLiteral("Mnume"), kMmax[row][typeMmax].num, f);
        s.value(QStringLiteral("Mdeno"), kMmax[row][typeMmax].den, f);
    }
    if (typeSmax >= 0 && typeSmax <= 2) {
        s.value(QStringLiteral("Snume"), kSmax[row][typeSmax].num, f);
        s.value(QStringLiteral("Sdeno"), kSmax[row][typeSmax].den, f);
    }
}

} // namespace kovo::PrnNori
