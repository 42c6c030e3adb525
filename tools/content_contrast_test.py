"""The legibility check finds what a person would fail to read, on small libraries made for each case."""

import unittest

import content_contrast

STAGE = (480, "#f4f1ea")


def shape(w, h, fill, line=None):
    body = {"kind": "shape", "width": w, "height": h, "fill": fill}
    if line:
        body["line"] = line
    return body


def text(colour, w=200, h=26):
    return {"kind": "text", "text": "Go", "size": 20, "width": w, "height": h, "colour": colour}


def button(up, over, down, caption="Cap"):
    def look(fill):
        return [{"symbol": fill, "x": 0, "y": 0}, {"symbol": caption, "x": 10, "y": 10}]

    return {"kind": "button", "up": look(up), "over": look(over), "down": look(down), "hit": [0, 0, 220, 46]}


def root(*placements, frames=1):
    return {"kind": "clip", "frames": frames,
            "placements": [dict({"x": 0, "y": 0}, **p) for p in placements]}


def library(**symbols):
    fills = {"Dark": shape(220, 46, "#2f6432"), "Pale": shape(220, 46, "#76a479"), "Small": shape(50, 20, "#2f6432"),
             "Black": shape(220, 46, "#000000"), "White": shape(220, 46, "#ffffff"),
             "Card": shape(220, 46, "#ffffff", "#2f6432")}
    return dict(fills, Cap=text("#ffffff"), Ink=text("#222222"), **symbols)


class ContrastTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("white caption on a dark button in every look",
             library(Btn=button("Dark", "Black", "Black"), AppRoot=root({"symbol": "Btn"})), []),
            ("white caption on a pale over look",
             library(Btn=button("Dark", "Pale", "Black"), AppRoot=root({"symbol": "Btn"})),
             ["Cap (#ffffff) on #76a479", "its over look (#76a479) on #f4f1ea has contrast 2.53:1",
              "its over look #76a479 is paler"]),
            ("white text with nothing under it stands on the stage's background",
             library(AppRoot=root({"symbol": "Cap"})), ["Cap (#ffffff) on #f4f1ea"]),
            ("a shape that covers only part of the text leaves the rest on what lies below",
             library(AppRoot=root({"symbol": "Small"}, {"symbol": "Cap"})), ["Cap (#ffffff) on #f4f1ea"]),
            ("a shape placed after the text does not lie under it",
             library(AppRoot=root({"symbol": "Cap"}, {"symbol": "Dark"})), ["Cap (#ffffff) on #f4f1ea"]),
            ("a text on a later frame over a shape of that frame only",
             library(AppRoot=root({"symbol": "Dark", "frames": 2}, {"symbol": "Ink", "frames": [1, 2]}, frames=2)),
             ["Ink (#222222) on #2f6432"]),
            ("a hidden shape is not drawn",
             library(AppRoot=root({"symbol": "Black", "visible": False}, {"symbol": "Ink"})), []),
            ("dark text on a white down look of a white button",
             library(Btn=button("Card", "Card", "Card", "Ink"), AppRoot=root({"symbol": "Btn"})), []),
            ("a text left of the stage is not seen",
             library(AppRoot=root({"symbol": "Cap", "x": -400})), []),
        ]
        for about, symbols, expected in cases:
            with self.subTest(about):
                found = content_contrast.problems(symbols, "AppRoot", STAGE, 800)
                self.assertEqual(len(found), len(expected), found)
                for line, part in zip(found, expected):
                    self.assertIn(part, line)

    def test_controls(self):
        bar = {"Bar": shape(480, 110, "#3b7d3f"), "Shade": shape(220, 46, "#2f6432"), "Pale": shape(220, 46, "#e2ece2"),
               "Clear": shape(220, 46, "#00000000"), "Outline": shape(220, 46, "#00000000", "#3b7d3f"),
               "Wide": shape(480, 110, "#ffffff"), "Strip": shape(480, 30, "#3b7d3f")}
        cases = [
            ("a white card with a dark edge on the background", [{"symbol": "Btn"}],
             button("Card", "Dark", "Black"), []),
            ("a white button with no edge on the pale background", [{"symbol": "Btn"}],
             button("White", "Dark", "Dark"), ["its up look (#ffffff) on #f4f1ea has contrast 1.13:1"]),
            ("a white button on a dark bar, pressed a shade of the bar", [{"symbol": "Bar"}, {"symbol": "Btn"}],
             button("White", "Pale", "Shade"), ["its down look (#2f6432) on #3b7d3f has contrast 1.40:1"]),
            ("a clear look is measured by its edge and a clear look with none is not measured",
             [{"symbol": "Btn"}], button("Outline", "Clear", "Dark"), []),
            ("a button over two fills is measured by the one it stands out from least",
             [{"symbol": "Wide"}, {"symbol": "Strip"}, {"symbol": "Btn", "y": 10}], button("Pale", "Black", "Black"),
             ["its up look (#e2ece2) on #ffffff has contrast 1.21:1"]),
        ]
        for about, placements, btn, expected in cases:
            with self.subTest(about):
                symbols = library(**bar, Btn=btn, AppRoot=root(*placements))
                found = [line for line in content_contrast.problems(symbols, "AppRoot", STAGE, 800) if "look (" in line]
                self.assertEqual(len(found), len(expected), found)
                for line, part in zip(found, expected):
                    self.assertIn(part, line)

    def test_sibling_captions(self):
        def caption(size, words="Go"):
            return {"kind": "text", "text": words, "size": size, "bold": True, "width": 200, "height": size * 1.3,
                    "colour": "#ffffff"}

        def sized(size, h=46):
            up = [{"symbol": "Dark", "x": 0, "y": 0}, {"symbol": f"Cap{size}", "x": 0, "y": 0}]
            return {"kind": "button", "up": up, "over": [], "down": [], "hit": [0, 0, 220, h]}

        captions = {"Cap18": caption(18), "Cap22": caption(22),
                    "Cap14": caption(14, "< Herons, pelicans and cormorants")}
        buttons = {"A": sized(22), "B": sized(18), "Low": sized(18, 60), "Long": sized(14), "C": sized(22)}
        cases = [
            ("buttons of one height at one size", [{"symbol": "A"}, {"symbol": "C"}], [], 1),
            ("buttons of one height at two sizes", [{"symbol": "A"}, {"symbol": "B"}],
             ["its buttons 46 high have captions of 18 px (B), 22 px (A)"], 1),
            ("buttons of other heights are other groups", [{"symbol": "A"}, {"symbol": "Low"}], [], 1),
            ("buttons on other frames are other groups",
             [{"symbol": "A", "frames": 1}, {"symbol": "B", "frames": 2}], [], 2),
            ("a hidden button is no sibling", [{"symbol": "A"}, {"symbol": "B", "visible": False}], [], 1),
            ("a caption wrapped onto two lines", [{"symbol": "Long"}],
             ["button Long: its caption '< Herons, pelicans and cormorants' takes 2 lines"], 1),
        ]
        for about, placements, expected, frames in cases:
            with self.subTest(about):
                found = content_contrast.uneven_captions(
                    library(**captions, **buttons, AppRoot=root(*placements, frames=frames)))
                self.assertEqual(len(found), len(expected), found)
                for line, part in zip(found, expected):
                    self.assertIn(part, line)

    def test_empty_headers(self):
        def words(y):
            return {"symbol": "Ink", "x": 10, "y": y}

        shapes = {"Header": shape(480, 300, "#4d5a66"), "Page": shape(480, 800, "#fbfaf6"),
                  "Narrow": shape(440, 300, "#4d5a66"), "Low": shape(480, 300, "#4d5a66")}
        cases = [
            ("a header with its title, picture and hint", [{"symbol": "Header"}, words(62), words(100),
                                                            {"symbol": "Small", "x": 40, "y": 104},
                                                            {"symbol": "Ink", "x": 0, "y": 220}], []),
            ("a header with only a title and a hint", [{"symbol": "Header"}, words(62), words(264)],
             ["the header Header holds nothing from y 88 to 264"]),
            ("an empty band at the foot of a header", [{"symbol": "Header"}, words(62)],
             ["the header Header holds nothing from y 88 to 300"]),
            ("what is drawn before a header is hidden by it", [words(150), {"symbol": "Header"}, words(62)],
             ["holds nothing from y 88 to 300"]),
            ("a box the height of the stage is a page, not a header", [{"symbol": "Page"}], []),
            ("a box narrower than the stage is no header", [{"symbol": "Narrow"}], []),
            ("a box below the top of the stage is no header", [{"symbol": "Low", "y": 200}], []),
            ("a title placed in a clip of its own still fills its band",
             [{"symbol": "Header"}, {"symbol": "Titled", "y": 62}, words(200)], []),
        ]
        for about, placements, expected in cases:
            with self.subTest(about):
                symbols = library(**shapes, Titled=root(words(0), words(50)), AppRoot=root(*placements))
                found = content_contrast.empty_headers(symbols, "AppRoot", 480, 800)
                self.assertEqual(len(found), len(expected), found)
                for line, part in zip(found, expected):
                    self.assertIn(part, line)

    def test_wcag_ratios(self):
        for a, b, want in [("#ffffff", "#000000", 21.0), ("#ffffff", "#ffffff", 1.0), ("#ffffff", "#767676", 4.54)]:
            with self.subTest(f"{a} on {b}"):
                self.assertAlmostEqual(content_contrast.ratio(a, b), want, places=2)


if __name__ == "__main__":
    unittest.main()
