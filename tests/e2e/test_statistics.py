"""The statistics window as a person uses it: "Statistik" on the main
window before anything was made (both parts say so), again after rows were
created and saved (a figure of the rows read from the accessibility tree,
the per-match picture's description worked out from the saved rows), and
after those rows were corrected (the prize-level counts of the bar picture
and the best counts, worked out from the rows and the result). Escape and
"Tillbaka" lead back to the main window. A screenshot of both states. The
prizes of a finished round typed as players type kronor, with öre and a
refused text."""

import unittest

import control_texts as texts
import saved_files
from brolvax_e2e import (
    CORRECTION_TITLE, MAIN_TITLE, STATISTICS_TITLE, Brolvax, enter_base_row, enter_result_row, go_to_correction,
    go_to_statistics, kronor, press, shown_value, today,
)

BASE_ROW = "1X211X211X212"
RESULT_ROW = "1X2E1X2E21X21"
ROW_COUNT = 40
SIGN_WORDS = ("ettor", "kryss", "tvåor")


def share(part, whole):
    """A share as the window writes it: one decimal, a decimal comma."""
    tenths = (1000 * part + whole // 2) // whole
    return f"{tenths // 10},{tenths % 10} %"


def match_lines(rows, base_row):
    lines = []
    for k in range(13):
        parts = []
        for word, sign in zip(SIGN_WORDS, "1X2"):
            n = sum(1 for row in rows if row[k] == sign)
            parts.append(f"{word} {n} ({share(n, len(rows))})")
        parts.append(f"grundrad {base_row[k]}")
        lines.append(f"Match {k + 1}: " + ", ".join(parts))
    return "\n".join(lines)


class Statistics(unittest.TestCase):
    def test_rows_then_their_correction(self):
        with Brolvax.start(screen=(1366, 768), name="statistics") as app:
            window = go_to_statistics(app)
            for note in (texts.NO_RUN_YET, texts.NO_CORRECTION_YET):
                app.control(name=note, role="label", window=window)
            self.assertEqual(app.controls(role="chart", window=window), [])
            app.screenshot("statistics-empty")
            app.keys("Escape")
            app.wait_window_gone(window)

            app.window(MAIN_TITLE)
            enter_base_row(app, BASE_ROW)
            press(app, texts.GRUNDRAD_OK)
            app.set_text(app.control(name=texts.ROW_COUNT, role="text"), str(ROW_COUNT))
            press(app, texts.CREATE_ROWS)
            app.expect_no_message(0.5, f"creating {ROW_COUNT} rows")
            press(app, texts.SAVE_ROWS)
            app.close_messages([None, None, None])
            day = today()
            rows = saved_files.read_row_file(app.work / f"s{day}.txt", ROW_COUNT)

            window = go_to_statistics(app)
            self.assertEqual(shown_value(app, texts.ROW_COUNT, window), str(ROW_COUNT))
            self.assertEqual(shown_value(app, texts.BASE_ROW, window), " ".join(BASE_ROW))
            matches = app.control(name=texts.MATCH_SIGNS_CHART, role="chart", window=window)
            self.assertEqual(matches.description, match_lines(rows, BASE_ROW))
            app.control(name=texts.NO_CORRECTION_YET, role="label", window=window)
            press(app, texts.BACK, window)
            app.wait_window_gone(window)

            correction = go_to_correction(app)
            app.set_text(app.control(name=texts.DATE_BOX, role="text", window=correction), day)
            press(app, texts.LOAD_BASE_ROW, correction)
            enter_result_row(app, RESULT_ROW)
            press(app, texts.CORRECT, correction)
            app.close_message()
            press(app, texts.BACK, app.window(CORRECTION_TITLE))

            right = [sum(1 for k in range(13) if row[k] == RESULT_ROW[k]) for row in rows]
            levels = [right.count(13), right.count(12), right.count(11), right.count(10),
                      sum(1 for r in right if r < 10)]
            unfinished = RESULT_ROW.count("E")
            window = go_to_statistics(app)
            prizes = app.control(name=texts.PRIZE_CHART, role="chart", window=window)
            self.assertEqual(prizes.description,
                             f"13 rätt: {levels[0]}\n12 rätt: {levels[1]}\n11 rätt: {levels[2]}\n"
                             f"10 rätt: {levels[3]}\nFärre än 10 rätt: {levels[4]}")
            self.assertEqual(shown_value(app, texts.ROW_FILE_DATE, window), day)
            self.assertEqual(shown_value(app, texts.ROWS_CORRECTED, window), str(ROW_COUNT))
            self.assertEqual(shown_value(app, texts.STAKE, window), kronor(100 * ROW_COUNT))
            self.assertEqual(shown_value(app, texts.BEST_NOW, window), str(max(right)))
            self.assertEqual(shown_value(app, texts.MOST_REACHABLE, window), str(max(right) + unfinished))
            self.assertEqual(shown_value(app, texts.UNFINISHED, window), str(unfinished))
            app.screenshot("statistics-full")
            press(app, texts.BACK, window)
            app.wait_window_gone(window)
            app.window(MAIN_TITLE)

    def test_prizes_typed_as_players_type_them(self):
        """After a round with every match finished the window is a dialog
        that opens on the first prize box; kronor typed with groups and öre
        count to the öre, and a text that is not kronor stays, is said to be
        wrong, and the winnings wait for it."""
        with Brolvax.start(name="statistics-prizes") as app:
            day = "05-14-2004"
            saved_files.write_file("base-row", app.work / f"g{day}.txt", signs=BASE_ROW)
            saved_files.write_file("rows", app.work / f"s{day}.txt", rows=ROW_COUNT)
            rows = saved_files.read_row_file(app.work / f"s{day}.txt", ROW_COUNT)
            correction = go_to_correction(app)
            app.set_text(app.control(name=texts.DATE_BOX, role="text", window=correction), day)
            press(app, texts.LOAD_BASE_ROW, correction)
            enter_result_row(app, BASE_ROW)
            press(app, texts.CORRECT, correction)
            app.close_message()
            app.keys("alt+s")
            window = app.window(STATISTICS_TITLE)
            self.assertEqual(window.role, "dialog")
            first = app.control(name=texts.prize_box(13), role="text", window=window)
            app.wait_until(lambda: first.focused, 5, "the first prize box to have the focus")

            right = [sum(1 for k in range(13) if row[k] == BASE_ROW[k]) for row in rows]
            typed = {13: ("1 500 000", 150000000), 12: ("350,50", 35050), 11: ("40 kr", 4000), 10: ("2.5", 250)}
            for level, (text, _) in typed.items():
                app.set_text(app.control(name=texts.prize_box(level), role="text", window=window), text)
            vinst = sum(ore * right.count(level) for level, (_, ore) in typed.items())
            self.assertEqual(shown_value(app, texts.WIN, window), kronor(vinst))
            self.assertEqual(shown_value(app, texts.NET, window), kronor(vinst - 100 * ROW_COUNT))

            box = app.control(name=texts.prize_box(12), role="text", window=window)
            app.set_text(box, "1e9")
            hint = "Skriv utdelningen i kronor, till exempel 1 500 000 eller 350,50"
            app.wait_until(lambda: box.description == hint, 5, "the box to say what is wrong",
                           found=lambda: repr(box.description))
            app.control(name=hint, role="label", window=window)
            app.control(name=texts.WIN_WAITS_FOR_PRIZES, role="label", window=window)
            self.assertEqual(app.controls(name=texts.WIN, role="label", window=window), [])
            app.screenshot("statistics-prize-refused")
            app.set_text(box, "350,50")
            # The description falls back to the box's tooltip.
            app.wait_until(lambda: box.description != hint, 5, "the mark to go", found=lambda: repr(box.description))
            self.assertEqual(shown_value(app, texts.WIN, window), kronor(vinst))
            press(app, texts.BACK, window)
            app.wait_window_gone(window)


if __name__ == "__main__":
    unittest.main(verbosity=2)
