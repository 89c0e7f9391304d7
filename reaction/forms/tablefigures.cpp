/*
 * Renders one of four built-in SVG sketches into a pixmap for the table editors. tableFigure picks
 * the text through svgOf, parses it and draws it at the size the SVG itself declares. Outline and
 * dimension lines are separate coordinates in each sketch, so moving an edge means moving its
 * marks and letter as well. Qt's renderer handles the static features of SVG Tiny, and additions
 * to the drawings should stay within them.
 */
#include "reaction/forms/tablefigures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kovo {

namespace {

// Sections drawn in mm-like units; dimension lines in blue, the steel in grey.
const char* const HSectionSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="180" height="150" viewBox="0 0 180 150">
 <g font-family="sans-serif" font-size="11" fill="#000">
  <path d="M40 20 H120 V30 H84 Q82 30 82 34 V106 Q82 110 84 110 H120 V120 H40 V110 H76 Q78 110 78 106 V34 Q78 30 76 30 H40 Z" fill="#d8d8d8" stroke="#000"/>
  <g stroke="#1f4fbf" fill="none">
   <line x1="30" y1="20" x2="30" y2="120"/><line x1="26" y1="20" x2="38" y2="20"/><line x1="26" y1="120" x2="38" y2="120"/>
   <line x1="40" y1="135" x2="120" y2="135"/><line x1="40" y1="130" x2="40" y2="140"/><line x1="120" y1="130" x2="120" y2="140"/>
   <line x1="60" y1="70" x2="78" y2="70"/><line x1="82" y1="70" x2="100" y2="70"/>
   <line x1="130" y1="20" x2="130" y2="30"/><line x1="124" y1="20" x2="136" y2="20"/><line x1="124" y1="30" x2="136" y2="30"/>
   <line x1="84" y1="34" x2="96" y2="46"/>
  </g>
  <text x="12" y="74">H</text><text x="76" y="148">B</text><text x="44" y="66">t1</text>
  <text x="140" y="29">t2</text><text x="98" y="56">r</text>
 </g>
</svg>)";

// The outline is 60 wide (x 50 to 110) and 100 high (y 20 to 120), with web and flanges 10 thick;
// the marks for B, H, t1 and t2 span these same coordinates. r1 points at the rounding between web
// and flange, r2 at the rounding of the flange tip, each curve reaching 4 units along both edges.
const char* const ChannelSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="180" height="150" viewBox="0 0 180 150">
 <g font-family="sans-serif" font-size="11" fill="#000">
  <path d="M50 20 H110 V26 Q110 30 106 30 H64 Q60 30 60 34 V106 Q60 110 64 110 H106 Q110 110 110 114 V120 H50 Z" fill="#d8d8d8" stroke="#000"/>
  <g stroke="#1f4fbf" fill="none">
   <line x1="40" y1="20" x2="40" y2="120"/><line x1="36" y1="20" x2="48" y2="20"/><line x1="36" y1="120" x2="48" y2="120"/>
   <line x1="50" y1="135" x2="110" y2="135"/><line x1="50" y1="130" x2="50" y2="140"/><line x1="110" y1="130" x2="110" y2="140"/>
   <line x1="60" y1="70" x2="80" y2="70"/>
   <line x1="120" y1="20" x2="120" y2="30"/><line x1="114" y1="20" x2="126" y2="20"/><line x1="114" y1="30" x2="126" y2="30"/>
   <line x1="62" y1="32" x2="76" y2="46"/><line x1="108" y1="28" x2="122" y2="42"/>
  </g>
  <text x="22" y="74">H</text><text x="76" y="148">B</text><text x="82" y="74">t1</text>
  <text x="130" y="29">t2</text><text x="76" y="56">r1</text><text x="124" y="54">r2</text>
 </g>
</svg>)";

// Legs of 100 (y 20 to 120) and 90 (x 50 to 140), both 10 thick, so the single mark t above the
// upright leg stands for both. The inner corner is rounded by 4 units but carries no radius mark.
const char* const AngleSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="180" height="150" viewBox="0 0 180 150">
 <g font-family="sans-serif" font-size="11" fill="#000">
  <path d="M50 20 H60 V106 Q60 110 64 110 H140 V120 H50 Z" fill="#d8d8d8" stroke="#000"/>
  <g stroke="#1f4fbf" fill="none">
   <line x1="40" y1="20" x2="40" y2="120"/><line x1="36" y1="20" x2="48" y2="20"/><line x1="36" y1="120" x2="48" y2="120"/>
   <line x1="50" y1="135" x2="140" y2="135"/><line x1="50" y1="130" x2="50" y2="140"/><line x1="140" y1="130" x2="140" y2="140"/>
   <line x1="50" y1="12" x2="60" y2="12"/><line x1="50" y1="8" x2="50" y2="16"/><line x1="60" y1="8" x2="60" y2="16"/>
  </g>
  <text x="22" y="74">H</text><text x="92" y="148">B</text><text x="66" y="14">t</text>
 </g>
</svg>)";

// An anchor head in a box-out of the frame: the pipe's outer diameter D1.
const char* const BoxOutSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="170" viewBox="0 0 200 170">
 <g font-family="sans-serif" font-size="11" fill="#000">
  <rect x="20" y="40" width="160" height="90" fill="#e6e6e6" stroke="#000"/>
  <rect x="70" y="40" width="60" height="90" fill="#ffffff" stroke="#000" stroke-dasharray="4 2"/>
  <line x1="100" y1="10" x2="100" y2="160" stroke="#000" stroke-dasharray="8 3 2 3"/>
  <rect x="94" y="20" width="12" height="140" fill="#a0a0a0" stroke="#000"/>
  <rect x="80" y="30" width="40" height="10" fill="#707070" stroke="#000"/>
  <g stroke="#1f4fbf" fill="none">
   <line x1="70" y1="145" x2="130" y2="145"/><line x1="70" y1="138" x2="70" y2="152"/><line x1="130" y1="138" x2="130" y2="152"/>
  </g>
  <text x="92" y="166">D1</text>
  <text x="24" y="56">反力体</text><text x="124" y="16">アンカー頭部</text>
 </g>
</svg>)";

// The switch has no default, which lets a compiler warn when a new TableFigure value lacks its
// case. The return after it covers a value outside the enumeration, so the caller gets a drawable
// text and not a null pointer.
const char* svgOf(TableFigure figure)
{
    switch (figure) {
    case TableFigure::HSection: return HSectionSvg;
    case TableFigure::Channel: return ChannelSvg;
    case TableFigure::Angle: return AngleSvg;
    case TableFigure::BoxOut: return BoxOutSvg;
    }
    return HSectionSvg;
}

} // namespace

// Parses and draws anew on each call; a window that shows the figure often should keep the pixmap.
// Needs a running QGuiApplication, as QPixmap does.
QPixmap tableFigure(TableFigure figure)
{
    QSvgRenderer renderer(QByteArray(svgOf(figure)));
    QPixmap pixmap(renderer.defaultSize());
    // A new pixmap has undefined content and the sketches paint no background, so white has to go
    // in first.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace kovo
