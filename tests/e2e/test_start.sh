#!/usr/bin/env bash
# Start and close: the program opens its main window "Brolvax ver 3.1" on a
# real X display; closing the window with the window system's close command
# ends the program, and it has written no file.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup start

e2e_start_app
e2e_form "$START_WIN" "${START_TWIPS[@]}"
e2e_log "main window ${FORM_W}x${FORM_H}, menu bar ${MENU_H} px, layout scale $FORM_SCALE"
((MENU_H > 0)) || e2e_fail "the main window has no menu bar above its client area"
e2e_screenshot main-opening

e2e_close_window "$START_WIN"
e2e_wait_app_end 10
leftovers="$(ls -A "$E2E_WORK")"
[[ -z "$leftovers" ]] || e2e_fail "files written: $leftovers"
e2e_log "PASS"
