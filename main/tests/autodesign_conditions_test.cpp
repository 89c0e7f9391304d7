/*
 * Pins how AutoCalcConditions starts, resets and is stored. The helpers list its stored parts in
 * file order, each with a write and a read built on the same walk, and writeAll and readAll run
 * through that one list. The tests compare byte sizes and offsets with fixed numbers, send a fully
 * changed set through a round trip, and cut the bytes at each length to see that a failed part
 * leaves its target alone. changedConditions supplies the non-default values most tests start
 * from, so its numbers and the expected ones must change together.
 */
#include "main/autodesign/autocalcconditions.h"

#include "common/text/cp932.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

namespace tervan {

using namespace autodesign;

namespace {

// Copies the value's memory as it lies, so the result is little-endian only on a little-endian
// host.
template <class T> QByteArray le(T v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
}

// Copies the bytes out because stored doubles need not be aligned: the span count of the frames
// starts at offset 10. Nothing checks the range here, so off + 8 must not exceed the array's size.
double doubleAt(const QByteArray& b, qsizetype off)
{
    double v;
    std::memcpy(&v, b.constData() + off, 8);
    return v;
}

// Every stored value away from its default.
AutoCalcConditions changedConditions()
{
    AutoCalcConditions c;
    c.AutoSuihei = {1.5, 3.0, 0.5};
    c.AutoDansu = {2, 6, 1};
    c.AutoKeikaku = {0, 30, 5};
    c.AutoTateType = 1;
    c.AutoTateRatio = 1.25;
    c.AutoTateFix = 2.75;
    c.AutoReserve1 = 7;
    c.AutoJiyuMarumeType = 2;
    // The Single 0.3 widened to Double is not the Double 0.3. The layout test compares with this
    // same expression, so both must stay alike.
    c.AutoJiyuMarume = static_cast<double>(0.3f);
    c.AutoYotyouType = 2;
    c.AutoYotyou = 1.75;
    c.AutoYotyouDir = 1;
    c.AutoThetaType = 0;
    c.AutoTheta = 27.5;
    c.AutoReserve2 = -3;
    c.AutoSakukouType = 1;
    c.AutoSakukou = 135;
    c.AutoHaitiLenType = 1;
    c.AutoToritukeLimit = true;
    c.AutoToritukekaku = 12.5;
    c.AutoShiatuONOFF = true;
    // Eleven full-width characters, 22 bytes in CP932 against 6 for the default name, so the round
    // trip also covers a part whose length varies.
    c.AutoNorimenHogo = {1, QStringLiteral("吹付法枠工（Ｆ３００）"), 25, 48.5f};
    auto& f = c.AutoNoriwaku;
    f = {5, 1.5, 6, 1, 0.75, 2, 0.25, 0, 1.1, 0.6, 0, 1.2, 0.7, 0, 1.3, 0.8, 0, 1.4, 0.9, 1, 2.5, 1, 300, 66.5f};
    c.AutoHeiban = {3, 1, 0, 0, 1.5, 1.1, 0, 1.6, 1.2, 0, 0.4, 0.6, 0, 0.45, 0.65, 90.0f};
    c.AutoJyuji = {2, 0, 1.7, 1.3, 0, 1.8, 1.4, 0, 0.35, 0.55, 0, 0.3, 0.45, 1, 400, 2.2, 75.0f};
    c.AutoRenzoku = {5, 1, 6, 1, 0.8, 0, 0.4, 0, 1.1, 0.6, 0, 1.2, 0.7, 0, 1.3, 0.8, 0, 1.4, 0.9, 55.5f};
    c.AutoNiji = {2, 0, 0.3, 0.4, 0, 0.35, 0.45, true, 120, true, true, true};
    c.AutoSSLDoshitu = 2;
    c.AutoAncTaiGeo = {0, 8, 3, 2};
    c.AutoRSIInjectionType = 0;
    c.AutoRSIRepeatPourNum = 3;
    return c;
}

// One place of the conditions in the project file, written and read on its
// own through its walk.
struct Place {
    const char* name;
    // std::function hides the type of the walk, which lets named walks and lambdas stand in one
    // vector.
    std::function<void(const AutoCalcConditions&, vbio::BinaryWriter&)> write;
    std::function<void(AutoCalcConditions&, vbio::BinaryReader&)> read;
};

// The walk is captured by value in both functions, so a Place stays usable after the argument is
// gone. One walk serves both directions, which keeps the order of writing and reading the same.
template <class Walk> Place place(const char* name, Walk walk)
{
    return {name, [walk](const AutoCalcConditions& c, vbio::BinaryWriter& w) { vbio::writeRecord(w, c, walk); },
            [walk](AutoCalcConditions& c, vbio::BinaryReader& r) { vbio::readWhole(r, c, c, walk); }};
}

// Every place in file order; the single members stand in the project file's
// walk itself.
std::vector<Place> places()
{
    // The names handed to v take no room in the bytes: theta is 8 bytes, just its Double. Order
    // alone ties bytes to members, so moving an entry changes the format, and placeBytes in the
    // layout test must follow the same order.
    return {
        place("spacing ranges", spacingRanges),
        place("placement values", placementValues),
        place("structure rules", structureRules),
        place("theta", [](auto& c, auto&& v) { v("AutoTheta", c.AutoTheta); }),
        place("bearing check", [](auto& c, auto&& v) { v("AutoShiatuONOFF", c.AutoShiatuONOFF); }),
        place("ground codes", ancTaiGeo),
        place("SSL soil", [](auto& c, auto&& v) { v("AutoSSLDoshitu", c.AutoSSLDoshitu); }),
        place("drill and bars", drillAndBars),
        place("RSI and direction", rsiAndAllowanceDir),
        place("angle limit", angleLimit),
    };
}

void writeAll(const AutoCalcConditions& c, vbio::BinaryWriter& w)
{
    for (const Place& p : places())
        p.write(c, w);
}

// Each part is read by its own call, so when one throws, the parts before it have already been
// taken over.
void readAll(AutoCalcConditions& c, vbio::BinaryReader& r)
{
    for (const Place& p : places())
        p.read(c, r);
}

// Uses the record's own walk, as no walk is passed, so a single structure can be measured apart
// from the place that holds it.
template <class Rec> QByteArray conditionBytes(const Rec& rec)
{
    vbio::BinaryWriter w;
    vbio::writeRecord(w, rec);
    return w.take();
}

} // namespace

TEST(AutoCalcConditions, FreshProjectDefaults)
{
    const AutoCalcConditions c;
    EXPECT_EQ(c.AutoSuihei, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(c.AutoDansu, (std::array<double, 3>{0, 0, 0}));
    for (double a : c.AutoKeikaku)
        EXPECT_EQ(a, vb::UnsetDouble);
    EXPECT_EQ(c.AutoThetaType, 1);  // 作図平均
    EXPECT_EQ(c.AutoTateType, 0);   // 水平間隔に連動
    EXPECT_EQ(c.AutoTateRatio, 1.0);
    EXPECT_EQ(c.AutoJiyuMarumeType, 0);
    EXPECT_EQ(c.AutoYotyouType, 1);
    EXPECT_EQ(c.AutoYotyou, 0.5);
    EXPECT_EQ(c.AutoSakukouType, 0);
    EXPECT_EQ(c.AutoTheta, vb::UnsetDouble);
    EXPECT_EQ(c.AutoToritukekaku, vb::UnsetDouble);
    EXPECT_EQ(c.AutoRSIInjectionType, 1);
    EXPECT_EQ(c.AutoRSIRepeatPourNum, 1);
    EXPECT_EQ(c.AutoNorimenHogo.strHogoName, QStringLiteral("のり枠"));
    EXPECT_EQ(c.AutoNorimenHogo.sngHogoDay, vb::UnsetSingle);
    EXPECT_EQ(c.AutoNoriwaku.dblSpanNum, 4);
    EXPECT_EQ(c.AutoNoriwaku.intReserve2, 1);
    EXPECT_EQ(c.AutoHeiban.intKasouHari, 2);
    EXPECT_EQ(c.AutoHeiban.dblYokoRatio, 1.0);
    EXPECT_EQ(c.AutoRenzoku.intSpanNum, 4);
    EXPECT_EQ(c.AutoNiji.dblMinSize, vb::UnsetDouble);

    // Starts from changed values, so equality with a fresh object shows that the reset really
    // restores members. Those set by hand before the call are ones the reset is not expected to
    // restore.
    AutoCalcConditions reset = changedConditions();
    reset.AutoAncTaiGeo = {};
    reset.AutoSSLDoshitu = 0;
    reset.AutoYotyouDir = 0;
    reset.AutoReserve1 = 0;
    reset.AutoReserve2 = 0;
    reset.AutoToritukeLimit = false;
    reset.AutoHeiban.intKasouHariLimit = 0;
    reset.AutoRenzoku.intKasouHariLimit = 0;
    reset.AutoJyuji.dblTateFix = reset.AutoJyuji.dblYokoFix = 0;
    reset.AutoJyuji.dblTateAkiFix = reset.AutoJyuji.dblYokoAkiFix = 0;
    // These two go back by hand after the reset, so the comparison below says nothing about how
    // the reset treats them.
    reset.AutoSaveImage = true;
    reset.AutoImageFile = QStringLiteral("/tmp/a.avi");
    reset.resetToDefaults();
    reset.AutoSaveImage = false;
    reset.AutoImageFile.clear();
    EXPECT_EQ(reset, c);
}

TEST(AutoCalcConditions, DefaultsKeepWhatTheResetDoesNotTouch)
{
    // Two resets with separate duties: initAutoCalcData restores the design rules, initCheckValues
    // the angle limit value and the RSI settings. Each must leave the other's members and the kept
    // ones alone, so the expectations stand between the two calls as well as after them.
    AutoCalcConditions c = changedConditions();
    c.initAutoCalcData();

    // Kept from the project before.
    EXPECT_EQ(c.AutoHeiban.intKasouHariLimit, 1);
    EXPECT_EQ(c.AutoRenzoku.intKasouHariLimit, 1);
    EXPECT_EQ(c.AutoJyuji.dblTateFix, 1.7);
    EXPECT_EQ(c.AutoJyuji.dblYokoFix, 1.8);
    EXPECT_EQ(c.AutoJyuji.dblTateAkiFix, 0.35);
    EXPECT_EQ(c.AutoJyuji.dblYokoAkiFix, 0.3);
    EXPECT_EQ(c.AutoReserve1, 7);
    EXPECT_EQ(c.AutoReserve2, -3);
    EXPECT_EQ(c.AutoYotyouDir, 1);
    EXPECT_TRUE(c.AutoToritukeLimit);
    EXPECT_EQ(c.AutoSSLDoshitu, 2);
    EXPECT_EQ(c.AutoAncTaiGeo[1], 8);
    EXPECT_EQ(c.AutoToritukekaku, 12.5); // reset by the check values only
    EXPECT_EQ(c.AutoRSIRepeatPourNum, 3);

    // Back to the defaults.
    EXPECT_EQ(c.AutoHeiban.intKasouHari, 2);
    EXPECT_EQ(c.AutoJyuji.intTateType, 1);
    EXPECT_EQ(c.AutoJyuji.dblTateRatio, 1.0);
    EXPECT_EQ(c.AutoJyuji.intHariType, 0);
    EXPECT_EQ(c.AutoNiji, typAUTO_NIJI{});
    EXPECT_EQ(c.AutoNoriwaku, typAUTO_NORIWAKU{});
    EXPECT_FALSE(c.AutoShiatuONOFF);

    c.initCheckValues();
    EXPECT_EQ(c.AutoToritukekaku, vb::UnsetDouble);
    EXPECT_EQ(c.AutoRSIInjectionType, 1);
    EXPECT_EQ(c.AutoRSIRepeatPourNum, 1);
    EXPECT_TRUE(c.AutoToritukeLimit);
}

TEST(AutoCalcConditions, ByteSizesAndLayout)
{
    const AutoCalcConditions d;
    // 72 is three ranges of three Doubles. 56 is six Doubles and four Integers. The third entry
    // adds up six structures to 484, where 16 holds only for the six-byte default name.
    const qsizetype placeBytes[] = {72, 56, 16 + 134 + 82 + 96 + 102 + 54, 8, 2, 6, 2, 6, 6, 10};
    const std::vector<Place> all = places();
    // Has to stop the test on a mismatch, because the loop indexes placeBytes by the number of
    // places.
    ASSERT_EQ(all.size(), std::size(placeBytes));
    for (std::size_t i = 0; i < all.size(); ++i) {
        vbio::BinaryWriter w;
        all[i].write(d, w);
        EXPECT_EQ(w.size(), placeBytes[i]) << all[i].name;
    }
    // Checks the parts of the 484 bytes one by one, since two wrong sizes could cancel out in the
    // sum.
    const std::tuple<const char*, qsizetype, qsizetype> rules[] = {
        {"slope protection", conditionBytes(d.AutoNorimenHogo).size(), 8 + 2 + 6},
        {"frames", conditionBytes(d.AutoNoriwaku).size(), 134},
        {"flat blocks", conditionBytes(d.AutoHeiban).size(), 82},
        {"cross blocks", conditionBytes(d.AutoJyuji).size(), 96},
        {"slabs", conditionBytes(d.AutoRenzoku).size(), 102},
        {"precast", conditionBytes(d.AutoNiji).size(), 54},
    };
    for (const auto& [name, size, expected] : rules)
        EXPECT_EQ(size, expected) << name;

    // Slope protection of a new project, byte for byte.
    EXPECT_EQ(conditionBytes(d.AutoNorimenHogo), le<int16_t>(0) + le<int16_t>(6) + cp932::encode(QStringLiteral("のり枠"))
                                + le<int16_t>(0) + le<float>(-1E+38f));

    // Ranges entry by entry: a, m and α of entry 0, then of entry 1 ...
    const AutoCalcConditions c = changedConditions();
    vbio::BinaryWriter ranges;
    vbio::writeRecord(ranges, c, spacingRanges);
    // The offset is (3 × entry + range) × 8, with the ranges in the order spacing, stages,
    // inclination. The step of the inclination is entry 2, range 2: (6 + 2) × 8 = 64.
    EXPECT_EQ(doubleAt(ranges.bytes(), 8), 2.0);   // stages from
    EXPECT_EQ(doubleAt(ranges.bytes(), 24), 3.0);  // spacing to
    EXPECT_EQ(doubleAt(ranges.bytes(), 64), 5.0);  // inclination step

    // Placement values: fixed, factor, rule, reserve, θ rule, reserve,
    // rounding unit, allowance, allowance rule, rounding rule.
    vbio::BinaryWriter placement;
    vbio::writeRecord(placement, c, placementValues);
    const QByteArray p = placement.bytes();
    EXPECT_EQ(doubleAt(p, 0), 2.75);
    EXPECT_EQ(doubleAt(p, 8), 1.25);
    EXPECT_EQ(p.mid(16, 8), le<int16_t>(1) + le<int16_t>(7) + le<int16_t>(0) + le<int16_t>(-3));
    EXPECT_EQ(doubleAt(p, 24), static_cast<double>(0.3f));
    EXPECT_EQ(doubleAt(p, 32), 1.75);
    // The allowance and rounding rules are stored as Doubles, unlike the four Integers at 16 to
    // 23.
    EXPECT_EQ(doubleAt(p, 40), 2.0);
    EXPECT_EQ(doubleAt(p, 48), 2.0);

    // Booleans as -1; the precast size limit after seven members.
    const QByteArray niji = conditionBytes(c.AutoNiji);
    // The seven members before it are three Integers and four Doubles, 6 + 32 = 38 bytes. The
    // Boolean takes two bytes, which puts the size limit at 40.
    EXPECT_EQ(niji.mid(38, 2), le<int16_t>(-1));
    EXPECT_EQ(doubleAt(niji, 40), 120.0);
    EXPECT_EQ(doubleAt(conditionBytes(d.AutoNoriwaku), 10), 4.0);  // span count after an Integer and a Double
}

TEST(AutoCalcConditions, RoundTripOfEveryStoredValue)
{
    const AutoCalcConditions c = changedConditions();
    vbio::BinaryWriter w;
    writeAll(c, w);
    // With the 22-byte name the sum is 668, against 652 for a new project.
    EXPECT_EQ(w.size(), 72 + 56 + 8 + 2 + cp932::byteLength(c.AutoNorimenHogo.strHogoName) + 134 + 82 + 96 + 102
                           + 54 + 8 + 2 + 6 + 2 + 6 + 6 + 10);

    AutoCalcConditions back;
    back.AutoSaveImage = true; // not stored: stays what it was
    vbio::BinaryReader r(w.bytes());
    readAll(back, r);
    // Reading must use up exactly what was written; a member missing from the reading side would
    // leave bytes over.
    EXPECT_TRUE(r.atEnd());
    back.AutoSaveImage = c.AutoSaveImage;
    EXPECT_EQ(back, c);
}

TEST(AutoCalcConditions, TruncatedPartsRaise62AndStayUnchanged)
{
    const AutoCalcConditions c = changedConditions();
    vbio::BinaryWriter w;
    writeAll(c, w);
    const QByteArray full = w.bytes();

    // Each prefix: reading stops with 62, and the part it stopped in is unchanged.
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        AutoCalcConditions target;
        vbio::BinaryReader r(full.left(cut));
        int err = 0;
        AutoCalcConditions snapshot;
        try {
            for (const Place& p : places()) {
                // Taken before each part, so after the exception it holds the parts read
                // completely and the defaults of the one that failed.
                snapshot = target;
                p.read(target, r);
            }
        } catch (const vb::VbError& e) {
            err = e.number();
        }
        // An err still 0 would mean that a shortened file was accepted. The cut is printed to show
        // which part it fell in.
        ASSERT_EQ(err, 62) << cut;
        EXPECT_EQ(target, snapshot) << cut;
    }
}

} // namespace tervan
