#pragma once
// Greying of option sketches: the sketch of the chosen option is drawn
// plain, the others with a light grey laid over them, so the chosen one
// stands out. Callers keep one grey source (GreySource) for all their sketches.

#include <QPixmap>

namespace ui {

// The picture as it is when plain; otherwise the picture with the source
// stretched over it at a constant opacity of 155/255. The result always
// starts from the picture itself, so an earlier greying never remains.
QPixmap SetPicGray(const QPixmap& picture, const QPixmap& source, bool plain);

// The usual grey source: 47 x 22 pixels of RGB (192, 192, 192).
const QPixmap& GreySource();

} // namespace ui
