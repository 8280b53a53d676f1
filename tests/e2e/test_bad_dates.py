"""Date texts in the correction window that name no saved file: one of a day
with no files, today's date with a trailing blank and the start of it (typed
beside today's kept "(1)" files, which neither may read), one with a path
separator, one of 300 characters. Each is tried at "Läs in grundraden"
before any base row is loaded (its message, word for word, and the
correction button stays hidden) and at the correction run after a good load
(its message, no result file). After each case the window must still work."""

import os
import unittest

import control_texts as texts
import saved_files
from brolvax_e2e import MAIN_TITLE, Brolvax, go_to_correction, press, shown_value, today



def missing(letter, date):
    """The message of a missing file; %folder stands for the working folder."""
    return (f"Kunde inte läsa filen {letter}{date}.txt i mappen %folder: filen finns inte. "
            "Kontrollera datumet, eller spara raderna först.")


def refused(date):
    return (f'Datumet "{date}" kan inte bli ett filnamn i arbetsmappen, så ingen fil läses in. '
            "Ange datumet som MM-DD-ÅÅÅÅ, till exempel 05-14-2004.")


class BadDates(unittest.TestCase):
    def test_dates_that_name_no_saved_file(self):
        day = today()
        long = "1" * 300
        # name | date text | message at the load | message at the correction
        cases = [
            ("no-file", "01-01-1999", missing("g", "01-01-1999"), missing("s", "01-01-1999")),
            ("trailing-blank", f"{day} ", missing("g", f"{day} "), missing("s", f"{day} ")),
            ("start-of-the-date", day[:4], missing("g", day[:4]), missing("s", day[:4])),
            ("path-separator", f"sub/{day}", refused(f"sub/{day}"), refused(f"sub/{day}")),
            ("300-characters", long, refused(long), refused(long)),
        ]
        with Brolvax.start(name="bad-dates") as app:
            # A base-row and a row file behind the separator: a program that
            # followed the path out of its working directory would load them
            # without a message.
            (app.work / "gsub").mkdir()
            (app.work / "ssub").mkdir()
            saved_files.write_file("base-row", app.work / "gsub" / f"{day}.txt")
            saved_files.write_file("rows", app.work / "ssub" / f"{day}.txt")

            # Today's files, saved by the program itself.
            app.window(MAIN_TITLE)
            press(app, texts.GRUNDRAD_OK)
            press(app, texts.CREATE_ROWS)
            press(app, texts.SAVE_ROWS)
            app.close_messages([None, None, None])
            # A kept set of the same day, as a later save of other rows leaves it.
            saved_files.write_file("base-row", app.work / f"g{day} (1).txt", signs="2222222222222")
            saved_files.write_file("rows", app.work / f"s{day} (1).txt")
            window = go_to_correction(app)
            date_box = app.control(name=texts.DATE_BOX, role="text")
            folder = os.path.realpath(app.work)

            for name, date, at_load, _ in cases:
                app.set_text(date_box, date)
                press(app, texts.LOAD_BASE_ROW)
                app.close_message(at_load.replace("%folder", folder), screenshot=f"bad-input/bad-date-{name}-load-1")
                app.expect_no_message(0.3, f"the load of {name}")
                # Without a loaded base row the correction button is not there.
                self.assertFalse(app.controls(name=texts.CORRECT, window=window), f"{texts.CORRECT!r} after {name}")

            app.set_text(date_box, day)
            press(app, texts.LOAD_BASE_ROW)
            app.expect_no_message(0.4, f"loading the base row of {day}")
            for name, date, _, at_correction in cases:
                app.set_text(date_box, date)
                press(app, texts.CORRECT)
                app.close_message(at_correction.replace("%folder", folder),
                                  screenshot=f"bad-input/bad-date-{name}-correct-1")
                self.assertFalse((app.work / f"r{day}.txt").exists(), f"a result file for the date {name}")

            # Still usable: today's rows are corrected against an
            # all-unfinished result.
            app.set_text(date_box, day)
            press(app, texts.CORRECT)
            app.close_message(f"Har sparat din information om hur du valt dina rader i filen r{day}.txt klart")
            saved_files.check_result(app.work, day, day, "E" * 13, 28)
            self.assertEqual(shown_value(app, texts.ROWS_CORRECTED),
                             "28")
            app.close_window(window)
            app.wait_end(10)


if __name__ == "__main__":
    unittest.main(verbosity=2)
