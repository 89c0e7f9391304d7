#include "anchor/result/printround.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace lumo;

namespace {
QString patternOf(int places)
{
    return places > 0 ? QStringLiteral("#0.") + QString(places, QLatin1Char('0')) : QStringLiteral("##0");
}
} // namespace

TEST(PrintRound, SameDigitsAsTheFormatFunction)
{
    std::mt19937 gen(4);
    std::vector<float> values = {0.0f, -0.0f, 0.005f, -0.005f, 2.35f, 2.45f, 0.15f, 9.995f, 99.95f, 0.045f,
                                 312.345f, 1234567.0f, 7.0f, -3.25f, 1e-7f, 0.5f, 1.5f, 2.5f, 999999.9f,
                                 -1E+38f, 3e12f, 123456789.0f};
    std::uniform_real_distribution<float> small(-20.0f, 20.0f);
    std::uniform_real_distribution<float> large(0.0f, 5000.0f);
    for (int i = 0; i < 3000; ++i) {
        values.push_back(small(gen));
        values.push_back(large(gen));
        // Values on a printed half: k/200 and k/2000.
        values.push_back(static_cast<float>(i) / 200.0f);
        values.push_back(static_cast<float>(i) / 2000.0f + 0.0005f);
    }
    for (float v : values) {
        for (int places : {0, 1, 2}) {
            const QString expected = vb::Format(v, patternOf(places));
            ASSERT_EQ(printed::Text(v, places), expected) << v << " " << places;
            ASSERT_EQ(printed::Rounded(v, places), vb::CDblText(expected)) << v << " " << places;
        }
    }
}
