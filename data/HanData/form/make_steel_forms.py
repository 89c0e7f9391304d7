#!/usr/bin/env python3
"""Writes the layouts (*.jfm, JSON) and the document template sources (*.xml,
packed into .docx by the build) of the steel reports into this folder, and the
pictures those reports place (*.svg). The pages are described in
steel_pages.py. Run it again after a change: python3 make_steel_forms.py"""
import json
import os
import re
import unicodedata
from xml.sax.saxutils import escape

import steel_pages
import steel_pictures

HERE = os.path.dirname(os.path.abspath(__file__))
MINCHO = "ＭＳ 明朝"
GOTHIC = "ＭＳ ゴシック"
LEFT, RIGHT = 2000, 19000
ROW = 560
SIZE = 10
FIELD_W = 1500
TOKEN = re.compile(r"\{([^}]*)\}|\[([^\]]*):(\d+)\]")


def text_width(s, size):
    w = 0
    for ch in s:
        if unicodedata.east_asian_width(ch) in "WFA":
            w += 1.0
        else:
            w += 0.85 if ch in "mwMW" or ch.isupper() else 0.6
    return int(w * size * 35.3) + 50


def parse_field(text):
    """{name|doc*:width} -> (paper name or None, doc mark or None, width).
    {^name} is an exponent: the "^" stays on both names for the writers,
    which print the field raised and drop the "^"."""
    width = FIELD_W
    if ":" in text:
        text, w = text.rsplit(":", 1)
        width = int(w)
    paper_only = doc_only = False
    if text.startswith("-"):
        paper_only, text = True, text[1:]
    elif text.startswith("="):
        doc_only, text = True, text[1:]
    paper, _, doc = text.partition("|")
    all_copies = False
    if doc.endswith("*") or (not doc and paper.endswith("*")):
        all_copies = True
    paper = paper.rstrip("*")
    doc = (doc or paper).rstrip("*")
    if paper == "エル":
        return "エル", "ℓ", 350
    if all_copies:
        doc += "_1"
    return (None if doc_only else paper), (None if paper_only else "#" + doc + "#"), width


def split_row(row):
    parts, pos = [], 0
    for m in TOKEN.finditer(row):
        if m.start() > pos:
            parts.append(("text", row[pos:m.start()]))
        if m.group(1) is None:
            parts.append(("cell", (m.group(2), int(m.group(3)))))
        else:
            parts.append(("field", parse_field(m.group(1))))
        pos = m.end()
    if pos < len(row):
        parts.append(("text", row[pos:]))
    return parts


def route_rows(rows, route):
    out = []
    for r in rows:
        if r.startswith("-|"):
            if route == "paper":
                out.append(r[2:])
        elif r.startswith("=|"):
            if route == "doc":
                out.append(r[2:])
        else:
            out.append(r)
    return out


# --- paper -------------------------------------------------------------------

FULL_DIGITS = str.maketrans("0123456789", "０１２３４５６７８９")


def heading_tail(text):
    """The text after a heading's section number, which the paper prints in
    full-width digits: its period and item number in full width too ("５．１",
    as the other reports number their headings), not a half-width ".1" that
    stands apart from the wide digit."""
    m = re.match(r"\.(\d*) ?", text)
    if not m:
        return text
    return "．" + m.group(1).translate(FULL_DIGITS) + (" " if m.group(1) else "") + text[m.end():]

# Between the last line of a layout and the first line of the layout that
# continues it on the sheet.
CONTINUED_GAP = 200


def paper_layout(blocks, below=0):
    """below: where a block marked steel_pages.BELOW begins, right under the
    lines of the layout it continues."""
    texts, fields, pictures, frames = [], [], [], []
    used = {}  # a name printed again becomes its next numbered copy (name_1 ...)
    bottom = 0
    for top, rows in blocks:
        y = below if top == steel_pages.BELOW else top
        for row in route_rows(rows, "paper"):
            if row.startswith("! "):
                name, w, h = row[2:].split()
                paper = name.split("|")[0]
                box = [LEFT + 500, y + 100, LEFT + 500 + int(w), y + 100 + int(h)]
                fields.append({"name": paper, "box": box, "image": True})
                frames.append({"box": box, "width": 5})
                y += int(h) + 300
                continue
            if row.startswith("@ "):
                name, w, h = row[2:].rsplit(" ", 2)
                box = [LEFT + 500, y + 100, LEFT + 500 + int(w), y + 100 + int(h)]
                pictures.append({"box": box, "file": "Form\\" + name + ".emf"})
                y += int(h) + 300
                continue
            size, face, style, x = SIZE, MINCHO, None, LEFT + 300
            if row.startswith("## "):
                row, size, face, x = row[3:], 11, GOTHIC, LEFT
            elif row.startswith("# "):
                row, size, face, style, x = row[2:], 13, GOTHIC, "bold", LEFT
                y += 200
            parts = split_row(row)
            after_number = False
            for n, (kind, item) in enumerate(parts):
                if kind == "text" and after_number and size > SIZE:
                    item = heading_tail(item)
                after_number = kind == "field" and (item[0] or "").startswith("節")
                before = parts[n - 1][1] if n > 0 and parts[n - 1][0] == "text" else ""
                following = parts[n + 1][1] if n + 1 < len(parts) and parts[n + 1][0] == "text" else ""
                if kind == "cell":
                    cell, w = item
                    texts.append({"box": [x, y, x + w, y + ROW], "text": cell, "size": 9, "face": face,
                                  "align": "center", "overflow": "shrink"})
                    x += w
                elif kind == "text":
                    w = text_width(item, size)
                    t = {"box": [x, y, x + w, y + ROW], "text": item, "size": size, "face": face}
                    if style:
                        t["style"] = style
                    texts.append(t)
                    x += w
                else:
                    paper, _, w = item
                    if paper is None:
                        continue
                    raised = paper.startswith("^")
                    paper = paper.lstrip("^")
                    if paper in used:
                        used[paper] += 1
                        paper = "%s_%d" % (paper, used[paper])
                    else:
                        used[paper] = 0
                    f = {"name": paper, "box": [x, y, x + w, y + ROW], "size": size, "face": face,
                         "align": "left" if w > 3000 or paper in ("エル", "a", "b") else "center"}
                    if size > SIZE:
                        # A heading's number stands against the period beside
                        # it ("５．１", "１．５"), its other fields against the
                        # text before them, in the heading's own weight.
                        ahead = before.endswith((".", "．"))
                        behind = following.startswith((".", "．"))
                        f["align"] = "center" if ahead and behind else "right" if behind else "left"
                        if style:
                            f["style"] = style
                    elif before.endswith("^-") or before.endswith("^"):
                        f["align"] = "left"  # an exponent stands against its base
                    if paper == "エル":
                        f["face"] = "MT Extra"
                    if raised:
                        # An exponent: small, raised against the "10" before it.
                        f["box"] = [x, y + 20, x + w, y + 340]
                        f["size"] = 6
                        f["align"] = "left"
                    fields.append(f)
                    x += w
            y += ROW + (100 if style else 40)
        bottom = max(bottom, y)
    layout = {"height": bottom, "texts": texts, "fields": fields}
    if pictures:
        layout["pictures"] = pictures
    if frames:
        layout["frames"] = frames
    return layout


def write_jfm(stem, layouts):
    doc = {"note": "steel report page " + stem, "paper": {"width": 21000, "height": 29700},
           "defaults": {"face": MINCHO, "size": SIZE}, "layouts": layouts}
    with open(os.path.join(HERE, stem + ".jfm"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


# --- document ----------------------------------------------------------------

HEAD = ('<?xml version="1.0" encoding="UTF-8"?>\n'
        '<tv:template xmlns:tv="urn:tervan:template"\n'
        '             xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">\n')
TAIL = '  <w:p/>\n</tv:template>\n'


def run(text, size=10, bold=False, raised=False):
    rpr = (("<w:b/>" if bold else "") + ('<w:vertAlign w:val="superscript"/>' if raised else "")
           + f'<w:sz w:val="{size * 2}"/><w:szCs w:val="{size * 2}"/>')
    return f'<w:r><w:rPr>{rpr}</w:rPr><w:t xml:space="preserve">{escape(text)}</w:t></w:r>'


def doc_template(blocks):
    out = []
    for _, rows in blocks:
        for row in route_rows(rows, "doc"):
            if row.startswith("@ "):
                continue
            if row.startswith("! "):
                name = row[2:].split()[0]
                doc = name.split("|")[-1]
                out.append(f'  <w:p><w:pPr><w:jc w:val="center"/></w:pPr>{run("#" + doc + "#")}</w:p>\n')
                continue
            size, bold, indent = 10, False, True
            if row.startswith("## "):
                row, size, bold, indent = row[3:], 11, True, False
            elif row.startswith("# "):
                row, size, bold, indent = row[2:], 13, True, False
            runs, text = "", ""
            for kind, item in split_row(row):
                if kind == "text":
                    text += item
                elif kind == "cell":
                    text += item[0] + "　"
                elif item[1] is not None and item[1].startswith("#^"):
                    # An exponent: a superscript run of its own.
                    runs += run(text, size, bold) if text else ""
                    runs += run("#" + item[1][2:], size, bold, True)
                    text = ""
                elif item[1] is not None:
                    text += item[1]
            if text or not runs:
                runs += run(text, size, bold)
            ppr = '<w:pPr><w:spacing w:after="40"/>' + ('<w:ind w:left="300"/>' if indent else "") + "</w:pPr>"
            out.append(f"  <w:p>{ppr}{runs}</w:p>\n")
    return "".join(out)


def write_xml(stem, body):
    with open(os.path.join(HERE, stem + ".xml"), "w", encoding="utf-8") as f:
        f.write(HEAD + body + TAIL)


def continued_top(pages, stem):
    """Where the lines of a continued layout begin: below the tallest of the
    layouts the report draws before it on the sheet."""
    before = steel_pages.CONTINUES.get(stem, ())
    if not before:
        return 0
    return max(paper_layout(pages[b])["height"] for b in before) + CONTINUED_GAP


def main():
    pages = steel_pages.all_pages()
    for stem, blocks in pages.items():
        layouts = [paper_layout(blocks, continued_top(pages, stem))]
        if stem == "KD_Toubunpu3":
            below = layouts[0]["height"] + CONTINUED_GAP
            layouts += [paper_layout([b], below) for b in steel_pages.kd_plate3_pictures()]
        write_jfm(stem, layouts)
        write_xml(stem, doc_template(blocks))
    steel_pictures.write_all(HERE)


if __name__ == "__main__":
    main()
