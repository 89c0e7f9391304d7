#pragma once
// One open project file as the serializers see it: either the writer of a
// file being saved or the reader of a file being loaded. A serializer states
// the order and form of its values once, through value() and prop(), and the
// same description then writes or reads, so the two directions cannot drift
// apart.

#include "common/io/binaryio.h"

#include <cstdint>

namespace prj {

class SerzFile {
public:
    explicit SerzFile(vbio::BinaryWriter& writer) : w_(&writer) {}
    explicit SerzFile(vbio::BinaryReader& reader) : r_(&reader) {}

    // True when the file is read into the objects.
    bool isLoad() const { return r_ != nullptr; }

    vbio::BinaryWriter& writer() { return *w_; }
    vbio::BinaryReader& reader() { return *r_; }

    // A plain member: written from v, or read into v.
    template <class T> void value(T& v)
    {
        if (r_)
            r_->get(v);
        else
            w_->put(static_cast<const T&>(v));
    }

    // A property with a getter and a setter: written from get(), or read and
    // handed to set().
    template <class Get, class Set> void prop(Get get, Set set)
    {
        using T = decltype(get());
        if (r_) {
            T v{};
            r_->get(v);
            set(v);
        } else {
            w_->put(get());
        }
    }

    // Checks a count read from the file before anything is built from it: a
    // negative count, or one whose members (each at least minBytes long)
    // cannot fit in the bytes left, raises vb::VbError 62; a count beyond the
    // 16-bit member index of the lists (32 767) raises Overflow (6).
    void checkCount(int32_t count, int minBytes) const;

private:
    vbio::BinaryWriter* w_ = nullptr;
    vbio::BinaryReader* r_ = nullptr;
};

} // namespace prj
