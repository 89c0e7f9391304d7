#pragma once
// A reaction-structure record travelling as an object: the forms hand it to
// their controls and take it back. Let and get copy the record, so the caller's
// record and the held one never share storage.

#include "reaction/record/haninf.h"

namespace kovo {

class CHanInf {
public:
    typHanInf TypeValue() const { return value_; }
    void setTypeValue(const typHanInf& value) { value_ = value; }

private:
    typHanInf value_; // starts with every number 0 and every text empty
};

} // namespace kovo
