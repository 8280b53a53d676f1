"""Two real programs working in one folder, and files of the user's that
look like the program's own.

The first program's save of other rows is held up by strace at its first
rename of a new file over the day's (the copies that keep the earlier files
are in place by then). The second program, started meanwhile, leaves that
save alone; its own save and its load of the day in the correction window,
tried while the first is held, wait and then say that another program is
saving, and change nothing. Every set stays whole and from one save, and
every message of both programs is true. Hidden files named like the
program's temporaries stay through a start and two saves. A correction
whose day another program saved anew after its base row was loaded
corrects nothing and says so."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import control_texts as texts
from brolvax_e2e import (Brolvax, create_rows, enter_result_row, go_to_correction, kept_message, press,
                         save_messages, shown_value, today)
from test_kills import sets_in


def busy_message(folder):
    return f"En annan Brolvax sparar just nu i mappen {folder}. Försök igen om en stund."


class Saves(unittest.TestCase):
    def hold_first_rename(self, app, seconds):
        """strace on the program, holding its next rename() for that long."""
        tracer = subprocess.Popen(
            ["strace", "-p", str(app.process.pid), "-e", "trace=rename",
             "-e", f"inject=rename:delay_enter={int(seconds * 1_000_000)}:when=1"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.assertIn("attached", tracer.stderr.readline())
        self.addCleanup(tracer.kill)
        return tracer

    def start_held_save(self, work, day, seconds):
        """The first program with day 5 rows, "(1)" 28 rows, and a save of 10
        rows held at its first rename; returned once it is held there."""
        first = Brolvax.start(name=f"saves-first-{seconds}", cwd=work)
        self.addCleanup(first.__exit__, None, None, None)
        press(first, texts.GRUNDRAD_OK)
        for count, kept in ((28, None), (5, f"{day} (1)")):
            create_rows(first, count)
            press(first, texts.SAVE_ROWS)
            first.close_messages(save_messages(day) + ([kept_message(kept)] if kept else []))
        create_rows(first, 10)
        tracer = self.hold_first_rename(first, seconds)
        press(first, texts.SAVE_ROWS)
        first.wait_until(lambda: (work / ".brolvax-journal").exists() and (work / f"i{day} (2).txt").exists(),
                         10, "the save to reach its renames")
        return first, tracer

    @unittest.skipIf(shutil.which("strace") is None, "strace is not installed")
    def test_a_second_program_starts_during_a_save(self):
        day = today()
        work = Path(tempfile.mkdtemp(prefix="brolvax-e2e-saves."))
        self.addCleanup(shutil.rmtree, work, True)
        first, tracer = self.start_held_save(work, day, 1.5)
        with Brolvax.start(name="saves-second", cwd=work) as second:
            second.expect_no_message(0.5, "the start beside a save under way")
            first.close_messages(save_messages(day) + [kept_message(f"{day} (2)")])
            tracer.terminate()
            self.assertEqual(sets_in(work, day), {"": 10, "(1)": 28, "(2)": 5})

            press(second, texts.GRUNDRAD_OK)
            create_rows(second, 7)
            press(second, texts.SAVE_ROWS)
            second.close_messages(save_messages(day) + [kept_message(f"{day} (3)")])
            self.assertEqual(sets_in(work, day), {"": 7, "(1)": 28, "(2)": 5, "(3)": 10})
        first.expect_no_message(0.3, "the second program's save")

    @unittest.skipIf(shutil.which("strace") is None, "strace is not installed")
    def test_a_save_and_a_load_during_another_programs_save(self):
        day = today()
        work = Path(tempfile.mkdtemp(prefix="brolvax-e2e-saves."))
        self.addCleanup(shutil.rmtree, work, True)
        # Held far longer than the steps below take on a loaded machine, and
        # let go by ending strace once the second program has been refused.
        first, tracer = self.start_held_save(work, day, 60)
        with Brolvax.start(name="saves-busy", cwd=work) as second:
            folder = os.path.realpath(work)
            press(second, texts.GRUNDRAD_OK)
            create_rows(second, 7)
            press(second, texts.SAVE_ROWS)
            second.close_message(busy_message(folder))
            second.expect_no_message(0.3, "the refused save")
            go_to_correction(second)
            second.set_text(second.control(name=texts.DATE_BOX, role="text"), day)
            press(second, texts.LOAD_BASE_ROW)
            second.close_message(busy_message(folder))
            # Both waited and gave up while the first program still held its save.
            self.assertTrue((work / ".brolvax-journal").exists())

            tracer.terminate()
            tracer.wait(10)
            first.wait_until(first.messages, 15, "the first program's save to end")
            first.close_messages(save_messages(day) + [kept_message(f"{day} (2)")])
            self.assertEqual(sets_in(work, day), {"": 10, "(1)": 28, "(2)": 5})
            press(second, texts.LOAD_BASE_ROW)
            second.expect_no_message(0.5, "the load once the save was done")

    def test_a_correction_after_another_programs_save_of_the_day(self):
        day = today()
        work = Path(tempfile.mkdtemp(prefix="brolvax-e2e-saves."))
        self.addCleanup(shutil.rmtree, work, True)
        with Brolvax.start(name="saves-corrects", cwd=work) as first, \
                Brolvax.start(name="saves-saves-anew", cwd=work) as second:
            press(first, texts.GRUNDRAD_OK)
            create_rows(first, 28)
            press(first, texts.SAVE_ROWS)
            first.close_messages(save_messages(day))
            go_to_correction(first)
            first.set_text(first.control(name=texts.DATE_BOX, role="text"), day)
            press(first, texts.LOAD_BASE_ROW)
            first.expect_no_message(0.3, "the load of the base row")
            enter_result_row(first, "1X2E1X2E1X2E1")

            # The second program saves other rows for the day: the first
            # one's files are kept as "(1)", and the day's are the second's.
            press(second, texts.GRUNDRAD_OK)
            create_rows(second, 7)
            press(second, texts.SAVE_ROWS)
            second.close_messages(save_messages(day) + [kept_message(f"{day} (1)")])

            press(first, texts.CORRECT)
            first.close_message(f"Filerna för {day} har ändrats sedan grundraden lästes in. "
                                "Läs in grundraden igen och rätta sedan.")
            first.expect_no_message(0.3, "the refused correction")
            self.assertFalse((work / f"r{day}.txt").exists())

            # Loaded again, the day corrects the second program's rows.
            press(first, texts.LOAD_BASE_ROW)
            enter_result_row(first, "1X2E1X2E1X2E1")
            press(first, texts.CORRECT)
            first.close_message()
            self.assertEqual(shown_value(first, texts.ROWS_CORRECTED), "7")
            self.assertTrue((work / f"r{day}.txt").exists())

    def test_look_alike_files_of_the_user_stay(self):
        day = today()
        with tempfile.TemporaryDirectory() as outside:
            target = Path(outside) / "mine.txt"
            target.write_bytes(b"outside the folder")
            work = Path(tempfile.mkdtemp(prefix="brolvax-e2e-saves."))
            self.addCleanup(shutil.rmtree, work, True)
            files = {
                f".s{day}.txt.original": b"an original",
                f".g{day}.txt.backup01": b"a backup",
                f".g{day}.txt.k3j9x0aa": b"named like the earlier version's temporaries",
                f".brolvax-tmp.notes.txt.abcdefgh": b"beside no file of the program's",
                f".brolvax-tmp.g{day}.txt.ABCDEFGH": b"capitals",
            }
            for name, data in files.items():
                (work / name).write_bytes(data)
            link = work / f".brolvax-tmp.g{day}.txt.linkto00"
            link.symlink_to(target)
            (work / f".brolvax-tmp.s{day}.txt.folder00").mkdir()

            with Brolvax.start(name="saves-look-alikes", cwd=work) as app:
                app.expect_no_message(0.5, "the start")
                press(app, texts.GRUNDRAD_OK)
                for count, kept in ((28, None), (5, f"{day} (1)")):
                    create_rows(app, count)
                    press(app, texts.SAVE_ROWS)
                    app.close_messages(save_messages(day) + ([kept_message(kept)] if kept else []))
                time.sleep(0.2)
                for name, data in files.items():
                    self.assertEqual((work / name).read_bytes(), data, name)
                self.assertTrue(link.is_symlink())
                self.assertEqual(target.read_bytes(), b"outside the folder")
                self.assertTrue((work / f".brolvax-tmp.s{day}.txt.folder00").is_dir())
                self.assertEqual(sets_in(work, day), {"": 5, "(1)": 28})


if __name__ == "__main__":
    unittest.main(verbosity=2)
