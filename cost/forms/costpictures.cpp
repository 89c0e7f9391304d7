/*
 * Draws one of two built-in SVG texts into a pixmap and returns it in a framed label. The drawings
 * are compiled into the program, so no picture file has to be found at run time, and the picture
 * is rendered afresh on each call. QPixmap and QLabel need a running QApplication, so costPicture
 * must not be called while the library is still loading. The captions inside the drawings are SVG
 * text, not outlines, so they are drawn with the fonts of the machine and may come out slightly
 * wider or narrower where the named font is missing.
 */
#include "cost/forms/costpictures.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace qost {

namespace {

// Three anchor stages on a slope; the machine climbs from the working base
// to each stage and comes back down once more: stages + 1 moves.
const char* const kMachineMoves = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="420" height="230" viewBox="0 0 420 230">
  <rect width="420" height="230" fill="#ffffff"/>
  <path d="M20,200 L110,200 L290,40 L400,40" fill="none" stroke="#5a4a2a" stroke-width="3"/>
  <path d="M110,200 L290,40 L400,40 L400,225 L20,225 L20,200 z" fill="#e8dcc0" stroke="none"/>
  <path d="M20,200 L110,200 L290,40 L400,40" fill="none" stroke="#5a4a2a" stroke-width="3"/>
  <g stroke="#c03030" stroke-width="3">
    <line x1="155" y1="160" x2="235" y2="185"/>
    <line x1="200" y1="120" x2="280" y2="145"/>
    <line x1="245" y1="80" x2="325" y2="105"/>
  </g>
  <g fill="#f2c230" stroke="#404040" stroke-width="1.5">
    <rect x="123" y="150" width="26" height="16"/>
    <rect x="168" y="110" width="26" height="16"/>
    <rect x="213" y="70" width="26" height="16"/>
    <rect x="45" y="184" width="26" height="16"/>
  </g>
  <g fill="none" stroke="#1f4fbf" stroke-width="2">
    <path d="M72,180 Q100,150 120,152"/>
    <path d="M140,146 Q150,125 166,118"/>
    <path d="M185,106 Q195,85 211,78"/>
    <path d="M212,68 Q120,40 62,178" stroke-dasharray="6,4"/>
  </g>
  <g fill="#1f4fbf">
    <path d="M0,0 L-9,-4 L-9,4 z" transform="translate(121,152) rotate(6)"/>
    <path d="M0,0 L-9,-4 L-9,4 z" transform="translate(167,118) rotate(-24)"/>
    <path d="M0,0 L-9,-4 L-9,4 z" transform="translate(212,78) rotate(-24)"/>
    <path d="M0,0 L-9,-4 L-9,4 z" transform="translate(62,179) rotate(113)"/>
  </g>
  <g font-family="Noto Sans CJK JP" font-size="12" fill="#202020">
    <text x="250" y="190">1段目</text>
    <text x="290" y="150">2段目</text>
    <text x="335" y="110">3段目</text>
    <text x="24" y="218">施工基面</text>
    <text x="60" y="30">移動回数 ＝ 段数＋1</text>
  </g>
</svg>)svg";

// A scaffold stands on the slope below an anchor head: its width along the
// working face and the height of the anchor above its floor.
const char* const kScaffoldSize = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="380" height="230" viewBox="0 0 380 230">
  <rect width="380" height="230" fill="#ffffff"/>
  <path d="M40,220 L300,20 L375,20 L375,225 L40,225 z" fill="#e8dcc0"/>
  <path d="M40,220 L300,20 L375,20" fill="none" stroke="#5a4a2a" stroke-width="3"/>
  <line x1="203" y1="95" x2="290" y2="120" stroke="#c03030" stroke-width="3"/>
  <circle cx="203" cy="95" r="4" fill="#c03030"/>
  <g stroke="#707070" stroke-width="2">
    <line x1="70" y1="140" x2="190" y2="140"/>
    <line x1="80" y1="140" x2="80" y2="200"/>
    <line x1="130" y1="140" x2="130" y2="170"/>
    <line x1="180" y1="140" x2="180" y2="145"/>
    <line x1="70" y1="110" x2="70" y2="140"/>
  </g>
  <rect x="70" y="136" width="120" height="6" fill="#8a8a8a"/>
  <g fill="#1f4fbf">
    <path d="M70,160 L78,156 L78,164 z"/>
    <path d="M190,160 L182,156 L182,164 z"/>
    <path d="M225,95 L221,103 L229,103 z"/>
    <path d="M225,138 L221,130 L229,130 z"/>
  </g>
  <g stroke="#1f4fbf" stroke-width="1.5" fill="none">
    <line x1="72" y1="160" x2="188" y2="160"/>
    <line x1="225" y1="97" x2="225" y2="136"/>
    <line x1="190" y1="138" x2="232" y2="138" stroke-dasharray="3,3"/>
    <line x1="203" y1="95" x2="232" y2="95" stroke-dasharray="3,3"/>
  </g>
  <g fill="#ffffff" stroke="#a0a0a0" stroke-width="0.8">
    <rect x="88" y="166" width="60" height="17" rx="3"/>
    <rect x="236" y="110" width="104" height="17" rx="3"/>
  </g>
  <g font-family="Noto Sans CJK JP" font-size="12" fill="#202020">
    <text x="94" y="179">足場の幅</text>
    <text x="240" y="123">アンカーとの比高</text>
    <text x="150" y="85">アンカー頭部</text>
    <text x="72" y="130">足場</text>
  </g>
</svg>)svg";

} // namespace

QLabel* costPicture(const QString& name, CostPicture which)
{
    // Everything other than MachineMoves gets the scaffold drawing, so a further enum value needs
    // its own case here. An edited drawing must stay well-formed: a renderer that cannot load its
    // text has no size, and the picture would be empty.
    QSvgRenderer svg(QByteArray(which == CostPicture::MachineMoves ? kMachineMoves : kScaffoldSize));
    // The size comes from the width and height of the SVG, 420 by 230 or 380 by 230. These equal
    // its viewBox, so one drawing unit becomes one pixel and nothing is scaled.
    QPixmap pixmap(svg.defaultSize());
    // A new pixmap holds undefined pixels; filling it gives the drawing a defined ground.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    svg.render(&painter);
    // Ends the painting before the pixmap is handed to the label, since a pixmap should not be
    // copied while a painter is still active on it.
    painter.end();
    // Created without a parent: the caller owns the label until it is placed in a layout or given
    // a parent.
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setPixmap(pixmap);
    // Shape and shadow work together: Panel draws the border and Sunken makes it look pressed in.
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace qost
