/*
 * Stores six groups of factors and guards access to them by a 1-based index. Getters and setters
 * alike go through the slot helpers, which check the index against the length of the array they
 * are given, while copying and comparing work on the arrays directly. After InitData each factor
 * holds the unset marker until it is set.
 */
#include "reaction/section/datagammakeisuu.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

namespace kovo {

namespace {
// Returns a reference so that a setter can assign through it. N comes from the array type: index 5
// reaches element 4 of gammab_ but raises for the two-element arrays.
template <std::size_t N>
float& slot(std::array<float, N>& a, int16_t Index)
{
    // The first test is what stops 0, which would pass the second one and then make the subscript
    // -1, a huge unsigned number.
    if (Index < 1 || static_cast<std::size_t>(Index) > N)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return a[static_cast<std::size_t>(Index - 1)];
}

template <std::size_t N>
float slot(const std::array<float, N>& a, int16_t Index)
{
    if (Index < 1 || static_cast<std::size_t>(Index) > N)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return a[static_cast<std::size_t>(Index - 1)];
}
} // namespace

void CDataGammaKeisuu::InitData()
{
    for (auto* a : {&gammaS_, &gammaC_, &gammaf_, &gammaa_, &gammai_})
        a->fill(vb::UnsetSingle);
    // Filled apart from the others because its array type differs, and the list above can hold
    // pointers of one type only.
    gammab_.fill(vb::UnsetSingle);
}

void CDataGammaKeisuu::Copy(const CDataGammaKeisuu& vData)
{
    gammaS_ = vData.gammaS_;
    gammaC_ = vData.gammaC_;
    gammaf_ = vData.gammaf_;
    gammaa_ = vData.gammaa_;
    gammai_ = vData.gammai_;
    gammab_ = vData.gammab_;
}

bool CDataGammaKeisuu::CheckModify(const CDataGammaKeisuu& vData) const
{
    // Index 1, then 2: S, C, f, a, i; then the five member factors.
    for (std::size_t i = 0; i < 2; ++i) {
        if (gammaS_[i] != vData.gammaS_[i] || gammaC_[i] != vData.gammaC_[i]
            || gammaf_[i] != vData.gammaf_[i] || gammaa_[i] != vData.gammaa_[i]
            || gammai_[i] != vData.gammai_[i])
            return true;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        if (gammab_[i] != vData.gammab_[i])
            return true;
    }
    return false;
}

float CDataGammaKeisuu::GammaS(int16_t Index) const { return slot(gammaS_, Index); }
void CDataGammaKeisuu::setGammaS(int16_t Index, float value) { slot(gammaS_, Index) = value; }
float CDataGammaKeisuu::GammaC(int16_t Index) const { return slot(gammaC_, Index); }
void CDataGammaKeisuu::setGammaC(int16_t Index, float value) { slot(gammaC_, Index) = value; }
float CDataGammaKeisuu::Gammaf(int16_t Index) const { return slot(gammaf_, Index); }
void CDataGammaKeisuu::setGammaf(int16_t Index, float value) { slot(gammaf_, Index) = value; }
float CDataGammaKeisuu::Gammaa(int16_t Index) const { return slot(gammaa_, Index); }
void CDataGammaKeisuu::setGammaa(int16_t Index, float value) { slot(gammaa_, Index) = value; }
float CDataGammaKeisuu::Gammai(int16_t Index) const { return slot(gammai_, Index); }
void CDataGammaKeisuu::setGammai(int16_t Index, float value) { slot(gammai_, Index) = value; }
float CDataGammaKeisuu::Gammab(int16_t Index) const { return slot(gammab_, Index); }
void CDataGammaKeisuu::setGammab(int16_t Index, float value) { slot(gammab_, Index) = value; }

} // namespace kovo
