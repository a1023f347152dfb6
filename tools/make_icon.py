"""Writes the desktop player's window icon, app/Icon.svg: the cat sticker on a rounded
sky tile. The player builds it in (app/CMakeLists.txt) and draws it at the size the
desktop asks for.

Usage: python3 -m tools.make_icon
"""

from . import art_hub
from .paths import ROOT
from .svgkit import SKY, document, group, rect

OUT = ROOT / "app" / "Icon.svg"


def icon():
    tile = rect(8, 8, 240, 240, SKY, rx=56, sw=10)
    cat = group(art_hub.sticker_sprite(art_hub.animal(0)), tf="translate(28 24) scale(0.78)")
    return document(256, 256, tile + cat)


if __name__ == "__main__":
    OUT.write_text(icon(), encoding="utf-8", newline="\n")
    print(OUT.relative_to(ROOT))
