"""Saved files that are not as the save command writes them, each under a
date text of its own, loaded and corrected in one running correction
window: a row file without its stamp, with a lower-case stamp, with a
truncated last line, with 20000 rows (the correction says how many it left
out), of garbage bytes, with garbage after its stamp, replaced by a
directory; a base-row file with 5 items. Each case shows its messages, word
for word, and the window stays usable; where the rows can be read, the
result file must follow from them."""

import os
import unittest

import control_texts as texts
import saved_files
from brolvax_e2e import Brolvax, enter_result_row, go_to_correction, press, shown_value, today

RESULT_ROW = "1X2E1X2E1X2E1"
NO_STAMP = "Du har inget Stryktips stämpel i filen. Vi avslutar"


def done(day):
    return f"Har sparat din information om hur du valt dina rader i filen r{day}.txt klart"


class BadFiles(unittest.TestCase):
    def test_files_not_as_saved(self):
        day = today()
        # date text | row file | its messages, in turn | rows the correction
        # reads (None: no result file; "any": a result file, of rows not known)
        cases = [
            ("01-01-2001", "rows-no-stamp", [NO_STAMP], None),
            ("01-02-2001", "rows-lower-case-stamp", [NO_STAMP], None),
            ("01-03-2001", "rows-truncated", [done(day)], 19),
            ("01-04-2001", "rows-20000",
             [done(day), " 9999 rader i filen rättades inte: Brolvax rättar högst 10001 rader."], 10001),
            ("01-05-2001", "garbage", [NO_STAMP], None),
            ("01-06-2001", "stamp-then-garbage", [done(day)], "any"),
            ("01-07-2001", "directory",
             ["Kunde inte läsa filen s01-07-2001.txt i mappen %folder: det är en mapp och ingen fil. "
              "Kontrollera datumet."], None),
        ]
        with Brolvax.start(name="bad-files") as app:
            work = app.work
            for date, kind, _, _ in cases:
                saved_files.write_file("base-row", work / f"g{date}.txt")
                row_file = work / f"s{date}.txt"
                if kind == "directory":
                    row_file.mkdir()
                elif kind == "rows-truncated":
                    saved_files.write_file(kind, row_file, rows=19)
                elif kind == "rows-20000":
                    saved_files.write_file("rows", row_file, rows=20000)
                else:
                    saved_files.write_file(kind, row_file)
            saved_files.write_file("base-row-5-items", work / "g02-01-2001.txt")
            saved_files.write_file("rows", work / "s02-01-2001.txt")

            window = go_to_correction(app)
            # The base-row file with 5 items: a message, and no base row to
            # correct with.
            app.set_text(app.control(name=texts.DATE_BOX, role="text"), "02-01-2001")
            press(app, texts.LOAD_BASE_ROW)
            app.close_message(f"Kunde inte läsa filen g02-01-2001.txt i mappen {os.path.realpath(work)}: filen har "
                              "färre än 13 tecken. Kontrollera datumet.",
                              screenshot="bad-input/bad-file-base-row-5-items-1")
            app.expect_no_message(0.3, "the base-row file of 5 items")
            self.assertFalse(app.controls(name=texts.CORRECT, window=window))

            for date, kind, messages, rows in cases:
                try:
                    self.correct(app, window, date, kind, messages, rows)
                except AssertionError as error:
                    raise AssertionError(f"row file {kind}: {error}") from error
                # Back to "E" for the next case: the result selectors keep
                # their values while the program runs.
                press(app, texts.BACK, window)
                window = go_to_correction(app)
            app.close_window(window)
            app.wait_end(10)

    def correct(self, app, window, date, kind, messages, rows):
        day = today()
        app.set_text(app.control(name=texts.DATE_BOX, role="text"), date)
        press(app, texts.LOAD_BASE_ROW)
        app.expect_no_message(0.3, f"loading the base row of {date}")
        enter_result_row(app, RESULT_ROW)
        press(app, texts.CORRECT, window)
        app.close_messages([message.replace("%folder", os.path.realpath(app.work)) for message in messages],
                           screenshot=f"bad-input/bad-file-{kind}")
        app.expect_no_message(0.3, f"correcting {kind}")
        result_file = app.work / f"r{day}.txt"
        if rows is None:
            self.assertFalse(result_file.exists(), "a result file was written")
        elif rows == "any":
            self.assertTrue(result_file.is_file(), "no result file")
        else:
            saved_files.check_result(app.work, day, date, RESULT_ROW, rows)
            shown = shown_value(app, texts.ROWS_CORRECTED, window)
            self.assertEqual(shown, str(rows))
        result_file.unlink(missing_ok=True)


if __name__ == "__main__":
    unittest.main(verbosity=2)
