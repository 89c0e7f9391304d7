#include "vb/vberror.h"

namespace vb {

VbError::VbError(int32_t number, const QString& description, const QString& source)
    : std::runtime_error(QStringLiteral("%1: %2").arg(number).arg(description).toStdString()),
      number_(number), description_(description), source_(source)
{
}

VbError::VbError(ErrNo number, const QString& source)
    : VbError(static_cast<int32_t>(number), standardText(static_cast<int32_t>(number)), source)
{
}

QString VbError::standardText(int32_t number)
{
    switch (static_cast<ErrNo>(number)) {
    case ErrNo::InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case ErrNo::Overflow: return QStringLiteral("Overflow");
    case ErrNo::OutOfMemory: return QStringLiteral("Out of memory");
    case ErrNo::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case ErrNo::DivisionByZero: return QStringLiteral("Division by zero");
    case ErrNo::TypeMismatch: return QStringLiteral("Type mismatch");
    case ErrNo::BadFileNameOrNumber: return QStringLiteral("Bad file name or number");
    case ErrNo::FileNotFound: return QStringLiteral("File not found");
    case ErrNo::BadFileMode: return QStringLiteral("Bad file mode");
    case ErrNo::FileAlreadyOpen: return QStringLiteral("File already open");
    case ErrNo::DeviceIOError: return QStringLiteral("Device I/O error");
    case ErrNo::FileAlreadyExists: return QStringLiteral("File already exists");
    case ErrNo::DiskFull: return QStringLiteral("Disk full");
    case ErrNo::InputPastEndOfFile: return QStringLiteral("Input past end of file");
    case ErrNo::PermissionDenied: return QStringLiteral("Permission denied");
    case ErrNo::PathFileAccessError: return QStringLiteral("Path/File access error");
    case ErrNo::PathNotFound: return QStringLiteral("Path not found");
    }
    return QStringLiteral("Application-defined or object-defined error");
}

void raise(ErrNo number, const QString& source)
{
    throw VbError(number, source);
}

} // namespace vb
