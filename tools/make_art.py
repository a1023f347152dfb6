#!/usr/bin/env python3
"""Writes every sprite of the game (SVG) and the egg part catalogue.

Usage: python3 tools/make_art.py   (or tools/make_content.py for art and sound)
"""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import SpriteSet  # noqa: E402
import art_egg  # noqa: E402
import art_hub  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "assets", "Resources")
SPRITE_DIRS = ["ORI-Tovarin/Sprite", "Pastelle/Sprite"]
CATALOGUE = "ORI-Tovarin/Text/PartDataFile.xml"


def write_catalogue(rows):
    """Rows are (kind, number, sprite path, colour number); kinds listed in catalogue order."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             '<PartDataFile>', '  <PartDataList>']
    for kind, number, res, colour in rows:
        lines.append('    <PartData PartType="%s" Number="%d" SpriteLoadPath="%s" ColorNumber="%d" />'
                     % (kind, number, res, colour))
    lines += ['  </PartDataList>', '</PartDataFile>', '']
    file = os.path.join(RESOURCES, CATALOGUE)
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(lines))


def make():
    for d in SPRITE_DIRS:
        shutil.rmtree(os.path.join(RESOURCES, d), ignore_errors=True)
    sprites = SpriteSet(RESOURCES)
    rows = art_egg.make(sprites)
    art_hub.make(sprites)
    write_catalogue(rows)
    return sprites


if __name__ == "__main__":
    s = make()
    print("sprites: %d" % len(s.entries))
