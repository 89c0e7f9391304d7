#pragma once
// The fonts the forms name: the one alias table of screen and paper lives
// with the report drawing (platform/reportrender/fontaliases.h); the forms
// reach it under these names.

#include "platform/reportrender/fontaliases.h"

namespace ui {

using reportrender::font;
using reportrender::installFontAliases;
using reportrender::resolveFace;

} // namespace ui
