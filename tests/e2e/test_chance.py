"""The window "Vinstchans" as a person uses it: rows created and saved,
"Vinstchans" from the main window's menu, "Kopiera som text" read from the
clipboard and checked against figures worked out here from the saved rows
(the outcomes of each number of wrong matches, the 13 right of the rows
themselves, the chance of 13 and the expected rows); per cent pasted from
the clipboard; then the rows corrected against a result with unfinished
matches and Alt+V in the correction window: the chance during the round
worked out from the rows that still agree with every finished match; and
prizes typed in the statistics window after the round: Vinst and Netto.
Photographed in the light and the dark palette and at scale 2."""

import math
import subprocess
import unittest

from gi.repository import Atspi

import control_texts as texts
import saved_files
from brolvax_e2e import (
    CORRECTION_TITLE, MAIN_TITLE, Brolvax, enter_base_row, enter_result_row, go_to_correction, go_to_statistics,
    kronor, press, shown_value, today,
)

BASE_ROW = "1X211X211X212"
# The result so far: the first saved row's signs, matches 4 and 8 unfinished.
UNFINISHED = (3, 7)
ROW_COUNT = 28
OUTCOMES = 3 ** 13
# Dina procent as a pools site publishes them: 1 X 2 for each match, a
# decimal comma, tabs between the signs and a line a match.
PASTED = [(45.0, 30.5, 24.5), (20.0, 30.0, 50.0), (33.3, 33.3, 33.3)] * 4 + [(60.0, 25.0, 15.0)]


def clipboard(app):
    return subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=app.x_env, check=True,
                          capture_output=True, text=True, timeout=10).stdout


def set_clipboard(app, text):
    # xclip stays in the background to hand the text to whoever asks.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], env=app.x_env, input=text, text=True,
                   check=True, timeout=10)


def per_cent(chance):
    return f"{100 * chance:.2f}".replace(".", ",") + " %"


def one_in(chance):
    """"1 på N", with a decimal while N is under 10."""
    if chance <= 0:
        return "ingen chans"
    n = 1 / chance
    return f"1 på {n:.1f}".replace(".", ",") if round(n * 10) < 100 else f"1 på {round(n)}"


def chance_line(name, chance):
    return f"{name}: {per_cent(chance)} ({one_in(chance)})"


def expected_text(expected):
    """Four decimals; under 0,01 three significant digits, so that it does not read as 0."""
    if 0 < expected < 0.01:
        decimals = 2 - math.floor(math.log10(expected))
        if round(expected, decimals) < 0.01:
            return f"{expected:.{decimals}f}".replace(".", ",")
    return f"{expected:.4f}".replace(".", ",")


def own_chance(row, chances):
    return math.prod(chances[k]["1X2".index(row[k])] for k in range(13))


def expected_rows(rows, chances):
    """Rows with exactly 13, 12, 11, 10 right: per row the chance of 0..3 wrong."""
    expected = [0.0] * 4
    for row in rows:
        wrong = [1.0, 0.0, 0.0, 0.0]
        for k in range(13):
            right = chances[k]["1X2".index(row[k])]
            wrong = [wrong[0] * right] + [wrong[w] * right + wrong[w - 1] * (1 - right) for w in range(1, 4)]
        expected = [e + w for e, w in zip(expected, wrong)]
    return expected


def open_chance(app):
    app.click(app.menu(texts.CHANCE, window=app.window(MAIN_TITLE)))
    return app.window(texts.CHANCE)


def copied_lines(app, window):
    press(app, texts.COPY_AS_TEXT, window)
    app.control(name=texts.COPIED, role="label", window=window)
    return clipboard(app).split("\n")


def create_and_save(app):
    enter_base_row(app, BASE_ROW)
    press(app, texts.GRUNDRAD_OK)
    press(app, texts.CREATE_ROWS)
    app.expect_no_message(0.5, f"creating {ROW_COUNT} rows")
    press(app, texts.SAVE_ROWS)
    app.close_messages([None, None, None])
    return saved_files.read_row_file(app.work / f"s{today()}.txt", ROW_COUNT)


def correct_during_the_round(app, rows):
    """Today's saved rows corrected against the first row's signs with the
    UNFINISHED matches not finished; the correction window active after."""
    correction = go_to_correction(app)
    app.set_text(app.control(name=texts.DATE_BOX, role="text", window=correction), today())
    press(app, texts.LOAD_BASE_ROW, correction)
    result_row = "".join("E" if k in UNFINISHED else rows[0][k] for k in range(13))
    enter_result_row(app, result_row)
    press(app, texts.CORRECT, correction)
    app.close_message()
    app.activate(app.window(CORRECTION_TITLE))
    return result_row


class Chance(unittest.TestCase):
    def check_created(self, lines, rows):
        self.assertEqual(lines[0], "Vinstchans för de skapade raderna")
        self.assertEqual(lines[1], f"Antal rader: {ROW_COUNT}")
        for e in range(14):
            outcomes = math.comb(13, e) * 2 ** e
            thirteen = ROW_COUNT if e == 7 else 0
            self.assertTrue(lines[2 + e].startswith(f"Grundraden med {e} fel: {outcomes} utfall; 13 rätt {thirteen}; "),
                            lines[2 + e])
        even = [[1 / 3] * 3 for _ in range(13)]
        self.assertEqual(lines[16], chance_line("Chans till 13 rätt", ROW_COUNT / OUTCOMES))
        for level, (right, expected) in enumerate(zip((13, 12, 11, 10), expected_rows(rows, even))):
            self.assertEqual(lines[20 + level], f"Väntat antal rader med {right} rätt: {expected_text(expected)}")

    def check_heard(self, app, window):
        """The window, the choice of rows, the table's line headers and what
        "Kopiera som text" says, as the accessibility tree offers them."""
        self.assertEqual(window.role, "dialog")
        self.assertTrue(window.has_state(Atspi.StateType.MODAL))
        for choice in (texts.CREATED_ROWS, texts.CORRECTED_ROWS):
            app.control(name=choice, role="radio button", window=window)
        table = app.control(role="table", window=window)
        headers = [Atspi.Table.get_row_description(table.accessible, row) for row in range(14)]
        self.assertEqual(headers, [f"{e} fel" for e in range(14)])
        self.assertIn("7 fel, raden där 13 rätt är möjligt: ", table.description)
        copy = app.control(name=texts.COPY_AS_TEXT, role="push button", window=window)
        app.click(copy)
        app.wait_until(lambda: copy.focused and copy.description == texts.COPIED, 5,
                       "the copy button to say what it did", found=lambda: (copy.focused, copy.description))

    def test_created_pasted_and_during_the_round(self):
        with Brolvax.start(screen=(1024, 768), name="chance") as app:
            rows = create_and_save(app)
            window = open_chance(app)
            self.check_created(copied_lines(app, window), rows)
            self.check_heard(app, window)
            app.screenshot("vinstchans")

            # Per cent pasted: the boxes take them and the figures follow.
            set_clipboard(app, "\n".join("\t".join(f"{p:.1f}".replace(".", ",") for p in match) for match in PASTED))
            press(app, texts.PASTE_PER_CENT, window)
            app.expect_no_message(0.5, "pasting 39 numbers")
            box = app.control(name=texts.per_cent_box(13, "1"), window=window)
            app.wait_until(lambda: box.text == "60,0", 5, "the pasted per cent in the box", found=lambda: box.text)
            chances = [[p / sum(match) for p in match] for match in PASTED]
            lines = copied_lines(app, window)
            thirteen = sum(own_chance(row, chances) for row in rows)
            self.assertEqual(lines[16], chance_line("Chans till 13 rätt", thirteen))
            for level, (right, expected) in enumerate(zip((13, 12, 11, 10), expected_rows(rows, chances))):
                self.assertEqual(lines[20 + level], f"Väntat antal rader med {right} rätt: {expected_text(expected)}")

            # A text of another count of numbers changes nothing.
            set_clipboard(app, "45 30 25")
            press(app, texts.PASTE_PER_CENT, window)
            message = app.close_message()
            self.assertTrue(message.startswith("Texten att klistra in har 3 tal"), message)
            self.assertEqual(copied_lines(app, window), lines)
            press(app, texts.BACK, window)
            app.wait_window_gone(window)

            result_row = correct_during_the_round(app, rows)
            app.keys("alt+v")
            window = app.window(texts.CHANCE)
            lines = copied_lines(app, window)
            self.assertEqual(lines[0], f"Vinstchans för de rättade raderna från {today()}")
            unfinished = len(UNFINISHED)
            heading = f"Med resultaten hittills och dina procent för {unfinished} matcher som ej är klara"
            self.assertIn(heading, lines)
            # 13 right in the end: a row right at every finished match, and
            # the unfinished ones going its way.
            during = sum(
                math.prod(chances[k]["1X2".index(row[k])] for k in UNFINISHED)
                for row in rows if all(result_row[k] in ("E", row[k]) for k in range(13)))
            self.assertGreater(during, 0)
            after = lines.index(heading)
            self.assertEqual(lines[after + 1], chance_line("Chans till 13 rätt", during))
            # Then the expected rows over the same outcomes, after the four chances.
            self.assertTrue(lines[after + 4].startswith("Chans till minst 10 rätt: "), lines[after + 4])
            self.assertTrue(lines[after + 5].startswith("Väntat antal rader med 13 rätt: "), lines[after + 5])
            app.screenshot("vinstchans-during")
            press(app, texts.BACK, window)
            app.wait_window_gone(window)
            self.check_winnings(app, rows, result_row)

    def check_winnings(self, app, rows, result_row):
        """The statistics window's prizes: while a match is unfinished it says
        the winnings wait; after the round is finished with the first row's
        signs, the prizes typed give Vinst and Netto."""
        # Vinstchans goes back to the window it came from.
        if CORRECTION_TITLE in [w.name for w in app.windows()]:
            press(app, texts.BACK, app.window(CORRECTION_TITLE))
        window = go_to_statistics(app)
        app.control(name=texts.WIN_WAITS_FOR_RESULTS, role="label", window=window)
        press(app, texts.BACK, window)
        app.wait_window_gone(window)

        correction = go_to_correction(app)
        app.set_text(app.control(name=texts.DATE_BOX, role="text", window=correction), today())
        press(app, texts.LOAD_BASE_ROW, correction)
        enter_result_row(app, rows[0])
        press(app, texts.CORRECT, correction)
        app.close_message()
        press(app, texts.BACK, app.window(CORRECTION_TITLE))
        window = go_to_statistics(app)
        prizes = {13: 100000, 12: 2500, 11: 150, 10: 20}
        for right, prize in prizes.items():
            app.set_text(app.control(name=texts.prize_box(right), role="text", window=window), str(prize))
        right = [sum(1 for k in range(13) if row[k] == rows[0][k]) for row in rows]
        vinst = sum(prize * right.count(level) for level, prize in prizes.items())
        self.assertEqual(shown_value(app, texts.WIN, window), kronor(100 * vinst))
        self.assertEqual(shown_value(app, texts.NET, window), kronor(100 * (vinst - ROW_COUNT)))
        app.screenshot("statistics-winnings")
        press(app, texts.BACK, window)

    def test_dark_palette_and_scale_2(self):
        for name, kwargs in (("dark-vinstchans", {"env": {"BROLVAX_PALETTE": "dark"}}),
                             ("vinstchans-scale-2", {"screen": (2560, 1600), "scale": 2})):
            with self.subTest(name), Brolvax.start(name=name, **kwargs) as app:
                create_and_save(app)
                window = open_chance(app)
                self.assertEqual(copied_lines(app, window)[1], f"Antal rader: {ROW_COUNT}")
                app.screenshot(name)


if __name__ == "__main__":
    unittest.main(verbosity=2)
