"""The hub's and the sticker game's pictures: menu, settings, cards and stickers."""

import math
import random

from .svgkit import (PLUM, CREAM, WHITE, PINK, PEACH, BUTTER, MINT, SKY, LAVENDER, COCOA,
                     circle, ellipse, rect, path, poly, line, group, star, heart, star_points,
                     shade, tint, gradient, halo, n, hidden_below, percent_reaching)
from . import art_ui as ui
from . import art_egg

ROOT = "Pastelle/Sprite/"
S = 256  # sticker canvas


def eyes(x1, x2, y, r=9):
    return (circle(x1, y, r, PLUM, sw=0) + circle(x1 + 3, y - 3, r * 0.35, WHITE, sw=0) +
            circle(x2, y, r, PLUM, sw=0) + circle(x2 + 3, y - 3, r * 0.35, WHITE, sw=0))


def blush(x1, x2, y):
    return ellipse(x1, y, 12, 7, PINK, sw=0, op=0.8) + ellipse(x2, y, 12, 7, PINK, sw=0, op=0.8)


def smile(cx, y, w=16):
    # The dip is cut to whole units, as the mouths were first drawn.
    return path(f"M{cx - w},{y} Q{cx},{int(y + w * 0.9)} {cx + w},{y}", "none", sw=6)


# ---------------------------------------------------------------- animals

def _cat():
    return (poly([(62, 110), (70, 40), (118, 78)], PEACH, sw=8) + poly([(194, 110), (186, 40), (138, 78)], PEACH, sw=8) +
            poly([(76, 90), (80, 60), (102, 78)], PINK, stroke="none", sw=0) + poly([(180, 90), (176, 60), (154, 78)], PINK, stroke="none", sw=0) +
            ellipse(128, 140, 88, 76, PEACH, sw=8) + eyes(98, 158, 130) + blush(80, 176, 158) +
            path("M120,150 L136,150 L128,160 Z", PINK, sw=4) + path("M112,170 Q120,178 128,168 Q136,178 144,170", "none", sw=5) +
            path("M30,146 L76,152 M30,170 L76,164 M226,146 L180,152 M226,170 L180,164", "none", sw=4))


def _bear():
    return (circle(64, 72, 30, COCOA, sw=8) + circle(192, 72, 30, COCOA, sw=8) + circle(64, 72, 14, tint(COCOA, 0.45), sw=0) +
            circle(192, 72, 14, tint(COCOA, 0.45), sw=0) + circle(128, 136, 88, COCOA, sw=8) +
            ellipse(128, 164, 40, 30, tint(COCOA, 0.55), sw=6) + eyes(96, 160, 124) +
            ellipse(128, 152, 13, 9, PLUM, sw=0) + smile(128, 170, 12) + blush(74, 182, 150))


def _bunny():
    return (ellipse(96, 64, 22, 56, WHITE, sw=8) + ellipse(160, 64, 22, 56, WHITE, sw=8) +
            ellipse(96, 66, 9, 38, PINK, sw=0) + ellipse(160, 66, 9, 38, PINK, sw=0) +
            ellipse(128, 158, 84, 72, WHITE, sw=8) + eyes(98, 158, 150) + blush(80, 176, 176) +
            ellipse(128, 168, 9, 7, PINK, sw=4) + path("M116,184 Q128,192 140,184", "none", sw=5))


def _chick():
    return (ellipse(128, 144, 88, 86, BUTTER, sw=8) + path("M118,58 Q122,36 134,46 Q140,30 148,52", "none", sw=7) +
            eyes(100, 156, 128) + poly([(112, 150), (144, 150), (128, 172)], PEACH, sw=6) + blush(78, 178, 160) +
            ellipse(44, 156, 16, 30, BUTTER, sw=7, tf="rotate(20 44 156)") + ellipse(212, 156, 16, 30, BUTTER, sw=7, tf="rotate(-20 212 156)"))


def _piglet():  # pig
    return (poly([(58, 92), (62, 44), (104, 66)], PINK, sw=8) + poly([(198, 92), (194, 44), (152, 66)], PINK, sw=8) +
            ellipse(128, 140, 92, 80, tint(PINK, 0.35), sw=8) + eyes(92, 164, 120) +
            ellipse(128, 160, 36, 26, PINK, sw=7) + ellipse(116, 160, 6, 9, PLUM, sw=0) + ellipse(140, 160, 6, 9, PLUM, sw=0) +
            blush(70, 186, 150) + smile(128, 194, 12))


def _frog():
    return (circle(84, 76, 34, MINT, sw=8) + circle(172, 76, 34, MINT, sw=8) +
            circle(84, 76, 20, WHITE, sw=0) + circle(172, 76, 20, WHITE, sw=0) + eyes(86, 174, 78, 11) +
            ellipse(128, 150, 96, 70, MINT, sw=8) + blush(70, 186, 150) +
            path("M86,160 Q128,196 170,160", "none", sw=7))


# The animal stickers in number order: name and drawing.
ANIMALS = [
    ("cat", _cat),
    ("bear", _bear),
    ("bunny", _bunny),
    ("chick", _chick),
    ("piglet", _piglet),
    ("frog", _frog),
]


def animal(i):
    return ANIMALS[i][1]()


# ---------------------------------------------------------------- fruit

def _apple():
    return (path("M128,72 C160,44 222,60 216,132 C212,190 170,226 128,206 C86,226 44,190 40,132 C34,60 96,44 128,72 Z", PINK, sw=8) +
            path("M128,72 L136,34", "none", sw=8) + ellipse(164, 44, 26, 12, MINT, sw=6, tf="rotate(-20 164 44)") +
            ellipse(84, 104, 12, 24, WHITE, sw=0, op=0.5, tf="rotate(25 84 104)") + eyes(102, 154, 134, 8) + smile(128, 158, 12))


def _banana():
    return (path("M44,96 C60,200 190,220 226,120 C230,108 214,104 208,114 C180,168 100,170 66,90 Z", BUTTER, sw=8) +
            path("M44,96 L38,80 L56,78 L66,90", COCOA, sw=6) + eyes(122, 164, 160, 7) +
            path("M134,178 Q144,186 154,176", "none", sw=5))


def _strawberry():
    out = path("M128,224 C70,200 36,140 44,104 C52,72 96,70 128,80 C160,70 204,72 212,104 C220,140 186,200 128,224 Z", PINK, sw=8)
    for (x, y) in ((88, 120), (168, 120), (108, 170), (148, 170), (128, 200), (72, 150), (184, 150)):
        out += ellipse(x, y, 4, 6, BUTTER, sw=0)
    return (out + poly(star_points(128, 78, 44, 18, k=5, rot=90), MINT, sw=7) + eyes(104, 152, 132, 8) + smile(128, 150, 10))


def _orange():
    return (circle(128, 140, 84, PEACH, sw=8) + ellipse(128, 56, 30, 14, MINT, sw=6) +
            circle(92, 106, 12, WHITE, sw=0, op=0.5) + eyes(100, 156, 136) + blush(80, 176, 160) + smile(128, 160, 14))


def _cherries():
    return (path("M80,150 Q96,70 150,36 M176,140 Q160,80 150,36", "none", stroke=COCOA, sw=8) +
            ellipse(176, 44, 30, 14, MINT, sw=6, tf="rotate(-25 176 44)") +
            circle(78, 170, 46, PINK, sw=8) + circle(178, 162, 46, PINK, sw=8) +
            ellipse(64, 152, 10, 16, WHITE, sw=0, op=0.5) + ellipse(164, 144, 10, 16, WHITE, sw=0, op=0.5) +
            eyes(64, 94, 172, 6) + eyes(164, 194, 164, 6))


def _watermelon():
    return (path("M28,90 L228,90 C228,150 184,210 128,210 C72,210 28,150 28,90 Z", MINT, sw=8) +
            path("M46,96 L210,96 C206,146 172,188 128,188 C84,188 50,146 46,96 Z", PINK, sw=0, stroke="none") +
            "".join(ellipse(x, y, 5, 8, PLUM, sw=0) for x, y in ((86, 124), (128, 150), (170, 124), (108, 160), (150, 160))) +
            eyes(102, 154, 114, 7) + smile(128, 124, 8))


# The fruit stickers in number order: name and drawing.
FRUITS = [
    ("apple", _apple),
    ("banana", _banana),
    ("strawberry", _strawberry),
    ("orange", _orange),
    ("cherries", _cherries),
    ("watermelon slice", _watermelon),
]


def fruit(i):
    return FRUITS[i][1]()


# ---------------------------------------------------------------- stars and shapes

def _star():
    return star(128, 136, 110, BUTTER, r_in=52, sw=8) + eyes(104, 152, 134, 8) + smile(128, 154, 12)


def _heart():
    return heart(128, 132, 104, PINK, sw=8) + eyes(100, 156, 116, 8) + blush(82, 174, 140) + smile(128, 140, 14)


def _cloud():
    return (path("M60,190 C20,190 20,130 62,126 C56,80 110,60 132,92 C150,56 210,70 204,120 C246,120 246,190 200,190 Z", WHITE, sw=8) +
            eyes(104, 156, 148, 8) + blush(86, 174, 166) + smile(130, 164, 10))


def _rainbow():
    out = ""
    for k, c in enumerate([PINK, PEACH, BUTTER, MINT, SKY]):
        r = 108 - k * 16
        arc = f"M{128 - r},190 A{r},{r} 0 0 1 {128 + r},190"
        out += path(arc, "none", stroke=PLUM, sw=18) + path(arc, "none", stroke=c, sw=10)
    return out + ellipse(40, 196, 34, 22, WHITE, sw=7) + ellipse(216, 196, 34, 22, WHITE, sw=7)


def _moon():
    return (path("M150,30 C80,40 46,110 70,170 C96,230 176,236 218,190 C150,196 108,140 120,90 C128,60 140,42 150,30 Z", BUTTER, sw=8) +
            circle(98, 150, 7, PLUM, sw=0) + path("M104,176 Q116,184 128,174", "none", sw=5) +
            star(196, 70, 20, WHITE, sw=5) + star(180, 130, 12, WHITE, sw=4))


def _flower():
    out = ""
    for k in range(6):
        a = math.radians(k * 60 - 90)
        out += circle(128 + 62 * math.cos(a), 128 + 62 * math.sin(a), 44, LAVENDER, sw=8)
    return out + circle(128, 128, 52, BUTTER, sw=8) + eyes(110, 146, 122, 7) + smile(128, 140, 10)


# The shape stickers in number order: name and drawing.
SHAPES = [
    ("star", _star),
    ("heart", _heart),
    ("cloud", _cloud),
    ("rainbow", _rainbow),
    ("moon", _moon),
    ("flower", _flower),
]


def shape(i):
    return SHAPES[i][1]()


# ---------------------------------------------------------------- vehicles

def wheel(x, y, r=22):
    return circle(x, y, r, PLUM, sw=0) + circle(x, y, r * 0.45, CREAM, sw=0)


def _car():
    return (path("M36,170 L36,136 Q40,118 64,116 L90,80 Q98,70 112,70 L160,70 Q172,70 180,82 L202,116 Q222,118 224,140 L224,170 Z", PINK, sw=8) +
            path("M100,86 L124,86 L124,114 L84,114 Z M140,86 L164,86 L184,114 L140,114 Z", tint(SKY, 0.3), sw=6) +
            circle(214, 146, 8, BUTTER, sw=4) + wheel(80, 176) + wheel(180, 176))


def _bus():
    out = rect(24, 64, 208, 118, BUTTER, rx=24, sw=8)
    for x in (44, 92, 140):
        out += rect(x, 84, 38, 36, tint(SKY, 0.3), rx=8, sw=6)
    return out + rect(186, 84, 28, 66, tint(SKY, 0.3), rx=8, sw=6) + rect(24, 140, 208, 14, PEACH, sw=0) + wheel(72, 186) + wheel(184, 186)


def _boat():  # boat
    return (poly([(130, 34), (130, 140), (54, 140)], WHITE, sw=8) +
            poly([(140, 54), (140, 140), (200, 140)], PINK, sw=8) + line(134, 30, 134, 150, sw=8) +
            path("M24,150 L232,150 L206,204 L50,204 Z", SKY, sw=8) +
            circle(90, 176, 9, CREAM, sw=5) + circle(128, 176, 9, CREAM, sw=5) + circle(166, 176, 9, CREAM, sw=5))


def _plane():  # plane
    return (path("M40,112 C40,96 60,92 80,92 L190,92 C224,92 240,110 240,124 C240,138 224,146 196,146 L70,146 Z", WHITE, sw=8) +
            poly([(110, 120), (150, 120), (120, 200), (96, 200)], LAVENDER, sw=8) +
            poly([(52, 96), (40, 52), (64, 52), (88, 94)], LAVENDER, sw=8) +
            circle(196, 114, 12, tint(SKY, 0.3), sw=5) + circle(160, 112, 9, tint(SKY, 0.3), sw=5) + circle(130, 112, 9, tint(SKY, 0.3), sw=5))


def _rocket():
    return (path("M128,20 C168,50 176,110 168,180 L88,180 C80,110 88,50 128,20 Z", WHITE, sw=8) +
            path("M88,130 L56,176 L56,204 L90,180 Z M168,130 L200,176 L200,204 L166,180 Z", PINK, sw=8) +
            path("M100,186 L156,186 L140,232 L128,218 L116,232 Z", PEACH, sw=7) +
            circle(128, 96, 22, SKY, sw=8) + circle(122, 90, 6, WHITE, sw=0))


def _train():  # train engine
    return (rect(28, 92, 132, 90, MINT, rx=12, sw=8) + rect(120, 50, 96, 132, SKY, rx=14, sw=8) +
            rect(140, 68, 56, 44, tint(SKY, 0.4), rx=8, sw=6) + rect(48, 56, 30, 40, PLUM, rx=6, sw=0) +
            circle(63, 38, 16, WHITE, sw=5) + circle(90, 24, 12, WHITE, sw=5) +
            wheel(62, 190, 20) + wheel(120, 190, 20) + wheel(180, 190, 24))


# The vehicle stickers in number order: name and drawing.
VEHICLES = [
    ("car", _car),
    ("bus", _bus),
    ("sailing boat", _boat),
    ("aeroplane", _plane),
    ("rocket", _rocket),
    ("steam train", _train),
]


def vehicle(i):
    return VEHICLES[i][1]()


# The sticker groups in tab order: file name, stickers, and the colour of the group's tab.
STICKER_GROUPS = [("Animal", ANIMALS, PEACH), ("Fruit", FRUITS, PINK), ("Shape", SHAPES, BUTTER), ("Vehicle", VEHICLES, SKY)]


def sticker_sprite(body):
    return halo(body) + body


# ---------------------------------------------------------------- card backgrounds (720x960)

CW, CH = 720, 960


def round_rect_d(x, y, w, h, r):
    return (f"M{x + r},{y} L{x + w - r},{y} Q{x + w},{y} {x + w},{y + r} L{x + w},{y + h - r} Q{x + w},{y + h} {x + w - r},{y + h} "
            f"L{x + r},{y + h} Q{x},{y + h} {x},{y + h - r} L{x},{y + r} Q{x},{y} {x + r},{y}Z")


# The card backgrounds' scenes, each filling the whole card (the frame covers its rim).

def _meadow():
    b = gradient("g0", tint(SKY, 0.4), tint(SKY, 0.8)) + rect(0, 0, CW, CH, "url(#g0)", stroke="none", sw=0)
    b += path("M0,620 C200,540 420,600 720,560 L720,960 L0,960 Z", MINT, stroke=shade(MINT, 0.2), sw=8)
    b += circle(580, 150, 70, BUTTER, sw=8)
    for x in range(60, 720, 120):
        b += circle(x, 760 + (x % 240) / 2, 14, PINK, sw=0) + circle(x, 760 + (x % 240) / 2, 6, CREAM, sw=0)
    return b


def _under_the_sea():
    b = gradient("g1", tint(SKY, 0.2), shade(SKY, 0.25)) + rect(0, 0, CW, CH, "url(#g1)", stroke="none", sw=0)
    b += path("M0,820 C200,780 500,860 720,800 L720,960 L0,960 Z", BUTTER, sw=8)
    for x, y, r in ((120, 300, 26), (600, 200, 18), (520, 520, 30), (200, 600, 14), (640, 700, 20)):
        b += circle(x, y, r, WHITE, stroke=WHITE, sw=4, op=0.45)
    for x in (90, 620):  # seaweed
        b += path(f"M{x - 20},840 C{x - 40},760 {x + 20},720 {x},640 C{x + 40},720 {x - 10},760 {x + 20},840 Z", MINT, sw=6)
    return b


def _night_sky():
    b = gradient("g2", shade(LAVENDER, 0.45), tint(LAVENDER, 0.2)) + rect(0, 0, CW, CH, "url(#g2)", stroke="none", sw=0)
    b += path("M560,110 C500,120 470,190 500,240 C530,290 610,290 640,250 C590,250 550,200 560,150 C564,130 566,120 560,110 Z", BUTTER, sw=8)
    for k, (x, y) in enumerate(((100, 140), (260, 90), (380, 240), (150, 420), (600, 420), (420, 560), (90, 660), (640, 640))):
        b += star(x, y, 18 + (k % 3) * 6, BUTTER, sw=0, stroke="none")
    b += path("M0,800 C240,740 480,840 720,780 L720,960 L0,960 Z", shade(LAVENDER, 0.3), stroke="none", sw=0)
    return b


def _candy_stripes():
    b = rect(0, 0, CW, CH, tint(PINK, 0.6), stroke="none", sw=0)
    for x in range(0, CW, 120):
        b += rect(x, 0, 60, CH, tint(PINK, 0.35), stroke="none", sw=0)
    for (x, y) in ((120, 160), (600, 300), (180, 760), (560, 820)):
        b += heart(x, y, 30, WHITE, stroke="none", sw=0, op=0.8)
    return b


def _beach():
    b = gradient("g4", tint(PEACH, 0.5), tint(BUTTER, 0.5)) + rect(0, 0, CW, CH, "url(#g4)", stroke="none", sw=0)
    b += circle(360, 420, 110, tint(PEACH, 0.1), stroke="none", sw=0)
    b += path("M0,480 L720,480 L720,700 L0,700 Z", SKY, stroke="none", sw=0)
    b += path("M0,520 Q90,500 180,520 T360,520 T540,520 T720,520", "none", stroke=WHITE, sw=8)
    b += path("M0,680 C240,640 480,700 720,660 L720,960 L0,960 Z", BUTTER, sw=8)
    return b + circle(160, 820, 18, PINK, sw=5) + star(560, 800, 24, PEACH, sw=6)


def _rainbow_clouds():
    b = rect(0, 0, CW, CH, tint(SKY, 0.55), stroke="none", sw=0)
    for k, c in enumerate([PINK, PEACH, BUTTER, MINT, SKY, LAVENDER]):
        r = 330 - k * 36
        b += path(f"M{360 - r},700 A{r},{r} 0 0 1 {360 + r},700", "none", stroke=c, sw=36)
    for x, y in ((70, 700), (650, 700), (200, 200), (560, 160)):
        b += group(ellipse(0, 0, 90, 36, WHITE, sw=0) + circle(-30, -20, 40, WHITE, sw=0) + circle(30, -28, 48, WHITE, sw=0),
                   tf=f"translate({x} {y})")
    return b + path("M0,820 C240,790 480,850 720,810 L720,960 L0,960 Z", MINT, sw=8)


# The card backgrounds in number order: name and scene.
CARDS = [
    ("sunny meadow", _meadow),
    ("under the sea", _under_the_sea),
    ("soft night sky with a moon", _night_sky),
    ("pink candy stripes with hearts", _candy_stripes),
    ("beach with sun and sea", _beach),
    ("rainbow between clouds", _rainbow_clouds),
]


def card(scene):
    """A card: the scene drawn inside a white frame, whose border covers the scene's corners."""
    frame = path(round_rect_d(6, 6, CW - 12, CH - 12, 48) + round_rect_d(30, 30, CW - 60, CH - 60, 24),
                 WHITE, sw=10, fill_rule="evenodd")
    return group(scene(), tf=f"translate(30 30) scale({round((CW - 60) / CW, 4)} {round((CH - 60) / CH, 4)})") + frame


# ---------------------------------------------------------------- menu pictures

# The menu background is drawn for the 1080 x 1920 design screen, with bleed around it:
# the hub's camera keeps the design width on taller phones (so it shows more above and
# below) and the design height on wider tablets (more at the sides), and the start menu
# lays the same picture out the same way. The bleed covers every shape from 9:21 phones
# to square foldables; what it adds continues the sky, the confetti and the grass.
MENU_DESIGN = (1080, 1920)
MENU_BLEED = (420, 320)  # on each side, and above and below


def menu_background():
    (dw, dh), (bx, by) = MENU_DESIGN, MENU_BLEED
    w, h = dw + 2 * bx, dh + 2 * by
    # The design screen's colours at its own top and bottom, continued beyond them.
    top, bottom = tint(LAVENDER, 0.6), tint(PINK, 0.65)
    # Two hills, the design's curves continued smoothly past its sides and down to the
    # bleed's bottom edge. The near one hides everything below `floor` (in the picture's
    # coordinates), so the sky and the far hill stop there: the same pixels, and the
    # rasterizer no longer fills them under the grass. The sky's gradient still ends
    # at the bottom edge.
    L, R, B = -bx, dw + bx, dh + by
    near = (f"M{L - 10},1700 C-280,1680 -180,1760 0,1720 C360,1640 700,1760 1080,1680 C1270,1640 1360,1660 {R + 10},1650 "
            f"L{R + 10},{B + 10} L{L - 10},{B + 10} Z")
    floor = by + hidden_below(near, stroke_width=8)
    b = (f'<defs><linearGradient id="mb" x1="0%" y1="0%" x2="0%" y2="{percent_reaching(h, floor)}">'
         f'<stop offset="{n(100.0 * by / h)}%" stop-color="{top}"/><stop offset="{n(100.0 * (by + dh) / h)}%" stop-color="{bottom}"/>'
         '</linearGradient></defs>')
    b += rect(0, 0, w, floor, "url(#mb)", stroke="none", sw=0)
    cols = [PINK, BUTTER, MINT, SKY, LAVENDER, PEACH]
    # The pieces in turn: a star, a dot, a heart, each of a random size.
    pieces = [lambda x, y, c, rnd: star(x, y, rnd.uniform(22, 40), c, sw=0, stroke="none", op=0.7),
              lambda x, y, c, rnd: circle(x, y, rnd.uniform(14, 30), c, sw=0, stroke="none", op=0.6),
              lambda x, y, c, rnd: heart(x, y, rnd.uniform(18, 30), c, sw=0, stroke="none", op=0.6)]

    def confetti(k, x, y, rnd):
        return pieces[k % len(pieces)](x, y, cols[k % len(cols)], rnd)

    # The design screen: drawn in its own coordinates, shifted into the bleed.
    d = ""
    rnd = random.Random(11)
    for k in range(22):
        x, y = rnd.uniform(40, 1040), rnd.uniform(60, 1860)
        d += confetti(k, x, y, rnd)
    # Bleed confetti, only outside the design screen, which stays as it was.
    rnd = random.Random(12)
    k = 0
    while k < 26:
        x, y = rnd.uniform(-bx + 30, dw + bx - 30), rnd.uniform(-by + 40, 1500)
        if -20 < x < dw + 20 and -20 < y < dh + 20:
            continue
        d += confetti(k, x, y, rnd)
        k += 1
    # The two hills (see `near` above).
    d += path(f"M{L},1580 C-260,1540 -150,1650 0,1600 C300,1500 700,1640 1080,1540 C1270,1490 1380,1530 {R},1520 "
              f"L{R},{floor - by} L{L},{floor - by} Z", tint(MINT, 0.3), stroke="none", sw=0)
    d += path(near, MINT, stroke=shade(MINT, 0.2), sw=8)
    # Flowers in the grass below the design screen, shown on the tallest phones.
    fcols = [PINK, BUTTER, LAVENDER, PEACH, SKY]
    rnd = random.Random(13)
    for k, x in enumerate(range(L + 70, R, 170)):
        y = dh + 60 + rnd.uniform(0, by - 140)
        d += line(x, y, x, y + 44, stroke=shade(MINT, 0.3), sw=6)
        for p in range(5):
            a = math.radians(p * 72)
            d += circle(x + 13 * math.cos(a), y + 13 * math.sin(a), 10, fcols[k % 5], sw=0)
        d += circle(x, y, 7, CREAM, sw=0)
    b += group(d, tf=f"translate({bx} {by})")
    return w, h, b


def logo():
    """The Pastelle sign: a painter's palette, a sticker star and the egg, no lettering."""
    w, h = 900, 480
    b = rect(40, 60, 820, 380, shade(CREAM, 0.2), rx=120, sw=0) + rect(40, 50, 820, 380, CREAM, rx=120, sw=10)
    b += rect(80, 80, 740, 40, WHITE, rx=20, sw=0, op=0.6)
    b += ui.placed(ui.icon_palette(tint(BUTTER, 0.3)), 90, 90, 300)
    b += group(sticker_sprite(shape(0)), tf="translate(330 100) scale(1.1)")
    egg = art_egg.body_sprite(SKY) + art_egg.face_sprite(tint(SKY, 0.6)) + art_egg.arms_sprite(SKY) + art_egg.expression(0) + art_egg.hat(0)
    b += group(egg, tf="translate(610 40) scale(0.58)")
    for x, y, c in ((120, 420, PINK), (780, 100, LAVENDER), (860, 380, MINT), (60, 140, BUTTER)):
        b += star(x, y, 30, c, sw=6)
    return w, h, b


def setting_dialog():
    w, h = 860, 760
    b = ui.panel(w, h, CREAM, inset=tint(SKY, 0.6))
    b += circle(430, 96, 60, LAVENDER, sw=8) + ui.placed(ui.icon_gear(), 385, 51, 90)
    return w, h, b


def logout_tip():
    w, h = 720, 320
    b = (rect(10, 18, 700, 290, shade(CREAM, 0.25), rx=60, sw=0) + rect(10, 10, 700, 290, CREAM, rx=60, sw=10) +
         ui.placed(ui.icon_door(SKY), 80, 60, 190) + ui.placed(ui.icon_arrow(True, PEACH), 290, 90, 130) +
         circle(560, 155, 90, MINT, sw=8) + ui.placed(ui.icon_check(), 490, 85, 140))
    return w, h, b


def well_done():
    w, h = 900, 900
    b = ui.confetti(w, h, 34, 3, area=(40, 40, 860, 860))
    b += circle(450, 450, 300, tint(BUTTER, 0.55), stroke=BUTTER, sw=12)
    # a finished card with stickers on it, and a trophy beside
    b += group(rect(0, 0, 300, 400, tint(SKY, 0.4), rx=30, sw=10) + path("M0,280 C100,240 200,300 300,260 L300,370 Q300,400 270,400 L30,400 Q0,400 0,370 Z", MINT, sw=8) +
               group(sticker_sprite(animal(0)), tf="translate(30 70) scale(0.55)") +
               group(sticker_sprite(shape(1)), tf="translate(150 20) scale(0.5)") +
               group(sticker_sprite(vehicle(0)), tf="translate(120 200) scale(0.6)"),
               tf="translate(200 280) rotate(-8)")
    b += ui.trophy(640, 560, 150)
    for x, y in ((220, 200), (700, 220), (450, 130)):
        b += star(x, y, 44, BUTTER, sw=8)
    return w, h, b


def thumb_frame():
    w, h = 240, 310
    return w, h, rect(8, 16, 224, 286, shade(CREAM, 0.3), rx=28, sw=0) + rect(8, 8, 224, 286, WHITE, rx=28, sw=8)


def sticker_frame():
    w = 220
    return w, w, rect(8, 16, 204, 196, shade(CREAM, 0.3), rx=36, sw=0) + rect(8, 8, 204, 196, CREAM, rx=36, sw=8)


def tab(colour, body, active):  # 200x200
    c = colour if active else tint(colour, 0.55)
    b = (rect(8, 16, 184, 176, shade(c, 0.3), rx=40, sw=0) + rect(8, 8, 184, 176, c, rx=40, sw=8 if active else 6))
    return b + group(sticker_sprite(body), tf="translate(32 28) scale(0.53)")


def tray():
    w, h = 1080, 760
    return w, h, (rect(0, 20, w, h, shade(LAVENDER, 0.2), rx=60, sw=0) + rect(0, 0, w, h + 40, tint(LAVENDER, 0.55), rx=60, sw=10) +
                  rect(60, 24, w - 120, 14, WHITE, rx=7, sw=0, op=0.6))


def make(sprites):
    sprites.section = "Hub: start menu and settings (Pastelle/Sprite/UI, Pastelle/Sprite/Background)"
    w, h, b = menu_background()
    sprites.add(ROOT + "Background/Menu", w, h, b, "portrait menu background: soft gradient, confetti, grass; the 1080 x 1920 design screen with bleed for other shapes")
    w, h, b = logo()
    sprites.add(ROOT + "UI/Logo", w, h, b, "title sign: palette, sticker star, party egg (no lettering)")
    add = sprites.add
    add(ROOT + "UI/Button-Pastelle", 480, 240, ui.button_pill(480, 240, PINK, ui.icon_sticker(), ui.icon_play()),
        "play the sticker game (Button_Pastelle)")
    add(ROOT + "UI/Button-Egg", 480, 240, ui.button_pill(480, 240, MINT, ui.icon_egg(CREAM), ui.icon_play()),
        "play the egg dress-up game (Button_Egg)")
    add(ROOT + "UI/Button-Setting", 200, 200, ui.button_round(200, LAVENDER, ui.icon_gear()), "settings (Button_Setting)")
    add(ROOT + "UI/Button-Privacy", 200, 200, ui.button_round(200, SKY, ui.icon_shield()), "privacy policy (Button_Privacy)")
    add(ROOT + "UI/Button-Logout", 200, 200, ui.button_round(200, PEACH, ui.icon_door()), "sign out (Button_Logout)")
    add(ROOT + "UI/Button-More", 200, 200, ui.button_round(200, BUTTER, ui.icon_grid()), "more games")
    add(ROOT + "UI/Button-Close", 180, 180, ui.button_round(180, PINK, ui.icon_cross()), "close a dialog (Button_Close, Button_No)")
    add(ROOT + "UI/Button-Yes", 200, 200, ui.button_round(200, MINT, ui.icon_check()), "yes / confirm (Button_Yes)")
    w, h, b = setting_dialog()
    add(ROOT + "UI/Dialog-Setting", w, h, b, "settings dialog background (Image_Bg), gear on top")
    add(ROOT + "UI/Dialog", 860, 600, ui.panel(860, 600, CREAM, inset=tint(BUTTER, 0.6)), "plain dialog background (e.g. the reward question)")
    for name, icon in (("Music", ui.icon_note), ("Sound", ui.icon_speaker)):
        add(f"{ROOT}UI/Toggle-{name}-On", 360, 180, ui.toggle(360, 180, True, icon()), f"{name.lower()} switch, on (knob right, mint)")
        add(f"{ROOT}UI/Toggle-{name}-Off", 360, 180, ui.toggle(360, 180, False, icon()), f"{name.lower()} switch, off (knob left, crossed)")
    w, h, b = logout_tip()
    add(ROOT + "UI/Logout-Tip", w, h, b, "sign-out notice (Image_LogoutTip): door, arrow, check")

    sprites.section = "Sticker game (Pastelle/Sprite/UI, Card, Sticker)"
    add(ROOT + "UI/Button-Back", 200, 200, ui.button_round(200, PEACH, ui.icon_arrow(False)), "back (Button_Back)")
    add(ROOT + "UI/Button-Home", 200, 200, ui.button_round(200, PEACH, ui.icon_house()), "home")
    add(ROOT + "UI/Button-Background", 200, 200, ui.button_round(200, SKY, ui.icon_picture()), "choose background (Button_Background)")
    add(ROOT + "UI/Button-Sticker", 200, 200, ui.button_round(200, PINK, ui.icon_sticker()), "go to stickers (Button_Sticker)")
    add(ROOT + "UI/Button-Next", 200, 200, ui.button_round(200, MINT, ui.icon_arrow(True)), "next / go on")
    add(ROOT + "UI/Button-Save", 200, 200, ui.button_round(200, MINT, ui.icon_check()), "done, save the card (Button_Save)")
    add(ROOT + "UI/Button-Withdraw", 200, 200, ui.button_round(200, BUTTER, ui.icon_undo()), "take the last sticker back (Button_Withdraw)")
    add(ROOT + "UI/Button-Restart", 200, 200, ui.button_round(200, LAVENDER, ui.icon_restart()), "new card (Button_RestartGame)")
    w, h, b = well_done()
    add(ROOT + "UI/WellDone", w, h, b, "end screen: a finished card, trophy, stars and confetti")
    add(ROOT + "UI/Star", 160, 160, ui.twinkle_star(160), "a star that twinkles beside the trophy when the end screen opens")
    w, h, b = thumb_frame()
    add(ROOT + "UI/Card-Frame", w, h, b, "frame behind a card thumbnail in the background list (card aspect 3:4)")
    w, h, b = sticker_frame()
    add(ROOT + "UI/Sticker-Frame", w, h, b, "tile behind a sticker item")
    w, h, b = tray()
    add(ROOT + "UI/Tray", w, h, b, "bottom tray that holds the item lists (Empty_Select/Image_Bg)")
    for g, (_, stickers, colour) in enumerate(STICKER_GROUPS, 1):
        first = stickers[0][1]()
        add(f"{ROOT}UI/Tab-{g}", 200, 200, tab(colour, first, True), f"group {g} tab, selected look (Button_Select{g})")
        add(f"{ROOT}UI/Tab-{g}-Off", 200, 200, tab(colour, first, False), f"group {g} tab, resting look")
    for k, (desc, draw) in enumerate(CARDS):
        add(f"{ROOT}Card/Card-{k}", CW, CH, card(draw), f"card background: {desc}")
    for name, stickers, _ in STICKER_GROUPS:
        for k, (desc, draw) in enumerate(stickers):
            add(f"{ROOT}Sticker/{name}-{k}", S, S, sticker_sprite(draw()), f"{name.lower()} sticker: {desc}")
