"""Where the tools read and write, found from this package's own place in the tree."""

from pathlib import Path

TOOLS = Path(__file__).resolve().parent
ROOT = TOOLS.parent
RESOURCES = ROOT / "assets" / "Resources"
