#pragma once
// Test-side writers of the old reaction-structure, cost-choice and
// automatic-design layouts, for tests and sample files of older versions:
// each appends one record of its layout to a writer as the version that used
// the layout stored it (members in order, no padding, texts as a 16-bit byte
// count and CP932 bytes). distinctRecord gives every member a value of its
// own, so a member carried into the wrong place or not at all shows.

#include "main/project/autoconvert.h"

#include "reaction/record/haninfold.h"

#include "common/io/binaryio.h"
#include "common/io/recordwalk.h"

#include <QString>
#include <QVariant>

#include <type_traits>

namespace tervan::oldlayouts {

// --- reaction-structure record (block 27)
inline void appendOldHanInf(vbio::BinaryWriter& w, const kovo::typOLDHanInf& rec) { vbio::writeRecord(w, rec); }
inline void appendOldHanInf(vbio::BinaryWriter& w, const kovo::typOLD2HanInf& rec) { vbio::writeRecord(w, rec); }
inline void appendOldHanInf(vbio::BinaryWriter& w, const kovo::typOLD303HanInf& rec) { vbio::writeRecord(w, rec); }
inline void appendOldHanInf(vbio::BinaryWriter& w, const kovo::typOLD401HanInf& rec) { vbio::writeRecord(w, rec); }
inline void appendOldHanInf(vbio::BinaryWriter& w, const kovo::typOLD603HanInf& rec) { vbio::writeRecord(w, rec); }
inline void appendOldHanInf(vbio::BinaryWriter& w, const kovo::typOLD702HanInf& rec) { vbio::writeRecord(w, rec); }
inline void appendOldHanInf(vbio::BinaryWriter& w, const kovo::typOLD803HanInf& rec) { vbio::writeRecord(w, rec); }
inline void appendOldHanInf(vbio::BinaryWriter& w, const kovo::typOLD901HanInf& rec) { vbio::writeRecord(w, rec); }

// --- cost choices (block 26)
inline void appendOldCondChoice(vbio::BinaryWriter& w, const qost::typOLD_COND_CHOICE& rec) { vbio::writeRecord(w, rec); }
inline void appendOldCondChoice(vbio::BinaryWriter& w, const qost::typOLD_COND_CHOICE_V1104& rec)
{
    vbio::writeRecord(w, rec);
}
inline void appendOldCondChoice(vbio::BinaryWriter& w, const qost::typOLD_COND_CHOICE_V1202& rec)
{
    vbio::writeRecord(w, rec);
}
inline void appendOldCondChoice(vbio::BinaryWriter& w, const qost::typOLD_COND_CHOICE_V1300& rec)
{
    vbio::writeRecord(w, rec);
}

// --- automatic-design conditions (blocks 21 to 25)

// Blocks 21 to 24 of files 4.00 to 8.001.
inline void appendOldAutoRecords(vbio::BinaryWriter& w, const prj::typOLD_AUTO_NORIWAKU& frame,
                                 const autodesign::typAUTO_HEIBAN& flat, const autodesign::typAUTO_JYUJI& cross,
                                 const prj::typOLD_AUTO_RENZOKU& slab)
{
    vbio::writeRecord(w, frame);
    vbio::writeRecord(w, flat);
    vbio::writeRecord(w, cross);
    vbio::writeRecord(w, slab);
}

// Blocks 21 to 24 of files up to 3.02: four records of 120, 76, 92 and 86
// bytes, each byte the given value.
inline void appendOld302AutoRecords(vbio::BinaryWriter& w, uint8_t fill = 0x11)
{
    for (int bytes : {120, 76, 92, 86})
        w.writeBytes(QByteArray(bytes, static_cast<char>(fill)));
}

// Block 25 as long as a version has it: the first n members (7, 11 or 12).
inline void appendAutoPrecastCond(vbio::BinaryWriter& w, const autodesign::typAUTO_NIJI& rules, int n)
{
    vbio::writeRecord(w, rules, [n](auto& rec, auto& v) {
        int i = 0;
        vbio::walkMembers(rec, [&](const char* name, auto& m) {
            if (i++ < n)
                v(name, m);
        });
    });
}

// --- distinct values

namespace detail {

template <class T> void giveDistinct(T& m, int& n)
{
    if constexpr (vbio::WalkedRecord<T>) {
        vbio::walkMembers(m, [&](const char*, auto& e) { giveDistinct(e, n); });
    } else if constexpr (vbio::ArrayMember<T>) {
        for (auto& e : vbio::elementsOf(m))
            giveDistinct(e, n);
    } else if constexpr (std::is_same_v<T, bool>) {
        m = true;
        ++n;
    } else if constexpr (std::is_same_v<T, QString>) {
        m = QStringLiteral("t%1").arg(n++);
    } else if constexpr (std::is_same_v<T, QVariant>) {
        m = QVariant(double(n++));
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        m = static_cast<uint8_t>(n++ % 200 + 1);
    } else {
        m = static_cast<T>(n++);
    }
}

} // namespace detail

// A record whose members hold first, first + 1, ... in file order (texts
// "t<n>", Booleans True, Variants the number as a Double, Bytes kept below
// 201), so that no two numeric members are equal and none is 0.
template <class Rec> Rec distinctRecord(int first = 1)
{
    Rec rec;
    int n = first;
    detail::giveDistinct(rec, n);
    return rec;
}

} // namespace tervan::oldlayouts
