#pragma once
// One open project file as the serializers see it: either the writer of a
// file being saved or the reader of a file being loaded. A serializer states
// the order and form of its values once, naming each member as its record
// does, and the same description then writes or reads, so the two directions
// cannot drift apart. The values go through the record walk's writer and
// reader (common/io/recordwalk.h), so a member may also be a whole record
// with a member list, or an object with a file form of its own.

#include "common/io/recordwalk.h"

#include <cstdint>

namespace tervan {

namespace prj {

class SerzFile {
public:
    explicit SerzFile(vbio::BinaryWriter& writer) : w_(&writer) {}
    // The older form of a file version (test files of older versions).
    SerzFile(vbio::BinaryWriter& writer, float version) : w_(&writer), version_(version) {}
    // A file of the given version is read: members that appeared in a later
    // version are not in it.
    explicit SerzFile(vbio::BinaryReader& reader, float version = vbio::kEveryVersion)
        : r_(&reader), version_(version)
    {
    }

    // True when the file is read into the objects.
    bool isLoad() const { return r_ != nullptr; }
    // The version of the file being read; every version when writing.
    float version() const { return version_; }

    vbio::BinaryWriter& writer() { return *w_; }
    vbio::BinaryReader& reader() { return *r_; }

    // One member: written from m, or read into m. A vbio::Since after it
    // names the file version in which it appeared.
    template <class T, class... Since> void operator()(const char* name, T& m, Since... since)
    {
        if (r_) {
            vbio::MemberReader<vbio::BinaryReader> reader(*r_, version_);
            reader(name, m, since...);
        } else {
            vbio::MemberWriter<vbio::BinaryWriter> writer(*w_, version_);
            writer(name, m, since...);
        }
    }

    // An unnamed value (a count, a list entry): written from v, or read into v.
    template <class T> void value(T& v) { (*this)("", v); }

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
    float version_ = vbio::kEveryVersion;
};

} // namespace prj

} // namespace tervan
