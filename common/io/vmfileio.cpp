#include "io/vmfileio.h"

VmFileIO& VmFileIO::instance()
{
    static VmFileIO one;
    return one;
}

int32_t VmFileIO::GetFileLong(vbio::BinaryReader& file) const
{
    return file.readInt32();
}

int16_t VmFileIO::GetFileInt(vbio::BinaryReader& file) const
{
    return file.readInt16();
}

int64_t VmFileIO::GetFileCur(vbio::BinaryReader& file) const
{
    return file.readCurrency();
}

double VmFileIO::GetFileDbl(vbio::BinaryReader& file) const
{
    return file.readDouble();
}

bool VmFileIO::GetFileBool(vbio::BinaryReader& file) const
{
    return file.readBool();
}

QString VmFileIO::GetFileStr(vbio::BinaryReader& file) const
{
    return file.readStr();
}

void VmFileIO::PutFileStr(vbio::BinaryWriter& file, const QString& text) const
{
    file.writeStr(text);
}
