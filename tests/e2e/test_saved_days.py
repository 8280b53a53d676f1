"""The correction window's list of saved days by keyboard alone, in the real
X session: Down and Alt+Down open it below the date box, the arrows move in
it, Return or Enter puts the highlighted day in the box, closes the list and
loads nothing; a second Return loads that day. Escape closes only the list.
The list and its days are in the accessibility tree, and the highlighted day
has the keyboard focus, which is what a screen reader announces."""

import unittest

import control_texts as texts
import saved_files
from brolvax_e2e import CORRECTION_TITLE, Brolvax, go_to_correction, shown_value

# The days as the list shows them, the newest first.
DAYS = {"05-14-2004": "XXXXXXXXXXXXX", "05-14-2004 (1)": "2222222222222", "01-02-2003": "1111111111111"}


class SavedDays(unittest.TestCase):
    def list_of_days(self, app, window):
        return app.control(name=texts.SAVED_DAYS, role="list", window=window)

    def expect_highlighted(self, app, day):
        """The list has the keyboard focus, and in it the highlighted day:
        what a screen reader says."""

        def highlighted():
            days = app.focused()
            if days is None or days.role != "list" or days.name != texts.SAVED_DAYS:
                return None
            return next((d for d in days.children() if d.focused and d.name == day), None)

        return app.wait_until(highlighted, 5, f"the focus on the day {day!r}",
                              found=lambda: repr([app.focused()] + [d for d in (app.focused() or app).children()
                                                                    if getattr(d, "focused", False)]))

    def expect_closed(self, app, window, date_box):
        app.wait_until(lambda: not app.controls(name=texts.SAVED_DAYS, role="list", window=window), 5,
                       "the list of saved days to close")
        app.wait_until(lambda: date_box.focused, 5, "the date box to take the focus back")

    def test_the_list_by_keys(self):
        with Brolvax.start(name="saved-days") as app:
            for day, signs in DAYS.items():
                saved_files.write_file("base-row", app.work / f"g{day}.txt", signs=signs)
                saved_files.write_file("rows", app.work / f"s{day}.txt")
            window = go_to_correction(app)
            date_box = app.control(name=texts.DATE_BOX, role="text")
            app.set_text(date_box, "05-1")

            # Down opens the list at the day that begins as the box does,
            # every saved day in it.
            app.keys("Down")
            days = self.list_of_days(app, window)
            self.assertEqual(days.lines, list(DAYS))
            self.expect_highlighted(app, "05-14-2004")
            app.keys("Down")
            self.expect_highlighted(app, "05-14-2004 (1)")
            app.screenshot("correction-saved-days")

            # Return takes the day into the box and reads nothing.
            app.keys("Return")
            self.expect_closed(app, window, date_box)
            self.assertEqual(date_box.text, "05-14-2004 (1)")
            app.expect_no_message(0.5, "Return in the list of saved days")
            self.assertFalse(app.controls(name=texts.CORRECT, window=window), "a base row loaded by Return in the list")
            # A second Return loads that day.
            app.keys("Return")
            app.wait_until(lambda: shown_value(app, texts.base_sign(1), window) == "2", 5,
                           "the base row of 05-14-2004 (1)")
            app.control(name=texts.CORRECT, window=window)

            # Alt+Down opens it too; Up and Down move; Enter on the keypad
            # takes the day. (The load moved the focus on to the results.)
            app.click(date_box)
            app.wait_until(lambda: date_box.focused, 5, "the date box to take the focus")
            app.keys("alt+Down")
            self.list_of_days(app, window)
            self.expect_highlighted(app, "05-14-2004 (1)")
            app.keys("Up")
            self.expect_highlighted(app, "05-14-2004")
            app.keys("Down", "Down")
            self.expect_highlighted(app, "01-02-2003")
            app.keys("KP_Enter")
            self.expect_closed(app, window, date_box)
            self.assertEqual(date_box.text, "01-02-2003")
            app.expect_no_message(0.5, "Enter in the list of saved days")
            self.assertEqual(shown_value(app, texts.base_sign(1), window), "2")

            # Escape closes only the list: the window and the box stay.
            app.keys("Down")
            self.expect_highlighted(app, "01-02-2003")
            app.keys("Down", "Escape")
            self.expect_closed(app, window, date_box)
            self.assertEqual(date_box.text, "01-02-2003")
            self.assertTrue(window.showing)
            app.window(CORRECTION_TITLE)
            app.expect_no_message(0.3, "Escape in the list of saved days")


if __name__ == "__main__":
    unittest.main(verbosity=2)
