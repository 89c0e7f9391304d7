// Converting a gravitational-unit project to SI units: the members of the
// reaction-structure record with their ranges and decimals, the slope-anchor
// record through the anchor library, and what the conversion leaves behind.

#include "main/project/siconvert.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tervan {

using namespace prj;

namespace {

using Member = std::function<float&(kovo::typHanInf&)>;

// One row of the table. The getter returns a reference to a single field, so the same loop can
// write and read any field of the record; the coefficient is the text as the choice list spells
// it.
struct Case {
    const char* name;
    Member member;
    float stored;
    const char* coefficient;
    float expected;
};

} // namespace

TEST(SIConversion, MembersConvertWithinTheirRangesOnly)
{
    using H = kovo::typHanInf;
    const Member Jiban = [](H& h) -> float& { return h.Jiban; };
    const Member Siji = [](H& h) -> float& { return h.Siji; };
    // The leading space belongs to the text; the entries of GravityCoefficientTexts() that start
    // with 9 carry it too.
    const char* g = " 9.80665";
    // The scale differs per member, as the numbers show. Jiban: 5 × 9.80665 / 10 = 4.903, kept as
    // 4.9. J_Eo: 100 × 9.80665 × 10 = 9806.65, kept as 9807. J_Av ignores the coefficient: 10000 /
    // 10000 = 1. J_Bv is divided by 100, so 150 gives 1.5 and rounds to 2.
    const Case cases[] = {
        // The worked values.
        {"Jiban", Jiban, 5, g, 4.9f},
        {"Siji", Siji, 30, g, 294},
        {"SekkeiAnchor", [](H& h) -> float& { return h.SekkeiAnchor; }, 25.5f, g, 250.1f},
        {"Kyoyou(1,1)", [](H& h) -> float& { return h.Kyoyou[1]; }, 60, g, 6},
        {"J_Eo", [](H& h) -> float& { return h.J_Eo; }, 100, g, 9807},
        {"J_Av", [](H& h) -> float& { return h.J_Av; }, 10000, g, 1},
        {"PAtsusa", [](H& h) -> float& { return h.PAtsusa; }, 1.6f, g, 16},
        {"Jiban k=10", Jiban, 5, "10", 5},
        {"Siji k=10", Siji, 30, "10", 300},
        // Bounds are inclusive; just outside, zero, negative and unset stay.
        {"Jiban at low", Jiban, 0.1f, g, 0.1f},
        {"Jiban at high", Jiban, 9999.9f, g, 9806.6f},
        {"Jiban above", Jiban, 9999.91f, g, 9999.91f},
        {"Jiban zero", Jiban, 0, g, 0},
        {"Jiban negative", Jiban, -5, g, -5},
        {"Jiban unset", Jiban, -1e38f, g, -1e38f},
        {"Siji above", Siji, 1000, g, 1000},
        // Divisions without the coefficient, halves away from zero.
        {"J_Av 400", [](H& h) -> float& { return h.J_Av; }, 400, g, 0.04f},
        {"J_Bv 150", [](H& h) -> float& { return h.J_Bv; }, 150, g, 2},
        {"Kyoyou(1,2)", [](H& h) -> float& { return h.Kyoyou[2]; }, 100, g, 9.81f},
        {"Kyoyou(1,3)", [](H& h) -> float& { return h.Kyoyou[3]; }, 0.5f, g, 0.049f},
        {"Kyoyou(1,5)", [](H& h) -> float& { return h.Kyoyou[5]; }, 99.9f, g, 9.8f},
        {"Kyoyou(1,6) above", [](H& h) -> float& { return h.Kyoyou[6]; }, 10000, g, 10000},
        {"Shiatsu(1,1)", [](H& h) -> float& { return h.Shiatsu[1]; }, 500, g, 49},
        {"G_Ouryokudo(2,1)", [](H& h) -> float& { return h.G_Ouryokudo[2]; }, 1800, g, 176.5f},
        {"G_Tekkin(5)", [](H& h) -> float& { return h.G_Tekkin[5]; }, 0.2955f, g, 295.5f},
        {"KH_Td", [](H& h) -> float& { return h.KH_Td; }, 40, "10", 400},
        {"PHAtsusa above", [](H& h) -> float& { return h.PHAtsusa; }, 100, g, 100},
        // Members outside the table keep their values.
        {"HoseiAnchor", [](H& h) -> float& { return h.HoseiAnchor; }, 25, g, 25},
        {"Shiatsu(1,2)", [](H& h) -> float& { return h.Shiatsu[2]; }, 500, g, 500},
        {"G_Tekkin(6)", [](H& h) -> float& { return h.G_Tekkin[6]; }, 0.2955f, g, 0.2955f},
        {"PRAtsusa", [](H& h) -> float& { return h.PRAtsusa; }, 1.6f, g, 1.6f},
    };
    for (const Case& c : cases) {
        kovo::typHanInf h;
        c.member(h) = c.stored;
        // The copy is taken after the stored value is set and differs from it only in the member
        // under test. Comparing whole records afterwards therefore catches a conversion that also
        // touches a neighbour.
        kovo::typHanInf expected = h;
        c.member(expected) = c.expected;
        ConvertHanInfToSI(h, GravityCoefficient(QString::fromLatin1(c.coefficient)));
        // The comparison is exact, so the rounded result must be the very float that the literal
        // in the table gives.
        EXPECT_EQ(c.member(h), c.expected) << c.name;
        EXPECT_TRUE(h == expected) << c.name << ": another member changed";
    }
}

TEST(SIConversion, CoefficientList)
{
    // The order counts as well as the texts: the first entry is the one taken when no window is
    // there to ask.
    EXPECT_EQ(GravityCoefficientTexts(), (QStringList{QStringLiteral(" 9.80665"), QStringLiteral(" 9.8066"),
                                                      QStringLiteral(" 9.807"), QStringLiteral(" 9.81"),
                                                      QStringLiteral(" 9.8"), QStringLiteral("10")}));
    EXPECT_EQ(GravityCoefficient(QStringLiteral(" 9.80665")), 9.80665f);
    EXPECT_EQ(GravityCoefficient(QStringLiteral("10")), 10.0f);
}

namespace {

// Stands in for the program around the project. It registers itself on construction and puts the
// previous host back on destruction, so nothing leaks into the next test.
class Host : public ProjectHost {
public:
    // setProjectHost returns the host it replaces. The member units is declared before before_, so
    // it already exists when the object is registered.
    Host() : before_(setProjectHost(this)) {}
    ~Host() override { setProjectHost(before_); }
    std::shared_ptr<kovo::CDataGenbaFrameList> GetGenbaFrameListClone() override { return nullptr; }
    void SetUnit(int16_t unitSI) override { units.push_back(unitSI); }
    void SetCondChoice(const qost::typCOND_CHOICE&) override {}
    void AddRecentFile(const QString&) override {}
    void ResetAutoSaveMinutes() override {}
    std::vector<int16_t> units;

private:
    ProjectHost* before_;
};

// Answers the coefficient question with a fixed text and records what the conversion shows. It
// registers and restores itself as Host does.
class Windows : public SIConversionUi {
public:
    // The choice is initialised before the registration, following the declaration order of the
    // members, so the object can answer as soon as it is known.
    explicit Windows(const char* choice) : choice_(QString::fromLatin1(choice)), before_(setSIConversionUi(this)) {}
    ~Windows() override { setSIConversionUi(before_); }
    QString ChooseCoefficient() override
    {
        ++asked;
        return choice_;
    }
    void ShowConvertedPr(float pr) override { shown.push_back(pr); }
    int asked = 0;
    std::vector<float> shown;

private:
    QString choice_;
    SIConversionUi* before_;
};

} // namespace

TEST(SIConversion, TheProjectBecomesSIAndModified)
{
    // The pairs follow from 25.5 × 9.80665 = 250.07, kept as 250.1, and 25.5 × 10 = 255.
    for (const auto& [choice, pr] : {std::pair{" 9.80665", 250.1f}, std::pair{"10", 255.0f}}) {
        // Both objects live for one pass only, so the counters start from zero for each
        // coefficient.
        Host host;
        Windows windows(choice);
        ProjectData p;
        p.gUnitSI = 0;
        p.gPintUnit = 0;
        // Element 0 holds the value before conversion and must survive; element 1 starts at 0 and
        // receives the SI value.
        p.gAncInf.sngGRest = {25.5f, 0};
        p.gHanInf.Siji = 30;
        p.gDodomeAncInf.sngGRest = {25.5f, 0};
        p.gHan2Inf.KH_S_lr = 12.5f;
        const kovo::typHan2Inf han2 = p.gHan2Inf;

        ShowSIConversion(p);

        EXPECT_EQ(windows.asked, 1);
        EXPECT_EQ(p.gUnitSI, 1);
        EXPECT_EQ(p.gPintUnit, 1);
        EXPECT_TRUE(p.gDataModified);
        // Comparing the whole vector also proves that the host is told the unit exactly once.
        EXPECT_EQ(host.units, std::vector<int16_t>{1});
        EXPECT_EQ(p.gAncInf.sngGRest[0], 25.5f);
        EXPECT_EQ(p.gAncInf.sngGRest[1], pr) << choice;
        EXPECT_EQ(windows.shown, std::vector<float>{pr});
        // The text " 9.80665" begins with a space, so a first character of '1' can only mean "10":
        // 30 × 10 = 300, otherwise 30 × 9.80665 = 294.2, kept as 294.
        EXPECT_EQ(p.gHanInf.Siji, choice[0] == '1' ? 300.0f : 294.0f);
        // The second anchor record was given the same input as gAncInf, yet its element 1 stays 0:
        // the conversion leaves that record alone.
        EXPECT_EQ(p.gDodomeAncInf.sngGRest[1], 0.0f);
        EXPECT_TRUE(p.gHan2Inf == han2);
    }
}

TEST(SIConversion, WithoutWindowsTheFirstCoefficientIsTaken)
{
    // No Windows object is alive here, so nobody is asked. The result 250.1 shows that 9.80665 was
    // used, since 10 would give 255.
    ProjectData p;
    p.gAncInf.sngGRest = {25.5f, 0};
    ShowSIConversion(p);
    EXPECT_EQ(p.gAncInf.sngGRest[1], 250.1f);
    EXPECT_EQ(p.gUnitSI, 1);
}

} // namespace tervan
