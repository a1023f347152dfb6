"""The egg character and the egg game's pictures.

Every part of the egg shares one 512x640 canvas: drawn at the same position with the
same pivot (the centre), the parts line up. The egg shell runs from y=130 (top) to
y=560 (bottom) around x=256; the face patch sits at (256, 285); the shoes stand on
y=606; hats sit on the top of the shell.
"""

import math

from .svgkit import (PALETTE, PALETTE_NAMES, PLUM, CREAM, WHITE, PINK, PEACH, BUTTER, MINT, SKY,
                     LAVENDER, COCOA, circle, ellipse, rect, path, poly, line, group, star, heart,
                     pts_path, shade, tint, mix, gradient, heart_d, hidden_below, percent_reaching)
from . import art_ui as ui

W, H = 512, 640
CX = 256
EGG_CY, EGG_A, EGG_B, EGG_K = 345.0, 150.0, 215.0, 0.12
FACE = (256, 285, 112, 92)
SW = 9

ROOT = "ORI-Tovarin/Sprite/"


def egg_half_width(y):
    c = (EGG_CY - y) / EGG_B
    if abs(c) >= 1:
        return 0.0
    return EGG_A * math.sqrt(1 - c * c) * (1 - EGG_K * c)


def egg_outline(grow=0.0, steps=72):
    pts = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        c, s = math.cos(t), math.sin(t)
        pts.append((CX + (EGG_A + grow) * s * (1 - EGG_K * c), EGG_CY - (EGG_B + grow) * c))
    return pts


def band(y0, y1, grow=0.0, steps=10):
    """The region of the (grown) egg between two heights, as a polygon."""
    ys = [y0 + (y1 - y0) * i / steps for i in range(steps + 1)]
    left = [(CX - egg_half_width(y) - grow, y) for y in ys]
    right = [(CX + egg_half_width(y) + grow, y) for y in reversed(ys)]
    return left + right


# ---------------------------------------------------------------- body, face, arms

def body_sprite(c):
    return (path(pts_path(egg_outline()), c, sw=SW + 1) +
            ellipse(196, 250, 38, 70, WHITE, sw=0, op=0.35, tf="rotate(20 196 250)") +
            circle(230, 175, 10, WHITE, sw=0, op=0.5) +
            path("M340,470 Q330,520 280,540", "none", stroke=shade(c, 0.18), sw=12, op=0.6))


def face_sprite(c):
    cx, cy, rx, ry = FACE
    return (ellipse(cx, cy, rx, ry, c, sw=7) +
            ellipse(cx - 52, cy - 52, 26, 12, WHITE, sw=0, op=0.45, tf=f"rotate(-25 {cx - 52} {cy - 52})"))


def arms_sprite(c):
    out = ""
    for side in (-1, 1):
        x = CX + side * 168
        y = 382
        ang = side * 38
        out += ellipse(x, y, 34, 64, c, sw=SW, tf=f"rotate({ang} {x} {y})")
        hx = x + side * 26
        out += ellipse(hx, y - 40, 12, 9, WHITE, sw=0, op=0.4)
    return out


# ---------------------------------------------------------------- expressions

def eyes_dot(r=15):
    out = ""
    for x in (212, 300):
        out += ellipse(x, 272, r, r * 1.2, PLUM, sw=0) + circle(x + 5, 265, r * 0.38, WHITE, sw=0)
    return out


def cheeks():
    return ellipse(180, 310, 18, 11, PINK, sw=0, op=0.75) + ellipse(332, 310, 18, 11, PINK, sw=0, op=0.75)


def _happy():
    return eyes_dot() + cheeks() + path("M226,312 Q256,340 286,312", "none", sw=8)


def _laughing():  # closed eyes, open mouth
    return (path("M196,278 Q212,258 228,278 M284,278 Q300,258 316,278", "none", sw=8) + cheeks() +
            path("M222,306 L290,306 Q286,350 256,350 Q226,350 222,306 Z", PLUM, sw=6) +
            path("M240,336 Q256,326 272,336 Q268,348 256,348 Q244,348 240,336 Z", PINK, sw=0))


def _wink():
    return (ellipse(212, 272, 15, 18, PLUM, sw=0) + circle(217, 265, 6, WHITE, sw=0) +
            path("M284,274 Q300,262 316,274", "none", sw=8) + cheeks() +
            path("M228,314 Q256,338 284,314", "none", sw=8))


def _surprised():
    out = ""
    for x in (212, 300):
        out += circle(x, 272, 20, WHITE, sw=6) + circle(x + 3, 275, 11, PLUM, sw=0) + circle(x + 7, 270, 4, WHITE, sw=0)
    return out + cheeks() + ellipse(256, 322, 14, 16, PLUM, sw=0) + ellipse(256, 328, 8, 6, PINK, sw=0)


def _starry():
    return (star(212, 272, 22, BUTTER, r_in=10, sw=5) + star(300, 272, 22, BUTTER, r_in=10, sw=5) + cheeks() +
            path("M224,310 Q256,344 288,310", "none", sw=8))


def _heart_eyes():
    return (path(heart_d(212, 272, 19), PINK, sw=5) + path(heart_d(300, 272, 19), PINK, sw=5) + cheeks() +
            path("M222,308 L290,308 Q286,342 256,342 Q226,342 222,308 Z", PLUM, sw=6))


def _content():  # eyes closed downwards
    return (path("M196,268 Q212,286 228,268 M284,268 Q300,286 316,268", "none", sw=8) + cheeks() +
            path("M238,316 Q256,330 274,316", "none", sw=8))


def _cheeky():  # tongue out
    return (eyes_dot(13) + cheeks() + path("M224,310 Q256,334 288,310", "none", sw=8) +
            path("M258,320 L286,314 Q290,342 274,344 Q260,344 258,320 Z", PINK, sw=6) +
            line(272, 322, 274, 334, sw=4))


# The EMOJI parts in number order: what each is called in the content list, and its drawing.
EXPRESSIONS = [("happy smile", _happy), ("laughing", _laughing), ("wink", _wink), ("delighted 'oh'", _surprised),
               ("starry eyes", _starry), ("heart eyes", _heart_eyes), ("content, eyes closed", _content),
               ("cheeky tongue", _cheeky)]


def expression(i):
    return EXPRESSIONS[i][1]()


# ---------------------------------------------------------------- shoes

SHOE_Y = 606  # ground line
SOLE_Y = SHOE_Y - 14  # where the upper meets the sole


def shoe_shape(cx, side, top=540, toe=64, heel=54):
    """A rounded shoe upper; side=-1 points the toe left."""
    g = SOLE_Y
    x_toe = cx + side * toe
    x_heel = cx - side * heel
    return (f"M{x_heel},{g} C{x_heel - side * 4},{top + 10} {cx - side * 20},{top} {cx + side * 4},{top} "
            f"C{cx + side * 40},{top + 8} {x_toe + side * 6},{g - 30} {x_toe},{g} Z")


# What each kind of shoe draws over its upper, given the shoe's centre, side and colour.

def _sneaker(cx, side, c):  # laces and a toe cap
    g = SOLE_Y
    return (path(f"M{cx - 14},556 L{cx + 14},570 M{cx - 14},566 L{cx + 14},580", "none", sw=6) +
            path(f"M{cx + side * 30},{g} Q{cx + side * 60},{g - 8} {cx + side * 58},{g - 24}", "none", stroke=WHITE, sw=8))


def _star_sneaker(cx, side, c):
    return _sneaker(cx, side, c) + star(cx - side * 26, 568, 11, BUTTER, sw=4)


def _rain_boot(cx, side, c):  # a drop on the shaft
    return path(f"M{cx},520 C{cx - 12},534 {cx - 12},540 {cx},540 C{cx + 12},540 {cx + 12},534 {cx},520 Z", SKY, sw=4)


def _strap_shoe(cx, side, c):  # a strap with a button
    strap = f"M{cx - 30},548 L{cx + 30},566"
    return (path(strap, "none", sw=14) + path(strap, "none", stroke=shade(c, 0.25), sw=7) +
            circle(cx + 22, 563, 6, BUTTER, sw=4))


def _bunny_slipper(cx, side, c):
    tx = cx + side * 22
    out = ""
    for dx, turn in ((-10, -15), (10, 15)):
        out += ellipse(tx + dx, 526, 9, 24, c, sw=6, tf=f"rotate({turn} {tx + dx} 526)")
    for dx, turn in ((-10, -15), (10, 15)):
        out += ellipse(tx + dx, 528, 4, 14, PINK, sw=0, tf=f"rotate({turn} {tx + dx} 528)")
    return out + circle(tx - 8, 560, 4, PLUM, sw=0) + circle(tx + 8, 560, 4, PLUM, sw=0) + circle(tx, 570, 5, PINK, sw=0)


def _snow_boot(cx, side, c):  # a fluffy cuff
    return "".join(circle(cx - 36 + k * 18, 502, 12, WHITE, sw=5) for k in range(5))


def _sandal(cx, side, c):  # a strap with a flower
    tx = cx + side * 22
    out = path(f"M{cx - 40},564 L{cx + 40},564", "none", stroke=CREAM, sw=8)
    for k in range(5):
        a = math.radians(k * 72)
        out += circle(tx + 11 * math.cos(a), 552 + 11 * math.sin(a), 7, PINK, sw=3)
    return out + circle(tx, 552, 5, BUTTER, sw=3)


def _hiking_boot(cx, side, c):  # laces up the front
    out = "".join(line(cx - 14, 512 + k * 16, cx + 14, 520 + k * 16, sw=5) for k in range(4))
    return out + rect(cx - 44, 500, 88, 14, shade(c, 0.3), rx=7, sw=5)


# The FOOT parts in number order: name, colour, whether it is a boot (a taller upper), whether
# its sole is white (else a shade of the colour), and what it draws over the upper.
SHOES = [
    ("pink sneakers", PINK, False, True, _sneaker),
    ("butter rain boots", BUTTER, True, False, _rain_boot),
    ("lavender strap shoes", LAVENDER, False, False, _strap_shoe),
    ("bunny slippers", CREAM, False, False, _bunny_slipper),
    ("mint sneakers with a star", MINT, False, True, _star_sneaker),
    ("sky snow boots", SKY, True, False, _snow_boot),
    ("peach sandals with a flower", PEACH, False, False, _sandal),
    ("cocoa hiking boots", COCOA, True, False, _hiking_boot),
]


def shoe_pair(i):
    _, c, boot, white_sole, detail = SHOES[i]
    g = SOLE_Y
    out = ""
    for side, cx in ((-1, 196), (1, 316)):
        out += rect(cx - 62 if side < 0 else cx - 56, g - 4, 118, 22, WHITE if white_sole else shade(c, 0.3), rx=11, sw=7)
        if boot:
            top = 500
            out += path(f"M{cx - 44},{g} L{cx - 40},{top} L{cx + 40},{top} L{cx + 44},{g} Z", c, sw=SW)
            out += path(shoe_shape(cx, side, top=548, toe=62, heel=46), c, sw=SW)
            out += rect(cx - 30 - 4 * side, g - 6, 60, 14, c, sw=0)
        else:
            out += path(shoe_shape(cx, side), c, sw=SW)
        out += detail(cx, side, c)
    return out


# ---------------------------------------------------------------- coats

COAT_TOP = 392


def coat_shape():
    pts = band(COAT_TOP, 552, grow=7, steps=14)
    half = len(pts) // 2
    left, right = pts[:half], pts[half:]
    bottom = [(CX - 42, 564), (CX, 568), (CX + 42, 564)]
    return left + bottom + right + [(CX + 40, COAT_TOP - 10), (CX, COAT_TOP + 18), (CX - 40, COAT_TOP - 10)]


def _fill(d, c):
    return path(d, c, stroke="none", sw=0)


# Each coat's cloth: its fill over the coat's outline `d`, and its pattern.

def _dress(c, d):  # buttons down the front
    return _fill(d, c) + circle(CX, 440, 9, CREAM, sw=5) + circle(CX, 478, 9, CREAM, sw=5) + circle(CX, 516, 9, CREAM, sw=5)


def _striped(c, d):
    return _fill(d, c) + "".join(poly(band(y0, y0 + 22, grow=7, steps=4), CREAM, stroke="none", sw=0)
                                 for y0 in (420, 470, 520))


def _polka_dots(c, d):
    out = _fill(d, c)
    for (x, y) in ((190, 430), (256, 452), (322, 430), (150, 486), (222, 500), (290, 500), (362, 486), (256, 540)):
        if egg_half_width(y) > abs(x - CX) + 16:
            out += circle(x, y, 12, CREAM, sw=0)
    return out


def _overalls(c, d):  # a light shirt under the trousers, bib, straps and pocket
    out = _fill(d, tint(c, 0.35))
    out += path(pts_path(band(460, 552, grow=7, steps=8) + [(CX, 568)]), c, stroke="none", sw=0)
    out += rect(206, 414, 100, 70, c, rx=14, sw=7)
    out += rect(232, 438, 48, 30, tint(c, 0.2), rx=8, sw=5)
    return out + circle(214, 426, 7, BUTTER, sw=4) + circle(298, 426, 7, BUTTER, sw=4)


def _raincoat(c, d):  # toggles either side of the opening
    out = _fill(d, c) + line(CX, COAT_TOP + 18, CX, 560, sw=6)
    for y in (440, 480, 520):
        out += rect(CX - 22, y - 6, 16, 12, COCOA, rx=6, sw=4) + rect(CX + 6, y - 6, 16, 12, COCOA, rx=6, sw=4)
    return out


def _apron(c, d):  # a heart and a ribbon at the hem
    return (_fill(d, c) + heart(CX, 470, 40, PINK, sw=7) +
            path(pts_path(band(528, 552, grow=7, steps=3)), LAVENDER, stroke="none", sw=0))


def _star_sweater(c, d):  # a star and a cuffed hem
    return (_fill(d, c) + star(CX, 466, 40, BUTTER, sw=7) +
            path(pts_path(band(530, 552, grow=7, steps=3)), shade(c, 0.15), stroke="none", sw=0))


def _jacket(c, d):  # pockets and a bow tie
    out = _fill(d, c)
    out += rect(172, 470, 50, 40, shade(c, 0.15), rx=10, sw=6) + rect(290, 470, 50, 40, shade(c, 0.15), rx=10, sw=6)
    out += (poly([(CX, 404), (CX - 30, 390), (CX - 30, 418)], PINK, sw=6) +
            poly([(CX, 404), (CX + 30, 390), (CX + 30, 418)], PINK, sw=6))
    return out + circle(CX, 404, 8, PINK, sw=5)


# The COAT parts in number order: name, colour, cloth, and the colour of the collar (None: no collar).
COATS = [
    ("pink dress with buttons", PINK, _dress, CREAM),
    ("sky striped sweater", SKY, _striped, None),
    ("mint polka-dot top", MINT, _polka_dots, None),
    ("lavender overalls", LAVENDER, _overalls, None),
    ("butter raincoat", BUTTER, _raincoat, None),
    ("cream apron with a heart", CREAM, _apron, None),
    ("peach sweater with a star", PEACH, _star_sweater, shade(PEACH, 0.15)),
    ("cocoa jacket with a bow tie", COCOA, _jacket, None),
]


def coat(i):
    _, c, cloth, collar = COATS[i]
    d = pts_path(coat_shape())
    out = cloth(c, d) + path(d, "none", sw=SW)
    if collar:
        top = COAT_TOP
        out += path(f"M{CX - 40},{top - 10} Q{CX - 44},{top + 26} {CX},{top + 18} Q{CX + 44},{top + 26} {CX + 40},{top - 10}",
                    collar, sw=6)
    return out


# ---------------------------------------------------------------- hats

def _party_hat():  # a cone
    pts = [(196, 186), (256, 46), (316, 186)]
    out = poly(pts, PINK, sw=SW)
    for t0, t1 in ((0.25, 0.4), (0.6, 0.75)):
        y0 = 46 + 140 * t0
        y1 = 46 + 140 * t1
        out += poly([(256 - 60 * t0, y0), (256 + 60 * t0, y0), (256 + 60 * t1, y1), (256 - 60 * t1, y1)], BUTTER, sw=0)
    out += poly(pts, "none", sw=SW)
    return out + circle(256, 44, 18, MINT, sw=7) + path("M190,188 Q256,206 322,188", "none", stroke=LAVENDER, sw=14)


def _crown():
    pts = [(176, 190), (170, 96), (212, 136), (256, 74), (300, 136), (342, 96), (336, 190)]
    return (poly(pts, BUTTER, sw=SW) + path("M176,190 Q256,206 336,190", "none", sw=SW) +
            circle(256, 160, 13, PINK, sw=5) + circle(206, 166, 9, SKY, sw=5) + circle(306, 166, 9, MINT, sw=5) +
            circle(170, 92, 9, PINK, sw=5) + circle(256, 70, 10, PINK, sw=5) + circle(342, 92, 9, PINK, sw=5))


def _beanie():
    return (path("M148,208 C144,96 368,96 364,208 Z", SKY, sw=SW) +
            path("M190,156 Q256,136 322,156", "none", stroke=tint(SKY, 0.4), sw=8) +
            rect(138, 186, 236, 38, shade(SKY, 0.12), rx=19, sw=SW) + circle(256, 102, 24, PINK, sw=7))


def _top_hat():
    return (ellipse(256, 186, 118, 22, PLUM, sw=0) + rect(186, 64, 140, 124, LAVENDER, rx=14, sw=SW) +
            ellipse(256, 188, 116, 20, LAVENDER, sw=SW) + rect(186, 150, 140, 26, PINK, sw=7) +
            circle(304, 163, 10, BUTTER, sw=5))


def _big_flower():
    out = ""
    for k in range(6):
        a = math.radians(k * 60)
        out += circle(330 + 30 * math.cos(a), 150 + 30 * math.sin(a), 24, PINK, sw=7)
    return (ellipse(300, 190, 26, 14, MINT, sw=6, tf="rotate(-20 300 190)") + out +
            circle(330, 150, 20, BUTTER, sw=7))


def _bunny_ears():
    return (ellipse(206, 86, 28, 72, CREAM, sw=SW, tf="rotate(-14 206 86)") +
            ellipse(306, 86, 28, 72, CREAM, sw=SW, tf="rotate(14 306 86)") +
            ellipse(206, 90, 12, 50, PINK, sw=0, tf="rotate(-14 206 90)") +
            ellipse(306, 90, 12, 50, PINK, sw=0, tf="rotate(14 306 90)") +
            path("M164,196 C170,130 342,130 348,196", "none", sw=26) +
            path("M164,196 C170,130 342,130 348,196", "none", stroke=PINK, sw=12))


def _cap():  # cap with a bill
    return (path("M300,196 C340,184 400,186 414,204 C400,214 340,212 300,206 Z", shade(MINT, 0.15), sw=SW) +
            path("M150,206 C146,100 366,100 362,206 Z", MINT, sw=SW) +
            path("M256,114 L256,200", "none", stroke=shade(MINT, 0.25), sw=6) + circle(256, 114, 11, BUTTER, sw=6))


def _sun_hat():
    return (ellipse(256, 190, 178, 38, BUTTER, sw=SW) + path("M172,190 C170,104 342,104 340,190 Z", BUTTER, sw=SW) +
            path("M172,176 Q256,190 340,176 L340,190 Q256,204 172,190 Z", PEACH, sw=6) +
            circle(322, 178, 14, PINK, sw=6) + ellipse(350, 192, 18, 9, PINK, sw=5, tf="rotate(30 350 192)"))


# The HAT parts in number order: what each is called in the content list, and its drawing.
HATS = [
    ("party hat", _party_hat),
    ("crown", _crown),
    ("beanie with pompom", _beanie),
    ("top hat", _top_hat),
    ("big flower", _big_flower),
    ("bunny ears headband", _bunny_ears),
    ("cap", _cap),
    ("sun hat with a ribbon", _sun_hat),
]


def hat(i):
    return HATS[i][1]()


# ---------------------------------------------------------------- the egg game's other pictures

def background():
    w, h = 1920, 1080
    # The near hill hides everything below `floor`, so the sky and the far hill stop
    # there (the sky's gradient still ends at the bottom edge): the same pixels, and the
    # rasterizer no longer fills them under the grass.
    near = "M0,860 C400,760 800,800 1100,880 C1400,950 1700,820 1920,850 L1920,1080 L0,1080 Z"
    floor = hidden_below(near, stroke_width=8)
    out = gradient("sky", tint(SKY, 0.45), tint(LAVENDER, 0.55), to=percent_reaching(h, floor))
    out += rect(0, 0, w, floor, "url(#sky)", stroke="none", sw=0)
    out += circle(1660, 190, 96, BUTTER, stroke=mix(BUTTER, PEACH, 0.5), sw=10)
    for cx, cy, s in ((300, 200, 1.0), (980, 140, 0.8), (1350, 300, 0.7)):
        out += group(ellipse(0, 0, 110, 42, WHITE, sw=0) + circle(-45, -22, 48, WHITE, sw=0) +
                     circle(30, -36, 60, WHITE, sw=0), tf=f"translate({cx} {cy}) scale({s})", op=0.9)
    out += path(f"M0,760 C320,600 620,640 900,740 C1200,840 1500,640 1920,700 L1920,{floor} L0,{floor} Z",
                tint(MINT, 0.25), sw=0, stroke="none")
    out += path(near, MINT, stroke=shade(MINT, 0.2), sw=8)
    # flowers along the grass
    cols = [PINK, BUTTER, LAVENDER, PEACH, SKY]
    for k, x in enumerate(range(90, 1920, 210)):
        y = 960 + (k % 3) * 30
        out += line(x, y, x, y + 50, stroke=shade(MINT, 0.3), sw=6)
        for p in range(5):
            a = math.radians(p * 72)
            out += circle(x + 14 * math.cos(a), y + 14 * math.sin(a), 11, cols[k % 5], sw=0)
        out += circle(x, y, 8, CREAM, sw=0)
    return w, h, out


def colour_swatch(c):  # 180x180
    return (circle(90, 96, 76, shade(c, 0.35), sw=0) + circle(90, 90, 76, c, sw=8) +
            ellipse(64, 58, 24, 12, WHITE, sw=0, op=0.6, tf="rotate(-30 64 58)"))


def lock_badge():  # 200x200
    return (circle(100, 106, 86, shade(BUTTER, 0.35), sw=0) + circle(100, 100, 86, BUTTER, sw=8) +
            path("M70,94 L70,72 C70,40 130,40 130,72 L130,94", "none", sw=24) +
            path("M70,94 L70,72 C70,40 130,40 130,72 L130,94", "none", stroke=mix(CREAM, PLUM, 0.2), sw=10) +
            rect(54, 90, 92, 70, PINK, rx=16, sw=8) + circle(100, 118, 10, PLUM, sw=0) +
            rect(96, 118, 8, 20, PLUM, rx=3, sw=0) +
            ui.placed(ui.icon_play(), 128, 128, 60))


def lock_cover():
    return (rect(6, 6, 208, 258, WHITE, rx=28, stroke="none", sw=0, op=0.55) +
            group(lock_badge(), tf="translate(50 75) scale(0.6)"))


def item_frame():
    return (rect(8, 14, 204, 248, shade(CREAM, 0.25), rx=28, sw=0) +
            rect(8, 8, 204, 248, CREAM, rx=28, sw=8) +
            group(path(pts_path(egg_outline()), WHITE, stroke=tint(LAVENDER, 0.4), sw=8),
                  tf=f"translate(10 10) scale({round(200 / 512.0, 4)})", op=0.7))


def title_plate():
    w, h = 560, 150
    return w, h, (path("M10,40 L60,40 L60,120 L10,120 L36,80 Z", shade(PINK, 0.2), sw=7) +
                  path("M550,40 L500,40 L500,120 L550,120 L524,80 Z", shade(PINK, 0.2), sw=7) +
                  rect(50, 14, 460, 116, PINK, rx=30, sw=8) +
                  rect(80, 24, 400, 18, WHITE, rx=9, sw=0, op=0.4))


def stage():
    w, h = 640, 180
    return w, h, (ellipse(320, 100, 300, 64, shade(LAVENDER, 0.3), sw=0) +
                  ellipse(320, 86, 300, 64, LAVENDER, sw=8) + ellipse(320, 80, 230, 40, tint(LAVENDER, 0.35), sw=0))


def title_logo():
    w, h = 800, 420
    out = ""
    cols = [PINK, PEACH, BUTTER, MINT, SKY, LAVENDER]
    for k, cx in enumerate((120, 240, 560, 680)):
        c = cols[(k * 2) % 6]
        g = body_sprite(c) + face_sprite(tint(c, 0.6)) + expression([0, 4, 2, 5][k])
        out += group(g, tf=f"translate({cx - 108} {170 - 24 * (k % 2)}) scale(0.42)")
    big = body_sprite(PINK) + face_sprite(CREAM) + arms_sprite(PINK) + expression(1) + hat(1)
    out += group(big, tf=f"translate({400 - 169} 0) scale(0.66)")
    for (x, y) in ((90, 80), (720, 90), (300, 40), (520, 50)):
        out += star(x, y, 26, BUTTER, sw=6)
    return w, h, out


def well_done():
    w, h = 800, 700
    out = ui.confetti(w, h, 26, 7, area=(40, 40, 760, 660))
    out += circle(400, 350, 250, tint(BUTTER, 0.5), stroke=BUTTER, sw=10)
    for k in range(12):
        a = math.radians(k * 30)
        out += poly([(400 + 260 * math.cos(a - 0.08), 350 + 260 * math.sin(a - 0.08)),
                     (400 + 320 * math.cos(a), 350 + 320 * math.sin(a)),
                     (400 + 260 * math.cos(a + 0.08), 350 + 260 * math.sin(a + 0.08))], BUTTER, sw=0, stroke="none", op=0.8)
    out += ui.trophy(400, 340, 190)
    return w, h, out


# Each kind of part's folder and file name under ROOT.
PART_FOLDERS = {"FACE": ("脸", "脸"), "BODY": ("身体", "身体"), "ARM": ("手臂", "手"), "EMOJI": ("表情", "表情"),
                "FOOT": ("鞋", "鞋"), "COAT": ("衣服", "衣服"), "HAT": ("头饰", "头饰")}
# How light a face is against its shell's colour: cocoa, the darkest, is lifted less, so that
# its face still shows the colour.
FACE_TINT = {COCOA: 0.35}


def make(sprites):
    sprites.section = "Egg character parts (all 512x640, one shared canvas: draw every part at the same position and pivot)"
    rows = []

    def part(kind, k, body, desc, colour_number=0):
        d, name = PART_FOLDERS[kind]
        res = f"{ROOT}{d}/{name}-{k}"
        sprites.add(res, W, H, body, f"{kind} {k}: {desc}")
        rows.append((kind, k, res, colour_number))

    for k, (c, name) in enumerate(zip(PALETTE, PALETTE_NAMES)):
        part("FACE", k, face_sprite(tint(c, FACE_TINT.get(c, 0.55))), f"face patch, light {name}", k)
    for k, (c, name) in enumerate(zip(PALETTE, PALETTE_NAMES)):
        part("BODY", k, body_sprite(c), f"egg shell, {name}", k)
    for k, (c, name) in enumerate(zip(PALETTE, PALETTE_NAMES)):
        part("ARM", k, arms_sprite(shade(c, 0.08)), f"both arms, {name}", k)
    for k, (desc, draw) in enumerate(EXPRESSIONS):
        part("EMOJI", k, draw(), desc)
    for k, (desc, *_) in enumerate(SHOES):
        part("FOOT", k, shoe_pair(k), desc)
    for k, (desc, *_) in enumerate(COATS):
        part("COAT", k, coat(k), desc)
    for k, (desc, draw) in enumerate(HATS):
        part("HAT", k, draw(), desc)

    sprites.section = "Egg game: background and panels (ORI-Tovarin/Sprite/UI)"
    w, h, b = background()
    sprites.add(ROOT + "Background/Background-0", w, h, b, "landscape background: sky, sun, clouds, hills, flowers")
    for k, (c, name) in enumerate(zip(PALETTE, PALETTE_NAMES)):
        sprites.add(f"{ROOT}UI/Color-{k}", 180, 180, colour_swatch(c), f"colour button {k} ({name}), the colour of ColorNumber {k}")
    sprites.add(ROOT + "UI/Lock", 200, 200, lock_badge(), "lock badge (padlock with a play mark: watch to unlock)")
    sprites.add(ROOT + "UI/Lock-Cover", 220, 270, lock_cover(), "lock over a whole item: veil plus padlock, sized like Item-Frame")
    sprites.add(ROOT + "UI/Item-Frame", 220, 270, item_frame(),
                "frame behind an item picture; a faint egg shows where the part goes (aspect of the 512x640 parts)")
    sprites.add(ROOT + "UI/Arrow-Next", 200, 200, ui.button_round(200, SKY, ui.icon_arrow(True)), "next page (Button-Next)")
    sprites.add(ROOT + "UI/Arrow-Prev", 200, 200, ui.button_round(200, SKY, ui.icon_arrow(False)), "previous page (Button-Last)")
    sprites.add(ROOT + "UI/Button-Start", 400, 200, ui.button_pill(400, 200, MINT, ui.icon_play()), "start the egg game (Button-StartGame)")
    sprites.add(ROOT + "UI/Button-Finish", 400, 200, ui.button_pill(400, 200, PINK, ui.icon_check()), "finish dressing (Button-Finish)")
    sprites.add(ROOT + "UI/Button-Home", 200, 200, ui.button_round(200, PEACH, ui.icon_house()), "back to the start / hub (Button-BackToStart)")
    sprites.add(ROOT + "UI/Button-Back", 200, 200, ui.button_round(200, PEACH, ui.icon_arrow(False)), "back")
    sprites.add(ROOT + "UI/Board", 900, 900, ui.panel(900, 900, CREAM, inset=tint(LAVENDER, 0.7)), "board behind the item grid (Image-SelectItems)")
    w, h, b = title_plate()
    sprites.add(ROOT + "UI/Title-Plate", w, h, b, "ribbon behind the page title text (Image-Title)")
    w, h, b = stage()
    sprites.add(ROOT + "UI/Stage", w, h, b, "round stage to stand the egg on")
    w, h, b = title_logo()
    sprites.add(ROOT + "UI/Title", w, h, b, "egg game title picture: a crowned egg among friends")
    w, h, b = well_done()
    sprites.add(ROOT + "UI/WellDone", w, h, b, "end screen: trophy with rays and confetti")
    sprites.add(ROOT + "UI/Star", 160, 160, ui.twinkle_star(160), "a star that twinkles beside the trophy when the end panel opens")
    sprites.add(ROOT + "UI/Burst", 240, 240, ui.burst(240), "the burst a lock leaves where it was when it opens")
    return rows
