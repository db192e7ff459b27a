#!/usr/bin/env bash
# Works the real window with a real mouse: swipes the pager, opens a page from the menu and comes home by Escape.
#   xvfb-run real_window.sh PROGRAM
set -euo pipefail
folder=$(mktemp -d)
# Without a session bus, the window system's libraries would fork a bus launcher from a threaded process, and under the
# sanitizers that child can hang on a lock, which holds the program up. An address of no known kind makes them give up.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}
export XDG_RUNTIME_DIR=$folder QT_QPA_PLATFORM=xcb TOVREL_VERBOSE=1

"$1" --data-dir "$folder/data" --size 432x960 --offline 2>"$folder/log" &
app=$!
trap 'kill $app 2>/dev/null || true; rm -rf "$folder"' EXIT

# Repeats a command until it succeeds, however busy the machine is.
eventually() {
    local what=$1
    shift
    for _ in $(seq 100); do
        "$@" && return
        sleep 0.3
    done
    echo "Never saw: $what" >&2
    cat "$folder/log" >&2
    exit 1
}

is_colour() { [ "$(import -window "$window" -crop "1x1+$2+$3" -depth 8 -format '%[hex:p]' info: | cut -c1-6)" = "$1" ]; }
point() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.1; }
click() { point "$1" "$2" && xdotool mousedown 1 sleep 0.1 mouseup 1; }

gold=CAB738 bar=211F10
on_pager_page() { is_colour $gold $((78 + 138 * $1)) 104; }
dismiss_pop_up() { on_pager_page 0 || { xdotool key Escape && false; }; }

window=$(timeout 60 xdotool search --sync --onlyvisible --name Tovrel)
xdotool windowfocus --sync "$window"
eventually "the first page of the home pager" dismiss_pop_up

point 380 700
xdotool mousedown 1
for x in 340 280 200 120 60; do point $x 700; done
xdotool mouseup 1
eventually "the second page after a swipe" on_pager_page 1

click 402 28
eventually "the menu" is_colour $bar 425 500
eventually "the menu at rest" is_colour $bar 114 500
click 260 107
page_is_open() { ! on_pager_page 1 && is_colour $bar 2 2; }
eventually "a page in place of home" page_is_open

xdotool key Escape
eventually "home again" on_pager_page 1
grep -q "Showing previous panel: pnl-home" "$folder/log"
