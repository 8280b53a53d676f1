#!/usr/bin/env bash
# Saved files that are not as the save command writes them, each under a
# date text of its own, loaded and corrected in one running correction
# window: a row file without its stamp, with a lower-case stamp, with a
# truncated last line, with 20000 rows, of garbage bytes, with garbage after
# its stamp, replaced by a directory; a base-row file with 5 items. Each
# case shows its message and the window stays usable; where the rows can be
# read, the result file must follow from them.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup bad-files bad-input

today="$(e2e_today)"
result_row=1X2E1X2E1X2E1
tool() { python3 "$E2E_TOOL" "$@"; }

# date text | row file | rows the correction reads ("-": none, no result file)
cases=(
  "01-01-2001|rows-no-stamp|-"
  "01-02-2001|rows-lower-case-stamp|-"
  "01-03-2001|rows-truncated|19"
  "01-04-2001|rows-20000|10001"
  "01-05-2001|garbage|-"
  "01-06-2001|stamp-then-garbage|?"
  "01-07-2001|directory|-"
)
for case in "${cases[@]}"; do
  IFS='|' read -r date kind _ <<<"$case"
  tool write-file base-row "$E2E_WORK/g$date.txt"
  case "$kind" in
    directory) mkdir "$E2E_WORK/s$date.txt" ;;
    rows-truncated) tool write-file rows-truncated "$E2E_WORK/s$date.txt" --rows 19 ;;
    rows-20000) tool write-file rows "$E2E_WORK/s$date.txt" --rows 20000 ;;
    *) tool write-file "$kind" "$E2E_WORK/s$date.txt" ;;
  esac
done
tool write-file base-row-5-items "$E2E_WORK/g02-01-2001.txt"
tool write-file rows "$E2E_WORK/s02-01-2001.txt"

e2e_start_app
open_start_window
go_to_correction
report=()

# The base-row file with 5 items: a message, and no base row to correct with.
e2e_type_into "${INDATUM[@]}" 02-01-2001
E2E_SHOT_MESSAGE=bad-file-base-row-5-items
e2e_click_twips "${C_DATUM[@]}"
e2e_dismiss_messages 1
e2e_click_twips "${RATTA_COMMAND1[@]}"
e2e_expect_no_message 0.4 "the correction button after a base-row file of 5 items"
report+=("base-row file with 5 items: one message, the correction button stays hidden")

for case in "${cases[@]}"; do
  IFS='|' read -r date kind rows <<<"$case"
  e2e_log "row file: $kind"
  e2e_type_into "${INDATUM[@]}" "$date"
  e2e_click_twips "${C_DATUM[@]}"
  e2e_expect_no_message 0.3 "loading the base row of $date"
  enter_result_row "$result_row"
  E2E_SHOT_MESSAGE="bad-file-$kind"
  e2e_click_twips "${RATTA_COMMAND1[@]}"
  e2e_dismiss_messages 1
  e2e_expect_no_message 0.3 "after correcting $kind"
  e2e_expect_alive "after correcting $kind"
  case "$rows" in
    -)
      [[ ! -e "$E2E_WORK/r$today.txt" ]] || e2e_fail "a result file was written for $kind"
      outcome="no result file"
      ;;
    \?)
      [[ -f "$E2E_WORK/r$today.txt" ]] || e2e_fail "no result file for $kind"
      outcome="result file written"
      ;;
    *)
      e2e_check check-result "$E2E_WORK" "$today" "$date" --result "$result_row" --count "$rows" >/dev/null
      outcome="result file of $rows rows, as implied"
      ;;
  esac
  rm -f "$E2E_WORK/r$today.txt"
  report+=("row file $kind: one message, $outcome; usable after")
  # Back to "E" for the next case: the result selectors keep their values.
  e2e_click_twips "${C_TILLBAKA[@]}"
  open_start_window
  go_to_correction
done

e2e_close_window "$RATTA_WIN"
e2e_wait_app_end 10
printf '  %s\n' "${report[@]}" >&2
e2e_log "PASS"
