"""The window "Värde" as a person uses it: rows created and saved,
Vinstchans opened and the player's per cent pasted there, "Värde" pressed,
the public's per cent pasted, Omsättning and Jackpott typed, and "Kopiera
som text" read from the clipboard: the Vinstchans lines, then the value
lines, which are checked against the library's (the value_lines tool).
Then the rows corrected against a result with unfinished matches, Alt+V in
the correction window and "Värde" again: the numbers typed before are still
there, and the figures during the round follow. Photographed in the light
and the dark palette and at scale 2."""

import os
import subprocess
import unittest

import control_texts as texts
from brolvax_e2e import Brolvax, press, today
from test_chance import (
    PASTED,
    UNFINISHED,
    clipboard,
    correct_during_the_round,
    create_and_save,
    open_chance,
    set_clipboard,
)

# Svenska folkets procent as a pools site gives them, a line a match.
PUBLIC = [(62, 23, 15), (45, 30, 25), (70, 20, 10), (33, 34, 33), (40, 30, 30), (55, 25, 20), (50, 28, 22),
          (75, 17, 8), (20, 25, 55), (45, 30, 25), (60, 25, 15), (35, 30, 35), (25, 30, 45)]
TURNOVER = 25_000_000
JACKPOT = 1_000_000


def library_lines(rows, result=None, date=None):
    """The value lines the library makes of the rows and the round."""
    numbers = lambda matches: " ".join(str(float(p)) for match in matches for p in match)
    text = "\n".join([f"{TURNOVER} {JACKPOT}", result or "-", date or "-", numbers(PASTED), numbers(PUBLIC),
                      *("".join(row) for row in rows)])
    out = subprocess.run([os.environ["BROLVAX_VALUE_LINES"]], input=text, text=True, capture_output=True, check=True,
                         timeout=60).stdout
    return out.rstrip("\n").split("\n")


def value_part(lines, heading):
    """The copied lines from the value heading on, without the closing empty line."""
    start = lines.index(heading)
    return lines[start:len(lines) - 1 if lines[-1] == "" else len(lines)]


def copy(app, window):
    press(app, texts.COPY_AS_TEXT, window)
    app.control(name=texts.COPIED, role="label", window=window)
    return clipboard(app).split("\n")


def open_value(app, chance):
    press(app, texts.VALUE, chance)
    return app.window(texts.VALUE)


def type_kronor(app, name, text, window):
    app.set_text(app.control(name=name, role="text", window=window), text)
    app.keys("Tab")


class Value(unittest.TestCase):
    def test_pasted_typed_copied_and_during_the_round(self):
        with Brolvax.start(screen=(1024, 768), name="value") as app:
            rows = create_and_save(app)
            chance = open_chance(app)
            set_clipboard(app, "\n".join("\t".join(f"{p:.1f}".replace(".", ",") for p in match) for match in PASTED))
            press(app, texts.PASTE_PER_CENT, chance)
            app.expect_no_message(0.5, "pasting the player's per cent")

            window = open_value(app, chance)
            app.control(name=texts.TYPE_TURNOVER, role="label", window=window)
            set_clipboard(app, "\n".join(" ".join(str(p) for p in match) for match in PUBLIC))
            press(app, texts.PASTE_PUBLIC_PER_CENT, window)
            app.expect_no_message(0.5, "pasting the public's per cent")
            box = app.control(name=texts.public_box(8, "1"), window=window)
            app.wait_until(lambda: box.text == "75,0", 5, "the pasted per cent in the box", found=lambda: box.text)
            type_kronor(app, texts.TURNOVER, "25 000 000", window)
            type_kronor(app, texts.JACKPOT, str(JACKPOT), window)

            lines = copy(app, window)
            self.assertEqual(lines[0], "Vinstchans för de skapade raderna")
            self.assertEqual(value_part(lines, "Värde för de skapade raderna"), library_lines(rows))
            self.assertIn(f"Insats: {len(rows)} kr", lines)
            self.assertIn(f"Omsättning: {TURNOVER} kr", lines)
            app.screenshot("value")
            press(app, texts.BACK, window)
            app.wait_window_gone(window)
            press(app, texts.BACK, chance)
            app.wait_window_gone(chance)

            result_row = correct_during_the_round(app, rows)
            app.keys("alt+v")
            window = open_value(app, app.window(texts.CHANCE))
            self.assertEqual(app.control(name=texts.TURNOVER, role="text", window=window).text, "25 000 000")
            self.assertEqual(app.control(name=texts.JACKPOT, role="text", window=window).text, str(JACKPOT))
            self.assertEqual(app.control(name=texts.public_box(8, "1"), window=window).text, "75,0")
            heading = f"Värde för de rättade raderna från {today()}"
            lines = copy(app, window)
            expected = library_lines(rows, result_row, today())
            self.assertEqual(value_part(lines, heading), expected)
            self.assertIn(f"Med resultaten hittills och dina procent för {len(UNFINISHED)} matcher som ej är klara",
                          expected)
            app.screenshot("value-during")

    def test_dark_palette_and_scale_2(self):
        for name, kwargs in (("dark-value", {"env": {"BROLVAX_PALETTE": "dark"}}),
                             ("value-scale-2", {"screen": (2560, 1600), "scale": 2})):
            with self.subTest(name), Brolvax.start(name=name, **kwargs) as app:
                create_and_save(app)
                window = open_value(app, open_chance(app))
                type_kronor(app, texts.TURNOVER, str(TURNOVER), window)
                self.assertIn(f"Omsättning: {TURNOVER} kr", copy(app, window))
                app.screenshot(name)


if __name__ == "__main__":
    unittest.main(verbosity=2)
