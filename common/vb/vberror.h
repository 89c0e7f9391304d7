#pragma once
// The one error type for what the original left to a VB run-time error
// (overflow, subscript out of range, input past end of file, ...). It carries
// VB's error number and text so that a message showing "the error number and
// text" keeps showing what the user would have seen.

#include <QString>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace vb {

enum class ErrNo : int32_t {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    BadFileNameOrNumber = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIOError = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    PathNotFound = 76,
    ObjectNotSet = 91,
};

class VbError : public std::runtime_error {
public:
    VbError(int32_t number, const QString& description, const QString& source = {});
    explicit VbError(ErrNo number, const QString& source = {});

    int32_t number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }

    // The text the Japanese run-time shows for an error number
    // ("オーバーフローしました。" for 6, ...).
    static QString standardText(int32_t number);

private:
    int32_t number_;
    QString description_;
    QString source_;
};

// Shorthands for the errors the code raises most.
[[noreturn]] void raise(ErrNo number, const QString& source = {});

// The object a reference holds, or "object variable not set" (91) when it
// holds none, as VB does when a member of Nothing is used.
template <class T>
T& need(const std::shared_ptr<T>& p)
{
    if (!p)
        raise(ErrNo::ObjectNotSet);
    return *p;
}

} // namespace vb
