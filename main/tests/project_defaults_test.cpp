// The project data of the main program: the defaults of a new project, what a
// new project keeps of the one before, the RSI reset, and independent clones.

#include "main/project/projectdata.h"

#include "projectfixtures.h"

#include <gtest/gtest.h>

namespace tervan {

using namespace prj;

namespace {

// Fills projects with known values, runs the reset and clone functions on them and compares the
// fields with fixed numbers. Starting from prjtest::fillFullProject matters: a field that a reset
// leaves alone still shows the fixture's value, so "kept" and "reset" can be told apart. The host
// defined here hands out a list of three frames and ignores the other calls. One test installs it
// through setProjectHost and puts the previous host back, while the first test expects an empty
// frame list.
class StandardListsHost : public ProjectHost {
public:
    std::shared_ptr<kovo::CDataGenbaFrameList> GetGenbaFrameListClone() override
    {
        auto l = std::make_shared<kovo::CDataGenbaFrameList>();
        for (int i = 0; i < 3; ++i)
            l->AddNew();
        return l;
    }
    void SetUnit(int16_t) override {}
    void SetCondChoice(const qost::typCOND_CHOICE&) override {}
    void AddRecentFile(const QString&) override {}
    void ResetAutoSaveMinutes() override {}
};

} // namespace

TEST(ProjectDefaults, NewProjectAfterAFullOne)
{
    ProjectData p;
    prjtest::fillFullProject(p);
    // Entry 1 gets a value before the reset, and the expected array below has the same 4 at index
    // 1, which shows that the reset passes this entry over.
    p.gQtySoilClass[1] = 4;
    const auto oldChoice = p.gCondChoice;
    const auto oldHan = p.gHanInf;
    // This copies the pointer, not the record, so the later comparison asks whether the project
    // holds another object, not whether its values changed.
    const auto oldDanmen = p.gDanmenCommon;
    // The lambda refers to p, so calling it again after the reset reads the new state, while the
    // tuple of the first call keeps its own copies.
    const auto range10 = [&p] {
        const auto& r = p.Section.Ranges;
        return std::make_tuple(r.NoriIdx(0, 10), r.NoriIdx(1, 10), r.NoriHaitiType[10], r.NoriMemo[10],
                               r.NoriPich(10, 3), r.NoriJyogaiLen(0, 10));
    };
    const auto range10Before = range10();

    InitProjectData(p);
    InitCheckSuuryouData(p);

    const auto& s = p.Section;
    // Stops at index 9 because index 10 follows other rules and is compared with its earlier
    // values below.
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(s.Ranges.NoriHaitiType[std::size_t(n)], 4);
        EXPECT_EQ(s.Ranges.NoriIdx(0, n), 0);
        EXPECT_EQ(s.Ranges.NoriIdx(1, n), 0);
        EXPECT_EQ(s.Ranges.NoriJyogaiFlg[std::size_t(n)], 0);
        EXPECT_TRUE(s.Ranges.NoriMemo[std::size_t(n)].isEmpty());
        EXPECT_EQ(s.Ranges.NoriPich(n, 1), 0);
        EXPECT_EQ(s.Ranges.NoriPich(n, 2), 0);
        EXPECT_EQ(s.Ranges.NoriPich(n, 3), 0.5);
        EXPECT_EQ(s.Ranges.NoriPich(n, 4), 0.5);
        EXPECT_EQ(s.Ranges.NoriPich(n, 0), n) << "column 0 is not touched";
        // The fixture's value grows with the row, so row 3 must still hold 4.5; a shifted or
        // partly cleared column would not match.
        EXPECT_EQ(s.Ranges.NoriJyogaiLen(2, n), 1.5 + n) << "the remaining length is not touched";
    }
    // Range 10 keeps everything but its anchor limit (its end points are
    // cleared with the section).
    EXPECT_EQ(std::get<2>(range10()), std::get<2>(range10Before));
    EXPECT_EQ(std::get<3>(range10()), std::get<3>(range10Before));
    EXPECT_EQ(std::get<4>(range10()), std::get<4>(range10Before));
    // Unlike the loop above this one includes index 10, since the anchor limit is cleared there
    // too.
    for (int n = 0; n <= 10; ++n)
        EXPECT_EQ(s.Ranges.NoriMaxAnc[std::size_t(n)], -32768);

    // ASSERT ends the test at the first point that is not zero, instead of reporting a failure for
    // each point of the array.
    for (const auto& pt : s.Lines.Zahyou.items)
        ASSERT_TRUE(pt.X == 0 && pt.Y == 0);
    // The empty braces build a zeroed value of the member's own type, so these checks hold
    // whatever the size of the array.
    EXPECT_EQ(s.Lines.ZahyouCount, decltype(s.Lines.ZahyouCount){});
    EXPECT_EQ(s.Lines.SuberimenKeijyou, decltype(s.Lines.SuberimenKeijyou){});
    EXPECT_EQ(s.Lines.TeityakuKeijyou, decltype(s.Lines.TeityakuKeijyou){});
    EXPECT_EQ(s.Lines.TisouDoshitu, decltype(s.Lines.TisouDoshitu){});
    EXPECT_EQ(s.TanenkoData, (section::TanenkoArray{-1e308, -1e308, -1e308}));
    EXPECT_EQ(s.DrawRange, section::typDRAWRANGE());

    EXPECT_EQ(p.gUnitSI, 1);
    EXPECT_EQ(p.gPintUnit, 1);
    EXPECT_EQ(p.gAncInf.bytTensType, 1);
    EXPECT_EQ(p.gAncInf.bytEffPul, 1);
    EXPECT_EQ(p.gAncInf.bytCalType, 1);
    EXPECT_EQ(p.gAncInf.strDistName, QStringLiteral("地すべり地区1")) << "the record is the caller's to reset";

    // The soil classes of the quantity take-off; entry 1 has no default.
    EXPECT_EQ(p.gQtySoilClass, (std::array<int16_t, 11>{0, 4, 1, 1, 2, 2, 2, 3, 4, 5, 5}));

    // Cross blocks keep their fixed lengths, every other value is reset.
    EXPECT_EQ(p.Auto.AutoJyuji.dblTateFix, 2.25);
    EXPECT_EQ(p.Auto.AutoJyuji.intHariType, 0);
    EXPECT_EQ(p.Auto.AutoHeiban.intKasouHariLimit, 1);
    EXPECT_EQ(p.Auto.AutoHeiban.intKasouHari, 2);
    EXPECT_EQ(p.Auto.AutoYotyouDir, 1) << "kept";
    EXPECT_TRUE(p.Auto.AutoToritukeLimit) << "kept";
    EXPECT_EQ(p.Auto.AutoToritukekaku, -1e308);
    EXPECT_EQ(p.Auto.AutoRSIInjectionType, 1);
    EXPECT_EQ(p.Auto.AutoRSIRepeatPourNum, 1);

    // Selections and check conditions.
    EXPECT_EQ(p.gSelectAncNumType, 1);
    EXPECT_EQ(p.gSelectType, 0);
    EXPECT_FALSE(p.gDataCheck->CheckModify(lumo::CDataCheck()));
    EXPECT_EQ(p.gSuuryouJyouken, quantity::CDataSuuryouJyouken());

    // New library objects; the records and the sort keys stay.
    EXPECT_NE(p.gDanmenCommon, oldDanmen);
    EXPECT_FALSE(p.gDanmenCommon->CheckModify(kovo::CDataDanmenCommon()));
    EXPECT_EQ(p.gGenbaFrameList->Count(), 0) << "no library to take the standard lists from";
    EXPECT_EQ(*p.gUragome->SetSizeList, kovo::CDataUragome::LongList(5, INT32_MIN));
    EXPECT_EQ(p.gCondChoice, oldChoice);
    EXPECT_EQ(p.gHanInf, oldHan);
    EXPECT_EQ(p.gSortKeys, (std::array<int16_t, 4>{2, 18, 5, 6}));
    EXPECT_FALSE(p.gDataModified);
}

TEST(ProjectDefaults, StandardSectionListsComeFromTheLibrary)
{
    StandardListsHost host;
    // The installed host is a local object, so the previous one has to be put back before this
    // test returns. The count is checked with EXPECT for that reason: a failing ASSERT would leave
    // the function early, with the pointer still set.
    ProjectHost* before = setProjectHost(&host);
    ProjectData p;
    InitProjectData(p);
    EXPECT_EQ(p.gGenbaFrameList->Count(), 3);
    setProjectHost(before);
}

TEST(ProjectDefaults, RsiValuesAreResetOnlyWhenNoChosenTendonIsAnRsiAnchor)
{
    struct Case {
        const char* what;
        int16_t tendonNum;
        int rsiEntry; // -1: none
        bool kept;
    };
    // The count decides which entries are looked at. With a count of 3 the indices 0 to 2 are
    // chosen, so an RSI anchor at index 3 does not keep the values, and with -2 nothing is chosen.
    // A count of 40 must still find the anchor at index 32.
    const Case cases[] = {
        {"the first chosen tendon", 1, 0, true},
        {"the last chosen tendon", 4, 3, true},
        {"an entry beyond the chosen ones", 3, 3, false},
        {"no RSI tendon", 33, -1, false},
        {"a damaged count beyond the entries", 40, 32, true},
        {"a negative count", -2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData p;
        p.gAncInf.intTendonNum = c.tendonNum;
        if (c.rsiEntry >= 0) {
            p.gAncInf.usrTENDON[std::size_t(c.rsiEntry)].intCode = 1;
            p.gAncInf.usrTENDON[std::size_t(c.rsiEntry)].intMeCode = 17;
        }
        // Material 1 with another method, and method 17 of another material, are not RSI.
        p.gAncInf.usrTENDON[1].intCode = c.rsiEntry == 1 ? 1 : 2;
        // Index 1 has method 17 with material 2. In the case with count 3 it is a chosen entry,
        // yet the values must be reset, so a test of the method alone would fail here.
        p.gAncInf.usrTENDON[1].intMeCode = 17;
        // Both start values differ from the reset value 1, so a kept value cannot be mistaken for
        // a reset one.
        p.Auto.AutoRSIInjectionType = 0;
        p.Auto.AutoRSIRepeatPourNum = 4;
        ResetRSIOptionIfUnused(p);
        EXPECT_EQ(p.Auto.AutoRSIInjectionType, c.kept ? 0 : 1);
        EXPECT_EQ(p.Auto.AutoRSIRepeatPourNum, c.kept ? 4 : 1);
    }
}

TEST(ProjectDefaults, CloneIsIndependentOfTheOriginal)
{
    ProjectData p;
    prjtest::fillFullProject(p);
    ProjectData c = p.clone();
    EXPECT_TRUE(c.sameContent(p));

    // These changes go through objects and lists that the project holds by pointer. If the clone
    // shared one of them with the original, the change would show up in p below.
    c.gUragome->SetSizeList->push_back(7);
    c.gGenbaFrameList->item(2)->DanmenList->item(1)->h = 999;
    c.gSeinouKeisuu->GammaKeisuu->setGammab(1, 9.0f);
    c.gDataCheck->setKata(false);
    c.gSuuryouJyouken.AnctyouList->item(1)->AncHonsuu = 1;
    c.gStirrupRange->num = 9;

    EXPECT_EQ(p.gUragome->SetSizeList->size(), 3u);
    EXPECT_NE(p.gGenbaFrameList->item(2)->DanmenList->item(1)->h, 999);
    EXPECT_NE(p.gSeinouKeisuu->GammaKeisuu->Gammab(1), 9.0f);
    EXPECT_TRUE(p.gDataCheck->Kata());
    EXPECT_EQ(p.gSuuryouJyouken.AnctyouList->item(1)->AncHonsuu, 10);
    EXPECT_EQ(p.gStirrupRange->num, 4);
    // Guards the comparison itself: sameContent has to report the differences just made, or its
    // positive answer above would prove nothing.
    EXPECT_FALSE(c.sameContent(p));
}

} // namespace tervan
