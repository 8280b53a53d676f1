#!/usr/bin/env bash
# The whole use of the program, as a person goes through it: enter a base row
# with the sign selectors, "Grundrad OK", change the count settings and lock
# two matches, "Skapa  rader", "Spara raderna till disk" (three messages),
# then "Rätta": type the date, "Läs in grundraden", set the result (with the
# keyboard), correct (one message). The four files must follow from the rows,
# the settings and the result byte for byte. A screenshot is taken at every
# stage.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup flow

readonly BASE_ROW=1X211X211X212
readonly RESULT_ROW=1X2E1X2E21X21
readonly ROW_COUNT=30
# "Antal ettor" least 5 (one step down from 6), "Antal tvåor" most 5 (one up
# from 4); crosses stay at 3..3. Matches 1 and 5 locked.
readonly LIMITS=5,3,4,6,3,5
readonly LOCKED=1,5

e2e_start_app
open_start_window

enter_base_row "$BASE_ROW"
e2e_expect_no_message 0.2 "entering the base row"
e2e_screenshot main-base-row

e2e_click_twips "${GRUNDRAD_OK[@]}"
e2e_expect_no_message 0.3 "Grundrad OK with 28 rows"
e2e_screenshot main-settings

toggle_lock 1
toggle_lock 5
count_selector 1 left
count_selector 6 right
e2e_type_into "${T_ANTAL_RADER[@]}" "$ROW_COUNT"
e2e_screenshot main-settings-changed

e2e_click_twips "${SKAPA_RADER[@]}"
e2e_expect_no_message 0.5 "creating $ROW_COUNT rows"
e2e_screenshot main-rows

today="$(e2e_today)"
E2E_SHOT_MESSAGE=main-save-message
e2e_click_twips "${SPARA_RADER[@]}"
e2e_dismiss_messages 3
e2e_expect_no_message 0.3 "after the three save messages"
e2e_check check-save "$E2E_WORK" "$today" --base "$BASE_ROW" --count "$ROW_COUNT" --limits "$LIMITS" --locked "$LOCKED"

# The correction window by keyboard: the date typed, Tab to "Läs in
# grundraden", Space presses it, the result selectors with arrow keys and Tab.
go_to_correction
e2e_screenshot correction-opened
e2e_type_into "${INDATUM[@]}" "$today"
xdotool key --clearmodifiers Tab space
e2e_expect_no_message 0.3 "loading the base row of $today"
e2e_screenshot correction-base-row

enter_result_row_by_keys "$RESULT_ROW"
e2e_screenshot correction-result-row

E2E_SHOT_MESSAGE=correction-message
e2e_click_twips "${RATTA_COMMAND1[@]}"
e2e_dismiss_messages 1
e2e_screenshot correction-done
e2e_check check-result "$E2E_WORK" "$today" "$today" --result "$RESULT_ROW" --count "$ROW_COUNT"

# Back to the main window, to the information window and back, then end.
e2e_click_twips "${C_TILLBAKA[@]}"
open_start_window
go_to_information
e2e_screenshot information
e2e_click_twips "${INFO_TILLBAKA[@]}"
open_start_window
e2e_click_menu "$MENU_AVSLUTA"
e2e_wait_app_end 10

files="$(cd "$E2E_WORK" && ls | tr '\n' ' ')"
[[ "$files" == "g$today.txt i$today.txt r$today.txt s$today.txt " ]] || e2e_fail "files in the work directory: $files"
e2e_log "PASS"
