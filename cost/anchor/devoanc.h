#pragma once
// clsDevoAnc: the anchor-work estimator. For every worked stage row it finds
// the rate family of the row's product (standard, NM, SSL/QSA, RSI), builds
// the family's work-item and machine tables, prices the work items from the
// labour-rate and unit-price records of the library and keeps the money and
// construction days per stage and in total. With WithItem set it also writes
// every cost line with its unit-price sheets and, after the last row, one
// summary block over all stages. For the quantity take-off it lists the
// material parts of one anchor per row.
//
// The members are spread over several files by topic:
//   devoanc.cpp          object, conditions, results, row getters, derived values
//   devoanc_run.cpp      the run over the rows (Devo), product code and family
//   devoanc_tables.cpp   work-item and machine tables
//   devoanc_lines.cpp    cost-line helpers, misc expenses, crews, machines,
//                        wear materials, calendar days, plate text
//   devoanc_summary.cpp  the all-stage summary lines
//   devoanc_ranks.cpp    design-force and length ranks
//   devoanc_parts.cpp    whole-anchor and RSI part quantities, material lines
//   devoanc_products.cpp the part-quantity rule of each product code and of
//                        anchor numbers 17 and 18
//   devoanc_list.cpp     the quantity take-off list
//   devoanc_family1/3/5/6.cpp  the four rate families
//
// Array members keep the 1-based numbering of the rows, items, slots and
// machines: element 0 is a spare unless the comment says otherwise.

#include "cost/engine/estimator.h"
#include "cost/files/bugarecord.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace qost {

class clsDevoAnc : public AnchorEstimator {
public:
    clsDevoAnc();

    // --- the estimator interface the driver runs
    // Takes the rows (cleaned in place), the choice and common records and
    // WithItem (0 money and days only, 1 also the cost lines).
    void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows& anc, uint8_t withItem) override;
    // Takes the rows alone: nothing changes when stepNum is 0 or below.
    void SetCondAnc(AncRows& anc, int16_t stepNum);
    // Prices every worked row; always 0 (a failed load leaves the results
    // undefined).
    uint8_t Devo() override;

    int32_t TotalKingaku() const override { return lngTotalKingaku; }
    float TotalDay() const override { return sglTotalDay; }
    // Money and days of costed stage step (1-based); another step raises
    // "subscript out of range".
    int32_t StepKingaku(uint8_t step) const override;
    float StepDay(uint8_t step) const override;
    float sglFreeTyo() const override { return sglFreeTyo_; }

    // Grout mixing: admixture kilograms per m^3 for Neriage bags of cement.
    float GetResultKonwaRyo(float Neriage);
    // Bags of cement per m^3 of grout for the admixture's specific gravity and
    // the water-cement ratio in percent.
    float GetResultCementNeriageRyo(float KonwaHijyuu, int16_t WPerC);
    // Weight (kg) of a square steel plate of side length and thickness (m);
    // -9E10 when either is missing or the weight is not positive.
    float GetAncPlateWeight(float length, float thick);
    // One group of material quantities per row, group k for row k.
    void MakeListAncSuuryou(AncRows& anc, clsSuuryouList& list) override;

protected:
    // Everything below is the estimator's own working state and its steps.
    // It is protected so that the tests can reach single steps through a
    // derived probe.

    // --- row getters of the row being priced
    float GetTd() const;                 // design force in the estimate's unit system
    float GetDigL(int i) const;          // drilled length of soil class i (0-12)
    std::array<float, 13> GetDigLArray() const;
    float GetRSIMansL() const;           // sglRSIMansL in metres
    int16_t GetPullType() const { return usrCurAnc.bytPullType; }
    float GetHorzSpace() const { return usrCurAnc.usrComm.sglHorzSpace; }
    int16_t GetSekouDan() const { return usrCurAnc.usrComm.intSekouDan; }
    double GetAshibaArea() const { return usrCurAnc.AshibaArea; }

    // --- derived row values (in the order the run calls them)
    void SetAncNumR();
    void SetDigType();
    void SetDigLength();
    void SetAncLength();
    void SetFreeLength();
    void SetTendonLength();
    void SetDigFaiKind();

    // --- the run
    void ClearSlots();
    void InitResult();
    int32_t GetSlotKingaku() const;
    float GetSlotDay() const;
    int32_t SumTotalKingaku() const;
    float SumTotalDay() const;
    void SetProductCode();
    void SetDevoKind();
    void DevoFamily();
    // Prepares the row copy i for pricing or listing: count, product, family,
    // drilling type, lengths and diameter class.
    void PrepareRow();

    // --- work-item and machine tables
    void MakeItemTable();
    void MakeItemTable1();
    void MakeItemTable2();
    void MakeItemTable3();
    void MakeItemTable4();
    void MakeItemTable5();
    void MakeItemTable6();
    void SetKikaiIndexes();
    // Sizes the item table for n items (all entries cleared).
    void ResizeItemTable(int n);

    // --- cost-line helpers and miscellaneous expenses
    int32_t AddItemLine(const QString& kikaku, float quantity, int32_t tanka, const QString& bikou,
                        float day, int16_t geo, const QString& name, int16_t geoOverride);
    // The misc line shows the given money: the misc money of the breakdown
    // (GetZappiAmount) or of the stage (GetZappiStepAmount) it closes, so one
    // amount stands in the lines and in the money of the estimate.
    void AddZappiLine(uint8_t level, const typBUGA_ZAPPI& setting, uint8_t kouhi, int32_t money);
    void AddTotalLine(uint8_t level, const QString& tani, float per, const QString& kikaku, uint8_t kouhi);
    int32_t CloseSheet(uint8_t level, const typBUGA_ZAPPI& setting, int32_t money, const QString& tani, float per,
                       const QString& kikaku, uint8_t item);
    int32_t CloseSheetTotal(uint8_t level, const QString& tani, float per, const QString& kikaku);
    int32_t GetZappiAmount(const typBUGA_ZAPPI& setting) const;
    int32_t GetZappiStepAmount(const typBUGA_ZAPPI& setting) const;
    void ClearWorkAmount();
    int32_t SumWorkAmount() const;
    void ClearPartAmount();
    int32_t SumPartAmount() const;
    static QString GetTotalLengthText(float length);
    uint8_t GetTdRank250B() const;

    // --- the all-stage summary
    void MakeAllStepLines();

    // --- ranks
    uint8_t GetTdRank() const;
    uint8_t GetTdRankKumitate() const;
    uint8_t GetTdRank250() const;
    QString GetTdRankName(uint8_t rank) const;
    static uint8_t GetSakukouRank(float length);
    static QString GetSakukouRankName(uint8_t rank);
    static uint8_t GetSakukouRank40(float length);
    static uint8_t GetTendonRank30(float length);

    // --- crews, machines, wear materials, grout kind
    int32_t AddHenseiRoumu(const typBUGA_ROW& crew, const QString& unitText, float perQuantity);
    static uint8_t CheckZappiBase(const typBUGA_ZAPPI& setting, uint8_t lineKind);
    int32_t GetSonmoTanka(uint8_t soil, const typBUGA_TABLE& table, float factor);
    static QString GetKikaiTani(int16_t priceKind);
    void AddKikaiLines(uint8_t last, const std::vector<int16_t>& machines, const std::vector<float>& quantities);
    int32_t GetKikaiDayKingaku(uint8_t last, const std::vector<int16_t>& machines,
                               const std::vector<float>& quantities);
    int32_t GetKikaiUnitKingaku(uint8_t last, const std::vector<int16_t>& machines,
                                const std::vector<float>& quantities, const QString& tani, int16_t perCount);
    uint8_t GetPourKind() const;

    // --- calendar days and plate text
    float GetItemCalendarDay(float quantity, float dayRate) const;
    QString GetAncPlateSizeText() const;

    // --- parts of the anchor products
    int32_t AddAncPartsLines();
    void GetAncPartsSuuryou(uint8_t part, QString& kikaku, QString& bikou, float& quantity) const;
    // The rule of one product code (1-4, 6-16, 19-25, 30, 32); -9E10 for parts
    // a rule does not list.
    void GetPartsSuuryouOfProduct(uint8_t code, uint8_t part, QString& kikaku, QString& bikou,
                                  float& quantity) const;
    void GetNMPartsSuuryou(uint8_t part, QString& kikaku, QString& bikou, float& quantity) const;
    void GetAFRPPartsSuuryou(uint8_t part, QString& kikaku, QString& bikou, float& quantity) const;
    QString GetTeityakuTypeName() const;
    // A value of the product's common (C) or per-standard (S) material
    // information, k 1-20; -9E10 without that row.
    float InfoComm(int k) const;
    float InfoStdd(int k) const;
    float GetAncPartSuryouRSIFU(uint8_t part, QString& kikaku) const;
    float GetAncPartSuryouRSIKS(uint8_t part, QString& kikaku) const;
    // The whole-anchor rules of the family-5 products.
    struct PartArrays {
        std::vector<float> quantity;
        std::vector<QString> kikaku;
        std::vector<QString> bikou;
        void resize(std::size_t n);
    };
    void SetAncPartsSuryouQSA(PartArrays& parts) const;
    void SetAncPartsSuryouSSL(PartArrays& parts) const;
    void SetAncPartsSuryouSSLM(PartArrays& parts) const;
    void SetAncPartsSuryouSSLP(PartArrays& parts) const;
    // The whole-anchor rule of intNo 5, 70, 71 or 89; false for another anchor.
    bool SetAncPartsSuryouA5(PartArrays& parts) const;
    // "□side×tthickness" in mm, the plate text of the family-5 parts.
    QString plateText() const;
    int32_t AddZairyouAmtRSI();
    int32_t AddZairyouAmtSSL();

    // --- quantity list
    void MakeCollectAncSuuryou(clsSuuryouCollect& group);

    // --- rate family 1 (standard)
    void DevoA1();
    uint8_t AddSakukouA1(uint8_t soil);
    void AddTendonA1();
    uint8_t AddTyuunyuuA1(uint8_t soil);
    void AddKintyouA1();
    void AddIsetuA1();
    void AddAshibaA1();
    void AddZairyouA1();
    int32_t GetTankaSakukouA1(uint8_t soil);
    int32_t GetTankaTendonA1();
    int32_t GetTankaTyuunyuuA1();
    int32_t GetTankaKintyouA1();
    int32_t GetTankaIsetuA1();
    int32_t GetTankaAshibaA1();
    float RoumuSakukouA1(uint8_t soil, int16_t mode);
    float RoumuTendonA1(int16_t mode);
    float RoumuTyuunyuuA1(int16_t mode);
    float RoumuKintyouA1(int16_t mode);
    float RoumuIsetuA1(int16_t mode);
    float RoumuAshibaA1(int16_t mode);
    float GetTendonBugaA1() const;

    // --- rate family 3 (NM)
    void DevoNM();
    uint8_t AddSakukouNM(uint8_t soil);
    uint8_t AddTyuunyuuNM(uint8_t soil);
    void AddIsetuNM();
    void AddKoujouKumitateNM();
    void AddGenbaKumitateNM();
    void AddSounyuuNM();
    void AddKintyouNM();
    void AddToubuNM();
    int32_t GetTankaSakukouNM(uint8_t soil);
    int32_t GetTankaTyuunyuuNM();
    int32_t GetTankaIsetuNM();
    int32_t GetTankaKoujouKumitateNM();
    int32_t GetTankaGenbaKumitateNM();
    int32_t GetTankaSounyuuNM();
    int32_t GetTankaKintyouNM();
    int32_t GetTankaToubuNM();
    int32_t GetZairyouTankaNM(uint8_t group);
    uint8_t GetTdRankNM() const;
    uint8_t GetTdRankHeadNM() const;
    QString GetTdRankNMName(uint8_t rank) const;
    QString GetTdRankHeadNMName(uint8_t rank) const;
    static QString GetTendonRank30Name(uint8_t rank);

    // --- rate family 5 (SSL and QSA)
    void DevoA5();
    uint8_t AddSakukouA5(uint8_t soil);
    uint8_t AddBitKoukanA5();
    uint8_t AddKakukouA5(uint8_t soil);
    void AddSounyuuA5();
    void AddKakukeiA5();
    void AddTyuunyuuA5();
    void AddKintyouA5();
    void AddIsetuA5();
    void AddAshibaA5();
    void AddZairyouA5();
    int32_t GetTankaSakukouA5(uint8_t soil);
    int32_t GetTankaBitKoukanA5();
    int32_t GetTankaKakukouA5(uint8_t soil);
    int32_t GetTankaSounyuuA5();
    int32_t GetTankaKakukeiA5();
    int32_t GetTankaTyuunyuuA5();
    int32_t GetTankaKintyouA5();
    int32_t GetTankaIsetuA5();
    int32_t GetTankaAshibaA5();
    float RoumuSakukouA5(uint8_t soil, int16_t mode);
    float RoumuBitKoukanA5(int16_t mode);
    float RoumuKakukouA5(uint8_t soil, int16_t mode);
    float RoumuSounyuuA5(int16_t mode);
    float RoumuKakukeiA5(int16_t mode);
    float RoumuTyuunyuuA5(int16_t mode);
    float RoumuKintyouA5(int16_t mode);
    float RoumuIsetuA5(int16_t mode);
    float RoumuAshibaA5(int16_t mode);
    void KikaiSakukouA5(uint8_t soil);
    void KikaiBitKoukanA5();
    void KikaiKakukouA5(uint8_t soil);
    void KikaiKakukeiA5();
    void KikaiIsetuA5();
    void KikaiAshibaA5();
    void ZairyouSakukouA5(uint8_t soil);
    void ZairyouKakukouA5(uint8_t soil);
    void ZairyouTyuunyuuA5();
    int32_t GetSonmoKakukouA5(uint8_t soil);
    float GetBitKoukanDays() const;
    uint8_t GetTdRankA5() const;
    QString GetTdRankNameA5(uint8_t rank) const;
    void GetKakukouType(uint8_t& type) const;
    void GetKakukouLength(float& length) const;
    void GetKakukouKei(float& diameter) const;
    int32_t GetTankaTyuunyuuZairyou();

    // --- rate family 6 (RSI)
    void DevoRSI();
    uint8_t AddSakukouRSI(uint8_t soil);
    uint8_t AddTyuunyuuRSI(uint8_t soil);
    void AddInjectionRSI();
    void AddRepeatPourRSI();
    void AddTendonRSI();
    void AddKintyouRSI();
    void AddIsetuRSI();
    void AddAshibaRSI();
    void AddZairyouRSI();
    int32_t GetTankaSakukouRSI(uint8_t soil);
    int32_t GetTankaTyuunyuuRSI();
    int32_t GetTankaInjectionRSI();
    int32_t GetTankaRepeatPourRSI();
    int32_t GetTankaTendonRSI();
    int32_t GetTankaKintyouRSI();
    int32_t GetTankaIsetuRSI();
    int32_t GetTankaAshibaRSI();
    float RoumuSakukouRSI(uint8_t soil, int16_t mode);
    float RoumuTyuunyuuRSI(int16_t mode);
    float RoumuInjectionRSI(int16_t mode);
    float RoumuRepeatPourRSI(int16_t mode);
    float RoumuTendonRSI(int16_t mode);
    float RoumuKintyouRSI(int16_t mode);
    float RoumuIsetuRSI(int16_t mode);
    float RoumuAshibaRSI(int16_t mode);
    float GetTendonBugaRSI() const;

    // --- the working state
    AncRows usrAnc;                       // (1 To intStepNum), cleaned rows
    typCOND_ANC usrCurAnc;                // the row being priced
    uint8_t bytProductCode = 0;
    uint8_t bytDigFaiKind = 0;            // 0-6
    int16_t intDigFaiSize = -1;           // mm, -1 for class 0
    uint8_t bytDigType = 0;               // 0 single tube, 1 double tube
    float sglDigLSoil = 0;                // soil classes 2-10
    float sglDigL = 0;                    // soil classes 0-10
    float sglDigL2 = 0;
    float sglAncL = 0;
    float sglTendonL = 0;
    int16_t intStepNum = -1;
    float sglAncNumR = 0;
    float sglFreeTyo_ = 0;

    // Machine table (1 To machine count).
    std::vector<int16_t> intKikaiMtIdx;
    std::vector<int16_t> intKikaiStddIdx;
    std::vector<int16_t> intKikaiPriceKind;
    std::vector<int16_t> intKikaiPriceIdx;

    std::array<uint8_t, 15> bytTradeFlag{};   // trades 0-14
    std::array<uint8_t, 12> bytPartFlag{};    // wear parts 0-11

    // Work-item table (1 To item count).
    std::vector<QString> strItemName;
    std::vector<QString> strItemTani;
    std::vector<int16_t> intItemPer;
    std::vector<uint8_t> bytSoilSplit;
    std::vector<uint8_t> bytVariantSplit;
    std::vector<int16_t> intSumKind;
    std::vector<uint8_t> bytItemSlot;     // family 5: item to money slot
    uint8_t bytCurItem = 0;

    std::array<int32_t, 41> lngSlotKingaku{};  // slots 1-40
    std::array<float, 41> sglSlotDay{};        // slots 1-40
    // Amounts of the current work item by cost kind, and of the sub-lines of
    // one sub-sheet. Entries 0-31 all count: the machine, wear-part and
    // anchor-part helpers write index 0.
    std::array<int32_t, 32> lngWorkAmt{};
    std::array<int32_t, 32> lngPartAmt{};

    std::vector<int32_t> lngStepKingaku;  // (1 To intStepNum)
    int32_t lngTotalKingaku = 0;
    std::vector<float> sglStepDay;        // (1 To intStepNum)
    float sglTotalDay = 0;
    float sglSumAncL = 0;

    // --- work-item steps that the rate families share (devoanc_familyitems.cpp)
    // Starts work item `item`: current item, detail amounts cleared.
    void BeginFamilyItem(uint8_t item);
    // As BeginFamilyItem for an item per soil class; false (nothing started)
    // when the row has no drilling length in that class.
    bool BeginSoilItem(uint8_t item, uint8_t soil);
    // The item line of the current item and its money and day slot.
    void PutFamilyItem(uint8_t slot, const QString& kikaku, float quantity, int32_t tanka, const QString& remark,
                       float day, int16_t soil, int16_t classOverride);
    // Drilling and grouting of a soil class in the slots of families 1 and 6.
    void PutDrillingItem(uint8_t soil, int32_t tanka, float day);
    void PutGroutingItem(const typBUGA_WORK03& pour, uint8_t soil, int32_t tanka, float day);
    // Closes the current item's unit-price sheet with the misc expense of z
    // and returns the unit price for the per-quantity.
    int32_t CloseFamilySheet(const typBUGA_ZAPPI& z, float per, const QString& kikaku);
    // Sheets and labour lines of one block of the labour-rate record.
    int32_t DrillingTanka(const typBUGA_WORK01& dig, uint8_t soil);
    float DrillingLabour(const typBUGA_WORK01& dig, uint8_t soil, int16_t mode);
    int32_t GroutingTanka(const typBUGA_WORK03& pour);
    float GroutingLabour(const typBUGA_WORK03& pour, int16_t mode);
    float TensioningLabour(const typBUGA_WORK04& fix, int16_t mode);
    float RelocationLabour(const typBUGA_WORK05& move, int16_t mode);
    int32_t RelocationMachine(const typBUGA_WORK05& move, int16_t machine);
    float ScaffoldLabour(const typBUGA_WORK06& ashiba, int16_t mode);
    int32_t ScaffoldMachine(const typBUGA_WORK06& ashiba, int16_t machine);
    // Quantity and remark of the relocation and scaffolding items.
    float RelocationCount() const;
    QString RelocationRemark() const;
    float ScaffoldCount() const;
    QString ScaffoldRemark() const;
};

} // namespace qost
