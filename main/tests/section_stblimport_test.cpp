// The section side of the slope-stability import: filled buffers replace
// the section, rounded, with a display range made from their extent.

#include "main/section/stblimport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tervan::section;

namespace {

struct Import : ::testing::Test {
    std::unique_ptr<SectionData> section = std::make_unique<SectionData>();
    RangeEnds work;
    StblIn buffers;

    void SetUp() override
    {
        // What the import replaces: an old stratum line, soil classes, range
        // end points and a range setting that stays.
        section->Lines.ZahyouCount[10] = 2;
        section->Lines.Zahyou(1, 10) = {7, 7};
        section->Lines.TisouDoshitu[0] = 4;
        section->Ranges.NoriIdx(0, 0) = 3;
        section->Ranges.NoriPich(0, 1) = 2.5;
        work(1, 0) = 2;

        buffers.Tikei = {{3.2, 18.1}, {20.00049, 10.12345}, {47.9, -5.1}};
        buffers.TikeiCnt = 3;
        buffers.Tisou = {{{3.2, 10}, {47.9, 0}}, {{3.2, 5}, {47.9, -2}}};
        buffers.TisouPointCnt = {2, 2};
        buffers.TisouLineCnt = 2;
        buffers.Suberi = {{10, 18}, {25, 4}, {40, 0}};
        buffers.SuberiType = {1, 0, 0};
        buffers.SuberiCnt = 3;
        buffers.ShapeName = {QStringLiteral("盛土"), QStringLiteral("粘性土"), QString(), QString()};
    }

    const SectionLines& lines() const { return section->Lines; }
    QStringList run() { return ImportStblSection(buffers, *section, RangeEndsRef{work, section->Ranges.NoriIdx}); }
};

} // namespace

TEST_F(Import, ReplacesTheSectionRounded)
{
    const QStringList names = run();
    EXPECT_EQ(names, (QStringList{QStringLiteral("盛土"), QStringLiteral("粘性土")}));
    EXPECT_EQ(lines().ZahyouCount[KindGround], 3);
    EXPECT_EQ(lines().Zahyou(1, KindGround), (typZAHYOU{20.0, 10.123}));
    EXPECT_EQ(lines().ZahyouCount[KindFirstStratum + 1], 2);
    EXPECT_EQ(lines().Zahyou(1, KindFirstStratum + 1), (typZAHYOU{47.9, -2}));
    EXPECT_EQ(lines().ZahyouCount[KindSlip], 3);
    EXPECT_EQ(lines().SuberimenKeijyou[0], 1);
    EXPECT_EQ(lines().ZahyouCount[KindAnchorage], 0);
    // Everything of the old section is gone; range settings other than the
    // end points stay.
    EXPECT_EQ(lines().ZahyouCount[10], 0);
    EXPECT_EQ(lines().Zahyou(1, 10), (typZAHYOU{0, 0}));
    EXPECT_EQ(lines().TisouDoshitu[0], 0);
    EXPECT_EQ(section->Ranges.NoriIdx(0, 0), 0);
    EXPECT_EQ(work(1, 0), 0);
    EXPECT_EQ(section->Ranges.NoriPich(0, 1), 2.5);
}

TEST_F(Import, DisplayRangeFromTheExtent)
{
    run();
    const typDRAWRANGE& r = section->DrawRange;
    EXPECT_EQ((std::array<double, 4>{r.XMin, r.XMax, r.YMin, r.YMax}), (std::array<double, 4>{0, 50, -10, 20}));
    EXPECT_EQ((std::array<double, 4>{r.GridStepX, r.GridStepY, r.LabelStepX, r.LabelStepY}),
              (std::array<double, 4>{10, 10, 20, 20}));
    EXPECT_EQ(r.GridOn, 1);
    EXPECT_EQ(r.AxisOn, 1);

    // The upper bound allows 0.05 before it takes the next step.
    for (const auto& [xmax, bound] : {std::pair{50.0, 50.0}, {50.04, 50.0}, {50.1, 60.0}, {49.9, 50.0}}) {
        buffers.Tikei[2].X = xmax;
        run();
        EXPECT_EQ(section->DrawRange.XMax, bound) << xmax;
    }
}

TEST_F(Import, PointOutOfRangeIsDroppedAndTheLineShrinks)
{
    buffers.Tikei.insert(buffers.Tikei.begin() + 1, {10000, 5});
    buffers.TikeiCnt = 4;
    buffers.Suberi.insert(buffers.Suberi.begin(), {12, -10000});
    buffers.SuberiType.insert(buffers.SuberiType.begin(), 5);
    buffers.SuberiCnt = 4;
    buffers.Tisou[1].push_back({9999.999, -9999.999}); // on the limit: kept
    buffers.TisouPointCnt[1] = 3;
    run();

    EXPECT_EQ(lines().ZahyouCount[KindGround], 3);
    EXPECT_EQ(lines().Zahyou(1, KindGround), (typZAHYOU{20.0, 10.123}));
    EXPECT_EQ(lines().ZahyouCount[KindSlip], 3);
    EXPECT_EQ(lines().Zahyou(0, KindSlip), (typZAHYOU{10, 18}));
    EXPECT_EQ(lines().SuberimenKeijyou[0], 1); // the dropped point's code went with it
    EXPECT_EQ(lines().ZahyouCount[KindFirstStratum + 1], 3);
}

TEST_F(Import, CountsOfNoneAndTooManyLines)
{
    buffers.TikeiCnt = -1;
    buffers.SuberiCnt = 7; // more than the buffer holds
    buffers.Tisou.assign(22, {{1, 1}, {2, 2}});
    buffers.TisouPointCnt.assign(22, 2);
    buffers.TisouPointCnt[0] = -1;
    buffers.TisouLineCnt = 22;
    run();
    EXPECT_EQ(lines().ZahyouCount[KindGround], 0);
    EXPECT_EQ(lines().ZahyouCount[KindSlip], 3);
    EXPECT_EQ(lines().ZahyouCount[KindFirstStratum], 0);
    EXPECT_EQ(lines().ZahyouCount[KindLastStratum], 2);
    EXPECT_EQ(lines().ZahyouCount[KindUnused], 0);
}
