"""Small helpers for writing the game's SVG sprites.

Everything here stays inside what SDL_image's SVG reader draws: plain shapes and
paths, group transforms, flat fills, opacity and linear gradients whose stops are
given in percent. No <text>, <use>, clip paths, masks or filters.
"""

import math
import re
import struct
from pathlib import Path

# The palette (see the look-and-feel notes in the design document).
PINK = "#FF8FAB"
PEACH = "#FFB38A"
BUTTER = "#FFE38A"
MINT = "#9BE3B5"
SKY = "#8FD3FF"
LAVENDER = "#B9A3FF"
CREAM = "#FFF6E5"
COCOA = "#A47864"
PLUM = "#5B4B6B"
WHITE = "#FFFFFF"

PALETTE = [PINK, PEACH, BUTTER, MINT, SKY, LAVENDER, CREAM, COCOA]
PALETTE_NAMES = ["pink", "peach", "butter", "mint", "sky", "lavender", "cream", "cocoa"]


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1), as #RRGGBB."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def shade(c, t=0.22):
    return mix(c, PLUM, t)


def tint(c, t=0.5):
    return mix(c, WHITE, t)


def n(v):
    """Compact number text."""
    if isinstance(v, float):
        v = round(v, 1)
        if v == int(v):
            v = int(v)
    return str(v)


def el(tag, fill="none", stroke=PLUM, sw=8, op=None, tf=None, **attrs):
    parts = [f"<{tag}"]
    for k, v in attrs.items():
        parts.append(f' {k.replace("_", "-")}="{n(v)}"')
    parts.append(f' fill="{fill}" stroke="{stroke or "none"}" stroke-width="{n(sw)}"')
    if op is not None:
        parts.append(f' opacity="{n(float(op))}"')
    if tf:
        parts.append(f' transform="{tf}"')
    parts.append("/>")
    return "".join(parts)


def circle(cx, cy, r, fill, **kw):
    return el("circle", fill, cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, fill, **kw):
    return el("ellipse", fill, cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, fill, rx=0, **kw):
    if rx:
        return el("rect", fill, x=x, y=y, width=w, height=h, rx=rx, ry=rx, **kw)
    return el("rect", fill, x=x, y=y, width=w, height=h, **kw)


def path(d, fill="none", **kw):
    return el("path", fill, d=d, **kw)


def poly(points, fill, **kw):
    return el("polygon", fill, points=" ".join(point(x, y) for x, y in points), **kw)


def line(x1, y1, x2, y2, stroke=PLUM, sw=8, **kw):
    return el("line", "none", stroke=stroke, sw=sw, x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def group(body, tf=None, op=None):
    a = ""
    if tf:
        a += f' transform="{tf}"'
    if op is not None:
        a += f' opacity="{n(float(op))}"'
    return f"<g{a}>{body}</g>"


def point(x, y):
    """A point of a path or polygon, "x,y" in compact numbers."""
    return f"{n(float(x))},{n(float(y))}"


def pts_path(points, closed=True):
    d = "M" + " L".join(point(x, y) for x, y in points)
    return d + ("Z" if closed else "")


def star_points(cx, cy, r_out, r_in, k=5, rot=-90):
    pts = []
    for i in range(2 * k):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / k)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r_out, fill, r_in=None, **kw):
    return poly(star_points(cx, cy, r_out, r_in or r_out * 0.5), fill, **kw)


def heart_d(cx, cy, s):
    """Heart of width about 2s, centred near (cx, cy)."""
    tip = point(cx, cy + s * 0.9)
    curves = [
        ((cx - s * 0.4, cy + s * 0.55), (cx - s, cy + s * 0.2), (cx - s, cy - s * 0.25)),
        ((cx - s, cy - s * 0.75), (cx - s * 0.3, cy - s * 0.9), (cx, cy - s * 0.45)),
        ((cx + s * 0.3, cy - s * 0.9), (cx + s, cy - s * 0.75), (cx + s, cy - s * 0.25)),
        ((cx + s, cy + s * 0.2), (cx + s * 0.4, cy + s * 0.55), (cx, cy + s * 0.9)),
    ]
    return f"M{tip}" + "".join(" C" + " ".join(point(x, y) for x, y in c) for c in curves) + "Z"


def heart(cx, cy, s, fill, **kw):
    return path(heart_d(cx, cy, s), fill, **kw)


def gradient(gid, top, bottom, horizontal=False, to="100%"):
    """A two-colour linear gradient across the filled shape's box; `to` is where it ends,
    in percent of the box (see `percent_reaching`)."""
    x2, y2 = (to, "0%") if horizontal else ("0%", to)
    return (f'<defs><linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/>'
            '</linearGradient></defs>')


def percent_reaching(full, height):
    """The percent of a box `height` high, from its top, that SDL_image's SVG reader turns
    into exactly `full` (it works in single precision: the written number, over 100,
    times the box's height): a gradient over the box that ends there has the colours of
    the same gradient over a box `full` high, so the box can stop short of that (say
    under an opaque shape). A gradient in the picture's own units (userSpaceOnUse) would
    say it plainly, but keeps the picture from being rasterized only in part."""
    def single(v):
        return struct.unpack("f", struct.pack("f", v))[0]
    for digits in range(0, 10):
        text = f"{100.0 * full / height:.{digits}f}".rstrip("0").rstrip(".")
        if single(single(single(float(text)) / 100.0) * height) == full:
            return text + "%"
    raise ValueError(f"no percent of {height} reaches {full} exactly")


def hidden_below(d, stroke_width=0, margin=16):
    """The y below which a hill, a path of the form "Mx,y C... C... L..." whose curves run
    along its top and whose sides and bottom reach past the picture, covers the picture
    entirely: the lowest point of its curves, plus half its stroke and a margin wider
    than any antialiased edge at the sizes the picture is drawn. Shapes beneath it can
    stop there without changing a pixel, and the rasterizer skips those rows for them."""
    nums = [float(v) for v in re.findall(r"-?[0-9.]+", d.split("L")[0])]
    y0, low = nums[1], nums[1]
    for k in range(2, len(nums) - 5, 6):
        p1, p2, p3 = nums[k + 1], nums[k + 3], nums[k + 5]
        for i in range(1001):
            t = i / 1000.0
            low = max(low, (1 - t) ** 3 * y0 + 3 * (1 - t) ** 2 * t * p1 + 3 * (1 - t) * t * t * p2 + t ** 3 * p3)
        y0 = p3
    return math.ceil(low + stroke_width / 2.0 + margin)


_FILL = re.compile(r'fill="#[0-9A-Fa-f]{6}"')
_STROKE = re.compile(r'stroke="(#[0-9A-Fa-f]{6}|none)"')
_SW = re.compile(r'stroke-width="[0-9.]+"')
_OP = re.compile(r' opacity="[0-9.]+"')


def halo(body, width=26, colour=WHITE):
    """The die-cut border of a sticker: the same shapes, fat and white, to draw beneath."""
    s = _FILL.sub(f'fill="{colour}"', body)
    s = _STROKE.sub(f'stroke="{colour}"', s)
    s = _SW.sub(f'stroke-width="{width}"', s)
    return _OP.sub("", s)


def document(w, h, body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<g stroke-linejoin="round" stroke-linecap="round">{body}</g></svg>\n')


class SpriteSet:
    """Collects sprites, writes them under the resources folder and remembers what each is."""

    def __init__(self, resources):
        self.resources = Path(resources)
        self.entries = []  # (resource path, w, h, description, section)
        self.section = ""

    def add(self, res_path, w, h, body, desc):
        file = self.resources / f"{res_path}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(document(w, h, body), encoding="utf-8", newline="\n")
        self.entries.append((res_path, w, h, desc, self.section))
