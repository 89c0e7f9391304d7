#include "cost/anchor/devoanc.h"

#include "cost/engine/ancrow.h"
#include "cost/engine/basmath.h"

#include "common/vb/vberror.h"

namespace qost {

namespace {

bool unset(float v)
{
    return v == kSglUnset;
}

} // namespace

clsDevoAnc::clsDevoAnc() = default;

void clsDevoAnc::SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc, uint8_t withItem)
{
    SetCondAnc(anc, comm.intStepNumAnc);
    base_.SetCondChoice(choice);
    base_.SetCondComm(comm);
    base_.WithItem = withItem;
}

void clsDevoAnc::SetCondAnc(AncRows& anc, int16_t stepNum)
{
    if (stepNum <= 0)
        return;
    intStepNum = stepNum;
    usrAnc.assign(static_cast<std::size_t>(stepNum) + 1, typCOND_ANC{});
    // Rows the caller did not pass stay empty rows, which are not worked.
    const int given = std::min<int>(stepNum, static_cast<int>(anc.size()) - 1);
    for (int i = 1; i <= given; ++i) {
        devoanc::NormalizeCondAnc(anc[static_cast<std::size_t>(i)]);
        usrAnc[static_cast<std::size_t>(i)] = anc[static_cast<std::size_t>(i)];
    }
}

int32_t clsDevoAnc::StepKingaku(uint8_t step) const
{
    if (step < 1 || step >= lngStepKingaku.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return lngStepKingaku[step];
}

float clsDevoAnc::StepDay(uint8_t step) const
{
    if (step < 1 || step >= sglStepDay.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return sglStepDay[step];
}

// --- row getters

float clsDevoAnc::GetTd() const
{
    return usrCurAnc.usrComm.sglTd[base_.SI() == 0 ? 0 : 1];
}

float clsDevoAnc::GetDigL(int i) const
{
    if (i < 0 || i > 12)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return usrCurAnc.usrDigL.sglLength[static_cast<std::size_t>(i)];
}

std::array<float, 13> clsDevoAnc::GetDigLArray() const
{
    std::array<float, 13> a{};
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = usrCurAnc.usrDigL.sglLength[i];
    return a;
}

float clsDevoAnc::GetRSIMansL() const
{
    return usrCurAnc.sglRSIMansL / 1000.0f;
}

// --- derived row values

void clsDevoAnc::SetAncNumR()
{
    sglAncNumR = basMath::RoundAtUnit(usrCurAnc.usrComm.sglAncNum, 0.01f);
}

void clsDevoAnc::SetDigType()
{
    const int from = base_.DevoKind == 3 ? 7 : 8;
    for (int i = from; i <= 12; ++i) {
        if (usrCurAnc.usrDigL.sglLength[static_cast<std::size_t>(i)] > 0.0f) {
            bytDigType = 1;
            return;
        }
    }
    bytDigType = base_.DigTypeANC();
}

void clsDevoAnc::SetDigLength()
{
    const std::array<float, 13> l = GetDigLArray();
    sglDigLSoil = basMath::SumSglArray(l, 2, 10);
    sglDigL = basMath::SumSglArray(l, 0, 10);
    sglDigL2 = sglDigL;
}

void clsDevoAnc::SetAncLength()
{
    if (unset(usrCurAnc.sglFrameThick) || unset(sglDigL)) {
        sglAncL = kSglUnset;
        return;
    }
    sglAncL = usrCurAnc.sglFrameThick + sglDigL;
    SetFreeLength();
    if (unset(usrCurAnc.sglFixL) || unset(usrCurAnc.sglFreeL))
        sglAncL = kSglUnset;
    else
        sglAncL = usrCurAnc.sglFixL + usrCurAnc.sglFreeL;
}

void clsDevoAnc::SetFreeLength()
{
    if (unset(usrCurAnc.sglFreeL) && !unset(usrCurAnc.sglFixL) && !unset(sglAncL))
        usrCurAnc.sglFreeL = sglAncL - usrCurAnc.sglFixL;
    sglFreeTyo_ = usrCurAnc.sglFreeL;
}

void clsDevoAnc::SetTendonLength()
{
    if (unset(usrCurAnc.sglRestL) || unset(sglAncL))
        sglTendonL = kSglUnset;
    else
        sglTendonL = usrCurAnc.sglRestL + sglAncL;
}

void clsDevoAnc::SetDigFaiKind()
{
    const int16_t d = usrCurAnc.intDigFAI;
    if (d <= 0) {
        bytDigFaiKind = 0;
        intDigFaiSize = -1;
    } else if (d <= 102) {
        bytDigFaiKind = 1;
        intDigFaiSize = 90;
    } else if (d <= 125) {
        bytDigFaiKind = 2;
        intDigFaiSize = 115;
    } else if (d <= 140) {
        bytDigFaiKind = 3;
        intDigFaiSize = 135;
    } else if (d <= 155) {
        bytDigFaiKind = 4;
        intDigFaiSize = 146;
    } else if (d <= 175) {
        bytDigFaiKind = 5;
        intDigFaiSize = 165;
    } else {
        bytDigFaiKind = 6;
        intDigFaiSize = 999;
    }
}

} // namespace qost
