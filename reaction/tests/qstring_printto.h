#pragma once
// Readable QString values in test failures, shared by the report test
// helpers (the test files are compiled together).

#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
