"""End-to-end harness: the real brolvax binary on an X display of its own,
found and read through the accessibility tree (AT-SPI), driven only as a
person drives it: mouse clicks at the centre of a control's place on the
screen and key presses, sent with xdotool.

    with Brolvax.start(screen=(1366, 768), scale=1.5) as app:
        main = app.window(MAIN_TITLE)
        app.click(app.control(name="Grundrad OK", role="push button", window=main))
        app.expect_no_message()

One test process has one private D-Bus session bus with its accessibility
bus; every start gets a display of its own (Xvfb with openbox, so the window
close command and activation work as on a desktop), a temporary working
directory unless one is given, and a clean HOME. A failing step raises
E2EError naming what it looked for and what it found.

The steps a person takes on the program's windows (a base row, a result
row, the way to each window, a value label's text) are in brolvax_e2e.py,
which offers this module's names too: cases import from there.

Environment: BROLVAX_BIN (the program, set by CTest), BROLVAX_SCREENSHOTS=1
(screenshots into docs/screenshots instead of the temporary directory),
E2E_KEEP=1 (keep the temporary directories).

Debian's /usr/bin/python3 runs this: it has the Atspi bindings (python3-gi,
gir1.2-atspi-2.0).
"""

import atexit
import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

REPO = Path(__file__).resolve().parents[2]
SCREENSHOTS = REPO / "docs" / "screenshots"
# The two titles the harness itself looks for: the main window, which a
# start waits for, and the message boxes.
MAIN_TITLE = "Brolvax ver 3.1"
MESSAGE_TITLE = "Brolvax"
# Roles Qt gives a top-level window and a message box. The windows opened
# over another (Statistik, Vinstchans) are dialogs too: a message box is a
# dialog titled MESSAGE_TITLE.
WINDOW_ROLES = ("frame", "filler", "dialog", "alert", "window")
MESSAGE_ROLES = ("dialog", "alert")
# The program's own windows that open over another are modal dialogs too,
# but no message boxes.
OWN_DIALOG_TITLES = ("Statistik", "Vinstchans")


def is_message(window):
    return window.role in MESSAGE_ROLES and not (window.role == "dialog" and window.name in OWN_DIALOG_TITLES)

# A list and its lines; a list of 10000 rows has 10000 lines in the tree.
LIST_ROLES = ("list", "table")
LINE_ROLES = ("list item", "table cell")
ZERO_WIDTH_SPACE = "\u200b"
# How long one step may take to show its effect: generous, since a loaded
# two-core machine may be slow, and it costs time only when a step fails.
STEP_TIMEOUT = 10
# How long one read of the tree waits for the program's answer. The reader
# library's own limit is 0.8 s (1.6 s for some reads) once a program has run
# for 15 s, and a read that runs out answers as if the control were gone: an
# empty name, no states, no children, empty extents. A loaded machine can keep
# the program from answering that long, so a read waits as long as a step may
# take; a program that does not answer in that time fails the step.
CALL_TIMEOUT = STEP_TIMEOUT


class E2EError(AssertionError):
    pass


_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36


def _end_with_harness():
    """Run in each started process before it executes: a process group of
    its own, and an end signal should the harness die without cleaning up
    (a crash, a CTest timeout)."""
    os.setsid()
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def log(*parts):
    print("[e2e]", *parts, flush=True)


def wait_until(condition, timeout=10.0, what="the condition", interval=0.02, found=None):
    """Polls condition() until it gives a true value and returns that value.
    On timeout raises E2EError naming `what` and, when given, what found()
    says was there instead. Between two polls it waits at least as long as
    the last poll took: a poll that walks the accessibility tree keeps the
    program answering, and polling without a pause would take the processor
    from the very program whose change it waits for."""
    deadline = time.monotonic() + timeout
    while True:
        started = time.monotonic()
        value = condition()
        if value:
            return value
        now = time.monotonic()
        if now >= deadline:
            seen = f"; found: {found()}" if found else ""
            raise E2EError(f"timed out after {timeout:g}s waiting for {what}{seen}")
        time.sleep(min(max(interval, now - started), deadline - now))


# --- the session: one private bus per test process ---------------------------


class _Session:
    """A D-Bus session bus and the accessibility bus on it, for this process
    and every program it starts."""

    instance = None

    def __init__(self):
        self.root = Path(tempfile.mkdtemp(prefix="brolvax-e2e-bus."))
        # The bus starts the accessibility services itself; when it ends they
        # come to this process, which reaps them.
        _libc.prctl(_PR_SET_CHILD_SUBREAPER, 1)
        # The accessibility bus puts its socket in the runtime folder, named
        # by the display: a folder of its own keeps test processes that run
        # side by side apart.
        runtime = self.root / "runtime"
        runtime.mkdir(mode=0o700)
        bus_env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
        bus_env.update(XDG_RUNTIME_DIR=str(runtime), HOME=str(self.root))
        self.bus, self.address = _start_telling(
            lambda fd: ["dbus-daemon", "--session", "--nofork", f"--print-address={fd}"], "dbus-daemon", env=bus_env)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.address
        # The accessibility bus must run before the program starts, or Qt
        # finds none and registers nothing.
        subprocess.run(
            ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"],
            check=True,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        Atspi.init()
        Atspi.set_timeout(CALL_TIMEOUT * 1000, CALL_TIMEOUT * 1000)
        self.desktop = Atspi.get_desktop(0)
        # Read every property afresh: the tests poll for changes.
        self.desktop.set_cache_mask(Atspi.Cache.NONE)
        atexit.register(self.close)

    @classmethod
    def get(cls):
        if cls.instance is None:
            cls.instance = _Session()
        return cls.instance

    def close(self):
        _stop(self.bus)
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                break
            if pid == 0:
                time.sleep(0.02)
        shutil.rmtree(self.root, ignore_errors=True)


def _start_telling(command_for, what, env=None, log=None):
    """Starts a server that writes one line to the pipe named in its command
    line (a bus address, a display number) once it is ready; returns the
    process and that line. Its output goes to the file `log`, if given."""
    read_end, write_end = os.pipe()
    out = open(log, "wb") if log else subprocess.DEVNULL
    process = subprocess.Popen(
        command_for(write_end), pass_fds=[write_end], env=env, stdout=out, stderr=subprocess.STDOUT,
        preexec_fn=_end_with_harness,
    )
    if log:
        out.close()
    os.close(write_end)
    told = b""
    while not told.endswith(b"\n"):
        chunk = os.read(read_end, 4096)
        if not chunk:
            break
        told += chunk
    os.close(read_end)
    if not told.strip():
        _stop(process)
        raise E2EError(f"{what} did not start")
    return process, told.decode().strip()


def _stop(process, grace=3.0):
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


# --- nodes of the accessibility tree ------------------------------------------


class Node:
    """One object of the accessibility tree: a window, a control, a menu
    entry, a list line."""

    def __init__(self, accessible):
        self.accessible = accessible

    def _safe(self, read, default):
        started = time.monotonic()
        try:
            value = read()
        except Exception:  # the object went away (a window closed)
            value = default
        # A read that took the whole reply time got no answer, whatever the
        # reader library made of that (often an empty name or no states
        # without an error): the program is stuck, and reading that as
        # "gone" would make a control vanish or a window seem closed.
        if time.monotonic() - started >= CALL_TIMEOUT:
            raise E2EError(f"the program did not answer a read of the accessibility tree within {CALL_TIMEOUT}s")
        return value

    @property
    def name(self):
        return self._safe(lambda: self.accessible.get_name() or "", "")

    @property
    def role(self):
        return self._safe(self.accessible.get_role_name, "")

    @property
    def object_name(self):
        """The control's object name where Qt exposes it as the accessible
        id (Qt 6.4 does not: "" there)."""
        return self._safe(lambda: self.accessible.get_accessible_id() or "", "")

    @property
    def description(self):
        return self._safe(lambda: self.accessible.get_description() or "", "")

    @property
    def interfaces(self):
        return self._safe(self.accessible.get_interfaces, [])

    @property
    def text(self):
        """What the control shows: its text where it offers one (a text box,
        a label with a name of its own), else its name (a button, a list line,
        a plain label)."""

        def read():
            if "Text" in self.accessible.get_interfaces():
                return Atspi.Text.get_text(self.accessible, 0, Atspi.Text.get_character_count(self.accessible))
            return self.accessible.get_name() or ""

        return self._safe(read, "")

    @property
    def value(self):
        """A selector's number (the Value interface), None where there is none."""
        return self._safe(lambda: Atspi.Value.get_current_value(self.accessible), None)

    def _states(self):
        return self._safe(lambda: self.accessible.get_state_set(), None)

    def has_state(self, state):
        states = self._states()
        return bool(states and states.contains(state))

    @property
    def showing(self):
        return self.has_state(Atspi.StateType.SHOWING)

    @property
    def focused(self):
        return self.has_state(Atspi.StateType.FOCUSED)

    @property
    def checked(self):
        return self.has_state(Atspi.StateType.CHECKED)

    @property
    def extents(self):
        """(x, y, width, height) as Qt reports them: in the program's own
        pixels, which are the screen's divided by QT_SCALE_FACTOR (see
        Brolvax.place); empty for a hidden control."""

        def read():
            e = self.accessible.get_extents(Atspi.CoordType.SCREEN)
            return (e.x, e.y, e.width, e.height)

        return self._safe(read, (0, 0, 0, 0))

    @property
    def pid(self):
        return self._safe(self.accessible.get_process_id, -1)

    def children(self):
        # Each child on its own: one that went away while the list is read
        # (the tree changes under it) leaves out that child, not its siblings.
        count = self._safe(self.accessible.get_child_count, 0)
        found = (self._safe(lambda: self.accessible.get_child_at_index(i), None) for i in range(count))
        return [Node(child) for child in found if child is not None]

    def descendants(self, into_lists=True):
        """Every node below this one, in tree order; without the lines of
        lists when into_lists is false."""
        stack = list(reversed(self.children()))
        while stack:
            node = stack.pop()
            yield node
            if into_lists or node.role not in LIST_ROLES:
                stack.extend(reversed(node.children()))

    @property
    def lines(self):
        """The lines of a list, top to bottom, as their texts."""
        return [c.name for c in self.children() if c.role in LINE_ROLES]

    def __repr__(self):
        return f"<{self.role} {self.name!r} at {self.extents}{' showing' if self.showing else ''}>"


def is_message(window):
    """Whether a top-level window is a message box of the program."""
    return window.role in MESSAGE_ROLES and window.name == MESSAGE_TITLE


def _matches(node, name, role, showing, object_name=None):
    if name is not None and node.name != name:
        return False
    if object_name is not None and node.object_name != object_name:
        return False
    if role is not None and node.role != role:
        return False
    if showing and not node.showing:
        return False
    return True


# --- the running program -------------------------------------------------------


class Brolvax:
    """The program running on its own display; see the module text."""

    def __init__(self, binary, screen, scale, env, args, cwd, without_file_override, name):
        self.session = _Session.get()
        self.tmp = Path(tempfile.mkdtemp(prefix=f"brolvax-e2e-{name}."))
        self.work = Path(cwd) if cwd is not None else self.tmp / "work"
        self.work.mkdir(parents=True, exist_ok=True)
        self.home = self.tmp / "home"
        runtime = self.tmp / "runtime"
        self.home.mkdir()
        runtime.mkdir(mode=0o700)
        self.shots = SCREENSHOTS if os.environ.get("BROLVAX_SCREENSHOTS") == "1" else self.tmp / "shots"
        self.log_path = self.tmp / "app.log"
        self.xvfb = self.wm = self.process = None
        self._app_node = None
        try:
            self._start_display(screen)
            program_env = {
                k: v for k, v in os.environ.items() if k not in ("SESSION_MANAGER", "QT_QPA_PLATFORMTHEME")
            }
            program_env.update(
                DISPLAY=self.display,
                DBUS_SESSION_BUS_ADDRESS=self.session.address,
                QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                QT_QPA_PLATFORM="xcb",
                QT_QPA_PLATFORMTHEME="",
                LC_ALL="C.UTF-8",
                HOME=str(self.home),
                XDG_RUNTIME_DIR=str(runtime),
                XDG_CONFIG_HOME=str(self.home / ".config"),
            )
            if scale is not None:
                program_env["QT_SCALE_FACTOR"] = str(scale)
            program_env.update(env or {})
            self.scale = float(program_env.get("QT_SCALE_FACTOR") or 1)
            command = [binary, *args]
            if without_file_override and os.geteuid() == 0:
                # As root the rights of a folder would not hold for the
                # program; without these two capabilities they do, and the
                # program stays on the same accessibility bus.
                caps = "-dac_override,-dac_read_search"
                command = ["setpriv", f"--inh-caps={caps}", f"--bounding-set={caps}", *command]
            self._log_file = open(self.log_path, "wb")
            self.started_at = time.monotonic()
            self.process = subprocess.Popen(
                command, cwd=self.work, env=program_env, stdout=self._log_file, stderr=subprocess.STDOUT,
                preexec_fn=_end_with_harness,
            )
            log(f"{name}: display {self.display}, work directory {self.work}")
        except Exception:
            self.stop()
            raise

    @classmethod
    def start(cls, screen=(1024, 768), scale=None, env=None, args=(), cwd=None, without_file_override=False,
              name="app", wait_for=MAIN_TITLE):
        """Starts the program and waits for its window `wait_for` (None: no
        wait). without_file_override: the program may not write where the
        folder's rights forbid it, even when the tests run as root."""
        binary = os.environ.get("BROLVAX_BIN", "")
        if not binary or not os.access(binary, os.X_OK):
            raise E2EError(f"BROLVAX_BIN is not an executable: {binary!r}")
        app = cls(binary, screen, scale, env, args, cwd, without_file_override, name)
        if wait_for:
            try:
                app.window(wait_for, timeout=20)
            except BaseException:
                app.report_failure()
                app.stop()
                raise
        return app

    def _start_display(self, screen):
        for tool in ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import", "dbus-daemon", "dbus-send"):
            if shutil.which(tool) is None:
                raise E2EError(f"missing {tool}: run scripts/setup.sh")
        self.screen = screen
        # Xvfb picks a free display number by its lock file; one just freed
        # by a server still closing its socket looks free and is not, and the
        # new server then runs without taking connections. The window
        # manager, the first client, finds that out: then a new server.
        failures = []
        for _ in range(3):
            problem = self._try_display()
            if problem is None:
                return
            failures.append(problem)
            log(f"display not usable, starting another: {problem}")
            _stop(self.wm)
            _stop(self.xvfb)
        raise E2EError("no display with a window manager: " + "; ".join(failures))

    def _try_display(self):
        """Starts Xvfb and openbox; None when both run, else what went wrong."""
        width, height = self.screen
        xvfb_log, wm_log = self.tmp / "xvfb.log", self.tmp / "openbox.log"
        self.xvfb, number = _start_telling(
            lambda fd: ["Xvfb", "-displayfd", str(fd), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            "Xvfb", log=xvfb_log)
        self.display = ":" + number
        self.x_env = dict(os.environ, DISPLAY=self.display)
        with open(wm_log, "wb") as out:
            self.wm = subprocess.Popen(
                ["openbox", "--sm-disable"], env=self.x_env, stdout=out, stderr=subprocess.STDOUT,
                preexec_fn=_end_with_harness,
            )

        # The desktop count is set late in the manager's start; its key
        # bindings follow right after it.
        def ready():
            if self.wm.poll() is not None or self.xvfb.poll() is not None:
                return "ended"
            return "= " in self._x("xprop", "-root", "_NET_NUMBER_OF_DESKTOPS", check=False)

        if wait_until(ready, timeout=30, what=f"the window manager on {self.display}",
                      found=lambda: wm_log.read_text(errors="replace")) is True:
            time.sleep(0.2)
            return None
        return (f"on {self.display} openbox said {wm_log.read_text(errors='replace').strip()!r}, "
                f"Xvfb {xvfb_log.read_text(errors='replace').strip()[-200:]!r}")

    def _x(self, *command, check=True):
        result = subprocess.run(command, env=self.x_env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise E2EError(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def x(self, *command, check=True):
        """Runs an X tool (xprop, xwininfo, xdotool, import) on this run's
        display and returns what it printed."""
        return self._x(*command, check=check)

    # --- life of the program

    @property
    def alive(self):
        return self.process is not None and self.process.poll() is None

    def wait_end(self, timeout=10):
        """Waits until the program has ended; returns its exit status."""
        wait_until(lambda: not self.alive, timeout, "the program to end", found=self.describe_windows)
        return self.process.returncode

    def stop(self):
        """Ends the program if it still runs, and its display."""
        for process in (self.process, self.wm, self.xvfb):
            _stop(process)
        if getattr(self, "_log_file", None):
            self._log_file.close()
        if os.environ.get("E2E_KEEP") == "1":
            log(f"kept {self.tmp}")
        else:
            for path in [self.tmp, *self.tmp.rglob("*")]:
                if path.is_dir() and not path.is_symlink():
                    path.chmod(0o755)
            shutil.rmtree(self.tmp, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        if error is not None:
            self.report_failure()
        self.stop()

    def report_failure(self):
        """Writes what the screen and the program showed when a step failed."""
        try:
            picture = self.tmp / "failure.png"
            self._x("import", "-window", "root", str(picture), check=False)
            keep = Path(tempfile.gettempdir()) / f"brolvax-e2e-failure-{os.getpid()}.png"
            shutil.copy(picture, keep)
            log(f"screen at failure: {keep}")
            log(f"windows: {self.describe_windows()}")
            if self.log_path.exists():
                for line in self.log_path.read_text(errors="replace").splitlines()[-20:]:
                    log("  app:", line)
        except Exception as error:  # the report must not hide the failure
            log(f"no failure report: {error}")

    # --- finding

    def app_node(self):
        """The program's application object in the accessibility tree."""
        if self._app_node is not None and self._app_node.pid == self.process.pid:
            return self._app_node

        def find():
            for child in Node(self.session.desktop).children():
                if child.pid == self.process.pid:
                    return child
            return None

        self._app_node = wait_until(
            find, 20, f"the program (pid {self.process.pid}) in the accessibility tree",
            found=lambda: "it ended" if not self.alive else "not registered",
        )
        return self._app_node

    def windows(self):
        """The program's top-level windows now shown."""
        if not self.alive:
            return []
        return [w for w in self.app_node().children() if w.role in WINDOW_ROLES and w.showing]

    def describe_windows(self):
        if not self.alive:
            return "the program has ended"
        return ", ".join(f"{w.role} {w.name!r}" for w in self.windows()) or "no window"

    def window(self, title, timeout=10):
        """Waits for the shown top-level window of that title (exactly)."""

        def find():
            self._expect_alive(f"waiting for the window {title!r}")
            return next((w for w in self.windows() if w.name == title and not is_message(w)), None)

        return wait_until(find, timeout, f"the window {title!r}", found=self.describe_windows)

    def form_window(self, timeout=10):
        """Waits for the one shown window that is not a message box (the
        information window has no title)."""

        def find():
            self._expect_alive("waiting for a window")
            return next((w for w in self.windows() if not is_message(w)), None)

        return wait_until(find, timeout, "a window of the program", found=self.describe_windows)

    def wait_window_gone(self, window, timeout=10):
        wait_until(lambda: not window.showing, timeout, f"the window {window.name!r} to close",
                   found=self.describe_windows)

    def controls(self, name=None, role=None, window=None, showing=True, object_name=None):
        """The controls that match, in tree order, at this moment."""
        roots = [window] if window is not None else self.windows()
        # A search by a role other than a line's does not read every line of
        # a long list.
        into_lists = role is None or role in LINE_ROLES
        return [n for root in roots for n in root.descendants(into_lists)
                if _matches(n, name, role, showing, object_name)]

    def control(self, name=None, role=None, window=None, showing=True, timeout=STEP_TIMEOUT, index=0, object_name=None):
        """Waits for a control by accessible name and role (either may be
        None) in a window (default: every shown window) and returns the
        index-th one found. Only shown controls unless showing=False.
        object_name matches the accessible id, where Qt offers one."""
        what = "a control" + (f" named {name!r}" if name is not None else "") + (
            f" with role {role!r}" if role is not None else "") + (
            f" with object name {object_name!r}" if object_name is not None else "") + (
            " (shown)" if showing else "")

        def find():
            self._expect_alive(f"looking for {what}")
            found = self.controls(name, role, window, showing, object_name)
            return found[index] if len(found) > index else None

        def near():
            same = self.controls(name=name, window=window, showing=False) if name is not None else []
            if same:
                return ", ".join(repr(n) for n in same[:6])
            return ", ".join(repr(n) for n in self.controls(role=role, window=window)[:12]) or "nothing"

        return wait_until(find, timeout, what, found=near)

    def menu(self, name, window=None, timeout=STEP_TIMEOUT):
        """A menu bar entry by its text."""
        return self.control(name=name, role="menu item", window=window, timeout=timeout)

    def focused(self):
        """The control that has the keyboard focus, or None."""
        for window in self.windows():
            for node in window.descendants():
                if node.focused:
                    return node
        return None

    def text(self, node):
        return node.text

    # --- acting as a person

    def click_at(self, x, y):
        self._x("xdotool", "mousemove", str(x), str(y), "click", "1")
        # A second click at the same place must not read as a double click.
        time.sleep(0.05)

    def place(self, node):
        """A node's (x, y, width, height) in screen pixels: its extents
        times the scale factor the program runs at."""
        return tuple(round(v * self.scale) for v in node.extents)

    def _on_screen(self, node):
        x, y, w, h = self.place(node)
        if w <= 0 or h <= 0 or not node.showing:
            raise E2EError(f"cannot click {node!r}: it is not shown")
        width, height = self.screen
        if not (0 <= x + w // 2 < width and 0 <= y + h // 2 < height):
            raise E2EError(f"cannot click {node!r}: its middle lies outside the {width}x{height} screen, "
                           f"at {(x, y, w, h)} in screen pixels")
        return x, y, w, h

    def click(self, node, times=1):
        """Clicks the centre of a control's place on the screen."""
        x, y, w, h = self._on_screen(node)
        for _ in range(times):
            self.click_at(x + w // 2, y + h // 2)

    def click_arrow(self, selector, side, times=1):
        """Clicks the left or right arrow of a scroll bar selector: one step
        down or up each."""
        x, y, w, h = self._on_screen(selector)
        # Four pixels in from the end lies inside the arrow at every scale.
        px = x + 4 if side == "left" else x + w - 5
        for _ in range(times):
            self.click_at(px, y + h // 2)

    def keys(self, *keys):
        """Presses keys by their X names: "Return", "Tab", "ctrl+a", "space"."""
        if keys:
            self._x("xdotool", "key", "--clearmodifiers", *keys)

    def type_text(self, text):
        if text:
            self._x("xdotool", "type", "--delay", "2", "--", text)

    def set_text(self, node, text):
        """Clicks a text box, selects what it holds and types over it (the
        empty text clears it)."""
        self.click(node)
        self.wait_until(lambda: node.focused, STEP_TIMEOUT, f"{node.name!r} to take the focus")
        self.keys("ctrl+a", "BackSpace")
        self.type_text(text)
        self.wait_until(lambda: node.text == text, STEP_TIMEOUT, f"{node.name!r} to hold {text!r}",
                        found=lambda: repr(node.text))

    def _x_windows(self):
        """The program's shown X windows: (id, (x, y, width, height) of the
        client area on the screen), as xwininfo reports them (xdotool's
        place counts the frame's offset twice)."""
        found = []
        for wid in self._x("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), check=False).split():
            values = {}
            for line in self._x("xwininfo", "-id", wid, check=False).splitlines():
                key, _, number = line.strip().rpartition(":")
                values[key] = number.strip()
            keys = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
            if all(k in values for k in keys):
                found.append((wid, tuple(int(values[k]) for k in keys)))
        return found

    def activate(self, window):
        """Brings a window to the front the way the window manager would, and
        waits until the program has it as its active window, so that keys go
        to it. The X window is the one at the window's place: titles do not
        tell them apart (the information window has none in the tree and the
        program's name on the screen, as a message box has). Until the window
        manager has placed a new window, the places differ: this waits."""
        # Rounding to the program's pixels and back at a scale factor.
        slack = 1 + round(self.scale)

        def x_window():
            x, y, w, h = self.place(window)
            return next((wid for wid, box in self._x_windows()
                         if all(abs(a - b) <= slack for a, b in zip(box, (x, y, w, h)))), None)

        wid = self.wait_until(x_window, STEP_TIMEOUT, f"the X window at the place of {window!r}",
                              found=lambda: repr(self._x_windows()))
        self._x("xdotool", "windowactivate", "--sync", wid, check=False)
        self.wait_until(lambda: window.has_state(Atspi.StateType.ACTIVE), STEP_TIMEOUT,
                        f"{window.name!r} to be the active window", found=self.describe_windows)

    def close_window(self, window):
        """Closes a window with the window system's close command (Alt+F4 of
        the window manager), as a person would. On a loaded machine the
        window manager has been seen to miss the key once, with the window
        active; a person presses it again, and so does this, while the window
        is still shown a few seconds later."""
        tries = 3
        for attempt in range(1, tries + 1):
            self.activate(window)
            self.keys("alt+F4")
            try:
                self.wait_until(lambda: not self.alive or not window.showing, 3,
                                f"{window.name!r} to close after Alt+F4")
                return
            except E2EError:
                if attempt == tries:
                    raise

    def wait_until(self, condition, timeout=10, what="the condition", found=None):
        return wait_until(condition, timeout, what, found=found)

    def _expect_alive(self, doing):
        if self.process is not None and self.process.poll() is not None:
            raise E2EError(f"the program ended (status {self.process.returncode}) while {doing}")

    # --- message boxes

    def messages(self):
        return [w for w in self.windows() if is_message(w)]

    def message(self, timeout=10):
        """Waits for a message box and returns it."""

        def find():
            self._expect_alive("waiting for a message box")
            shown = self.messages()
            return shown[0] if shown else None

        return wait_until(find, timeout, "a message box", found=self.describe_windows)

    def message_text(self, timeout=10):
        """The text of the message box shown (waits for one), as a person
        reads it: without the zero-width break marks the box puts into long
        words so that they wrap."""
        box = self.message(timeout)
        if box.name != MESSAGE_TITLE:
            raise E2EError(f"a message box titled {box.name!r}, expected {MESSAGE_TITLE!r}")
        labels = [n for n in box.descendants() if n.role == "label" and n.name]
        if not labels:
            raise E2EError(f"the message box has no text: {[repr(n) for n in box.descendants()]}")
        return labels[0].name.replace(ZERO_WIDTH_SPACE, "")

    def close_message(self, expected=None, screenshot=None, timeout=10):
        """Waits for a message box, checks its text when `expected` is given,
        photographs it when `screenshot` names the picture, and closes it with
        Return as a person would. Returns its text."""
        text = self.message_text(timeout)
        box = self.message(timeout)
        if expected is not None and text != expected:
            raise E2EError(f"message text is\n  {text!r}\nexpected\n  {expected!r}")
        self.activate(box)
        if screenshot:
            self.screenshot(screenshot)
        self.wait_until(lambda: box.focused or any(n.focused for n in box.descendants()), STEP_TIMEOUT,
                        "the message box to take the focus", found=lambda: repr(self.focused()))
        self.keys("Return")
        self.wait_window_gone(box)
        return text

    def close_messages(self, expected, screenshot=None):
        """Closes one message box per text in `expected`, in order, checking
        each text. Pictures are named screenshot-1, screenshot-2, ..."""
        return [
            self.close_message(text, f"{screenshot}-{i}" if screenshot else None)
            for i, text in enumerate(expected, start=1)
        ]

    def expect_no_message(self, within=0.3, doing="that step"):
        """No message box is shown, nor comes within `within` seconds."""
        deadline = time.monotonic() + within
        while True:
            shown = self.messages()
            if shown:
                raise E2EError(f"an unexpected message box after {doing}: {self.message_text()!r}")
            if time.monotonic() >= deadline:
                return
            time.sleep(0.05)

    # --- pictures

    def screenshot(self, name):
        """A PNG of the program's windows with their frames as they are on
        the screen. `name` is a path, or a name in the screenshot folder
        (docs/screenshots with BROLVAX_SCREENSHOTS=1), "bad-input/x" allowed."""
        path = Path(name)
        if not path.is_absolute():
            path = self.shots / f"{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        # Let a window just changed be painted.
        time.sleep(0.3)
        boxes = []
        for wid, (x, y, w, h) in self._x_windows():
            frame = self._x("xprop", "-id", wid, "_NET_FRAME_EXTENTS", check=False)
            left = right = top = bottom = 0
            if "=" in frame:
                left, right, top, bottom = (int(v) for v in frame.split("=", 1)[1].replace(",", " ").split())
            boxes.append((x - left, y - top, x + w + right, y + h + bottom))
        if not boxes:
            raise E2EError(f"no window of the program to photograph for {name}")
        margin = 4
        x0 = max(0, min(b[0] for b in boxes) - margin)
        y0 = max(0, min(b[1] for b in boxes) - margin)
        x1 = max(b[2] for b in boxes) + margin
        y1 = max(b[3] for b in boxes) + margin
        self._x("import", "-window", "root", "-crop", f"{x1 - x0}x{y1 - y0}+{x0}+{y0}", "+repage", "-strip",
                f"PNG8:{path}")
        return path
