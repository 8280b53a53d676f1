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
from brolvax_e2e import Brolvax, button, kronor, today
from harness import Atspi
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


def in_view(app, node):
    """Värde is taller and wider than a small screen and scrolls there: a
    control out of view is brought into it as the keyboard would, by
    giving it the focus, which scrolls the window to it."""
    width, height = app.screen

    def seen():
        x, y, w, h = app.place(node)
        return 0 <= x + w // 2 < width and 0 <= y + h // 2 < height

    if not seen():
        Atspi.Component.grab_focus(node.accessible)
        app.wait_until(seen, 5, f"{node.name!r} to come into view")
    return node


def press(app, name, window=None):
    """Clicks the shown button with that text, scrolled into view."""
    app.click(in_view(app, button(app, name, window)))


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
    app.set_text(in_view(app, app.control(name=name, role="text", window=window)), text)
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
            self.assertIn(f"Insats: {kronor(100 * len(rows))}", lines)
            self.assertIn(f"Omsättning: {kronor(100 * TURNOVER)}", lines)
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

    def test_rows_by_value_and_the_best_kept(self):
        """The rows by value as the library ranks them; "Behåll raderna"
        keeps the best ten in the main window, heard on the button, and
        Ctrl+Z brings back all 28."""
        with Brolvax.start(screen=(1600, 1000), name="value-keep") as app:
            rows = create_and_save(app)
            created = app.control(name=texts.CREATED_ROWS, role="list").lines
            chance = open_chance(app)
            set_clipboard(app, "\n".join("\t".join(f"{p:.1f}".replace(".", ",") for p in match) for match in PASTED))
            press(app, texts.PASTE_PER_CENT, chance)
            window = open_value(app, chance)
            set_clipboard(app, "\n".join(" ".join(str(p) for p in match) for match in PUBLIC))
            press(app, texts.PASTE_PUBLIC_PER_CENT, window)
            type_kronor(app, texts.TURNOVER, str(TURNOVER), window)
            type_kronor(app, texts.JACKPOT, str(JACKPOT), window)

            library = library_lines(rows)
            ranked = library[library.index("Raderna efter värde, bäst först:") + 1:]
            shown = app.control(name=texts.ROWS_BY_VALUE, role="list", window=window)
            app.wait_until(lambda: shown.lines == ranked, 5, "the rows by value", found=lambda: shown.lines[:3])
            self.assertEqual(len(ranked), len(rows))

            box = app.control(name=texts.KEEP_BEST, role="spin button", window=window)
            app.set_text(in_view(app, box), "10")
            press(app, texts.KEEP_ROWS, window)
            line = f"Behöll de 10 av {len(rows)} rader som har högst värde."
            app.control(name=line, role="label", window=window)
            keep = app.control(name=texts.KEEP_ROWS, role="push button", window=window)
            app.wait_until(lambda: keep.description == line, 5, "the kept line on the button",
                           found=lambda: keep.description)
            best = sorted(rows.index(list(entry.split(" ", 1)[1].split(":")[0])) for entry in ranked[:10])
            main_list = app.control(name=texts.CREATED_ROWS, role="list")
            self.assertEqual(main_list.lines, [created[i] for i in best])
            app.screenshot("value-kept")

            app.keys("ctrl+z")
            app.wait_until(lambda: main_list.lines == created, 5, "the created rows back",
                           found=lambda: len(main_list.lines))
            app.wait_until(lambda: len(shown.lines) == len(rows), 5, "every row by value again")

    def test_dark_palette_and_scale_2(self):
        for name, kwargs in (("dark-value", {"env": {"BROLVAX_PALETTE": "dark"}}),
                             ("value-scale-2", {"screen": (2560, 1600), "scale": 2})):
            with self.subTest(name), Brolvax.start(name=name, **kwargs) as app:
                create_and_save(app)
                window = open_value(app, open_chance(app))
                type_kronor(app, texts.TURNOVER, str(TURNOVER), window)
                self.assertIn(f"Omsättning: {kronor(100 * TURNOVER)}", copy(app, window))
                app.screenshot(name)


if __name__ == "__main__":
    unittest.main(verbosity=2)
