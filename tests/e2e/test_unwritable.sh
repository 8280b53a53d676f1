#!/usr/bin/env bash
# Files that cannot be written: the work directory made read-only at
# "Spara raderna till disk" and at the correction run, and the row file
# replaced by a directory at the save. Each shows a message naming the
# failure, writes nothing where it could not, and the program goes on: once
# the directory is writable again the same command succeeds.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup unwritable bad-input

today="$(e2e_today)"
report=()
e2e_start_app_unprivileged
open_start_window
e2e_click_twips "${GRUNDRAD_OK[@]}"
e2e_click_twips "${SKAPA_RADER[@]}"
e2e_expect_no_message 0.3 "creating 28 rows"

# Read-only at the save: the first file fails, the rest are not tried.
chmod 555 "$E2E_WORK"
E2E_SHOT_MESSAGE=unwritable-save
e2e_click_twips "${SPARA_RADER[@]}"
e2e_dismiss_messages 1
e2e_expect_no_message 0.4 "after the failed save"
[[ -z "$(ls -A "$E2E_WORK")" ]] || e2e_fail "files in a read-only directory: $(ls "$E2E_WORK")"
report+=("read-only directory at the save: one message, no file")

# The row file's name taken by a directory: one message, and nothing is
# written, since a save replaces nothing until all three files can be.
chmod 777 "$E2E_WORK"
mkdir "$E2E_WORK/s$today.txt"
E2E_SHOT_MESSAGE=row-file-directory-save
e2e_click_twips "${SPARA_RADER[@]}"
e2e_dismiss_messages 1
e2e_expect_no_message 0.4 "after the save onto a directory"
[[ ! -e "$E2E_WORK/g$today.txt" && -d "$E2E_WORK/s$today.txt" && ! -e "$E2E_WORK/i$today.txt" ]] ||
  e2e_fail "after the save onto a directory: $(ls "$E2E_WORK")"
report+=("row file replaced by a directory at the save: one message, no file written")

# Writable again: all three files.
rmdir "$E2E_WORK/s$today.txt"
e2e_click_twips "${SPARA_RADER[@]}"
e2e_dismiss_messages 3
e2e_check check-save "$E2E_WORK" "$today" --count 28 >/dev/null

# Read-only at the correction run: the rows are read and shown, the result
# file cannot be written.
go_to_correction
e2e_type_into "${INDATUM[@]}" "$today"
e2e_click_twips "${C_DATUM[@]}"
e2e_expect_no_message 0.3 "loading the base row"
chmod 555 "$E2E_WORK"
E2E_SHOT_MESSAGE=unwritable-correction
e2e_click_twips "${RATTA_COMMAND1[@]}"
e2e_dismiss_messages 1
[[ ! -e "$E2E_WORK/r$today.txt" ]] || e2e_fail "a result file in a read-only directory"
report+=("read-only directory at the correction: one message, no result file")

chmod 777 "$E2E_WORK"
e2e_click_twips "${RATTA_COMMAND1[@]}"
e2e_dismiss_messages 1
e2e_check check-result "$E2E_WORK" "$today" "$today" --result EEEEEEEEEEEEE --count 28 >/dev/null
e2e_close_window "$RATTA_WIN"
e2e_wait_app_end 10
printf '  %s\n' "${report[@]}" >&2
e2e_log "PASS"
