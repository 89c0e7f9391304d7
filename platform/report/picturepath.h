#pragma once
// Where a picture named by a report lies. Reports name pictures as the old
// forms did ("Form\KTBP1.emf", with or without the data folder in front);
// the pictures we deliver are SVG or PNG beside the layouts. A name resolves
// inside formFolder to the same base name with ".svg", then ".png", then the
// name as written; an empty result when none exists.

#include <QString>

namespace report {

QString resolvePicturePath(const QString& formFolder, const QString& picturePath);

// A quick look at a picture file's first bytes: PNG signature, an SVG
// document, JPEG or BMP. False for an empty or unknown file, so that a
// damaged picture is named before the page is drawn.
bool looksLikePicture(const QString& filePath);

} // namespace report
