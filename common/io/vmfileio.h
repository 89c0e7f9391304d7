#pragma once
// Typed reads of single values and the length-prefixed texts of the project
// data file. Every text of the project file takes this form: a 16-bit byte
// count followed by the CP932 bytes of the text, no terminator, no padding.
//
// The class holds no data and exists once in the process (instance()); its
// constructor is private, so no second instance can be made.

#include "common/io/binaryio.h"

#include <QString>
#include <cstdint>

class VmFileIO {
public:
    static VmFileIO& instance();

    VmFileIO(const VmFileIO&) = delete;
    VmFileIO& operator=(const VmFileIO&) = delete;

    // Each read works at the reader's position and moves past what it read.
    // Reading past the end raises vb::VbError InputPastEndOfFile (62) and
    // leaves the position unchanged.
    int32_t GetFileLong(vbio::BinaryReader& file) const;
    int16_t GetFileInt(vbio::BinaryReader& file) const;
    int64_t GetFileCur(vbio::BinaryReader& file) const; // value times 10 000
    double GetFileDbl(vbio::BinaryReader& file) const;
    // Any non-zero pattern is true; BinaryReader::readBoolRaw gives the pattern.
    bool GetFileBool(vbio::BinaryReader& file) const;
    // A negative count or a count larger than what is left raises 62 and reads
    // nothing.
    QString GetFileStr(vbio::BinaryReader& file) const;
    // More than 32 767 CP932 bytes raises vb::VbError Overflow (6) and writes
    // nothing.
    void PutFileStr(vbio::BinaryWriter& file, const QString& text) const;

private:
    VmFileIO() = default;
};
