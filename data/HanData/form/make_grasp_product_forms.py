#!/usr/bin/env python3
"""Writes the layouts (*.jfm), document template sources (*.xml) and
pictures (*.svg) of the GRASP pressure-plate report (G100 ... G162 and the
selection sheet RNiji_GRASP) and of the secondary-product report (the
product pages RNiji_*, Niji, Niji' and NijiJiban). Pages are described in
grasp_product_pages.py, pictures drawn by grasp_product_pictures.py.
Run it again after a change: python3 make_grasp_product_forms.py"""
import json
import os

import grasp_product_pages as pages
import grasp_product_pictures as pictures
import make_steel_forms as sf

HERE = os.path.dirname(os.path.abspath(__file__))


def write_jfm(stem, layouts, note):
    doc = {"note": note, "paper": {"width": 21000, "height": 29700},
           "defaults": {"face": sf.MINCHO, "size": sf.SIZE}, "layouts": layouts}
    with open(os.path.join(HERE, stem + ".jfm"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def place_beside(layout, beside):
    """Adds boxes set at given places to the line of a paper layout that
    holds the named field (see grasp_product_pages.G100_BESIDE)."""
    anchor, cells = beside
    top, bottom = next(f["box"][1::2] for f in layout["fields"] if f["name"] == anchor)
    for x0, x1, name, text in cells:
        if name is None:
            layout["texts"].append({"box": [x0, top, x1, bottom], "text": text, "size": sf.SIZE, "face": sf.MINCHO})
        else:
            layout["fields"].append({"name": name, "box": [x0, top, x1, bottom], "size": sf.SIZE,
                                     "face": sf.MINCHO, "align": "center"})


def write_page(stem, blocks, note, beside=None):
    layout = sf.paper_layout(blocks)
    if beside:
        place_beside(layout, beside)
    write_jfm(stem, [layout], note)
    sf.write_xml(stem, sf.doc_template(blocks))


def picture_rows(page, svg_heights):
    """Paper rows of the picture fields of one page, scaled to fit."""
    n = len(page)
    width = 16000 if n <= 2 else 12000
    rows = []
    for field, stem in page:
        h = svg_heights.get(stem, 1000)
        rows.append("! %s %d %d" % (field, width, width * h // 1600))
    return rows


def doc_pictures(page, svg_heights, ktb_mark=False):
    out = ""
    n = len(page)
    width = 150 if n <= 2 else 110
    for field, stem in page:
        if stem is None:
            if ktb_mark:
                out += '  <w:p><w:pPr><w:jc w:val="center"/></w:pPr>%s</w:p>\n' % sf.run("#Image#")
            continue
        h = svg_heights.get(stem, 1000)
        out += ('  <w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><tv:picture src="%s.svg" width-mm="%d" '
                'height-mm="%.1f"/></w:r></w:p>\n' % (stem, width, width * h / 1600.0))
    return out


def main():
    write_page("G100", pages.g100(), "GRASP report: summary", pages.G100_BESIDE)
    write_page("G111_1", pages.g111(False), "GRASP report: anchor force and dimensions")
    write_page("G111_3", pages.g111(True), "GRASP report: corrected anchor force and dimensions")
    write_page("G113", pages.g113(), "GRASP report: materials")
    write_page("G12", pages.g12(), "GRASP report: ground bearing")
    write_page("G131", pages.g131(), "GRASP report: section forces of the RC plate")
    write_page("G15", pages.g15(), "GRASP report: bearing pressure under the base plate")
    write_page("G162", pages.g162(), "GRASP report: bending and shear of the base plate")
    write_page("Niji", pages.niji(False), "product report: check page")
    write_page("Niji'", pages.niji(True), "product report: check page, corrected anchor force")
    write_page("NijiJiban", pages.niji_jiban(), "product report: ground bearing, below the check page")

    products = pages.PRODUCTS
    svgs = pictures.write_all(HERE, products)
    # the drawing's height in the units of its width W (the viewBox), whatever
    # size it is placed at unscaled
    heights = {stem: int(svg.split('viewBox="')[1].split('"')[0].split()[3]) for stem, svg in svgs.items()}
    heights[None] = 1000

    # the GRASP selection sheet: two layouts; the document is the fixed sheet
    grasp = [("GRASP", "GRASP", [[("GRASP1", "GRASP1")], [("GRASP21", "GRASP21"), ("GRASP22", "GRASP22")]])]
    for code, title, plist in grasp + [(c, t, p) for c, t, p in products]:
        stem = "RNiji_" + code
        heading = "受圧板選定書" + ("" if code == "GRASP" else "（%s）" % title)
        layouts, body = [], ""
        for n, page in enumerate(plist):
            rows = ["# %s %d／%d" % (heading, n + 1, len(plist))]
            paper_page = [(f, s if s is not None else "KTB2") for f, s in page]
            layouts.append(sf.paper_layout([(0, rows + picture_rows(paper_page, heights))]))
            body += sf.doc_template([(0, rows)])
            body += doc_pictures(page, heights, ktb_mark=(code == "KTB"))
            if n + 1 < len(plist):
                body += '  <w:p><w:r><w:br w:type="page"/></w:r></w:p>\n'
        write_jfm(stem, layouts, "selection sheet " + code)
        sf.write_xml(stem, body)


if __name__ == "__main__":
    main()
