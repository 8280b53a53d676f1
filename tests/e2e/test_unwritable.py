"""Files that cannot be written: the work directory made read-only at
"Spara raderna till disk" and at the correction run, and the row file
replaced by a directory at the save. Each shows a message naming the file
and the failure, word for word, writes nothing where it could not, and the
program goes on: once the directory is writable again the same command
succeeds. The program runs without the right to override a folder's rights,
so these hold for it even when the tests run as root."""

import os
import unittest

import control_texts as texts
import saved_files
from brolvax_e2e import Brolvax, go_to_correction, press, today

NOTHING_WRITTEN = " Ingen av de tre filerna har skrivits."


class Unwritable(unittest.TestCase):
    def test_failed_writes_are_told_and_the_program_goes_on(self):
        day = today()
        saved = [
            f"Har sparat grundraden i filen g{day}.txt klart",
            f"Har sparat alla dina utvalda rader i filen s{day}.txt klart",
            f"Har sparat din information om hur du valt dina rader i filen i{day}.txt klart",
        ]
        with Brolvax.start(name="unwritable", without_file_override=True) as app:
            work = app.work
            folder = os.path.realpath(work)
            press(app, texts.GRUNDRAD_OK)
            press(app, texts.CREATE_ROWS)
            app.expect_no_message(0.3, "creating 28 rows")

            # Read-only at the save: the first file fails, the rest are not tried.
            work.chmod(0o555)
            press(app, texts.SAVE_ROWS)
            app.close_message(f"Kunde inte spara filen g{day}.txt i mappen {folder}: ingen skrivrättighet i mappen."
                              f"{NOTHING_WRITTEN}", screenshot="bad-input/unwritable-save-1")
            app.expect_no_message(0.4, "the failed save")
            self.assertEqual(list(work.iterdir()), [])

            # The row file's name taken by a directory: one message, and no
            # file is written, since a save replaces nothing until all three
            # files can be written.
            work.chmod(0o755)
            (work / f"s{day}.txt").mkdir()
            press(app, texts.SAVE_ROWS)
            app.close_message(f"Kunde inte spara filen s{day}.txt i mappen {folder}: det finns en mapp med det namnet."
                              f"{NOTHING_WRITTEN}", screenshot="bad-input/row-file-directory-save-1")
            app.expect_no_message(0.4, "the save onto a directory")
            self.assertFalse((work / f"g{day}.txt").exists())
            self.assertTrue((work / f"s{day}.txt").is_dir())
            self.assertFalse((work / f"i{day}.txt").exists())

            # Writable again: all three files.
            (work / f"s{day}.txt").rmdir()
            press(app, texts.SAVE_ROWS)
            app.close_messages(saved)
            saved_files.check_save(work, day, count=28)

            # Read-only at the correction run: the rows are read and shown,
            # the result file cannot be written.
            window = go_to_correction(app)
            app.set_text(app.control(name=texts.DATE_BOX, role="text"), day)
            press(app, texts.LOAD_BASE_ROW)
            app.expect_no_message(0.3, "loading the base row")
            work.chmod(0o555)
            press(app, texts.CORRECT, window)
            app.close_message(f"Kunde inte spara filen r{day}.txt i mappen {folder}: ingen skrivrättighet i mappen.",
                              screenshot="bad-input/unwritable-correction-1")
            self.assertFalse((work / f"r{day}.txt").exists())
            self.assertEqual(len(app.control(name=texts.CORRECTED_ROWS, role="list").lines), 28)

            work.chmod(0o755)
            press(app, texts.CORRECT, window)
            app.close_message(f"Har sparat din information om hur du valt dina rader i filen r{day}.txt klart")
            saved_files.check_result(work, day, day, "E" * 13, 28)
            app.close_window(window)
            app.wait_end(10)


if __name__ == "__main__":
    unittest.main(verbosity=2)
