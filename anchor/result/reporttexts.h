#pragma once
// Texts of the anchor rank and of the anchor effect, shared by the result rows
// and the calculation reports.

#include <QString>

#include <cstdint>

namespace lumo::basReport {

// 0 "ランクB", 1 "ランクA(常時)", 2 "ランクA(地震時)", any other code empty.
QString AncRankText(int code);

// "締め付け" (clamping 1) and "引き止め" (pulling 1), joined by "＋" when both,
// followed by "効果"; empty when neither.
QString KoukaText(int clamping, int pulling);

} // namespace lumo::basReport
