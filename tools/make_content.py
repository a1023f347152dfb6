#!/usr/bin/env python3
"""Regenerates all of the game's art and sound, and the content list in tools/README.md.

Usage: python3 tools/make_content.py [--art-only | --sound-only]

Everything is deterministic: the same sources give the same files.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_art  # noqa: E402
import make_sound  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

INTRO = """# Content tools

All pictures and sounds of the game are made here, by our own generators, and the
outputs are committed under `assets/Resources/`. A resource path maps to a file by
adding the extension: sprite `ORI-Tovarin/Sprite/表情/表情-0` is
`assets/Resources/ORI-Tovarin/Sprite/表情/表情-0.svg`, clip
`Pastelle/AudioClips/Button` is `assets/Resources/Pastelle/AudioClips/Button.ogg`.

## Regenerating

    python3 tools/make_content.py            # everything (art, catalogue, sound, this file)
    python3 tools/make_content.py --art-only # sprites and the part catalogue only

Needs Python 3 (standard library only) and `oggenc` from Debian's `vorbis-tools` for the
sounds. The sprite folders `ORI-Tovarin/Sprite` and `Pastelle/Sprite` are rewritten from
scratch on every run, so do not put hand-made files there. The sections below,
from "Sounds" on, are written by the generator: edit the generators, not the lists.

| file | makes |
| --- | --- |
| `make_content.py` | runs the two below and writes this README |
| `make_art.py` | every SVG sprite and `ORI-Tovarin/Text/PartDataFile.xml`, the egg part catalogue |
| `art_egg.py` | the egg character's parts and the egg game's pictures |
| `art_hub.py` | the hub menu, settings, card backgrounds and stickers |
| `art_ui.py` | icons and button faces shared by both games |
| `svgkit.py` | palette and SVG writing helpers |
| `make_sound.py` | the two music loops, the button pop and the award jingle (OGG) |
| `make_icon.py` | the desktop player's window icon, `app/Icon.svg` (run by hand) |

## Checks

`tools/compare-tour-shots PLAYER DIR` plays the tour at four screen shapes, cold and warm, and
`cmp`s every screenshot with those in DIR (exit 1 on a difference); `--make` fills DIR instead.
`tools/tidy [FOLDER...]` runs clang-tidy with the checked-in `.clang-tidy` (why each check is
in or out is said there) over those folders' sources, all of ours by default; a finding fails it.

## Drawing rules

- Palette: pink #FF8FAB, peach #FFB38A, butter #FFE38A, mint #9BE3B5, sky #8FD3FF,
  lavender #B9A3FF, cream #FFF6E5, cocoa #A47864, outline plum #5B4B6B.
- Only what SDL_image's SVG reader draws: shapes, paths, group transforms, opacity,
  linear gradients with stops in percent. No `<text>`, `<use>`, clip paths, masks or
  filters. Pictures carry no lettering; titles and labels are the game's text widgets.
- The pixel sizes below are each SVG's own size (its `width`/`height` and `viewBox`);
  SVGs scale cleanly, so a template may draw them at any size with the same aspect.
- Every button picture is a whole button (face, rim, highlight, icon) with its shadow
  inside the picture, at least 160 px on its short side.

## The egg character

All seven kinds of part are drawn on one 512x640 canvas with the egg centred: give
every part's sprite renderer the same position and the same (centre) pivot, and they
line up. Landmarks on that canvas: the shell spans x 106-406, y 130-560; the face patch
is centred at (256, 285); the shoes stand on y 606; hats sit on the shell's top
(highest point of a hat about y 14); the arms reach out to x 40 and x 472.

Suggested drawing order (sorting order, back to front): BODY 0, FACE 1, EMOJI 2,
COAT 3, FOOT 4, ARM 5, HAT 6. The shoes are drawn over the coat's hem and the arms
over the coat's sides.

Colour k (0-7) is the same palette colour for the three coloured kinds and for colour
button `ORI-Tovarin/Sprite/UI/Color-k`: pink, peach, butter, mint, sky, lavender,
cream, cocoa. The face uses a light tint of the colour, the arms a touch deeper shade,
so the parts stay distinct when all three share a colour.

Item pictures can be the part sprites themselves (the part panel fills its item images
with the catalogue sprites): show them at the parts' 4:5 aspect over
`ORI-Tovarin/Sprite/UI/Item-Frame`, whose faint egg shows where the part sits.

`ORI-Tovarin/Text/PartDataFile.xml` lists all rows: FACE, BODY and ARM with
`ColorNumber` 0-7, then EMOJI, FOOT, COAT and HAT with `Number` 0-7, each kind in
number order, with the sprite paths below.
"""


def sprite_tables(entries):
    out = []
    section = None
    for res, w, h, desc, sec in entries:
        if sec != section:
            section = sec
            out += ["", "### " + sec, "", "| resource path | size | what it is |", "| --- | --- | --- |"]
        out.append("| `%s` | %dx%d | %s |" % (res, w, h, desc))
    return out


def write_readme(sprites, sounds):
    lines = [INTRO.rstrip(), "", "## Sounds", "", "OGG Vorbis, mono, 22050 Hz, peaks at about half of full scale.", "",
             "| resource path | what it is |", "| --- | --- |"]
    lines += ["| `%s` | %s |" % (res, desc) for res, desc in sounds]
    lines += ["", "## Sprites (%d)" % len(sprites.entries)]
    lines += sprite_tables(sprites.entries)
    with open(os.path.join(HERE, "README.md"), "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(lines) + "\n")


def main(argv):
    art = "--sound-only" not in argv
    sound = "--art-only" not in argv
    sprites = make_art.make() if art else None
    if art:
        print("sprites: %d" % len(sprites.entries))
    if sound:
        for res, _ in make_sound.make():
            print("sound: " + res)
    if art:
        sounds = [(res, desc) for res, _, desc in make_sound.CLIPS]
        write_readme(sprites, sounds)
        print("wrote tools/README.md")


if __name__ == "__main__":
    main(sys.argv[1:])
