"""Any screen: where a layout scale makes a window larger than the screen,
each window still lies within the screen, and every control it shows can
be reached: a control that takes the focus is in view whenever Tab brings
the focus to it, and every other one can be scrolled into view with the
window's scroll bars. The windows, all of a fixed size, offer no maximise
command."""

import unittest

import control_texts as texts
import saved_files
from brolvax_e2e import (
    CORRECTION_TITLE, MAIN_TITLE, STATISTICS_TITLE, Brolvax, E2EError, Node, button, go_to_correction,
    go_to_information, go_to_statistics)

FOCUSABLE = ("push button", "scroll bar", "check box", "text", "list", "radio button", "spin button", "table")
DAY = "01-02-2003"
# Bits of the Motif window-manager hints: functions, decorations.
MWM_FUNC_MAXIMIZE = 0x10
MWM_DECOR_MAXIMIZE = 0x40


def frame_of(app, title):
    """The window's frame on the screen, in screen pixels (x0, y0, x1, y1),
    and its X window id."""
    for wid in app.x("xdotool", "search", "--onlyvisible", "--pid", str(app.process.pid), check=False).split():
        # The information window has no title of its own: the window system shows the program's name.
        if app.x("xdotool", "getwindowname", wid, check=False).rstrip("\n") != (title or "Brolvax"):
            continue
        info = app.x("xwininfo", "-id", wid)
        g = {k.strip(): v.strip() for k, v in (line.split(":", 1) for line in info.splitlines() if ":" in line)}
        extents = app.x("xprop", "-id", wid, "_NET_FRAME_EXTENTS", check=False)
        left = right = top = bottom = 0
        if "=" in extents:
            left, right, top, bottom = (int(v) for v in extents.split("=", 1)[1].replace(",", " ").split())
        x, y, w, h = (int(g[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
        return (x - left, y - top, x + w + right, y + h + bottom), wid
    raise E2EError(f"no window {title!r} on the screen")


def parts_of(window):
    """The scrolled part of a window: its viewport (the part on view) and the
    window's own scroll bars beside it."""
    area = next(c for c in window.children() if c.role == "filler")
    viewport, *beside = area.children()
    # Only the scroll bars beside the view: a selector in it would change its value under the wheel.
    bars = [n for part in beside for n in [part, *part.descendants()] if n.role == "scroll bar" and n.showing]
    return viewport, bars


def focused_control(window, known=None):
    """What has the keyboard focus: a control, or the current line of a list
    that has it. A list's current line reads as focused whether the list has
    the focus or not, so it counts only when no control has the focus.
    known: the window's nodes from an earlier walk of its tree. Then only
    their states are read, a third of what a walk reads; should none of them
    be a focused control (the focus on a list, or on a node the walk did not
    find), the tree is walked afresh and that answer counts."""
    focused = [n for n in (known if known is not None else window.descendants()) if n.focused]
    lines = [n for n in focused if n.role in ("list item", "table cell")]
    others = [n for n in focused if n not in lines]
    if not others and known is not None:
        return focused_control(window)
    return others[0] if others else (lines[0] if lines else None)


def shown_part(node):
    """What of a focused control must be in view: the control, but of a list
    or a table its current line or cell (either may be larger than the view)."""
    if node.role in ("list", "table"):
        line = next((n for n in node.children() if n.focused), None)
        if line is not None:
            return line
    return node


def in_view(control, view):
    """Whether the control shows whole in the view, or fills the view where
    it is larger than the view."""
    x, y, w, h = control
    vx, vy, vw, vh = view
    across = min(x + w, vx + vw) - max(x, vx)
    down = min(y + h, vy + vh) - max(y, vy)
    return w > 0 and h > 0 and across >= min(w, vw) and down >= min(h, vh)


class AnyScreen(unittest.TestCase):
    def check_fits(self, app, title):
        width, height = app.screen

        def within():
            (x0, y0, x1, y1), _ = frame_of(app, title)
            return 0 <= x0 and 0 <= y0 and x1 <= width and y1 <= height

        # The window manager frames a new window, then the window fits itself to what is left.
        app.wait_until(within, 5, f"the frame of {title!r} within the {width}x{height} screen",
                       found=lambda: repr(frame_of(app, title)[0]))
        _, wid = frame_of(app, title)
        hints = app.x("xprop", "-id", wid, "_MOTIF_WM_HINTS", "_NET_WM_ALLOWED_ACTIONS")
        self.assertNotIn("MAXIMIZE", hints, f"{title!r} may be maximised")
        motif = [int(v, 16) for v in hints.split("\n")[0].split("=", 1)[1].replace(",", " ").split()]
        self.assertFalse(motif[1] & MWM_FUNC_MAXIMIZE, f"{title!r} asks for a maximise command")
        self.assertFalse(motif[2] & MWM_DECOR_MAXIMIZE, f"{title!r} asks for a maximise button")

    def check_reachable(self, app, window, what, groups=()):
        """Tab reaches every control, each in view. A group of controls that
        is one Tab stop (radio buttons, a grid of boxes) counts as reached
        when Tab reaches one of them; a group given with a key is walked with
        that key from there, each control in view as the key reaches it."""
        viewport, bars = parts_of(window)
        known = list(window.descendants())
        focusable = [n for n in app.controls(window=window) if n.role in FOCUSABLE and n.name]
        labels = [n for n in app.controls(window=window, role="label")]
        self.assertTrue(focusable and labels, f"{what}: no controls found")

        def group_of(node):
            return next((g for g in groups if g[0](node)), None)

        def reach(key):
            app.keys(key)
            node = app.wait_until(lambda: focused_control(window, known), 5, "a focused control")
            app.wait_until(lambda: in_view(shown_part(node).extents, viewport.extents), 5,
                           f"{what}: {node!r} in view of {viewport.extents} after {key}",
                           found=lambda: repr(shown_part(node)))
            if node.role in ("list item", "table cell"):
                node = Node(node.accessible.get_parent())
            reached.add((node.role, node.name))
            return node

        # Tab round the whole chain: each control it reaches is in view.
        reached = set()
        walked = set()
        for _ in range(len(focusable) + 2):
            node = reach("Tab")
            group = group_of(node)
            if group and group[1] and group not in walked:
                walked.add(group)
                for _ in range(sum(1 for n in focusable if group[0](n)) - 1):
                    reach(group[1])
        entered = {g for g in groups if any(g[0](n) and (n.role, n.name) in reached for n in focusable)}
        missed = [n for n in focusable if (n.role, n.name) not in reached and group_of(n) not in entered]
        self.assertEqual(missed, [], f"{what}: Tab never reached these")

        # Every label can be scrolled to.
        for label in labels:
            self.scroll_into_view(app, label, viewport, bars, what)

    def scroll_into_view(self, app, node, viewport, bars, what):
        for _ in range(60):
            if in_view(node.extents, viewport.extents):
                return
            x, y, w, h = node.extents
            vx, vy, vw, vh = viewport.extents
            if y < vy or y + h > vy + vh:
                bar = next(b for b in bars if b.extents[3] > b.extents[2])
                button = 4 if y < vy else 5
            else:
                bar = next(b for b in bars if b.extents[2] > b.extents[3])
                button = 6 if x < vx else 7
            bx, by, bw, bh = app.place(bar)
            app.x("xdotool", "mousemove", str(bx + bw // 2), str(by + bh // 2), "click", str(button))
        self.fail(f"{what}: {node!r} cannot be scrolled into view of {viewport.extents}")

    def tab_to(self, app, window, name):
        app.activate(window)
        known = list(window.descendants())
        for _ in range(80):
            focused = focused_control(window, known)
            if focused is not None and focused.name == name:
                return focused
            app.keys("Tab")
        raise E2EError(f"Tab never reaches {name!r}")

    def test_1366x768_at_scale_1_5(self):
        self.check_screen((1366, 768), 1.5)

    def test_1366x768_at_scale_2(self):
        self.check_screen((1366, 768), 2)

    def test_1280x720_at_scale_2(self):
        self.check_screen((1280, 720), 2)

    def check_screen(self, screen, scale):
        what = f"{screen[0]}x{screen[1]} at scale {scale}"
        # Pictures of the case docs/windows.md shows: a 1366x768 screen at scale 2.
        picture = screen == (1366, 768) and scale == 2
        with Brolvax.start(screen=screen, scale=scale, name="screens") as app:
            saved_files.write_file("base-row", app.work / f"g{DAY}.txt")
            saved_files.write_file("rows", app.work / f"s{DAY}.txt")

            main = app.window(MAIN_TITLE)
            self.check_fits(app, MAIN_TITLE)
            # Every stage shown, by keyboard: the settings, then the rows.
            self.tab_to(app, main, texts.GRUNDRAD_OK)
            app.keys("space")
            button(app, texts.CREATE_ROWS)
            self.tab_to(app, main, texts.CREATE_ROWS)
            app.keys("space")
            button(app, texts.SAVE_ROWS)
            if picture:
                app.screenshot("main-scale-2")
            self.check_fits(app, MAIN_TITLE)
            self.check_reachable(app, main, f"main window, {what}")

            window = go_to_information(app)
            # Its title bar is empty (the window system shows the program's name there).
            self.check_fits(app, "")
            self.check_reachable(app, window, f"information window, {what}")
            self.tab_to(app, window, texts.BACK)
            app.keys("space")

            app.window(MAIN_TITLE)
            window = go_to_correction(app)
            self.check_fits(app, CORRECTION_TITLE)
            app.set_text(app.control(name=texts.DATE_BOX, role="text"), DAY)
            self.tab_to(app, window, texts.LOAD_BASE_ROW)
            app.keys("space")
            self.tab_to(app, window, texts.CORRECT)
            app.keys("space")
            app.close_message()
            if picture:
                app.screenshot("correction-scale-2")
            self.check_fits(app, CORRECTION_TITLE)
            self.check_reachable(app, window, f"correction window, {what}")

            # The statistics of those rows and of that correction.
            self.tab_to(app, window, texts.BACK)
            app.keys("space")
            window = go_to_statistics(app)
            self.check_fits(app, STATISTICS_TITLE)
            self.check_reachable(app, window, f"statistics window, {what}")

            # Vinstchans of the same rows, over the main window.
            self.tab_to(app, window, texts.BACK)
            app.keys("space")
            app.wait_window_gone(window)
            app.click(app.menu(texts.CHANCE, window=app.window(MAIN_TITLE)))
            window = app.window(texts.CHANCE)
            self.check_fits(app, texts.CHANCE)
            # The choice of rows is one stop, and so are the 39 per-cent
            # boxes, which Right walks through.
            self.check_reachable(app, window, f"Vinstchans, {what}", groups=(
                (lambda n: n.role == "radio button", None),
                (lambda n: n.name.startswith("Match ") and ", procent " in n.name, "Right")))

if __name__ == "__main__":
    unittest.main(verbosity=2)
