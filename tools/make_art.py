"""Writes every sprite of the game (SVG) and the egg part catalogue.

Usage: python3 -m tools.make_art   (or tools.make_content for art and sound)
"""

import shutil

from . import art_egg, art_hub
from .paths import RESOURCES
from .svgkit import SpriteSet

SPRITE_DIRS = ["ORI-Tovarin/Sprite", "Pastelle/Sprite"]
CATALOGUE = "ORI-Tovarin/Text/PartDataFile.xml"


def write_catalogue(rows, resources):
    """Rows are (kind, number, sprite path, colour number); kinds listed in catalogue order."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<PartDataFile>", "  <PartDataList>"]
    for kind, number, res, colour in rows:
        lines.append(f'    <PartData PartType="{kind}" Number="{number}" SpriteLoadPath="{res}" ColorNumber="{colour}" />')
    lines += ["  </PartDataList>", "</PartDataFile>", ""]
    file = resources / CATALOGUE
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text("\n".join(lines), encoding="utf-8", newline="\n")


def make(resources=RESOURCES):
    """Writes the sprites and the catalogue under `resources`; returns the sprites made."""
    for d in SPRITE_DIRS:
        shutil.rmtree(resources / d, ignore_errors=True)
    sprites = SpriteSet(resources)
    rows = art_egg.make(sprites)
    art_hub.make(sprites)
    write_catalogue(rows, resources)
    return sprites


if __name__ == "__main__":
    print(f"sprites: {len(make().entries)}")
