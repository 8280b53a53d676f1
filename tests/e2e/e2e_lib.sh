# Shared helpers of the end-to-end tests, sourced by every tests/e2e script.
#
# Each script drives the real brolvax binary on its own Xvfb display with a
# small window manager (so the window close command works as on a desktop),
# in its own temporary working directory, and only as a person can: mouse
# clicks at the controls' places on the screen and key presses, sent with
# xdotool. Where a control lies is worked out from outside the program: the
# window's size on the screen against its client area in twips gives the
# layout scale, and a control's twips give its pixels.
#
# Environment:
#   BROLVAX_BIN          the program to test (set by CTest)
#   BROLVAX_SCREENSHOTS  1: write the stage screenshots to docs/screenshots
#   E2E_KEEP             1: keep the temporary directory after the run

set -euo pipefail

E2E_LIB_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
E2E_REPO="$(cd "$E2E_LIB_DIR/../.." && pwd)"
E2E_TOOL="$E2E_LIB_DIR/e2e_tool.py"

# Client areas in twips (width, height) of the three windows.
readonly START_TWIPS=(4440 6030)
readonly INFO_TWIPS=(6945 6900)
readonly RATTA_TWIPS=(8280 4845)
readonly START_TITLE='^Brolvax ver 3\.1$'
readonly RATTA_TITLE='^Rätta dina rader utifrån sparad fil$'
readonly MESSAGE_TITLE='^Brolvax$'

E2E_XVFB_PID=""
E2E_WM_PID=""
APP_PID=""

e2e_log() { printf '[%s] %s\n' "${E2E_NAME:-e2e}" "$*" >&2; }

e2e_fail()
{
  e2e_log "FAIL: $*"
  if [[ -n "${DISPLAY:-}" ]]; then
    e2e_log "active window: $(xprop -root _NET_ACTIVE_WINDOW 2>&1), focus: $(xdotool getwindowfocus 2>&1)"
    import -window root "$E2E_TMP/failure.png" 2>/dev/null || true
    e2e_log "screen at failure: $E2E_TMP/failure.png"
  fi
  [[ -f "$E2E_TMP/app.log" ]] && sed "s/^/  app: /" "$E2E_TMP/app.log" | tail -n 20 >&2
  E2E_KEEP=1
  exit 1
}

e2e_require_tools()
{
  local t
  for t in Xvfb openbox xdotool xwininfo xprop import python3; do
    command -v "$t" >/dev/null || {
      echo "missing $t: run scripts/setup.sh" >&2
      exit 1
    }
  done
  [[ -x "${BROLVAX_BIN:-}" ]] || {
    echo "BROLVAX_BIN is not an executable: '${BROLVAX_BIN:-}'" >&2
    exit 1
  }
}

e2e_cleanup()
{
  local rc=$? pid
  set +e
  for pid in "$APP_PID" "$E2E_WM_PID" "$E2E_XVFB_PID"; do
    [[ -n "$pid" ]] || continue
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  if [[ "${E2E_KEEP:-0}" == 1 || $rc != 0 ]]; then
    e2e_log "kept $E2E_TMP"
  else
    chmod -R u+rwX "$E2E_TMP" 2>/dev/null
    rm -rf "$E2E_TMP"
  fi
  exit $rc
}

# e2e_setup NAME [SHOTS_FOLDER]: a temporary directory, a display of its own,
# a window manager. Screenshots go to docs/screenshots[/SHOTS_FOLDER] when
# BROLVAX_SCREENSHOTS=1.
e2e_setup()
{
  E2E_NAME="$1"
  e2e_require_tools
  E2E_TMP="$(mktemp -d "${TMPDIR:-/tmp}/brolvax-e2e-$E2E_NAME.XXXXXX")"
  E2E_WORK="$E2E_TMP/work"
  mkdir -p "$E2E_WORK" "$E2E_TMP/home" "$E2E_TMP/runtime"
  chmod 700 "$E2E_TMP/runtime"
  if [[ "${BROLVAX_SCREENSHOTS:-0}" == 1 ]]; then
    E2E_SHOTS="$E2E_REPO/docs/screenshots${2:+/$2}"
  else
    E2E_SHOTS="$E2E_TMP/shots"
  fi
  mkdir -p "$E2E_SHOTS"
  trap e2e_cleanup EXIT
  # A step that fails outside the checks names itself.
  set -E
  trap 'e2e_log "FAIL: \"$BASH_COMMAND\" failed (line $LINENO of ${BASH_SOURCE[0]##*/})"' ERR

  # The program and the window manager see a clean desktop session.
  export HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/runtime" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
  export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= LC_ALL=C.UTF-8
  unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS || true

  # Xvfb picks a free display itself and writes its number to fd 3.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  local i
  for ((i = 0; i < 200; i++)); do
    [[ -s "$E2E_TMP/display" ]] && break
    sleep 0.05
  done
  [[ -s "$E2E_TMP/display" ]] || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
  export DISPLAY=":$(tr -d '\n' <"$E2E_TMP/display")"

  openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
  E2E_WM_PID=$!
  # The desktop count is set late in the manager's start; its key bindings
  # follow right after it.
  for ((i = 0; i < 200; i++)); do
    xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | grep -q '= ' && break
    sleep 0.05
  done
  xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q '= ' || e2e_fail "the window manager did not start"
  sleep 0.2
  e2e_log "display $DISPLAY, work directory $E2E_WORK"
}

# Starts the program in the work directory; it must show its main window.
e2e_start_app()
{
  (cd "$E2E_WORK" && exec "$BROLVAX_BIN") >"$E2E_TMP/app.log" 2>&1 &
  APP_PID=$!
  START_WIN="$(e2e_wait_window "$START_TITLE")"
}

# Starts the program as a user without the rights of root, so that the
# rights of the work directory hold for it: as "nobody" when the tests run as
# root (as in CI), else as the user running them. The work directory is then
# open to everyone until a test takes the rights away.
e2e_start_app_unprivileged()
{
  chmod 755 "$E2E_TMP"
  chmod 777 "$E2E_WORK"
  if [[ "$(id -u)" == 0 ]]; then
    mkdir -p "$E2E_TMP/home-nobody" "$E2E_TMP/runtime-nobody"
    chmod 700 "$E2E_TMP/runtime-nobody"
    chown nobody "$E2E_TMP/home-nobody" "$E2E_TMP/runtime-nobody"
    (cd "$E2E_WORK" && HOME="$E2E_TMP/home-nobody" XDG_RUNTIME_DIR="$E2E_TMP/runtime-nobody" \
      XDG_CONFIG_HOME="$E2E_TMP/home-nobody/.config" \
      exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$BROLVAX_BIN") >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
  else
    (cd "$E2E_WORK" && exec "$BROLVAX_BIN") >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
  fi
  START_WIN="$(e2e_wait_window "$START_TITLE")"
}

e2e_app_alive() { [[ -n "$APP_PID" ]] && kill -0 "$APP_PID" 2>/dev/null; }

e2e_expect_alive()
{
  e2e_app_alive || e2e_fail "the program ended ($*)"
}

# Waits until the program has ended; fails after the timeout in seconds.
e2e_wait_app_end()
{
  local timeout="${1:-10}" i
  for ((i = 0; i < timeout * 20; i++)); do
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      wait "$APP_PID" 2>/dev/null || true
      APP_PID=""
      return 0
    fi
    sleep 0.05
  done
  e2e_fail "the program did not end within ${timeout}s"
}

# Visible top-level windows of the program whose title matches a pattern;
# all of them without one.
e2e_find_windows()
{
  if [[ -z "${1:-}" ]]; then
    xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true
  else
    xdotool search --all --onlyvisible --pid "$APP_PID" --name "$1" 2>/dev/null || true
  fi
}

# e2e_wait_window TITLE_PATTERN [TIMEOUT]: prints the window id.
e2e_wait_window()
{
  local pattern="$1" timeout="${2:-15}" i w
  for ((i = 0; i < timeout * 50; i++)); do
    w="$(e2e_find_windows "$pattern" | head -n 1)"
    if [[ -n "$w" ]]; then
      echo "$w"
      return 0
    fi
    e2e_app_alive || e2e_fail "the program ended while waiting for a window '$pattern'"
    sleep 0.02
  done
  e2e_fail "no window '$pattern' within ${timeout}s"
}

e2e_wait_window_gone()
{
  local win="$1" i
  for ((i = 0; i < 500; i++)); do
    xwininfo -id "$win" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.02
  done
  e2e_fail "window $win is still shown"
}

# Whether a window is a message box: a dialog of the program (the other
# windows are normal top-level windows).
e2e_is_message_box()
{
  xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'
}

# The message boxes now shown.
e2e_find_messages()
{
  local w
  for w in $(e2e_find_windows "$MESSAGE_TITLE"); do
    e2e_is_message_box "$w" && echo "$w"
  done
  return 0
}

e2e_wait_message()
{
  local timeout="${1:-20}" i w
  for ((i = 0; i < timeout * 50; i++)); do
    w="$(e2e_find_messages | head -n 1)"
    if [[ -n "$w" ]]; then
      echo "$w"
      return 0
    fi
    e2e_app_alive || e2e_fail "the program ended while waiting for a message box"
    sleep 0.02
  done
  e2e_fail "no message box within ${timeout}s"
}

# The program's one window that is not a message box.
e2e_wait_form_window()
{
  local i w
  for ((i = 0; i < 750; i++)); do
    for w in $(e2e_find_windows); do
      e2e_is_message_box "$w" && continue
      echo "$w"
      return 0
    done
    sleep 0.02
  done
  e2e_fail "no window of the program is shown"
}

e2e_window_title() { xdotool getwindowname "$1"; }

# e2e_form WIN TWIPS_W TWIPS_H: maps the window's client area. Sets FORM_X,
# FORM_Y (the client area's origin on the screen, below a menu bar if there
# is one), FORM_SCALE (the program's layout scale as seen from outside) and
# MENU_H (the height of the menu bar, 0 without one).
e2e_form()
{
  local win="$1" tw="$2" th="$3" info
  info="$(xwininfo -id "$win")"
  local x y w h
  x="$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")"
  y="$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")"
  w="$(awk '/^ *Width:/ {print $NF}' <<<"$info")"
  h="$(awk '/^ *Height:/ {print $NF}' <<<"$info")"
  FORM_WIN="$win"
  FORM_SCALE="$(awk -v w="$w" -v tw="$tw" 'BEGIN {printf "%.6f", w / (tw / 15)}')"
  local client_h
  client_h="$(e2e_px "$th")"
  MENU_H=$((h - client_h))
  ((MENU_H >= 0 && MENU_H < 80)) || e2e_fail "window $win: ${w}x${h} does not fit a client area of ${tw}x${th} twips"
  FORM_X="$x"
  FORM_Y=$((y + MENU_H))
  FORM_W="$w"
  FORM_H="$h"
}

# Twips to pixels at the form's layout scale.
e2e_px() { awk -v t="$1" -v s="$FORM_SCALE" 'BEGIN {printf "%d", t / 15 * s + 0.5}'; }

e2e_click_xy()
{
  xdotool mousemove "$1" "$2" click 1
  # A second click at the same place must not read as a double click.
  sleep 0.05
}

# e2e_click_twips LEFT TOP WIDTH HEIGHT: clicks the middle of a control.
e2e_click_twips()
{
  local x y
  x=$((FORM_X + $(e2e_px $(($1 + $3 / 2)))))
  y=$((FORM_Y + $(e2e_px $(($2 + $4 / 2)))))
  e2e_click_xy "$x" "$y"
}

# Scroll bar arrows: e2e_scroll_right LEFT TOP WIDTH HEIGHT [TIMES] clicks the
# right arrow (one step up each), e2e_scroll_left the left one.
e2e_scroll_right()
{
  local x y n="${5:-1}" i
  x=$((FORM_X + $(e2e_px $(($1 + $3))) - 4))
  y=$((FORM_Y + $(e2e_px $(($2 + $4 / 2)))))
  for ((i = 0; i < n; i++)); do
    e2e_click_xy "$x" "$y"
  done
}

e2e_scroll_left()
{
  local x y n="${5:-1}" i
  x=$((FORM_X + $(e2e_px "$1") + 4))
  y=$((FORM_Y + $(e2e_px $(($2 + $4 / 2)))))
  for ((i = 0; i < n; i++)); do
    e2e_click_xy "$x" "$y"
  done
}

# e2e_type_into LEFT TOP WIDTH HEIGHT TEXT: clicks a text box, selects what
# it holds and types the new text over it (the empty text clears it).
e2e_type_into()
{
  e2e_click_twips "$1" "$2" "$3" "$4"
  xdotool key --clearmodifiers ctrl+a
  xdotool key BackSpace
  if [[ -n "$5" ]]; then
    xdotool type --delay 2 -- "$5"
  fi
}

# Clicks a menu bar entry by its place on the screen: the entries are found
# as the runs of text in the menu bar strip, left to right (1 = first).
e2e_click_menu()
{
  local index="$1" strip spans="" x0 x1 try
  strip="$E2E_TMP/menubar.ppm"
  # A window just shown may not be painted yet: look again for a while.
  for ((try = 0; try < 50; try++)); do
    import -window root -crop "${FORM_W}x${MENU_H}+${FORM_X}+$((FORM_Y - MENU_H))" +repage -depth 8 "ppm:$strip"
    spans="$(python3 "$E2E_TOOL" text-runs "$strip")"
    (($(wc -l <<<"$spans") >= 3)) && break
    sleep 0.1
  done
  read -r x0 x1 < <(sed -n "${index}p" <<<"$spans")
  [[ -n "${x1:-}" ]] || e2e_fail "menu entry $index not found in the menu bar (runs: $spans)"
  e2e_click_xy $((FORM_X + (x0 + x1) / 2)) $((FORM_Y - MENU_H / 2))
}

# Closes a window with the window system's close command (Alt+F4 of the
# window manager), as a person would. Should the manager not take the key,
# the close button at the right end of the window's title bar is clicked.
e2e_close_window()
{
  local win="$1" i
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool key --clearmodifiers alt+F4
  for ((i = 0; i < 150; i++)); do
    xwininfo -id "$win" 2>/dev/null | grep -q 'IsViewable' || return 0
    e2e_app_alive || return 0
    sleep 0.02
  done
  local x y w extents
  x="$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {print $NF}')"
  y="$(xwininfo -id "$win" | awk '/Absolute upper-left Y/ {print $NF}')"
  w="$(xwininfo -id "$win" | awk '/^ *Width:/ {print $NF}')"
  read -r _ right top _ < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  e2e_log "Alt+F4 did not close window $win; clicking its title bar's close button"
  e2e_click_xy $((x + w + right - 11)) $((y - top / 2))
}

# e2e_dismiss_messages COUNT: waits for COUNT message boxes in turn, each
# titled "Brolvax", photographs it when E2E_SHOT_MESSAGE names the picture,
# and presses Enter to close it. (Its text cannot be read from outside: the
# pictures show it.)
e2e_dismiss_messages()
{
  local count="$1" i box
  for ((i = 0; i < count; i++)); do
    box="$(e2e_wait_message 20)"
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    if [[ -n "${E2E_SHOT_MESSAGE:-}" ]]; then
      e2e_screenshot "$E2E_SHOT_MESSAGE-$((i + 1))"
    fi
    xdotool key --clearmodifiers Return
    e2e_wait_window_gone "$box"
  done
  E2E_SHOT_MESSAGE=""
}

# No message box is shown (waits a moment, since one could still be coming).
e2e_expect_no_message()
{
  sleep "${1:-0.5}"
  [[ -z "$(e2e_find_messages)" ]] || e2e_fail "an unexpected message box is shown ($2)"
}

# e2e_screenshot NAME: a PNG of the program's windows as they are on the
# screen, cropped to their frames.
e2e_screenshot()
{
  local name="$1" w box=""
  sleep 0.3
  for w in $(e2e_find_windows); do
    box+="$(xwininfo -id "$w" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
      /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}') "
    box+="$(xprop -id "$w" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',') ;"
  done
  local crop
  crop="$(python3 "$E2E_TOOL" frame-box "$box")"
  import -window root -crop "$crop" +repage -strip "PNG8:$E2E_SHOTS/$name.png"
}

# Runs the checker of the saved files (see e2e_tool.py).
e2e_check() { python3 "$E2E_TOOL" "$@" || e2e_fail "file check failed: $*"; }

e2e_today() { date +%m-%d-%Y; }

# ============================================================================
# Where the controls of the three windows lie, in twips (left top width
# height), and the actions a person takes on them; every action works on the
# window last mapped with e2e_form.

# Match block of match k (0 for matches 1-3 ... 3 for 10-13).
block_of() { local k="$1"; if ((k <= 3)); then echo 0; elif ((k <= 6)); then echo 1; elif ((k <= 9)); then echo 2; else echo 3; fi; }

# --- main window "Brolvax ver 3.1" ---------------------------------------
start_match_top() { echo $((360 + 240 * ($1 - 1) + 120 * $(block_of "$1"))); }
readonly GRUNDRAD_OK=(240 3960 1215 375)
readonly SKAPA_RADER=(1920 3960 2415 375)
readonly SPARA_RADER=(1920 3480 2415 375)
readonly T_ANTAL_RADER=(1800 5640 735 285)
# The count selectors HScroll14 ... HScroll19, in that order.
readonly COUNT_SELECTORS=("1800 4800 735 255" "1800 5040 735 255" "1800 5280 735 255"
  "3120 4800 735 255" "3120 5040 735 255" "3120 5280 735 255")
readonly MENU_AVSLUTA=1 MENU_RATTA=2 MENU_INFORMATION=3

# set_sign K SIGN: moves the sign selector of match k from "1" (value 0) to
# the sign with clicks on its right arrow.
set_sign()
{
  local k="$1" sign="$2" clicks=0
  case "$sign" in 1) clicks=0 ;; X) clicks=1 ;; 2) clicks=2 ;; *) e2e_fail "no sign $sign" ;; esac
  ((clicks)) && e2e_scroll_right 240 "$(start_match_top "$k")" 615 255 "$clicks"
  return 0
}

# enter_base_row SIGNS: the 13 signs, e.g. 1X211X211X212, from the opening state.
enter_base_row()
{
  local row="$1" k
  for ((k = 1; k <= 13; k++)); do
    set_sign "$k" "${row:k-1:1}"
  done
}

toggle_lock() { e2e_click_twips 1560 "$(start_match_top "$1")" 255 255; }

# count_selector I left|right [TIMES]: I = 1 for HScroll14 ... 6 for HScroll19.
count_selector()
{
  local place
  read -ra place <<<"${COUNT_SELECTORS[$1 - 1]}"
  "e2e_scroll_$2" "${place[@]}" "${3:-1}"
}

# --- information window (empty title) -------------------------------------
readonly INFO_TILLBAKA=(480 6240 5655 495)

# --- correction window "Rätta dina rader utifrån sparad fil" --------------
ratta_match_top() { echo $((1200 + 240 * ($1 - 1) + 120 * $(block_of "$1"))); }
readonly INDATUM=(4320 200 975 285)
readonly C_DATUM=(3240 600 3255 375)
readonly RATTA_COMMAND1=(3240 1080 3255 375)
readonly C_TILLBAKA=(3240 4320 3255 375)

# set_result K SIGN: moves the result selector of match k from "E" (value 0)
# to E, 1, X or 2 with clicks on its right arrow.
set_result()
{
  local k="$1" sign="$2" clicks
  case "$sign" in E) clicks=0 ;; 1) clicks=1 ;; X) clicks=2 ;; 2) clicks=3 ;; *) e2e_fail "no result sign $sign" ;; esac
  ((clicks)) && e2e_scroll_right 1080 "$(ratta_match_top "$k")" 615 255 "$clicks"
  return 0
}

enter_result_row()
{
  local row="$1" k
  for ((k = 1; k <= 13; k++)); do
    set_result "$k" "${row:k-1:1}"
  done
}

# The same with the keyboard, from "Läs in grundraden" having the focus:
# Tab to the result selector of match 1, then the right arrow key once per
# step and Tab on to the next match (Tab goes through the thirteen result
# selectors in match order).
enter_result_row_by_keys()
{
  local row="$1" k keys
  # A full load of the base row leaves the focus on match 1.
  for ((k = 1; k <= 13; k++)); do
    case "${row:k-1:1}" in E) keys="" ;; 1) keys="Right" ;; X) keys="Right Right" ;; 2) keys="Right Right Right" ;; esac
    # shellcheck disable=SC2086
    [[ -z "$keys" ]] || xdotool key --clearmodifiers $keys
    ((k == 13)) || xdotool key --clearmodifiers Tab
  done
}

# The moves between windows. Each waits for the target window and maps it.
open_start_window()
{
  START_WIN="$(e2e_wait_window "$START_TITLE")"
  e2e_form "$START_WIN" "${START_TWIPS[@]}"
}

go_to_correction()
{
  e2e_click_menu "$MENU_RATTA"
  RATTA_WIN="$(e2e_wait_window "$RATTA_TITLE")"
  e2e_form "$RATTA_WIN" "${RATTA_TWIPS[@]}"
}

go_to_information()
{
  e2e_click_menu "$MENU_INFORMATION"
  e2e_wait_window_gone "$START_WIN"
  INFO_WIN="$(e2e_wait_form_window)"
  e2e_form "$INFO_WIN" "${INFO_TWIPS[@]}"
}
