#pragma once
// clsDevoFrame: the estimator of the reaction structures on the slope face
// (cast-in-place and sprayed frames, blocks, slabs, precast frames and
// pressure plates). For every worked structure row it takes the estimate
// kind (7-27) of the row's product type, lays out the kind's work items,
// points the base at the row's product in the unit-price record and prices
// the items from the labour-rate record (labour, machine, material, misc
// expense, patent fee, back-fill). Money and days are kept per work item and
// summed per row and over all rows; with lines (WithItem 1) the priced
// breakdown is written as cost lines, and after the last row the work items
// are rolled up over all rows.
//
// The work is split over several source files by topic: the driver
// (devoframe.cpp), the work-item table (devoframe_table.cpp), the shared line
// builders (devoframe_lines.cpp), the roll-up (devoframe_rollup.cpp) and one
// file per family of structures.

#include "cost/engine/estimator.h"
#include "cost/files/bugarecord.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace qost {

class clsDevoFrame : public FrameEstimator {
public:
    clsDevoFrame();

    // --- public results (the public variables of the class)
    float sglFrameSuryo_ = kSglUnset;     // sum of the frame quantities of the costed rows
    int32_t lngKingakuIn_ = kLngUnset;    // money of the last costed row's own extra line
    int32_t lngKingakuKobari_ = 0;        // no routine computes it: reads 0

    // --- FrameEstimator
    // Takes the rows (normalised in place in the caller's array), the choices
    // and the common data; withItem 1 keeps every cost line.
    void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, FrameRows& frame, uint8_t withItem) override;
    // Runs the estimate; always 0.
    uint8_t Devo() override;
    int32_t TotalKingaku() const override { return lngTotalKingaku; }
    float TotalDay() const override { return sglTotalDay; }
    // Money and days of the step-th costed row; a step outside 1 .. rows
    // raises "subscript out of range".
    int32_t StepKingaku(uint8_t step) const override;
    float StepDay(uint8_t step) const override;
    int32_t lngKingakuKobari() const override { return lngKingakuKobari_; }
    int32_t lngKingakuIn() const override { return lngKingakuIn_; }
    float sglFrameSuryo() const override { return sglFrameSuryo_; }

    // The stage given to the lines that follow.
    void clsDevoBase_CurStep(uint8_t stage) { base_.curstep(stage); }
    // intStdd1 of the current row.
    int16_t Stdd1() const { return usrCurFrame.intStdd1; }
    // Formwork area of a cross block: (tate - yoko) x 2 x takasa + tate x yoko;
    // -9E10 when any argument is -9E10.
    float GetJujiWakuArea(float tate, float yoko, float takasa) const;

private:
    friend struct DevoFrameProbe; // the tests' window on the private steps

    using Slots = std::array<int32_t, 51>;   // (1 To 50)
    using DaySlots = std::array<float, 51>;  // (1 To 50)
    using Grid = std::array<float, 4>;       // (Lv, k, Lh, m) or (Xv, J, Kh, Y)

    // ===== driver (devoframe.cpp)
    void SetFrameRows(FrameRows& frame, int16_t count);
    static void NormalizeFrameRow(typCOND_FRAME& row);
    void RoundAncNum();
    void SetPriceMtCode();
    void DispatchKind();

    // Row accessors of the current row.
    int16_t intNo() const { return usrCurFrame.intNo; }
    int16_t intStdd1() const { return usrCurFrame.intStdd1; }
    int16_t intStdd2() const { return usrCurFrame.intStdd2; }
    float sglRowNum() const { return usrCurFrame.sglRowNum; }
    float sglColNum() const { return usrCurFrame.sglColNum; }
    float intSpanNum() const { return static_cast<float>(usrCurFrame.usrMainSize.intSpanNum); }
    float sglSpanL1() const { return usrCurFrame.usrMainSize.sglSpanL1; }
    float sglSpanL2() const { return usrCurFrame.usrMainSize.sglSpanL2; }
    float sglTopHari1() const { return usrCurFrame.usrMainSize.sglTopHari1; }
    float sglTopHari2() const { return usrCurFrame.usrMainSize.sglTopHari2; }
    float sglBtmHari1() const { return usrCurFrame.usrMainSize.sglBtmHari1; }
    float sglBtmHari2() const { return usrCurFrame.usrMainSize.sglBtmHari2; }
    float sglWidth() const { return usrCurFrame.usrMainSize.sglWidth; }
    float sglHeight() const { return usrCurFrame.usrMainSize.sglHeight; }
    float sglTanbuAtu() const { return usrCurFrame.usrMainSize.sglTanbuAtu; }
    float sglVert() const { return usrCurFrame.usrMainSize.sglVert; }
    float sglHorz() const { return usrCurFrame.usrMainSize.sglHorz; }
    float sglBP_t() const { return usrCurFrame.usrMainSize.sglBP_t; }
    float intGRASPTekkin() const { return static_cast<float>(usrCurFrame.usrMainSize.intGRASPTekkin); }
    float sglChildWidth() const { return usrCurFrame.usrChildSize.sglWidth; }
    float sglChildHeight() const { return usrCurFrame.usrChildSize.sglHeight; }
    float sglChildSetWidth() const { return usrCurFrame.sglChildSetWidth; }
    uint8_t bytIsWork() const { return usrCurFrame.usrComm.bytIsWork; }
    float sglAncNum() const { return usrCurFrame.usrComm.sglAncNum; }
    float sglHorzSpace() const { return usrCurFrame.usrComm.sglHorzSpace; }
    float sglVertSpace() const { return usrCurFrame.usrComm.sglVertSpace; }
    const QString& strNameIn() const { return usrCurFrame.strNameIn; }
    const QString& strKikakuIn() const { return usrCurFrame.strKikakuIn; }
    const QString& strTaniIn() const { return usrCurFrame.strTaniIn; }
    float sglSuryoIn() const { return usrCurFrame.sglSuryoIn; }
    int32_t lngTankaIn() const { return usrCurFrame.lngTankaIn; }
    int32_t lngKingakuInRow() const { return usrCurFrame.lngKingakuIn; }
    const QString& strBikouIn() const { return usrCurFrame.strBikouIn; }
    int16_t intKoalaDoshitu() const { return usrCurFrame.intKoalaDoshitu; }
    float sngKoalaUnpan() const { return usrCurFrame.sngKoalaUnpan; }
    float sngKoalaKoubai() const { return usrCurFrame.sngKoalaKoubai; }
    float sngKoalaKimenMenseki() const { return usrCurFrame.sngKoalaKimenMenseki; }
    float sngPlateW() const { return usrCurFrame.sngPlateW; }
    int16_t intJointDevo() const { return usrCurFrame.intJointDevo; }
    float sngSheetMenseki() const { return usrCurFrame.sngSheetMenseki; }
    bool IsAPLSheetDevo() const { return usrCurFrame.IsAPLSheetDevo; }
    bool IsUragome() const { return usrCurFrame.IsUragome; }
    int16_t UragomeRitu() const { return usrCurFrame.UragomeRitu; }
    int16_t MortarH() const { return usrCurFrame.MortarH; }
    int32_t UragomeSize(int i) const { return usrCurFrame.UragomeSize.at(static_cast<std::size_t>(i)); }
    int32_t UragomeTanka(int i) const { return usrCurFrame.UragomeTanka.at(static_cast<std::size_t>(i)); }
    int16_t UragomeTankaType() const { return usrCurFrame.UragomeTankaType; }
    float UragomeDayConstruct(int i) const { return usrCurFrame.UragomeDayConstruct.at(static_cast<std::size_t>(i)); }
    int16_t MortarHIndex() const { return usrCurFrame.MortarHIndex; }
    double GRASP_c() const { return usrCurFrame.GRASP_c; }
    // entry SI of sglTd; another unit system raises "subscript out of range".
    float GetTd() const;
    // The larger side of the product (spans for types 1, 2, 5, plan sides
    // otherwise); the second of a tie; -9E10 when either is -9E10.
    float GetMaxSize() const;
    // Day rate of the own extra line: 1 / sglDayIn at 0.001; -9E10 for 0 or -9E10.
    float GetDayRateIn() const;

    // ===== work-item table (devoframe_table.cpp)
    void MakeItemTable();
    void SetRoumuUse(uint8_t r0, uint8_t r1, uint8_t r2, uint8_t r3, uint8_t r4, uint8_t r5, uint8_t r6,
                     uint8_t r7, uint8_t r8, uint8_t r9, uint8_t r10, uint8_t r11, uint8_t r12);
    void SetKikaiTable();

    // ===== work lines, rate look-ups, misc expense, days, sums (devoframe_lines.cpp)
    void AddInputItem(uint8_t n);
    void AddItemLine(const QString& kikaku, float quantity, int32_t tanka, int32_t kingaku, const QString& bikou,
                     float dayRate, int16_t geo);
    void AddProductLine(uint8_t zappi, float quantity, uint8_t n);
    int32_t AddRoumuLines(const typBUGA_ROW& crew, const QString& unit, float output);
    int32_t AddRoumuLinesDiv(const typBUGA_ROW& crew, float& divisor, const QString& unit, float output);
    static QString GetKikaiTani(int16_t code);
    int32_t AddKikaiLines(uint8_t last, const std::vector<int16_t>& machines, const std::vector<float>& quantities,
                          const QString& unit, float output);
    int32_t AddPartsLines(uint8_t last, const std::vector<uint8_t>& parts, const QString& unit);
    float GetPartsSuryo(uint8_t p);
    void AddConcreteLine(const typBUGA_WORK10& table, float factor);
    uint8_t GetConcreteKind() const;
    void AddGoukeiLine(uint8_t level, const QString& unit, float quantity, const QString& kikaku, uint8_t tag);
    void AddSyoukeiLine(uint8_t level, const QString& unit, float quantity, const QString& kikaku, uint8_t tag);
    int32_t AddGoukeiTanka(uint8_t level, const QString& unit, float quantity, const QString& kikaku);
    void AddItemGoukei(uint8_t level, const QString& unit, float quantity, const QString& kikaku, uint8_t tag,
                       int32_t& tanka);
    // The misc line shows the given money: the misc money of the breakdown
    // or stage it closes (GetZappiKingaku / GetZappiKingakuItem), so one
    // amount stands in the lines and in the money of the estimate.
    void AddZappiLine(uint8_t level, const typBUGA_ZAPPI& setting, uint8_t tag, const QString& name, int32_t money);
    int32_t AddZappiGoukei(uint8_t level, const typBUGA_ZAPPI& setting, int32_t money, const QString& unit,
                           float quantity, const QString& kikaku, uint8_t tag);
    int32_t AddZappiSyoukei(uint8_t level, const typBUGA_ZAPPI& setting, int32_t money, const QString& unit,
                            float quantity, const QString& kikaku, uint8_t tag);
    // Misc-expense money of the breakdown being built / of the stage, whole
    // yen; -9999999 when there is no rate or the base is undefined.
    int32_t GetZappiKingaku(const typBUGA_ZAPPI& setting) const;
    int32_t GetZappiKingakuItem(const typBUGA_ZAPPI& setting) const;
    void AddUragomeItem(const typBUGA_ZAPPI& setting, uint8_t m, uint8_t s, uint8_t b, uint8_t t);
    int32_t GetUragomeTanka(QString& sizeText, QString& kikakuText) const;
    float GetUragomeDay() const;
    float GetItemDay(float quantity, float dayRate) const;
    static float GetClassDay(float quantity, float dayRate);
    static float GetDayRate(float output);
    void ClearItemKingaku();
    void ClearKindKingaku();
    void ClearClassKingaku();
    int32_t SumItemKingaku() const;
    int32_t SumKindKingaku() const;
    int32_t SumClassKingaku() const;
    float SumItemDay() const;
    float SumKindDay() const;
    void InitStepKingaku();
    int32_t SumStepKingaku() const;
    float SumStepDay() const;
    float SumFrameSuryo() const;

    // ===== roll-up (devoframe_rollup.cpp)
    void MakeGeneLines();
    void MakeGeneLinesKei();
    static uint8_t GetInputItemNo(uint8_t kind);

    // ===== cast-in-place and sprayed frames, kinds 7 and 8 (devoframe_cast.cpp)
    void DevoGenbaWaku();
    void AddGenbaWaku(Grid& grid);
    void AddGenbaKobari(Grid& grid);
    int32_t GetGenbaWakuTanka(const typBUGA_HBLOCK& block, float length, float formArea, float width, float height);
    void AddGenbaPartsLine(uint8_t part, float& quantity, float output);
    float GetWakuLength10m(Grid& grid) const;
    float GetWakuLengthCell(Grid& grid) const;
    float GetKobariLength(const Grid& grid, Grid& child) const;
    static float GetWakuFormArea(float length, float countA, float countB, float width, float height, float product);
    void DevoFukitukeWaku();
    void AddFukitukeWaku(Grid& grid);
    void AddFukitukeKobari(Grid& grid);
    float GetFukitukeDayRate(float height) const;
    static int16_t GetFukitukeSizeIndex(float sizeMm);
    // Build-up of concrete, formwork and rebar of volume and formwork area
    // per unit, closed by its total line in the given unit; the unit price.
    int32_t BuildUpTanka(const typBUGA_HBLOCK& block, float volume, float formPerUnit, const QString& unit);
    // Frame length by the unit selection (per 10 m or per grid cell).
    float GetWakuLength(Grid& grid) const;
    // Family tail of kinds 7-14 and 27: own line, stage misc expense,
    // back-fill, total.
    void AddFrameTail(const typBUGA_ZAPPI& setting, uint8_t inputItem);
    // "height×width" in whole millimetres; empty unless both are given.
    static QString SectionKikaku(float height, float width);

    // ===== cross blocks, flat blocks, continuous plates, kinds 9-11 (devoframe_blocks.cpp)
    void DevoJujiBlock();
    void AddJujiBlock();
    int32_t GetJujiBlockTanka();
    void DevoHeibanBlock();
    void AddHeibanBlock();
    int32_t GetHeibanBlockTanka();
    void DevoRenzokuBan();
    void AddRenzokuBan();
    int32_t GetRenzokuBanTanka(float vertExtent, float horzExtent);

    // ===== PC frames, PUC pressure plates, Fit frames, kinds 12-14 (devoframe_pc.cpp)
    void DevoPCFrame();
    void DevoPUCPlate();
    void DevoFitFrame();
    // Item 1 of kinds 12-14: the crew and the crane of one day for the days
    // one plate takes (daily count `output` of the table, corrected by
    // factor), with the Fit frame's fittings where withParts; one plate per
    // anchor.
    void AddPlateSuetuke(const typBUGA_WORK10& work, int output, float factor, bool withParts);
    void AddPCFramePatent(const typBUGA_HPRECAST& block);
    void AddPUCPlatePatent(const typBUGA_HPRECAST& block);
    void AddFitFrameZairyo();
    void AddFitFrameConcrete();
    int32_t GetFitFrameConcreteTanka();
    void AddProductItem2();
    void AddProductItem3();
    uint8_t GetSetCorrClass() const;

    // ===== FFU pressure plates, kind 17 (devoframe_ffu.cpp)
    void DevoFFU();
    void AddFFUItem();
    int32_t GetFFUTanka();
    float AddFFURoumu(int16_t flag);
    void AddFFUKikai();
    void AddFFUZairyou();
    uint8_t GetFFUSizeClass() const;

    // ===== GRASP pressure plates, kind 18 (devoframe_grasp.cpp)
    void DevoGrasp();
    int32_t GetGraspZairyouTanka(uint8_t part);
    float GetPartsSuryoGRASP(uint8_t p);

    // ===== plates and frames priced by one installation item, kinds 19, 21,
    // 22, 24-26 (devoframe_single.cpp)
    void DevoMetalFrame();
    void AddMetalFrameSuetuke();
    int32_t GetMetalFrameSuetukeTanka();
    float AddMetalFrameRoumu(int16_t flag);
    void AddMetalFrameKikai();
    float GetMetalFrameDayRate(float output);
    void DevoACRFrame();
    void AddACRFrameSuetuke();
    int32_t GetACRFrameSuetukeTanka();
    float AddACRFrameRoumu(int16_t flag);
    void AddACRFrameKikai();
    float GetACRFrameDayRate(float output);
    uint8_t GetACRFrameOutputIndex();
    void DevoGETPlate();
    void AddGETPlateSuetuke();
    int32_t GetGETPlateSuetukeTanka();
    float AddGETPlateRoumu(int16_t flag);
    void AddGETPlateKikai();
    float GetGETPlateDayRate(float output);
    void DevoRCBlock();
    void AddRCBlockSuetuke();
    int32_t GetRCBlockSuetukeTanka();
    float AddRCBlockRoumu(int16_t flag);
    void AddRCBlockKikai();
    float GetRCBlockDayRate(float output);
    uint8_t GetRCBlockOutputIndex();
    void DevoKITPlate();
    void AddKITPlateSuetuke();
    int32_t GetKITPlateSuetukeTanka();
    float AddKITPlateRoumu(int16_t flag);
    void AddKITPlateKikai();
    float GetKITPlateDayRate(float output);
    float GetKITPlateOutput();
    void DevoDSPlate();
    void AddDSPlateSuetuke();
    int32_t GetDSPlateSuetukeTanka();
    float AddDSPlateRoumu(int16_t flag);
    void AddDSPlateKikai();
    float GetDSPlateDayRate(float output);
    float GetDSPlateOutput();

    // ===== Koala pressure plate, kind 23 (devoframe_koala.cpp)
    void DevoKoalaPlate();
    void AddKoalaPlateSuetuke(const typBUGA_WORK10& table);
    int32_t GetKoalaPlateSuetukeTanka(const typBUGA_WORK10& table, const QString& remarks);
    float AddKoalaPlateRoumu(const typBUGA_WORK10& table, const QString& remarks, int16_t flag);
    void AddKoalaPlateKikai(const typBUGA_WORK10& table);
    uint8_t GetKoalaPlateOutputIndex();
    float GetKoalaPlateDays(float output);
    void AddKoalaKimenSeikei(const typBUGA_WORK10& table);
    int32_t GetKoalaKimenSeikeiTanka(const typBUGA_WORK10& table, const QString& soilText);
    void AddKoalaKimenRoumu(const typBUGA_WORK10& table, const QString& soilText);

    // ===== anchor panel, kind 27 (devoframe_panel.cpp)
    void DevoAnchorPanel();
    // Item `item` of the panel: the crew of one `unit` (the workers set by
    // SetRoumuUse), then the item's own line by second; closed per the
    // table's unit quantity, quantity units at the days of output.
    void AddPanelItem(uint8_t item, const typBUGA_WORK10& table, const QString& unit, float quantity, float output,
                      const std::function<void()>& second);

    // ===== data model
    std::vector<float> sglStepFrameSuryo;   // (1 To n)
    float sglRowFrameSuryo = 0;             // frame quantity of the row being costed
    uint8_t bytPriceMtCode = 0;             // price-material code of the current row
    FrameRows usrFrame;                     // (1 To intFrameNum), normalised copies
    typCOND_FRAME usrCurFrame;              // the row being costed
    int16_t intFrameNum = 0;
    float sglAncNumR = 0;                   // anchors of the row at 0.01
    std::vector<int16_t> intKikaiMtIndex;    // (1 To m2) machine table
    std::vector<int16_t> intKikaiStddIndex;
    std::vector<int16_t> intKikaiTaniCode;
    std::vector<int16_t> intKikaiPriceIndex;
    std::array<int16_t, 15> intRoumuUse{};    // (0 To 14)
    std::array<int16_t, 15> intRoumuUseDiv{}; // (0 To 14)
    std::vector<QString> strItemName;        // (1 To m) work-item table
    std::vector<QString> strItemTani;
    std::vector<int16_t> intItemTankaSuryo;
    uint8_t bytCurItem = 0;
    std::vector<int16_t> intItemGeneKind;
    Slots lngItemKingaku{};
    Slots lngKindKingaku{};
    DaySlots sglKindDay{};
    Slots lngClassKingaku{};
    std::vector<int32_t> lngStepKingaku;     // (1 To n)
    int32_t lngTotalKingaku = 0;
    DaySlots sglItemDay{};
    std::vector<float> sglStepDay;           // (1 To n)
    float sglTotalDay = 0;

    // ===== installation items shared by the precast and product families
    // (devoframe_single.cpp), used by kinds 12-14, 17, 19, 21-27
    // Entry k of a rate table's output list; -9E10 when the list has no such
    // entry, so that a missing rate makes the item undefined.
    static float RateOutput(const typBUGA_WORK10& table, int k);
    // Days per plate from a daily count and a correction factor: 1 / ((1 + f)
    // x count); -9E10 when either is -9E10 or the product is not positive.
    static float GetSetDayRate(float output, float factor);
    // The labour line of an installation breakdown: the crew of one day for
    // dayRate days, breakdown slot 1.
    void AddSetRoumuLine(const typBUGA_ZAPPI& misc, const typBUGA_ROW& crew, float dayRate, const QString& remarks);
    // The machine line of an installation breakdown: machine 1 of the kind for
    // dayRate days, breakdown slot 2.
    void AddSetKikaiLine(const typBUGA_ZAPPI& misc, float dayRate, const QString& name);
    // Misc expense and total of a breakdown of table, breakdown slot 4; the
    // unit price per the current item's unit quantity.
    int32_t CloseSetTanka(const typBUGA_WORK10& table, const QString& kikaku);
    // A breakdown line of kind 1 (labour), 2 (machine) or 3 (material) under
    // the table's misc expense: quantity units of money each, slot kind.
    void AddUnitLine(const typBUGA_WORK10& table, uint8_t kind, const QString& name, const QString& unit,
                     float quantity, int32_t money);
    // The work-item line of the current item for quantity q; its money and days.
    void AddSetItemLine(const QString& kikaku, float quantity, int32_t tanka, const QString& remarks, float dayRate);
    // Unit quantity of work item k of the table; 0 when the table has no item k.
    int16_t ItemTankaSuryo(uint8_t k) const;
};

} // namespace qost
