#pragma once
// The arithmetic every estimator, form and output of the cost library shares:
// rounding at a unit, products that carry the not-defined markers, money and
// day computations, texts of the grids, a few names and classes, and record
// copies. Nothing here keeps state.
//
// Singles are float and computed as the estimates compute them: a product is
// formed in double precision and stored as a Single.

#include "cost/records/condrecords.h"

#include <QString>

#include <cstdint>
#include <span>

namespace qost::basMath {

// --- rounding
// The value rounded to a multiple of unit: mode 0 half up, mode 2 down. The
// value is first cleaned to three decimals of the scaled value (so 1.4999 at
// unit 0.001 counts as 1.5 thousandths). -9E10 stays -9E10. unit must be
// positive (the callers pass 1, 0.1, 0.01 and 0.001).
float RoundUnit(uint8_t mode, float value, float unit);
float RoundAtUnit(float value, float unit);
float RoundDownAtUnit(float value, float unit);
// Up (towards plus infinity) to digits - 1 decimals. Not the reaction
// library's helper of the same name, which rounds away from zero.
double RoundUpDigits(double value, int16_t digits);

// --- money and days
// Amount in yen of quantity × unit price, half up; -9999999 when either is
// not defined or the product exceeds 999,999,999 yen. The product passes
// through a Single.
int32_t GetKingaku(float quantity, int32_t tanka);
// Unit price = amount / quantity, half up to a yen; -9999999 when the
// quantity is not positive or the amount is not defined.
int32_t GetTanka(float quantity, int32_t amount);
// Construction days = quantity × day rate rounded half up at unit; -9E10
// when the day rate is -9E10.
float GetConstructDay(float quantity, float dayRate, float unit);
// Calendar days = days × rate rounded half up at unit; -9E10 when the days
// are -9E10 or the rate is a not-entered marker (-9E10, -1E+38).
float GetCalendarDay(float days, float rate, float unit);
// The calendar-day conversion rate: the entered rate when the type is not 0,
// otherwise calendar days / working days through the format "0.000" (-9E10
// when there are no working days).
float GetExchangeRate(int16_t rateType, int16_t calendarDays, int16_t workDays, float rate);

// --- products that carry -9E10
float Multiply2(float a, float b);
float Multiply3(float a, float b, float c);
float Multiply2By4(float a, float b);
// a × b; -9E10 when either is negative.
float MultiplyPositive(float a, float b);
// (a + b) × 2 × c + a × b: the four sides and one face of a block.
float GetSideAndTopArea(float a, float b, float c);
// n × (0.7853982 × d²) × length; -9E10 when d or length is -9E10 or n is
// negative.
float GetCylinderVolume(float d, float n, float length);
float Reciprocal(float x);
// value × 0.001; kind 1 returns -1 unchanged, kind 2 returns -9E10 unchanged.
float MmToM(float value, uint8_t kind);
// Sum of values[first..last] (indexes counted from lowerBound) skipping
// -9E10, through the format "0.000"; 0 when the range leaves the array.
float SumSglArray(std::span<const float> values, int first, int last, int lowerBound = 0);

// --- texts of the grids
// "" gives -9E10, any other text its value; a text that is no number raises
// the type-mismatch error (13).
float TextToSgl(const QString& text);
// "" gives -9999999, any other text its value rounded to a whole number.
int32_t TextToLng(const QString& text);
// -9E10 gives "", any other value the shortest text that reads back to it.
QString SglToText(float value);
// -9999999 gives "", any other value its decimal text.
QString LngToText(int32_t value);

// --- names, counts and classes
QString GetGeoName(uint8_t soilCode);
QString GetDigFaiName(uint8_t faiKind);
// Work items in the item table of an estimate kind (0 for 0 and above 28).
int GetDevoItemCount(uint8_t devoKind);
// Size class 1-6 of a plate with sides a and b (m); 0 when outside.
int16_t GetPlateSizeClass(float a, float b);

// --- record copies
void CopyCondChoice(typCOND_CHOICE& dst, const typCOND_CHOICE& src);
void CopyCondComm(typCOND_COMM& dst, const typCOND_COMM& src);
// Copies everything but intSekouDan, which the destination keeps.
void CopyCondCommStep(typCOND_COMM_STEP& dst, const typCOND_COMM_STEP& src);

} // namespace qost::basMath
