#pragma once
// The rules of the reaction-structure settings dialog that need no window:
// kind groups and the kind remembered per group, which pages each kind and
// model shows, which products have registered back-fill prices and the plate
// shape their cost rows are keyed by, the order of the own back-fill sizes,
// and the coefficient table of the Mmax/Smax formulas.

#include "reaction/record/haninf.h"
#include "reaction/section/datauragome.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kovo::setting {

constexpr int KindCount = 21;
constexpr int PageCount = 13;
constexpr int16_t NoKind = -32768;

// Group of a kind: 0 cast in place (0-4), 1 concrete products (5-10, 17,
// 19), 2 every other value.
int16_t GetKindGroup(int16_t kind);
// The kind a group starts at while none of it was chosen: 0, 5, 14.
int16_t GroupStartKind(int16_t group);
// A kind outside 0-20 opens as kind 0.
int16_t OpeningKind(int16_t kind);

// The kind last chosen in each group (NoKind while none).
using LastKinds = std::array<int16_t, 3>;
LastKinds NewLastKinds();
// The kind becomes its group's entry; entries still unset take their
// group's start kind.
void RememberKindOfGroup(LastKinds& last, int16_t kind);

// Pages shown for a kind under the structure model (Kouzou) and the design
// method of the slope frames (WakuCalcType): 0, 10 and 12 always, the rest
// by kind.
using PageSet = std::array<bool, PageCount>;
PageSet VisiblePages(int16_t kind, int16_t kouzou, int16_t wakuCalcType);
// The load pages alone after a model change (3, 4, 5), leaving the others.
void ApplyLoadPages(PageSet& pages, int16_t kind, int16_t kouzou);
// The structure-model frame a kind uses (0 on page 1, 1 on page 2, -1 none)
// and the caption the kind gives it.
int ModelFrameOf(int16_t kind);
QString ModelFrameCaption(int16_t kind);
// The Mmax/Smax formula frame shows for the supports model, except blocks.
bool FormulaFrameVisible(int16_t kind, int16_t kouzou);
// Mmax correction frame (elastic foundation) and Mmax check-position frame
// (blocks on supports).
bool MmaxCorrectionVisible(int16_t kouzou);
bool MmaxPositionVisible(int16_t kind, int16_t kouzou);

// Registered back-fill prices exist for kinds 6, 7, 11, 17, 18 and for 12
// except its octagonal type.
bool IsUragomeTankaProduct(const typHanInf& rec);
// The plate shape (0 cross, 1 semi-square, 2 square) the cost estimate's
// back-fill rows are keyed by; -1 for kinds without registered prices.
int16_t GetUragomeProductIndex(const typHanInf& rec);
// The own back-fill plate sizes rise from the left (equal sizes and empty
// classes pass).
bool CheckUragomeSizeOrder(const CDataUragome& uragome);

// The coefficient texts of the formula sheet: rows 1-6 (Km and Ks of each
// source), columns 1-4 ("Km"/"Ks", 2, 3, 4 or more spans).
QString MmaxCoefficientText(int col, int row);

} // namespace kovo::setting
