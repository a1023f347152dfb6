#!/usr/bin/env python3
"""Writes the desktop player's window icon, app/Icon.svg: the cat sticker on a rounded
sky tile. The player builds it in (app/CMakeLists.txt) and draws it at the size the
desktop asks for.

Usage: python3 tools/make_icon.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import SKY, document, group, rect  # noqa: E402
import art_hub  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "app", "Icon.svg")


def icon():
    tile = rect(8, 8, 240, 240, SKY, rx=56, sw=10)
    cat = group(art_hub.sticker_sprite(art_hub.animal(0)), tf="translate(28 24) scale(0.78)")
    return document(256, 256, tile + cat)


if __name__ == "__main__":
    with open(OUT, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(icon())
    print(os.path.normpath(OUT))
