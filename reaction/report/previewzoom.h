#pragma once
// The sizes of the reports' preview window, in twips: the viewer below the
// button row and the zoom that fits the page into it.

#include <cstdint>

namespace kovo::preview {

// The viewer's size in a window of width × height: 700 and 1250 smaller,
// never below 0.
int32_t viewerWidth(int32_t windowWidth);
int32_t viewerHeight(int32_t windowHeight);

// The zoom in percent that fits a paper of paperWidth × paperHeight into a
// viewer of viewWidth × viewHeight: mode 0 the width, 1 the height, 2 the
// whole page (the smaller), each rounded half to even, held within 25-150.
// Without a paper size (no sheet in the report) the zoom stays lastZoom.
int fittedZoom(int mode, double viewWidth, double viewHeight, double paperWidth, double paperHeight, int lastZoom);

} // namespace kovo::preview
