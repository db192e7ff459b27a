#!/usr/bin/env bash
# Runs every check suite in the real program, through its command file, and reads the evidence.
#   xvfb-run real_program.sh PROGRAM
set -euo pipefail
folder=$(mktemp -d)
evidence=$folder/data/ReviewEvidence
mkdir -p "$evidence"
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
        sleep 0.1
    done
    fail "$1 never came"
}

send() {
    rm -f "$evidence/result.txt"
    echo "$1" >"$folder/next" && mv "$folder/next" "$evidence/command.txt"
    await result.txt
    [ "$(cat "$evidence/result.txt")" = "$1 OK" ] || fail "$(cat "$evidence/result.txt"; grep -s ^FAIL "$evidence"/*-checks.txt)"
}

await ready.txt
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
