#!/bin/sh
# with-gnome-shell.sh COMMAND [ARG...]
#
# Runs COMMAND in a GNOME Wayland session of its own: GNOME Shell headless with one virtual
# 1280 x 1024 monitor and Xwayland, on a private session bus, and stops
# it afterwards; exits with COMMAND's status. COMMAND gets WAYLAND_DISPLAY, DISPLAY and XAUTHORITY
# (Xwayland), DBUS_SESSION_BUS_ADDRESS (the shell's bus), a private XDG_RUNTIME_DIR and the
# variables of a GNOME session (XDG_SESSION_TYPE=wayland, XDG_CURRENT_DESKTOP=GNOME).
#
# The shell runs with its defaults, but for three things a test needs: a second private bus stands
# in for the system bus, and /run/systemd is hidden (a private mount namespace; this needs root),
# so that it looks for no login manager; settings come from a key file (no dconf); and a small
# extension of the session's own turns on the shell's unsafe mode, in which its Eval method
# answers (the test reads the windows and sends input through it), and closes the overview that
# the shell opens at start.
set -eu
# shellcheck source-path=SCRIPTDIR source=wait-until.sh
. "$(dirname "$0")/wait-until.sh"

if [ "${WITH_GNOME_SHELL_NAMESPACE:-}" != 1 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "with-gnome-shell.sh: needs root (a private mount namespace)" >&2
        exit 1
    fi
    WITH_GNOME_SHELL_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$@"
fi
unset WITH_GNOME_SHELL_NAMESPACE

scratch=$(mktemp -d)
shell_pid=
system_bus_pid=
shell_ended() { ! kill -0 "$shell" 2>/dev/null; }
cleanup() {
    # The shell itself first, and until it is gone: the bus's runner would leave it behind, still
    # writing its caches into the scratch folder.
    if [ -s "$scratch/shell.pid" ]; then
        shell=$(cat "$scratch/shell.pid")
        kill "$shell" 2>/dev/null || true
        wait_until "GNOME Shell to stop" 30 shell_ended || true
    fi
    if [ -n "$shell_pid" ]; then
        kill "$shell_pid" 2>/dev/null || true
        wait "$shell_pid" 2>/dev/null || true
    fi
    [ -z "$system_bus_pid" ] || kill "$system_bus_pid" 2>/dev/null || true
    # A straggler of the session (Xwayland) may still write there; what it leaves is not the
    # command's failure.
    rm -rf "$scratch" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p /run/systemd
mount -t tmpfs tmpfs /run/systemd
# The shell's Xwayland wants the X socket folder root's and sticky, as the system makes it.
install -d -m 1777 -o root -g root /tmp/.X11-unix

runtime=$scratch/runtime
mkdir -m 700 "$runtime"
mkdir -p "$scratch/home" "$scratch/config/glib-2.0/settings"
extension=$scratch/data/gnome-shell/extensions/session-test@tubeweight.example
mkdir -p "$extension"
cat >"$extension/metadata.json" <<'EOF'
{"uuid": "session-test@tubeweight.example", "name": "Session test",
 "description": "Unsafe mode for the tests' Eval calls; no overview at start",
 "shell-version": ["43", "44"]}
EOF
cat >"$extension/extension.js" <<'EOF'
const Main = imports.ui.main;
function init() {}
function enable() {
    global.context.unsafe_mode = true;
    Main.overview.hide();
    Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
}
function disable() {}
EOF
cat >"$scratch/config/glib-2.0/settings/keyfile" <<'EOF'
[org/gnome/shell]
enabled-extensions=['session-test@tubeweight.example']
welcome-dialog-last-shown-version='999'
[org/gnome/desktop/interface]
enable-animations=false
EOF

HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data \
    XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$runtime GSETTINGS_BACKEND=keyfile
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR GSETTINGS_BACKEND
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY

dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$scratch/system.address" 4>"$scratch/system.pid"
system_bus_pid=$(cat "$scratch/system.pid")
DBUS_SYSTEM_BUS_ADDRESS=$(cat "$scratch/system.address")
export DBUS_SYSTEM_BUS_ADDRESS

monitor=1280x1024
dbus-run-session -- sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$1/session.address"
    echo "$$" >"$1/shell.pid"
    exec gnome-shell --wayland --headless --virtual-monitor "$2"' sh "$scratch" "$monitor" \
    >"$scratch/shell.log" 2>&1 &
shell_pid=$!

shell_eval() {
    DBUS_SESSION_BUS_ADDRESS=$(cat "$scratch/session.address") gdbus call --session \
        --dest org.gnome.Shell --object-path /org/gnome/Shell --method org.gnome.Shell.Eval "$1" \
        2>/dev/null
}

# Ready once the extension has turned on unsafe mode and the overview is closed; a watchdog of
# two minutes covers a loaded machine.
shell_ready() {
    [ -s "$scratch/session.address" ] &&
        shell_eval 'Main.layoutManager._startingUp === false && !Main.overview.visible' |
        grep -q "(true, 'true')"
}
wait_until -p "$shell_pid" -l "$scratch/shell.log" "GNOME Shell to be ready" 120 shell_ready ||
    exit 1

value() { shell_eval "imports.gi.GLib.getenv('$1')" | sed -n "s/^(true, '\"\(.*\)\"')$/\1/p"; }
DBUS_SESSION_BUS_ADDRESS=$(cat "$scratch/session.address")
WAYLAND_DISPLAY=$runtime/$(value WAYLAND_DISPLAY)
DISPLAY=$(value DISPLAY)
XAUTHORITY=$(value XAUTHORITY)
client_runtime=$scratch/client-runtime
mkdir -m 700 "$client_runtime"
XDG_RUNTIME_DIR=$client_runtime XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
export DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY DISPLAY XAUTHORITY XDG_RUNTIME_DIR \
    XDG_SESSION_TYPE XDG_CURRENT_DESKTOP

status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "with-gnome-shell.sh: the shell said:" >&2
    tail -n 40 "$scratch/shell.log" >&2
fi
exit "$status"
