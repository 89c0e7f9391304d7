#include "anchor/entry/ancinf.h"

#include "common/text/cp932.h"
#include "common/vb/vbformat.h"

#include <algorithm>

namespace lumo {

// ---------------------------------------------------------------------------
// File form
// ---------------------------------------------------------------------------

void typANCINF::write(vbio::BinaryWriter& w) const
{
    vbio::writeRecord(w, *this);
}

void typANCINF::read(vbio::BinaryReader& r)
{
    vbio::readRecord(r, *this);
}

int recordByteSize(const typANCINF& rec)
{
    int size = typANCINF::kFixedBytes + 2 * typANCINF::kStringCount;
    size += cp932::byteLength(rec.strDistName) + cp932::byteLength(rec.strLineName)
          + cp932::byteLength(rec.strNote);
    for (const typTENINF& t : rec.usrTENDON)
        size += cp932::byteLength(t.strAncName) + cp932::byteLength(t.strStaName);
    return size;
}

// ---------------------------------------------------------------------------
// Defaults
// ---------------------------------------------------------------------------

void ClearTendonEntries(std::array<typTENINF, kTendonEntries>& tendons, int first)
{
    for (int i = std::max(first, 0); i < kTendonEntries; ++i)
        tendons[static_cast<std::size_t>(i)] = typTENINF{};
}

typANCINF DefaultAncInf()
{
    typANCINF rec;
    // An all-empty record: the detail entries are zero throughout, the KUSABI
    // coefficient included.
    for (TypDetailItemInf& d : rec.usrTENDONDetail)
        d = TypDetailItemInf{};

    rec.bytTensType = 1;
    rec.bytEffPul = 1;
    rec.bytCalType = 1;
    rec.usrCond[0].sngRndUnit = 0.5f;
    rec.usrCond[1].sngRndUnit = 0.5f;

    rec.sngGrade = vb::UnsetSingle;
    rec.sngIncLow = vb::UnsetSingle;
    rec.sngIncUpp = vb::UnsetSingle;
    rec.sngIncInt = vb::UnsetSingle;
    rec.sngGIncLow = vb::UnsetSingle;
    rec.sngGIncUpp = vb::UnsetSingle;
    rec.sngGIncInt = vb::UnsetSingle;

    ClearTendonEntries(rec.usrTENDON, rec.intTendonNum);
    return rec;
}

// ---------------------------------------------------------------------------
// Unit conversion
// ---------------------------------------------------------------------------

float ConvStressUnit(int unitSystem, float value, float coef)
{
    // Single arithmetic, then rounded through the shown pattern. A zero
    // coefficient only comes from a damaged setting; VB raised its division
    // error there.
    switch (unitSystem) {
    case 0:
        if (coef == 0.0f)
            vb::raise(vb::ErrNo::DivisionByZero);
        return vb::RoundByFormat(value / coef * 100.0f, QStringLiteral("0.0"));
    case 1:
        return vb::RoundByFormat(value * coef * 0.01f, QStringLiteral("0.00"));
    default:
        return 0.0f;
    }
}

namespace {

// Mode 0 overwrites; mode 1 fills only a target that holds exactly 0.
void setConverted(float& target, int16_t cnvMode, float value)
{
    if (cnvMode == 0 || target == 0.0f)
        target = value;
}

} // namespace

typANCINF ConvertAncUnits(const typANCINF& rec, float coef, int16_t cnvMode, int16_t unit)
{
    typANCINF out = rec;
    if (cnvMode != 0 && cnvMode != 1)
        return out;
    if (unit != 0 && unit != 1)
        return out;

    const int to = unit;       // element written
    const int from = 1 - unit; // element read

    // Forces: gravitational to SI times the coefficient ("0.0"), SI to
    // gravitational divided by it ("0.00"). A zero coefficient raises VB's
    // division error rather than writing infinity into the record.
    auto force = [&](float v) {
        if (unit == 1)
            return vb::RoundByFormat(v * coef, QStringLiteral("0.0"));
        if (coef == 0.0f)
            vb::raise(vb::ErrNo::DivisionByZero);
        return vb::RoundByFormat(v / coef, QStringLiteral("0.00"));
    };
    auto stress = [&](float v) { return ConvStressUnit(unit, v, coef); };
    auto apply = [&](float& target, float v) { setConverted(target, cnvMode, v); };

    apply(out.sngGRest[to], force(out.sngGRest[from]));
    apply(out.usrHor[to].sngHori, force(out.usrHor[from].sngHori));

    const int n = std::clamp<int>(out.intTendonNum, 0, kTendonEntries);
    for (int i = 0; i < n; ++i) {
        typTENINF& t = out.usrTENDON[static_cast<std::size_t>(i)];
        apply(t.sngStrsAdh[to], stress(t.sngStrsAdh[from]));
    }

    if (out.bytAssType == 0)
        apply(out.usrCond[to].sngResFri, stress(out.usrCond[from].sngResFri));
    else if (out.bytAssType == 1)
        apply(out.usrCond[to].sngStrsFri, stress(out.usrCond[from].sngStrsFri));

    return out;
}

} // namespace lumo
