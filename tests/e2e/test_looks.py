"""What a screen reader hears and what a dark desktop shows: the program in
a dark palette, read through the accessibility tree. Each label that shows
a value is named by what it is and what it shows ("Antal rader som
skapats: 28"); each result label says what its colour shows ("rätt,
stämmer med grundraden", "fel, stämmer inte med grundraden") and "ej klar"
for a match not finished, and a wrong one has a thicker border. A screenshot of each window in the dark palette.

Where the keyboard is: Tab brings the focus to a selector, a button, a
check box, the text box and the list in turn; the frame round each is
photographed in the light and the dark palette, and no control of the
window moves or changes size on the way."""

import subprocess
import unittest

import control_texts as texts
import saved_files
from brolvax_e2e import (
    MAIN_TITLE, Brolvax, E2EError, enter_base_row, go_to_correction, go_to_information, go_to_statistics, press, set_result,
    shown_value, today, value_label,
)

BASE_ROW = "1X211X211X212"
# Match 1 right, match 2 wrong, match 3 not finished, the rest right.
RESULT_ROW = "11E11X211X212"


def border_width(app, label):
    """How many pixels of the label's left edge, at the middle of its
    height, are dark: the width of its border on a light result colour."""
    x, y, w, h = app.place(label)
    picture = app.tmp / "border.png"
    app.x("import", "-window", "root", "-crop", f"8x1+{x}+{y + h // 2}", "+repage", str(picture))
    pixels = subprocess.run(["convert", str(picture), "-depth", "8", "txt:-"], capture_output=True, text=True,
                            check=True).stdout.splitlines()[1:]
    colours = [line.split("#", 1)[1][:6] for line in pixels]
    # The border is drawn in the label's text colour, black on the result colours.
    return sum(1 for c in colours if max(int(c[i:i + 2], 16) for i in (0, 2, 4)) < 64)


# picture | the control Tab brings the focus to | its role
FOCUSED = [
    ("selector", texts.sign_selector(1), "scroll bar"),
    ("button", texts.GRUNDRAD_OK, "push button"),
    ("check box", texts.lock_box(1), "check box"),
    ("text box", texts.ROW_COUNT, "text"),
    ("list", texts.CREATED_ROWS, "list"),
]


def tab_to(app, node, limit=60):
    """Presses Tab until the control has the keyboard focus."""
    for _ in range(limit):
        if node.focused:
            return
        app.keys("Tab")
        app.wait_until(lambda: app.focused() is not None, 5, "a control with the focus")
    raise E2EError(f"Tab never brings the focus to {node!r}")


def places(app, window):
    """Where every shown control of the window lies on the screen, by its role and name."""
    return {(n.role, n.name): n.extents for n in window.descendants(into_lists=False) if n.showing}


class DarkDesktopWithAScreenReader(unittest.TestCase):
    def test_values_and_cues_in_a_dark_palette(self):
        with Brolvax.start(name="looks", env={"BROLVAX_PALETTE": "dark"}) as app:
            app.window(MAIN_TITLE)
            enter_base_row(app, BASE_ROW)
            self.assertEqual(value_label(app, texts.sign_shown(2)).name, "Tecken match 2: X")
            press(app, texts.GRUNDRAD_OK)
            self.assertEqual(value_label(app, texts.LEAST_CROSSES).name, "Minsta antal kryss: 3")
            press(app, texts.CREATE_ROWS)
            app.wait_until(lambda: value_label(app, texts.ROWS_CREATED).name == "Antal rader som skapats: 28",
                           what="the spoken count of rows", found=lambda: value_label(app, texts.ROWS_CREATED))
            self.assertEqual(shown_value(app, texts.ROWS_CREATED), "28")
            app.screenshot("dark-main")

            day = today()
            press(app, texts.SAVE_ROWS)
            for _ in range(3):
                app.close_message()

            window = go_to_information(app)
            app.screenshot("dark-information")
            press(app, texts.BACK, window)

            go_to_correction(app)
            app.set_text(app.control(name=texts.DATE_BOX, role="text"), day)
            press(app, texts.LOAD_BASE_ROW)
            for match, sign in enumerate(RESULT_ROW, start=1):
                if sign != "E":
                    set_result(app, match, sign)
            self.assertEqual(value_label(app, texts.base_sign(2)).name, "Grundrad match 2: X")
            # match | the result it says | its description | its border in pixels (None: not measured)
            for match, spoken, cue, border in [(1, "1", texts.RIGHT_CUE, 1),
                                               (2, "1", texts.WRONG_CUE, 3),
                                               (3, "E", texts.UNFINISHED_CUE, None)]:
                label = value_label(app, texts.result_sign(match))
                self.assertEqual(label.name, f"Resultattecken match {match}: {spoken}")
                self.assertEqual(label.description, cue, f"match {match}")
                if border is not None:  # measured on the light green and red only
                    self.assertEqual(border_width(app, label), border, f"border of match {match}")

            press(app, texts.CORRECT)
            app.close_message()
            best = saved_files.check_result(app.work, day, day, RESULT_ROW, 28)
            # Loading the base row again paints green or the button face: a
            # result on the face says its sign alone, "ej klar" only an E.
            press(app, texts.LOAD_BASE_ROW)
            for match, cue in [(1, texts.RIGHT_CUE), (2, ""), (3, texts.UNFINISHED_CUE)]:
                label = value_label(app, texts.result_sign(match))
                app.wait_until(lambda: label.description == cue, 5, f"match {match} to say {cue!r}",
                               found=lambda: repr(label.description))
                selector = app.control(name=texts.result_selector(match), role="scroll bar")
                sign = RESULT_ROW[match - 1]
                self.assertEqual(selector.description, f"{sign}, {cue}" if cue else sign, f"match {match}")
            self.assertEqual(value_label(app, texts.ROWS_CORRECTED).name, "Antal rader som har rättats: 28")
            self.assertEqual(value_label(app, texts.BEST_NOW).name, f"Mest rätt just nu: {best}")
            self.assertEqual(value_label(app, texts.MOST_REACHABLE).name,
                             f"Antal rätt du kan få som max: {best + 1}")
            app.screenshot("dark-correction")

            # The pictures of the statistics follow the palette too.
            press(app, texts.BACK)
            window = go_to_statistics(app)
            self.assertEqual(value_label(app, texts.ROWS_CORRECTED, window).name,
                             "Antal rader som har rättats: 28")
            app.screenshot("dark-statistics")


class FocusYouCanSee(unittest.TestCase):
    def test_focus_on_each_kind_of_control(self):
        for palette, env in [("light", {}), ("dark", {"BROLVAX_PALETTE": "dark"})]:
            with self.subTest(palette=palette), Brolvax.start(name=f"focus-{palette}", env=env) as app:
                window = app.window(MAIN_TITLE)
                enter_base_row(app, BASE_ROW)
                press(app, texts.GRUNDRAD_OK)
                press(app, texts.CREATE_ROWS)
                app.wait_until(lambda: shown_value(app, texts.ROWS_CREATED) == "28", what="the 28 rows")
                before = places(app, window)
                for picture, name, role in FOCUSED:
                    control = app.control(name=name, role=role)
                    tab_to(app, control)
                    app.screenshot(f"focus-{picture.replace(' ', '-')}-{palette}")
                    self.assertEqual(places(app, window), before, f"with the focus on {name!r}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
