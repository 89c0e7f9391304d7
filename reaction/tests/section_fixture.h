#pragma once
// A deformed-bar table for the section tests: the JIS sizes D10 to D51 with
// their nominal diameter (mm), area (cm2) and perimeter (cm), every row usable.
// BarTableScope registers it as the library's table for the life of a test.

#include "reaction/section/datagammakeisuu.h"
#include "reaction/section/dataseinoukeisuu.h"
#include "reaction/section/sectionenv.h"
#include "reaction/section/tekkintable.h"

namespace kovo {

namespace sectiontest {

inline section::TekkinTable jisBars()
{
    struct R { const char* name; double mass, dia, area, per; };
    static const R rows[12] = {
        {"D10", 0.560, 9.53, 0.7133, 3.0}, {"D13", 0.995, 12.7, 1.267, 4.0},
        {"D16", 1.56, 15.9, 1.986, 5.0},   {"D19", 2.25, 19.1, 2.865, 6.0},
        {"D22", 3.04, 22.2, 3.871, 7.0},   {"D25", 3.98, 25.4, 5.067, 8.0},
        {"D29", 5.04, 28.6, 6.424, 9.0},   {"D32", 6.23, 31.8, 7.942, 10.0},
        {"D35", 7.51, 34.9, 9.566, 11.0},  {"D38", 8.95, 38.1, 11.40, 12.0},
        {"D41", 10.5, 41.3, 13.40, 13.0},  {"D51", 15.9, 50.8, 20.27, 16.0},
    };
    section::TekkinTable t;
    for (int i = 0; i < 12; ++i) {
        auto& r = t.rows[static_cast<std::size_t>(i)];
        r.IsUse = true;
        r.Name = QString::fromLatin1(rows[i].name);
        r.UnitMass = rows[i].mass;
        r.Diameter = rows[i].dia;
        r.Area = rows[i].area;
        r.Perimeter = rows[i].per;
    }
    return t;
}

// Puts the test's bar table in place and, at the end, the one that was there
// before (the library state's, when that was already made), so that a later
// test reading the state's table is not left without one.
struct BarTableScope {
    section::TekkinTable table;
    const section::TekkinTable* previous = &section::CurrentTekkinTable();
    explicit BarTableScope(section::TekkinTable t = jisBars()) : table(std::move(t))
    {
        section::SetTekkinTable(&table);
    }
    ~BarTableScope() { section::SetTekkinTable(previous); }
    BarTableScope(const BarTableScope&) = delete;
    BarTableScope& operator=(const BarTableScope&) = delete;
};

// Mortar 18, SD345 bars and stirrups, factors 1.0 but GammaC(1) 1.3 and the
// member factors 1.1, 1.3, 1.1, 1.3, 1.0: the limit-state factors of the
// sprayed slope frames of the tests.
inline void limitStateFactors(CDataSeinouKeisuu& s)
{
    s.fck = 18;
    s.Ec = 22;
    s.Tekkin = QStringLiteral("SD345");
    s.fyk = 345;
    s.Es = 200;
    s.Stirrup = QStringLiteral("SD345");
    s.fwyk = 345;
    CDataGammaKeisuu& g = *s.GammaKeisuu;
    for (int16_t i = 1; i <= 2; ++i) {
        g.setGammaS(i, 1);
        g.setGammaC(i, 1);
        g.setGammaf(i, 1);
        g.setGammaa(i, 1);
        g.setGammai(i, 1);
    }
    g.setGammaC(1, 1.3f);
    const float gb[5] = {1.1f, 1.3f, 1.1f, 1.3f, 1.0f};
    for (int16_t i = 1; i <= 5; ++i)
        g.setGammab(i, gb[i - 1]);
}

// Everything a section design call works on, owned by the test.
struct DesignBench {
    typHanInf rec;
    section::SectionDesignVars vars;
    std::shared_ptr<CDataDanmenCommon> common = std::make_shared<CDataDanmenCommon>();
    std::shared_ptr<CDataTekkinRange> range = std::make_shared<CDataTekkinRange>();
    std::shared_ptr<CDataStirrupRange> stirrup = std::make_shared<CDataStirrupRange>();
    std::shared_ptr<CDataSeinouKeisuu> seinou = std::make_shared<CDataSeinouKeisuu>();
    std::shared_ptr<CResSeinou> res = std::make_shared<CResSeinou>();
    int16_t unitFlag = 1;
    float ancNukikei = 0;
    bool isAutoCalc = false;

    section::SectionEnv env()
    {
        return section::SectionEnv{rec, vars, common, range, stirrup, seinou, res,
                                   unitFlag, ancNukikei, isAutoCalc, true};
    }
};

} // namespace sectiontest

} // namespace kovo
