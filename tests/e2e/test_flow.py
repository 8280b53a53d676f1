"""The whole use of the program, as a person goes through it: enter a base
row with the sign selectors, "Grundrad OK", change the count settings and
lock two matches, "Skapa  rader", "Spara raderna till disk" (three
messages), then "Rätta": type the date, "Läs in grundraden", set the result
with the keyboard, correct (one message). The four files must follow from
the rows, the settings and the result byte for byte; the texts the windows
show are read from the accessibility tree and compared exactly. A
screenshot is taken at every stage."""

import unittest

import control_texts as texts
import saved_files
from brolvax_e2e import (
    CORRECTION_TITLE, MAIN_TITLE, Brolvax, button, count_selector, enter_base_row, enter_result_row_by_keys,
    go_to_correction, go_to_information, press, shown_value, today, toggle_lock,
)

BASE_ROW = "1X211X211X212"
RESULT_ROW = "1X2E1X2E21X21"
ROW_COUNT = 30
# "Antal ettor" least 5 (one step down from 6), "Antal kryss" most 4 and
# "Antal tvåor" most 5 (one up from 3 and 4). Matches 1 and 5 locked. With
# crosses held at exactly 3 as well, about one run in 500 stops early for
# attempts; with these limits none did in 20000 seeded runs.
LIMITS = (5, 3, 4, 6, 4, 5)
LOCKED = (1, 5)


def row_text(signs):
    """A row as the correction window shows it: a blank before each sign."""
    return "".join(" " + s for s in signs)


class WholeFlow(unittest.TestCase):
    def test_base_row_to_result_file(self):
        with Brolvax.start(name="flow") as app:
            self.run_main_window(app)
            self.run_correction(app)
            self.visit_information_and_end(app)

    def run_main_window(self, app):
        main = app.window(MAIN_TITLE)
        enter_base_row(app, BASE_ROW)
        self.assertEqual(
            "".join(shown_value(app, texts.sign_shown(k)) for k in range(1, 14)), BASE_ROW)
        app.expect_no_message(0.2, "entering the base row")
        app.screenshot("main-base-row")

        press(app, texts.GRUNDRAD_OK)
        app.expect_no_message(0.3, "Grundrad OK with 28 rows")
        counts = [shown_value(app, n) for n in
                  (texts.LEAST_ONES, texts.LEAST_CROSSES, texts.LEAST_TWOS,
                   texts.MOST_ONES, texts.MOST_CROSSES, texts.MOST_TWOS)]
        self.assertEqual(counts, ["6", "3", "4", "6", "3", "4"])
        app.screenshot("main-settings")

        for match in LOCKED:
            toggle_lock(app, match)
        app.click_arrow(count_selector(app, 0), "left")
        app.click_arrow(count_selector(app, 4), "right")
        app.click_arrow(count_selector(app, 5), "right")
        app.wait_until(lambda: shown_value(app, texts.MOST_TWOS) == "5",
                       what="Högsta antal tvåor to show 5")
        self.assertEqual(shown_value(app, texts.LEAST_ONES), "5")
        app.set_text(app.control(name=texts.ROW_COUNT, role="text"), str(ROW_COUNT))
        app.screenshot("main-settings-changed")

        press(app, texts.CREATE_ROWS)
        app.expect_no_message(0.5, f"creating {ROW_COUNT} rows")
        self.assertEqual(shown_value(app, texts.ROWS_CREATED), str(ROW_COUNT))
        shown_rows = app.control(name=texts.CREATED_ROWS, role="list").lines
        app.screenshot("main-rows")

        day = today()
        press(app, texts.SAVE_ROWS)
        app.close_messages([
            f"Har sparat grundraden i filen g{day}.txt klart",
            f"Har sparat alla dina utvalda rader i filen s{day}.txt klart",
            f"Har sparat din information om hur du valt dina rader i filen i{day}.txt klart",
        ], screenshot="main-save-message")
        app.expect_no_message(0.3, "the three save messages")
        rows = saved_files.check_save(app.work, day, BASE_ROW, ROW_COUNT, LIMITS, LOCKED)
        # The list shows the rows as the row file holds them.
        self.assertEqual(shown_rows, ["E," + ",".join(r) for r in rows])
        self.rows = rows
        self.assertTrue(main.showing)

    def run_correction(self, app):
        # By keyboard: the date typed, Tab to "Läs in grundraden", Space
        # presses it, the result selectors with arrow keys and Tab.
        day = today()
        window = go_to_correction(app)
        app.screenshot("correction-opened")
        app.set_text(app.control(name=texts.DATE_BOX, role="text"), day)
        app.keys("Tab")
        app.wait_until(lambda: button(app, texts.LOAD_BASE_ROW).focused, what="the focus on Läs in grundraden",
                       found=lambda: repr(app.focused()))
        app.keys("space")
        app.expect_no_message(0.3, f"loading the base row of {day}")
        base = [shown_value(app, texts.base_sign(k)) for k in range(1, 14)]
        self.assertEqual("".join(base), BASE_ROW)
        app.screenshot("correction-base-row")

        enter_result_row_by_keys(app, RESULT_ROW)
        shown_result = "".join(shown_value(app, texts.result_sign(k)) for k in range(1, 14))
        self.assertEqual(shown_result, RESULT_ROW, "the result labels")
        app.screenshot("correction-result-row")

        press(app, texts.CORRECT, window)
        app.close_message(f"Har sparat din information om hur du valt dina rader i filen r{day}.txt klart",
                          screenshot="correction-message-1")
        best = saved_files.check_result(app.work, day, day, RESULT_ROW, ROW_COUNT)

        # What the run shows, worked out from the rows the file holds.
        right = [sum(1 for k in range(13) if row[k] == RESULT_ROW[k]) for row in self.rows]
        unfinished = RESULT_ROW.count("E")
        base_right = sum(1 for k in range(13) if BASE_ROW[k] == RESULT_ROW[k])
        best_row = self.rows[right.index(best)]

        def shown(name):
            return shown_value(app, name, window)

        self.assertEqual(shown(texts.ROWS_CORRECTED), str(ROW_COUNT))
        self.assertEqual(shown(texts.BASE_RIGHT), f" {base_right}")
        self.assertEqual(shown(texts.UNFINISHED), f" {unfinished}")
        self.assertEqual(shown(texts.BEST_NOW), str(best))
        self.assertEqual(shown(texts.MOST_REACHABLE), str(unfinished + best))
        self.assertEqual(shown(texts.BEST_ROW),
                         row_text(best_row))
        lines = app.control(name=texts.CORRECTED_ROWS, role="list", window=window).lines
        self.assertEqual(lines, [f"Talong  {i}= {r}" for i, r in enumerate(right, start=1)])
        app.screenshot("correction-done")
        self.assertEqual(window.name, CORRECTION_TITLE)

    def visit_information_and_end(self, app):
        press(app, texts.BACK, app.window(CORRECTION_TITLE))
        info = go_to_information(app)
        # A screen reader names the window; its title bar stays empty, so
        # the window system shows the program's name there.
        self.assertEqual(info.name, texts.INFORMATION)
        shown = app.x("xdotool", "search", "--onlyvisible", "--pid", str(app.process.pid), check=False).split()
        titles = [app.x("xdotool", "getwindowname", wid, check=False).rstrip("\n") for wid in shown]
        self.assertEqual(titles, ["Brolvax"])
        app.screenshot("information")
        press(app, texts.BACK, info)
        main = app.window(MAIN_TITLE)
        app.click(app.menu(texts.QUIT, window=main))
        self.assertEqual(app.wait_end(10), 0)
        day = today()
        self.assertEqual(sorted(p.name for p in app.work.iterdir()),
                         [".brolvax-lock", f"g{day}.txt", f"i{day}.txt", f"r{day}.txt", f"s{day}.txt"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
