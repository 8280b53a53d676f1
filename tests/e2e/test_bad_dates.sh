#!/usr/bin/env bash
# Date texts in the correction window that name no saved file: one of a day
# with no files, today's date with a trailing blank, one with a path
# separator, one of 300 characters. Each is tried at "Läs in grundraden"
# before any base row is loaded (a message, and the correction button stays
# hidden) and at the correction run after a good load (a message, no result
# file). After each case the window must still work.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup bad-dates bad-input

today="$(e2e_today)"
long="$(printf '1%.0s' $(seq 300))"
dates=("01-01-1999" "$today " "sub/$today" "$long")
names=("no-file" "trailing-blank" "path-separator" "300-characters")

# A base-row and a row file behind the separator: a program that followed
# the path out of its working directory would load them without a message.
mkdir -p "$E2E_WORK/gsub" "$E2E_WORK/ssub"
python3 "$E2E_TOOL" write-file base-row "$E2E_WORK/gsub/$today.txt"
python3 "$E2E_TOOL" write-file rows "$E2E_WORK/ssub/$today.txt"

e2e_start_app
open_start_window
# Today's files, saved by the program itself.
e2e_click_twips "${GRUNDRAD_OK[@]}"
e2e_click_twips "${SKAPA_RADER[@]}"
e2e_click_twips "${SPARA_RADER[@]}"
e2e_dismiss_messages 3
go_to_correction

report=()
for i in "${!dates[@]}"; do
  e2e_log "date text: ${names[i]}"
  e2e_type_into "${INDATUM[@]}" "${dates[i]}"
  E2E_SHOT_MESSAGE="bad-date-${names[i]}-load"
  e2e_click_twips "${C_DATUM[@]}"
  e2e_dismiss_messages 1
  # Without a loaded base row the correction button is not there to press.
  e2e_click_twips "${RATTA_COMMAND1[@]}"
  e2e_expect_no_message 0.4 "the correction button after a failed load of '${names[i]}'"
  e2e_expect_alive "after loading '${names[i]}'"
done

# A good load, then each bad date at the correction run.
e2e_type_into "${INDATUM[@]}" "$today"
e2e_click_twips "${C_DATUM[@]}"
e2e_expect_no_message 0.4 "loading the base row of $today"
for i in "${!dates[@]}"; do
  e2e_type_into "${INDATUM[@]}" "${dates[i]}"
  E2E_SHOT_MESSAGE="bad-date-${names[i]}-correct"
  e2e_click_twips "${RATTA_COMMAND1[@]}"
  e2e_dismiss_messages 1
  [[ ! -e "$E2E_WORK/r$today.txt" ]] || e2e_fail "a result file was written for the date '${names[i]}'"
  e2e_expect_alive "after correcting '${names[i]}'"
  report+=("${names[i]}: one message at Läs in grundraden, one at the correction, no result file; usable after")
done

# Still usable: today's rows are corrected against an all-unfinished result.
e2e_type_into "${INDATUM[@]}" "$today"
e2e_click_twips "${RATTA_COMMAND1[@]}"
e2e_dismiss_messages 1
e2e_check check-result "$E2E_WORK" "$today" "$today" --result EEEEEEEEEEEEE --count 28 >/dev/null
e2e_close_window "$RATTA_WIN"
e2e_wait_app_end 10
printf '  %s\n' "${report[@]}" >&2
e2e_log "PASS"
