#pragma once
// The reaction structure's shape suffix and title as the documents and
// lists of the main program print them.

#include "reaction/record/haninf.h"

#include <QString>

namespace tervan::report {

// "(クロス)", "(セミスクエア)" … by Type_Han and the record's shape member;
// empty where the kind has no shapes or the member no name.
QString GetHanSuffix(const kovo::typHanInf& han);

// Han_Title itself when bare, else in parentheses.
QString GetHanTitle(const kovo::typHanInf& han, bool bare);

} // namespace tervan::report
