"""The real program killed at every rename and every copy of a same-day
save, and started again in the same folder.

The day holds a save of 5 rows and keeps one of 28 as "(1)"; a save of 10
other rows, which keeps the 5 as "(2)", is killed by strace at its n-th
copy (renameat2 of a staged copy to a name nothing has), then at its n-th
rename of a new file over the day's, for n = 1, 2, ... until a save runs
through (strace counts each system call on its own). After each kill the program is started again:
every day's g, s and i and every "(n)" set is whole and from one save (the
rows in s, the base row in g and the listing in i agree), the program says
which it made of the interrupted save, no hidden file but the folder's lock
file is left, and the next save of other rows keeps only whole sets."""

import collections
import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import control_texts as texts
import saved_files
from brolvax_e2e import Brolvax, create_rows, kept_message, press, save_messages, today

# The system call that puts a kept copy in place, then the one that puts a
# new file of the day over the earlier one.
STEPS = ("renameat2", "rename")


def hidden_files(folder):
    """The hidden names in the folder but the lock file every save leaves."""
    return [name for name in os.listdir(folder) if name.startswith(".") and name != ".brolvax-lock"]


def save(app, day, kept=None):
    press(app, texts.SAVE_ROWS)
    app.close_messages(save_messages(day) + ([kept_message(kept)] if kept else []))


def sets_in(folder, day):
    """{number text ("" for the day's own), row count} for every set in the
    folder, each checked whole: its three files there and agreeing."""
    dates = {name[1:-4] for name in os.listdir(folder) if name[:1] in "gsi" and name.endswith(".txt")}
    sets = {}
    for date in dates:
        # A kept set is checked under the day's own names: its information
        # file begins with the day it was saved.
        with tempfile.TemporaryDirectory() as alone:
            for letter in "gsi":
                shutil.copy(Path(folder) / f"{letter}{date}.txt", Path(alone) / f"{letter}{day}.txt")
            rows = saved_files.check_save(Path(alone), day, "1111111111111")
        sets[date[len(day):].strip()] = len(rows)
    return sets


class Kills(unittest.TestCase):
    def start_traced_kill(self, app, call, n):
        """strace on the program, killing it at its n-th `call` from now."""
        tracer = subprocess.Popen(
            ["strace", "-p", str(app.process.pid), "-e", f"trace={call}",
             "-e", f"inject={call}:signal=KILL:when={n}"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        line = tracer.stderr.readline()
        self.assertIn("attached", line)
        return tracer

    @unittest.skipIf(shutil.which("strace") is None, "strace is not installed")
    def test_killed_at_every_rename_and_copy(self):
        day = today()
        states = collections.Counter()
        kills = 0
        ran_through = set()
        for call, n in ((call, n) for call in STEPS for n in range(1, 10)):
            if call in ran_through:
                continue
            work = Path(tempfile.mkdtemp(prefix="brolvax-e2e-kills."))
            self.addCleanup(shutil.rmtree, work, True)
            with Brolvax.start(name=f"kills-{call}-{n}", cwd=work) as app:
                press(app, texts.GRUNDRAD_OK)
                create_rows(app, 28)
                save(app, day)
                create_rows(app, 5)
                save(app, day, kept=f"{day} (1)")
                create_rows(app, 10)
                tracer = self.start_traced_kill(app, call, n)
                press(app, texts.SAVE_ROWS)
                deadline = time.monotonic() + 10
                while app.alive and not app.messages() and time.monotonic() < deadline:
                    time.sleep(0.05)
                killed = not app.alive
                tracer.terminate()
                tracer.communicate(timeout=10)
                if not killed:
                    # The n-th rename never came: the save ran through.
                    app.close_messages(save_messages(day) + [kept_message(f"{day} (2)")])
                    self.assertEqual(sets_in(work, day), {"": 10, "(1)": 28, "(2)": 5})
                    ran_through.add(call)
                    continue
            kills += 1
            # Killed as its journal was renamed into place: no step had begun,
            # so the start only clears the stray temporaries and says nothing.
            begun = (work / ".brolvax-journal").exists()

            with Brolvax.start(name=f"kills-{call}-{n}-again", cwd=work) as app:
                state = sets_in(work, day)
                self.assertIn(state, ({"": 5, "(1)": 28}, {"": 10, "(1)": 28, "(2)": 5}), f"killed at {call} {n}")
                states["the earlier save" if state[""] == 5 else "the new save"] += 1
                if begun:
                    app.close_message(f"En avbruten sparning av {day} har ångrats; dagens filer är som före den."
                                      if state[""] == 5 else f"En avbruten sparning av {day} har gjorts klar.")
                else:
                    self.assertEqual(state, {"": 5, "(1)": 28}, f"{call} {n}")
                self.assertEqual(hidden_files(work), [], f"{call} {n}")

                press(app, texts.GRUNDRAD_OK)
                create_rows(app, 7)
                number = len(state)
                save(app, day, kept=f"{day} ({number})")
                after = sets_in(work, day)
                self.assertEqual(after[""], 7)
                self.assertEqual(len(after), len(state) + 1)
                self.assertEqual(hidden_files(work), [])
        self.assertGreaterEqual(kills, 6)
        print(f"{kills} kills: {dict(states)}", flush=True)


if __name__ == "__main__":
    unittest.main(verbosity=2)
