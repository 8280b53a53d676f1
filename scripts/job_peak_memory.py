"""The peak memory of the real program through the whole job with 10000
rows, as a person does it on a display of its own: "Grundrad OK", 10000
rows, "Skapa  rader", "Spara raderna till disk", then "Rätta": the date,
"Läs in grundraden", the correction. Prints the program's peak resident
size so far (VmHWM) with the main window shown, after the rows are created,
after the save and once the correction's message is closed. The list lines are never read, so the accessibility
tree asks for no line.
  BROLVAX_BIN=build/src/app/brolvax /usr/bin/python3 scripts/job_peak_memory.py
(scripts/peak_memory.sh runs it with the build's program.)"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))

from brolvax_e2e import (  # noqa: E402
    CORRECTION_TITLE, Brolvax, go_to_correction, press, shown_value, today,
)

ROWS = 10000


def memory_kb(pid, field):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1])
    raise RuntimeError(f"no {field} in /proc/{pid}/status")


def main():
    with Brolvax.start(name="job-peak") as app:
        pid = app.process.pid
        started = memory_kb(pid, "VmHWM")
        press(app, "Grundrad OK")
        app.set_text(app.control(name="Antal rader", role="text"), str(ROWS))
        press(app, "Skapa  rader")
        app.close_message()
        app.wait_until(lambda: shown_value(app, "Antal rader som skapats") == str(ROWS),
                       what=f"{ROWS} rows created")
        created = memory_kb(pid, "VmHWM")
        press(app, "Spara raderna till disk")
        for _ in range(3):
            app.close_message()
        saved = memory_kb(pid, "VmHWM")
        day = today()
        window = go_to_correction(app)
        app.set_text(app.control(name="Datum på filen", role="text", window=window), day)
        press(app, "Läs in grundraden", window)
        press(app, "Rätta enligt ovan angiven och inlämnad fil", app.window(CORRECTION_TITLE))
        app.close_message()
        app.wait_until(lambda: shown_value(app, "Antal rader som har rättats", window) == str(ROWS),
                       what=f"{ROWS} rows corrected")
        peak = memory_kb(pid, "VmHWM")
        print(f"main window shown: peak resident size {started} kB")
        print(f"{ROWS} rows created: peak resident size {created} kB")
        print(f"saved: peak resident size {saved} kB")
        print(f"saved and corrected: peak resident size {peak} kB ({peak / 1024:.1f} MiB)")


if __name__ == "__main__":
    main()
