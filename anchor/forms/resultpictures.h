#pragma once
// The pictures of the result form's picture buttons: the preview and the
// word-processor output, delivered as PNG files in AnchorData/ResultPicture/.
// A missing file gives an empty icon; the button keeps its tooltip.

#include <QIcon>

namespace lumo {

enum class ResultPictureKind { Preview, WordOutput };

QIcon ResultPicture(ResultPictureKind kind);

} // namespace lumo
