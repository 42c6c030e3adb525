"""A text made again under another name is the one made first, and only a text the same in every field is."""

import unittest

from content_draw import GenError, Library


class TextTest(unittest.TestCase):
    def test_only_the_same_text_is_shared(self):
        made = dict(string="Play call", size=20, width=200, colour="#ffffff", bold=True, align="center")
        cases = [
            ("the same in every field", {}, "A"),
            ("another colour", {"colour": "#222222"}, "B"),
            ("another string", {"string": "Play song"}, "B"),
            ("another size", {"size": 18}, "B"),
            ("another width", {"width": 180}, "B"),
            ("not bold", {"bold": False}, "B"),
            ("aligned left", {"align": "left"}, "B"),
        ]
        for what, change, expected in cases:
            with self.subTest(what):
                lib = Library(set())
                first, _ = lib.text("A", **made)
                second, _ = lib.text("B", **dict(made, **change))
                self.assertEqual((first, second), ("A", expected))
                self.assertEqual(sorted(lib.symbols), sorted({"A", expected}))
                self.assertEqual(lib.symbols[second]["colour"], change.get("colour", made["colour"]))

    def test_a_name_keeps_one_text(self):
        lib = Library(set())
        lib.text("A", "Go", 20, 200)
        lib.text("B", "Go", 20, 200)
        self.assertEqual(lib.text("B", "Go", 20, 200)[0], "A", "asked again, the shared name is given again")
        with self.assertRaises(GenError):
            lib.text("B", "Stop", 20, 200)


if __name__ == "__main__":
    unittest.main()
