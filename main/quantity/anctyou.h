#pragma once
// Anchor types of the quantity take-off: how many anchors of one length
// make-up the work has, the thickness the anchor passes above the drilled
// hole, and the drilled length in each of the five soil classes
// (1 粘性土・砂質土, 2 レキ質土, 3 玉石混り土, 4 軟岩, 5 硬岩).
//
// Unset values are their markers: a count -32768, a length -1E+308.
// The soil-class lengths are a value (copying an item copies them); every
// change goes through SetSakukouList.
//
// File form of one type: AncName, AncHonsuu, HanPlateAtusa, the number of
// soil-class lengths (Integer, always 5 when written), the lengths, Bikou.
// Grout is not stored. The list: its count as a Long, then each type.

#include "common/io/binaryio.h"
#include "common/vb/vbnum.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tervan {

namespace quantity {

inline constexpr int SoilClassCount = 5;

class CDataAncTyouItem {
public:
    CDataAncTyouItem() { InitData(); }

    void InitData();
    // Takes every field of src, the soil-class lengths included.
    void Copy(const CDataAncTyouItem& src);

    // Puts value at soil class k (1..5) and rounds every other length to
    // 0.001 m (halves away from zero); unset lengths stay unset. A k outside
    // 1..5 only rounds.
    void SetSakukouList(double value, int16_t k);
    const std::array<double, SoilClassCount>& SakukouList() const { return sakukou_; }
    // Replaces the lengths as a whole (class 1 first).
    void setSakukouList(const std::array<double, SoilClassCount>& lengths) { sakukou_ = lengths; }

    // Drilling length: sum of the set lengths; unset when none is set.
    double SakukouTyou() const;
    // Anchor length: 0 when the thickness is unset, else drilling length + thickness.
    double AnchorTyou() const;
    // Total (tendon) length for a tension allowance a (m). Raises Overflow when
    // the sum leaves the Double range (two unset values).
    double TendonTyou(double allowance) const;
    // AncName, or "L=" + anchor length as "0.000" + "m" when the name is empty.
    QString GetAncName() const;

    // Minimal bytes of one type in the file (empty texts, no lengths).
    static constexpr int MinFileBytes = 2 + 2 + 8 + 2 + 2;
    void write(vbio::BinaryWriter& w) const;
    // Reads one type; lengths beyond the fifth are skipped, missing ones unset.
    void read(vbio::BinaryReader& r);

    bool operator==(const CDataAncTyouItem&) const = default;

    QString AncName;
    int16_t AncHonsuu = vb::UnsetInteger;
    double HanPlateAtusa = vb::UnsetDouble;
    QString Bikou;
    double Grout = vb::UnsetDouble; // m³ per anchor, not stored

private:
    std::array<double, SoilClassCount> sakukou_{};
};

class CDataAncTyouList {
public:
    CDataAncTyouList() = default;

    // A new, empty collection.
    void InitData();
    // Appends a new copy of every item of src behind those held.
    void Copy(const CDataAncTyouList& src);
    // Appends the caller's item itself.
    void Add(std::shared_ptr<CDataAncTyouItem> item);
    std::shared_ptr<CDataAncTyouItem> AddNew();
    void Clear();
    int16_t count() const;
    // 1-based; outside 1..count raises SubscriptOutOfRange (9).
    const std::shared_ptr<CDataAncTyouItem>& item(int16_t pos) const;

    void write(vbio::BinaryWriter& w) const;
    // Clears the list and reads the stored types into new items. A negative
    // count, or one the bytes left cannot hold, raises InputPastEndOfFile
    // (62); one above 32767 raises Overflow (6).
    void read(vbio::BinaryReader& r);

    // Same types with equal fields, in the same order.
    bool operator==(const CDataAncTyouList& other) const;

private:
    std::vector<std::shared_ptr<CDataAncTyouItem>> items_;
};

} // namespace quantity

} // namespace tervan
