#pragma once
// The two numberings of anchor methods. The method database numbers each
// selectable method once (KouhouID); the tendon master and the calculation
// number methods by their row in the tendon-master cache (the method number).
// Method number 22 (the SEEE product) stands for the KouhouIDs 15, 16, 21, 22
// and 23, method number 17 (RSI) for 6 and 7; a user-registered method has
// the method number 32 + its product code and the KouhouID 31 + that code.
//
// IdConvertor: an ordered list of entries, each an old id stored under the
// text of a new id; entries are read by their 1-based position.

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace lumo {

class IdConvertor {
public:
    // The old id at the 1-based position; vb::VbError 9 outside 1..Count().
    int16_t ToOldId(int position) const;
    // The first position whose old id equals oldId; 0 when none does.
    int16_t RevToOldId(int16_t oldId) const;
    // Appends oldId under the key of newId; a key already present raises
    // vb::VbError 457.
    void AddId(int16_t newId, int16_t oldId);
    int16_t Count() const { return static_cast<int16_t>(entries_.size()); }

private:
    std::vector<std::pair<QString, int16_t>> entries_;
};

// Constants of the conversion.
inline constexpr int16_t kSharedMethodNo = 22;    // its standards are separate methods
inline constexpr int16_t kTwoMethodsNo = 17;      // its two standards are two consecutive methods
inline constexpr int16_t kFirstUserMethodNo = 32; // first method number of user methods
inline constexpr int16_t kFirstUserKouhouId = 31; // KouhouID of user product code 0

// Fills conv with the method-number table that the anchor setting form loads.
void LoadMethodNumberTable(IdConvertor& conv);

} // namespace lumo
