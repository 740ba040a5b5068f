# shellcheck shell=sh
# wait-until.sh: sourced by the session scripts beside it (with-xvfb.sh, with-window-manager.sh,
# with-sway.sh, with-gnome-shell.sh); defines wait_until.
#
# wait_until [-p PID] [-l LOG] DESCRIPTION SECONDS COMMAND [ARG...]
#
# Runs COMMAND every tenth of a second until it succeeds, and returns 0 then. Gives up and returns
# 1 after SECONDS, or as soon as the process PID has ended (the server being waited for died, so
# nothing will come), saying on the standard error what it waited for (DESCRIPTION completes
# "waiting for ...") and showing LOG, the server's output. The scripts start servers that take
# their time on a loaded machine: their watchdogs are generous, and a state that comes ends the
# wait at once.
wait_until() {
    wait_until_pid=
    wait_until_log=
    while :; do
        case "${1:-}" in
        -p)
            wait_until_pid=$2
            shift 2
            ;;
        -l)
            wait_until_log=$2
            shift 2
            ;;
        *) break ;;
        esac
    done
    wait_until_what=$1
    wait_until_ticks=$(($2 * 10))
    shift 2

    wait_until_waited=0
    until "$@"; do
        if [ -n "$wait_until_pid" ] && ! kill -0 "$wait_until_pid" 2>/dev/null; then
            echo "${0##*/}: gave up waiting for $wait_until_what: process $wait_until_pid ended" >&2
            wait_until_show_log
            return 1
        fi
        if [ "$wait_until_waited" -ge "$wait_until_ticks" ]; then
            echo "${0##*/}: gave up waiting for $wait_until_what after $((wait_until_ticks / 10)) s" >&2
            wait_until_show_log
            return 1
        fi
        sleep 0.1
        wait_until_waited=$((wait_until_waited + 1))
    done
}

wait_until_show_log() {
    if [ -n "$wait_until_log" ] && [ -s "$wait_until_log" ]; then
        echo "${0##*/}: its output:" >&2
        cat "$wait_until_log" >&2
    fi
}
