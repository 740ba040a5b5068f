#!/bin/sh
# with-window-manager.sh MANAGER COMMAND [ARG...]
#
# Runs COMMAND under the window manager MANAGER (openbox, metacity or xfwm4) on the X display
# in $DISPLAY (start it with with-xvfb.sh), and stops the manager afterwards; exits with
# COMMAND's status. COMMAND starts only once the manager owns the screen: it holds the WM_S0
# selection and has set _NET_SUPPORTING_WM_CHECK on the root window, so the first window COMMAND
# maps is already managed. Each manager gets a private home, so no user settings take part.
set -eu
# shellcheck source-path=SCRIPTDIR source=wait-until.sh
. "$(dirname "$0")/wait-until.sh"

manager=$1
shift

if [ -z "${DISPLAY:-}" ]; then
    echo "with-window-manager.sh: no DISPLAY (run it under with-xvfb.sh)" >&2
    exit 1
fi

scratch=$(mktemp -d)
pid=
bus_pid=
probe_pid=
cleanup() {
    if [ -n "$probe_pid" ]; then
        kill "$probe_pid" 2>/dev/null || true
        wait "$probe_pid" 2>/dev/null || true
    fi
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    if [ -n "$bus_pid" ]; then
        # The settings daemon the bus started writes its files when it ends: end it first and
        # wait for it (by the id the bus gives for it), so nothing writes into the scratch folder
        # while it is removed.
        settings_pid=$(DBUS_SESSION_BUS_ADDRESS=$(cat "$scratch/bus.address") dbus-send \
            --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID string:org.xfce.Xfconf 2>/dev/null |
            awk '/uint32/ { print $2 }') || true
        if [ -n "$settings_pid" ]; then
            kill "$settings_pid" 2>/dev/null || true
            wait_until "the settings daemon to end" 30 has_ended "$settings_pid" || true
        fi
        kill "$bus_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
has_ended() { ! kill -0 "$1" 2>/dev/null; }
trap cleanup EXIT
trap 'exit 130' INT TERM

# No session bus and no settings daemon: the managers fall back to their built-in defaults.
HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data \
    XDG_CACHE_HOME=$scratch/cache DBUS_SESSION_BUS_ADDRESS=disabled: \
    GSETTINGS_BACKEND=memory
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME DBUS_SESSION_BUS_ADDRESS \
    GSETTINGS_BACKEND
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

case "$manager" in
openbox) manager_command="openbox --sm-disable" ;;
metacity) manager_command="metacity --sm-disable --replace" ;;
xfwm4)
    # xfwm4 reads its settings through xfconfd, which it reaches on a session bus: a private bus,
    # stopped by its process id at the end. The command itself still sees no bus.
    dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$scratch/bus.address" 4>"$scratch/bus.pid"
    bus_pid=$(cat "$scratch/bus.pid")
    manager_command="env DBUS_SESSION_BUS_ADDRESS=$(cat "$scratch/bus.address")
        xfwm4 --compositor=off --sm-client-disable"
    ;;
*)
    echo "with-window-manager.sh: unknown window manager $manager" >&2
    exit 2
    ;;
esac

# The tests type through the X server's test extension, whose keyboard is a device of its own. The
# first key from it switches the core keyboard over to that device, and a manager then reloads its
# key bindings and button grabs (xfwm4 250 ms later): a key or click arriving meanwhile is lost,
# Alt+F4 never reaching the manager or a click never reaching the program. A real user's keyboard
# does not change under a running session, so the switch is made before the manager starts, with a
# Shift tap that reaches no window.
xdotool key shift

# shellcheck disable=SC2086 # the manager's arguments are plain words
$manager_command >"$scratch/manager.log" 2>&1 &
pid=$!

# The check window is set once the manager has taken the screen; a watchdog of a minute covers
# a loaded machine.
holds_the_screen() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_ACTIVE_WINDOW'
}
wait_until -p "$pid" -l "$scratch/manager.log" "$manager to take the screen" 60 holds_the_screen ||
    exit 1

# Holding the screen is not yet managing it: a manager still setting itself up adopts a window
# mapped now as it adopts the windows it finds at start-up, without focusing it. Ready once it
# focuses a new window, as it will the program's: a probe window (xmessage, which asks for the
# keyboard as the program does) is mapped, and the manager must make it the active window. A probe
# left unfocused for two seconds after it is managed is replaced by a new one; the watchdog for
# the whole wait is two minutes.
probe_name=
probe_count=0
probe_waited=0
active_window() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'; }
# One look at the probe, started when there is none: succeeds once the manager has focused it.
focuses_a_probe() {
    if [ -z "$probe_pid" ]; then
        probe_count=$((probe_count + 1))
        probe_name=with-window-manager-probe-$$-$probe_count
        xmessage -name "$probe_name" -title "$probe_name" -geometry +0+0 probe >/dev/null 2>&1 &
        probe_pid=$!
        probe_waited=0
    fi
    probe=$(xdotool search --name "$probe_name" 2>/dev/null | head -n 1) || probe=
    [ -n "$probe" ] || return 1
    [ "$(active_window)" = "$(printf '0x%x' "$probe")" ] && return 0
    probe_waited=$((probe_waited + 1))
    if [ "$probe_waited" -ge 20 ]; then
        kill "$probe_pid" 2>/dev/null || true
        wait "$probe_pid" 2>/dev/null || true
        probe_pid=
    fi
    return 1
}
wait_until -l "$scratch/manager.log" "$manager to focus a new window" 120 focuses_a_probe ||
    exit 1
kill "$probe_pid" 2>/dev/null || true
wait "$probe_pid" 2>/dev/null || true
probe_pid=

status=0
"$@" || status=$?
if [ "$status" -ne 0 ] && [ -s "$scratch/manager.log" ]; then
    echo "with-window-manager.sh: $manager said:" >&2
    cat "$scratch/manager.log" >&2
fi
exit "$status"
