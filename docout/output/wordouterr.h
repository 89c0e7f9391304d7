#pragma once
// The error states of a document output run and the one error the library
// raises to its callers.

#include <cstdint>

namespace scrivo {

// The values of WordPrintOut::WordOutErr (VertionErr is spelled so).
enum WordOutErr_No : int32_t {
    NonErr = 0,
    OpenErr = 1,
    OutCancel = 2,
    VertionErr = 3,
    NonExistence = 4,
    OthersErr = 99,
};

// &H80040201: raised (as vb::VbError, with no text of its own) for a
// template that cannot be opened and for a field written after a cancel.
inline constexpr int32_t kWordOutError = -2147220991;

// Throws that error.
[[noreturn]] void raiseWordOutError();

} // namespace scrivo
