"""The harness against a program that is slow to answer, as a loaded
machine makes it: the program is stopped (SIGSTOP) while the harness looks
for a control and reads it, longer than the accessibility reader's own limit
for an answer. Each read must wait and give what the window shows, not an
empty name, no states or no children as if the control were gone; a program
that does not answer within a read's time fails the step with words that
say so."""

import os
import signal
import threading
import time
import unittest
from contextlib import contextmanager

import control_texts as texts
from brolvax_e2e import CALL_TIMEOUT, MAIN_TITLE, Brolvax, E2EError, button


@contextmanager
def stopped(app, seconds):
    """The program stopped for `seconds`, from now on, whatever the block does."""
    os.kill(app.process.pid, signal.SIGSTOP)
    resume = threading.Timer(seconds, os.kill, (app.process.pid, signal.SIGCONT))
    resume.start()
    try:
        yield
    finally:
        resume.join()


class SlowProgram(unittest.TestCase):
    def test_reads_wait_for_a_program_slow_to_answer(self):
        with Brolvax.start(name="slow") as app:
            main = app.window(MAIN_TITLE)
            ok = button(app, texts.GRUNDRAD_OK)
            place = app.place(ok)
            # A program that does not answer within a read's time: the read
            # says so, and the program answers again after.
            with stopped(app, CALL_TIMEOUT + 2), self.assertRaisesRegex(E2EError, "did not answer"):
                ok.showing
            self.assertTrue(ok.showing)
            # The reader's own short limit holds once a program has run for 15 s.
            time.sleep(max(0.0, 16 - (time.monotonic() - app.started_at)))
            # what is read | how | what the window shows
            cases = [
                ("a button's state", lambda: ok.showing, True),
                ("its place on the screen", lambda: app.place(ok), place),
                ("the window's parts", lambda: len(main.children()) > 0, True),
            ]
            for what, read, expected in cases:
                with self.subTest(what):
                    with stopped(app, 2.5):
                        value = read()
                    self.assertEqual(value, expected)


if __name__ == "__main__":
    unittest.main(verbosity=2)
