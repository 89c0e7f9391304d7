#pragma once
// The interface layout of a record: the offset of each member in the form
// exchanged between the main program and the library, where every member is
// aligned to its own width but never to more than 4 bytes (a text, an object
// reference: 4 bytes; a Variant: 16 bytes; a Double: 8 bytes on a 4-byte
// boundary). Built from a record's member walk, so it tells whether the walk
// (and with it the project-file form) keeps the exchanged order and types.

#include "common/vb/vbarray.h"

#include "common/io/recordwalk.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace kovo {

namespace hanrec {

struct MemberSlot {
    QString name;
    int offset = 0;
    int size = 0;
};

struct RecordLayout {
    std::vector<MemberSlot> members;
    int totalSize = 0;

    int offsetOf(const QString& name) const
    {
        for (const auto& m : members)
            if (m.name == name)
                return m.offset;
        return -1;
    }
};

namespace detail {

template <class T> struct SlotWidth;
template <> struct SlotWidth<int16_t> { static constexpr int value = 2; };
template <> struct SlotWidth<bool> { static constexpr int value = 2; };
template <> struct SlotWidth<int32_t> { static constexpr int value = 4; };
template <> struct SlotWidth<float> { static constexpr int value = 4; };
template <> struct SlotWidth<double> { static constexpr int value = 8; };
template <> struct SlotWidth<QString> { static constexpr int value = 4; };
template <> struct SlotWidth<QVariant> { static constexpr int value = 16; };
template <class T> struct SlotWidth<std::shared_ptr<T>> { static constexpr int value = 4; };

inline int alignUp(int offset, int width)
{
    const int a = width < 4 ? width : 4;
    return (offset + a - 1) / a * a;
}

class LayoutBuilder {
public:
    explicit LayoutBuilder(RecordLayout& out) : out_(out) {}

    template <class T, int Lo, int Hi>
    void operator()(const char* name, const vb::Array<T, Lo, Hi>&) { add(name, SlotWidth<T>::value, int(vb::Array<T, Lo, Hi>::count)); }
    template <class T, int D, int K>
    void operator()(const char* name, const vb::Matrix<T, D, K>&) { add(name, SlotWidth<T>::value, D * K); }
    template <class T>
    void operator()(const char* name, const T&) { add(name, SlotWidth<T>::value, 1); }

    void finish() { out_.totalSize = alignUp(offset_, maxAlign_); }

private:
    void add(const char* name, int width, int count)
    {
        offset_ = alignUp(offset_, width);
        out_.members.push_back({QString::fromLatin1(name), offset_, width * count});
        offset_ += width * count;
        if (width > maxAlign_)
            maxAlign_ = width < 4 ? width : 4;
    }

    RecordLayout& out_;
    int offset_ = 0;
    int maxAlign_ = 1;
};

} // namespace detail

// The layout of Rec from its member walk (its member list unless another walk
// is given), e.g. layoutOf<typHanInf>().
template <class Rec, class Walk = vbio::MemberList>
RecordLayout layoutOf(Walk walk = {})
{
    RecordLayout layout;
    Rec sample{};
    detail::LayoutBuilder builder(layout);
    walk(sample, builder);
    builder.finish();
    return layout;
}

} // namespace hanrec

} // namespace kovo
