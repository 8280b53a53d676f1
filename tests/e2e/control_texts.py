"""The texts by which the end-to-end cases find the program's controls and
read what they show: the windows' titles, the menus, the buttons, the boxes,
the selectors and the value labels, each by its accessible name, and the notes
the cases wait for. A case names a control from here, so that a text of the
program is written once among the cases.

    press(app, texts.SAVE_ROWS)
    shown_value(app, texts.result_sign(7))
"""

# Windows (the main window's title, which names the version, is harness.py's
# MAIN_TITLE).
CORRECTION_TITLE = "Rätta dina rader utifrån sparad fil"
STATISTICS = "Statistik"  # the main window's menu item and the window's title
CHANCE = "Vinstchans"  # the menu item and the button that open it, and its title
VALUE = "Värde"  # the button in Vinstchans that opens the window

# The main window's menus.
CORRECTION_MENU = "Rätta"
INFORMATION = "Information"  # the menu item and the window's title
QUIT = "Avsluta"

# The main window.
GRUNDRAD_OK = "Grundrad OK"
CREATE_ROWS = "Skapa  rader"
SAVE_ROWS = "Spara raderna till disk"
ROW_COUNT = "Antal rader"
ROWS_CREATED = "Antal rader som skapats"
ENTER_BASE_ROW = "Ange grundrad"
# The list of the created rows, and in Vinstchans the choice of them.
CREATED_ROWS = "Skapade rader"
# The count selectors in the order of the count settings.
COUNT_SELECTORS = (
    "Minsta antal ettor", "Minsta antal kryss", "Minsta antal tvåor",
    "Högsta antal ettor", "Högsta antal kryss", "Högsta antal tvåor",
)
LEAST_ONES, LEAST_CROSSES, LEAST_TWOS, MOST_ONES, MOST_CROSSES, MOST_TWOS = COUNT_SELECTORS


def sign_selector(match):
    """The main window's sign selector of a match (1-13)."""
    return f"Match {match}"


def sign_shown(match):
    """The label beside it that shows its sign."""
    return f"Tecken match {match}"


def lock_box(match):
    return f"Lås match {match}"


# The information window.
FOLDER = "Mappen med dina filer"

# The correction window.
DATE_BOX = "Datum på filen"
SAVED_DAYS = "Sparade dagar"  # the list of saved days below the date box
LOAD_BASE_ROW = "Läs in grundraden"
CORRECT = "Rätta enligt ovan angiven och inlämnad fil"
ROWS_CORRECTED = "Antal rader som har rättats"
BASE_RIGHT = "Antal rätt mot grundraden"
BEST_NOW = "Mest rätt just nu"
BEST_ROW = "Rad med mest rätt"
MOST_REACHABLE = "Antal rätt du kan få som max"
UNFINISHED = "Antal matcher som ej är klara"
# The list of the corrected rows, and in Vinstchans the choice of them.
CORRECTED_ROWS = "Rättade rader"
# What a result sign's label says of it besides the sign.
RIGHT_CUE = "rätt, stämmer med grundraden"
WRONG_CUE = "fel, stämmer inte med grundraden"
UNFINISHED_CUE = "ej klar"


def result_selector(match):
    """The correction window's result selector of a match (1-13)."""
    return f"Resultat match {match}"


def result_sign(match):
    """The label that shows a match's result sign."""
    return f"Resultattecken match {match}"


def base_sign(match):
    """The label that shows the loaded base row's sign of a match."""
    return f"Grundrad match {match}"


# Statistik.
BASE_ROW = "Grundrad"
ROW_FILE_DATE = "Radfilens datum"
MATCH_SIGNS_CHART = "Ettor, kryss och tvåor i varje match"
PRIZE_CHART = "Rader per antal rätt"
NO_RUN_YET = "Inga rader har skapats ännu."
NO_CORRECTION_YET = "Ingen rättning har gjorts ännu."
WIN_WAITS_FOR_RESULTS = "Vinsten räknas när alla matcher är klara."
WIN_WAITS_FOR_PRIZES = "Vinsten räknas när varje utdelning är skriven i kronor."
STAKE = "Insats"
WIN = "Vinst"
NET = "Netto"
STATISTICS_COPIED = "Statistiken finns nu som text i urklipp."


def prize_box(right):
    """The box of what a row pays at that many right (13, 12, 11, 10)."""
    return f"Utdelning {right} rätt"


# Vinstchans.
PASTE_PER_CENT = "Klistra in procent"
COPY_AS_TEXT = "Kopiera som text"
COPIED = "Texten finns nu i urklipp."
BACK = "Tillbaka"


def per_cent_box(match, sign):
    """Vinstchans's box of the player's per cent of a sign ("1", "X", "2")."""
    return f"Match {match}, procent {sign}"


# Värde.
PASTE_PUBLIC_PER_CENT = "Klistra in folkets procent"
TURNOVER = "Omsättning"
JACKPOT = "Jackpott"
TYPE_TURNOVER = "Skriv omgångens omsättning för att se värdet."
PASTE_ODDS = "Klistra in odds"
ROWS_BY_VALUE = "Raderna efter värde"
KEEP_BEST = "Behåll de bästa"  # the box of how many
KEEP_ROWS = "Behåll raderna"
# What "Klistra in odds" says it did, on the button.
ODDS_TAKEN = "Dina procent är nu räknade från oddsen. Ångra med Ctrl+Z."


def public_box(match, sign):
    """Värde's box of the public's per cent of a sign."""
    return f"Svenska folket match {match} {sign}"
