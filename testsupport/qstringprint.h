#pragma once
// Texts in test failure messages as readable text rather than arrays of
// characters. One definition for every test file, so unity batches that put
// several test sources together never see it twice.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
