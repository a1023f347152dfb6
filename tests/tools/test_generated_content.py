"""The committed pictures, part catalogue, icon and tools/README.md are what the generators
make today: a generator changed without regenerating, or a hand edit to a generated
file, shows here as the first file that differs."""

import tempfile
import unittest
from pathlib import Path

from tools import make_art, make_content, make_icon
from tools.paths import RESOURCES, ROOT, TOOLS


class GeneratedContentTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.made = Path(cls.tmp.name)
        cls.sprites = make_art.make(cls.made)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_sprites_and_catalogue_match_the_committed_files(self):
        made = sorted(p.relative_to(self.made) for p in self.made.rglob("*") if p.is_file())
        committed = sorted(p.relative_to(RESOURCES) for d in make_art.SPRITE_DIRS
                           for p in (RESOURCES / d).rglob("*") if p.is_file())
        self.assertEqual([p for p in made if p.parts[1] == "Sprite"], committed)
        self.assertIn(Path(make_art.CATALOGUE), made)
        for rel in made:
            with self.subTest(file=str(rel)):
                self.assertEqual((self.made / rel).read_bytes(), (RESOURCES / rel).read_bytes())

    def test_readme_and_icon_match_the_committed_files(self):
        self.assertEqual(make_content.readme_text(self.sprites), (TOOLS / "README.md").read_text(encoding="utf-8"))
        self.assertEqual(make_icon.icon(), (ROOT / "app" / "Icon.svg").read_text(encoding="utf-8"))
        self.assertEqual(make_icon.maskable(), (ROOT / "web" / "icon-maskable.svg").read_text(encoding="utf-8"))


if __name__ == "__main__":
    unittest.main()
