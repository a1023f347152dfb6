"""Cuts the game's font down to the characters the game can show, for the web page, whose
players download it: the printable ASCII letters, and every other character in the text
files under the given folders (the scenes and templates, and the game's sources with their
fixed texts).

Usage: python3 -m tools.subset_web_font FONT OUT.ttf DIR...
"""

import argparse
import subprocess
import tempfile
from pathlib import Path

TEXT_KINDS = {".xml", ".prefab", ".scene", ".txt", ".json", ".cpp", ".h"}
ASCII = {chr(c) for c in range(0x20, 0x7F)}


def characters(folders):
    """Every character the game may draw, sorted, so the same sources give the same cut."""
    seen = set(ASCII)
    for folder in folders:
        for file in sorted(Path(folder).rglob("*")):
            if file.is_file() and file.suffix in TEXT_KINDS:
                text = file.read_text(encoding="utf-8", errors="ignore")
                seen.update(c for c in text if ord(c) > 0x7F and c.isprintable())
    return "".join(sorted(seen))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("font", type=Path, help="the font (or collection) to cut")
    parser.add_argument("out", type=Path, help="the cut font to write")
    parser.add_argument("folders", type=Path, nargs="+", help="folders whose text files the game shows")
    args = parser.parse_args()
    args.out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        chars = Path(tmp) / "chars.txt"
        chars.write_text(characters(args.folders), encoding="utf-8")
        # The first face of a collection, hinting kept: texts look as they do on the desktop.
        subprocess.run(["pyftsubset", str(args.font), "--font-number=0", f"--text-file={chars}",
                        f"--output-file={args.out}", "--layout-features=", "--name-IDs=*", "--notdef-outline"],
                       check=True)


if __name__ == "__main__":
    main()
