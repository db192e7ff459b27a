#!/usr/bin/env bash
# Runs every check suite in the real program, through its command file, and reads the evidence.
#   xvfb-run real_program.sh PROGRAM
set -euo pipefail
folder=$(mktemp -d)
evidence=$folder/data/ReviewEvidence
mkdir -p "$evidence"
# Without a session bus, the window system's libraries would fork a bus launcher from a threaded process, and under the
# sanitizers that child can hang on a lock, which holds the program up. An address of no known kind makes them give up.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}
export XDG_RUNTIME_DIR=$folder QT_QPA_PLATFORM=xcb

"$1" --data-dir "$folder/data" --size 1080x2400 --offline --review 2>"$folder/log" &
app=$!
trap 'kill $app 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    echo "$1" >&2
    cat "$folder/log" >&2
    exit 1
}

await() {
    for _ in $(seq 1200); do
        [ ! -e "$evidence/$1" ] || return 0
        kill -0 $app 2>/dev/null || { wait $app && status=0 || status=$?; fail "The program ended, with $status, before $1 came"; }
        sleep 0.1
    done
    fail "$1 never came"
}

# Writes a command and waits for its result, which follows the command in result.txt.
run() {
    rm -f "$evidence/result.txt"
    echo "$1" >"$folder/next" && mv "$folder/next" "$evidence/command.txt"
    await result.txt
    result=$(cat "$evidence/result.txt")
}

send() {
    run "$1"
    [ "$result" = "$1 OK" ] || fail "$result$(grep -s ^FAIL "$evidence"/*-checks.txt)"
}

# A bad command fails with its reason, and the harness takes the next one.
refuse() {
    run "$1"
    case $result in
    "$1 FAIL "*"$2"*) ;;
    *) fail "$1 did not fail with '$2': $result" ;;
    esac
}

await ready.txt
refuse SHOW "Unknown command SHOW"
refuse hue:much "Not a number: much"
refuse button:UI/none "Missing active button UI/none"
refuse capture:../home "Unknown command capture:../home"
[ ! -e "$folder/data/home.png" ] || fail "A capture left the review folder"
for command in show checks recordingchecks refinementchecks polishchecks pagerchecks learnedchecks; do
    send $command
done

for suite in callback recording refinement polish pager learned; do
    grep -q '^PASS ' "$evidence/$suite-checks.txt" || fail "The $suite suite checked nothing"
    ! grep '^FAIL' "$evidence/$suite-checks.txt" || fail "The $suite suite has failed checks"
done
! grep '^error' "$folder/log" || fail "The log has errors"
echo "$(cat "$evidence"/*-checks.txt | grep -c '^PASS ') checks passed"

echo quit >"$evidence/command.txt"
wait $app || fail "The program did not end cleanly"
[ "$(cat "$evidence/result.txt")" = "quit OK" ] && tail -n 1 "$evidence/commands.log" | grep -q ' OK quit$' ||
    fail "The program ended before it wrote the result of quit"
