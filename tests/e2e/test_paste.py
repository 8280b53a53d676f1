"""What "Klistra in procent" makes of a clipboard as players fill it: a
whole copied page of 100 MB is answered at once with its message, within
2 s, the program looking at no more than its first 64 Ki characters; then a
table as copied from a web page (a heading line, each match's number and
teams before its three per cent, "%" after each) fills the boxes.

Memory: Qt's own X11 clipboard hands a text over whole, as its bytes and a
UTF-16 copy beside them, about 2.9 times its size at once (a 100 MB text
takes the program from about 40 to about 330 MB whatever it then does with
it); the bound checked here is what that fetch leaves room for, and it
still catches a paste that splits the whole text (3 GB)."""

import os
import subprocess
import tempfile
import time
import unittest

import control_texts as texts
from brolvax_e2e import MAIN_TITLE, Brolvax, press

TOO_MUCH = "Urklippet innehåller för mycket text. Kopiera bara procenttalen."


def set_clipboard_from(app, path):
    # xclip stays in the background to hand the text to whoever asks.
    with open(path, "rb") as text:
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], env=app.x_env, stdin=text, check=True,
                       timeout=60)


def peak_memory_mb(pid):
    """The most memory the process has held at once (VmHWM), in MB."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise AssertionError(f"no VmHWM for {pid}")


class Paste(unittest.TestCase):
    def test_a_huge_clipboard_then_a_web_table(self):
        with Brolvax.start(name="paste") as app, tempfile.TemporaryDirectory() as scratch:
            main = app.window(MAIN_TITLE)
            press(app, texts.GRUNDRAD_OK, main)
            press(app, texts.CREATE_ROWS, main)
            app.expect_no_message(0.5, "creating rows")
            app.click(app.menu(texts.CHANCE, window=main))
            window = app.window(texts.CHANCE)

            huge = os.path.join(scratch, "page.txt")
            with open(huge, "w") as page:
                line = "1. Lag A - Lag B 52 % 27 % 21 % " * 3 + "\n"
                page.write(line * (100 * 1000 * 1000 // len(line)))
            set_clipboard_from(app, huge)
            started = time.monotonic()
            press(app, texts.PASTE_PER_CENT, window)
            app.message(timeout=2.0)
            answered = time.monotonic() - started
            print(f"[e2e] a 100 MB clipboard answered in {answered:.2f} s, "
                  f"the program at most {peak_memory_mb(app.process.pid):.0f} MB", flush=True)
            self.assertLess(answered, 2.0)
            app.close_message(TOO_MUCH)
            self.assertLess(peak_memory_mb(app.process.pid), 400)

            table = os.path.join(scratch, "table.txt")
            with open(table, "w") as text:
                text.write("Match\tLag\t1\tX\t2\n")
                text.writelines(f"{m}.\tLag {m} - Lag {m + 13}\t{40 + m} %\t30 %\t{30 - m} %\n" for m in range(1, 14))
            set_clipboard_from(app, table)
            press(app, texts.PASTE_PER_CENT, window)
            app.expect_no_message(0.5, "pasting a web page's table")
            box = app.control(name=texts.per_cent_box(13, "1"), window=window)
            app.wait_until(lambda: box.text == "53,0", 5, "the pasted per cent in the box", found=lambda: box.text)
            self.assertEqual(app.control(name=texts.per_cent_box(1, "X"), window=window).text, "30,0")
            self.assertEqual(app.control(name=texts.per_cent_box(1, "2"), window=window).text, "29,0")
            self.assertEqual(app.control(name=texts.per_cent_box(1, "1"), window=window).text, "41,0")


if __name__ == "__main__":
    unittest.main(verbosity=2)
