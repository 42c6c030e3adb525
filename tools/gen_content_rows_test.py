"""The generator's check fails, saying to regenerate and naming the row, when one value of any family of the app's
rows changes, and the content it makes changes with it; on the app's own rows it passes.

    gen_content_rows_test.py FIELDGUIDE
"""

import copy
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GEN = Path(__file__).resolve().parent / "gen_content.py"
FIELDGUIDE = None  # set from the command line


def row(family, key, value):
    return next(r for r in family if r.get(key) == value)


def scroll_of(screen):
    return next(a for a in screen["attachments"] if a["act"] == "scroll")


def set_lower(bounds, to):
    bounds[1] = to


# family, the key and value that find one row, the change made to it. Each changes a value the layout depends on.
CASES = [
    ("root", "class", "AppRoot", lambda r: r.update(frames=r["frames"] + 1)),
    ("screens", "label", "BirdMenuB", lambda r: scroll_of(r).update(lower=scroll_of(r)["lower"] + 50)),
    ("start_menus", "class", "StartMenu_mc_1", lambda r: r.update(rest_frame=r["rest_frame"] - 1)),
    ("choice_clips", "class", "BirdMenu_mc_33", lambda r: r["choices"][0].__setitem__(1, "StartMenu2")),
    ("species_pages", "page_class", "CoyotePages_mc_401", lambda r: set_lower(r["desc"], r["desc"][1] + 100)),
    ("cultural_panels", "panel_class", "ElkNameSlider_353", lambda r: r.update(lower=r["lower"] + 100)),
    ("area_pages", "class", "LFR3Pages_1370", lambda r: set_lower(r["desc"], r["desc"][1] + 50)),
    ("pull_out_panels", "class", "HowToMapObsSlider_1392", lambda r: r.update(open_frame=r["open_frame"] - 1)),
    ("text_scrollers", "class", "ClimateChangeTxt_mc_1307", lambda r: r.update(lower=r["lower"] + 100)),
    ("templates", "family", "area_pages", lambda r: r["texts"][0].__setitem__(2, "DescriptionDrag")),
]


class CheckAgainstTheRows(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        done = subprocess.run([FIELDGUIDE, "--dump-rows"], capture_output=True, text=True, check=True)
        cls.dump = json.loads(done.stdout)

    def check(self, dump):
        with tempfile.NamedTemporaryFile("w", suffix=".json", encoding="utf-8") as f:
            f.write(dump if isinstance(dump, str) else json.dumps(dump))
            f.flush()
            done = subprocess.run([sys.executable, str(GEN), "--check", "--rows", f.name], capture_output=True,
                                  text=True)
        return done.returncode, done.stdout + done.stderr

    def test_the_apps_own_rows_pass(self):
        code, said = self.check(self.dump)
        self.assertEqual(code, 0, said)
        self.assertIn("up to date", said)

    def test_one_changed_row_of_each_family_fails_and_is_named(self):
        self.assertEqual({c[0] for c in CASES}, set(self.dump), "a family of the dump has no case")
        for family, key, value, change in CASES:
            with self.subTest(family=family):
                dump = copy.deepcopy(self.dump)
                change(row(dump[family], key, value))
                code, said = self.check(dump)
                self.assertEqual(code, 1, said)
                lines = said.splitlines()
                self.assertIn("regenerate it with tools/gen_content.py", lines[0])
                self.assertIn(f"  {family} row {value}: differs", lines)
                # The value reaches the content, not only the record of the rows.
                self.assertTrue([line for line in lines if line.startswith("  content/library/")], said)

    def test_rows_that_are_not_a_dump_are_refused_naming_what_is_wrong(self):
        no_areas = copy.deepcopy(self.dump)
        del no_areas["area_pages"]
        short_row = copy.deepcopy(self.dump)
        del short_row["species_pages"][0]["frames"]
        for dump, said in [("{", "not the rows of --dump-rows"), (no_areas, "no family area_pages"),
                           (short_row, "a row of species_pages has the fields")]:
            with self.subTest(said=said):
                code, out = self.check(dump)
                self.assertEqual(code, 2, out)
                self.assertIn(said, out)
                self.assertNotIn("Traceback", out)


if __name__ == "__main__":
    FIELDGUIDE = sys.argv.pop(1)
    unittest.main()
