"""The whole job by keyboard, no click at all: the base row typed as 13 keys,
Return on "Grundrad OK", a row count typed over (first one the program
refuses, then 30), Return to create and to save, Alt+R to the correction
window, the date and Return, the result typed as 13 keys, Return to correct,
Escape back, Alt+I to the information window, Escape back, and Ctrl+Q to
end. The four files are checked byte for byte. A second case corrects a
saved day by the correction window's own keys: Alt+L, the results typed,
one in the middle of the coupon typed again, Return on the result
selector, Alt+S to the statistics over it and back, Alt+T; what a screen
reader hears of the outcome is read from the accessibility tree. A third
reads what a screen reader hears of a sign selector and a result
selector."""

import tempfile
import unittest
from pathlib import Path

import gi

import control_texts as texts
import saved_files
from brolvax_e2e import CORRECTION_TITLE, MAIN_TITLE, STATISTICS_TITLE, Brolvax, shown_value, today

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

BASE_ROW = "1X211X211X212"
RESULT_ROW = "1X2E1X2E21X21"
ROW_COUNT = 30
# The X key names that type each sign, lower and upper case both used.
SIGN_KEYS = {"1": ["1"], "X": ["x", "X"], "2": ["2"], "E": ["e", "E"]}


def keys_for(signs):
    """One key a sign, taking turns between the two cases of a letter."""
    keys = []
    for i, sign in enumerate(signs):
        choices = SIGN_KEYS[sign]
        keys.append(choices[i % len(choices)])
    return keys


def selected_text(node):
    """The selected part of a text box, as the accessibility tree tells it."""
    if Atspi.Text.get_n_selections(node.accessible) < 1:
        return ""
    selection = Atspi.Text.get_selection(node.accessible, 0)
    return Atspi.Text.get_text(node.accessible, selection.start_offset, selection.end_offset)


class KeyboardOnly(unittest.TestCase):
    def expect_focus(self, app, name, role):
        """Waits for the keyboard focus on the control of that name and role."""
        return app.wait_until(
            lambda: (lambda f: f if f is not None and f.name == name and f.role == role else None)(app.focused()),
            5, f"the focus on {role} {name!r}", found=lambda: repr(app.focused()))

    def test_whole_job_by_keys(self):
        day = today()
        with Brolvax.start(name="keyboard") as app:
            app.window(MAIN_TITLE)
            self.expect_focus(app, texts.sign_selector(1), "scroll bar")
            app.keys(*keys_for(BASE_ROW))
            self.expect_focus(app, texts.GRUNDRAD_OK, "push button")
            signs = [app.control(name=texts.sign_selector(k), role="scroll bar").description for k in range(1, 14)]
            self.assertEqual("".join(signs), BASE_ROW)

            app.keys("Return")
            count = self.expect_focus(app, texts.ROW_COUNT, "text")
            app.wait_until(lambda: selected_text(count) == "28", 5, "the row count 28 selected",
                           found=lambda: repr(selected_text(count)))
            # A count over the capacity is refused, as a warning; the count
            # is ready to be typed over again.
            app.type_text("20000")
            app.keys("Return")
            app.close_message("10000 rader är max antal valda rader som du kan ange i denna version.",
                              screenshot="warning-message")
            self.expect_focus(app, texts.ROW_COUNT, "text")
            app.wait_until(lambda: selected_text(count) == "20000", 5, "the refused count selected",
                           found=lambda: repr(selected_text(count)))
            app.type_text(str(ROW_COUNT))
            app.keys("Return")
            self.expect_focus(app, texts.SAVE_ROWS, "push button")
            app.expect_no_message(0.3, f"creating {ROW_COUNT} rows")

            app.keys("Return")
            app.close_messages([
                f"Har sparat grundraden i filen g{day}.txt klart",
                f"Har sparat alla dina utvalda rader i filen s{day}.txt klart",
                f"Har sparat din information om hur du valt dina rader i filen i{day}.txt klart",
            ])
            saved_files.check_save(app.work, day, BASE_ROW, ROW_COUNT)

            app.keys("alt+r")
            app.window(CORRECTION_TITLE)
            self.expect_focus(app, texts.DATE_BOX, "text")
            app.type_text(day)
            app.keys("Return")
            self.expect_focus(app, texts.result_selector(1), "scroll bar")
            app.keys(*keys_for(RESULT_ROW))
            self.expect_focus(app, texts.CORRECT, "push button")
            app.keys("Return")
            app.close_message(f"Har sparat din information om hur du valt dina rader i filen r{day}.txt klart")
            saved_files.check_result(app.work, day, day, RESULT_ROW, ROW_COUNT)

            app.keys("Escape")
            app.window(MAIN_TITLE)
            self.expect_focus(app, texts.sign_selector(1), "scroll bar")
            app.keys("alt+i")
            self.expect_focus(app, texts.BACK, "push button")
            app.keys("Escape")
            app.window(MAIN_TITLE)
            self.expect_focus(app, texts.sign_selector(1), "scroll bar")
            app.keys("ctrl+q")
            self.assertEqual(app.wait_end(10), 0)
            self.assertEqual(sorted(p.name for p in app.work.iterdir()),
                             [".brolvax-lock", f"g{day}.txt", f"i{day}.txt", f"r{day}.txt", f"s{day}.txt"])

    def test_correction_by_its_own_keys(self):
        day = "05-14-2004"
        with tempfile.TemporaryDirectory() as work:
            saved_files.write_file("base-row", Path(work) / f"g{day}.txt", signs=BASE_ROW)
            saved_files.write_file("rows", Path(work) / f"s{day}.txt", rows=ROW_COUNT)
            rows = saved_files.program_rows(Path(work) / f"s{day}.txt")
            with Brolvax.start(name="correction-keys", cwd=work) as app:
                app.window(MAIN_TITLE)
                self.expect_focus(app, texts.sign_selector(1), "scroll bar")
                app.keys("alt+r")
                correction = app.window(CORRECTION_TITLE)
                self.expect_focus(app, texts.DATE_BOX, "text")
                app.type_text(day)
                app.keys("alt+l")
                self.expect_focus(app, texts.result_selector(1), "scroll bar")
                app.keys(*keys_for(RESULT_ROW))
                self.expect_focus(app, texts.CORRECT, "push button")
                # Back to match 7, its result typed again; Return on the
                # result that has the focus corrects.
                app.keys(*["shift+Tab"] * 7)
                self.expect_focus(app, texts.result_selector(7), "scroll bar")
                result = RESULT_ROW[:6] + "1" + RESULT_ROW[7:]
                self.assertNotEqual(result, RESULT_ROW)
                app.keys("1")
                self.expect_focus(app, texts.result_selector(8), "scroll bar")
                app.keys("Return")

                # The message says the file; a screen reader reads the counts with it.
                box = app.message()
                right = [sum(1 for k in range(13) if text[2 * k + 1] == result[k]) for text in rows]
                unfinished = result.count("E")
                spoken = [f"Antal rader som har rättats: {len(rows)}",
                          f"Antal rätt mot grundraden: {sum(1 for b, r in zip(BASE_ROW, result) if b == r)}",
                          f"Antal matcher som ej är klara: {unfinished}",
                          f"Mest rätt just nu: {max(right)}",
                          f"Antal rätt du kan få som max: {max(right) + unfinished}"]
                self.assertEqual(box.description, "\n".join(spoken))
                app.close_message(f"Har sparat din information om hur du valt dina rader i filen r{today()}.txt klart")
                saved_files.check_result(app.work, today(), day, result, ROW_COUNT)
                self.expect_focus(app, texts.result_selector(8), "scroll bar")

                # The statistics over the correction window: that correction;
                # the confirmation of the copy is said on the button pressed.
                app.keys("alt+s")
                statistics = app.window(STATISTICS_TITLE)
                self.assertTrue(correction.showing)
                self.assertEqual(shown_value(app, texts.ROW_FILE_DATE, statistics), day)
                self.assertEqual(shown_value(app, texts.BEST_NOW, statistics), str(max(right)))
                copy = self.expect_focus(app, texts.COPY_AS_TEXT, "push button")
                app.keys("Return")
                confirmation = texts.STATISTICS_COPIED
                app.wait_until(lambda: copy.description == confirmation, 5, "the copy confirmation on the button",
                               found=lambda: repr(copy.description))
                app.control(name=confirmation, role="label", window=statistics)
                app.keys("Escape")
                app.wait_window_gone(statistics)
                # The correction window as it was, the focus where it was.
                self.expect_focus(app, texts.result_selector(8), "scroll bar")
                self.assertEqual(shown_value(app, texts.ROWS_CORRECTED, correction), str(len(rows)))
                self.assertEqual(app.control(name=texts.result_selector(7), role="scroll bar").description,
                                 "1, " + (texts.RIGHT_CUE if BASE_ROW[6] == "1"
                                          else texts.WRONG_CUE))

                app.keys("alt+t")
                app.window(MAIN_TITLE)
                self.expect_focus(app, texts.sign_selector(1), "scroll bar")
                app.keys("alt+i")
                self.expect_focus(app, texts.BACK, "push button")
                self.assertEqual(app.form_window().name, texts.INFORMATION)
                app.keys("ctrl+q")
                self.assertEqual(app.wait_end(10), 0)

    def test_selectors_say_their_meaning(self):
        # What a screen reader gets of a selector: its name, the meaning of
        # its value as the description, the number as the value.
        with tempfile.TemporaryDirectory() as work:
            saved_files.write_file("base-row", Path(work) / "g05-14-2004.txt")
            with Brolvax.start(name="selectors", cwd=work) as app:
                app.window(MAIN_TITLE)
                self.expect_focus(app, texts.sign_selector(1), "scroll bar")
                app.keys("1", "x", "2")
                # match | what it says | its value
                for match, sign, value in [(1, "1", 0), (2, "X", 1), (3, "2", 2), (4, "1", 0)]:
                    selector = app.control(name=texts.sign_selector(match), role="scroll bar")
                    self.assertEqual((selector.description, selector.value), (sign, value), f"match {match}")
                app.keys("Right")  # match 4 on to X: what it says follows
                match4 = app.control(name=texts.sign_selector(4), role="scroll bar")
                app.wait_until(lambda: match4.description == "X", 5, "match 4 to say X",
                               found=lambda: repr(match4.description))

                app.keys("alt+r")
                app.window(CORRECTION_TITLE)
                self.expect_focus(app, texts.DATE_BOX, "text")
                app.type_text("05-14-2004")
                app.keys("Return")
                self.expect_focus(app, texts.result_selector(1), "scroll bar")
                app.keys("x", "2")
                # Against the base row 1 X 2 ...: the sign, then what its label's colour shows.
                for match, said, value in [(1, "X, fel, stämmer inte med grundraden", 2),
                                           (2, "2, fel, stämmer inte med grundraden", 3), (3, "E, ej klar", 0)]:
                    selector = app.control(name=texts.result_selector(match), role="scroll bar")
                    self.assertEqual((selector.description, selector.value), (said, value),
                                     f"result of match {match}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
