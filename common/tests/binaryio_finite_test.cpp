// Real numbers read from a binary file: NaN and infinity are damage, refused
// where they stand; every finite value, the unset markers among them, reads.

#include "common/io/binaryio.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vbio;

namespace {

template <class T> QByteArray bytesOf(T v)
{
    BinaryWriter w;
    w.put(v);
    return w.take();
}

} // namespace

TEST(BinaryReaderReals, NotFiniteIsRefusedInPlace)
{
    const float fInf = std::numeric_limits<float>::infinity();
    const double dInf = std::numeric_limits<double>::infinity();
    const QByteArray cases[] = {
        bytesOf(std::numeric_limits<float>::quiet_NaN()),
        bytesOf(fInf),
        bytesOf(-fInf),
        bytesOf(std::numeric_limits<double>::quiet_NaN()),
        bytesOf(dInf),
        bytesOf(-dInf),
    };
    for (int i = 0; i < 6; ++i) {
        BinaryReader r(QByteArray("\x07\x00", 2) + cases[i]);
        r.readInt16();
        try {
            if (i < 3)
                r.readSingle();
            else
                r.readDouble();
            ADD_FAILURE() << "case " << i << " was read";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), int32_t(vb::ErrNo::Overflow)) << i;
        }
        EXPECT_EQ(r.position(), 2) << i;
    }
    // Inside a record's array too.
    BinaryReader r(bytesOf(1.5f) + bytesOf(std::numeric_limits<float>::quiet_NaN()));
    std::array<float, 2> pair{};
    EXPECT_THROW(r.get(pair), vb::VbError);
}

TEST(BinaryReaderReals, FiniteValuesAreRead)
{
    const float singles[] = {-1E+38f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), 0.0f};
    for (float v : singles) {
        BinaryReader r(bytesOf(v));
        EXPECT_EQ(r.readSingle(), v);
    }
    const double doubles[] = {-1E+308, -9E+10, std::numeric_limits<double>::max(), -0.0};
    for (double v : doubles) {
        BinaryReader r(bytesOf(v));
        EXPECT_EQ(r.readDouble(), v);
    }
}
