#!/usr/bin/env bash
# Row-count texts that are not a count the program can make, each typed into
# "Ange antal rader" of one running program. Each case must show its message
# where one is due, leave "Skapa  rader" and the save command as they should
# be, and leave the window usable: 5 rows can be created and saved after it.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup bad-counts bad-input

# text | messages at "Grundrad OK" | at "Skapa  rader" | rows saved after it
# ("-" when the save command is hidden)
cases=(
  "|1|0|-"
  "abc|1|0|-"
  "12x|1|0|-"
  "2.5|1|0|-"
  "10001|1|0|-"
  "-5|0|0|0"
  "99999999999999999999|1|0|-"
)

e2e_start_app
open_start_window
today="$(e2e_today)"

# A sign changed and changed back: the settings, "Skapa  rader" and the
# result group are withdrawn, as after a fresh start.
withdraw_settings()
{
  set_sign 13 X
  e2e_scroll_left 240 "$(start_match_top 13)" 615 255 1
}

# The window still works: 5 rows are made and saved.
expect_usable()
{
  local what="$1"
  e2e_type_into "${T_ANTAL_RADER[@]}" 5
  e2e_click_twips "${GRUNDRAD_OK[@]}"
  e2e_expect_no_message 0.3 "Grundrad OK with 5 after $what"
  e2e_click_twips "${SKAPA_RADER[@]}"
  e2e_expect_no_message 0.3 "Skapa  rader with 5 after $what"
  e2e_click_twips "${SPARA_RADER[@]}"
  e2e_dismiss_messages 3
  e2e_check check-save "$E2E_WORK" "$today" --count 5 >/dev/null
  rm -f "$E2E_WORK"/*.txt
}

# The box is hidden until the first "Grundrad OK".
e2e_click_twips "${GRUNDRAD_OK[@]}"
e2e_expect_no_message 0.3 "the first Grundrad OK"
report=()
for case in "${cases[@]}"; do
  IFS='|' read -r text at_ok at_create saved <<<"$case"
  e2e_log "count text '$text'"
  shot="bad-count-$(printf '%s' "${text:-empty}" | tr -c 'a-zA-Z0-9.-' '_' | cut -c1-24)"
  # Typed while the box is shown, then a sign change hides the settings and
  # "Skapa  rader": the next "Grundrad OK" meets the text as it stands.
  e2e_type_into "${T_ANTAL_RADER[@]}" "$text"
  withdraw_settings

  E2E_SHOT_MESSAGE="$shot-ok"
  e2e_click_twips "${GRUNDRAD_OK[@]}"
  e2e_dismiss_messages "$at_ok"
  e2e_expect_no_message 0.3 "Grundrad OK with '$text'"

  E2E_SHOT_MESSAGE="$shot-create"
  e2e_click_twips "${SKAPA_RADER[@]}"
  e2e_dismiss_messages "$at_create"
  e2e_expect_no_message 0.3 "Skapa  rader with '$text'"

  e2e_click_twips "${SPARA_RADER[@]}"
  if [[ "$saved" == - ]]; then
    e2e_expect_no_message 0.5 "the save command after '$text' should be hidden"
    [[ -z "$(ls -A "$E2E_WORK")" ]] || e2e_fail "files written after '$text': $(ls "$E2E_WORK")"
  else
    e2e_dismiss_messages 3
    e2e_check check-save "$E2E_WORK" "$today" --count "$saved" >/dev/null
    rm -f "$E2E_WORK"/*.txt
  fi
  e2e_expect_alive "after '$text'"
  expect_usable "'$text'"
  report+=("'$text': $at_ok message(s) at Grundrad OK, $at_create at Skapa  rader, rows saved: $saved; usable after")
done

e2e_close_window "$START_WIN"
e2e_wait_app_end 10
printf '  %s\n' "${report[@]}" >&2
e2e_log "PASS"
