"""Icons and button faces shared by the hub and the egg game.

Icons are drawn in a 100x100 box and placed with a transform; every button picture is
a whole button (face, rim, highlight and icon), so a template only needs one image.
"""

import math
import random

from .svgkit import (PLUM, CREAM, WHITE, MINT, BUTTER, PINK, SKY, LAVENDER, PEACH, COCOA,
                     circle, ellipse, rect, path, poly, group, star, heart, shade, tint, mix)

ICON_SW = 7


def icon_play(c=WHITE):
    return poly([(36, 24), (36, 76), (78, 50)], c, sw=ICON_SW)


def icon_check(c=WHITE):
    return (path("M22,52 L42,72 L80,30", "none", stroke=PLUM, sw=22) +
            path("M22,52 L42,72 L80,30", "none", stroke=c, sw=11))


def icon_cross(c=WHITE):
    d = "M28,28 L72,72 M72,28 L28,72"
    return path(d, "none", stroke=PLUM, sw=22) + path(d, "none", stroke=c, sw=11)


def icon_arrow(right=True, c=WHITE):
    pts = [(20, 40), (52, 40), (52, 20), (84, 50), (52, 80), (52, 60), (20, 60)]
    if not right:
        pts = [(100 - x, y) for x, y in pts]
    return poly(pts, c, sw=ICON_SW)


def icon_house(c=WHITE):
    return (poly([(14, 50), (50, 16), (86, 50), (76, 50), (76, 84), (24, 84), (24, 50)], c, sw=ICON_SW) +
            rect(42, 58, 16, 26, PEACH, rx=4, sw=5))


def icon_gear(c=WHITE):
    teeth = "".join(rect(41, 6, 18, 24, c, rx=5, sw=6, tf=f"rotate({k * 45} 50 50)") for k in range(8))
    return teeth + circle(50, 50, 32, c, sw=ICON_SW) + circle(50, 50, 12, LAVENDER, sw=6)


def icon_shield(c=WHITE):
    return (path("M50,12 L84,24 C84,56 72,76 50,88 C28,76 16,56 16,24 Z", c, sw=ICON_SW) +
            path("M34,50 L46,62 L68,38", "none", stroke=MINT, sw=9))


def icon_door(c=WHITE):
    return (rect(20, 14, 40, 74, c, rx=5, sw=ICON_SW) + circle(50, 54, 4, PLUM, sw=0) +
            poly([(62, 42), (76, 42), (76, 32), (94, 50), (76, 68), (76, 58), (62, 58)], PINK, sw=5))


def icon_grid(c=WHITE):
    out = ""
    cols = [PINK, MINT, SKY, BUTTER]
    for i, (x, y) in enumerate([(16, 16), (54, 16), (16, 54), (54, 54)]):
        out += rect(x, y, 30, 30, cols[i], rx=8, sw=6)
    return out


def icon_note(c=WHITE):
    return (ellipse(32, 72, 14, 11, c, sw=6) + ellipse(70, 64, 14, 11, c, sw=6) +
            path("M44,72 L44,24 L82,16 L82,64", "none", sw=7) +
            path("M44,34 L82,26", "none", sw=9))


def icon_speaker(c=WHITE):
    return (poly([(16, 38), (34, 38), (54, 20), (54, 80), (34, 62), (16, 62)], c, sw=6) +
            path("M66,36 C74,44 74,56 66,64 M74,26 C88,40 88,60 74,74", "none", sw=6))


def icon_slash():
    return (path("M18,18 L82,82", "none", stroke=PLUM, sw=16) +
            path("M18,18 L82,82", "none", stroke=PINK, sw=7))


def icon_picture(c=WHITE):
    return (rect(12, 18, 76, 64, SKY, rx=10, sw=ICON_SW) + circle(66, 38, 9, BUTTER, sw=5) +
            path("M16,76 L38,48 L54,66 L64,56 L84,76 Z", MINT, sw=5))


def icon_sticker(c=WHITE):
    return (path("M16,16 L84,16 L84,60 L60,84 L16,84 Z", c, sw=ICON_SW) +
            star(46, 48, 22, PINK, sw=5) + path("M84,60 L62,62 L60,84 Z", tint(LAVENDER, 0.3), sw=5))


def icon_undo(c=WHITE):
    return (path("M30,40 L62,40 C78,40 86,52 86,62 C86,74 76,84 62,84 L44,84", "none", stroke=PLUM, sw=22) +
            path("M30,40 L62,40 C78,40 86,52 86,62 C86,74 76,84 62,84 L44,84", "none", stroke=c, sw=10) +
            poly([(12, 40), (36, 20), (36, 60)], c, sw=6))


def icon_restart(c=WHITE):
    d = "M74,34 C66,22 52,18 40,22 C24,28 16,46 22,62 C28,78 46,86 62,80 C70,77 76,71 80,64"
    return (path(d, "none", stroke=PLUM, sw=22) + path(d, "none", stroke=c, sw=10) +
            poly([(84, 14), (86, 44), (58, 36)], c, sw=6))


def icon_heart(c=PINK):
    return heart(50, 52, 36, c, sw=ICON_SW)


def icon_egg(c=WHITE):
    return (path("M50,10 C72,10 84,44 84,62 C84,80 70,92 50,92 C30,92 16,80 16,62 C16,44 28,10 50,10 Z", c, sw=ICON_SW) +
            circle(40, 56, 5, PLUM, sw=0) + circle(60, 56, 5, PLUM, sw=0) +
            path("M40,70 Q50,78 60,70", "none", sw=5) +
            circle(32, 66, 5, PINK, sw=0, op=0.7) + circle(68, 66, 5, PINK, sw=0, op=0.7))


def icon_palette(c=WHITE):
    return (path("M50,12 C76,12 90,30 90,48 C90,62 80,66 70,64 C60,62 56,70 60,78 C64,88 56,90 48,90 "
                 "C26,90 10,72 10,50 C10,28 28,12 50,12 Z", c, sw=ICON_SW) +
            circle(32, 42, 7, PINK, sw=4) + circle(50, 28, 7, BUTTER, sw=4) +
            circle(70, 36, 7, SKY, sw=4) + circle(30, 64, 7, MINT, sw=4))


def placed(icon, x, y, size):
    s = size / 100.0
    return group(icon, tf=f"translate({round(x, 1)} {round(y, 1)}) scale({round(s, 3)})")


def button_round(size, colour, icon):
    """A round button; the icon fills about 60% of it."""
    c = size / 2.0
    r = c - 10
    body = (circle(c, c + 6, r, shade(colour, 0.35), sw=0) +
            circle(c, c, r, colour, sw=8) +
            ellipse(c - r * 0.25, c - r * 0.55, r * 0.45, r * 0.2, WHITE, sw=0, op=0.45))
    return body + placed(icon, c - size * 0.3, c - size * 0.3, size * 0.6)


def button_pill(w, h, colour, icon, icon2=None):
    """A wide rounded button with one icon in the middle (or two side by side)."""
    r = h / 2.0 - 8
    body = (rect(8, 14, w - 16, h - 22, shade(colour, 0.35), rx=r, sw=0) +
            rect(8, 8, w - 16, h - 22, colour, rx=r, sw=8) +
            rect(w * 0.18, 18, w * 0.64, (h - 22) * 0.22, WHITE, rx=(h - 22) * 0.11, sw=0, op=0.45))
    s = h * 0.62
    cy = 8 + (h - 22) / 2.0
    if icon2 is None:
        return body + placed(icon, w / 2.0 - s / 2, cy - s / 2, s)
    return (body + placed(icon, w / 2.0 - s - 6, cy - s / 2, s) +
            placed(icon2, w / 2.0 + 6, cy - s / 2, s))


def toggle(w, h, on, icon):
    """A switch: a track and a knob carrying the icon; on = mint, knob right."""
    track = MINT if on else mix(CREAM, PLUM, 0.25)
    r = h / 2.0 - 8
    body = (rect(8, 14, w - 16, h - 22, shade(track, 0.3), rx=r, sw=0) +
            rect(8, 8, w - 16, h - 22, track, rx=r, sw=8))
    kr = (h - 22) / 2.0 - 4
    kx = w - 8 - 4 - kr if on else 8 + 4 + kr
    ky = 8 + (h - 22) / 2.0
    body += circle(kx, ky + 4, kr, shade(CREAM, 0.3), sw=0) + circle(kx, ky, kr, CREAM, sw=7)
    s = kr * 1.4
    ic = icon + ("" if on else icon_slash())
    body += placed(ic, kx - s / 2, ky - s / 2, s)
    # little marks on the free side of the track: a check when on, dots when off
    mx = 8 + 4 + kr if on else w - 8 - 4 - kr
    if on:
        body += placed(icon_check(), mx - kr * 0.6, ky - kr * 0.6, kr * 1.2)
    else:
        body += circle(mx, ky, kr * 0.22, WHITE, sw=5)
    return body


def panel(w, h, colour=CREAM, rim=PLUM, inset=None):
    """A rounded board or dialog; optional inner inset colour."""
    body = (rect(10, 18, w - 20, h - 26, shade(colour, 0.3), rx=48, sw=0) +
            rect(10, 10, w - 20, h - 26, colour, rx=48, stroke=rim, sw=10))
    if inset:
        body += rect(36, 36, w - 72, h - 78, inset, rx=32, sw=0)
    return body


def _confetti_dot(x, y, s, c, rnd):
    return circle(x, y, s * 0.6, c, sw=4)


def _confetti_star(x, y, s, c, rnd):
    return star(x, y, s, c, sw=4)


def _confetti_strip(x, y, s, c, rnd):
    return rect(x - s * 0.6, y - s * 0.3, s * 1.2, s * 0.6, c, rx=s * 0.3, sw=4,
                tf=f"rotate({rnd.randrange(-60, 60)} {round(x, 1)} {round(y, 1)})")


# The kinds of confetti piece, picked at random; a strip also draws its slant.
CONFETTI_PIECES = [_confetti_dot, _confetti_star, _confetti_strip]


def confetti(w, h, count, seed, area=None):
    """Deterministic scatter of little shapes."""
    rnd = random.Random(seed)
    cols = [PINK, BUTTER, MINT, SKY, LAVENDER, PEACH]
    x0, y0, x1, y1 = area or (0, 0, w, h)
    out = ""
    for i in range(count):
        x = rnd.uniform(x0, x1)
        y = rnd.uniform(y0, y1)
        c = cols[i % len(cols)]
        piece = CONFETTI_PIECES[rnd.randrange(len(CONFETTI_PIECES))]
        out += piece(x, y, rnd.uniform(10, 18), c, rnd)
    return out


def trophy(cx, cy, s):
    """A cup with a star, size about 2s wide."""

    def handle(side):  # -1 left, 1 right
        return path(f"M{cx + side * s * 0.62},{cy - s * 0.55} C{cx + side * s * 1.05},{cy - s * 0.5} "
                    f"{cx + side * s * 0.85},{cy + s * 0.05} {cx + side * s * 0.45},{cy + s * 0.05}", "none", sw=s * 0.14)

    left, right, top = cx - s * 0.7, cx + s * 0.7, cy - s * 0.75
    cup = (f"M{left},{top} L{right},{top} C{right},{cy} {cx + s * 0.35},{cy + s * 0.4} {cx},{cy + s * 0.4} "
           f"C{cx - s * 0.35},{cy + s * 0.4} {left},{cy} {left},{top} Z")
    return (rect(cx - s * 0.55, cy + s * 0.75, s * 1.1, s * 0.3, COCOA, rx=s * 0.08) +
            rect(cx - s * 0.14, cy + s * 0.35, s * 0.28, s * 0.45, BUTTER, sw=7) +
            handle(-1) + handle(1) + path(cup, BUTTER, sw=8) +
            ellipse(cx - s * 0.35, cy - s * 0.4, s * 0.1, s * 0.25, WHITE, sw=0, op=0.6) +
            star(cx, cy - s * 0.25, s * 0.3, PINK, sw=6))


def twinkle_star(size, colour=BUTTER):
    """A chubby star with a shine, drawn over end screens to twinkle."""
    c = size / 2
    return (star(c, c + size * 0.03, size * 0.44, shade(colour, 0.3), r_in=size * 0.22, sw=0) +
            star(c, c, size * 0.44, colour, r_in=size * 0.22, sw=size * 0.04) +
            circle(c - size * 0.08, c - size * 0.1, size * 0.05, WHITE, sw=0, op=0.8))


def burst(size):
    """A ring of little stars and dots that a lock leaves when it opens."""
    c = size / 2
    cols = [BUTTER, PINK, MINT, SKY, LAVENDER, PEACH]
    out = circle(c, c, size * 0.16, tint(BUTTER, 0.4), sw=0, op=0.7)
    for i in range(12):
        a = math.radians(i * 30 - 90)
        r = size * (0.38 if i % 2 == 0 else 0.28)
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        if i % 2 == 0:
            out += star(x, y, size * 0.08, cols[(i // 2) % len(cols)], sw=size * 0.015)
        else:
            out += circle(x, y, size * 0.035, cols[(i // 2 + 3) % len(cols)], sw=size * 0.012)
    return out
