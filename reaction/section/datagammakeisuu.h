#pragma once
// Partial safety factors of the limit-state check. Index 1 is the ultimate,
// 2 the serviceability limit state; Gammab has five member factors (1..4
// ultimate by kind of resistance, 5 serviceability). An index outside its
// range raises "Subscript out of range" and stores nothing.

#include <array>
#include <cstdint>

namespace kovo {

class CDataGammaKeisuu {
public:
    CDataGammaKeisuu() { InitData(); }

    void InitData();
    void Copy(const CDataGammaKeisuu& vData);
    bool CheckModify(const CDataGammaKeisuu& vData) const;

    float GammaS(int16_t Index) const;
    void setGammaS(int16_t Index, float value);
    float GammaC(int16_t Index) const;
    void setGammaC(int16_t Index, float value);
    float Gammaf(int16_t Index) const;
    void setGammaf(int16_t Index, float value);
    float Gammaa(int16_t Index) const;
    void setGammaa(int16_t Index, float value);
    float Gammai(int16_t Index) const;
    void setGammai(int16_t Index, float value);
    float Gammab(int16_t Index) const;
    void setGammab(int16_t Index, float value);

private:
    std::array<float, 2> gammaS_, gammaC_, gammaf_, gammaa_, gammai_;
    std::array<float, 5> gammab_;
};

} // namespace kovo
