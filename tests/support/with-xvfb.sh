#!/bin/sh
# with-xvfb.sh [-screen WxHxD] COMMAND [ARG...]
#
# Runs COMMAND on a private Xvfb and stops the server afterwards; exits with COMMAND's status.
# The server picks a free display number itself and reports it when it is ready to accept
# connections (-displayfd), so tests started side by side (ctest -j) never race for a number
# the way a probe-then-start launcher does.
set -eu
# shellcheck source-path=SCRIPTDIR source=wait-until.sh
. "$(dirname "$0")/wait-until.sh"

screen=1280x1024x24
if [ "${1:-}" = "-screen" ]; then
    screen=$2
    shift 2
fi

scratch=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
server=$!

# The number arrives once the server listens; a watchdog of a minute covers a loaded machine.
display_reported() { grep -q '^[0-9][0-9]*$' "$scratch/display" 2>/dev/null; }
wait_until -p "$server" -l "$scratch/xvfb.log" "Xvfb to report its display" 60 display_reported ||
    exit 1

DISPLAY=:$(cat "$scratch/display")
export DISPLAY
status=0
"$@" || status=$?
exit "$status"
