"""Regenerates all of the game's art and sound, and the content list in tools/README.md.

Usage: python3 -m tools.make_content [--art-only | --sound-only]

Everything is deterministic: the same sources give the same files.
"""

import argparse

from . import make_art, make_sound
from .paths import TOOLS

INTRO = """# Content tools

All pictures and sounds of the game are made here, by our own generators, and the
outputs are committed under `assets/Resources/`. A resource path maps to a file by
adding the extension: sprite `ORI-Tovarin/Sprite/表情/表情-0` is
`assets/Resources/ORI-Tovarin/Sprite/表情/表情-0.svg`, clip
`Pastelle/AudioClips/Button` is `assets/Resources/Pastelle/AudioClips/Button.ogg`.

## Regenerating

    python3 -m tools.make_content              # everything (art, catalogue, sound, this file)
    python3 -m tools.make_content --art-only   # sprites, the part catalogue and this file
    python3 -m tools.make_content --sound-only # the sounds only

Run from the repository's root: `tools/` is one Python package, each tool a module.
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
| `make_icon.py` | the desktop player's window icon, `app/Icon.svg`, also the web page's, and its maskable icon `web/icon-maskable.svg` (run by hand: `python3 -m tools.make_icon`) |
| `paths.py` | where the tools read and write |

The package also holds two tools of the web page, run by its build and by `./play --web`:
`subset_web_font.py` cuts the font to the game's characters, `serve_web.py` serves the
built page on 127.0.0.1. Beside them, two node scripts the web build runs:
`make-service-worker.mjs` writes the page's service worker with the list of every file the
built site has, and `compress-web.mjs` writes each file's gzip and brotli copies once.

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
            out += ["", f"### {sec}", "", "| resource path | size | what it is |", "| --- | --- | --- |"]
        out.append(f"| `{res}` | {w}x{h} | {desc} |")
    return out


def readme_text(sprites):
    """tools/README.md: the text above, then the lists of the sounds and sprites made."""
    lines = [INTRO.rstrip(), "", "## Sounds", "", "OGG Vorbis, mono, 22050 Hz, peaks at about half of full scale.", "",
             "| resource path | what it is |", "| --- | --- |"]
    lines += [f"| `{res}` | {desc} |" for res, _, desc in make_sound.CLIPS]
    lines += ["", f"## Sprites ({len(sprites.entries)})"]
    lines += sprite_tables(sprites.entries)
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    only = parser.add_mutually_exclusive_group()
    only.add_argument("--art-only", action="store_true", help="sprites, the part catalogue and tools/README.md")
    only.add_argument("--sound-only", action="store_true", help="the sounds only")
    args = parser.parse_args()
    sprites = None if args.sound_only else make_art.make()
    if sprites:
        print(f"sprites: {len(sprites.entries)}")
    if not args.art_only:
        for res, _ in make_sound.make():
            print(f"sound: {res}")
    if sprites:
        (TOOLS / "README.md").write_text(readme_text(sprites), encoding="utf-8", newline="\n")
        print("wrote tools/README.md")


if __name__ == "__main__":
    main()
