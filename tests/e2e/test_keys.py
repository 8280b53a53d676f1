"""One key for one action, as a player presses them: Alt+V to Vinstchans,
Alt+P to paste per cent and Alt+J to even them, Ctrl+Z to take the last of
them back; Alt+V to Värde, which alone shows its buttons, Alt+D to take
the per cent from odds, which a line tells and Ctrl+Z takes back, Alt+K to
copy; Alt+T back from Värde, from Vinstchans and from the information
window. At scale 2 on the same screen Värde opens on its top left, the
focus in its first box of the public's per cent, not on Omsättning off to
the right."""

import unittest

import control_texts as texts
from brolvax_e2e import MAIN_TITLE, Brolvax, press
from test_chance import set_clipboard
from test_keyboard import keys_for


class Keys(unittest.TestCase):
    def box_text(self, app, window, text, what):
        box = app.control(name=texts.per_cent_box(1, "1"), window=window)
        app.wait_until(lambda: box.text == text, 5, what, found=lambda: box.text)

    def test_the_same_keys_in_every_window(self):
        with Brolvax.start(screen=(1024, 768), name="keys") as app:
            main = app.window(MAIN_TITLE)
            press(app, texts.GRUNDRAD_OK, main)
            press(app, texts.CREATE_ROWS, main)
            app.expect_no_message(0.5, "creating rows")

            app.keys("alt+v")
            chance = app.window(texts.CHANCE)
            set_clipboard(app, "\n".join("50 30 20" for _ in range(13)))
            app.keys("alt+p")
            self.box_text(app, chance, "50,0", "the pasted per cent")
            app.keys("alt+j")
            self.box_text(app, chance, "33,3", "even per cent")
            app.keys("ctrl+z")
            self.box_text(app, chance, "50,0", "the paste back after Ctrl+Z")

            app.keys("alt+v")
            value = app.window(texts.VALUE)
            # One row of buttons: Vinstchans's are hidden under Värde.
            app.wait_until(lambda: len(app.controls(name=texts.BACK, role="push button")) == 1, 5,
                           "one Tillbaka shown", found=lambda: app.controls(name=texts.BACK, role="push button"))
            self.assertEqual(len(app.controls(name=texts.COPY_AS_TEXT, role="push button")), 1)

            set_clipboard(app, "\n".join("1,80 3,60 4,40" for _ in range(13)))
            app.keys("alt+d")
            app.control(name=texts.ODDS_TAKEN, role="label", window=value)
            odds = app.control(name=texts.PASTE_ODDS, role="push button", window=value)
            app.wait_until(lambda: odds.focused and odds.description == texts.ODDS_TAKEN, 5,
                           "the odds button to say what it did", found=lambda: (odds.focused, odds.description))
            app.control(name="Dina procent match 1 1: 52,4", role="label", window=value)
            app.keys("ctrl+z")
            app.control(name="Dina procent match 1 1: 50,0", role="label", window=value)
            self.assertEqual(app.controls(name=texts.ODDS_TAKEN, role="label", window=value), [])

            app.keys("alt+k")
            app.control(name=texts.COPIED, role="label", window=value)
            app.keys("alt+t")
            app.wait_window_gone(value)
            self.box_text(app, chance, "50,0", "Vinstchans as it was")
            app.keys("alt+t")
            app.wait_window_gone(chance)

            app.keys("alt+i")
            information = app.window(texts.INFORMATION)
            app.keys("alt+t")
            app.wait_window_gone(information)
            app.window(MAIN_TITLE)

    def test_value_opens_on_its_top_left_at_scale_2(self):
        with Brolvax.start(screen=(1024, 768), scale=2, name="keys-scale-2") as app:
            main = app.window(MAIN_TITLE)
            app.control(name=texts.sign_selector(1), role="scroll bar", window=main)
            app.keys(*keys_for("1X211X211X212"))
            app.wait_until(lambda: (f := app.focused()) is not None and f.name == texts.GRUNDRAD_OK, 5,
                           "the focus on Grundrad OK", found=lambda: app.focused())
            app.keys("Return")
            app.wait_until(lambda: (f := app.focused()) is not None and f.name == texts.ROW_COUNT, 5,
                           "the focus on the row count", found=lambda: app.focused())
            app.keys("Return")
            app.control(name="Antal rader som skapats: 28", window=main)
            app.keys("alt+v")
            chance = app.window(texts.CHANCE)
            app.keys("alt+v")
            value = app.window(texts.VALUE)
            first = app.control(name=texts.public_box(1, "1"), window=value)
            app.wait_until(lambda: first.focused, 5, "the focus in the first box", found=lambda: app.focused())
            rows = app.control(name="Värde för de skapade raderna: 28 rader", role="label", window=value)
            x, y, _, _ = app.place(rows)
            left, top, _, _ = app.place(value)
            self.assertLess(x - left, 40)
            self.assertLess(y - top, 60)


if __name__ == "__main__":
    unittest.main(verbosity=2)
