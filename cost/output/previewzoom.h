#pragma once
// The zoom rules of the cost print preview: the entries of its zoom list and
// the fit of an A4 page (210 mm × 297 mm) into the viewer.

#include <optional>

namespace qost::preview {

inline constexpr int kEntryWidth = 5;  // "ページ幅を基準に"
inline constexpr int kEntryWhole = 6;  // "ページ全体を表示"

// The fit of the page into a viewer of width × height twips: the page width
// (entry 5) or the whole page (entry 6, held within 10-200), then held within
// 25-150.
int FitZoom(bool wholePage, double widthTwips, double heightTwips);
// The zoom of a list entry (0-6) for the viewer's size; none when no entry is
// selected (-1), so the zoom stays.
std::optional<int> ZoomOfEntry(int entry, double widthTwips, double heightTwips);

} // namespace qost::preview
