#!/usr/bin/python3
"""The command line of the real brolvax binary.

Options that print and end run without a display: DISPLAY, WAYLAND_DISPLAY
and QT_QPA_PLATFORM are taken away, so a program that opened a window (or
only created its application object) would abort instead of ending with 0
or 2. The folder options are tried on the offscreen platform: the running
program's current directory, read from /proc, is the folder it works in.

Usage: BROLVAX_VERSION=3.1 test_command_line.py BROLVAX_BINARY DESKTOP_ENTRY
(CTest hands in the project's version, which --version says)
"""
import os
import shlex
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BINARY = ""
DESKTOP_ENTRY = ""
USAGE = "Usage: brolvax [--folder DIR | --documents-folder]\n"
TRY_HELP = "Try 'brolvax --help' for more information.\n"
VERSION = os.environ.get("BROLVAX_VERSION", "")


def environment_without_display(**extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(extra)
    return env


def run(args, cwd=None):
    return subprocess.run([BINARY, *args], capture_output=True, text=True, timeout=20,
                          env=environment_without_display(), cwd=cwd)


def refusal(error):
    return "brolvax: " + error + "\n" + USAGE + TRY_HELP


class PrintAndEnd(unittest.TestCase):
    def test_version(self):
        for args in (["--version"], ["-v"], ["--version", "--folder", "/nonexistent/never"]):
            with self.subTest(args=args):
                done = run(args)
                self.assertEqual((done.returncode, done.stdout, done.stderr), (0, f"Brolvax {VERSION}\n", ""))

    def test_help(self):
        for args in (["--help"], ["-h"]):
            with self.subTest(args=args):
                done = run(args)
                self.assertEqual(done.returncode, 0)
                self.assertEqual(done.stderr, "")
                self.assertTrue(done.stdout.startswith(USAGE), done.stdout)
                for option in ("-h, --help", "-v, --version", "--folder <DIR>", "--documents-folder"):
                    self.assertIn(option, done.stdout)
                # Qt's own options are not the program's.
                self.assertNotIn("-reverse", done.stdout)
                self.assertNotIn("--help-all", done.stdout)


class Refused(unittest.TestCase):
    # Qt's generic options are refused as unknown options, like any other:
    # the program does not take them, and a silent ignore would hide a typo.
    CASES = [
        (["--frobnicate"], "Unknown option 'frobnicate'."),
        (["-x"], "Unknown option 'x'."),
        (["-reverse"], "Unknown option 'reverse'."),
        (["-style", "fusion"], "Unknown option 'style'."),
        (["-platform", "offscreen"], "Unknown option 'platform'."),
        (["-qwindowgeometry", "10x10"], "Unknown option 'qwindowgeometry'."),
        (["stray"], "Unexpected argument 'stray'."),
        (["--folder"], "Missing value after '--folder'."),
        (["--folder="], "--folder needs the name of a folder."),
        (["--folder", "a", "--folder", "b"], "--folder can be given only once."),
        (["--folder", "a", "--documents-folder"], "--folder and --documents-folder cannot be used together."),
    ]

    def test_refused_with_usage_and_status_2(self):
        with tempfile.TemporaryDirectory() as work:
            for args, error in self.CASES:
                with self.subTest(args=args):
                    done = run(args, cwd=work)
                    self.assertEqual((done.returncode, done.stdout, done.stderr), (2, "", refusal(error)))
            self.assertEqual(os.listdir(work), [], "a refused command line made a folder")

    def test_a_folder_that_cannot_be_made(self):
        with tempfile.TemporaryDirectory() as work:
            open(os.path.join(work, "file"), "w").close()
            folder = os.path.join(work, "file", "sub")
            done = run(["--folder", folder])
            self.assertEqual(done.returncode, 2)
            self.assertEqual(done.stdout, "")
            self.assertEqual(done.stderr, "brolvax: cannot work in the folder " + folder + ": Not a directory\n")


def crc16_x25(data):
    """The check sum that ends the program's journal (CRC-16 of ISO 3309)."""
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return crc ^ 0xFFFF


def desktop_command():
    """The Exec line of the desktop entry, without its field codes."""
    with open(DESKTOP_ENTRY, encoding="utf-8") as entry:
        for line in entry:
            if line.startswith("Exec="):
                return [w for w in shlex.split(line[len("Exec="):].strip()) if not w.startswith("%")]
    raise AssertionError("the desktop entry has no Exec line")


class WorkingFolder(unittest.TestCase):
    def start(self, args, cwd, home):
        env = environment_without_display(QT_QPA_PLATFORM="offscreen", HOME=home,
                                          XDG_CONFIG_HOME=os.path.join(home, ".config"))
        program = subprocess.Popen([BINARY, *args], cwd=cwd, env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.addCleanup(self.stop, program)
        return program

    @staticmethod
    def stop(program):
        if program.poll() is None:
            program.send_signal(signal.SIGTERM)
        program.communicate(timeout=20)

    def folder_of(self, program, expected):
        """The program's current directory once it has reached the expected one."""
        folder = None
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline and program.poll() is None:
            folder = os.readlink(f"/proc/{program.pid}/cwd")
            if folder == expected:
                break
            time.sleep(0.05)
        if program.poll() is not None:
            self.fail("the program ended: " + program.communicate()[0].decode())
        return folder

    def test_folders(self):
        # (what, arguments, the folder it must work in, relative to the
        # temporary folder; "home" is the fresh home folder inside it)
        cases = [
            ("no option: the current directory", [], "start"),
            ("--folder, existing", ["--folder", "existing"], "start/existing"),
            ("--folder, missing with its parents", ["--folder", "new/a/b"], "start/new/a/b"),
            ("--folder, absolute", ["--folder", "<tmp>/elsewhere"], "elsewhere"),
            ("--documents-folder, fresh home", ["--documents-folder"], "home/Documents/Brolvax"),
            ("the desktop entry's command", desktop_command()[1:], "home/Documents/Brolvax"),
        ]
        for what, args, expected in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                tmp = os.path.realpath(tmp)
                os.makedirs(os.path.join(tmp, "start", "existing"))
                os.makedirs(os.path.join(tmp, "home"))
                args = [a.replace("<tmp>", tmp) for a in args]
                want = os.path.join(tmp, expected)
                program = self.start(args, os.path.join(tmp, "start"), os.path.join(tmp, "home"))
                self.assertEqual(self.folder_of(program, want), want)
                self.stop(program)

    def test_a_folder_named_in_bytes_that_are_no_text(self):
        # Latin-1 "café": the existing folder of those very bytes is the one
        # worked in; no folder named with a replacement character is made.
        with tempfile.TemporaryDirectory() as tmp:
            tmp = os.path.realpath(tmp)
            start = os.path.join(tmp, "start")
            os.makedirs(start)
            os.makedirs(os.path.join(os.fsencode(start), b"caf\xe9"))
            os.makedirs(os.path.join(tmp, "home"))
            program = self.start([b"--folder", b"caf\xe9"], start, os.path.join(tmp, "home"))
            want = os.fsdecode(os.path.join(os.fsencode(start), b"caf\xe9"))
            self.assertEqual(self.folder_of(program, want), want)
            self.assertEqual(sorted(os.listdir(os.fsencode(start))), [b"caf\xe9"])
            self.stop(program)

    def test_a_save_of_the_earlier_version_is_set_aside_at_start(self):
        # What a save of the program's earlier version killed between its
        # renames leaves: the journal naming three staged files, one of them
        # already in place, and a stray temporary of an older kill. That
        # journal records no digests and proves nothing: the start sets it
        # aside with the day's files as they are, and clears the stray, which
        # carries the program's mark; hidden files of the user's stay, and so
        # do the earlier version's temporaries the journal names.
        with tempfile.TemporaryDirectory() as tmp:
            work = os.path.join(tmp, "work")
            os.makedirs(work)
            os.makedirs(os.path.join(tmp, "home"))
            steps = b""
            for letter in "gsi":
                name = f"{letter}05-14-2004.txt".encode()
                temporary = b"." + name + b".k3j9x0aa"
                with open(os.path.join(os.fsencode(work), temporary), "wb") as staged:
                    staged.write(b"new " + name)
                steps += b"R\t" + temporary + b"\t" + name + b"\t\n"
            os.rename(os.path.join(work, ".g05-14-2004.txt.k3j9x0aa"), os.path.join(work, "g05-14-2004.txt"))
            journal = b"Brolvax sparar 1\n" + steps
            journal += b"slut " + str(crc16_x25(journal)).encode() + b"\n"
            for name, data in ((".brolvax-journal", journal), (".brolvax-tmp.s05-13-2004.txt.0123abcd", b"stray"),
                               (".mine", b"the user's"), (".s05-13-2004.txt.0123abcd", b"the user's too")):
                with open(os.path.join(work, name), "wb") as f:
                    f.write(data)

            program = self.start(["--folder", work], tmp, os.path.join(tmp, "home"))
            self.folder_of(program, work)
            deadline = time.monotonic() + 15
            while os.path.exists(os.path.join(work, ".brolvax-journal")) and time.monotonic() < deadline:
                time.sleep(0.05)
            deadline = time.monotonic() + 15
            while (os.path.exists(os.path.join(work, ".brolvax-tmp.s05-13-2004.txt.0123abcd"))
                   and time.monotonic() < deadline):
                time.sleep(0.05)
            self.assertEqual(sorted(os.listdir(work)),
                             [".brolvax-journal.failed", ".brolvax-journal.failed.files", ".brolvax-lock",
                              ".i05-14-2004.txt.k3j9x0aa", ".mine", ".s05-13-2004.txt.0123abcd",
                              ".s05-14-2004.txt.k3j9x0aa", "g05-14-2004.txt"])
            with open(os.path.join(work, ".brolvax-journal.failed"), "rb") as f:
                self.assertEqual(f.read(), journal)
            with open(os.path.join(work, "g05-14-2004.txt"), "rb") as f:
                self.assertEqual(f.read(), b"new g05-14-2004.txt")
            self.stop(program)

    def test_desktop_entry_runs_the_program_by_name(self):
        self.assertEqual(desktop_command(), ["brolvax", "--documents-folder"])


if __name__ == "__main__":
    BINARY, DESKTOP_ENTRY = sys.argv[1], sys.argv[2]
    if not VERSION:
        sys.exit("test_command_line.py: BROLVAX_VERSION is not set")
    unittest.main(argv=sys.argv[:1], verbosity=2)
