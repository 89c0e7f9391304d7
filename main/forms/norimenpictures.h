#pragma once
// The small explanatory pictures of the slope-range dialog, drawn in code:
// the range kinds (straight or along the ground, each without and with
// excluded ends) and the five ways of placing the first anchor.

#include <QPixmap>

namespace tervan {

// Picture 1..4: straight, straight with exclusion, along the ground, along
// the ground with exclusion. Any other number gives an empty picture.
QPixmap NorimenHaniPicture(int picture);

// Picture 1..5 for placement methods 0..4: centred, from the upper end in
// metres, from the lower end in metres, from the upper end in multiples of
// the spacing, from the lower end in multiples.
QPixmap NorimenHaitiPicture(int picture);

} // namespace tervan
