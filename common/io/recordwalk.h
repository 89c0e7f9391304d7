#pragma once
// One description of a record, walked by every reader and writer of it. A
// record type lists its members once, in file order, next to its declaration:
//
//   template <class S, class V> void members(vbio::RecordTag<typX>, S& s, V&& v)
//   {
//       v("intCode", s.intCode);
//       v("strName", s.strName);
//       v("sngLimit", s.sngLimit, vbio::Since{12.0f}); // in files from version 12 on
//   }
//
// S is the record when it is read and the const record when it is written, so
// the one list serves both directions and the two cannot drift apart. The
// list is found by argument-dependent lookup, so it stands in the record's
// own namespace.
//
// A member may be a value of the file (Integer, Long, Byte, Single, Double,
// Currency, Boolean, String, Variant cell: whatever the stream puts and
// gets), an array (std::array, the VB arrays that keep their elements in an
// `items` array, arrays that hand them out through items()), whose elements
// follow one another from the lowest index, a record with a member list of
// its own, or an object that writes and reads its own form (write(out) and
// read(in), or read(in, version) when its form depends on the file version).
//
// Since names the file version in which a member appears: a reader of an
// older file skips it, so it keeps what the scratch record holds (the
// record's initial value). Writers always write the current layout.
//
// An array re-dimensioned at run time follows the upper indexes its record
// stores before it: v("sglVal", s.sglVal, vbio::upTo(s.intNum)) sizes it and
// visits its elements; v.resize(array, vbio::upTo(...)) only sizes it, for a
// walk that visits the elements in an order of its own.
//
// MemberWriter and MemberReader are the two visitors, over any stream that
// puts (writer) or gets (reader) the values of its file.

#include "common/io/binaryio.h"

#include <array>
#include <limits>
#include <type_traits>
#include <utility>

namespace vbio {

// Selects the member list of one record type.
template <class T> struct RecordTag {};

// The file version in which a member first appears.
struct Since {
    float version;
};

// Reads every member, whatever version it appeared in.
inline constexpr float kEveryVersion = std::numeric_limits<float>::infinity();

// The upper indexes (0 To n) of the dimensions of an array re-dimensioned at
// run time, as its record holds them.
template <std::size_t N> struct UpTo {
    std::array<int16_t, N> upper;
};

template <class... I> UpTo<sizeof...(I)> upTo(I... upper)
{
    return {{static_cast<int16_t>(upper)...}};
}

namespace detail {

template <class T> struct IsStdArray : std::false_type {};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};

struct AnyVisitor {
    template <class... A> void operator()(A&&...) const {}
};

} // namespace detail

// A record type with a member list.
template <class T>
concept WalkedRecord = requires(T& rec) { members(RecordTag<std::remove_const_t<T>>{}, rec, detail::AnyVisitor{}); };

// An array member: its elements in storage order through elementsOf().
template <class T>
concept ArrayMember = detail::IsStdArray<std::remove_const_t<T>>::value
                      || requires(T& a) { a.items.begin(); } || requires(T& a) { a.items().begin(); };

template <class T> decltype(auto) elementsOf(T& a)
{
    if constexpr (detail::IsStdArray<std::remove_const_t<T>>::value)
        return (a);
    else if constexpr (requires { a.items.begin(); })
        return (a.items);
    else
        return (a.items());
}

// Walks the member list of the record rec.
template <class Rec, class V> void walkMembers(Rec& rec, V&& v)
{
    members(RecordTag<std::remove_const_t<Rec>>{}, rec, v);
}

// The member list as a walk object, for the helpers below.
struct MemberList {
    template <class Rec, class V> void operator()(Rec& rec, V& v) const { walkMembers(rec, v); }
};

// Writes every member it is shown to Out (which puts the values of the file).
template <class Out>
class MemberWriter {
public:
    // version: the file version written; members that appeared later are
    // left out (the program always writes every member; tests write older
    // forms).
    explicit MemberWriter(Out& out, float version = kEveryVersion) : out_(out), version_(version) {}

    template <class T> void operator()(const char*, T& m) { put(m); }
    template <class T> void operator()(const char*, T& m, Since since)
    {
        if (version_ >= since.version)
            put(m);
    }
    template <class A, std::size_t N> void operator()(const char*, A& a, const UpTo<N>& upper)
    {
        resize(a, upper);
        put(a);
    }

    // Sizes the array to the counts its record names, keeping what it holds
    // (ReDim Preserve): a record that never held a file still writes every
    // element its counts name. A record with such arrays is therefore written
    // from a copy the writer may size.
    template <class A, std::size_t N> void resize(A& a, const UpTo<N>& upper)
    {
        std::array<std::size_t, N> counts{};
        bool same = true;
        for (std::size_t d = 0; d < N; ++d) {
            counts[d] = upper.upper[d] < 0 ? 0 : static_cast<std::size_t>(upper.upper[d]) + 1;
            same = same && a.count(d) == counts[d];
        }
        if (!same)
            a.redimPreserve(counts);
    }

    template <class T> void put(T& m)
    {
        if constexpr (WalkedRecord<T>) {
            walkMembers(m, *this);
        } else if constexpr (ArrayMember<T>) {
            for (auto& e : elementsOf(m))
                put(e);
        } else if constexpr (requires { m.write(out_); }) {
            m.write(out_);
        } else {
            out_.put(std::as_const(m));
        }
    }

    Out& out() { return out_; }

private:
    Out& out_;
    float version_;
};

// Reads every member it is shown from In (which gets the values of the file),
// as a file of the given version holds them.
template <class In>
class MemberReader {
public:
    explicit MemberReader(In& in, float version = kEveryVersion) : in_(in), version_(version) {}

    template <class T> void operator()(const char*, T& m) { get(m); }
    template <class T> void operator()(const char*, T& m, Since since)
    {
        if (version_ >= since.version)
            get(m);
    }
    template <class A, std::size_t N> void operator()(const char*, A& a, const UpTo<N>& upper)
    {
        resize(a, upper);
        get(a);
    }

    // Sizes the array afresh (ReDim) to the counts the file gave. The stream
    // checks each upper index (count(n) gives the elements of 0 To n) and
    // that the elements can be in what is left of the file (claim), before
    // anything is made.
    template <class A, std::size_t N> void resize(A& a, const UpTo<N>& upper)
    {
        std::array<std::size_t, N> counts{};
        std::size_t total = 1;
        for (std::size_t d = 0; d < N; ++d) {
            counts[d] = in_.count(upper.upper[d]);
            total *= counts[d];
        }
        in_.claim(total);
        a.redim(counts);
    }

    template <class T> void get(T& m)
    {
        if constexpr (WalkedRecord<T>) {
            walkMembers(m, *this);
        } else if constexpr (ArrayMember<T>) {
            for (auto& e : elementsOf(m))
                get(e);
        } else if constexpr (requires { m.read(in_, version_); }) {
            m.read(in_, version_);
        } else if constexpr (requires { m.read(in_); }) {
            m.read(in_);
        } else {
            in_.get(m);
        }
    }

    In& in() { return in_; }
    float version() const { return version_; }

private:
    In& in_;
    float version_;
};

// Writes rec through walk (its member list unless another walk is given).
// The bytes are built apart, so a member that cannot be written (a text too
// long for its count, a Variant that fits no cell) leaves w as it was.
template <class Rec, class Walk = MemberList>
void writeRecord(BinaryWriter& w, const Rec& rec, Walk walk = {})
{
    BinaryWriter part;
    MemberWriter<BinaryWriter> v(part);
    walk(rec, v);
    w.writeBytes(part.bytes());
}

// Reads through walk into scratch and only then replaces rec with it. When the
// data end early or are damaged, the error (vb::VbError 62, ...) is passed on
// with rec untouched and the read position back where the record began.
template <class Rec, class Walk>
void readWhole(BinaryReader& r, Rec& rec, Rec scratch, Walk walk, float version = kEveryVersion)
{
    const qsizetype start = r.position();
    try {
        MemberReader<BinaryReader> v(r, version);
        walk(scratch, v);
    } catch (...) {
        r.seek(start);
        throw;
    }
    rec = std::move(scratch);
}

// Reads a whole record of a file of the given version into a new record and
// replaces rec with it (the members the version lacks take their initial
// values); a failure leaves rec and the read position as they were.
template <class Rec>
void readRecord(BinaryReader& r, Rec& rec, float version = kEveryVersion)
{
    readWhole(r, rec, Rec{}, MemberList{}, version);
}

} // namespace vbio
