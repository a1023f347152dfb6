"""Writes the desktop player's window icon, app/Icon.svg: the cat sticker on a rounded
sky tile. The player builds it in (app/CMakeLists.txt) and draws it at the size the
desktop asks for; the web page uses it too, as its icon in a browser's tab and on a home
screen. Also web/icon-maskable.svg: the same cat on a sky square that fills the picture,
inside the middle circle that every phone's mask keeps (for home screens that cut an
icon to their own shape, and for the apple-touch-icon, which must not be transparent).

Usage: python3 -m tools.make_icon
"""

from . import art_hub
from .paths import ROOT
from .svgkit import SKY, document, group, rect

OUT = ROOT / "app" / "Icon.svg"
MASKABLE = ROOT / "web" / "icon-maskable.svg"


def icon():
    tile = rect(8, 8, 240, 240, SKY, rx=56, sw=10)
    cat = group(art_hub.sticker_sprite(art_hub.animal(0)), tf="translate(28 24) scale(0.78)")
    return document(256, 256, tile + cat)


def maskable():
    # A mask may keep no more than the circle of 80 % of the side: the cat stays in it.
    square = rect(0, 0, 256, 256, SKY, stroke=None)
    cat = group(art_hub.sticker_sprite(art_hub.animal(0)), tf="translate(41 38) scale(0.68)")
    return document(256, 256, square + cat)


if __name__ == "__main__":
    for out, text in ((OUT, icon()), (MASKABLE, maskable())):
        out.write_text(text, encoding="utf-8", newline="\n")
        print(out.relative_to(ROOT))
