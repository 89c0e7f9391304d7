"""The pictures of the steel reports as SVG line drawings (sections of the
waler members, the brackets, the weld, the pedestal and the load width of the
bearing plate). Written by make_steel_forms.py."""
import os

HEAD = ('<svg xmlns="http://www.w3.org/2000/svg" width="{w}mm" height="{h}mm" viewBox="0 0 {w} {h}">\n'
        '<g fill="none" stroke="black" stroke-width="0.4" font-family="Noto Sans CJK JP" font-size="4">\n')


def label(x, y, s, anchor="middle"):
    return f'<text x="{x}" y="{y}" stroke="none" fill="black" text-anchor="{anchor}">{s}</text>\n'


def h_section(x, y, h=30, b=20):
    return (f'<path d="M{x - b / 2},{y} h{b} M{x - b / 2},{y + h} h{b} M{x},{y} v{h}" stroke-width="1.6"/>\n')


def channel(x, y, h=30, b=12):
    return f'<path d="M{x + b},{y} h{-b} v{h} h{b}" stroke-width="1.6"/>\n'


def waler_pair(x, y, mizo, h=22):
    draw = channel if mizo else h_section
    return draw(x, y, h) + draw(x, y + h + 16, h) + (
        f'<line x1="{x - 40}" y1="{y + h + 8 + 14}" x2="{x + 40}" y2="{y + h + 8 - 14}" stroke-dasharray="2,1"/>\n')


def bracket(kind, mizo, db1):
    w, h = 120, 90
    s = HEAD.format(w=w, h=h)
    s += '<line x1="20" y1="5" x2="20" y2="85" stroke-width="1.2"/>\n' + label(14, 50, "杭", "end")
    if kind == "PL":
        s += '<rect x="20" y="40" width="55" height="30" fill="#eeeeee"/>\n' + label(48, 78, "鋼板")
    else:
        s += ('<path d="M20,40 h55 M20,75 L75,40" stroke-width="1.2"/>\n' + label(34, 36, "A") +
              label(74, 37, "B", "end") + label(24, 84, "C", "start"))
    s += (channel if mizo else h_section)(88, 10, 28, 14 if mizo else 18)
    s += label(88, 50, "腹起こし材")
    arm = "H + w" if db1 == "1" else "H / 2 + w"
    s += label(60, 20, "DB1 = " + arm)
    s += '</g>\n</svg>\n'
    return s


def weld(both):
    s = HEAD.format(w=90, h=55)
    # The caption stands clear of the picture's lower edge.
    s += '<rect x="10" y="6" width="70" height="8"/>\n<rect x="40" y="14" width="10" height="30"/>\n'
    s += '<path d="M40,14 l-5,0 l5,5 z" fill="black"/>\n'
    if both:
        s += '<path d="M50,14 l5,0 l-5,5 z" fill="black"/>\n' + label(45, 51, "両側すみ肉溶接")
    else:
        s += label(45, 51, "片側すみ肉溶接")
    return s + '</g>\n</svg>\n'


def pedestal(mizo, second):
    w, h = 150, 100
    s = HEAD.format(w=w, h=h)
    s += '<path d="M20,80 L130,80 L120,40 L30,40 Z" fill="#f0f0f0"/>\n'
    s += '<line x1="75" y1="10" x2="75" y2="95" stroke-dasharray="3,1"/>\n' + label(78, 12, "アンカー", "start")
    s += label(20, 90, "A") + label(130, 90, "B") + label(50, 98, "a") + label(100, 98, "b")
    # The top flange one unit down, so its stroke stays inside the picture.
    s += waler_pair(75, 1 if second else 5, mizo, 14)
    if second:
        # Beside the anchor's line, not across it.
        s += label(80, 70, "n, m：偏心距離", "start")
    return s + '</g>\n</svg>\n'


def ichiran(mizo):
    s = HEAD.format(w=90, h=50)
    # Members 14 high keep the lower one inside the 50 of the picture.
    s += waler_pair(45, 3, mizo, 14)
    s += label(70, 20, "n", "start") + label(70, 44, "m", "start") + label(10, 30, "d3", "start")
    return s + '</g>\n</svg>\n'


def load_width(u_dash):
    s = HEAD.format(w=80, h=52)
    s += '<rect x="10" y="30" width="60" height="6" fill="#eeeeee"/>\n'
    if u_dash:
        s += '<rect x="25" y="22" width="30" height="8"/>\n' + label(40, 48, "B = u'")
    else:
        s += '<rect x="20" y="36" width="40" height="8"/>\n' + label(40, 20, "B = G")
    return s + '</g>\n</svg>\n'


def write_all(folder):
    pics = {}
    for kind in ("", "PL"):
        for mizo, name in ((False, "H"), (True, "溝")):
            for db1 in "12":
                pics[kind + name + db1] = bracket(kind, mizo, db1)
    pics["両方"] = weld(True)
    pics["片方"] = weld(False)
    pics["DaizaH"] = pedestal(False, False)
    pics["DaizaMizo"] = pedestal(True, False)
    pics["DaizaH2"] = pedestal(False, True)
    pics["DaizaMizo2"] = pedestal(True, True)
    pics["IchiranH"] = ichiran(False)
    pics["IchiranMizo"] = ichiran(True)
    pics["B=G"] = load_width(False)
    pics["B=u'"] = load_width(True)
    for name, svg in pics.items():
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)
