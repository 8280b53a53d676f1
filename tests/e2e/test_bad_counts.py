"""Row-count texts that are not a count the program can make, each typed
into "Ange antal rader" of one running program. Each case must show its
message, word for word, where one is due, leave "Skapa  rader" and the save
command as they should be, and leave the window usable: 5 rows can be
created and saved after it."""

import unittest

import control_texts as texts
import saved_files
from brolvax_e2e import MAIN_TITLE, Brolvax, button, press, set_sign, shown_value, today

NOT_WHOLE = ("Antal rader måste anges som ett heltal med siffror, till exempel 28. Ändra antalet och tryck på "
             "Grundrad OK igen.")
CAPACITY = "10000 rader är max antal valda rader som du kan ange i denna version."

# text | messages at "Grundrad OK" | at "Skapa  rader" | rows saved after
# it (None when the save command is hidden). "Grundrad OK" refuses what the
# run would refuse, so "Skapa  rader" stays hidden after each refusal.
CASES = [
    ("", [NOT_WHOLE], [], None),
    ("abc", [NOT_WHOLE], [], None),
    ("12x", [NOT_WHOLE], [], None),
    ("2.5", [NOT_WHOLE], [], None),
    ("10000.", [NOT_WHOLE], [], None),
    ("10001", [CAPACITY], [], None),
    ("-5", [], [], 0),
    ("99999999999999999999", [CAPACITY], [], None),
]


def shot_name(text):
    safe = "".join(c if c.isalnum() or c in ".-" else "_" for c in (text or "empty"))[:24]
    return f"bad-input/bad-count-{safe}"


class BadCounts(unittest.TestCase):
    def test_counts_refused_and_window_usable(self):
        with Brolvax.start(name="bad-counts") as app:
            self.app = app
            main = app.window(MAIN_TITLE)
            # The box is hidden until the first "Grundrad OK".
            press(app, texts.GRUNDRAD_OK)
            app.expect_no_message(0.3, "the first Grundrad OK")
            # One program goes through the cases in turn: each leaves the
            # window as the next one finds it, so the first failure ends the run.
            for text, at_ok, at_create, saved in CASES:
                try:
                    self.try_count(text, at_ok, at_create, saved)
                    self.expect_usable(text)
                except AssertionError as error:
                    raise AssertionError(f"count text {text!r}: {error}") from error
            app.close_window(main)
            app.wait_end(10)

    def try_count(self, text, at_ok, at_create, saved):
        app = self.app
        # Typed while the box is shown, then a sign change hides the
        # settings and "Skapa  rader": the next "Grundrad OK" meets the text
        # as it stands.
        app.set_text(app.control(name=texts.ROW_COUNT, role="text"), text)
        set_sign(app, 13, "X")
        set_sign(app, 13, "2")
        app.wait_until(lambda: not app.controls(name=texts.CREATE_ROWS), what="Skapa  rader to be hidden")

        press(app, texts.GRUNDRAD_OK)
        app.close_messages(at_ok, screenshot=f"{shot_name(text)}-ok")
        app.expect_no_message(0.3, f"Grundrad OK with {text!r}")
        if app.controls(name=texts.CREATE_ROWS, role="push button"):
            press(app, texts.CREATE_ROWS)
            app.close_messages(at_create, screenshot=f"{shot_name(text)}-create")
            app.expect_no_message(0.3, f"Skapa  rader with {text!r}")
        else:
            self.assertEqual(at_create, [], f"Skapa  rader is hidden after Grundrad OK with {text!r}")

        if saved is None:
            self.assertFalse(app.controls(name=texts.SAVE_ROWS), f"the save command after {text!r}")
        else:
            # A count below 0 shows the rows it made, none; any other as typed.
            made = str(saved) if text.strip().startswith("-") else text
            self.assertEqual(shown_value(app, texts.ROWS_CREATED), made)
            press(app, texts.SAVE_ROWS)
            self.assertEqual(len(app.close_messages([None, None, None])), 3)
            saved_files.check_save(app.work, today(), count=saved)
            self.clear_work()
        self.assertEqual(sorted(p.name for p in app.work.iterdir()), [], f"files written after {text!r}")

    def expect_usable(self, after):
        app = self.app
        app.set_text(app.control(name=texts.ROW_COUNT, role="text"), "5")
        press(app, texts.GRUNDRAD_OK)
        app.expect_no_message(0.3, f"Grundrad OK with 5 after {after!r}")
        press(app, texts.CREATE_ROWS)
        app.expect_no_message(0.3, f"Skapa  rader with 5 after {after!r}")
        self.assertEqual(shown_value(app, texts.ROWS_CREATED), "5")
        self.assertEqual(len(app.control(name=texts.CREATED_ROWS, role="list").lines), 5)
        self.assertTrue(button(app, texts.SAVE_ROWS).showing)
        press(app, texts.SAVE_ROWS)
        app.close_messages([None, None, None])
        saved_files.check_save(app.work, today(), count=5)
        self.clear_work()

    def clear_work(self):
        # The files of a save, and the lock file the save left in the folder.
        for path in [*self.app.work.glob("*.txt"), self.app.work / ".brolvax-lock"]:
            path.unlink(missing_ok=True)


if __name__ == "__main__":
    unittest.main(verbosity=2)
