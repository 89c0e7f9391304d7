#pragma once
// The state the automatic design shares between its steps for one pattern:
// the anchor layout on the slope (written by the layout, read by the result
// rows, the reaction-structure sizing and the display), the installation-range
// records of the reaction structure (written by the sizing, kept per result
// row and read by the result windows and the pricing), and the two narrow
// interfaces through which the engine reaches the anchor and the
// reaction-structure libraries (the defaults wrap the entry classes; tests
// put fakes in their place).

#include "main/section/sectiondata.h"

#include "anchor/criteria/anclimit.h"
#include "anchor/entry/ancinf.h"
#include "anchor/entry/typanc.h"
#include "anchor/result/typkekka.h"
#include "reaction/record/hanauto.h"
#include "reaction/record/haninf.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace lumo {
class clsAnchor;
class CDataCheck;
} // namespace lumo

namespace kovo {
class clsHanryoku;
class DataContener;
class CDataDanmenCommon;
class CDataTekkinRange;
class CDataStirrupRange;
} // namespace kovo

namespace tervan::autodesign {

inline constexpr int kRangeSlots = 11; // slope ranges 0..10; 10 is never laid out
inline constexpr int kRowSlots = 101;  // anchor rows (stages) 0..100

// Room the layout left in one slope range.
struct typHanniHaichi {
    double UetanLen = 0;    // usable end on the "上端点" side to the nearest row (m)
    double ShitatanLen = 0; // usable end on the "下端点" side to the nearest row (m)
    double HaichiLen = 0;   // usable length of the range (m)

    bool operator==(const typHanniHaichi&) const = default;
};

// The anchor rows of the current pattern, in the order they were laid out
// (range by range, each range from its "下端点" end), and the per-range
// results. The run clears it before every pattern.
struct LayoutState {
    int16_t HaichiCount = 0;                             // rows laid out
    std::array<section::typZAHYOU, kRowSlots> AncHead{}; // head on the ground line
    std::array<section::typZAHYOU, kRowSlots> AncHeadDraw{};
    std::array<double, kRowSlots> AncJiyuutyou{};        // head to anchorage point (m, 3 decimals)
    std::array<double, kRowSlots> SuberiAngle{};         // slip inclination at the axis (°)
    double SuberiAngleSum = 0;
    std::array<section::typZAHYOU, kRowSlots> SuberiPoint{}; // slip crossings, SuberiCount of them
    int16_t SuberiCount = 0;
    double AncDirection = 0;                             // anchor axis direction (rad)
    std::array<double, kRangeSlots> NoriAngle{};         // range inclination β (°)
    std::array<double, kRangeSlots> ToritukeAngle{};     // δ = 90 - (α + β)
    std::array<int16_t, kRangeSlots> HanniAncCount{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}; // -1: none
    std::array<typHanniHaichi, kRangeSlots> HanniHaichi{};

    // Every range without anchors (-1).
    void ResetHanniAncCount() { HanniAncCount.fill(-1); }
};

// One size pair of the chosen section per anchor row (mm); entries 1..100.
struct HanSize {
    int32_t h = 0;
    int32_t b = 0;

    bool operator==(const HanSize&) const = default;
};
using HanSizeArray = std::array<HanSize, kRowSlots>;

// The chosen GRASP plate or secondary product of an installation range.
struct typNijiKekka {
    int16_t HanType = 0; // library kind + 1
    int16_t HanIndex = 0;
    QString HanYobina;
    std::array<float, 3> HanSize{}; // 1..2
    float HanTan = 0;
    float HanArea = 0;
    float HanCon = 0;
    int16_t ConType = 0;
    int16_t NijiType = 0;
    float FrameW = 0;

    bool operator==(const typNijiKekka&) const = default;
};

// The reaction structure of one installation range (slope range) of a result
// row, with its costs once the result list has priced it.
struct typSettiHanni {
    int16_t Yobi1 = 0;
    int16_t SpanCount = 0;   // rows in the range - 1
    int16_t YokoSpan = 0;    // transverse span count
    double HanLen1 = 0;      // upper overhang / vertical length / plate width / size 1
    double HanLen2 = 0;      // lower overhang / horizontal length / plate thickness / size 2
    float HanB = 0;          // section width (mm; GRASP: plate side, m)
    float HanH = 0;          // section height (mm)
    QString Bars;
    int16_t BarCnt = 0;
    QString Stirrup;
    int16_t StirrupSpc = 0;
    int32_t lngHanniAnc = 0; // costs of the range, written by the result windows
    int32_t lngHanniHan = 0;
    int32_t lngHanniIji = 0;
    int32_t lngHanniSum = 0;
    std::shared_ptr<kovo::CDataDanmenCommon> DanmenCommon;
    std::shared_ptr<kovo::CDataTekkinRange> TekkinRange;
    std::shared_ptr<kovo::CDataStirrupRange> StirrupRange;
    int16_t Type_CalcHaitiLen = 0;
    std::array<float, 3> HaitiLenKeijyou{}; // 1..2
    int16_t DanmenD1 = 0;
    int16_t DanmenD2 = 0;
    QString NijiName;
    std::array<double, 3> HanKankaku{};     // 1..2: s and a of the pattern
    double RestLen = 0;
    int16_t HanniCount = 0;                 // ranges in use
    double YokoLen1 = 0;
    double YokoLen2 = 0;
    typNijiKekka NijiKekka;
    std::vector<int32_t> lngHanniAncList;   // anchor work cost per stage of the range
    double PlateSize = 0;
    double DesignForce = 0;
    float KoalaUnpanValue = 0;
    float KoalaKoubaiValue = 0;
    int16_t KoalaDoshitu = 0;
    float KoalaLen = 0;
};
using SettiHanniArray = std::array<typSettiHanni, kRangeSlots>;

// What the engine asks of the anchor library for one run.
class AutoAnchorLib {
public:
    virtual ~AutoAnchorLib() = default;
    virtual lumo::AncLimit AncLimitGet() = 0;
    virtual int16_t ResErrorNumber() const = 0;
    virtual void setResErrorNumber(int16_t value) = 0;
    // False when the record failed the library's check (the library has
    // shown its message and kept the rows of the calculation before).
    virtual bool ExecCalcA(const lumo::typANCINF& anc, int16_t& selectAncNumType, int16_t& selectType,
                           lumo::CDataCheck& check) = 0;
    virtual int16_t ResultCount() const = 0;
    // Rows 0 .. ResultCount - 1 into rows (sized by the caller).
    virtual void MVkekka(std::vector<lumo::TypKekka>& rows) = 0;
    // The quantity rows of the last calculation (index 1 ..).
    virtual void Joy(std::vector<lumo::typ_Anc>& rows) = 0;
    virtual void ExecCalcAEnd() = 0;
};

// What the engine asks of the reaction-structure library.
class AutoReactionLib {
public:
    virtual ~AutoReactionLib() = default;
    virtual int16_t HanType() const = 0; // the library's kind + 1
    virtual void setHanData(const kovo::typHanInf& rec) = 0;
    virtual kovo::typHanAutoN ExecCalcAN(kovo::typHanInf& han, kovo::typHanAutoN& in, kovo::DataContener& c) = 0;
    virtual kovo::typHanAutoH ExecCalcAH(kovo::typHanInf& han, kovo::typHanAutoH& in, kovo::DataContener& c) = 0;
    virtual kovo::typHanAutoJ ExecCalcAJ(kovo::typHanInf& han, kovo::typHanAutoJ& in, kovo::DataContener& c) = 0;
    virtual kovo::typHanAutoR ExecCalcAR(kovo::typHanInf& han, kovo::typHanAutoR& in, kovo::DataContener& c) = 0;
    virtual kovo::typHanAutoG ExecCalcAG(kovo::typHanInf& han, kovo::typHan2Inf& han2, kovo::typHanAutoG& in) = 0;
    virtual kovo::typHanAuto2 ExecCalcA2(kovo::typHanInf& han, kovo::typHanAuto2& in) = 0;
    virtual void ExecCalcAEnd(kovo::typHanInf& han) = 0;
};

// The values of the pattern being laid out or shown.
struct PatternValues {
    int16_t Dansuu = 0;      // stage count m
    double Kankaku = 0;      // horizontal spacing a (m)
    double Keikaku = 0;      // anchor inclination α (°)
    double TateKankaku = 0;  // vertical spacing s along the slope (m)
};

// A head number the layout puts beside an anchor head ("1" for the highest).
struct HeadLabel {
    section::typZAHYOU head;
    QString text; // the number with one leading blank
};

// What the layout of one pattern reports besides the layout state.
struct LayoutOutcome {
    std::vector<HeadLabel> labels; // in the order of the sorted heads
    bool stageCountShort = false;  // fewer rows laid out than stages: the stage box turns red
};

// The anchor layout of one pattern on the slope (the section, the slope
// ranges and the conditions are bound when the step is made). It appends to
// `state` (cleared by the caller) and sets errNo to 3, 4 or 7 on a layout
// failure; errNo is left alone otherwise.
class AutoLayoutStep {
public:
    virtual ~AutoLayoutStep() = default;
    virtual LayoutOutcome SetAnchorHaichi(const PatternValues& pattern, LayoutState& state, int16_t& errNo) = 0;
};

// What the reaction-structure sizing of one result row reads.
struct HanryokuAutoInput {
    const LayoutState* layout = nullptr;
    double TateKankaku = 0;  // s
    double Kankaku = 0;      // a
    double DesignForce = 0;  // design anchor force of the row (kN), as the window's box shows it
    int16_t KekkaIndex = 0;  // the row's tendon within its pattern (0-based)
};

// The reaction-structure sizing of one result row, by the project's kind.
class AutoHanryokuStep {
public:
    virtual ~AutoHanryokuStep() = default;
    // 0 every range has a structure; 1 does not fit ("張出不可"); 2 no size
    // passes ("規格なし"); other values: the product library's error index.
    virtual int16_t CalcHanryokuAuto(const HanryokuAutoInput& in, double& sakukoukei) = 0;
    virtual SettiHanniArray& SettiHanni() = 0;
    virtual HanSizeArray& HanSizeList() = 0;
    // Forgets the installation ranges of the last sizing: a shown pattern
    // that sizes no structure must not pass those of another pattern on.
    virtual void ClearRecords() = 0;
};

// The defaults: the libraries' entry classes (not owned).
std::unique_ptr<AutoAnchorLib> wrapAnchorLib(lumo::clsAnchor& anchor);
std::unique_ptr<AutoReactionLib> wrapReactionLib(kovo::clsHanryoku& hanryoku);

} // namespace tervan::autodesign
