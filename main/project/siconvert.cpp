#include "main/project/siconvert.h"

#include "anchor/entry/clsanchor.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <functional>

namespace tervan {

namespace prj {

namespace {

// How a member's SI value follows from its gravitational value v.
enum class Rule {
    KPer10,     // v × (k ÷ 10)
    K,          // v × k
    Per10000,   // v ÷ 10000, in double precision
    Per100,     // v ÷ 100, in double precision
    KTimes10,   // v × (k × 10)
    KPer100,    // v × (k ÷ 100)
    Times10,    // v × 10 (cm to mm)
    Times1000,  // v × 1000
};

struct Member {
    std::function<float&(kovo::typHanInf&)> of;
    float low;  // converted when low <= v <= high, compared as Singles
    float high;
    Rule rule;
    const char* pattern; // only its number of decimals matters for the value
};

template <float kovo::typHanInf::*m>
float& plain(kovo::typHanInf& h)
{
    return h.*m;
}

// The members in the order they are converted. The record keeps one row of
// the allowable stresses, the bearing pressures and the GRASP stresses, so
// the first row of each is its whole array here.
const std::vector<Member>& members()
{
    using H = kovo::typHanInf;
    static const std::vector<Member> table = [] {
        std::vector<Member> t = {
            {plain<&H::Jiban>, 0.1f, 9999.9f, Rule::KPer10, "###0.0"},
            {plain<&H::HariDan>, 0.1f, 9999.9f, Rule::KPer10, "#0.0"},
            {plain<&H::Siji>, 0.1f, 999.9f, Rule::K, "###0"},
            {plain<&H::J_Av>, 1, 999999, Rule::Per10000, "#0.0000"},
            {plain<&H::J_Bv>, 1, 999999, Rule::Per100, "#######0"},
            {plain<&H::J_Eo>, 1, 999999, Rule::KTimes10, "#######0"},
            {[](H& h) -> float& { return h.Kyoyou[1]; }, 1, 999, Rule::KPer100, "#0"},
            {[](H& h) -> float& { return h.Kyoyou[2]; }, 1, 999, Rule::KPer100, "##.00"},
            {[](H& h) -> float& { return h.Kyoyou[3]; }, 0.01f, 99.99f, Rule::KPer100, "#.000"},
            {[](H& h) -> float& { return h.Kyoyou[4]; }, 0.01f, 99.99f, Rule::KPer100, "#.000"},
            {[](H& h) -> float& { return h.Kyoyou[5]; }, 0.1f, 99.9f, Rule::KPer100, "#.00"},
            {[](H& h) -> float& { return h.Kyoyou[6]; }, 1, 9999, Rule::KPer100, "##0"},
            {plain<&H::SekkeiAnchor>, 0.01f, 999.99f, Rule::K, "####.0"},
            {[](H& h) -> float& { return h.Shiatsu[1]; }, 0.01f, 999.99f, Rule::KPer100, "#0"},
            {plain<&H::G_Jiban>, 0.1f, 999.9f, Rule::K, "###0"},
            {[](H& h) -> float& { return h.G_Ouryokudo[1]; }, 1, 9999, Rule::KPer100, "####.0"},
            {[](H& h) -> float& { return h.G_Ouryokudo[2]; }, 1, 9999, Rule::KPer100, "####.0"},
        };
        // The GRASP bar values 1 to 5: their range and one decimal fit SI
        // values a thousand times the gravitational ones.
        for (int i = 1; i <= 5; ++i)
            t.push_back({[i](H& h) -> float& { return h.G_Tekkin[i]; }, 0.001f, 99.999f, Rule::Times1000, "####.0"});
        t.push_back({plain<&H::KH_Td>, 0.01f, 999.99f, Rule::K, "####.0"});
        t.push_back({plain<&H::PAtsusa>, 0.1f, 99.9f, Rule::Times10, "##0"});
        t.push_back({plain<&H::PHAtsusa>, 0.1f, 99.9f, Rule::Times10, "##0"});
        return t;
    }();
    return table;
}

float converted(float v, float k, const Member& m)
{
    const QString pattern = QLatin1String(m.pattern);
    switch (m.rule) {
    case Rule::Per10000:
        return vb::CSng(vb::RoundByFormat(double(v) / 10000.0, pattern));
    case Rule::Per100:
        return vb::CSng(vb::RoundByFormat(double(v) / 100.0, pattern));
    case Rule::KPer10:
        return vb::RoundByFormat(v * (k / 10.0f), pattern);
    case Rule::K:
        return vb::RoundByFormat(v * k, pattern);
    case Rule::KTimes10:
        return vb::RoundByFormat(v * (k * 10.0f), pattern);
    case Rule::KPer100:
        return vb::RoundByFormat(v * (k / 100.0f), pattern);
    case Rule::Times10:
        return vb::RoundByFormat(v * 10.0f, pattern);
    case Rule::Times1000:
        return vb::RoundByFormat(v * 1000.0f, pattern);
    }
    return v;
}

class FirstCoefficient : public SIConversionUi {
public:
    QString ChooseCoefficient() override { return GravityCoefficientTexts().first(); }
    void ShowConvertedPr(float) override {}
};

SIConversionUi*& installed()
{
    static SIConversionUi* ui = nullptr;
    return ui;
}

} // namespace

const QStringList& GravityCoefficientTexts()
{
    static const QStringList texts = {
        QStringLiteral(" 9.80665"), QStringLiteral(" 9.8066"), QStringLiteral(" 9.807"),
        QStringLiteral(" 9.81"),    QStringLiteral(" 9.8"),    QStringLiteral("10"),
    };
    return texts;
}

float GravityCoefficient(const QString& text) { return vb::CSng(vb::Val(text)); }

void ConvertHanInfToSI(kovo::typHanInf& h, float k)
{
    for (const Member& m : members()) {
        float& v = m.of(h);
        if (v >= m.low && v <= m.high)
            v = converted(v, k, m);
    }
}

SIConversionUi& siConversionUi()
{
    static FirstCoefficient headless;
    return installed() ? *installed() : headless;
}

SIConversionUi* setSIConversionUi(SIConversionUi* ui)
{
    SIConversionUi* before = installed();
    installed() = ui;
    return before;
}

void ConvertProjectToSI(ProjectData& p, float k)
{
    p.gUnitSI = 1;
    p.gPintUnit = p.gUnitSI;
    if (ProjectHost* host = projectHost())
        host->SetUnit(p.gPintUnit);
    ConvertHanInfToSI(p.gHanInf, k);
    // The anchor library fills the SI entries from the gravitational ones
    // when its unit switch says SI (mode 0 overwrites them).
    lumo::clsAnchor anchor;
    anchor.Set_pintUnit(p.gPintUnit);
    p.gAncInf = anchor.Change_Unit(p.gAncInf, k, 0);
}

void ShowSIConversion(ProjectData& p)
{
    const float k = GravityCoefficient(siConversionUi().ChooseCoefficient());
    ConvertProjectToSI(p, k);
    p.gDataModified = true;
    siConversionUi().ShowConvertedPr(p.gAncInf.sngGRest[1]);
}

} // namespace prj

} // namespace tervan
