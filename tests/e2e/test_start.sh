#!/usr/bin/env bash
# Start and close: the program opens its main window "Brolvax ver 3.1" on a
# real X display; closing a window with the window system's close command
# ends the program, and it has written no file. Tried on each of the three
# windows, as the only one open.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup start

expect_ended_without_files()
{
  e2e_wait_app_end 10
  local leftovers
  leftovers="$(ls -A "$E2E_WORK")"
  [[ -z "$leftovers" ]] || e2e_fail "files written ($1): $leftovers"
}

e2e_start_app
e2e_form "$START_WIN" "${START_TWIPS[@]}"
e2e_log "main window ${FORM_W}x${FORM_H}, menu bar ${MENU_H} px, layout scale $FORM_SCALE"
((MENU_H > 0)) || e2e_fail "the main window has no menu bar above its client area"
e2e_screenshot main-opening
e2e_close_window "$START_WIN"
expect_ended_without_files "closing the main window"

e2e_start_app
open_start_window
go_to_information
e2e_close_window "$INFO_WIN"
expect_ended_without_files "closing the information window"

e2e_start_app
open_start_window
go_to_correction
e2e_close_window "$RATTA_WIN"
expect_ended_without_files "closing the correction window"
e2e_log "PASS"
