"""Generic schematic drawings of the GRASP selection sheet and of the product
pages: a plan and a section of the plate or frame with its dimension lines,
or a table of standards. Our own line drawings, no product's drawing."""
import math
import os
from xml.sax.saxutils import escape

W = 1600

# The document places the second picture of the KTB plate at the picture's
# own size (its template gives it no frame), rendered at 200 dpi: 1181 px is
# 150 mm, the width of the other product pictures, within the column.
OWN_WIDTH_KTB2 = 1181


def _svg(h, body, own_width=W):
    """A drawing of W x h units; own_width is its size in pixels where a
    document places it unscaled (the height follows the drawing's shape)."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<rect x="0" y="0" width="%d" height="%d" fill="white"/>\n%s</svg>\n'
            % (own_width, round(own_width * h / W), W, h, W, h, body))


def _text(x, y, s, size=34, anchor="middle", weight="normal"):
    return ('<text x="%d" y="%d" font-family="sans-serif" font-size="%d" text-anchor="%s" font-weight="%s">%s</text>\n'
            % (x, y, size, anchor, weight, escape(s)))


def _dim(x1, y1, x2, y2, label, off=40, at=0.5):
    """A horizontal (y1 == y2) or vertical dimension line with its label; the
    label of a horizontal one stands at the fraction `at` of its length, so
    that it can keep clear of a centre line or an anchor crossing the line."""
    out = '<g stroke="black" stroke-width="2" fill="none">'
    if y1 == y2:
        y = y1 + off
        out += '<line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (x1, y, x2, y)
        out += '<line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (x1, y - 15, x1, y + 15)
        out += '<line x1="%d" y1="%d" x2="%d" y2="%d"/></g>\n' % (x2, y - 15, x2, y + 15)
        return out + _text(round(x1 + (x2 - x1) * at), y - 10, label, 30)
    x = x1 + off
    out += '<line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (x, y1, x, y2)
    out += '<line x1="%d" y1="%d" x2="%d" y2="%d"/>' % (x - 15, y1, x + 15, y1)
    out += '<line x1="%d" y1="%d" x2="%d" y2="%d"/></g>\n' % (x - 15, y2, x + 15, y2)
    return out + _text(x + 20, (y1 + y2) // 2, label, 30, "start")


def _shape(kind, cx, cy, r):
    """The outline of a plate or frame seen from above, centred on cx, cy."""
    st = 'fill="#eef2f7" stroke="black" stroke-width="4"'
    if kind == "square":
        return '<rect x="%d" y="%d" width="%d" height="%d" %s/>\n' % (cx - r, cy - r, 2 * r, 2 * r, st)
    if kind == "circle":
        return '<circle cx="%d" cy="%d" r="%d" %s/>\n' % (cx, cy, r, st)
    if kind == "octagon":
        pts = " ".join("%d,%d" % (cx + r * math.cos(math.pi / 8 + k * math.pi / 4),
                                  cy + r * math.sin(math.pi / 8 + k * math.pi / 4)) for k in range(8))
        return '<polygon points="%s" %s/>\n' % (pts, st)
    if kind == "beam":
        return '<rect x="%d" y="%d" width="%d" height="%d" %s/>\n' % (cx - r, cy - r // 4, 2 * r, r // 2, st)
    # cross: four arms around a centre block
    a = r // 4
    pts = [(-a, -r), (a, -r), (a, -a), (r, -a), (r, a), (a, a), (a, r), (-a, r), (-a, a), (-r, a), (-r, -a), (-a, -a)]
    return '<polygon points="%s" %s/>\n' % (" ".join("%d,%d" % (cx + x, cy + y) for x, y in pts), st)


def plan_and_section(title, kind, h=1000, note="", own_width=W):
    r = min(300, (h - 300) // 2)
    cx, cy = 420, 130 + r + 20
    body = _text(W // 2, 60, title, 40, weight="bold")
    body += _shape(kind, cx, cy, r)
    body += '<circle cx="%d" cy="%d" r="%d" fill="white" stroke="black" stroke-width="3"/>\n' % (cx, cy, r // 8)
    body += ('<g stroke="#555" stroke-width="2" stroke-dasharray="12 8"><line x1="%d" y1="%d" x2="%d" y2="%d"/>'
             '<line x1="%d" y1="%d" x2="%d" y2="%d"/></g>\n' % (cx - r - 30, cy, cx + r + 30, cy, cx, cy - r - 30,
                                                               cx, cy + r + 30))
    # The width's label to one side: the vertical centre line runs down
    # through the middle of the dimension line.
    body += _dim(cx - r, cy + r, cx + r, cy + r, "B", 50, 0.25)
    # The view captions stand above the top end of the centre line.
    body += _text(cx, 105, "平面図", 30)
    # section: the plate on the slope with the anchor through it
    sx, sy, sw, st = 950, cy - 40, 520, 70
    body += _text(sx + sw // 2, 105, "断面図", 30)
    body += '<rect x="%d" y="%d" width="%d" height="%d" fill="#dde4ee" stroke="black" stroke-width="4"/>\n' % (
        sx, sy, sw, st)
    body += ('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="black" stroke-width="3" stroke-dasharray="4 6"/>\n'
             % (sx - 40, sy + st + 10, sx + sw + 40, sy + st + 10))
    body += ('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#a33" stroke-width="8"/>\n'
             % (sx + sw // 2, sy - 120, sx + sw // 2, min(h - 60, sy + st + 260)))
    body += _text(sx + sw // 2 + 20, sy - 90, "アンカー (Td)", 28, "start")
    body += _dim(sx + sw, sy, sx + sw, sy + st, "t", 40)
    # The anchor runs down through the middle of the width's dimension line.
    body += _dim(sx, sy + st, sx + sw, sy + st, "B", 60, 0.25)
    if note:
        body += _text(W // 2, h - 30, note, 28)
    return _svg(h, body, own_width)


def table(title, heads, rows, h=1000):
    body = _text(W // 2, 60, title, 40, weight="bold")
    n = len(heads)
    x0, x1 = 80, W - 80
    cw = (x1 - x0) / n
    rh = min(70, (h - 140) // (len(rows) + 1))
    y = 100
    for i, row in enumerate([heads] + rows):
        fill = "#dde4ee" if i == 0 else "white"
        for j, cell in enumerate(row):
            body += '<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="black" stroke-width="2"/>\n' % (
                x0 + j * cw, y, cw, rh, fill)
            body += _text(int(x0 + j * cw + cw / 2), y + rh * 2 // 3, cell, 28)
        y += rh
    return _svg(h, body)


def standards(code, title, h=1000):
    heads = ["規格", "縦 (cm)", "横 (cm)", "厚さ (cm)", "面積 A (m²)", "許容力 Ta (kN)"]
    rows = []
    for k in range(6):
        b = 100 + 20 * k
        rows.append(["%s-%d" % (code, k + 1), str(b), str(b), "%.1f" % (15 + 2.5 * k),
                     "%.3f" % (b * b / 10000.0), str(150 + 60 * k)])
    return table(title + " 規格表 (例)", heads, rows, h)


SHAPES = {"PC": "cross", "PUC": "square", "FIT": "cross", "CLS": "beam", "KKE": "square", "FFU": "square",
          "KTB": "cross", "DCR": "cross", "ACR": "cross", "GET": "square", "KAL": "square", "RCC": "square",
          "KIT": "square", "DSC": "circle", "APL": "square"}


def write_all(folder, products):
    """products: (code, title, pages) as in grasp_product_pages.PRODUCTS."""
    pics = {
        "GRASP1": plan_and_section("ＧＲＡＳＰ受圧板の構成 (RC受圧板・ベースプレート・下部敷板)", "square", 1250,
                                   "RC受圧板の上にベースプレート、その下に下部敷板を置く"),
        "GRASP21": table("RC受圧板の選定 (例)", ["RC受圧板", "辺長 L (m)", "厚さ h (m)", "Td (kN)", "qa (kN/m²)"],
                         [["RC-%d%02d" % (8 + k, 25 + 5 * k), "%.1f" % (0.8 + 0.2 * k), "%.2f" % (0.25 + 0.05 * k),
                           str(200 + 100 * k), str(200 + 50 * k)] for k in range(5)], 660),
        "GRASP22": table("ベースプレートと下部敷板の選定 (例)", ["ベースプレート", "u (mm)", "t (mm)", "下部敷板", "k (mm)"],
                         [["BP%d%d" % (30 + 5 * k, 19 + 3 * k), str(300 + 50 * k), str(19 + 3 * k),
                           "敷板%d" % (150 + 25 * k), str(150 + 25 * k)] for k in range(5)], 660),
        "KTB2": plan_and_section("スーパーメタルフレーム 形状 (クロス)", "cross", own_width=OWN_WIDTH_KTB2),
        "KTB2スクエア": plan_and_section("スーパーメタルフレーム 形状 (スクエア)", "square", own_width=OWN_WIDTH_KTB2),
        "KTB2オクト": plan_and_section("スーパーメタルフレーム 形状 (オクト)", "octagon", own_width=OWN_WIDTH_KTB2),
    }
    for code, title, pages in products:
        for p, page in enumerate(pages):
            for _, stem in page:
                if stem is None or stem in pics:
                    continue
                short = len(page) > 1
                h = 660 if short else 1000
                if p == 0:
                    pics[stem] = plan_and_section("%s 構造図%s" % (title, "" if not short else " (%s)" % stem),
                                                  SHAPES[code], h)
                else:
                    pics[stem] = standards(code, title + ("" if not short else " (%s)" % stem), h)
    for stem, svg in pics.items():
        with open(os.path.join(folder, stem + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)
    return pics
