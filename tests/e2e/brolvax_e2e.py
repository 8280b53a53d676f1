"""The steps a person takes on the program's windows, for the end-to-end
cases: a base row and a result row entered with the selectors' arrows or
keys, a lock, a count selector, the way to each window, a button, a value
label's text.

    with Brolvax.start(screen=(1366, 768), scale=1.5) as app:
        enter_base_row(app, "1X211X211X212")
        press(app, texts.GRUNDRAD_OK)
        press(app, texts.CREATE_ROWS)
        app.expect_no_message()
        assert shown_value(app, texts.ROWS_CREATED) == "28"

The harness (the display, the bus, the program's start, reading the
accessibility tree, clicks and keys) is harness.py; its names are offered
here too, so that a case imports everything it uses from this module, but
for the texts of the controls, which are control_texts.py's.
"""

import time

import control_texts as texts
from harness import (  # noqa: F401  (offered to the cases)
    CALL_TIMEOUT,
    LINE_ROLES,
    LIST_ROLES,
    MAIN_TITLE,
    MESSAGE_ROLES,
    MESSAGE_TITLE,
    REPO,
    SCREENSHOTS,
    STEP_TIMEOUT,
    WINDOW_ROLES,
    ZERO_WIDTH_SPACE,
    Brolvax,
    E2EError,
    Node,
    log,
    wait_until,
)

CORRECTION_TITLE = texts.CORRECTION_TITLE
STATISTICS_TITLE = texts.STATISTICS


def today():
    """Today's date as the program writes it in its file names."""
    return time.strftime("%m-%d-%Y")


SIGN_VALUES = {"1": 0, "X": 1, "2": 2}
RESULT_VALUES = {"E": 0, "1": 1, "X": 2, "2": 3}
# The count selectors in the order of the count settings.
COUNT_SELECTORS = texts.COUNT_SELECTORS


def _move_selector(app, selector, target):
    """Moves a selector to a value with clicks on its arrows, one step each."""
    current = selector.value
    if current is None:
        raise E2EError(f"{selector!r} offers no value")
    steps = int(target - current)
    app.click_arrow(selector, "right" if steps > 0 else "left", abs(steps))
    app.wait_until(lambda: selector.value == target, STEP_TIMEOUT, f"{selector.name!r} at {target}",
                   found=lambda: f"at {selector.value}")


def set_sign(app, match, sign):
    """Main window: the sign selector of a match to "1", "X" or "2"."""
    _move_selector(app, app.control(name=texts.sign_selector(match), role="scroll bar"), SIGN_VALUES[sign])


def _enter_row(app, signs, set_one):
    for match, sign in enumerate(signs, start=1):
        set_one(app, match, sign)


def enter_base_row(app, signs):
    """Main window: the 13 signs, e.g. "1X211X211X212"."""
    _enter_row(app, signs, set_sign)


def toggle_lock(app, match):
    box = app.control(name=texts.lock_box(match), role="check box")
    was = box.checked
    app.click(box)
    app.wait_until(lambda: box.checked != was, STEP_TIMEOUT, f"the lock of match {match} to change")


def count_selector(app, setting):
    """One of the six count selectors, by its name or its place (0-5) in
    COUNT_SELECTORS."""
    name = COUNT_SELECTORS[setting] if isinstance(setting, int) else setting
    return app.control(name=name, role="scroll bar")


def set_result(app, match, sign):
    """Correction window: the result selector of a match to "E", "1", "X" or "2"."""
    _move_selector(app, app.control(name=texts.result_selector(match), role="scroll bar"), RESULT_VALUES[sign])


def enter_result_row(app, signs):
    """Correction window: the 13 results, e.g. "1X2E1X2E1X2E1"."""
    _enter_row(app, signs, set_result)


def enter_result_row_by_keys(app, signs):
    """Correction window, right after a full load of the base row (which
    leaves the focus on the result selector of match 1): the right arrow key
    once per step, Tab on to the next match."""
    for match, sign in enumerate(signs, start=1):
        if match > 1:
            app.keys("Tab")
        selector = app.wait_until(
            lambda: (lambda f: f if f is not None and f.name == texts.result_selector(match) else None)(app.focused()),
            5, f"the focus on the result selector of match {match}", found=lambda: repr(app.focused()))
        if RESULT_VALUES[sign]:
            app.keys(*["Right"] * RESULT_VALUES[sign])
        app.wait_until(lambda: selector.value == RESULT_VALUES[sign], STEP_TIMEOUT, f"result of match {match} at {sign}",
                       found=lambda: f"at {selector.value}")


def go_to_correction(app):
    app.click(app.menu(texts.CORRECTION_MENU, window=app.window(MAIN_TITLE)))
    return app.window(CORRECTION_TITLE)


def go_to_statistics(app):
    """The statistics window by the main window's menu; it opens over the
    main window, which stays shown beneath it."""
    main = app.window(MAIN_TITLE)
    app.click(app.menu(texts.STATISTICS, window=main))
    return app.window(STATISTICS_TITLE)


def go_to_information(app):
    main = app.window(MAIN_TITLE)
    app.click(app.menu(texts.INFORMATION, window=main))
    app.wait_window_gone(main)
    return app.form_window()


def button(app, name, window=None):
    return app.control(name=name, role="push button", window=window)


def press(app, name, window=None):
    """Clicks the shown button with that text."""
    app.click(button(app, name, window))


def value_label(app, name, window=None):
    """A label that shows a value, found by what the value is: its
    accessible name is that name, followed by ": " and the value once it
    shows one ("Antal rader som skapats: 28"). It offers what it shows as its
    text; the caption beside it, which reads the same words, does not."""

    def find():
        for node in app.controls(role="label", window=window):
            if (node.name == name or node.name.startswith(name + ": ")) and "Text" in node.interfaces:
                return node
        return None

    return app.wait_until(find, 5, f"a value label named {name!r}",
                          found=lambda: repr(app.controls(role="label", window=window)[:12]))


def shown_value(app, name, window=None):
    """What a value label shows ("Antal rader som skapats" -> "28")."""
    return value_label(app, name, window).text


def save_messages(day):
    """The three messages of "Spara raderna till disk" on the day."""
    return [
        f"Har sparat grundraden i filen g{day}.txt klart",
        f"Har sparat alla dina utvalda rader i filen s{day}.txt klart",
        f"Har sparat din information om hur du valt dina rader i filen i{day}.txt klart",
    ]


def kronor(ore):
    """An amount in öre as the program writes it: digits in groups of three
    with a no-break space, öre only where there are any."""
    sign, ore = ("-", -ore) if ore < 0 else ("", ore)
    whole = f"{ore // 100:,}".replace(",", "\u00a0")
    return f"{sign}{whole},{ore % 100:02d} kr" if ore % 100 else f"{sign}{whole} kr"


def kept_message(date):
    """The fourth message of a save that kept the day's earlier files under date ("MM-DD-YYYY (n)")."""
    return (f"Dagens tidigare filer finns kvar som g{date}.txt, s{date}.txt och i{date}.txt. "
            f"Skriv {date} som datum i rättningsfönstret (Rätta) för att rätta dem.")


def create_rows(app, count):
    """The row count typed and "Skapa  rader" pressed, waited for until the
    rows are there."""
    app.set_text(app.control(name=texts.ROW_COUNT, role="text"), str(count))
    press(app, texts.CREATE_ROWS)
    app.wait_until(lambda: shown_value(app, texts.ROWS_CREATED) == str(count), 30,
                   f"{count} rows to be created", found=lambda: shown_value(app, texts.ROWS_CREATED))
