/*
 * Reads an anchor design record in whichever layout the file header selects and lifts it to the
 * current typANCINF. ReadAncInf asks AncLayoutForHeader for the layout; an old record is read into
 * its own type, checked for its tendon count and passed to ConvertAncInfToCurrent, whose overloads
 * each apply one step and call the overload of the next layout. The steps copy members by name,
 * and some then clear or rebuild per-tendon entries. Swapping and reordering work on the finished
 * current record.
 */
#include "main/project/ancconvert.h"

#include "main/project/fileversion.h"

#include "common/io/recordwalk.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace tervan {

namespace prj {

namespace {

using lumo::kTendonEntries;

// Two arrays of one length (their elements may differ in type).
template <class D, class S> struct ArraysOfOneLength : std::false_type {};
template <class T, class U, std::size_t N>
struct ArraysOfOneLength<std::array<T, N>, std::array<U, N>> : std::true_type {};

// Declared ahead because copyMember and copyByName call each other for nested records.
template <class D, class S> void copyByName(D& dst, const S& src);

// One member carried into a member of the same name: a record by the names
// of its own members, an array element by element.
template <class D, class S> void copyMember(D& dst, const S& src)
{
    // Identical types are assigned whole, which is also where the recursion ends for plain values.
    if constexpr (std::is_same_v<D, S>) {
        dst = src;
    } else if constexpr (vbio::WalkedRecord<D> && vbio::WalkedRecord<S>) {
        copyByName(dst, src);
    } else if constexpr (ArraysOfOneLength<D, S>::value) {
        for (std::size_t i = 0; i < dst.size(); ++i)
            copyMember(dst[i], src[i]);
    } else {
        // Only reached when one name stood for members of different kinds in
        // two layouts, which the member lists never do.
        throw std::logic_error("member kinds differ between layouts");
    }
}

// Every member of dst that src has under the same name takes src's value;
// the others keep what dst holds.
template <class D, class S> void copyByName(D& dst, const S& src)
{
    // The names are compared at run time, so the copyMember call is compiled for every pairing of
    // a source and a destination member, matching or not. That is why copyMember ends in a throw
    // for unlike kinds: a static_assert there would stop the build.
    vbio::walkMembers(dst, [&src](const char* name, auto& d, auto&&...) {
        vbio::walkMembers(src, [name, &d](const char* srcName, const auto& s, auto&&...) {
            if (std::strcmp(name, srcName) == 0)
                copyMember(d, s);
        });
    });
}

// The last entry of a per-tendon array that is carried: intTendonNum, never
// beyond the last entry; -1 (none) for a negative count.
int lastCarried(int16_t tendonNum)
{
    // The index is intTendonNum itself, so one entry more than the count is carried: 3 tendons
    // carry entries 0 to 3, while a full count of 33 is cut to 32.
    return std::min<int>(tendonNum, kTendonEntries - 1);
}

// Empties the entries of a per-tendon array above the carried ones.
template <class T> void clearAboveCarried(std::array<T, kTendonEntries>& entries, int16_t tendonNum)
{
    // lastCarried passes a negative count through, so the max with 0 keeps the start inside the
    // array: a count of -5 would otherwise start at -4. With 3 tendons the clearing starts at
    // entry 4.
    for (int i = std::max(lastCarried(tendonNum) + 1, 0); i < kTendonEntries; ++i)
        entries[static_cast<std::size_t>(i)] = T{};
}

// The SSL entries of the layouts that introduced them: empty, but each chosen
// tendon of material 1, method 7 holds the record's grout stress.
template <class Rec> std::array<lumo::TypOLD600SSLInf, kTendonEntries> rebuiltSsl(const Rec& rec)
{
    std::array<lumo::TypOLD600SSLInf, kTendonEntries> ssl{};
    // Here the count is an exclusive bound, unlike in lastCarried: 2 tendons fill at most entries
    // 0 and 1, and entry 2 stays empty. A count of 0 or less fills none.
    const int chosen = std::min<int>(rec.intTendonNum, kTendonEntries);
    for (int i = 0; i < chosen; ++i) {
        const auto& t = rec.usrTENDON[static_cast<std::size_t>(i)];
        if (t.intCode == 1 && t.intMeCode == 7)
            ssl[static_cast<std::size_t>(i)].sngSigmaca = rec.sngSigmaca;
    }
    return ssl;
}

template <class Rec> void clearTendonNames(Rec& rec)
{
    for (auto& t : rec.usrTENDON) {
        t.strAncName.clear();
        t.strStaName.clear();
    }
}

template <class To, class From> To carriedByName(const From& rec)
{
    // Members that From lacks keep the defaults of To's own definition, so changing a default in
    // an old layout's type changes what its files load as.
    To out;
    copyByName(out, rec);
    return out;
}

template <class Rec> lumo::typANCINF readAndConvert(vbio::BinaryReader& r)
{
    Rec old;
    vbio::readRecord(r, old);
    // The count is tested before any step runs. An exception from here or from the read leaves
    // before ReadAncInf assigns its result, so the caller's record stays as it was.
    if (old.intTendonNum < 0 || old.intTendonNum > kTendonEntries)
        throw BadProjectData("tendon count out of range");
    return ConvertAncInfToCurrent(old);
}

} // namespace

lumo::typOLD5ANCINF ConvertAncInf2To5(const lumo::typOLD2ANCINF& rec)
{
    return carriedByName<lumo::typOLD5ANCINF>(rec);
}

lumo::typOLD602ANCINF ConvertAncInf5To602(const lumo::typOLD5ANCINF& rec)
{
    auto out = carriedByName<lumo::typOLD602ANCINF>(rec);
    // Built from out, which by now holds the copied count, tendon codes and grout stress.
    out.usrTENDONSSL = rebuiltSsl(out);
    return out;
}

lumo::typOLD703ANCINF ConvertAncInf602To703(const lumo::typOLD602ANCINF& rec)
{
    auto out = carriedByName<lumo::typOLD703ANCINF>(rec);
    // The copy by name has already brought over the names and the SSL entries, so both must be
    // overwritten after it, not before.
    clearTendonNames(out);
    out.usrTENDONSSL = rebuiltSsl(out);
    return out;
}

lumo::typOLD901ANCINF ConvertAncInf703To901(const lumo::typOLD703ANCINF& rec)
{
    auto out = carriedByName<lumo::typOLD901ANCINF>(rec);
    clearAboveCarried(out.usrTENDONSSL, out.intTendonNum);
    return out;
}

lumo::typOLD1002ANCINF ConvertAncInf901To1002(const lumo::typOLD901ANCINF& rec)
{
    auto out = carriedByName<lumo::typOLD1002ANCINF>(rec);
    // The source and target arrays have different names, so the copy by name passes them over and
    // the entries are carried here one by one. Those above the last carried one keep the empty
    // state of the new record.
    for (int i = 0; i <= lastCarried(out.intTendonNum); ++i)
        copyByName(out.usrTENDONDetail[static_cast<std::size_t>(i)], rec.usrTENDONSSL[static_cast<std::size_t>(i)]);
    return out;
}

lumo::typOLD1104ANCINF ConvertAncInf1002To1104(const lumo::typOLD1002ANCINF& rec)
{
    auto out = carriedByName<lumo::typOLD1104ANCINF>(rec);
    clearAboveCarried(out.usrTENDONDetail, out.intTendonNum);
    return out;
}

lumo::typOLD1202ANCINF ConvertAncInf1104To1202(const lumo::typOLD1104ANCINF& rec)
{
    // The new members of the tendon entries start at -1 (unset) in the
    // record's own definition.
    auto out = carriedByName<lumo::typOLD1202ANCINF>(rec);
    clearAboveCarried(out.usrTENDONDetail, out.intTendonNum);
    return out;
}

lumo::typANCINF ConvertAncInf1202ToCurrent(const lumo::typOLD1202ANCINF& rec)
{
    auto out = carriedByName<lumo::typANCINF>(rec);
    clearAboveCarried(out.usrTENDONDetail, out.intTendonNum);
    return out;
}

// The chain ends here. Each overload below applies one step and lets the type of the result pick
// the next overload: an OLD901 record passes through OLD1002, OLD1104 and OLD1202.
lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD1202ANCINF& rec)
{
    return ConvertAncInf1202ToCurrent(rec);
}

lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD1104ANCINF& rec)
{
    return ConvertAncInfToCurrent(ConvertAncInf1104To1202(rec));
}

lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD1002ANCINF& rec)
{
    return ConvertAncInfToCurrent(ConvertAncInf1002To1104(rec));
}

lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD901ANCINF& rec)
{
    return ConvertAncInfToCurrent(ConvertAncInf901To1002(rec));
}

lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD703ANCINF& rec)
{
    return ConvertAncInfToCurrent(ConvertAncInf703To901(rec));
}

lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD602ANCINF& rec)
{
    return ConvertAncInfToCurrent(ConvertAncInf602To703(rec));
}

lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD5ANCINF& rec)
{
    return ConvertAncInfToCurrent(ConvertAncInf5To602(rec));
}

lumo::typANCINF ConvertAncInfToCurrent(const lumo::typOLD2ANCINF& rec)
{
    return ConvertAncInfToCurrent(ConvertAncInf2To5(rec));
}

lumo::AncLayout AncLayoutForHeader(const QByteArray& header)
{
    using enum lumo::AncLayout;
    // The tests run from the newest version down, so the open-ended test for 11 is asked only once
    // 13 and 12.001 are sorted out.
    if (IsVer13OrLater(header))
        return Current;
    if (IsVer12001(header))
        return OLD1202;
    if (IsVer11OrLater(header))
        return OLD1104;
    struct Row {
        const char* version;
        lumo::AncLayout layout;
    };
    static const Row rows[] = {
        {"1.00", OLD2},   {"2.02", OLD2},   {"B3.002", OLD5}, {"3.02", OLD5},   {"4.00", OLD5},
        {"5.00", OLD5},   {"6.00", OLD602}, {"6.03", OLD703}, {"7.002", OLD703}, {"8.001", OLD901},
        {"8.002", OLD901}, {"8.041", OLD901}, {"9.00", OLD901},
    };
    const FileVersionInfo* v = findHeader(header);
    if (v) {
        for (const Row& row : rows)
            if (v->name == QLatin1String(row.version))
                return row.layout;
    }
    // A known header without a row above ends here, as 9.02 and 10.000 do, and so does one for
    // which findHeader gives null.
    return OLD1002;
}

void ReadAncInf(vbio::BinaryReader& r, const QByteArray& header, lumo::typANCINF& rec)
{
    using enum lumo::AncLayout;
    switch (AncLayoutForHeader(header)) {
    case OLD2: rec = readAndConvert<lumo::typOLD2ANCINF>(r); return;
    case OLD5: rec = readAndConvert<lumo::typOLD5ANCINF>(r); return;
    case OLD602: rec = readAndConvert<lumo::typOLD602ANCINF>(r); return;
    case OLD703: rec = readAndConvert<lumo::typOLD703ANCINF>(r); return;
    case OLD901: rec = readAndConvert<lumo::typOLD901ANCINF>(r); return;
    case OLD1002: rec = readAndConvert<lumo::typOLD1002ANCINF>(r); return;
    case OLD1104: rec = readAndConvert<lumo::typOLD1104ANCINF>(r); return;
    case OLD1202: rec = readAndConvert<lumo::typOLD1202ANCINF>(r); return;
    case Current: readAncInf(r, rec); return;
    }
}

void ReadDodomeAncInf(vbio::BinaryReader& r, const QByteArray& header, const lumo::typANCINF& slope,
                      lumo::typANCINF& rec)
{
    // Older files have no bytes for this record, so reading here would consume the start of
    // whatever follows.
    if (IsVer10OrLater(header))
        ReadAncInf(r, header, rec);
    else
        rec = slope;
}

void SwapTendons(lumo::typANCINF& anc, int i, int j)
{
    // at() throws std::out_of_range for an index outside the array, negative ones included, and
    // both entries are looked up before the first exchange, so a bad index changes nothing.
    std::swap(anc.usrTENDON.at(static_cast<std::size_t>(i)), anc.usrTENDON.at(static_cast<std::size_t>(j)));
    std::swap(anc.usrTENDONDetail.at(static_cast<std::size_t>(i)),
              anc.usrTENDONDetail.at(static_cast<std::size_t>(j)));
}

void ReorderTendons(lumo::typANCINF& anc)
{
    const int chosen = std::min<int>(anc.intTendonNum, kTendonEntries);
    // Compares only pairs inside the chosen tendons: 3 chosen give the pairs 0-1 and 1-2, while 0
    // or 1 give none. A tendon moved up by a swap is the first of the next pair, so it can travel
    // on: methods 14, 7, 5 stand as 7, 14, 5 after the first round.
    for (int i = 0; i + 1 < chosen; ++i) {
        const lumo::typTENINF& a = anc.usrTENDON[static_cast<std::size_t>(i)];
        const lumo::typTENINF& b = anc.usrTENDON[static_cast<std::size_t>(i + 1)];
        if (a.intCode == b.intCode && a.intMeCode > b.intMeCode)
            SwapTendons(anc, i, i + 1);
    }
}

} // namespace prj

} // namespace tervan
