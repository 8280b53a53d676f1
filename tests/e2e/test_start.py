"""Start and close: the program opens its main window "Brolvax ver 3.1" with
its menu bar on a real X display; closing a window with the window system's
close command ends the program, which has written no file. Tried on each of
the four windows, as the only one open."""

import unittest

import control_texts as texts
from brolvax_e2e import MAIN_TITLE, Brolvax, go_to_correction, go_to_information, go_to_statistics


class StartAndClose(unittest.TestCase):
    def test_main_window_opens_with_its_menu(self):
        with Brolvax.start(name="start") as app:
            main = app.window(MAIN_TITLE)
            menus = [n.name for n in app.controls(role="menu item", window=main)]
            self.assertEqual(menus, [texts.QUIT, texts.CORRECTION_MENU, texts.INFORMATION, texts.STATISTICS, texts.CHANCE])
            bar = app.control(role="menu bar", window=main)
            self.assertGreater(bar.extents[3], 0, "the menu bar has no height")
            self.assertEqual(app.text(app.control(name=texts.ENTER_BASE_ROW, role="label")), texts.ENTER_BASE_ROW)
            self.assertEqual(app.text(app.control(name=texts.GRUNDRAD_OK, role="push button")), texts.GRUNDRAD_OK)
            # The opening state: the settings and the result group are hidden.
            for hidden in (texts.CREATE_ROWS, texts.SAVE_ROWS):
                self.assertFalse(app.controls(name=hidden, window=main), f"{hidden!r} is shown at the start")
            app.screenshot("main-opening")

    def test_close_command_ends_the_program(self):
        # window opened before closing it | what is closed
        cases = [
            ("main window", lambda app: app.window(MAIN_TITLE)),
            ("information window", go_to_information),
            ("correction window", go_to_correction),
        ]
        for what, open_window in cases:
            with self.subTest(what), Brolvax.start(name="close") as app:
                window = open_window(app)
                app.close_window(window)
                self.assertEqual(app.wait_end(10), 0, f"exit status after closing the {what}")
                self.assertEqual(sorted(p.name for p in app.work.iterdir()), [], f"files after closing the {what}")

    def test_close_command_on_the_statistics_window_goes_back(self):
        # The statistics window stands over the main window: closing it
        # leaves the main window, and the program, running.
        with Brolvax.start(name="close-statistics") as app:
            window = go_to_statistics(app)
            app.close_window(window)
            app.wait_window_gone(window)
            main = app.window(MAIN_TITLE)
            self.assertTrue(app.alive, "the program ended with the statistics window")
            app.close_window(main)
            self.assertEqual(app.wait_end(10), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
