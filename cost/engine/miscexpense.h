#pragma once
// The misc expense ("諸雑費") that the estimators add to a breakdown: a rate
// in percent of a base chosen by kind (labour, machines, materials, their
// pairs or the whole), and the line's remarks. A rate of -1 means "no rate"
// (no money) and -9E10 "never entered" (undefined money).

#include "cost/files/bugarecord.h"

#include <QString>

#include <cstdint>

namespace qost::miscexpense {

// A Long from a value formed in double precision, halves to even;
// -9999999 beyond the range of a Long.
int32_t toLong(double v);

// The sum of two amounts of a base; undefined when either is.
int32_t addBase(int32_t a, int32_t b);

// The base amount the setting's base kind names among the labour, machine
// and material amounts and the whole; 0 when no base is chosen.
int32_t baseAmount(const typBUGA_ZAPPI& setting, int32_t labour, int32_t machine, int32_t material, int32_t all);

// Rate % of a base, whole yen: undefined for an undefined base or the
// never-entered rate, nothing for the "no rate" -1.
int32_t money(float rate, int32_t base);

// "<base kind>の<rate>%"; empty for the never-entered rate and for -1 without
// a base.
QString remarks(const typBUGA_ZAPPI& setting);

} // namespace qost::miscexpense
