"""What can stand in the working folder in the place of a file, and the
saves of one day, with the real program:

- a named pipe, a folder and a link to /dev/zero in the place of the
  base-row file and of the row file: a message naming the file and its
  folder within a second, and the correction window goes on working;
- a base-row file with an item of 1 MB beside a row file of 10000 rows: a
  message, no result file, the window goes on;
- links in the place of today's row file and information file, pointing out
  of the folder: the save writes the files in the folder, and what the
  links point at stays as it was;
- three saves of other rows on one day: today's files hold the last, the
  first two are kept byte for byte as "(1)" and "(2)", a fourth message
  after the three names the kept files, and typing their date texts
  corrects them; a save of the same rows again keeps no copy;
- a file-size limit (ulimit -f) at the save: a message, and the program
  goes on and saves once the files are small enough;
- the desktop entry's command with a fresh HOME: the files of a save land
  in the documents folder's Brolvax, which the information window names."""

import os
import shlex
import shutil
import stat
import tempfile
import time
import unittest
from pathlib import Path

import control_texts as texts
import saved_files
from brolvax_e2e import (
    MAIN_TITLE, Brolvax, create_rows, enter_result_row, go_to_correction, go_to_information, kept_message, press,
    save_messages, shown_value, today,
)

RESULT_ROW = "1X2E1X2E1X2E1"
MISSING_STEP = "Kontrollera datumet, eller spara raderna först."


def result_message(day):
    return f"Har sparat din information om hur du valt dina rader i filen r{day}.txt klart"


def folder_of(app):
    """The working folder as the program names it: the real path."""
    return os.path.realpath(app.work)


def put_in_the_place(path, kind):
    if kind == "named pipe":
        os.mkfifo(path)
    elif kind == "folder":
        path.mkdir()
    elif kind == "link to /dev/zero":
        path.symlink_to("/dev/zero")
    else:
        raise ValueError(kind)


def type_date(app, date):
    app.set_text(app.control(name=texts.DATE_BOX, role="text"), date)


def message_within_a_second(app, expected, doing):
    """The message comes at once; its text word for word."""
    started = time.monotonic()
    app.message(timeout=1.0)
    waited = time.monotonic() - started
    if waited > 1.0:
        raise AssertionError(f"the message after {doing} took {waited:.2f} s")
    return app.close_message(expected)


def saved_day(folder, date):
    return [(Path(folder) / f"{letter}{date}.txt").read_bytes() for letter in "gsi"]


class Files(unittest.TestCase):
    def test_what_stands_in_the_place_of_a_file(self):
        kinds = ["named pipe", "folder", "link to /dev/zero"]
        with Brolvax.start(name="files-in-the-place") as app:
            work = app.work
            folder = folder_of(app)
            saved_files.write_file("base-row", work / "g01-01-2001.txt")
            saved_files.write_file("rows", work / "s01-01-2001.txt")
            for i, kind in enumerate(kinds, start=2):
                put_in_the_place(work / f"g01-0{i}-2001.txt", kind)
                saved_files.write_file("base-row", work / f"g02-0{i}-2001.txt")
                put_in_the_place(work / f"s02-0{i}-2001.txt", kind)
            go_to_correction(app)

            for i, kind in enumerate(kinds, start=2):
                date = f"01-0{i}-2001"
                type_date(app, date)
                press(app, texts.LOAD_BASE_ROW)
                reason = ("det är en mapp och ingen fil. Kontrollera datumet." if kind == "folder" else
                          "det finns ingen vanlig fil med det namnet. " + MISSING_STEP)
                message_within_a_second(app, f"Kunde inte läsa filen g{date}.txt i mappen {folder}: {reason}",
                                        f"loading a base row from a {kind}")
                app.expect_no_message(0.3, f"the base row from a {kind}")
            # Nothing was loaded: no result selectors, no correction.
            self.assertEqual(app.controls(name=texts.CORRECT, role="push button"), [])

            for i, kind in enumerate(kinds, start=2):
                date = f"02-0{i}-2001"
                type_date(app, date)
                press(app, texts.LOAD_BASE_ROW)
                app.expect_no_message(0.3, f"loading the base row of {date}")
                press(app, texts.CORRECT)
                reason = ("det är en mapp och ingen fil. Kontrollera datumet." if kind == "folder" else
                          "det finns ingen vanlig fil med det namnet. " + MISSING_STEP)
                message_within_a_second(app, f"Kunde inte läsa filen s{date}.txt i mappen {folder}: {reason}",
                                        f"correcting rows from a {kind}")
                self.assertFalse((work / f"r{today()}.txt").exists())

            # The window goes on: a saved day loads and corrects.
            type_date(app, "01-01-2001")
            press(app, texts.LOAD_BASE_ROW)
            enter_result_row(app, RESULT_ROW)
            press(app, texts.CORRECT)
            app.close_message(result_message(today()))
            self.assertEqual(shown_value(app, texts.ROWS_CORRECTED), "20")
            saved_files.check_result(work, today(), "01-01-2001", RESULT_ROW, 20)

    def test_a_long_base_row_item_beside_10000_rows(self):
        with Brolvax.start(name="files-long-item") as app:
            work = app.work
            (work / "g03-01-2001.txt").write_bytes(b'"' + b"1" * 1000000 + b'"\r\n' + b'"X"\r\n' * 12)
            saved_files.write_file("rows", work / "s03-01-2001.txt", rows=10000)
            saved_files.write_file("base-row", work / "g03-02-2001.txt")
            saved_files.write_file("rows", work / "s03-02-2001.txt", rows=10000)
            go_to_correction(app)
            type_date(app, "03-01-2001")
            press(app, texts.LOAD_BASE_ROW)
            message_within_a_second(
                app, f"Kunde inte läsa filen g03-01-2001.txt i mappen {folder_of(app)}: tecknet för match 1 är "
                     "längre än 25 tecken, och så ser ingen sparad grundradsfil ut. Kontrollera datumet.",
                "loading a base row of 1 MB")
            self.assertEqual(app.controls(name=texts.CORRECT, role="push button"), [])
            self.assertFalse((work / f"r{today()}.txt").exists())

            type_date(app, "03-02-2001")
            press(app, texts.LOAD_BASE_ROW)
            press(app, texts.CORRECT)
            app.close_message(result_message(today()), timeout=20)
            self.assertEqual(shown_value(app, texts.ROWS_CORRECTED), "10000")

    def test_links_in_the_place_of_todays_files(self):
        day = today()
        with Brolvax.start(name="files-links") as app:
            outside = app.tmp / "outside"
            outside.mkdir()
            kept = outside / "handed-in.txt"
            kept.write_bytes(b'"Stryktips"\r\nE,1,1,1,1,1,X,X,2,2,1,2,X,2\r\n\r\n')
            before = kept.read_bytes()
            (app.work / f"s{day}.txt").symlink_to(kept)
            (app.work / f"i{day}.txt").symlink_to(outside / "new.txt")

            press(app, texts.GRUNDRAD_OK)
            create_rows(app, 28)
            press(app, texts.SAVE_ROWS)
            app.close_messages(save_messages(day))

            self.assertEqual(kept.read_bytes(), before)
            self.assertFalse((outside / "new.txt").exists())
            for letter in "gsi":
                self.assertTrue(stat.S_ISREG((app.work / f"{letter}{day}.txt").lstat().st_mode), letter)
            saved_files.check_save(app.work, day, "1111111111111", 28)
            self.assertEqual(sorted(p.name for p in app.work.iterdir()),
                             [".brolvax-lock", f"g{day}.txt", f"i{day}.txt", f"s{day}.txt"])

    def test_three_saves_in_a_day(self):
        day = today()
        counts = [28, 5, 10]
        with Brolvax.start(name="files-three-saves") as app:
            press(app, texts.GRUNDRAD_OK)
            saves = []
            for number, count in enumerate(counts):
                create_rows(app, count)
                press(app, texts.SAVE_ROWS)
                app.close_messages(save_messages(day))
                # A save of other rows tells where the earlier files are kept.
                if number:
                    app.close_message(kept_message(f"{day} ({number})"),
                                      screenshot="main-save-message-4" if number == 1 else None)
                saves.append(saved_day(app.work, day))
            # The same rows once more: no copy.
            press(app, texts.SAVE_ROWS)
            app.close_messages(save_messages(day))
            app.expect_no_message(0.3, "the fourth save")

            names = sorted(p.name for p in app.work.iterdir())
            self.assertEqual(names, [".brolvax-lock"] + sorted(f"{letter}{day}{number}.txt" for letter in "gis"
                                                              for number in ("", " (1)", " (2)")))
            self.assertEqual(saved_day(app.work, day), saves[2])
            self.assertEqual(saved_day(app.work, f"{day} (1)"), saves[0])
            self.assertEqual(saved_day(app.work, f"{day} (2)"), saves[1])

            go_to_correction(app)
            for number, count in ((1, counts[0]), (2, counts[1])):
                date = f"{day} ({number})"
                type_date(app, date)
                press(app, texts.LOAD_BASE_ROW)
                app.expect_no_message(0.3, f"loading the base row of {date}")
                if number == 1:
                    enter_result_row(app, RESULT_ROW)
                press(app, texts.CORRECT)
                app.close_message(result_message(day))
                self.assertEqual(shown_value(app, texts.ROWS_CORRECTED), str(count))
                saved_files.check_result(app.work, day, date, RESULT_ROW, count)

    def test_a_file_size_limit_at_the_save(self):
        day = today()
        # Started under `ulimit -f 64` (32 KiB), with SIGXFSZ as the shell
        # leaves it: the row file of 500 rows (14515 bytes) fits, their
        # information file (about 90 KB) does not.
        binary = os.environ["BROLVAX_BIN"]
        scratch = Path(tempfile.mkdtemp(prefix="brolvax-e2e-ulimit."))
        wrapper = scratch / "brolvax"
        wrapper.write_text(f'#!/bin/sh\nulimit -f 64\nexec "{binary}" "$@"\n')
        wrapper.chmod(0o755)
        os.environ["BROLVAX_BIN"] = str(wrapper)
        try:
            app = Brolvax.start(name="files-ulimit")
        finally:
            os.environ["BROLVAX_BIN"] = binary
        with app:
            press(app, texts.GRUNDRAD_OK)
            create_rows(app, 500)
            press(app, texts.SAVE_ROWS)
            app.close_message(f"Kunde inte spara filen i{day}.txt i mappen {folder_of(app)}: filen blir större "
                              "än den gräns för filstorlek som gäller här. Ingen av de tre filerna har skrivits.")
            app.expect_no_message(0.3, "the failed save")
            self.assertTrue(app.alive)
            self.assertEqual(sorted(p.name for p in app.work.iterdir()), [".brolvax-lock"])

            create_rows(app, 28)
            press(app, texts.SAVE_ROWS)
            app.close_messages(save_messages(day))
            saved_files.check_save(app.work, day, "1111111111111", 28)
        shutil.rmtree(scratch, ignore_errors=True)

    def test_the_desktop_entry_works_in_the_documents_folder(self):
        day = today()
        entry = Path(__file__).resolve().parents[2] / "data" / "se.brolvax.Brolvax.desktop"
        exec_line = next(line for line in entry.read_text().splitlines() if line.startswith("Exec="))
        program, *arguments = shlex.split(exec_line[len("Exec="):])
        self.assertEqual(program, "brolvax")
        with Brolvax.start(name="files-desktop-entry", args=arguments) as app:
            documents = app.home / "Documents" / "Brolvax"
            press(app, texts.GRUNDRAD_OK)
            create_rows(app, 28)
            press(app, texts.SAVE_ROWS)
            app.close_messages(save_messages(day))
            saved_files.check_save(documents, day, "1111111111111", 28)
            self.assertEqual(list(app.work.iterdir()), [])

            info = go_to_information(app)
            self.assertEqual(app.text(app.control(name=texts.FOLDER, role="text", window=info)),
                             os.path.realpath(documents))
            app.click(app.control(name=texts.BACK, role="push button", window=info))
            app.window(MAIN_TITLE)


if __name__ == "__main__":
    unittest.main(verbosity=2)
