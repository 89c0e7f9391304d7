#pragma once
// The price record of the cost library: materials, standards, price columns,
// unit prices, extra items and material information, with the last ten
// history lines of its unit-price file. One instance lives in the library
// state (qost::state().priceInfo); every estimator and both editors share it.
//
// Each table is a vector whose element 0 is unused: rows are numbered from 1
// as the look-ups return them, and the row count is size() - 1. A count of 0
// (the empty table) is also the "not loaded" mark of the material table.

#include "cost/records/costmarkers.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace qost {

struct typPRICE_MT {
    int16_t MtCode = 0;
    QString MtName;       // listed by the unit-price editor
    QString MtPrintName;  // material name on cost lines

    bool operator==(const typPRICE_MT&) const = default;
};

struct typPRICE_STDD {
    int16_t MtCode = 0;
    int16_t StddCode1 = 0;
    int16_t StddCode2 = 0;
    QString StddName;
    QString StddPrintName;

    bool operator==(const typPRICE_STDD&) const = default;
};

struct typPRICE_PARTS {
    int16_t MtCode = 0;
    int16_t PartsNo = 0;      // 1-30: the price column the row names
    QString PartsName;        // may end in a footnote mark such as "※1"
    QString PartsPrintName;   // the same without the mark
    QString Unit;

    bool operator==(const typPRICE_PARTS&) const = default;
};

struct typPRICE_UNIT {
    int16_t MtCode = 0;
    int16_t StddCode1 = 0;
    int16_t StddCode2 = 0;
    std::array<int32_t, 31> Price{}; // (1 To 30), yen; -9999999 not set

    bool operator==(const typPRICE_UNIT&) const = default;
};

struct typPRICE_EXTRA {
    int16_t MtCode = 0;
    uint8_t ExtraFlag = 0;
    int16_t ExtraNo = 0;
    QString ExtraName;
    QString ExtraNote;

    bool operator==(const typPRICE_EXTRA&) const = default;
};

struct typPRICE_ZAIINFO {
    uint8_t IsComm = 0;       // 1 the material-wide row (standards 0, 0)
    int16_t MtCode = 0;
    int16_t StddCode1 = 0;
    int16_t StddCode2 = 0;
    std::array<float, 21> Value{}; // (1 To 20); -9E+10 not set

    bool operator==(const typPRICE_ZAIINFO&) const = default;
};

// Six counted tables; a count is size() - 1 of its vector.
struct PriceTables {
    std::vector<typPRICE_MT> Mt = std::vector<typPRICE_MT>(1);
    std::vector<typPRICE_STDD> Stdd = std::vector<typPRICE_STDD>(1);
    std::vector<typPRICE_PARTS> Parts = std::vector<typPRICE_PARTS>(1);
    std::vector<typPRICE_UNIT> Price = std::vector<typPRICE_UNIT>(1);
    std::vector<typPRICE_EXTRA> Extra = std::vector<typPRICE_EXTRA>(1);
    std::vector<typPRICE_ZAIINFO> ZaiInfo = std::vector<typPRICE_ZAIINFO>(1);

    int16_t MtCount() const { return static_cast<int16_t>(Mt.size() - 1); }
    int16_t StddCount() const { return static_cast<int16_t>(Stdd.size() - 1); }
    int16_t PartsCount() const { return static_cast<int16_t>(Parts.size() - 1); }
    int16_t PriceCount() const { return static_cast<int16_t>(Price.size() - 1); }
    int16_t ExtraCount() const { return static_cast<int16_t>(Extra.size() - 1); }
    int16_t ZaiInfoCount() const { return static_cast<int16_t>(ZaiInfo.size() - 1); }

    bool operator==(const PriceTables&) const = default;
};

struct PriceInfoRecord : PriceTables {
    std::array<QString, 10> PriceHistory; // 0 newest
    QString HeaderRead;                   // first item of the unit-price file read last

    bool operator==(const PriceInfoRecord&) const = default;
};

} // namespace qost
