#!/bin/sh
# with-sway.sh [-scale N] COMMAND [ARG...]
#
# Runs COMMAND in a Wayland session of its own: sway on its headless backend (one 1280 x 1024
# output, at scale N, 1 by default) with Xwayland, and stops it afterwards; exits with COMMAND's
# status. COMMAND gets WAYLAND_DISPLAY (the socket's full path), DISPLAY (Xwayland), SWAYSOCK (the
# IPC socket, for swaymsg), a private XDG_RUNTIME_DIR and the variables of a sway session
# (XDG_SESSION_TYPE=wayland, XDG_CURRENT_DESKTOP=sway).
#
# sway refuses to run as root. Run as root (as CI does), it runs as the unprivileged user nobody,
# in a runtime folder of that user's; root connects to its sockets all the same, and to Xwayland
# once the session has let it in (xhost +si:localuser:root). sway's own settings are its defaults
# but for the output, Xwayland started at once, and one key binding a user would have: Alt+F4
# closes the focused window (sway binds none).
set -eu
# shellcheck source-path=SCRIPTDIR source=wait-until.sh
. "$(dirname "$0")/wait-until.sh"

scale=1
if [ "${1:-}" = "-scale" ]; then
    scale=$2
    shift 2
fi

scratch=$(mktemp -d)
sway_pid=
cleanup() {
    if [ -n "$sway_pid" ]; then
        kill "$sway_pid" 2>/dev/null || true
        wait "$sway_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT TERM

chmod 755 "$scratch"
session_runtime=$scratch/session-runtime
mkdir -m 700 "$session_runtime"
run_as=
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$session_runtime"
    run_as="setpriv --reuid=65534 --regid=65534 --clear-groups"
    # The X socket folder as the system makes it: left to Xwayland run as nobody, it would be
    # made nobody's, and other X servers (GNOME's Xwayland among them) refuse such a folder.
    install -d -m 1777 -o root -g root /tmp/.X11-unix
fi

# Run inside the session once it is up: lets root in to Xwayland (which also waits until Xwayland
# takes connections) and tells the harness where everything is.
cat >"$scratch/ready.sh" <<EOF
#!/bin/sh
xhost +si:localuser:root >/dev/null 2>&1 || xhost +si:localuser:"\$(id -un)" >/dev/null
printf '%s\n%s\n%s\n' "\$WAYLAND_DISPLAY" "\$DISPLAY" "\$SWAYSOCK" >"$session_runtime/session.tmp"
mv "$session_runtime/session.tmp" "$session_runtime/session"
EOF
chmod 755 "$scratch/ready.sh"

cat >"$scratch/config" <<EOF
xwayland force
output HEADLESS-1 resolution 1280x1024 position 0 0 scale $scale
bindsym Mod1+F4 kill
exec $scratch/ready.sh
EOF
chmod 644 "$scratch/config"

# shellcheck disable=SC2086 # run_as is a plain command prefix or nothing
env -i PATH="$PATH" HOME="$session_runtime" XDG_RUNTIME_DIR="$session_runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    $run_as sway -c "$scratch/config" >"$scratch/sway.log" 2>&1 &
sway_pid=$!

# A watchdog of two minutes covers a loaded machine.
wait_until -p "$sway_pid" -l "$scratch/sway.log" "the sway session to be ready" 120 \
    test -f "$session_runtime/session" || exit 1

{
    read -r wayland_display
    read -r display
    read -r sway_socket
} <"$session_runtime/session"
case "$wayland_display" in
/*) ;;
*) wayland_display=$session_runtime/$wayland_display ;;
esac

client_runtime=$scratch/client-runtime
mkdir -m 700 "$client_runtime"
WAYLAND_DISPLAY=$wayland_display DISPLAY=$display SWAYSOCK=$sway_socket \
    XDG_RUNTIME_DIR=$client_runtime XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway
export WAYLAND_DISPLAY DISPLAY SWAYSOCK XDG_RUNTIME_DIR XDG_SESSION_TYPE XDG_CURRENT_DESKTOP

status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "with-sway.sh: sway said:" >&2
    tail -n 40 "$scratch/sway.log" >&2
fi
exit "$status"
